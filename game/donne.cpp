#include "game/donne.h"

#include <set>
#include <string>

namespace quarvel {

TPhase PhaseDonne(const TDonne& d) {
    // The user's discard and the dog on display first: their numeroPli and
    // etatSuite are those of the play about to start.
    if (d.ecartEnCours) return TPhase::Ecart;
    if (d.chienAffiche) return TPhase::ChienAffiche;
    if (d.numeroPli == 0) {
        if (d.mains[1][1].couleur == AUCUNE) return TPhase::Aucune;
        return d.etatSuite == 1 ? TPhase::EnchereFinie : TPhase::Enchere;
    }
    if (d.numeroPli >= 19) return TPhase::DonneFinie;
    if (d.etatSuite == 1) return d.pliAffiche ? TPhase::PliFini : TPhase::PretAJouer;
    return TPhase::PliEnCours;
}

namespace {

// The seats that have put a card on the trick in progress.
bool AJoueDansLePli(const TDonne& d, TPosition s) {
    for (int i = 0; i < d.nbCartesPli; ++i)
        if ((d.entame - 1 + i) % 4 + 1 == s) return true;
    return false;
}

}  // namespace

std::string VerifierDonne(const TDonne& d) {
    std::string erreurs;
    auto erreur = [&](const std::string& e) { erreurs += e + "; "; };

    // Every card in exactly one place.
    std::set<int> vues;
    int places = 0;
    auto voir = [&](const TCarte& c) {
        ++places;
        if (const int n = NumeroCarte(c); n >= 1) vues.insert(n);
    };
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= 18; ++k) voir(d.mains[s][k]);
    for (int j = 1; j <= 6; ++j) voir(d.chien[j]);
    if (vues.size() != NB_CARTES) erreur("cartes distinctes " + std::to_string(vues.size()));
    if (d.numeroPli < 1 || d.ecartEnCours) return erreurs;

    // Hand sizes and what the finished tricks hold.
    const int plisFinis = d.numeroPli - 1;
    int demiPoints = 0, bouts = 0;
    for (int s = 1; s <= 4; ++s) {
        int jouees = 0;
        for (int k = 1; k <= 18; ++k) {
            const TCarte& c = d.mains[s][k];
            if (c.enMain) continue;
            ++jouees;
            const bool surLaTable = AJoueDansLePli(d, s) && d.pliEnCours[s] == c;
            if (!surLaTable) {
                demiPoints += DemiPoints(c);
                bouts += EstBout(c) ? 1 : 0;
            }
        }
        const int attendues = plisFinis + (AJoueDansLePli(d, s) ? 1 : 0);
        if (jouees != attendues)
            erreur("siege " + std::to_string(s) + " a joue " + std::to_string(jouees) + " au lieu de " +
                   std::to_string(attendues));
    }
    if (d.numeroPli == 19) {
        for (int j = 1; j <= 6; ++j) {
            demiPoints += DemiPoints(d.chien[j]);
            if (d.contrat >= GARDE_SANS) bouts += EstBout(d.chien[j]) ? 1 : 0;
        }
        if (demiPoints != DEMI_POINTS_PAQUET) erreur("demi-points du paquet " + std::to_string(demiPoints));
    }
    if (d.demiPointsPreneur + d.demiPointsDefense != demiPoints)
        erreur("demi-points comptes " + std::to_string(d.demiPointsPreneur + d.demiPointsDefense) + " pour " +
               std::to_string(demiPoints));
    if (d.boutsPreneur + d.boutsDefense != bouts)
        erreur("bouts comptes " + std::to_string(d.boutsPreneur + d.boutsDefense) + " pour " + std::to_string(bouts));

    // A discard never holds a trump, the Excuse or a king.
    if (d.chienMontre && !d.chienAffiche)
        for (int j = 1; j <= 6; ++j)
            if (d.chien[j].couleur == ATOUT || d.chien[j].rang == ROI) erreur("ecart " + NomImageCarte(d.chien[j]));

    return erreurs;
}

}  // namespace quarvel
