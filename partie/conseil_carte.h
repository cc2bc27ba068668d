// Card advice: when the user is to play, the card Expert would play stands
// raised in the hand and the information bar says so. The user still plays
// any playable card.
#pragma once

namespace quarvel {

struct TJeu;

// At the user's turn, when the advice is switched on.
void MontrerConseilCarte(TJeu& jeu);
// The advised card goes back into the row: a card played, a new deal, the
// advice switched off.
void EffacerConseilCarte(TJeu& jeu);

}  // namespace quarvel
