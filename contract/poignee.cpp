/*
 * Counts the trump-suit slots of a hand, cards already played included.
 */
#include "contract/poignee.h"

namespace quarvel {

int NombreAtoutsPoignee(const TMain& main) {
    int n = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += main[k].couleur == ATOUT ? 1 : 0;
    return n;
}

}  // namespace quarvel
