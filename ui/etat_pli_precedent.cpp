/*
 * Sets up the previous-trick window, with four card images laid out as a cross and an OK button
 * beneath. Only places are fixed here; the pictures come later.
 */
#include "ui/etat_pli_precedent.h"

#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

TEtatPliPrecedent::TEtatPliPrecedent() {
    nom = "frmPliPrecedent";
    design = {0, 0, 414, 403};
    couleur = 0x00C08000;
    // Seat 1 at the bottom, 2 on the right, 3 at the top, 4 on the left.
    const std::array<TRect, 5> places = {
        TRect{}, {162, 193, 90, 150}, {273, 95, 90, 150}, {161, 5, 90, 150}, {50, 94, 90, 150}};
    // Entry 0 of places is a filler, so the seat number is the index.
    for (int s = 1; s <= 4; ++s)
        DeclarerControle(controles, cardPreviousTrick[s], "cardPreviousTrick" + std::to_string(s), TGenre::Image,
                         places[s], nullptr)
            .visible = true;
    DeclarerBoutonTexte(controles, ButtonOkPreviousTrick, "ButtonOkPreviousTrick", {61, 357, 289, 35}, "MS Sans Serif",
                        11)
        .caption = "OK";
}

}  // namespace quarvel
