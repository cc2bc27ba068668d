// The handful window TfrmPoignee: the user's trump-suit cards in a jumbled
// fan, from which the cards of the declared handful are picked.
#pragma once

#include <array>

#include "game/cartes.h"
#include "ui/controles.h"

namespace quarvel {

struct TEtatPoignee : TFenetre {
    std::array<TControle, NB_CARTES_MAIN + 1> CartePoignee;  // [1..18]: hand slot k
    TControle PanelBoutonParesseux, PanelOkPoignee, PanelAnnulerPoignee;

    TEtatPoignee();
};

}  // namespace quarvel
