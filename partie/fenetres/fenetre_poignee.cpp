#include "partie/fenetres/fenetre_poignee.h"

#include "contract/poignee.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/poignee_partie.h"
#include "ui/disposition.h"
#include "ui/etat_poignee.h"

namespace quarvel {

void CreerFenetrePoignee(TJeu& jeu) {
    auto& f = jeu.fPoignee;
    EchelonnerFenetre(jeu.echelle, f);
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) f.CartePoignee[k].surClic = [&jeu, k] { CartePoigneeClick(jeu, k); };
    f.PanelBoutonParesseux.surClic = Lier(jeu, PanelBoutonParesseuxClick);
    f.PanelOkPoignee.surClic = Lier(jeu, PanelOkPoigneeClick);
    f.PanelAnnulerPoignee.surClic = Lier(jeu, PanelAnnulerPoigneeClick);
    // Closed by other means: as cancelled.
    f.surFermeture = Lier(jeu, PanelAnnulerPoigneeClick);
    f.FormKeyDown = Lier(jeu, ToucheFenetrePoignee);
}

}  // namespace quarvel
