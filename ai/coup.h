// One way to play a card and to close a trick on the deal's own records:
// the game, the deal views and Expert's play-outs all go through here, so a
// played card always reaches the trick history, the tracking and the
// tallies in the same order.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TDonne;
struct TSuivi;
struct TEtatChoix;

// Seat s plays slot k (playable, its row set by CartesJouables): the trick
// history, the tracking, then the card from the hand to the trick, counted.
// True when it was the fourth card: the caller closes the trick with
// FermerPliSuivi. Otherwise the turn has passed to the next seat.
bool JouerCoup(TDonne& d, TSuivi& suivi, TEtatChoix& etat, TPosition s, int k);

// The trick just completed: its winner takes it (FermerPli) and the tracking
// learns of it. Returns the winner.
TPosition FermerPliSuivi(TDonne& d, TSuivi& suivi);

}  // namespace quarvel
