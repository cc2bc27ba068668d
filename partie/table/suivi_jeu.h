// The card tracking as the game calls it: on the records of the one game,
// each call then refreshing the deductions panel for the user's seat.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// Once the taker's hand is final (after the discard, or at once for the
// two highest contracts).
void InitialiserSuivi(TJeu& jeu);
// Seat s is about to play slot k.
void NoterCarteJouee(TJeu& jeu, TPosition s, int k);
// The trick just closed.
void FinDePliSuivi(TJeu& jeu);

}  // namespace quarvel
