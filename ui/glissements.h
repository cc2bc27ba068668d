// Cards that glide: how long each movement takes at each pace, and where a
// gliding control stands along the way. Every timing of the cards'
// movements is here; the paces themselves are the settings'
// (choixVitesse in ui/reglages.h). A glide only shows a card travelling:
// the game has already moved it, so no click or key waits for a glide.
#pragma once

#include "ui/controles.h"

namespace quarvel {

// A glide takes this share of the pace's interval, in percent, so that it
// is over before the next card comes; never longer than GLISSEMENT_MAX ms,
// and none when it would be shorter than GLISSEMENT_MIN ms (Instantané:
// the card is there at once).
inline constexpr int GLISSEMENT_PART = 80;
inline constexpr int GLISSEMENT_MAX = 320;
inline constexpr int GLISSEMENT_MIN = 40;
// A card dragged and let go where it cannot be played goes back to the
// hand in this many ms, at any pace.
inline constexpr int GLISSEMENT_RETOUR = 150;

// The glide of a card played at a pace of `intervalleCarte` ms between
// cards; 0, no glide.
int DureeGlissement(int intervalleCarte);

// Starts a glide of `c` from `depuis` (in the frame of its geometry) to
// its geometry, over `duree` ms; none when `duree` is 0.
void Glisser(TControle& c, const TRect& depuis, int duree);
// Where a control stands `ecoule` ms after its glide began: from where it
// came to its geometry, slowing as it lands; at its geometry once the
// glide is over, or without one.
TRect PositionGlissement(const TControle& c, int ecoule);

}  // namespace quarvel
