#include "ai/expert_enchere.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "ai/choix.h"
#include "contract/chien.h"

namespace quarvel {

namespace {

// The seat whose hand as dealt holds a card lying at place p in a sample,
// 0 none: the dog the taker saw went into his hand and his discard came out
// of it.
int SiegeDonne(const TConnaissance& k, int n, int p) {
    if (p >= 1 && p <= 4) return p == k.preneurChien && k.chienPris[n] ? 0 : p;
    if (p == PLACE_CHIEN && k.preneurChien != 0 && !k.chienPris[n]) return k.preneurChien;
    return 0;
}

int Distance(TEnchere e, TEnchere bas, TEnchere haut) { return e < bas ? bas - e : e > haut ? e - haut : 0; }

// How strong a hand looks, finer than its bid: a swap that cannot change a
// bid yet still moves the hand the right way is worth taking.
int Force(const TComptesMain& n) { return n.valeurAtout + n.valeurCouleurs + 3 * n.atouts + n.hauts + 10 * n.bouts; }

bool Contraint(const TConnaissance& k, int x) { return k.enchereMin[x] > PASSE || k.enchereMax[x] < GARDE_CONTRE; }

}  // namespace

void LireEncheres(const TDonne& d, const ParSiege<bool>& parRecherche, TConnaissance& k) {
    // 1. The bids in the order they were made, each after the best before it.
    TEnchere meilleure = PASSE;
    TPosition x = d.premierAParler;
    for (int i = 0; i < 4 && x >= 1 && x <= 4; ++i, x = PositionSuivante(x)) {
        const TEnchere e = d.encheres[x];
        if (e < PASSE) break;
        if (x != k.s && x != d.positionHumain) {
            if (parRecherche[x]) {
                k.enchereMin[x] = std::max(PASSE, e - 1);
                k.enchereMax[x] = std::min(GARDE_CONTRE, e > PASSE ? e + 1 : meilleure + 1);
            } else {
                k.enchereMin[x] = e;
                k.enchereMax[x] = e > PASSE ? e : meilleure;
            }
        }
        meilleure = std::max(meilleure, e);
    }
    // 2. What is known of each hand as dealt: the cards it played; the taker
    // who saw the dog was not dealt it.
    if (d.preneur >= 1 && (d.contrat == PRISE || d.contrat == GARDE)) {
        k.preneurChien = d.preneur;
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
            if (const int n = NumeroCarte(d.chienInitial[j]); n != 0) k.chienPris[n] = true;
    }
    for (int s = 1; s <= 4; ++s)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
            const TCarte& c = d.mains[s][j];
            const int n = NumeroCarte(c);
            if (n != 0 && !c.enMain && !(s == k.preneurChien && k.chienPris[n]))
                AjouterAuxComptes(k.comptesConnus[s], c, 1);
        }
}

