#include "ai/expert.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

#include "ai/choix.h"
#include "contract/score.h"
#include "game/contexte.h"
#include "game/jeu_carte.h"

namespace quarvel {

namespace {

constexpr std::uint8_t Bit(int place) { return static_cast<std::uint8_t>(1u << place); }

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
    for (int t = 1; t <= std::min(d.numeroPli, 18); ++t) {
        const TPosition l = EntameDuPli(d, t);
        TCouleur demandee = AUCUNE;
        int haut = 0;
        for (int i = 0; i < CartesDuPli(d, t); ++i) {
            const TPosition x = SiegeDuRang(l, i);
            const int slot = d.historiquePlis[t].emplacement[x];
            if (slot < 1 || slot > 18) continue;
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
// counts the cards by their set of allowed places.
bool Realisable(const std::array<std::int32_t, 32>& parMasque, const std::array<std::int32_t, 5>& capacite) {
    std::array<std::int32_t, 32> inclus = parMasque;
    for (int b = 0; b < 5; ++b)
        for (int m = 0; m < 32; ++m)
            if (m & (1 << b)) inclus[m] += inclus[m ^ (1 << b)];
    for (int m = 1; m < 32; ++m) {
        int place = 0;
        for (int b = 0; b < 5; ++b)
            if (m & (1 << b)) place += capacite[b];
        if (inclus[m] > place) return false;
    }
    return inclus[0] == 0;
}

bool Realisable(const TConnaissance& k) {
    std::array<std::int32_t, 32> parMasque{};
    for (int n = 1; n <= NB_CARTES; ++n)
        if (k.lieu[n] == PLACE_INCONNUE) ++parMasque[k.permis[n] & 31];
    return Realisable(parMasque, k.aDonner);
}

// Whether the tracking's tables for observer s describe this deal: s's own
// cards are its own, the played ones out of play. Until the tracking is set
// up they are not, and only the public record is read.
bool SuiviAJour(const TDonne& d, const TSuivi& su, TPosition s) {
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= 18; ++j) {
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
        for (int j = 1; j <= 18; ++j) {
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
        for (int j = 1; j <= 6; ++j)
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
        for (int j = 1; j <= 6; ++j)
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
                    if (x != s && su.possible[s][x][c][r] == 0) k.permis[n] &= static_cast<std::uint8_t>(~Bit(x));
                const std::int32_t lieu = su.lieuCarte[s][c][r];
                if (lieu >= 1 && lieu <= 4 && lieu != s) k.permis[n] &= Bit(lieu);
                if (lieu == LIEU_ECART) k.permis[n] &= Bit(PLACE_CHIEN);
            }
    }
    // 7. Voids and missing trumps close the seats to those cards.
    for (int n = 1; n <= NB_CARTES; ++n) {
        if (k.lieu[n] != PLACE_INCONNUE) continue;
        const TCarte& c = jeuDeCartes[n];
        for (int x = 1; x <= 4; ++x) {
            const bool exclu = c.couleur == ATOUT ? (c.rang >= 1 && c.rang > k.atoutMaxPossible[x]) : k.coupe[x][c.couleur];
            if (exclu) k.permis[n] &= static_cast<std::uint8_t>(~Bit(x));
        }
    }
    return k;
}

}  // namespace

TConnaissance ConnaissanceDe(const TDonne& d, const TSuivi& suivi, TPosition s) {
    // The tracking's deductions are taken only while they fit what the deal
    // itself shows; should they ever contradict it, the public record alone rules.
    if (SuiviAJour(d, suivi, s)) {
        TConnaissance k = Connaissance(d, suivi, s, true);
        if (Realisable(k)) return k;
    }
    return Connaissance(d, suivi, s, false);
}

bool TirerEchantillon(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux) {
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
    if (!Realisable(parMasque, capacite)) return false;
    // Card by card in a random order, to a place drawn in proportion to the
    // room left there, keeping the rest dealable: no dead end, no retry.
    for (int i = nb - 1; i > 0; --i) std::swap(ordre[i], ordre[g.Tirer(i + 1)]);
    for (int i = 0; i < nb; ++i) {
        const int n = ordre[i];
        const int masque = k.permis[n] & 31;
        --parMasque[masque];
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
            --capacite[p];
            if (Realisable(parMasque, capacite)) {
                lieux[n] = static_cast<std::int8_t>(p);
                break;
            }
            ++capacite[p];
            restantes = static_cast<std::uint8_t>(restantes & ~Bit(p));
        }
    }
    return true;
}

namespace {

// The longest plain suit, equal lengths keeping the first met from a random start.
TCouleur CouleurLongue(const ParCouleur<std::int32_t>& longueurs, TGenerateurExpert& g) {
    TCouleur meilleure = g.Tirer(4) + 1;
    for (int i = 1; i <= 3; ++i) {
        const TCouleur c = (meilleure + i - 1) % 4 + 1;
        if (longueurs[c] > longueurs[meilleure]) meilleure = c;
    }
    return meilleure;
}

// The strength test of a taker the user's seat is not: many trumps, high
// ones, and oudlers or a strong long suit.
bool PreneurFort(const TDonne& d, const TSuivi& su) {
    const TPosition p = d.preneur;
    if (p == d.positionHumain || su.nbAtoutsInitial[p] <= 7) return false;
    std::vector<int> atouts;
    int bouts = 0, h = 0, longueur = 0;
    for (int j = 1; j <= 18; ++j) {
        const TCarte& c = d.mains[p][j];
        if (EstPetit(c)) return false;
        if (EstAtoutVrai(c)) atouts.push_back(c.rang);
        if (c.couleur != AUCUNE && EstBout(c)) ++bouts;
        if (c.couleur == su.couleurLongue[p]) {
            ++longueur;
            h += c.rang == VALET ? 1 : c.rang == CAVALIER ? 2 : c.rang == DAME ? 3 : c.rang == ROI ? 5 : 0;
        }
    }
    std::sort(atouts.rbegin(), atouts.rend());
    int t = 0;
    for (size_t i = 0; i < std::min<size_t>(8, atouts.size()); ++i)
        t += atouts[i] == 21 ? 5 : atouts[i] >= 15 ? 2 : atouts[i] >= 10 ? 1 : 0;
    const int n = su.nbAtoutsInitial[p];
    if (n > 8) t += 2 * (n - 8);
    if (longueur > 5) h += longueur - 5;
    return t > 10 && ((bouts < 2 && h > 5) || (bouts == 2 && h > 8) || n > 9);
}

// The highest rank not yet out of play for observer o, the cards of the
// trick in progress still counted as out: these refresh at trick ends.
void RafraichirFinDePli(const TDonne& d, TSuivi& su) {
    for (int o = 1; o <= 4; ++o) su.atoutMaxDehors[o] = AtoutMaxDehors(su, o);
    for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
        su.hauteurCouleur[c] = -1;
        for (int r = 14; r >= 1; --r)
            if (su.lieuCarte[d.positionHumain][c][r] != HORS_JEU) {
                su.hauteurCouleur[c] = r;
                break;
            }
    }
}

// The tracking of a card about to be played in a play-out: what the rules
// read, as the game's tracking keeps it, without the deductions by
// elimination and without the deductions panel.
void NoterCarteSimulee(const TDonne& d, TSuivi& su, const TEtatChoix& etat, TPosition s, int k) {
    const TCarte& c = d.mains[s][k];
    const TRaisonJeu& q = d.raisonsJeu[s][k];
    const TCouleur u = c.couleur;
    const int r = c.rang;
    const TPosition l = d.entame, p = d.preneur;
    const bool atout = EstAtoutVrai(c);
    // 1.
    const TCarte& precedente = d.pliEnCours[s == 1 ? 4 : s - 1];
    if (s != l && EstAtoutVrai(d.pliEnCours[l]) && atout && EstAtoutVrai(precedente)) {
        const int pr = precedente.rang;
        if ((pr > r && pr - r <= 6) || (r > pr && r - pr >= 6)) su.motifAtout = true;
    }
    // 2.
    if (EstPetit(c)) {
        su.petitJouePli = true;
        su.appelAtout = false;
        su.siegePetit = HORS_JEU;
        su.motifAtout = false;
    }
    if (EstExcuse(c)) su.siegeExcuse = HORS_JEU;
    // 3, 4.
    if (s == p && u != ATOUT) su.couleursJoueesPreneur[u] = true;
    if (s == p && s == l) {
        su.derniereEntamePreneur = u;
        if (u != ATOUT) {
            su.couleursEntameesPreneur[u] = true;
            int n = 0;
            for (TCouleur x = PIQUE; x <= CARREAU; ++x) n += su.couleursEntameesPreneur[x] ? 1 : 0;
            su.listeEntamesPreneur[n] = u;
        }
    }
    // 5.
    if (u != ATOUT)
        for (int o = 1; o <= 4; ++o)
            if (o != s) --su.cartesDehors[o][u];
    // 6.
    if (s != p && u == su.couleurLongue[p] && r == CAVALIER && l == p && d.pliEnCours[p].couleur == u &&
        d.pliEnCours[p].rang == ROI)
        su.cavalierSousRoi = true;
    // 7.
    if (s == l && su.entameAFaire[s]) {
        su.entameAFaire[s] = false;
        if (s != p && u == ATOUT && r % 2 == 1) {
            su.siegeImpair = s;
            su.appelAtout = true;
        }
    }
    // 8, 9.
    if (u != ATOUT && su.etatCouleur[u] == 1) su.etatCouleur[u] = 2;
    if (atout) ++su.atoutsJoues;
    // 10-14.
    const bool coupe = q.code == 1 || q.code == 4;
    if (coupe && q.couleur >= PIQUE && q.couleur <= CARREAU)
        for (int o = 1; o <= 4; ++o) su.coupe[o][s][q.couleur] = 1;
    if (u != ATOUT && --su.nbCartes[s][u] == 0) su.coupe[s][s][u] = 1;
    if (s != p && q.code == 1 && su.couleurLongue[p] == d.couleurDemandee) su.coupeCouleurLongue = true;
    if (q.code == 4 || q.code == 5)
        for (int o = 1; o <= 4; ++o) su.sansAtout[o][s] = 1;
    if (atout && --su.nbAtouts[s] == 0) su.sansAtout[s][s] = 1;
    // 15-17.
    if (s == p && EstPetit(c) && q.code == 1) su.petitCoupe = 0;
    if (s == p && u != ATOUT && q.code == 0) {
        if (su.entamePreneur1 == -1) su.entamePreneur1 = u;
        else if (su.entamePreneur2 == -1) su.entamePreneur2 = u;
    }
    if (su.petitCoupe == 0 && s == l && atout && etat.etatRegles[39] == 1) su.petitCoupe = -1;
    // 18.
    if (atout && r >= 2) su.detenteurAtout[r] = HORS_JEU;
    if (u != ATOUT) su.detenteur[u][r] = HORS_JEU;
    if (u != ATOUT && r == ROI) su.roiSec[u] = 0;
    // 19.
    for (int o = 1; o <= 4; ++o) {
        if (u == ATOUT) {
            su.lieuAtout[o][r] = HORS_JEU;
        } else {
            su.lieuCarte[o][u][r] = HORS_JEU;
            for (int x = 1; x <= 4; ++x) su.possible[o][x][u][r] = 0;
        }
        if (coupe && d.couleurDemandee >= PIQUE && d.couleurDemandee <= CARREAU)
            for (int rr = 1; rr <= 14; ++rr) su.possible[o][s][d.couleurDemandee][rr] = 0;
    }
    // 21.
    if (atout)
        for (int o = 1; o <= 4; ++o)
            if (o != s) --su.atoutsDehors[o];
}

}  // namespace

