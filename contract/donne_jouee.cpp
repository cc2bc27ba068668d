#include "contract/donne_jouee.h"

#include <algorithm>

#include "contract/chien.h"
#include "contract/enchere.h"
#include "game/jeu_carte.h"

namespace quarvel {

namespace {

bool NumeroValide(std::int32_t n) { return n >= 1 && n <= NB_CARTES; }

// Every card of the pack once, in the four hands and the dog.
bool PaquetEntier(const TDonneJouee& r) {
    std::array<int, NB_CARTES + 1> vues{};
    auto voir = [&](std::int32_t n) { return NumeroValide(n) && ++vues[n] == 1; };
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (!voir(r.mains[s][k])) return false;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
        if (!voir(r.chien[j])) return false;
    return true;
}

// One round of bids from the first bidder: each bid a pass or above the
// best so far, and somebody took.
bool EncheresEnOrdre(const TDonneJouee& r) {
    TEnchere meilleure = PASSE;
    TPosition s = r.premierAParler;
    for (int n = 0; n < 4; ++n, s = PositionSuivante(s)) {
        const TEnchere e = r.encheres[s];
        if (e < PASSE || e > GARDE_CONTRE || (e != PASSE && e <= meilleure)) return false;
        meilleure = std::max(meilleure, e);
    }
    return meilleure != PASSE;
}

// The slot of seat s that holds card n, still in the hand; 0 if none.
int Emplacement(const TDonne& d, TPosition s, std::int32_t n) {
    if (!NumeroValide(n)) return 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (d.mains[s][k].enMain && d.mains[s][k] == jeuDeCartes[n]) return k;
    return 0;
}

// The taker's six cards, each once, each one of its row and one the rules
// let go to the discard.
bool EcartPossible(const TDonne& d, const TChien& ecart) {
    const TRangee rangee = Fusionner(d, d.preneur);
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        if (!Ecartable(ecart[j]) || std::count(ecart.begin() + 1, ecart.end(), ecart[j]) != 1) return false;
        if (std::none_of(rangee.cartes.begin() + 1, rangee.cartes.end(),
                         [&](const TCarte& c) { return c == ecart[j]; }))
            return false;
    }
    return true;
}

}  // namespace

TDonneJouee GarderDonne(const TDonne& d, std::int32_t poignee) {
    TDonneJouee r;
    r.premierAParler = d.premierAParler;
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) r.mains[s][k] = NumeroCarte(d.mainsInitiales[s][k]);
        r.encheres[s] = d.encheres[s];
    }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) r.chien[j] = NumeroCarte(d.chienInitial[j]);
    if (d.contrat == PRISE || d.contrat == GARDE)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) r.ecart[j] = NumeroCarte(d.chien[j]);
    r.poignee = poignee;
    for (int t = 1; t <= NB_PLIS; ++t)
        for (int s = 1; s <= 4; ++s) {
            const int k = d.historiquePlis[t].emplacement[s];
            r.plis[t][s] = k >= 1 && k <= NB_CARTES_MAIN ? NumeroCarte(d.mains[s][k]) : 0;
        }
    return r;
}

bool RefaireDonne(const TDonneJouee& r, TDonne& d) {
    d = TDonne{};
    if (r.premierAParler < 1 || r.premierAParler > 4 || r.poignee < 0 || r.poignee > 3 || !PaquetEntier(r) ||
        !EncheresEnOrdre(r))
        return false;
    // 1. The cards as dealt.
    d.premierAParler = r.premierAParler;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            d.mains[s][k] = jeuDeCartes[r.mains[s][k]];
            d.mains[s][k].enMain = true;
        }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        d.chien[j] = jeuDeCartes[r.chien[j]];
        d.chien[j].enMain = true;
    }
    d.mainsInitiales = d.mains;
    d.chienInitial = d.chien;
    // 2. The bids, and the taker they name.
    for (int s = 1; s <= 4; ++s) d.encheres[s] = r.encheres[s];
    d.preneur = PreneurDesEncheres(d, d.contrat);
    // 3. The discard for the two contracts that take the dog; none else.
    const bool avecEcart = d.contrat == PRISE || d.contrat == GARDE;
    if (avecEcart) {
        TChien ecart{};
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            if (!NumeroValide(r.ecart[j])) return false;
            ecart[j] = jeuDeCartes[r.ecart[j]];
        }
        if (!EcartPossible(d, ecart) || !FaireEcart(d, ecart)) return false;
    } else if (std::any_of(r.ecart.begin() + 1, r.ecart.end(), [](std::int32_t n) { return n != 0; })) {
        return false;
    }
    // 4. The eighteen tricks, each card at its seat's turn and playable
    //    then; the winner of each leads the next.
    d.numeroPli = 1;
    d.entame = d.joueurCourant = d.premierAParler;
    for (int t = 1; t <= NB_PLIS; ++t) {
        for (int n = 0; n < 4; ++n) {
            const TPosition s = d.joueurCourant;
            const int k = Emplacement(d, s, r.plis[t][s]);
            if (k == 0) return false;
            CartesJouables(d, s);
            if (d.jouables[s][k] != 1) return false;
            NoterPliHistorique(d, s, k);
            PoserCarte(d, s, k);
            if (++d.nbCartesPli < 4) d.joueurCourant = PositionSuivante(s);
        }
        FermerPli(d);
        // The last trick stays on the table, as the deal ends.
        if (t < NB_PLIS)
            for (int s = 1; s <= 4; ++s) d.pliEnCours[s].couleur = AUCUNE;
    }
    return VerifierDonne(d).empty() && VerifierEcart(d).empty();
}

std::int32_t ScoreDuJoueur(const TDonne& d, const TDetailScore& score) {
    return d.preneur == d.positionHumain ? score.final : -(score.final / 3);
}

std::array<std::int32_t, NB_CARTES + 1> OrdreDeDonne(const TDonneJouee& r) {
    // The dealing takes card (p - 1) * 13 + (s - 1) * 3 + c to seat s, for
    // passes p 1..6 and cards c 1..3, and card 13 * j to the dog.
    std::array<std::int32_t, NB_CARTES + 1> ordre{};
    for (int s = 1; s <= 4; ++s) {
        int k = 1;
        for (int p = 1; p <= 6; ++p)
            for (int c = 1; c <= 3; ++c) ordre[(p - 1) * 13 + (s - 1) * 3 + c] = r.mains[s][k++];
    }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) ordre[13 * j] = r.chien[j];
    return ordre;
}

}  // namespace quarvel
