#include "partie/fenetres/fenetre_poignee.h"

#include "partie/fenetres/clavier.h"

#include "contract/poignee.h"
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
    for (int k = 1; k <= 18; ++k) f.CartePoignee[k].surClic = [k](TJeu& j) { CartePoigneeClick(j, k); };
    f.PanelBoutonParesseux.surClic = PanelBoutonParesseuxClick;
    f.PanelOkPoignee.surClic = PanelOkPoigneeClick;
    f.PanelAnnulerPoignee.surClic = PanelAnnulerPoigneeClick;
    // Closed by other means: as cancelled.
    f.surFermeture = PanelAnnulerPoigneeClick;
    f.FormKeyDown = ToucheFenetrePoignee;
}

}  // namespace quarvel
