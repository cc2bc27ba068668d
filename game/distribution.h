// Shuffle and deal one candidate deal, and sort it.
#pragma once

#include <array>
#include <cstdint>

#include "game/cartes.h"

namespace quarvel {

struct TDonne;
struct THasard;
class IHorloge;

// Card numbers [1..78] in the order of the pack.
using TPaquet = std::array<std::int32_t, NB_CARTES + 1>;

// Reseeds `h` from the clock, shuffles `paquet` (sorted first when
// `paquetPret` is false) and deals it into mains and chien; a replay deals
// `ordreSauve` instead, a fresh deal saves its order there. False when the
// deal is unplayable (a lone Petit, or no room for a discard).
bool DistribuerDonne(TDonne& d, THasard& h, IHorloge& horloge, TPaquet& paquet, TPaquet& ordreSauve, bool& paquetPret);
// Sorts the hands (the dog) and keeps them as dealt.
void TrierMains(TDonne& d);
void TrierChien(TDonne& d);

}  // namespace quarvel
