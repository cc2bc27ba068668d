// The deal generator: deals candidates until one is accepted, giving the
// user a hand of the forced strength by exchanging whole hands.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// Leaves the accepted deal in mains, chien and evaluations; returns the
// number of candidates dealt. A replay deals the saved cards once.
int GenererDonne(TJeu& jeu);
// Exchanges the hands of seats a and b slot by slot, and their evaluations.
void EchangerMains(TJeu& jeu, TPosition a, TPosition b);
// The evaluation optionForceMain demands of seat 1, or PAS_ENCORE for none.
TEnchere EnchereDemandee(int optionForceMain);

}  // namespace quarvel
