// The auction: one round of bids, computer bids paced by TimerEnchere.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// Gives the turn to bid to seat s.
void DemanderEnchere(TJeu& jeu, TPosition s);
// Seat s announces bid e (from a button, the advice, or a computer tick).
void AnnoncerEnchere(TJeu& jeu, TPosition s, TEnchere e);
// Handler of TimerEnchere: shows the pending computer bid.
void TimerEnchereTimer(TJeu& jeu);
// The taker of the finished auction (0 when all passed); also sets contrat.
TPosition DeterminerPreneur(TJeu& jeu);

}  // namespace quarvel
