#include "ai/expert.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "ai/choix.h"
#include "ai/coup.h"
#include "ai/expert_enchere.h"
#include "contract/chien.h"
#include "contract/poignee.h"
#include "contract/score.h"
#include "game/jeu_carte.h"

namespace quarvel {

namespace {

bool ChienVu(const TDonne& d) { return d.contrat == PRISE || d.contrat == GARDE; }

// The seat that played the i-th card (0..3) of a trick led by `entame`.
TPosition SiegeDuRang(TPosition entame, int i) { return (entame - 1 + i) % 4 + 1; }

// Cards a trick holds so far, in the order they were played.
int CartesDuPli(const TDonne& d, int t) {
    if (t < d.numeroPli) return 4;
    return t == d.numeroPli ? d.nbCartesPli : 0;
}
TPosition EntameDuPli(const TDonne& d, int t) { return t == d.numeroPli ? d.entame : d.historiquePlis[t].entame; }

// What the play showed of each seat: a seat that does not follow a plain
// suit lacks it, a seat that neither follows nor trumps has no trump, and a
// trump under the highest on the table shows that none above it is left.
// The Excuse, never forbidden, shows nothing.
void LireLeJeu(const TDonne& d, TConnaissance& k) {
    for (int t = 1; t <= std::min(d.numeroPli, NB_PLIS); ++t) {
        const TPosition l = EntameDuPli(d, t);
        TCouleur demandee = AUCUNE;
        int haut = 0;
        for (int i = 0; i < CartesDuPli(d, t); ++i) {
            const TPosition x = SiegeDuRang(l, i);
            const int slot = d.historiquePlis[t].emplacement[x];
            if (slot < 1 || slot > NB_CARTES_MAIN) continue;
            const TCarte& c = d.mains[x][slot];
            if (EstExcuse(c)) continue;
            auto& plafond = k.atoutMaxPossible[x];
            if (demandee == AUCUNE) {
                demandee = c.couleur;
                if (EstAtoutVrai(c)) haut = c.rang;
                continue;
            }
            if (c.couleur != demandee && demandee != ATOUT) k.coupe[x][demandee] = true;
            if (EstAtoutVrai(c)) {
                if (c.rang < haut) plafond = std::min(plafond, haut);
                haut = std::max(haut, c.rang);
            } else if (c.couleur != demandee) {
                plafond = 0;
            }
        }
    }
    for (int x = 1; x <= 4; ++x) k.coupe[x][ATOUT] = k.atoutMaxPossible[x] == 0;
}

// Hall's condition for dealing the cards: for every set T of places, the
// cards that may only go into T are no more than T can take. `parMasque`
// counts the cards by their set of allowed places; `marge` gets, for every
// T, the room T would still have once those cards are in it (the condition
// holds while none is negative).
bool Realisable(const std::array<std::int32_t, 32>& parMasque, const std::array<std::int32_t, 5>& capacite,
                std::array<std::int32_t, 32>& marge) {
    // The sums over the subsets of the places, built once each; the room of
    // T from T less one place.
    std::array<std::int32_t, 32> inclus = parMasque;
    for (int b = 0; b < 5; ++b) {
        const int bit = 1 << b;
        for (int m = bit; m < 32; m = (m + 1) | bit) inclus[m] += inclus[m ^ bit];
    }
    std::array<std::int32_t, 32> place{};
    bool realisable = parMasque[0] == 0;
    marge[0] = -parMasque[0];
    for (int m = 1; m < 32; ++m) {
        place[m] = place[m & (m - 1)] + capacite[std::countr_zero(static_cast<unsigned>(m))];
        marge[m] = place[m] - inclus[m];
        realisable = realisable && marge[m] >= 0;
    }
    return realisable;
}

bool Realisable(const TConnaissance& k) {
    std::array<std::int32_t, 32> parMasque{};
    for (int n = 1; n <= NB_CARTES; ++n)
        if (k.lieu[n] == PLACE_INCONNUE) ++parMasque[k.permis[n] & 31];
    std::array<std::int32_t, 32> marge{};
    return Realisable(parMasque, k.aDonner, marge);
}

// Whether the tracking's tables for observer s describe this deal: s's own
// cards are its own, the played ones out of play. Until the tracking is set
// up they are not, and only the public record is read.
bool SuiviAJour(const TDonne& d, const TSuivi& su, TPosition s) {
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
            const TCarte& c = d.mains[x][j];
            if (c.couleur == AUCUNE) continue;
            const bool propre = x == s && c.enMain;
            if (!propre && c.enMain) continue;
            const std::int32_t attendu = propre ? s : HORS_JEU;
            const std::int32_t lu = c.couleur == ATOUT ? su.lieuAtout[s][c.rang] : su.lieuCarte[s][c.couleur][c.rang];
            if (lu != attendu) return false;
        }
    return true;
}

TConnaissance Connaissance(const TDonne& d, const TSuivi& su, TPosition s, bool lireSuivi) {
    TConnaissance k;
    k.s = s;
    k.lieu.fill(PLACE_INCONNUE);
    k.atoutMaxPossible.fill(21);
    // 1. Own hand and every card played; the other hands only by their size.
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
            const TCarte& c = d.mains[x][j];
            const int n = NumeroCarte(c);
            if (n == 0) continue;
            if (!c.enMain) k.lieu[n] = PLACE_JOUEE;
            else if (x == s) k.lieu[n] = static_cast<std::int8_t>(s);
            else ++k.aDonner[x];
        }
    // 2. The taker who saw the dog made the discard himself.
    const bool ecartConnu = s == d.preneur && ChienVu(d);
    if (ecartConnu) {
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
            if (const int n = NumeroCarte(d.chien[j]); n != 0) k.lieu[n] = PLACE_CHIEN;
    } else {
        k.aDonner[PLACE_CHIEN] = 6;
    }
    // 3. Any card may be anywhere it fits.
    std::uint8_t partout = 0;
    for (int p = 0; p <= 4; ++p)
        if (k.aDonner[p] > 0) partout |= Bit(p);
    for (int n = 1; n <= NB_CARTES; ++n)
        if (k.lieu[n] == PLACE_INCONNUE) k.permis[n] = partout;
    // 4. The dog everyone saw went to the taker; his discard holds no trump,
    // no Excuse and no King.
    if (ChienVu(d) && !ecartConnu) {
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
            if (const int n = NumeroCarte(d.chienInitial[j]); n != 0 && k.lieu[n] == PLACE_INCONNUE)
                k.permis[n] &= static_cast<std::uint8_t>(Bit(PLACE_CHIEN) | Bit(d.preneur));
        for (int n = 1; n <= NB_CARTES; ++n) {
            const TCarte& c = jeuDeCartes[n];
            if (c.couleur == ATOUT || c.rang == ROI) k.permis[n] &= static_cast<std::uint8_t>(~Bit(PLACE_CHIEN));
        }
    }
    // 5. What the play showed.
    LireLeJeu(d, k);
    // 6. What the tracking deduced for s.
    if (lireSuivi) {
        k.suiviLu = true;
        for (int x = 1; x <= 4; ++x) {
            if (x == s) continue;
            for (TCouleur c = PIQUE; c <= CARREAU; ++c) k.coupe[x][c] = k.coupe[x][c] || su.coupe[s][x][c] == 1;
            if (su.sansAtout[s][x] == 1) k.atoutMaxPossible[x] = 0;
        }
        for (TCouleur c = PIQUE; c <= CARREAU; ++c)
            for (int r = 1; r <= 14; ++r) {
                const int n = NumeroCarte(TCarte{r, c, true});
                if (k.lieu[n] != PLACE_INCONNUE) continue;
                for (int x = 1; x <= 4; ++x)
                    if (x != s && !su.Possible(s, x, c, r)) k.permis[n] &= static_cast<std::uint8_t>(~Bit(x));
                const std::int32_t lieu = su.lieuCarte[s][c][r];
                // A card placed by elimination may still lie in the discard.
                if (lieu >= 1 && lieu <= 4 && lieu != s)
                    k.permis[n] &= static_cast<std::uint8_t>(Bit(lieu) | Bit(PLACE_CHIEN));
                if (lieu == LIEU_ECART) k.permis[n] &= Bit(PLACE_CHIEN);
            }
    }
    // 7. Voids and missing trumps close the seats to those cards.
    for (int n = 1; n <= NB_CARTES; ++n) {
        if (k.lieu[n] != PLACE_INCONNUE) continue;
        const TCarte& c = jeuDeCartes[n];
        for (int x = 1; x <= 4; ++x) {
            const bool exclu =
                c.couleur == ATOUT ? (c.rang >= 1 && c.rang > k.atoutMaxPossible[x]) : k.coupe[x][c.couleur];
            if (exclu) k.permis[n] &= static_cast<std::uint8_t>(~Bit(x));
        }
    }
    return k;
}

}  // namespace