bool AjusterAuxEncheres(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    bool aucune = true;
    for (int x = 1; x <= 4; ++x) aucune = aucune && !Contraint(k, x);
    if (aucune) return true;
    // 1. The counts of every hand as dealt in this sample.
    ParSiege<TComptesMain> comptes = k.comptesConnus;
    std::array<int, NB_CARTES> libres{};
    int nb = 0;
    for (int n = 1; n <= NB_CARTES; ++n) {
        if (k.lieu[n] != PLACE_INCONNUE) continue;
        libres[nb++] = n;
        if (const int x = SiegeDonne(k, n, lieux[n])) AjouterAuxComptes(comptes[x], jeuDeCartes[n], 1);
    }
    if (nb < 2) return true;
    ParSiege<int> ecart{};
    int total = 0;
    for (int x = 1; x <= 4; ++x) {
        ecart[x] = Contraint(k, x) ? Distance(EnchereDesComptes(comptes[x]), k.enchereMin[x], k.enchereMax[x]) : 0;
        total += ecart[x];
    }
    // 2. Swaps of two cards: toward the auction while a hand is off it (a
    // card of such a hand, a step nearer, or as near and stronger or weaker
    // as it needs), then among fitting hands only.
    const int versEnchere = 4000, melange = 3 * nb;
    int apresAccord = 0;
    for (int essai = 0; essai < versEnchere && apresAccord < melange; ++essai) {
        int a = libres[static_cast<size_t>(g.Tirer(nb))];
        if (total > 0) {
            // A card of a hand that is off, most of the time.
            for (int t = 0; t < 6 && ecart[SiegeDonne(k, a, lieux[a])] == 0; ++t)
                a = libres[static_cast<size_t>(g.Tirer(nb))];
        } else {
            ++apresAccord;
        }
        const int b = libres[static_cast<size_t>(g.Tirer(nb))];
        const int pa = lieux[a], pb = lieux[b];
        if (pa == pb || !(k.permis[a] & Bit(pb)) || !(k.permis[b] & Bit(pa))) continue;
        const std::array<int, 4> touches{SiegeDonne(k, a, pa), SiegeDonne(k, b, pb), SiegeDonne(k, a, pb),
                                         SiegeDonne(k, b, pa)};
        const ParSiege<TComptesMain> avant = comptes;
        const auto modifier = [&](int x, int n, int sens) {
            if (x != 0) AjouterAuxComptes(comptes[x], jeuDeCartes[n], sens);
        };
        modifier(touches[0], a, -1);
        modifier(touches[1], b, -1);
        modifier(touches[2], a, 1);
        modifier(touches[3], b, 1);
        ParSiege<int> nouvel = ecart;
        int nouveauTotal = 0, sens = 0;
        for (int x = 1; x <= 4; ++x) {
            const bool touche = std::find(touches.begin(), touches.end(), x) != touches.end();
            if (touche && Contraint(k, x)) {
                nouvel[x] = Distance(EnchereDesComptes(comptes[x]), k.enchereMin[x], k.enchereMax[x]);
                if (ecart[x] > 0) {
                    const int voulu = EnchereDesComptes(avant[x]) < k.enchereMin[x] ? 1 : -1;
                    sens += voulu * (Force(comptes[x]) - Force(avant[x]));
                }
            }
            nouveauTotal += nouvel[x];
        }
        const bool accepte = total > 0
                                 ? nouveauTotal < total || (nouveauTotal == total && (sens > 0 || g.Tirer(8) == 0))
                                 : nouveauTotal == 0;
        if (!accepte) {
            comptes = avant;
            continue;
        }
        lieux[a] = static_cast<std::int8_t>(pb);
        lieux[b] = static_cast<std::int8_t>(pa);
        ecart = nouvel;
        total = nouveauTotal;
    }
    return true;
}

int CandidatsEnchere(TEnchere evaluation, TEnchere meilleure, std::array<TEnchere, 5>& candidats) {
    int nb = 0;
    candidats[nb++] = evaluation > meilleure ? evaluation : PASSE;
    const auto ajouter = [&](TEnchere e) {
        if (std::find(candidats.begin(), candidats.begin() + nb, e) == candidats.begin() + nb) candidats[nb++] = e;
    };
    for (TEnchere e = std::max(meilleure + 1, evaluation - 1); e <= std::min(GARDE_CONTRE, evaluation + 1); ++e)
        ajouter(e);
    if (evaluation <= meilleure + 1) ajouter(PASSE);
    return nb;
}

namespace {

using TCumulCandidats = TCumul<NB_ECARTS_PESES>;

// Samples 0..budget x FACTEUR_BUDGET_CONTRAT - 1 shared out among the threads as they ask;
// whole-number totals add up the same in any order.
template <class FEchantillon>
TCumulCandidats PartagerEchantillons(const TReglagesExpert& reglages, const FEchantillon& jouer) {
    const int budget = std::max(1, reglages.budget) * FACTEUR_BUDGET_CONTRAT;
    const int fils = std::clamp(reglages.fils, 1, budget);
    std::vector<TCumulCandidats> cumuls(static_cast<size_t>(fils));
    TPartage partage(0, budget);
    const auto travailler = [&](int f) {
        for (int i = partage.Prendre(); i >= 0; i = partage.Prendre()) jouer(i, cumuls[static_cast<size_t>(f)]);
    };
    SurLesFils(fils, travailler);
    TCumulCandidats total;
    for (const auto& c : cumuls) total.Ajouter(c);
    return total;
}

}  // namespace

