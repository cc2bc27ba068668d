// What each seat knows about the unseen cards, and where every card is.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/cartes.h"

namespace quarvel {

struct TSuivi {
    bool petitJoueDansPli = false;                  // the Petit was played in the current trick
    std::array<bool, 5> couleurJoueeParPreneur{};   // [suit 1..4] the taker has played that plain suit
    std::vector<std::pair<int, int>> journalRegles; // rules applied this deal: {rule, seat}
    std::array<bool, 101> regleDisponible{};        // [1..100]
};

}  // namespace quarvel
