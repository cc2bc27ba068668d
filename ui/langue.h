// The language of the run, chosen in the start-up window; never stored.
#pragma once

#include <cstdint>

namespace quarvel {

enum class TLangue : std::int32_t { Aucune = 0, Francais = 1, Anglais = 2 };

// French or English: a language was chosen.
inline bool LangueChoisie(TLangue langue) { return langue == TLangue::Francais || langue == TLangue::Anglais; }

}  // namespace quarvel
