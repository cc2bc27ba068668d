// The buttons the review windows' records share.
#pragma once

#include <vector>

#include "ui/controles.h"

namespace quarvel {

// The flat, latching colour button SBColor at `design`.
TControle& DeclarerBoutonCouleur(std::vector<TControle*>& controles, TControle& c, TRect design);
// A push button with a hand cursor.
TControle& DeclarerBoutonTexte(std::vector<TControle*>& controles, TControle& c, const char* nom, TRect design,
                               const char* police, int taille);

}  // namespace quarvel
