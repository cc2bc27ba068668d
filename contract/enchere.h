// The auction's rules, on the bids alone.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TDonne;

// A seat bids the evaluation of its hand when it beats the best bid so far,
// and passes otherwise.
inline TEnchere EnchereSelonEvaluation(TEnchere evaluation, TEnchere meilleure) {
    return meilleure >= evaluation ? PASSE : evaluation;
}

// The taker of the finished round and the contract: the highest bid, ties
// (only passes can tie) keeping the earlier seat from the first bidder on;
// seat 0 when all four passed.
TPosition PreneurDesEncheres(const TDonne& d, TEnchere& contrat);

}  // namespace quarvel
