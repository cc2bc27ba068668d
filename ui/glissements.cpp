/*
 * Works out how long a card's glide lasts, records its start on the control, and computes from the
 * elapsed time where the control stands between its old and final rectangles.
 */
#include "ui/glissements.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

int DureeGlissement(int intervalleCarte) {
    // A pace of 300 gives 240 ms, 500 is capped at 320, and 45 gives 36, under the minimum, so no
    // glide.
    const int duree = std::min(GLISSEMENT_MAX, intervalleCarte * GLISSEMENT_PART / 100);
    return duree < GLISSEMENT_MIN ? 0 : duree;
}

void Glisser(TControle& c, const TRect& depuis, int duree) {
    if (duree <= 0) return;
    c.glissement.depuis = depuis;
    c.glissement.duree = duree;
    ++c.glissement.numero;
}

TRect PositionGlissement(const TControle& c, int ecoule) {
    const TGlissement& g = c.glissement;
    if (g.numero == 0 || g.duree <= 0 || ecoule >= g.duree) return c.geometrie;
    // Fast at first, slowing as it lands (a cubic ease-out).
    const double t = std::clamp(static_cast<double>(ecoule) / g.duree, 0.0, 1.0);
    // Halfway in time u is 0.875, so an edge going from 0 to 80 already stands at 70.
    const double u = 1 - std::pow(1 - t, 3);
    const auto mi = [u](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * u)); };
    const TRect& a = g.depuis;
    const TRect& b = c.geometrie;
    return {mi(a.gauche, b.gauche), mi(a.haut, b.haut), mi(a.largeur, b.largeur), mi(a.hauteur, b.hauteur)};
}

}  // namespace quarvel
