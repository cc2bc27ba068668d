// The rules of trick play.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

void CartesJouables(TJeu& jeu, TPosition s);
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
TPosition GagnantDuPli(const TJeu& jeu);
void FinDuPli(TJeu& jeu);

}  // namespace quarvel
