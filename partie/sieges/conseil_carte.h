// Card advice: when the user is to play, the card Expert would play stands
// raised in the hand and the information bar says so. The user still plays
// any playable card. The same advice covers the bid (the information bar
// names Expert's) and the discard (Expert's six cards stand raised).
#pragma once

namespace quarvel {

struct TJeu;

// At the user's turn, when the advice is switched on.
void MontrerConseilCarte(TJeu& jeu);
// The advised card goes back into the row: a card played, a new deal, the
// advice switched off.
void EffacerConseilCarte(TJeu& jeu);
// With the bid bar shown: Expert's bid beside the bar's own message.
void MontrerConseilEnchere(TJeu& jeu);
// With the user's 24 cards laid out for the discard: Expert's six raised,
// by less than a chosen card stands.
void MontrerConseilEcart(TJeu& jeu);

}  // namespace quarvel
