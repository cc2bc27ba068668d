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

// Main window. Enter on the start button's screen deals the first hand.
// Auction: Left/Right (and Tab) move the focus among the bid buttons shown
// and the advice button, Enter presses. Card play: Left/Right move the mark
// among the playable cards, from the card the advice raised when there is
// one; Enter plays the marked one. Discard: Left/Right move the mark among
// the 24 cards, Enter selects or releases it, Tab goes to the confirm button
// (the mark gives way to its frame) and back. The handful offer and the
// result panel: Left/Right and Tab among their buttons, Enter presses.
// F11 toggles full screen. The space bar is left to FormKeyPress: continue.
bool ToucheFenetrePrincipale(TJeu& jeu, TTouche t);

// The result panel just shown: the focus on its score sheet button, or the
// first of its buttons that works.
void FocusResultat(TJeu& jeu);

// The handful window, as the discard: Left/Right move the mark among the
// cards shown, Enter or the space bar selects or releases the marked one;
// Tab goes on to the lazy button, OK (once shown) and cancel, then back to
// the cards; Enter or the space bar presses the focused button. Escape
// cancels, as closing the window does.
bool ToucheFenetrePoignee(TJeu& jeu, TTouche t);

// A review window `f`: Tab and Left/Right move the focus among its buttons
// in their order, Enter or the space bar presses the focused one, Escape
// closes the window as closing it by other means does.
bool ToucheVue(TFenetre& f, TTouche t);

// The card that bears the keyboard's mark, 0 for none; no card marked.
int CarteMarquee(const TJeu& jeu);
void EffacerMarque(TJeu& jeu);

}  // namespace quarvel
