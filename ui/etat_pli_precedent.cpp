#include "ui/etat_pli_precedent.h"

#include "game/contexte.h"
#include "ui/disposition.h"
#include "ui/fenetres_vues.h"

namespace quarvel {

TEtatPliPrecedent::TEtatPliPrecedent() {
    nom = "frmPliPrecedent";
    design = {0, 0, 414, 403};
    couleur = 0x00C08000;
    // Seat 1 at the bottom, 2 on the right, 3 at the top, 4 on the left.
    const std::array<TRect, 5> places = {TRect{}, {162, 193, 90, 150}, {273, 95, 90, 150}, {161, 5, 90, 150},
                                         {50, 94, 90, 150}};
    for (int s = 1; s <= 4; ++s)
        DeclarerControle(controles, cardPreviousTrick[s], "cardPreviousTrick" + std::to_string(s), TGenre::Image,
                         places[s], nullptr)
            .visible = true;
    DeclarerBoutonTexte(controles, ButtonOkPreviousTrick, "ButtonOkPreviousTrick", {61, 357, 289, 35},
                        "MS Sans Serif", 11)
        .caption = "OK";
}

void CreerFenetrePliPrecedent(TJeu& jeu) {
    auto& f = jeu.fPliPrecedent;
    EchelonnerFenetre(jeu, f);
    f.ButtonOkPreviousTrick.surClic = [](TJeu& j) { j.fPliPrecedent.visible = false; };
}

void menuPreviousTrickClick(TJeu& jeu) {
    auto& f = jeu.fPliPrecedent;
    const auto& d = jeu.donne;
    // After the 18th trick numeroPli is 19: the 18th is shown.
    const int t = d.numeroPli - 1;
    if (t < 1 || t > 18) return;
    const TPli& pli = d.historiquePlis[t];
    for (int s = 1; s <= 4; ++s) {
        const int k = pli.emplacement[s];
        f.cardPreviousTrick[s].image = k >= 1 && k <= 18 ? NomImageCarte(d.mains[s][k]) : std::string();
    }
    CentrerFenetre(jeu, f);
    f.focus = &f.ButtonOkPreviousTrick;
    f.visible = true;
}

}  // namespace quarvel
