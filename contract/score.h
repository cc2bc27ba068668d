// Scoring of a deal, and what the deal teaches the computer players.
#pragma once

#include <cstdint>

#include "contract/contrat.h"

namespace quarvel {

struct TDonne;
struct TEtatChoix;
struct TOptions;

// The taker's score of a finished deal with the user's handful `poignee`.
TDetailScore DetaillerScore(const TDonne& d, std::int32_t poignee);

// A rule is used more often when the side of the seat that applied it won
// the deal, less otherwise, whichever side the user was on: every rule of
// the deal's log moves its frequency by one step within its bounds.
void AdapterFrequences(TOptions& o, const TEtatChoix& choix, const TDonne& d, bool contratFait);

}  // namespace quarvel
