// The cards as they travel on the table: a card played glides from its
// seat to its place, a finished trick to its winner, a card of the hand can
// be dragged onto the table. The game moves each card at once; a glide
// only shows it on its way, for as long as ui/glissements.h gives the pace,
// and none at Instantané.
#pragma once

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// The card seat s has just put on the table glides to its place: from hand
// slot k for the user (from where it was let go, when dragged), from its
// seat's side of the table for the others.
void GlisserCarteJouee(TJeu& jeu, TPosition s, int k);
// The finished trick leaves the table: its four cards glide to its winner,
// and TimerRamassage takes them away once there.
void RamasserPli(TJeu& jeu);
void TimerRamassageTimer(TJeu& jeu);
// A new deal: the cards still gliding to a winner go at once, and no card
// can be dragged.
void ArreterGlissements(TJeu& jeu);
// The user's cards that may be dragged: those it may play, on its turn.
void MarquerGlissables(TJeu& jeu, bool tour);
// A card of the hand let go at (gauche, haut) after a drag: let go on the
// table at the user's turn, a playable card is played, as a click on it
// plays it; anything else glides back into the hand.
void DeposerCarte(TJeu& jeu, int k, int gauche, int haut);

}  // namespace quarvel
