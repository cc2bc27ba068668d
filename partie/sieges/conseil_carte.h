// Expert's advice to the user, on the card to play, the bid and the discard.
// Each is thought over through the game's advice seam (IReflexion), away
// from the interface thread in the program, and shown when it comes back,
// unless the moment it was asked for has gone by then. The user still
// plays, bids and discards as he likes.
#pragma once

namespace quarvel {

struct TJeu;

// At the user's turn, when the advice is switched on: the card Expert would
// play stands raised in the hand and the information bar says so.
void MontrerConseilCarte(TJeu& jeu);
// The advised card goes back into the row (a card played, a new deal, the
// advice switched off), and an advice still being thought over is dropped.
void EffacerConseilCarte(TJeu& jeu);
// With the bid bar shown. At Expert the advice button makes Expert's bid
// (below Expert, the evaluation's bid, set with the bar); with the advice
// switched on, the information bar names Expert's bid too, the same one.
void MontrerConseilEnchere(TJeu& jeu);
// With the user's 24 cards laid out for the discard and the advice on: the
// six cards Expert would put aside bear the advice's mark until the
// discard is confirmed, whichever cards the user chooses meanwhile.
void MontrerConseilEcart(TJeu& jeu);
// Every advice shown or being thought over goes.
void EffacerConseils(TJeu& jeu);
// The advice switched on or off, or the level changed: the advice of the
// moment (bid, discard or card) comes or goes at once.
void RafraichirConseils(TJeu& jeu);

}  // namespace quarvel