void ConstruireEchantillon(const TDonne& reel, const TSuivi& suiviReel, const TConnaissance& k,
                           const std::array<std::int8_t, NB_CARTES + 1>& lieux, TGenerateurExpert& g, TDonne& d,
                           TSuivi& su) {
    d = reel;
    const TPosition s = k.s;
    // 1. The hidden hands, sorted, in the slots their cards still hold.
    for (int x = 1; x <= 4; ++x) {
        if (x == s) continue;
        std::array<TCarte, 19> cartes{};
        int nb = 0;
        for (int n = 1; n <= NB_CARTES; ++n)
            if (lieux[n] == x) cartes[nb++] = TCarte{jeuDeCartes[n].rang, jeuDeCartes[n].couleur, true};
        std::sort(cartes.begin(), cartes.begin() + nb, VientAvant);
        int i = 0;
        for (int j = 1; j <= 18; ++j)
            if (d.mains[x][j].enMain) d.mains[x][j] = i < nb ? cartes[i++] : TCarte{};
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
        std::array<TCarte, 7> chien{};
        for (size_t j = 0; j < cartes.size() && j < 6; ++j) chien[j + 1] = cartes[j];
        d.chien = chien;
        if (!ChienVu(d)) d.chienInitial = chien;
    }

    // 3. The tracking: what the deal's events left (they are public) ...
    su = suiviReel;
    const bool propreConnu = k.suiviLu;
    // ... the true positions of the sample ...
    su.siegePetit = su.siegeExcuse = -1;
    for (TCouleur c = PIQUE; c <= CARREAU; ++c)
        for (int r = 1; r <= 14; ++r) su.detenteur[c][r] = 0;
    for (int r = 2; r <= 21; ++r) su.detenteurAtout[r] = 0;
    for (int x = 1; x <= 4; ++x) {
        su.nbAtouts[x] = su.nbAtoutsInitial[x] = 0;
        su.nbCartes[x] = su.nbCartesInitial[x] = {};
        for (int j = 1; j <= 18; ++j) {
            const TCarte& c = d.mains[x][j];
            if (c.couleur == AUCUNE) continue;
            const std::int32_t lieu = c.enMain ? x : HORS_JEU;
            if (c.couleur != ATOUT) {
                su.detenteur[c.couleur][c.rang] = lieu;
                su.emplacementCarte[c.couleur][c.rang] = j;
                ++su.nbCartesInitial[x][c.couleur];
                if (c.enMain) ++su.nbCartes[x][c.couleur];
            } else if (c.rang >= 2) {
                su.detenteurAtout[c.rang] = lieu;
                su.emplacementAtout[c.rang] = j;
            } else {
                (c.rang == 1 ? su.siegePetit : su.siegeExcuse) = lieu;
                (c.rang == 1 ? su.emplacementPetit : su.emplacementExcuse) = j;
            }
            if (EstAtoutVrai(c)) {
                ++su.nbAtoutsInitial[x];
                if (c.enMain) ++su.nbAtouts[x];
            }
        }
    }
    // ... each seat's view of its own sampled hand ...
    const TPosition p = d.preneur;
    for (int x = 1; x <= 4; ++x)
        if (x != s || !propreConnu) su.couleurLongue[x] = CouleurLongue(su.nbCartesInitial[x], g);
    if (s != p || !propreConnu) {
        su.preneurFort = PreneurFort(d, su);
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
            bool roi = false, autre = false;
            for (int j = 1; j <= 18; ++j) {
                const TCarte& carte = d.mains[p][j];
                if (carte.couleur != c) continue;
                (carte.rang == ROI ? roi : autre) = true;
            }
            su.roiSec[c] = roi && !autre && su.detenteur[c][ROI] == p ? 1 : 0;
        }
    }
    // ... and every observer's knowledge: its own cards, the cards out of
    // play, the taker's discard when he saw it, and what the play showed.
    const bool ecartPreneur = ChienVu(d);
    for (int o = 1; o <= 4; ++o) {
        for (auto& rang : su.lieuAtout[o]) rang = LIEU_INCONNU;
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
            su.lieuCarte[o][c].fill(LIEU_INCONNU);
            for (int x = 1; x <= 4; ++x) su.possible[o][x][c].fill(-1);
        }
        su.cartesDehors[o] = {};
        su.ecartConnu[o] = o == p && ecartPreneur;
    }
    int horsJeu = 0;
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= 18; ++j) {
            const TCarte& c = d.mains[x][j];
            if (c.couleur == AUCUNE) continue;
            horsJeu += c.enMain ? 0 : 1;
            for (int o = 1; o <= 4; ++o) {
                if (!c.enMain || o == x) {
                    const std::int32_t lieu = c.enMain ? x : HORS_JEU;
                    if (c.couleur == ATOUT) su.lieuAtout[o][c.rang] = lieu;
                    else su.lieuCarte[o][c.couleur][c.rang] = lieu;
                }
                if (c.couleur != ATOUT)
                    for (int y = 1; y <= 4; ++y)
                        if (!c.enMain || (o == x && y != x)) su.possible[o][y][c.couleur][c.rang] = 0;
            }
        }
    for (int j = 1; j <= 6; ++j) {
        const TCarte& c = d.chien[j];
        if (c.couleur < PIQUE) continue;
        if (ecartPreneur) {
            su.lieuCarte[p][c.couleur][c.rang] = HORS_JEU;
            for (int y = 1; y <= 4; ++y)
                if (y != p) su.possible[p][y][c.couleur][c.rang] = 0;
        }
    }
    if (ecartPreneur)
        for (int j = 1; j <= 6; ++j) {
            const TCarte& c = d.chienInitial[j];
            if (c.couleur < PIQUE) continue;
            for (int o = 1; o <= 4; ++o)
                for (int y = 1; y <= 4; ++y)
                    if (o != p && y != p) su.possible[o][y][c.couleur][c.rang] = 0;
        }
    for (int o = 1; o <= 4; ++o) {
        if (horsJeu >= 6) su.ecartConnu[o] = true;
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
            int inconnues = 14;
            for (int r = 1; r <= 14; ++r) {
                const std::int32_t lieu = su.lieuCarte[o][c][r];
                if (lieu == HORS_JEU || lieu == o || lieu == LIEU_ECART) --inconnues;
            }
            su.cartesInconnues[o][c] = inconnues;
            // Outside o's hand and not played; the taker's own discard is not out either.
            su.cartesDehors[o][c] = 14 - su.nbCartes[o][c];
            for (int r = 1; r <= 14; ++r)
                if (su.detenteur[c][r] == HORS_JEU || su.lieuCarte[o][c][r] == HORS_JEU) --su.cartesDehors[o][c];
        }
        int inconnus = 21, atoutsJoues = 0;
        for (int r = 1; r <= 21; ++r) {
            const std::int32_t lieu = su.lieuAtout[o][r];
            if (lieu == HORS_JEU || lieu == o || lieu == LIEU_ECART) --inconnus;
            if (lieu == HORS_JEU) ++atoutsJoues;
        }
        su.atoutsInconnus[o] = inconnus;
        su.atoutsDehors[o] = 21 - su.nbAtouts[o] - atoutsJoues;
        for (int x = 1; x <= 4; ++x) {
            for (TCouleur c = PIQUE; c <= CARREAU; ++c) su.coupe[o][x][c] = k.coupe[x][c] ? 1 : 0;
            su.sansAtout[o][x] = k.coupe[x][ATOUT] ? 1 : 0;
        }
        for (TCouleur c = PIQUE; c <= CARREAU; ++c)
            if (su.nbCartes[o][c] == 0) su.coupe[o][o][c] = 1;
        if (su.nbAtouts[o] == 0) su.sansAtout[o][o] = 1;
    }
    // The tables refreshed at trick ends count the trick in progress as still out.
    TSuivi avant = su;
    for (int i = 0; i < d.nbCartesPli; ++i) {
        const TCarte& c = d.pliEnCours[SiegeDuRang(d.entame, i)];
        for (int o = 1; o <= 4; ++o) {
            if (c.couleur == ATOUT) avant.lieuAtout[o][c.rang] = LIEU_INCONNU;
            else if (c.couleur != AUCUNE) avant.lieuCarte[o][c.couleur][c.rang] = LIEU_INCONNU;
        }
    }
    RafraichirFinDePli(d, avant);
    su.atoutMaxDehors = avant.atoutMaxDehors;
    su.hauteurCouleur = avant.hauteurCouleur;
    // The flags that depend on the taker's long suit follow the sample's.
    if (s != p) {
        su.cavalierSousRoi = false;
        su.coupeCouleurLongue = false;
        const TCouleur longue = su.couleurLongue[p];
        for (int t = 1; t <= std::min(d.numeroPli, 18); ++t) {
            const TPosition l = EntameDuPli(d, t);
            const int n = CartesDuPli(d, t);
            if (n == 0) continue;
            const TCarte& entame = d.mains[l][d.historiquePlis[t].emplacement[l]];
            for (int i = 1; i < n; ++i) {
                const TPosition x = SiegeDuRang(l, i);
                const TCarte& c = d.mains[x][d.historiquePlis[t].emplacement[x]];
                if (x == p) continue;
                if (l == p && entame.couleur == longue && entame.rang == ROI && c.couleur == longue &&
                    c.rang == CAVALIER)
                    su.cavalierSousRoi = true;
                if (entame.couleur == longue && EstAtoutVrai(c)) su.coupeCouleurLongue = true;
            }
        }
    }
}

