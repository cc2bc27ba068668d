// The settings the card, bid and discard choices read: the level and the
// adaptive rules. The game's settings record holds them among the others;
// the choices are handed only these.
#pragma once

#include <array>
#include <cstdint>

namespace quarvel {

// The adaptive rules keep one frequency each, by rule number.
inline constexpr int NB_FREQUENCES = 100;

struct TOptionsChoix {
    std::int32_t niveau = 0;
    std::uint8_t optionNiveauAdaptatif = 0;
    std::array<std::int32_t, NB_FREQUENCES + 1> frequences{};  // [1..100]
};

}  // namespace quarvel
