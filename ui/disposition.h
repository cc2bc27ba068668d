// Scaling of the 800 x 600 design to the screen, and the start-up layout.
#pragma once

#include "game/arrondi.h"
#include "ui/controles.h"
#include "ui/plateforme.h"

namespace quarvel {

struct TJeu;

// echelleX, echelleY, the layout factor M/800 and the centring offset.
// A screen wider than 4:3 is treated as one of width height x 4/3, centred,
// so that the whole table stays on the screen.
void CalculerEchelles(TJeu& jeu, const TEcran& ecran);

// A design rectangle multiplied by `f`, every side rounded.
TRect Echelonner(const TRect& d, double f);
// A control's geometry and font from its design by `f`.
void EchelonnerControle(TControle& c, double f);

// A window and its controls scaled from the design by M/800, the window
// centred on the screen.
void EchelonnerFenetre(const TJeu& jeu, TFenetre& f);
// The window centred on the screen at its present size.
void CentrerFenetre(const TJeu& jeu, TFenetre& f);

// A font size in points, set while the program runs, in pixels of the
// screen (such sizes follow the screen's pixels per inch, not the layout).
int TaillePoints(const TJeu& jeu, int points);

// Scales every control of the main window and computes the card size and
// the spacing of the hand.
void DisposerFenetre(TJeu& jeu);

}  // namespace quarvel