TConnaissance ConnaissanceDe(const TDonne& d, const TSuivi& suivi, TPosition s, std::int32_t poignee) {
    // The tracking's deductions are taken only while they fit what the deal
    // itself shows; should they ever contradict it, the public record alone rules.
    TConnaissance k;
    bool fait = false;
    if (SuiviAJour(d, suivi, s)) {
        k = Connaissance(d, suivi, s, true);
        fait = Realisable(k);
    }
    if (!fait) k = Connaissance(d, suivi, s, false);
    // The user who showed a handful held that many trump-suit cards.
    const TPosition h = d.positionHumain;
    if (poignee >= 1 && poignee <= 3 && h != s) {
        int joues = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            joues += d.mains[h][j].couleur == ATOUT && !d.mains[h][j].enMain ? 1 : 0;
        k.siegePoignee = h;
        k.atoutsPoignee = std::max(0, cartesPoignee[poignee] - joues);
    }
    return k;
}

std::array<std::int8_t, NB_CARTES + 1> LieuxReels(const TDonne& d, const TConnaissance& k) {
    std::array<std::int8_t, NB_CARTES + 1> lieux = k.lieu;
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (const int n = NumeroCarte(d.mains[x][j]); n != 0 && d.mains[x][j].enMain && k.lieu[n] == PLACE_INCONNUE)
                lieux[n] = static_cast<std::int8_t>(x);
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
        if (const int n = NumeroCarte(d.chien[j]); n != 0 && k.lieu[n] == PLACE_INCONNUE) lieux[n] = PLACE_CHIEN;
    return lieux;
}

