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
TPosition GagnantDuPli(const TJeu& jeu);
void FinDuPli(TJeu& jeu);

}  // namespace quarvel
