// Trick play as the game shows it: the user's card, the computer's card,
// the trick closed on the table.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// The playable row of seat s; for the user, the card cursors follow it.
void CartesJouables(TJeu& jeu, TPosition s);
// Whether a click on a playable card of the user's hand plays it now.
bool HumainPeutJouer(const TJeu& jeu);
// Seat s plays slot k (JouerCoup) and the card is shown on the table.
void JouerCarte(TJeu& jeu, TPosition s, int k);
void AfficherCarteTable(TJeu& jeu, TPosition s, int k);
void JeuHumain(TJeu& jeu, int k);
void JeuOrdinateur(TJeu& jeu, TPosition s);
// A card has just been played: close the trick at the fourth, else hand
// the turn to the next seat one interval later.
void CompterCarte(TJeu& jeu);
// The trick is complete: FermerPliSuivi, then the panels and the pause.
void FinDuPli(TJeu& jeu);

}  // namespace quarvel
