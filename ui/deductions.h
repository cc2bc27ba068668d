// The deductions panel of the main window: what the card tracking holds
// for the user's seat.
#pragma once

#include "ai/suivi.h"
#include "ui/etat_quarvel.h"

namespace quarvel {

void AfficherDeductions(TEtatQuarvel& f, const TSuivi& su, TPosition humain);

}  // namespace quarvel