namespace {
bool Distribuer(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux);
}  // namespace

bool TirerEchantillon(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    if (k.atoutsPoignee <= 0) return Distribuer(k, g, lieux) && AjusterAuxEncheres(k, g, lieux);
    // The handful's seat first gets its due of trump-suit cards, drawn among
    // those it may hold; then everything is dealt as usual. A draw that
    // leaves the rest undealable is drawn again.
    std::vector<int> atouts;
    for (int n = 1; n <= NB_CARTES; ++n)
        if (k.lieu[n] == PLACE_INCONNUE && jeuDeCartes[n].couleur == ATOUT && (k.permis[n] & Bit(k.siegePoignee)))
            atouts.push_back(n);
    const int besoin = k.atoutsPoignee;
    if (static_cast<int>(atouts.size()) >= besoin && besoin <= k.aDonner[k.siegePoignee]) {
        for (int essai = 0; essai < 20; ++essai) {
            TConnaissance fixee = k;
            for (int i = 0; i < besoin; ++i) {
                std::swap(atouts[static_cast<size_t>(i)],
                          atouts[static_cast<size_t>(i + g.Tirer(static_cast<int>(atouts.size()) - i))]);
                fixee.permis[atouts[static_cast<size_t>(i)]] = Bit(k.siegePoignee);
            }
            if (Realisable(fixee)) return Distribuer(fixee, g, lieux) && AjusterAuxEncheres(fixee, g, lieux);
        }
    }
    // A handful the rest of the knowledge cannot meet is let go.
    return Distribuer(k, g, lieux) && AjusterAuxEncheres(k, g, lieux);
}

namespace {

bool Distribuer(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    lieux = k.lieu;
    std::array<int, NB_CARTES> ordre{};
    int nb = 0;
    std::array<std::int32_t, 32> parMasque{};
    for (int n = 1; n <= NB_CARTES; ++n) {
        if (k.lieu[n] != PLACE_INCONNUE) continue;
        ordre[nb++] = n;
        ++parMasque[k.permis[n] & 31];
    }
    std::array<std::int32_t, 5> capacite = k.aDonner;
    std::array<std::int32_t, 32> marge{};
    if (!Realisable(parMasque, capacite, marge)) return false;
    // Card by card in a random order, to a place drawn in proportion to the
    // room left there, keeping the rest dealable: no dead end, no retry.
    for (int i = nb - 1; i > 0; --i) std::swap(ordre[i], ordre[g.Tirer(i + 1)]);
    for (int i = 0; i < nb; ++i) {
        const int n = ordre[i];
        const int masque = k.permis[n] & 31;
        // The card leaves the cards to deal: every set of places that holds
        // all of its places has one more free.
        for (int m = 0; m < 32; ++m) marge[m] += (m & masque) == masque ? 1 : 0;
        std::uint8_t restantes = static_cast<std::uint8_t>(masque);
        for (;;) {
            int total = 0;
            for (int p = 0; p <= 4; ++p)
                if (restantes & Bit(p)) total += capacite[p];
            if (total == 0) return false;  // cannot happen while Hall's condition held
            int tirage = g.Tirer(total);
            int p = 0;
            for (; p <= 4; ++p) {
                if (!(restantes & Bit(p))) continue;
                if (tirage < capacite[p]) break;
                tirage -= capacite[p];
            }
            // In p, it takes a place from every set holding p: the rest stays
            // dealable while none of them is left short.
            bool realisable = true;
            for (int m = 0; m < 32; ++m)
                if (((m >> p) & 1) != 0 && marge[m] < 1) realisable = false;
            if (realisable) {
                --capacite[p];
                for (int m = 0; m < 32; ++m) marge[m] -= (m >> p) & 1;
                lieux[n] = static_cast<std::int8_t>(p);
                break;
            }
            restantes = static_cast<std::uint8_t>(restantes & ~Bit(p));
        }
    }
    return true;
}

}  // namespace