int JouerJusquAuBout(TDonne& d, TSuivi& su, const TOptions& options, std::int32_t poignee, THasard& hasard,
                     int premier, std::int32_t niveau) {
    TEtatChoix etat;
    while (d.numeroPli >= 1 && d.numeroPli <= 18) {
        const TPosition x = d.joueurCourant;
        int k = premier;
        premier = 0;
        if (k == 0) {
            CartesJouables(d, x);
            int n = 0;
            for (int j = 1; j <= 18; ++j) n += d.jouables[x][j] == 1 ? 1 : 0;
            if (n > 1) {
                TContexteChoix c(d, su, etat, hasard, options, poignee, x);
                c.niveau = niveau;
                ChoisirCarte(c);
                n = c.NbJouables();
            }
            if (n == 0) break;
            int rang = n > 1 ? hasard.HasardDe(n) : 1;
            for (int j = 1; j <= 18 && k == 0; ++j)
                if (d.jouables[x][j] == 1 && --rang == 0) k = j;
        }
        NoterCarteSimulee(d, su, etat, x, k);
        NoterPliHistorique(d, x, k);
        PoserCarte(d, x, k);
        if (++d.nbCartesPli == 4) {
            su.petitJouePli = false;
            FermerPli(d);
            for (auto& e : su.etatCouleur)
                if (e == 2) e = 0;
            if (d.numeroPli < 19) RafraichirFinDePli(d, su);
        } else {
            d.joueurCourant = PositionSuivante(d.joueurCourant);
        }
    }
    return ScorePreneur(d, poignee);
}