void DistribuerEchantillon(const TConnaissance& k, const std::array<std::int8_t, NB_CARTES + 1>& lieux, TDonne& d) {
    std::array<int, 5> nb{};
    for (int x = 1; x <= 4; ++x)
        if (x != k.s) d.mains[x] = {};
    if (k.aDonner[PLACE_CHIEN] > 0) d.chien = {};
    for (int n = 1; n <= NB_CARTES; ++n) {
        const int p = lieux[n];
        if (k.lieu[n] != PLACE_INCONNUE || p < PLACE_CHIEN || p > 4) continue;
        const TCarte c{jeuDeCartes[n].rang, jeuDeCartes[n].couleur, true};
        if (p == PLACE_CHIEN) d.chien[static_cast<size_t>(++nb[0])] = c;
        else d.mains[p][static_cast<size_t>(++nb[p])] = c;
    }
    for (int x = 1; x <= 4; ++x)
        if (x != k.s) std::sort(d.mains[x].begin() + 1, d.mains[x].begin() + 1 + nb[x], VientAvant);
    std::sort(d.chien.begin() + 1, d.chien.begin() + 1 + std::max(nb[0], 0), VientAvant);
}

namespace {

// The search of a bid or a discard: each sample of the hidden hands that
// fits what seat k.s knows plays every candidate c out, from the same draws
// of the rules; `jouer(c, echantillon, hasard)` returns its score for the
// seat's side.
template <class FJouer> TCumulCandidats PeserCandidats(const TConnaissance& k, const TDonne& d, std::uint32_t graine,
                                                       const TReglagesExpert& reglages, int nb, const FJouer& jouer) {
    return PartagerEchantillons(reglages, [&](int i, TCumulCandidats& cumul) {
        TGenerateurExpert g{GraineEchantillon(graine, static_cast<std::uint64_t>(i))};
        std::array<std::int8_t, NB_CARTES + 1> lieux{};
        if (reglages.voyant == k.s) lieux = LieuxReels(d, k);
        else if (!TirerEchantillon(k, g, lieux)) return;
        TDonne echantillon = d;
        DistribuerEchantillon(k, lieux, echantillon);
        const auto graineRegles = static_cast<std::uint32_t>(g.Suivant());
        for (int c = 0; c < nb; ++c) {
            THasard hasard{graineRegles};
            cumul.somme[static_cast<size_t>(c)] += jouer(c, echantillon, hasard);
        }
        ++cumul.echantillons;
    });
}

// The candidate with the best total; equal ones keep the first.
int MeilleurCandidat(const TCumulCandidats& total, int nb) {
    int meilleur = 0;
    for (int c = 1; c < nb; ++c)
        if (total.somme[static_cast<size_t>(c)] > total.somme[static_cast<size_t>(meilleur)]) meilleur = c;
    return meilleur;
}

// The deal as its first trick starts, the tracking set up on it; then played
// out with the level-4 rules. Returns the taker's score.
int JouerDepuisLeDebut(TDonne& d, const TOptionsChoix& options, THasard& hasard) {
    RemettreAuPremierPli(d, d.premierAParler);
    TSuivi suivi;
    NouvelleDonneSuivi(suivi);
    InitialiserSuivi(d, suivi, hasard);
    return JouerJusquAuBout(d, suivi, options, 0, hasard);
}

// What a deal's score is worth to seat s: the taker's whole score, a
// defender's third of it against him; 0 for a deal thrown in.
int Part(const TDonne& d, TPosition s, int score) {
    if (d.preneur == 0) return 0;
    return d.preneur == s ? score : -score / 3;
}

// The rest of the auction after seat s bid `e`, every later seat by its
// evaluation; then the taker, his discard by the rules, the play. Seat s's
// share of the score.
int JouerEnchere(TDonne d, const TOptionsChoix& options, TPosition s, TEnchere e, TEnchere meilleure, THasard& hasard) {
    d.encheres[s] = e;
    meilleure = std::max(meilleure, e);
    for (TPosition x = PositionSuivante(s); x != d.premierAParler; x = PositionSuivante(x)) {
        const TEnchere v = EvaluerMain(d.mains[x]);
        d.encheres[x] = v > meilleure ? v : PASSE;
        meilleure = std::max(meilleure, d.encheres[x]);
    }
    d.preneur = 0;
    d.contrat = PASSE;
    TPosition x = d.premierAParler;
    for (int i = 0; i < 4; ++i, x = PositionSuivante(x))
        if (d.encheres[x] > d.contrat) {
            d.preneur = x;
            d.contrat = d.encheres[x];
        }
    if (d.preneur == 0) return 0;
    d.mainsInitiales = d.mains;
    d.chienInitial = d.chien;
    if (d.contrat == PRISE || d.contrat == GARDE) FaireEcart(d, EcartSelonRegles(d, d.preneur, hasard));
    return Part(d, s, JouerDepuisLeDebut(d, options, hasard));
}

}  // namespace

