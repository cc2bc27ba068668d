#include "partie/table/generateur.h"

#include <utility>

#include "contract/evaluation.h"
#include "game/distribution.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/distribution_partie.h"

namespace quarvel {

namespace {

// Step 4: the seats whose hand is worth no bid.
int MainsPasse(const TJeu& jeu) {
    int m = 0;
    for (int s = 1; s <= 4; ++s) m += jeu.contrat.evaluations[s] == PASSE;
    return m;
}

// Steps 3-8 for one candidate: true when it is accepted.
bool Accepter(TJeu& jeu, bool jouable) {
    auto& ev = jeu.contrat.evaluations;
    bool rejete = !jouable;
    // 3. The forced strength moves the first computer hand that has it to seat 1.
    jeu.contrat.echangeDonne = 0;
    const TEnchere demande = EnchereDemandee(jeu.options.optionForceMain);
    if (demande != PAS_ENCORE && ev[1] != demande) {
        TPosition s = 2;
        while (s <= 4 && ev[s] != demande) ++s;
        if (s <= 4) {
            EchangerMains(jeu, 1, s);
            jeu.contrat.echangeDonne = s;
        } else {
            rejete = true;
        }
    }
    // 4-5. With the setting on, a deal that nobody would bid is refused.
    const int m = MainsPasse(jeu);
    if (jeu.options.optionAuMoinsUneMainDePrise != 0 && m == 4) rejete = true;
    // 6-7. At most three all-pass deals in a row. Only a deal that would be
    // dealt moves the count: a rejected candidate with a bidding hand must
    // not reset it, or a fourth all-pass deal could follow.
    auto& n = jeu.contrat.nbDonnesPasse;
    if (!rejete) {
        if (m < 4) n = 0;
        else if (++n >= 4) rejete = true;
    }
    // 8. Accepted when nothing refused it.
    return !rejete;
}

// A replay is played as it was dealt, whatever the settings now: the saved
// order once, the exchange of the original deal, fresh evaluations. Testing
// it again could only fail forever once the settings have changed.
void Rejouer(TJeu& jeu) {
    DistribuerDonne(jeu);
    EvaluerMains(jeu.donne, jeu.contrat.evaluations);
    const TPosition s = jeu.contrat.echangeDonne;
    if (s != 0) EchangerMains(jeu, 1, s);
    // The replay is one more deal dealt: it counts for the all-pass limit.
    jeu.contrat.nbDonnesPasse = MainsPasse(jeu) == 4 ? jeu.contrat.nbDonnesPasse + 1 : 0;
}

}  // namespace

TEnchere EnchereDemandee(int optionForceMain) {
    switch (optionForceMain) {
        case 1: return PASSE;
        case 3: return PRISE;
        case 4: return GARDE;
        case 5: return GARDE_SANS;
        case 6: return GARDE_CONTRE;
        default: return PAS_ENCORE;
    }
}

void EchangerMains(TJeu& jeu, TPosition a, TPosition b) {
    std::swap(jeu.donne.mains[a], jeu.donne.mains[b]);
    std::swap(jeu.contrat.evaluations[a], jeu.contrat.evaluations[b]);
}

int GenererDonne(TJeu& jeu) {
    if (jeu.donne.donneRejouee) {
        Rejouer(jeu);
        return 1;
    }
    int candidats = 0;
    for (;;) {
        ++candidats;
        // 1. Deal a candidate; false when it cannot be played.
        const bool jouable = DistribuerDonne(jeu);
        // 2. Every candidate is evaluated, a playable one or not: step 7 reads it.
        EvaluerMains(jeu.donne, jeu.contrat.evaluations);
        // 3-8. Accept it, or deal another.
        if (Accepter(jeu, jouable)) return candidats;
    }
}

}  // namespace quarvel