namespace {

// Seat x's card in slot k, its playable row set, weighed as x's rules would
// have chosen it: the rules narrow the row on a copy of the choice's state,
// and whatever they set for a card x did not play is undone.
void LireCarte(TDonne& d, TSuivi& su, TEtatChoix& etat, THasard& hasard, TLectureJeu& l, TPosition x, int k) {
    auto& jouables = d.jouables[x];
    const int n = NbJouables(jouables);
    if (n <= 1) return;
    const auto avant = jouables;
    const bool appel = su.appelAtout;
    const TPosition impair = su.siegeImpair;
    TContexteChoix c(d, su, etat, hasard, *l.options, l.poignee, x);
    c.niveau = l.niveau[x];
    ChoisirCarte(c);
    const bool garde = jouables[k] == 1;
    const double regles = garde ? 1.0 / c.NbJouables() : 0.0;
    l.logVraisemblance += std::log((1.0 - l.doute[x]) * regles + l.doute[x] / n);
    ++l.cartesLues;
    l.abandon = l.logVraisemblance < l.seuil;
    if (!garde) {
        su.appelAtout = appel;
        su.siegeImpair = impair;
    }
    jouables = avant;
}

// The discard of a sample, weighed as the taker's rules would have made it
// from the sample's 24 cards: each card of it by how often a few draws of
// the rules put it aside.
void LireEcart(const TDonne& d, THasard& hasard, TLectureJeu& l) {
    constexpr int tirages = 4;
    TRangee r = Fusionner(d, d.preneur);
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) r.cartes[p].enMain = true;
    std::array<int, NB_CARTES_RANGEE + 1> fois{};
    for (int t = 0; t < tirages; ++t) {
        const auto choisi = ChoixEcartOrdinateur(hasard, r);
        for (int p = 1; p <= NB_CARTES_RANGEE; ++p) fois[p] += choisi[p] ? 1 : 0;
    }
    const double doute = l.doute[d.preneur];
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
        if (r.origine[p] > NB_CARTES_MAIN)
            l.logVraisemblance += std::log((1.0 - doute) * fois[p] / tirages + doute * 0.25);
    ++l.cartesLues;
}

}  // namespace

