#include "contract/chien.h"

#include <algorithm>
#include <cassert>

#include "game/donne.h"
#include "game/hasard.h"

namespace quarvel {

namespace {

int SuitRotation(int depart, int i) { return (depart - 1 + i) % 4 + 1; }

}  // namespace

TRangee Fusionner(const TDonne& d, TPosition preneur) {
    TRangee r;
    int p = 1;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k, ++p) {
        r.cartes[p] = d.mains[preneur][k];
        r.origine[p] = k;
    }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j, ++p) {
        r.cartes[p] = d.chien[j];
        r.origine[p] = NB_CARTES_MAIN + j;
    }
    // The order of a sorted hand (all 24 cards differ).
    for (int i = 2; i <= NB_CARTES_RANGEE; ++i)
        for (int j = i; j > 1 && VientAvant(r.cartes[j], r.cartes[j - 1]); --j) {
            std::swap(r.cartes[j], r.cartes[j - 1]);
            std::swap(r.origine[j], r.origine[j - 1]);
        }
    return r;
}

// Where each discarded card was dealt: its slot in the taker's initial hand,
// or 18 + its place in the initial dog.
std::array<std::int32_t, NB_CARTES_CHIEN + 1> OrigineEcart(const TDonne& d) {
    std::array<std::int32_t, NB_CARTES_CHIEN + 1> origines{};
    origines.fill(-1);
    for (int i = 1; i <= NB_CARTES_CHIEN; ++i) {
        const TCarte& c = d.chien[i];
        std::int32_t origine = -1;
        for (int k = 1; k <= NB_CARTES_MAIN && origine < 0; ++k)
            if (d.mainsInitiales[d.preneur][k] == c) origine = k;
        for (int j = 1; j <= NB_CARTES_CHIEN && origine < 0; ++j)
            if (d.chienInitial[j] == c) origine = NB_CARTES_MAIN + j;
        origines[i] = origine;
    }
    return origines;
}

// Writes the kept cards back into the taker's hand and the chosen ones into
// the dog, both in row order so they stay sorted. Any other count than six
// would write past the dog or the hand: it is a fault of the caller, and
// outside debug builds the deal is left as it was.
bool Repartir(TDonne& d, const TRangee& r, const std::array<bool, NB_CARTES_RANGEE + 1>& choisi) {
    const auto nbChoisis = std::count(choisi.begin() + 1, choisi.end(), true);
    assert(nbChoisis == NB_CARTES_CHIEN && "a discard is six cards");
    if (nbChoisis != NB_CARTES_CHIEN) return false;
    int k = 1, j = 1;
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) {
        TCarte c = r.cartes[p];
        c.enMain = true;
        if (choisi[p]) d.chien[j++] = c;
        else d.mains[d.preneur][k++] = c;
    }
    return true;
}

