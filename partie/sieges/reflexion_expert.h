// Expert's choices in the game, thought over through the game's IReflexion:
// the card, the bid and the discard of a computer seat at level 5. Each
// makes its one draw of the game's generator where the choice is asked for,
// so that a synchronous IReflexion plays exactly as a direct call.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// Each returns false, having done nothing, when seat s is not at Expert or
// has nothing to choose: the caller then goes on as for the other levels.
// The card played (after CartesJouables) and counted when the choice comes.
bool ReflechirCarte(TJeu& jeu, TPosition s);
// The bid made (EnchereFaite) when the choice comes.
bool ReflechirEnchere(TJeu& jeu, TPosition s);
// The computer taker's discard made, and the deal continued.
bool ReflechirEcart(TJeu& jeu);
// A new deal, a replay, quitting: the pending choice is dropped, and the
// advice to the user being thought over with it.
void AnnulerReflexion(TJeu& jeu);
// A level change during the auction: the pending bid is asked again at the
// new level.
void ReprendreReflexion(TJeu& jeu);
// Handler of TimerReflexion: the choice takes longer than the pace's wait,
// the information bar says that the seat is thinking.
void TimerReflexionTimer(TJeu& jeu);

}  // namespace quarvel
