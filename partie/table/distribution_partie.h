// The deal as the game makes it: on the records of the one game, and the
// user's hand laid out on the table.
#pragma once

namespace quarvel {

struct TJeu;

bool DistribuerDonne(TJeu& jeu);
void TrierMains(TJeu& jeu);
void TrierChien(TJeu& jeu);
void AfficherMain(TJeu& jeu);
void AfficherCarteMain(TJeu& jeu, int i);

}  // namespace quarvel
