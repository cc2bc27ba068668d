#include "contract/generateur.h"

#include "game/contexte.h"
#include "game/distribution.h"

namespace quarvel {

void GenererDonne(TJeu& jeu) {
    // Takes the first playable candidate.
    while (!DistribuerDonne(jeu)) {
    }
}

}  // namespace quarvel
