// Play from the keyboard: one procedure per window takes the keys of
// TTouche; the Qt host only forwards them. Nothing here changes what the
// mouse does.
#pragma once

#include "ui/controles.h"

namespace quarvel {

struct TJeu;

// Start-up window: Left, Right and Tab move between the two language
// buttons, Enter (or the space bar) presses the focused one.
bool ToucheSplash(TJeu& jeu, TTouche t);

// Main window. Enter on the start button's screen deals the first hand. Auction: Left/Right (and Tab) move the focus among the bid
// buttons shown and the advice button, Enter presses. Card play: Left/Right
// move the mark among the playable cards, Enter plays the marked one.
// Discard: Left/Right move the mark among the 24 cards, Enter selects or
// releases it, Tab goes to the confirm button and back. The handful offer:
// Left/Right among its buttons, Enter presses. F11 toggles full screen. The space bar is left to FormKeyPress: continue.
bool ToucheFenetrePrincipale(TJeu& jeu, TTouche t);

// The card that bears the keyboard's mark, 0 for none; no card marked.
int CarteMarquee(const TJeu& jeu);
void EffacerMarque(TJeu& jeu);

}  // namespace quarvel
