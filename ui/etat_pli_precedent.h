// The previous-trick window TfrmPliPrecedent: the four cards of the last
// complete trick, one in front of each seat.
#pragma once

#include <array>

#include "ui/controles.h"

namespace quarvel {

struct TEtatPliPrecedent : TFenetre {
    std::array<TControle, 5> cardPreviousTrick;  // [seat 1..4]
    TControle ButtonOkPreviousTrick;

    TEtatPliPrecedent();
};

}  // namespace quarvel