void ConstruireEchantillon(const TDonne& reel, const TSuivi& suiviReel, const TConnaissance& k,
                           const std::array<std::int8_t, NB_CARTES + 1>& lieux, THasard& hasard, TDonne& d, TSuivi& su,
                           TLectureJeu* lecture) {
    d = reel;
    const TPosition s = k.s;
    // 1. Each hidden hand, its played cards and its sampled ones, sorted as
    // a dealt hand is; the trick history follows the played cards' slots.
    for (int x = 1; x <= 4; ++x) {
        if (x == s) continue;
        std::array<std::pair<TCarte, int>, NB_CARTES_MAIN> tri{};
        int nb = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (reel.mains[x][j].couleur != AUCUNE && !reel.mains[x][j].enMain) tri[nb++] = {reel.mains[x][j], j};
        for (int n = 1; n <= NB_CARTES && nb < NB_CARTES_MAIN; ++n)
            if (lieux[n] == x) tri[nb++] = {TCarte{jeuDeCartes[n].rang, jeuDeCartes[n].couleur, true}, 0};
        std::sort(tri.begin(), tri.begin() + nb,
                  [](const auto& a, const auto& b) { return VientAvant(a.first, b.first); });
        std::array<int, NB_CARTES_MAIN + 1> nouveau{};  // [old slot of a played card]: its new slot
        d.mains[x] = {};
        for (int i = 0; i < nb; ++i) {
            d.mains[x][i + 1] = tri[i].first;
            if (tri[i].second != 0) nouveau[tri[i].second] = i + 1;
        }
        for (int t = 1; t <= std::min(reel.numeroPli, NB_PLIS); ++t) {
            auto& e = d.historiquePlis[t].emplacement[x];
            if (e >= 1 && e <= NB_CARTES_MAIN) e = nouveau[e];
        }
        d.jouables[x].fill(0);
        d.raisonsJeu[x] = {};
        d.mainsInitiales[x] = d.mains[x];
        for (auto& c : d.mainsInitiales[x])
            if (c.couleur != AUCUNE) c.enMain = true;
    }
    // 2. The dog, when s did not see it go.
    if (k.aDonner[PLACE_CHIEN] > 0) {
        std::vector<TCarte> cartes;
        for (int n = 1; n <= NB_CARTES; ++n)
            if (lieux[n] == PLACE_CHIEN) cartes.push_back(TCarte{jeuDeCartes[n].rang, jeuDeCartes[n].couleur, true});
        std::sort(cartes.begin(), cartes.end(), VientAvant);
        TChien chien{};
        for (size_t j = 0; j < cartes.size() && j < NB_CARTES_CHIEN; ++j) chien[j + 1] = cartes[j];
        d.chien = chien;
        if (!ChienVu(d)) d.chienInitial = chien;
    }
    // The discard s did not see, as the taker's rules would have made it.
    if (lecture && lecture->lireEcart && ChienVu(d) && k.aDonner[PLACE_CHIEN] > 0 && lecture->niveau[d.preneur] > 0)
        LireEcart(d, hasard, *lecture);
    // 3. The tracking of the sample, as the game would have kept it: set up
    // on the hands as play began, then every card played so far, in order.
    TDonne depart = d;
    for (int x = 1; x <= 4; ++x)
        for (auto& c : depart.mains[x])
            if (c.couleur != AUCUNE) c.enMain = true;
    depart.numeroPli = 1;
    depart.nbCartesPli = 0;
    depart.entame = depart.joueurCourant = reel.numeroPli == 1 ? reel.entame : reel.historiquePlis[1].entame;
    depart.atoutMaxPli = 0;
    for (auto& c : depart.pliEnCours) c = TCarte{};
    // Nothing of the game's record survives but what s knows of its own hand.
    su = TSuivi{};
    NouvelleDonneSuivi(su);
    InitialiserSuivi(depart, su, hasard);
    // What s knows of its own hand stays as the game's tracking had it.
    if (k.suiviLu) su.couleurLongue[s] = suiviReel.couleurLongue[s];
    TEtatChoix etat, etatLecture;
    for (int t = 1; t <= std::min(reel.numeroPli, NB_PLIS); ++t)
        for (int i = 0; i < CartesDuPli(reel, t); ++i) {
            const TPosition x = SiegeDuRang(depart.entame, i);
            const int slot = d.historiquePlis[t].emplacement[x];
            CartesJouablesDuSiege(depart, x);
            if (lecture && lecture->niveau[x] > 0) {
                LireCarte(depart, su, etatLecture, hasard, *lecture, x, slot);
                if (lecture->abandon) return;
            }
            if (JouerCoup(depart, su, etat, x, slot)) FermerPliSuivi(depart, su);
        }
}

namespace {

// The hidden discard of a sample made again as the taker's rules would make
// it from the sample's 24 cards: only the split between his hand and the
// discard moves, so the hand he was dealt, and its fit to the auction, stay.
// False, the sample untouched, when that discard does not fit what s knows
// (a card the taker played, a suit he showed he lacks).
bool RefaireEcart(const TDonne& reel, const TConnaissance& k, THasard& hasard,
                  std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    const TPosition p = reel.preneur;
    TRangee r;
    std::array<int, NB_CARTES_RANGEE + 1> numero{};
    int nb = 0;
    const auto ajouter = [&](int n) {
        if (++nb <= NB_CARTES_RANGEE) {
            r.cartes[nb] = TCarte{jeuDeCartes[n].rang, jeuDeCartes[n].couleur, true};
            numero[nb] = n;
        }
    };
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        if (const TCarte& c = reel.mains[p][j]; c.couleur != AUCUNE && !c.enMain) ajouter(NumeroCarte(c));
    for (int n = 1; n <= NB_CARTES; ++n)
        if (lieux[n] == p || lieux[n] == PLACE_CHIEN) ajouter(n);
    if (nb != NB_CARTES_RANGEE) return false;
    for (int i = 2; i <= NB_CARTES_RANGEE; ++i)
        for (int j = i; j > 1 && VientAvant(r.cartes[j], r.cartes[j - 1]); --j) {
            std::swap(r.cartes[j], r.cartes[j - 1]);
            std::swap(numero[j], numero[j - 1]);
        }
    const auto choisi = ChoixEcartOrdinateur(hasard, r);
    std::array<std::int8_t, NB_CARTES + 1> nouveaux = lieux;
    for (int q = 1; q <= NB_CARTES_RANGEE; ++q) {
        const int n = numero[q];
        const std::int8_t place = choisi[q] ? PLACE_CHIEN : static_cast<std::int8_t>(p);
        if (k.lieu[n] != PLACE_INCONNUE) {
            // A card s knows stays where it is: played cards were in hand.
            if (choisi[q] != (k.lieu[n] == PLACE_CHIEN)) return false;
            continue;
        }
        if (!(k.permis[n] & Bit(place))) return false;
        nouveaux[n] = place;
    }
    lieux = nouveaux;
    return true;
}

}  // namespace