TEnchere ChoisirEnchereExpert(const TDonne& d, const TOptionsChoix& options, TPosition s, TEnchere meilleure,
                              std::uint32_t graine, const TReglagesExpert& reglages, TAvisEnchere* avis) {
    std::array<TEnchere, 5> candidats{};
    const int nb = CandidatsEnchere(EvaluerMain(d.mains[s]), meilleure, candidats);
    if (avis) {
        *avis = TAvisEnchere{};
        avis->nbCandidats = nb;
        avis->candidats = candidats;
        avis->enchere = candidats[0];
    }
    if (nb == 1) return candidats[0];
    TAvisEnchere pesee;
    pesee.nbCandidats = nb;
    pesee.candidats = candidats;
    PeserEncheresExpert(d, options, s, meilleure, graine, reglages, pesee);
    if (avis) *avis = pesee;
    return pesee.enchere;
}

void PeserEncheresExpert(const TDonne& d, const TOptionsChoix& options, TPosition s, TEnchere meilleure,
                         std::uint32_t graine, const TReglagesExpert& reglages, TAvisEnchere& avis) {
    const int nb = std::clamp(avis.nbCandidats, 0, static_cast<int>(avis.candidats.size()));
    avis.echantillons = 0;
    avis.somme = {};
    if (nb == 0) return;
    avis.enchere = avis.candidats[0];
    TConnaissance k = ConnaissanceDe(d, TSuivi{}, s);
    if (reglages.lireEncheres) LireEncheres(d, reglages.parRecherche, k);
    const TCumulCandidats total =
        PeserCandidats(k, d, graine, reglages, nb, [&](int c, const TDonne& echantillon, THasard& h) {
            return JouerEnchere(echantillon, options, s, avis.candidats[static_cast<size_t>(c)], meilleure, h);
        });
    const int meilleur = MeilleurCandidat(total, nb);
    avis.enchere = avis.candidats[static_cast<size_t>(meilleur)];
    avis.echantillons = total.echantillons;
    for (int c = 0; c < nb; ++c) avis.somme[static_cast<size_t>(c)] = total.somme[static_cast<size_t>(c)];
}

namespace {

using TEcart = TChien;

TEcart EnOrdre(TEcart e) {
    std::sort(e.begin() + 1, e.end(), VientAvant);
    return e;
}

}  // namespace