// The computer taker's choice of six cards in its sorted row of 24.
std::array<bool, NB_CARTES_RANGEE + 1> ChoixEcartOrdinateur(THasard& h, const TRangee& r) {
    std::array<bool, NB_CARTES_RANGEE + 1> choisi{};
    int nbChoisis = 0;
    auto choisir = [&](int p) {
        if (!choisi[p] && nbChoisis < NB_CARTES_CHIEN) {
            choisi[p] = true;
            ++nbChoisis;
        }
    };
    // Per plain suit: cards other than the king, and which honours the pool holds.
    std::array<int, 5> sansRoi{}, total{};
    std::array<std::array<bool, 15>, 5> tient{};
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) {
        const TCarte& c = r.cartes[p];
        if (c.couleur == ATOUT) continue;
        ++total[c.couleur];
        if (c.rang != ROI) ++sansRoi[c.couleur];
        tient[c.couleur][c.rang] = true;
    }

    // 1. The suit to cut (shortest without king, not holding queen and knight)
    // and the long suit.
    int coupe = 0, longue = 0, plusCourte = 100, plusLongue = -100;
    const int depart1 = h.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const int s = SuitRotation(depart1, i);
        const int n = sansRoi[s];
        if (n < plusCourte && n >= 1 && !tient[s][ROI] && !(tient[s][DAME] && tient[s][CAVALIER])) {
            coupe = s;
            plusCourte = n;
        }
        if (n > plusLongue) {
            longue = s;
            plusLongue = n;
        }
    }
    // 2. The cut suit goes first, all but its King, highest first, while places remain.
    if (coupe != 0)
        for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
            if (r.cartes[p].couleur == coupe && r.cartes[p].rang != ROI) choisir(p);
    // 3. The pool's trumps and oudlers, and whether it holds the Excuse.
    int atouts = 0, bouts = 0;
    bool excuse = false;
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) {
        const TCarte& c = r.cartes[p];
        if (EstAtoutVrai(c)) ++atouts;
        if (EstBout(c)) ++bouts;
        if (EstExcuse(c)) excuse = true;
    }
    // 4. A strong trump hand can afford to cut a second suit.
    bool secondeTrouvee = false;
    if (coupe != 0 && nbChoisis < NB_CARTES_CHIEN && ((atouts >= 8 && bouts >= 2) || atouts >= 9)) {
        const int depart = h.HasardDe(4);
        for (int i = 0; i < 4 && !secondeTrouvee; ++i) {
            const int s = SuitRotation(depart, i);
            if (s == coupe) continue;
            if (total[s] <= NB_CARTES_CHIEN - nbChoisis && !tient[s][ROI]) {
                secondeTrouvee = true;
                for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
                    if (r.cartes[p].couleur == s) choisir(p);
            }
        }
    }
    // 5. A lone honour is better in the discard than caught by a king.
    if (!(secondeTrouvee && nbChoisis == NB_CARTES_CHIEN)) {
        const int depart = h.HasardDe(4);
        for (int i = 0; i < 4 && nbChoisis < NB_CARTES_CHIEN; ++i) {
            const int s = SuitRotation(depart, i);
            const bool roi = tient[s][ROI], dame = tient[s][DAME], cav = tient[s][CAVALIER], val = tient[s][VALET];
            auto position = [&](int rang) {
                for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
                    if (r.cartes[p].couleur == s && r.cartes[p].rang == rang) return p;
                return 0;
            };
            if (dame && !roi && !cav && !val) {
                const int p = position(DAME);
                if (!choisi[p] && (!excuse || h.HasardDe(100) >= 10)) choisir(p);
            } else if (cav && !roi && !dame && !val) {
                const int p = position(CAVALIER);
                if (!choisi[p] && h.HasardDe(100) < 90) choisir(p);
            } else if (val && !roi && !dame && !cav) {
                const int p = position(VALET);
                if (!choisi[p] && h.HasardDe(100) < 70) choisir(p);
            }
        }
    }
    // 6. Fill from outside the long suit, going down from a random place.
    int p = h.HasardDe(NB_CARTES_RANGEE);
    for (int i = 0; i < NB_CARTES_RANGEE && nbChoisis < NB_CARTES_CHIEN; ++i, p = p == 1 ? NB_CARTES_RANGEE : p - 1) {
        const TCarte& c = r.cartes[p];
        if (!choisi[p] && Ecartable(c) && c.couleur != longue) choisir(p);
    }
    // 7. Then from anywhere, if need be.
    for (int q = NB_CARTES_RANGEE; q >= 1 && nbChoisis < NB_CARTES_CHIEN; --q)
        if (!choisi[q] && Ecartable(r.cartes[q])) choisir(q);
    return choisi;
}

TChien EcartSelonRegles(const TDonne& d, TPosition preneur, THasard& h) {
    const TRangee r = Fusionner(d, preneur);
    const auto choisi = ChoixEcartOrdinateur(h, r);
    TChien ecart{};
    int j = 1;
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
        if (choisi[p]) ecart[j++] = r.cartes[p];
    return ecart;
}

bool EcartOrdinateur(TDonne& d, THasard& h) {
    const TRangee r = Fusionner(d, d.preneur);
    // The six chosen cards to the dog, the rest back to the hand.
    return Repartir(d, r, ChoixEcartOrdinateur(h, r));
}

bool FaireEcart(TDonne& d, const TChien& ecart) {
    const TRangee r = Fusionner(d, d.preneur);
    std::array<bool, NB_CARTES_RANGEE + 1> choisi{};
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) choisi[p] = choisi[p] || r.cartes[p] == ecart[j];
    return Repartir(d, r, choisi);
}

}  // namespace quarvel
