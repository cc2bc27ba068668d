// Scaling of the 800 x 600 design to the screen, and the start-up layout.
#pragma once

#include "game/arrondi.h"
#include "ui/controles.h"
#include "ui/plateforme.h"

namespace quarvel {

struct TEtatQuarvel;

// How the 800 x 600 design is scaled to the screen.
struct TEchelle {
    TEcran ecran;
    double echelleX = 1.0, echelleY = 1.0;
    double facteur = 1.0;  // M / 800, for every position, size and font
    int decalageX = 0;     // centres the design on screens wider than 4:3
};

// echelleX, echelleY, the layout factor M/800 and the centring offset.
// A screen wider than 4:3 is treated as one of width height x 4/3, centred,
// so that the whole table stays on the screen.
void CalculerEchelles(TEchelle& e, const TEcran& ecran);

// A design rectangle multiplied by `f`, every side rounded.
TRect Echelonner(const TRect& d, double f);
// A control's geometry and font from its design by `f`.
void EchelonnerControle(TControle& c, double f);

// A window and its controls scaled from the design by M/800, the window
// centred on the screen.
void EchelonnerFenetre(const TEchelle& e, TFenetre& f);
// The window centred on the screen at its present size.
void CentrerFenetre(const TEchelle& e, TFenetre& f);

// A font size in points, set while the program runs, in pixels of the
// screen (such sizes follow the screen's pixels per inch, not the layout).
int TaillePoints(const TEchelle& e, int points);

// Scales every control of the main window and computes the card size and
// the spacing of the hand.
void DisposerFenetre(TEtatQuarvel& f, const TEchelle& e);

}  // namespace quarvel