namespace {

std::uint64_t Melanger(std::uint64_t graine, std::uint64_t i) {
    TGenerateurExpert g{graine * 0x100000001B3ull ^ (i + 1) * 0x9E3779B97F4A7C15ull};
    return g.Suivant();
}

struct TCumul {
    std::array<std::int64_t, 19> somme{};
    std::int32_t echantillons = 0;
};

// Samples i, i + pas, i + 2 pas ... below the budget.
void JouerEchantillons(const TDonne& d, const TSuivi& suivi, const TOptions& options, std::int32_t poignee,
                       const TConnaissance& k, const std::array<int, 19>& candidats, int nbCandidats,
                       std::uint32_t graine, int debut, int pas, int budget, TCumul& cumul) {
    const TPosition s = k.s;
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    TDonne echantillon, partie;
    TSuivi suiviEchantillon, suiviPartie;
    for (int i = debut; i < budget; i += pas) {
        TGenerateurExpert g{Melanger(graine, static_cast<std::uint64_t>(i))};
        if (!TirerEchantillon(k, g, lieux)) continue;
        ConstruireEchantillon(d, suivi, k, lieux, g, echantillon, suiviEchantillon);
        // Every card of a sample meets the same draws of the rules.
        const auto graineRegles = static_cast<std::uint32_t>(g.Suivant());
        for (int c = 0; c < nbCandidats; ++c) {
            partie = echantillon;
            suiviPartie = suiviEchantillon;
            THasard hasard{graineRegles};
            const int r = JouerJusquAuBout(partie, suiviPartie, options, poignee, hasard, candidats[c]);
            cumul.somme[candidats[c]] += s == d.preneur ? r : -r;
        }
        ++cumul.echantillons;
    }
}

}  // namespace

