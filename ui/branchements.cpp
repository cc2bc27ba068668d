/*
 * Gives the main window's click handlers their actions. The launch panel, menus and buttons share
 * two lambdas that differ only in the flag passed to NouvelleDonne, so each route to a deal
 * behaves alike.
 */
#include "ui/branchements.h"

#include "game/contexte.h"
#include "game/nouvelle_donne.h"

namespace quarvel {

void BrancherFenetre(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto nouvelle = [](TJeu& j) { NouvelleDonne(j, false); };
    auto rejouer = [](TJeu& j) { NouvelleDonne(j, true); };

    // New deal and replay
    f.PanelLancement.surClic = nouvelle;
    f.menuNewGame.surClic = nouvelle;
    f.SBNewGame.surClic = nouvelle;
    f.menuGameAgain.surClic = rejouer;
    f.SBGameAgain.surClic = rejouer;

    // Help
    f.menuSommaire.surClic = AfficherAide;
    f.SBAide.surClic = AfficherAide;
}

}  // namespace quarvel