// A deal whose weight falls this far (in its log) below the total of those
// met would be kept less than once in 10^5 draws.
constexpr double ECART_ABANDON = 12.0;

// Tries at making a sample's hidden discard by the taker's rules.
constexpr int ESSAIS_ECART = 4;

bool TirerEchantillonLu(const TDonne& reel, const TSuivi& suiviReel, const TConnaissance& k, TLectureJeu lecture,
                        int candidats, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux, TDonne& d,
                        TSuivi& su) {
    std::array<std::int8_t, NB_CARTES + 1> essai{};
    TDonne dEssai;
    TSuivi suEssai;
    // The log of the weights met so far: candidate c replaces the one kept
    // with the odds of its weight in them, so each is kept in proportion to
    // its weight, in one pass.
    double total = 0;
    const bool refaire = ChienVu(reel) && reel.preneur != k.s && k.aDonner[PLACE_CHIEN] > 0 && reel.preneur >= 1 &&
                         lecture.ecartDesRegles[reel.preneur];
    for (int c = 0; c < std::max(1, candidats); ++c) {
        if (!TirerEchantillon(k, g, essai)) return c > 0;
        THasard hasard{static_cast<std::uint32_t>(g.Suivant())};
        // The rules' discard draws at random: a few tries may find one that fits.
        for (int fois = 0; refaire && fois < ESSAIS_ECART && !RefaireEcart(reel, k, hasard, essai); ++fois) {}
        lecture.logVraisemblance = 0;
        lecture.cartesLues = 0;
        lecture.abandon = false;
        if (c == 0) {
            ConstruireEchantillon(reel, suiviReel, k, essai, hasard, d, su, candidats > 1 ? &lecture : nullptr);
            lieux = essai;
            total = lecture.logVraisemblance;
            // Nothing weighed: every candidate would weigh the same.
            if (lecture.cartesLues == 0) return true;
            continue;
        }
        // A deal already far less likely than those met cannot be kept: its
        // building stops there.
        lecture.seuil = total - ECART_ABANDON;
        ConstruireEchantillon(reel, suiviReel, k, essai, hasard, dEssai, suEssai, &lecture);
        if (lecture.abandon) continue;
        const double w = lecture.logVraisemblance;
        total = std::max(total, w) + std::log1p(std::exp(-std::abs(total - w)));
        const double u = static_cast<double>(g.Suivant() >> 11) * 0x1.0p-53;
        if (u < std::exp(w - total)) {
            d = dEssai;
            su = suEssai;
            lieux = essai;
        }
    }
    return true;
}

int JouerJusquAuBout(TDonne& d, TSuivi& su, const TOptionsChoix& options, std::int32_t poignee, THasard& hasard,
                     int premier, std::int32_t niveau) {
    TEtatChoix etat;
    while (d.numeroPli >= 1 && d.numeroPli <= NB_PLIS) {
        const TPosition x = d.joueurCourant;
        int k = premier;
        premier = 0;
        if (k == 0) {
            std::uint32_t jouables = CartesJouablesDuSiege(d, x);
            // Two slots or more: the rules choose.
            if ((jouables & (jouables - 1)) != 0) {
                TContexteChoix c(d, su, etat, hasard, options, poignee, x, jouables);
                c.niveau = niveau;
                ChoisirCarte(c);
                jouables = c.masqueJouables;
            }
            if (jouables == 0) break;
            const int n = (jouables & (jouables - 1)) != 0 ? std::popcount(jouables) : 1;
            // The n-th playable slot in hand order, n drawn when the rules left several.
            for (int rang = n > 1 ? hasard.HasardDe(n) : 1; rang > 1; --rang) jouables &= jouables - 1;
            k = std::countr_zero(jouables);
        }
        if (JouerCoup(d, su, etat, x, k)) FermerPliSuivi(d, su);
    }
    return DetaillerScore(d, poignee).final;
}

std::uint64_t GraineEchantillon(std::uint64_t graine, std::uint64_t i) {
    TGenerateurExpert g{graine * 0x100000001B3ull ^ (i + 1) * 0x9E3779B97F4A7C15ull};
    return g.Suivant();
}