std::vector<TChien> CandidatsEcart(const TDonne& d, std::uint32_t graine, THasard& hasard) {
    std::vector<TEcart> candidats;
    const auto ajouter = [&](const TEcart& e) {
        const TEcart trie = EnOrdre(e);
        if (std::find(candidats.begin(), candidats.end(), trie) == candidats.end()) candidats.push_back(trie);
    };
    ajouter(EcartSelonRegles(d, d.preneur, hasard));
    std::vector<TCarte> rangee;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) rangee.push_back(d.mains[d.preneur][j]);
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) rangee.push_back(d.chien[j]);
    std::erase_if(rangee, [](const TCarte& c) { return !Ecartable(c); });
    if (rangee.size() < NB_CARTES_CHIEN) return candidats;
    for (std::uint32_t t = 1; t <= 3; ++t) {
        THasard autre{graine + 7919u * t};
        ajouter(EcartSelonRegles(d, d.preneur, autre));
    }
    std::array<int, 5> longueur{};
    for (const TCarte& c : rangee) ++longueur[c.couleur];
    // Cheapest first; among equals, the shorter suit.
    std::sort(rangee.begin(), rangee.end(), [&](const TCarte& a, const TCarte& b) {
        const int va = ValeurCarte(a), vb = ValeurCarte(b);
        if (va != vb) return va < vb;
        if (longueur[a.couleur] != longueur[b.couleur]) return longueur[a.couleur] < longueur[b.couleur];
        return VientAvant(a, b);
    });
    // The rest of a discard begun with nb cards, from the cheapest or from
    // the dearest (points put safe).
    const auto completer = [&](TEcart e, int nb, bool cheres) {
        const auto prendre = [&](const TCarte& c) {
            if (nb < NB_CARTES_CHIEN && std::find(e.begin() + 1, e.begin() + 1 + nb, c) == e.begin() + 1 + nb)
                e[static_cast<size_t>(++nb)] = c;
        };
        if (cheres) std::for_each(rangee.rbegin(), rangee.rend(), prendre);
        else std::for_each(rangee.begin(), rangee.end(), prendre);
        return e;
    };
    // The plain suits in the set `coupes`, cut: their cards first.
    const auto couper = [&](int coupes, bool cheres) {
        TEcart e{};
        int nb = 0;
        for (const TCarte& c : rangee)
            if (coupes & (1 << c.couleur)) e[static_cast<size_t>(++nb)] = c;
        ajouter(completer(e, nb, cheres));
    };
    std::vector<int> coupes;
    for (TCouleur c = PIQUE; c <= CARREAU; ++c)
        if (longueur[c] > 0 && longueur[c] <= 6) coupes.push_back(1 << c);
    const size_t simples = coupes.size();
    for (size_t i = 0; i < simples; ++i)
        for (size_t j = i + 1; j < simples; ++j)
            if (longueur[std::countr_zero(static_cast<unsigned>(coupes[i]))] +
                    longueur[std::countr_zero(static_cast<unsigned>(coupes[j]))] <=
                6)
                coupes.push_back(coupes[i] | coupes[j]);
    for (size_t i = 0; i < simples; ++i) couper(coupes[i], false);
    ajouter(completer(TEcart{}, 0, false));
    for (size_t i = simples; i < coupes.size(); ++i) couper(coupes[i], false);
    for (size_t i = 0; i < simples; ++i) couper(coupes[i], true);
    ajouter(completer(TEcart{}, 0, true));
    return candidats;
}

TChien ChoisirEcartExpert(const TDonne& d, const TOptionsChoix& options, std::uint32_t graine,
                          const TReglagesExpert& reglages, TAvisEcart* avis) {
    THasard hasardRegles{graine};
    const std::vector<TEcart> candidats = CandidatsEcart(d, graine, hasardRegles);
    const int nb = std::min(static_cast<int>(candidats.size()), NB_ECARTS_PESES);
    if (avis) {
        *avis = TAvisEcart{};
        avis->nbCandidats = nb;
    }
    if (nb == 1) return candidats[0];
    TAvisEcart pesee;
    PeserEcartsExpert(d, options, candidats, graine, reglages, pesee);
    if (avis) *avis = pesee;
    return candidats[static_cast<size_t>(pesee.choisi)];
}

void PeserEcartsExpert(const TDonne& d, const TOptionsChoix& options, const std::vector<TChien>& ecarts,
                       std::uint32_t graine, const TReglagesExpert& reglages, TAvisEcart& avis) {
    const int nb = std::min(static_cast<int>(ecarts.size()), NB_ECARTS_PESES);
    avis = TAvisEcart{};
    avis.nbCandidats = nb;
    if (nb == 0) return;
    TConnaissance k = ConnaissanceDe(d, TSuivi{}, d.preneur);
    if (reglages.lireEncheres) LireEncheres(d, reglages.parRecherche, k);
    const TCumulCandidats total =
        PeserCandidats(k, d, graine, reglages, nb, [&](int c, const TDonne& echantillon, THasard& h) {
            // The hands as dealt are the sample's, before the discard.
            TDonne partie = echantillon;
            partie.mainsInitiales = partie.mains;
            FaireEcart(partie, ecarts[static_cast<size_t>(c)]);
            return JouerDepuisLeDebut(partie, options, h);
        });
    avis.echantillons = total.echantillons;
    avis.choisi = MeilleurCandidat(total, nb);
    avis.somme = total.somme;
}

}  // namespace quarvel
