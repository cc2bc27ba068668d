// The colours that several windows share, 0x00BBGGRR (low byte red), each
// defined once; a colour that only one control wears stays beside it.
#pragma once

#include <cstdint>

namespace quarvel {

inline constexpr std::int64_t ARGENT = 0x00C0C0C0;  // panels and buttons on the table
inline constexpr std::int64_t BLEU = 0x00FF0000;    // information text, trick frames, keyboard mark
inline constexpr std::int64_t JAUNE = 0x0000FFFF;   // result text, discard frames

}  // namespace quarvel
