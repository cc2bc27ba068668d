/*
 * Scales the handful window and ties its cards, buttons, closing and keys to their handlers, which
 * do the work when the user acts.
 */
#include "partie/fenetre_poignee.h"

#include "partie/clavier.h"

#include "contract/poignee.h"
#include "partie/fenetres_vues.h"
#include "partie/jeu.h"
#include "partie/poignee.h"
#include "partie/textes.h"
#include "ui/disposition.h"
#include "ui/etat_poignee.h"

namespace quarvel {

void CreerFenetrePoignee(TJeu& jeu) {
    auto& f = jeu.fPoignee;
    EchelonnerFenetre(jeu.echelle, f);
    // k is captured by value: the handler runs long after the loop and must keep its own slot.
    for (int k = 1; k <= 18; ++k) f.CartePoignee[k].surClic = [k](TJeu& j) { CartePoigneeClick(j, k); };
    f.PanelBoutonParesseux.surClic = PanelBoutonParesseuxClick;
    f.PanelOkPoignee.surClic = PanelOkPoigneeClick;
    f.PanelAnnulerPoignee.surClic = PanelAnnulerPoigneeClick;
    // Closed by other means: as cancelled.
    f.surFermeture = PanelAnnulerPoigneeClick;
    f.FormKeyDown = ToucheFenetrePoignee;
}

}  // namespace quarvel
