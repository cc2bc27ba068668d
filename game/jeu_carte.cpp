#include "game/jeu_carte.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#include "game/donne.h"

namespace quarvel {

namespace {

// The slots of seat s still in hand, as bits 1..18, and the two kinds of
// them that the rules of play look at.
struct TMasquesMain {
    std::uint32_t enMain = 0;
    std::uint32_t atouts = 0;  // trumps of rank 1..21
    int excuse = 0;            // the Excuse's slot, 0 none
};

// Without a branch a slot: asked at every card of every play-out, where a
// slot's test is a guess the processor misses often.
TMasquesMain MasquesMain(const TMain& main) {
    TMasquesMain m;
    std::uint32_t excuses = 0;
#pragma GCC unroll 18
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& c = main[static_cast<std::size_t>(k)];
        const std::uint32_t bit = static_cast<std::uint32_t>(c.enMain) << k;
        const std::uint32_t atout = c.couleur == ATOUT ? bit : 0u;
        m.enMain |= bit;
        m.atouts |= c.rang >= 1 ? atout : 0u;
        excuses |= c.rang == 0 ? atout : 0u;
    }
    m.excuse = excuses != 0 ? std::countr_zero(excuses) : 0;
    return m;
}

// Walks the slots of `masque`, lowest first.
template <typename F> void PourChaque(std::uint32_t masque, F f) {
    for (; masque != 0; masque &= masque - 1) f(std::countr_zero(masque));
}

// The slots of `masque` become playable with `code`.
void Marquer(TDonne& d, TPosition s, std::uint32_t masque, std::int32_t code) {
    PourChaque(masque, [&](int k) {
        d.jouables[s][k] = 1;
        d.raisonsJeu[s][k].code = code;
    });
}

// The trumps `masque` of seat s must beat `aBattre` when any of them can:
// the lower ones are struck off and the rest get code 2; otherwise all
// stay, code 3. Returns the trumps left playable when some beat it, else 0.
std::uint32_t Surcouper(TDonne& d, TPosition s, std::uint32_t masque, std::int32_t aBattre) {
    std::uint32_t battent = 0, dessous = 0;
    PourChaque(masque, [&](int k) {
        const std::int32_t r = d.mains[s][k].rang;
        if (r > aBattre) battent |= 1u << k;
        else if (r < aBattre) dessous |= 1u << k;
    });
    if (battent == 0) {
        PourChaque(masque, [&](int k) {
            d.raisonsJeu[s][k].code = 3;
            d.raisonsJeu[s][k].atout = aBattre;
        });
        return 0;
    }
    // The trumps struck off keep the reason they had.
    PourChaque(dessous, [&](int k) { d.jouables[s][k] = 0; });
    const std::uint32_t restent = masque & ~dessous;
    PourChaque(restent, [&](int k) { d.raisonsJeu[s][k].code = 2; });
    return restent;
}

// Each returns the slots it left playable.
std::uint32_t JouablesCouleurDemandee(TDonne& d, TPosition s, const TMasquesMain& m) {
    const TCouleur demandee = d.couleurDemandee;
    // 3.1 Follow the suit led.
    std::uint32_t suivre = 0;
    PourChaque(m.enMain, [&](int k) {
        if (d.mains[s][k].couleur == demandee) suivre |= 1u << k;
    });
    if (suivre != 0) {
        Marquer(d, s, suivre, -1);
        return suivre;
    }
    // 3.2 Trump, overtrumping when possible.
    if (m.atouts != 0) {
        Marquer(d, s, m.atouts, 1);
        PourChaque(m.atouts, [&](int k) { d.raisonsJeu[s][k].couleur = demandee; });
        if (d.atoutMaxPli == 0) return m.atouts;
        const std::uint32_t restent = Surcouper(d, s, m.atouts, d.atoutMaxPli);
        PourChaque(restent, [&](int k) { d.raisonsJeu[s][k].atout = d.atoutMaxPli; });
        return restent != 0 ? restent : m.atouts;
    }
    // 3.3 Neither the suit nor a trump: any card.
    Marquer(d, s, m.enMain, 4);
    PourChaque(m.enMain, [&](int k) { d.raisonsJeu[s][k].couleur = demandee; });
    return m.enMain;
}

std::uint32_t JouablesAtoutDemande(TDonne& d, TPosition s, const TMasquesMain& m) {
    // Trumps led: a trump, above the highest on the table when possible.
    if (m.atouts != 0) {
        Marquer(d, s, m.atouts, -1);
        const std::uint32_t restent = Surcouper(d, s, m.atouts, std::max(d.rangDemande, d.atoutMaxPli));
        return restent != 0 ? restent : m.atouts;
    }
    // No trump: any card.
    Marquer(d, s, m.enMain, 5);
    return m.enMain;
}

bool EntameExcuse(const TDonne& d) { return d.nbCartesPli == 1 && EstExcuse(d.pliEnCours[d.entame]); }

// Steps 2 to 6 over seat s's own row and reasons.
std::uint32_t JouablesDe(TDonne& d, TPosition s) {
    // 2-5. A lead, also after a led Excuse, frees every card; else follow the suit or the trumps led.
    const TMasquesMain m = MasquesMain(d.mains[s]);
    std::uint32_t jouables = m.enMain;
    if (d.nbCartesPli == 0 || EntameExcuse(d)) Marquer(d, s, m.enMain, 0);
    else if (d.couleurDemandee != ATOUT) jouables = JouablesCouleurDemandee(d, s, m);
    else jouables = JouablesAtoutDemande(d, s, m);
    // 6. The Excuse is never forbidden.
    if (m.excuse != 0) {
        d.jouables[s][m.excuse] = 1;
        d.raisonsJeu[s][m.excuse].code = -1;
        jouables |= 1u << m.excuse;
    }
    return jouables;
}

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

// Step 7: the oudlers of the trick; the Excuse stays with the seat that played it.
void CompterBoutsDuPli(TDonne& d, TPosition w) {
    for (int i = 1; i <= 4; ++i) {
        const TCarte& c = d.pliEnCours[i];
        if (c.couleur != ATOUT || !EstBout(c)) continue;
        const TPosition camp = EstExcuse(c) ? i : w;
        ++(camp == d.preneur ? d.boutsPreneur : d.boutsDefense);
    }
}

// Unrolled: a store a slot, at every card of every play-out.
void OterLesRaisons(TDonne& d, TPosition p) {
#pragma GCC unroll 19
    for (auto& r : d.raisonsJeu[p]) r.code = -1;
}

}  // namespace

std::uint32_t CartesJouables(TDonne& d, TPosition s) {
    // 1. Nothing playable yet, and no reason stands for any seat.
    d.jouables[s].fill(0);
    for (int p = 1; p <= 4; ++p) OterLesRaisons(d, p);
    return JouablesDe(d, s);
}

std::uint32_t CartesJouablesDuSiege(TDonne& d, TPosition s) {
    d.jouables[s].fill(0);
    OterLesRaisons(d, s);
    return JouablesDe(d, s);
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
