#include "ui/branchements.h"

#include "contract/enchere.h"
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

    // Auction: the bid bar, the advice and the pace of the computer bids
    const std::array<TControle*, 5> boutonsEnchere = {&f.ButtonPasse, &f.ButtonPrise, &f.ButtonGarde,
                                                      &f.ButtonGardeSans, &f.ButtonGardeContre};
    for (int code = PASSE; code <= GARDE_CONTRE; ++code)
        boutonsEnchere[code]->surClic = [code](TJeu& j) { AnnoncerEnchere(j, code); };
    f.evMaMain.surClic = evMaMainClick;
    f.TimerEnchere.surTick = TimerEnchereTimer;
}

}  // namespace quarvel
