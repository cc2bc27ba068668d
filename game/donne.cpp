/*
 * Resets the play state of a deal to its first trick, and checks a deal without changing it. The
 * checks recount from the cards and their enMain flags what the running tallies should hold, and
 * gather each mismatch as text.
 */
#include "game/donne.h"

#include <set>
#include <string>

namespace quarvel {

void RemettreAuPremierPli(TDonne& d, TPosition entame) {
    d.numeroPli = 1;
    // couleurDemandee and rangDemande keep their old values: with nbCartesPli at 0, PoserCarte
    // sets both from the first card.
    d.nbCartesPli = 0;
    d.entame = d.joueurCourant = entame;
    d.atoutMaxPli = 0;
    for (auto& c : d.pliEnCours) c = TCarte{};
    d.historiquePlis = {};
    d.demiPointsPreneur = d.demiPointsDefense = 0;
    d.boutsPreneur = d.boutsDefense = 0;
    d.pointsAFaire = 0;
    d.petitAuBout = TPetitAuBout::Aucun;
    for (auto& j : d.jouables) j.fill(0);
    d.raisonsJeu = {};
}

namespace {

// The seats that have put a card on the trick in progress.
bool AJoueDansLePli(const TDonne& d, TPosition s) {
    // Seats wrap after 4: with entame 3 and three cards down, i = 0, 1, 2 gives seats 3, 4, 1.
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
        // An empty place has number 0 and is skipped, and a duplicate merges in the set; either
        // leaves fewer than 78 distinct numbers.
        if (const int n = NumeroCarte(c); n >= 1) vues.insert(n);
    };
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) voir(d.mains[s][k]);
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) voir(d.chien[j]);
    if (vues.size() != NB_CARTES) erreur("cartes distinctes " + std::to_string(vues.size()));
    // With numeroPli 0 no trick has begun, and plisFinis would be -1.
    if (d.numeroPli < 1) return erreurs;

    // Hand sizes and what the finished tricks hold.
    const int plisFinis = d.numeroPli - 1;
    int demiPoints = 0, bouts = 0;
    for (int s = 1; s <= 4; ++s) {
        int jouees = 0;
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            const TCarte& c = d.mains[s][k];
            if (c.enMain) continue;
            ++jouees;
            // FermerPli leaves the old cards in pliEnCours, so the card match alone would take a
            // finished trick's card for one still on the table and uncounted.
            const bool surLaTable = AJoueDansLePli(d, s) && d.pliEnCours[s] == c;
            if (!surLaTable) {
                demiPoints += DemiPoints(c);
                bouts += EstBout(c) ? 1 : 0;
            }
        }
        // In trick 5, a seat that has played has 5 cards gone, the others 4.
        const int attendues = plisFinis + (AJoueDansLePli(d, s) ? 1 : 0);
        if (jouees != attendues)
            erreur("siege " + std::to_string(s) + " a joue " + std::to_string(jouees) + " au lieu de " +
                   std::to_string(attendues));
    }
    if (DonneFinie(d)) {
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            demiPoints += DemiPoints(d.chien[j]);
            // Same rule as CompterChien: below GARDE SANS the oudlers of these six cards are not
            // tallied.
            if (d.contrat >= GARDE_SANS) bouts += EstBout(d.chien[j]) ? 1 : 0;
        }
        if (demiPoints != DEMI_POINTS_PAQUET) erreur("demi-points du paquet " + std::to_string(demiPoints));
    }
    // Only the sum of both sides is compared, since the Excuse exchanges move 8 half points across
    // without changing it.
    if (d.demiPointsPreneur + d.demiPointsDefense != demiPoints)
        erreur("demi-points comptes " + std::to_string(d.demiPointsPreneur + d.demiPointsDefense) + " pour " +
               std::to_string(demiPoints));
    if (d.boutsPreneur + d.boutsDefense != bouts)
        erreur("bouts comptes " + std::to_string(d.boutsPreneur + d.boutsDefense) + " pour " + std::to_string(bouts));
    return erreurs;
}

std::string VerifierEcart(const TDonne& d) {
    std::string erreurs;
    if (!d.chienMontre) return erreurs;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
        if (d.chien[j].couleur == ATOUT || d.chien[j].rang == ROI)
            erreurs += "ecart " + NomImageCarte(d.chien[j]) + "; ";
    return erreurs;
}

}  // namespace quarvel