int ChoisirCarteExpert(const TDonne& d, const TSuivi& suivi, const TOptions& options, std::int32_t poignee,
                       TPosition s, std::uint32_t graine, const TReglagesExpert& reglages, TAvisExpert* avis) {
    std::array<int, 19> candidats{};
    int nb = 0;
    for (int j = 1; j <= 18; ++j)
        if (d.jouables[s][j] == 1 && d.mains[s][j].enMain) candidats[nb++] = j;
    if (avis) {
        *avis = TAvisExpert{};
        for (int c = 0; c < nb; ++c) avis->candidat[candidats[c]] = true;
    }
    if (nb == 0) return 0;
    if (nb == 1 || d.numeroPli < 1 || d.numeroPli > 18) {
        if (avis) avis->emplacement = candidats[0];
        return candidats[0];
    }
    const TConnaissance k = ConnaissanceDe(d, suivi, s);
    const int budget = std::max(1, reglages.budget);
    const int fils = std::clamp(reglages.fils, 1, budget);
    std::vector<TCumul> cumuls(static_cast<size_t>(fils));
    if (fils == 1) {
        JouerEchantillons(d, suivi, options, poignee, k, candidats, nb, graine, 0, 1, budget, cumuls[0]);
    } else {
        std::vector<std::thread> travail;
        for (int f = 0; f < fils; ++f)
            travail.emplace_back([&, f] {
                JouerEchantillons(d, suivi, options, poignee, k, candidats, nb, graine, f, fils, budget,
                                  cumuls[static_cast<size_t>(f)]);
            });
        for (auto& t : travail) t.join();
    }
    // Whole-number totals: the sum is the same whatever the threads' order.
    TCumul total;
    for (const auto& c : cumuls) {
        total.echantillons += c.echantillons;
        for (int j = 1; j <= 18; ++j) total.somme[j] += c.somme[j];
    }
    // The best total; equal ones keep the hand's order.
    int meilleur = candidats[0];
    for (int c = 1; c < nb; ++c)
        if (total.somme[candidats[c]] > total.somme[meilleur]) meilleur = candidats[c];
    if (avis) {
        avis->emplacement = meilleur;
        avis->echantillons = total.echantillons;
        avis->parties = total.echantillons * nb;
        avis->somme = total.somme;
    }
    return meilleur;
}