namespace {

using TCumulCartes = TCumul<NB_CARTES_MAIN + 1>;

// A sample built once for every play-out: the true deal of a seat that sees it.
struct TEchantillonFixe {
    TDonne donne;
    TSuivi suivi;
};

// The samples `partage` hands this thread, each drawn afresh unless `fixe`
// gives it; its share of the totals goes to `cumul` at the end.
void JouerEchantillons(const TDonne& d, const TSuivi& suivi, const TOptionsChoix& options, std::int32_t poignee,
                       const TConnaissance& k, const TLectureJeu& lecture, int tirages, const TEchantillonFixe* fixe,
                       const std::array<int, NB_CARTES_MAIN + 1>& candidats, int nbCandidats, std::uint32_t graine,
                       TPartage& partage, TCumulCartes& cumul) {
    const TPosition s = k.s;
    TCumulCartes local;
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    TDonne echantillon, partie;
    TSuivi suiviEchantillon, suiviPartie;
    for (int i = partage.Prendre(); i >= 0; i = partage.Prendre()) {
        TGenerateurExpert g{GraineEchantillon(graine, static_cast<std::uint64_t>(i))};
        if (fixe) {
            echantillon = fixe->donne;
            suiviEchantillon = fixe->suivi;
        } else if (!TirerEchantillonLu(d, suivi, k, lecture, tirages, g, lieux, echantillon, suiviEchantillon)) {
            continue;
        }
        // Every card of a sample meets the same draws of the rules.
        const auto graineRegles = static_cast<std::uint32_t>(g.Suivant());
        for (int c = 0; c < nbCandidats; ++c) {
            partie = echantillon;
            suiviPartie = suiviEchantillon;
            THasard hasard{graineRegles};
            const int r = JouerJusquAuBout(partie, suiviPartie, options, poignee, hasard, candidats[c]);
            local.somme[candidats[c]] += s == d.preneur ? r : -r;
        }
        ++local.echantillons;
    }
    cumul = local;
}

// A defender does not give its Petit to a trick the taker holds with a
// trump, or has still to play to, while another trump or the Excuse may go
// instead: the play-outs, whose rules often lose the Petit later anyway, see
// too little difference. Under a partner's trump after the taker's it is safe.
void GarderLePetit(const TDonne& d, TPosition s, std::array<int, NB_CARTES_MAIN + 1>& candidats, int& nb) {
    if (s == d.preneur || d.preneur == 0) return;
    bool preneurAJoue = false;
    for (int i = 0; i < d.nbCartesPli; ++i) preneurAJoue = preneurAJoue || SiegeDuRang(d.entame, i) == d.preneur;
    if (preneurAJoue) {
        const TPosition gagnant = GagnantProvisoire(d, s);
        if (gagnant != d.preneur || !EstAtoutVrai(d.pliEnCours[gagnant])) return;
    }
    int petit = -1, autres = 0;
    for (int c = 0; c < nb; ++c) {
        const TCarte& carte = d.mains[s][candidats[c]];
        if (EstPetit(carte)) petit = c;
        else if (carte.couleur == ATOUT) ++autres;
    }
    if (petit < 0 || autres == 0) return;
    for (int c = petit; c + 1 < nb; ++c) candidats[c] = candidats[c + 1];
    --nb;
}

// Two cards of a suit worth the same points, with nothing between them that
// another seat may hold or that lies on the table, win and lose the same
// tricks: only the first of them in hand order is weighed, and the samples
// go to the cards that differ.
void OterLesEquivalentes(const TDonne& d, const TConnaissance& k, std::array<int, NB_CARTES_MAIN + 1>& candidats,
                         int& nb) {
    std::array<bool, NB_CARTES + 1> surTable{};
    for (int x = 1; x <= 4; ++x)
        if (const int n = NumeroCarte(d.pliEnCours[x]); n != 0) surTable[n] = true;
    const auto equivalentes = [&](const TCarte& a, const TCarte& b) {
        if (a.couleur != b.couleur || DemiPoints(a) != DemiPoints(b) || EstBout(a) || EstBout(b)) return false;
        for (int r = std::min(a.rang, b.rang) + 1; r < std::max(a.rang, b.rang); ++r) {
            const int n = NumeroCarte(TCarte{r, a.couleur, true});
            if (k.lieu[n] == PLACE_INCONNUE || surTable[n]) return false;
        }
        return true;
    };
    int garde = 0;
    for (int c = 0; c < nb; ++c) {
        const TCarte& carte = d.mains[k.s][candidats[c]];
        bool double_ = false;
        for (int e = 0; e < garde && !double_; ++e) double_ = equivalentes(d.mains[k.s][candidats[e]], carte);
        if (!double_) candidats[garde++] = candidats[c];
    }
    nb = garde;
}

// How s reads the others' play: a computer seat by the rules of its level,
// surely; Expert, which plays no rule, and the user, who follows none, by
// the Pro rules, softly.
TLectureJeu LectureDe(const TOptionsChoix& options, std::int32_t poignee, TPosition s,
                      const TReglagesExpert& reglages) {
    constexpr double douteRegles = 0.1, douteExpert = 0.5, doutePersonne = 0.75;
    TLectureJeu l;
    l.options = &options;
    l.poignee = poignee;
    for (int x = 1; x <= 4; ++x) {
        if (x == s) continue;
        const std::int32_t n = reglages.niveaux[x];
        l.niveau[x] = n >= 1 && n < NIVEAU_EXPERT ? n : 4;
        l.ecartDesRegles[x] = n >= 1 && n < NIVEAU_EXPERT;
        l.doute[x] = n == NIVEAU_EXPERT ? douteExpert : n == 0 ? doutePersonne : douteRegles;
    }
    return l;
}

}  // namespace

