// Evaluation of a hand into the bid it is worth: the whole of the computer
// players' bidding knowledge and the source of the user's bid advice. It
// reads the suit and rank of the eighteen slots only.
#pragma once

#include "game/donne.h"

namespace quarvel {

// Strength points of one card.
int ValeurCarte(const TCarte& c);
// Points of the trump-suit cards (Excuse included) plus their length bonus.
int ValeurAtouts(const TMain& main);
// ValeurAtouts, the plain cards, and the long-trump bonus of nbAtouts
// (the caller passes the trumps without the Excuse).
int PointsMain(const TMain& main, int nbAtouts);
// The decision from a hand's counts: bouts held (and whether the 21 is one
// of them), trumps T (ranks 1..21), high trumps H (13..21) and the points S.
TEnchere EnchereSelonComptes(int bouts, bool a21, int atouts, int hauts, int points);
// What the decision reads of a hand, card by card: a hand that changes by
// one card is evaluated again without a pass over it.
struct TComptesMain {
    int cartesAtout = 0;     // suit 0, the Excuse included
    int atouts = 0;          // T: ranks 1..21
    int hauts = 0;           // H: ranks 13..21
    int bouts = 0;           // B
    int a21 = 0;             // 1 with the 21
    int valeurAtout = 0;     // ValeurCarte over suit 0
    int valeurCouleurs = 0;  // ValeurCarte over the plain suits
};
// Adds card c to the counts (sens 1) or takes it away (sens -1).
void AjouterAuxComptes(TComptesMain& n, const TCarte& c, int sens);
// The bid of a hand from its counts: EvaluerMain without the pass.
TEnchere EnchereDesComptes(const TComptesMain& n);
// The bid the hand is worth, PASSE .. GARDE CONTRE; one pass over the hand.
TEnchere EvaluerMain(const TMain& main);
// evaluations[1..4] := the evaluation of each seat's hand.
void EvaluerMains(const TDonne& d, std::array<TEnchere, 5>& evaluations);

}  // namespace quarvel