int EmplacementExpert(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    int n = 0, seul = 0;
    for (int j = 1; j <= 18; ++j)
        if (d.jouables[s][j] == 1) {
            ++n;
            seul = j;
        }
    if (n <= 1) return seul;
    const auto graine = static_cast<std::uint32_t>(jeu.hasard.HasardDe(std::numeric_limits<std::int32_t>::max()));
    return ChoisirCarteExpert(d, jeu.suivi, jeu.options, jeu.contrat.poignee, s, graine, jeu.reglagesExpert);
}

int ConseilExpert(const TJeu& jeu, TPosition s) {
    TDonne d = jeu.donne;
    CartesJouables(d, s);
    // A seed from what s sees, so that the advice stays put while s thinks.
    std::uint64_t h = 1469598103934665603ull;
    auto ajouter = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    ajouter(static_cast<std::uint64_t>(d.numeroPli * 8 + d.nbCartesPli));
    for (int j = 1; j <= 18; ++j) ajouter(static_cast<std::uint64_t>(NumeroCarte(d.mains[s][j]) * 2 + d.mains[s][j].enMain));
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= 18; ++j)
            if (!d.mains[x][j].enMain) ajouter(static_cast<std::uint64_t>(NumeroCarte(d.mains[x][j])));
    return ChoisirCarteExpert(d, jeu.suivi, jeu.options, jeu.contrat.poignee, s, static_cast<std::uint32_t>(h ^ (h >> 32)),
                              jeu.reglagesExpert);
}

}  // namespace quarvel
