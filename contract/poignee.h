// The handful: how many trump-suit cards each level shows.
#pragma once

#include <cstdint>

#include "game/donne.h"

namespace quarvel {

// Trump-suit cards (the Excuse included) each level shows, by level 1..3.
inline constexpr std::int32_t cartesPoignee[] = {0, 10, 13, 15};

// The trump-suit cards of a hand, the Excuse included.
int NombreAtoutsPoignee(const TMain& main);

}  // namespace quarvel
