// The four-hands window TfrmMains: the hands as dealt, the dog as dealt,
// the taker's discard, and yellow frames on the six discarded cards.
#pragma once

#include <array>

#include "game/cartes.h"
#include "ui/controles.h"

namespace quarvel {

struct TEtatMains : TFenetre {
    TControle PanelMainNord, PanelMainOuest, PanelMainEst, PanelMainSud;
    TControle PanelChienAvantEcart, PanelChien, PanelChienApresEcart, PanelEcart;
    TControle PanelMainsOK, buttonImprimerMains, SBColor;
    // Hand slot i of seat s, in that seat's panel: two rows of nine, each
    // card whole, shrunk.
    std::array<std::array<TControle, NB_CARTES_MAIN + 1>, 5> carteMain;  // [seat 1..4][slot 1..18]
    // Dog place j of the dog as dealt (1) and of the discard (2).
    std::array<std::array<TControle, NB_CARTES_CHIEN + 1>, 3> carteChien;  // [1..2][1..6]
    // Around discarded card k, where it came from; in window coordinates,
    // since a frame moves between panels.
    std::array<TControle, NB_CARTES_CHIEN + 1> cadreEcart;  // [1..6]

    // The hand panel of seat s.
    TControle& PanelMain(int s);

    TEtatMains();
};

}  // namespace quarvel
