#include "partie/table/etat_table.h"

#include <string>

namespace quarvel {

TPhase PhaseDonne(const TDonne& d, const TEtatTable& t) {
    // The user's discard and the dog on display first: their numeroPli and
    // wait are those of the play about to start.
    if (t.ecartEnCours) return TPhase::Ecart;
    if (t.chienAffiche) return TPhase::ChienAffiche;
    if (d.numeroPli == 0) {
        if (d.mains[1][1].couleur == AUCUNE) return TPhase::Aucune;
        return t.suite == TSuite::Attendue ? TPhase::EnchereFinie : TPhase::Enchere;
    }
    if (DonneFinie(d)) return TPhase::DonneFinie;
    if (t.suite == TSuite::Attendue) return t.pliAffiche ? TPhase::PliFini : TPhase::PretAJouer;
    return TPhase::PliEnCours;
}

std::string VerifierTable(const TDonne& d, const TEtatTable& t) {
    std::string erreurs = VerifierDonne(d);
    // The dog shown is the discard once it has left the table and the user
    // is not choosing among its cards.
    if (d.numeroPli >= 1 && !t.chienAffiche && !t.ecartEnCours) erreurs += VerifierEcart(d);
    return erreurs;
}

}  // namespace quarvel
