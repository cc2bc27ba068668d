// Shuffle and deal one candidate deal, sort it, lay out the user's hand.
#pragma once

namespace quarvel {

struct TJeu;

// Shuffles the pack and deals it into mains and chien; false when the deal
// is unplayable (a lone Petit, or no room for a discard).
bool DistribuerDonne(TJeu& jeu);
void TrierMains(TJeu& jeu);
void TrierChien(TJeu& jeu);
void AfficherMain(TJeu& jeu);
void AfficherCarteMain(TJeu& jeu, int i);

}  // namespace quarvel
