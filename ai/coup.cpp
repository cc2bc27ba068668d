#include "ai/coup.h"

#include "ai/suivi.h"
#include "game/donne.h"
#include "game/jeu_carte.h"

namespace quarvel {

bool JouerCoup(TDonne& d, TSuivi& suivi, TEtatChoix& etat, TPosition s, int k) {
    // 1. The trick history, which the deal views replay.
    NoterPliHistorique(d, s, k);
    // 2. The tracking sees the card while it is still in the hand.
    NoterCarteJouee(d, suivi, etat, s, k);
    // 3. The card leaves the hand for the trick.
    PoserCarte(d, s, k);
    // 4. The count of the trick, or the turn to the next seat.
    if (++d.nbCartesPli == 4) return true;
    d.joueurCourant = PositionSuivante(d.joueurCourant);
    return false;
}

TPosition FermerPliSuivi(TDonne& d, TSuivi& suivi) {
    // The Petit's flag holds for one trick only.
    suivi.petitJouePli = false;
    const TPosition w = FermerPli(d);
    FinDePliSuivi(d, suivi);
    return w;
}

}  // namespace quarvel
