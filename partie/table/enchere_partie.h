// The auction: one round of bids, computer bids paced by TimerEnchere, the
// user's bid from the bid bar.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// Gives the turn to bid to seat s.
void DemanderEnchere(TJeu& jeu, TPosition s);
// Seat s's bid is `e` (a computer's is shown at the next tick; the user's
// waits for the bid bar, `e` its advice).
void EnchereFaite(TJeu& jeu, TPosition s, TEnchere e);
// The user's bid, code 0..4 (the five buttons and the advice).
void AnnoncerEnchere(TJeu& jeu, int code);
// Handler of TimerEnchere: shows the pending computer bid.
void TimerEnchereTimer(TJeu& jeu);
// evMaMain: makes the advised bid.
void evMaMainClick(TJeu& jeu);
// The taker of the finished auction (0 when all passed); also sets contrat.
TPosition DeterminerPreneur(TJeu& jeu);

}  // namespace quarvel
