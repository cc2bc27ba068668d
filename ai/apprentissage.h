// What a deal teaches the computer players: the learnt frequencies of the
// adaptive rules.
#pragma once

namespace quarvel {

struct TDonne;
struct TEtatChoix;
struct TOptionsChoix;

// A rule is used more often when the side of the seat that applied it won
// the deal, less otherwise, whichever side the user was on: every rule of
// the deal's log moves its frequency by one step within its bounds.
void AdapterFrequences(TOptionsChoix& o, const TEtatChoix& choix, const TDonne& d, bool contratFait);

}  // namespace quarvel
