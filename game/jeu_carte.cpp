#include "game/jeu_carte.h"

#include <algorithm>
#include <cassert>

#include "game/donne.h"

namespace quarvel {

namespace {

// Marks every card of seat s that `garder` accepts as playable with `code`;
// returns how many were marked.
template <typename F> int Marquer(TDonne& d, TPosition s, std::int32_t code, F garder) {
    int n = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& c = d.mains[s][k];
        if (!c.enMain || !garder(c)) continue;
        d.jouables[s][k] = 1;
        d.raisonsJeu[s][k].code = code;
        ++n;
    }
    return n;
}

// The trumps of seat s must beat `aBattre` when any of them can: the lower
// ones are struck off and the rest get code 2; otherwise all stay, code 3.
// Returns true when some trump beats it.
bool Surcouper(TDonne& d, TPosition s, std::int32_t aBattre) {
    bool peutBattre = false;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (d.jouables[s][k] == 1 && d.mains[s][k].rang > aBattre) peutBattre = true;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (d.jouables[s][k] != 1) continue;
        if (!peutBattre) {
            d.raisonsJeu[s][k].code = 3;
            d.raisonsJeu[s][k].atout = aBattre;
        } else if (d.mains[s][k].rang < aBattre) {
            d.jouables[s][k] = 0;  // its reason stays as it was
        } else {
            d.raisonsJeu[s][k].code = 2;
        }
    }
    return peutBattre;
}

void JouablesCouleurDemandee(TDonne& d, TPosition s) {
    const TCouleur demandee = d.couleurDemandee;
    // 3.1 Follow the suit led.
    if (Marquer(d, s, -1, [&](const TCarte& c) { return c.couleur == demandee; }) > 0) return;
    // 3.2 Trump, overtrumping when possible.
    if (Marquer(d, s, 1, EstAtoutVrai) > 0) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (d.jouables[s][k] == 1) d.raisonsJeu[s][k].couleur = demandee;
        if (d.atoutMaxPli != 0 && Surcouper(d, s, d.atoutMaxPli)) {
            for (int k = 1; k <= NB_CARTES_MAIN; ++k)
                if (d.jouables[s][k] == 1) d.raisonsJeu[s][k].atout = d.atoutMaxPli;
        }
        return;
    }
    // 3.3 Neither the suit nor a trump: any card.
    Marquer(d, s, 4, [](const TCarte&) { return true; });
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (d.jouables[s][k] == 1) d.raisonsJeu[s][k].couleur = demandee;
}

void JouablesAtoutDemande(TDonne& d, TPosition s) {
    // Trumps led: a trump, above the highest on the table when possible.
    if (Marquer(d, s, -1, EstAtoutVrai) > 0) {
        Surcouper(d, s, std::max(d.rangDemande, d.atoutMaxPli));
        return;
    }
    // No trump: any card.
    Marquer(d, s, 5, [](const TCarte&) { return true; });
}

bool EntameExcuse(const TDonne& d) { return d.nbCartesPli == 1 && EstExcuse(d.pliEnCours[d.entame]); }

// Half points of the trick, with the Excuse exchanges (steps 3 and 4).
void CompterPointsDuPli(TDonne& d, TPosition w) {
    int points = 0;
    for (int s = 1; s <= 4; ++s) points += DemiPoints(d.pliEnCours[s]);
    (w == d.preneur ? d.demiPointsPreneur : d.demiPointsDefense) += points;
    for (int i = 1; i <= 4; ++i) {
        if (!EstExcuse(d.pliEnCours[i])) continue;
        const int transfert = i == d.preneur ? 8 : (w == d.preneur ? -8 : 0);
        d.demiPointsPreneur += transfert;
        d.demiPointsDefense -= transfert;
    }
}

// Step 5: the Excuse of the last trick changes camp.
void ExcuseAuDernierPli(TDonne& d) {
    for (int i = 1; i <= 4; ++i) {
        if (!EstExcuse(d.pliEnCours[i])) continue;
        const int sens = i == d.preneur ? -1 : 1;
        d.demiPointsPreneur += 8 * sens;
        d.demiPointsDefense -= 8 * sens;
        d.boutsPreneur += sens;
        d.boutsDefense -= sens;
    }
}

// Step 6: the dog, or the discard, by the contract.
void CompterChien(TDonne& d) {
    const TEnchere contrat = d.encheres[d.preneur];
    const bool pourPreneur = contrat != GARDE_CONTRE;
    const bool boutsComptes = contrat == GARDE_SANS || contrat == GARDE_CONTRE;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        const TCarte& c = d.chien[j];
        (pourPreneur ? d.demiPointsPreneur : d.demiPointsDefense) += DemiPoints(c);
        if (boutsComptes && EstBout(c)) ++(pourPreneur ? d.boutsPreneur : d.boutsDefense);
    }
}

