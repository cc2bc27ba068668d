// The rules of trick play.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;
struct TDonne;

// The playable row of seat s and the reasons, on the deal alone; the TJeu&
// form also sets the user's card cursors.
void CartesJouables(TDonne& d, TPosition s);
void CartesJouables(TJeu& jeu, TPosition s);
// Playing slot k of seat s on the deal alone: NoterPliHistorique records it
// in the trick history, PoserCarte takes it from the hand to the trick.
// JouerCarte does both around the tracking and shows the card.
void NoterPliHistorique(TDonne& d, TPosition s, int k);
void PoserCarte(TDonne& d, TPosition s, int k);
void JouerCarte(TJeu& jeu, TPosition s, int k);
void AfficherCarteTable(TJeu& jeu, TPosition s, int k);
void JeuHumain(TJeu& jeu, int k);
void JeuOrdinateur(TJeu& jeu, TPosition s);
// The slot JeuOrdinateur plays for seat s (after CartesJouables); 0 when
// none is playable.
int EmplacementOrdinateur(TJeu& jeu, TPosition s);
// A card has just been played: close the trick at the fourth, else hand
// the turn to the next seat one interval later.
void CompterCarte(TJeu& jeu);
// Whether card n takes the trick from the card b that wins it so far.
bool PrendLePli(const TCarte& n, const TCarte& b);
// The seat winning the cards on the table from the leader up to the seat
// before s (all four cards when s is the leader).
TPosition GagnantProvisoire(const TDonne& d, TPosition s);
TPosition GagnantDuPli(const TDonne& d);
TPosition GagnantDuPli(const TJeu& jeu);
// Closes the trick on the deal alone (winner, points, oudlers, the dog
// after the last) and returns its winner; FinDuPli does it and shows it.
TPosition FermerPli(TDonne& d);
void FinDuPli(TJeu& jeu);

}  // namespace quarvel
