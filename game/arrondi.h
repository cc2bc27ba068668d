// The rounding of the game: the taker's points and the scaled layout.
#pragma once

#include <cmath>

namespace quarvel {

// Nearest integer, halves to the even neighbour (the default rounding mode,
// which the program never changes).
inline int Arrondi(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace quarvel