// Step 8: the oudlers of the trick; the Excuse stays with the seat that played it.
void CompterBoutsDuPli(TDonne& d, TPosition w) {
    for (int i = 1; i <= 4; ++i) {
        const TCarte& c = d.pliEnCours[i];
        if (c.couleur != ATOUT || !EstBout(c)) continue;
        const TPosition camp = EstExcuse(c) ? i : w;
        ++(camp == d.preneur ? d.boutsPreneur : d.boutsDefense);
    }
}

}  // namespace

void CartesJouables(TDonne& d, TPosition s) {
    // 1. Nothing playable yet, and no reason stands for any seat.
    d.jouables[s].fill(0);
    for (int p = 1; p <= 4; ++p)
        for (auto& r : d.raisonsJeu[p]) r.code = -1;
    // 2-5. A lead, also after a led Excuse, frees every card; else follow the suit or the trumps led.
    if (d.nbCartesPli == 0 || EntameExcuse(d)) Marquer(d, s, 0, [](const TCarte&) { return true; });
    else if (d.couleurDemandee != ATOUT) JouablesCouleurDemandee(d, s);
    else JouablesAtoutDemande(d, s);
    // 6. The Excuse is never forbidden.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (d.mains[s][k].enMain && EstExcuse(d.mains[s][k])) {
            d.jouables[s][k] = 1;
            d.raisonsJeu[s][k].code = -1;
            break;  // there is one Excuse
        }
    }
}

void NoterPliHistorique(TDonne& d, TPosition s, int k) {
    auto& pli = d.historiquePlis[d.numeroPli];
    pli.emplacement[s] = k;
    if (s == d.entame) pli.entame = s;
}

void PoserCarte(TDonne& d, TPosition s, int k) {
    TCarte& c = d.mains[s][k];
    // 1. The card leaves the hand.
    c.enMain = false;
    // 2. It goes on the table, in the seat's place.
    d.pliEnCours[s] = TCarte{c.rang, c.couleur, false};
    // 3. The second card of an Excuse-led trick fixes the suit to follow.
    if (d.nbCartesPli == 0 || EntameExcuse(d)) {
        d.couleurDemandee = c.couleur;
        d.rangDemande = c.rang;
    }
    // 4. A trump led never enters atoutMaxPli itself.
    if (d.nbCartesPli != 0 && EstAtoutVrai(c)) {
        const TCarte& entame = d.pliEnCours[d.entame];
        if (entame.couleur != ATOUT && c.rang > d.atoutMaxPli) d.atoutMaxPli = c.rang;
        if (entame.couleur == ATOUT && std::max(entame.rang, d.atoutMaxPli) < c.rang) d.atoutMaxPli = c.rang;
    }
}

bool PrendLePli(const TCarte& n, const TCarte& b) {
    if (n.couleur == AUCUNE) return false;
    // 1, 2. A higher card of the same suit, or a trump over a plain card, takes the lead.
    if (n.couleur == b.couleur && n.rang > b.rang) return true;
    if (EstAtoutVrai(n) && b.couleur != ATOUT) return true;
    // 3. The Excuse never holds the trick.
    return EstExcuse(b);
}

TPosition GagnantProvisoire(const TDonne& d, TPosition s) {
    const TPosition l = d.entame;
    TPosition w = l;
    for (TPosition n = PositionSuivante(l); n != s && n != l; n = PositionSuivante(n)) {
        const TCarte& carte = d.pliEnCours[n];
        if (carte.couleur == AUCUNE) break;
        if (PrendLePli(carte, d.pliEnCours[w])) w = n;
    }
    return w;
}

TPosition GagnantDuPli(const TDonne& d) { return GagnantProvisoire(d, d.entame); }

TPosition FermerPli(TDonne& d) {
    // 1. The winner leads the next trick.
    const TPosition w = GagnantDuPli(d);
    d.entame = w;
    d.joueurCourant = w;
    // 2. The next trick starts empty.
    ++d.numeroPli;
    d.nbCartesPli = 0;
    d.atoutMaxPli = 0;
    const bool dernier = DonneFinie(d);
    // 3, 4. The trick's points, and the Excuse exchanges.
    CompterPointsDuPli(d, w);
    // 5, 6. After the last trick only: the Excuse changes camp and the dog is counted.
    if (dernier) {
        ExcuseAuDernierPli(d);
        CompterChien(d);
    }
    // 7. The oudlers of the trick.
    CompterBoutsDuPli(d, w);
    // 8. Whether the Petit went to the last trick, and for which side.
    if (dernier) {
        d.petitAuBout = TPetitAuBout::Aucun;
        for (int i = 1; i <= 4; ++i)
            if (EstPetit(d.pliEnCours[i]))
                d.petitAuBout = w == d.preneur ? TPetitAuBout::Preneur : TPetitAuBout::Defense;
    }
    // 9. The points to make are known once every oudler is.
    if (d.boutsPreneur + d.boutsDefense == 3) {
        static constexpr int aFaire[4] = {56, 51, 41, 36};
        d.pointsAFaire = aFaire[std::clamp(d.boutsPreneur, 0, 3)];
    }
    return w;
}

}  // namespace quarvel