int ChoisirCarteExpert(const TDonne& d, const TSuivi& suivi, const TOptionsChoix& options, std::int32_t poignee,
                       TPosition s, std::uint32_t graine, const TReglagesExpert& reglages, TAvisExpert* avis) {
    std::array<int, NB_CARTES_MAIN + 1> candidats{};
    int nb = 0;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        if (d.jouables[s][j] == 1 && d.mains[s][j].enMain) candidats[nb++] = j;
    GarderLePetit(d, s, candidats, nb);
    const bool enJeu = d.numeroPli >= 1 && d.numeroPli <= NB_PLIS;
    TConnaissance k;
    if (nb > 1 && enJeu) {
        k = ConnaissanceDe(d, suivi, s, poignee);
        OterLesEquivalentes(d, k, candidats, nb);
    }
    if (avis) {
        *avis = TAvisExpert{};
        for (int c = 0; c < nb; ++c) avis->candidat[candidats[c]] = true;
    }
    if (nb == 0) return 0;
    if (nb == 1 || !enJeu) {
        if (avis) avis->emplacement = candidats[0];
        return candidats[0];
    }
    if (reglages.lireEncheres) LireEncheres(d, reglages.parRecherche, k);
    const TLectureJeu lecture = LectureDe(options, poignee, s, reglages);
    const int budget = std::max(1, reglages.budget);
    std::unique_ptr<TEchantillonFixe> fixe;
    if (reglages.voyant == s) {
        // Every sample is the true deal, played out on draws of its own.
        fixe = std::make_unique<TEchantillonFixe>();
        THasard hasard{graine};
        ConstruireEchantillon(d, suivi, k, LieuxReels(d, k), hasard, fixe->donne, fixe->suivi);
    }
    // Samples [debut, fin) for the first nbJoues candidates, shared out among
    // the threads; whole-number totals add up the same in any order.
    TCumulCartes total;
    const auto jouer = [&](int debut, int fin, int nbJoues) {
        const int fils = std::clamp(reglages.fils, 1, std::max(1, fin - debut));
        std::vector<TCumulCartes> cumuls(static_cast<size_t>(fils));
        TPartage partage(debut, fin);
        const auto travailler = [&](int f) {
            JouerEchantillons(d, suivi, options, poignee, k, lecture, reglages.candidats, fixe.get(), candidats,
                              nbJoues, graine, partage, cumuls[static_cast<size_t>(f)]);
        };
        SurLesFils(fils, travailler);
        for (const auto& c : cumuls) total.Ajouter(c);
        return std::accumulate(cumuls.begin(), cumuls.end(), 0,
                               [](int n, const TCumulCartes& c) { return n + c.echantillons; });
    };
    // 1. Half the samples for every card; 2. the play-outs left to the
    // better half (two at least), on samples of their own, so that the
    // cards in contention are told apart on more deals.
    const int premiers = budget / 2;
    int parties = nb * jouer(0, premiers, nb);
    int gardes = nb;
    if (premiers > 0 && nb > 2) {
        // The best first, equal ones in hand order; then each part in hand order.
        std::stable_sort(candidats.begin(), candidats.begin() + nb,
                         [&](int a, int b) { return total.somme[a] > total.somme[b]; });
        gardes = (nb + 1) / 2;
        std::sort(candidats.begin(), candidats.begin() + gardes);
        std::sort(candidats.begin() + gardes, candidats.begin() + nb);
    }
    const int suite = (budget - premiers) * nb / gardes;
    parties += gardes * jouer(premiers, premiers + suite, gardes);
    // The best total among the cards kept; equal ones keep the hand's order.
    int meilleur = candidats[0];
    for (int c = 1; c < gardes; ++c)
        if (total.somme[candidats[c]] > total.somme[meilleur]) meilleur = candidats[c];
    if (avis) {
        avis->emplacement = meilleur;
        avis->echantillons = total.echantillons;
        avis->parties = parties;
        avis->somme = total.somme;
        for (int c = 0; c < gardes; ++c) avis->finaliste[candidats[c]] = true;
    }
    return meilleur;
}

}  // namespace quarvel
