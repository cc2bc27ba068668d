// The dog and the taker's discard, on the deal alone: the row of 24 cards
// the taker chooses from, the computer's choice, and the new hand and dog.
#pragma once

#include <array>
#include <cstdint>

#include "game/cartes.h"

namespace quarvel {

struct TDonne;
struct THasard;

// Trumps, the Excuse and kings never go to the discard.
inline bool Ecartable(const TCarte& c) { return c.couleur != ATOUT && c.rang != ROI; }

// The taker's 18 cards and the 6 dog cards in one sorted row [1..24];
// origine[p] is the hand slot (1..18) or 18 + the dog slot of each card.
struct TRangee {
    std::array<TCarte, NB_CARTES_RANGEE + 1> cartes{};
    std::array<std::int32_t, NB_CARTES_RANGEE + 1> origine{};
};
TRangee Fusionner(const TDonne& d, TPosition preneur);

// Where each discarded card [1..6] was dealt: its slot in the taker's initial
// hand, or 18 + its place in the initial dog; -1 when neither.
std::array<std::int32_t, NB_CARTES_CHIEN + 1> OrigineEcart(const TDonne& d);

// Writes the kept cards of the row back into the taker's hand and the
// chosen ones into the dog, both in row order so they stay sorted. Any other
// count than six is a fault of the caller: the deal is then left as it was.
bool Repartir(TDonne& d, const TRangee& r, const std::array<bool, NB_CARTES_RANGEE + 1>& choisi);

// The computer taker's choice of six cards in its sorted row of 24.
std::array<bool, NB_CARTES_RANGEE + 1> ChoixEcartOrdinateur(THasard& h, const TRangee& r);
// The six cards [1..6], in hand order, that the rules discard for
// `preneur`, holding its 18 cards and the dog in d.chien, with the draws of
// `h`; the discard is not made.
TChien EcartSelonRegles(const TDonne& d, TPosition preneur, THasard& h);
// The computer taker's discard made on the deal; false when it could not be.
bool EcartOrdinateur(TDonne& d, THasard& h);
// The taker d.preneur discards these six cards [1..6]; false when they are
// not six cards of its row.
bool FaireEcart(TDonne& d, const TChien& ecart);

}  // namespace quarvel
