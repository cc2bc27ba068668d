#include "ai/revue.h"

#include <algorithm>
#include <numeric>

#include "ai/choix.h"
#include "ai/coup.h"
#include "ai/expert_enchere.h"
#include "ai/options_choix.h"
#include "ai/suivi.h"
#include "contract/chien.h"
#include "contract/evaluation.h"
#include "contract/poignee.h"
#include "game/jeu_carte.h"

namespace quarvel {

namespace {

// The seat that plays the i-th card (0..3) of a trick led by `entame`.
TPosition SiegeDuRang(TPosition entame, int i) { return (entame - 1 + i) % 4 + 1; }

bool PositionValide(TPosition s) { return s >= 1 && s <= 4; }

// What the review reads of a deal, checked once: a taker, eighteen tricks
// each with a leader and a slot per seat.
bool Revisable(const TDonne& d) {
    if (!DonneFinie(d) || !PositionValide(d.preneur) || !PositionValide(d.positionHumain)) return false;
    for (int t = 1; t <= NB_PLIS; ++t) {
        if (!PositionValide(d.historiquePlis[t].entame)) return false;
        for (int x = 1; x <= 4; ++x)
            if (d.historiquePlis[t].emplacement[x] < 1 || d.historiquePlis[t].emplacement[x] > NB_CARTES_MAIN)
                return false;
    }
    return true;
}

TChien EnOrdre(TChien e) {
    std::sort(e.begin() + 1, e.end(), VientAvant);
    for (auto& c : e) c.enMain = c.couleur != AUCUNE;
    return e;
}

// The highest handful a hand of n trump-suit cards may show, 0 none.
int PoigneeMax(int n) {
    int p = 0;
    while (p < 3 && n >= cartesPoignee[p + 1]) ++p;
    return p;
}

// The deal as the user's seat found it at its turn to bid: the hands and
// the dog as dealt, the bids made before it. `meilleure` gets the best.
TDonne AuxEncheres(const TDonne& f, TEnchere& meilleure) {
    TDonne d;
    d.positionHumain = f.positionHumain;
    d.premierAParler = f.premierAParler;
    d.mains = f.mainsInitiales;
    for (auto& main : d.mains)
        for (auto& c : main) c.enMain = c.couleur != AUCUNE;
    d.mainsInitiales = d.mains;
    d.chien = d.chienInitial = f.chienInitial;
    for (int x = 1; x <= 4; ++x) d.encheres[x] = PAS_ENCORE;
    meilleure = PASSE;
    TPosition x = f.premierAParler;
    for (int i = 0; i < 4 && x != f.positionHumain; ++i, x = PositionSuivante(x)) {
        d.encheres[x] = f.encheres[x];
        meilleure = std::max(meilleure, f.encheres[x]);
    }
    return d;
}

// The deal as its first trick starts: every card back in its hand as it
// stood after the discard, nothing counted yet.
TDonne AuPremierPli(const TDonne& f) {
    TDonne d = f;
    for (auto& main : d.mains)
        for (auto& c : main) c.enMain = c.couleur != AUCUNE;
    RemettreAuPremierPli(d, f.historiquePlis[1].entame);
    return d;
}

// One alternative of a card or handful weighing: the slot the seat plays
// first, and the user's handful.
struct TAlternative {
    int emplacement = 0;
    std::int32_t poignee = 0;
};

// The totals of seat s's side score over the samples of what s knows, each
// alternative played out on every sample from the same draws; the samples
// are shared out among the threads, whole-number totals add up the same in
// any order.
std::vector<std::int64_t> PeserAlternatives(const TDonne& d, const TSuivi& suivi, const TOptionsChoix& options,
                                            const TConnaissance& k, const std::vector<TAlternative>& alternatives,
                                            std::uint32_t graine, const TReglagesExpert& reglages,
                                            std::int32_t& echantillons) {
    const int budget = std::max(1, reglages.budget);
    const int fils = std::clamp(reglages.fils, 1, budget);
    const size_t nb = alternatives.size();
    std::vector<std::vector<std::int64_t>> sommes(static_cast<size_t>(fils), std::vector<std::int64_t>(nb));
    std::vector<std::int32_t> comptes(static_cast<size_t>(fils));
    TPartage partage(0, budget);
    SurLesFils(fils, [&](int f) {
        std::array<std::int8_t, NB_CARTES + 1> lieux{};
        TDonne echantillon, partie;
        TSuivi suiviEchantillon, suiviPartie;
        for (int i = partage.Prendre(); i >= 0; i = partage.Prendre()) {
            TGenerateurExpert g{GraineEchantillon(graine, static_cast<std::uint64_t>(i))};
            if (!TirerEchantillon(k, g, lieux)) continue;
            THasard hasardSuivi{static_cast<std::uint32_t>(g.Suivant())};
            ConstruireEchantillon(d, suivi, k, lieux, hasardSuivi, echantillon, suiviEchantillon);
            const auto graineRegles = static_cast<std::uint32_t>(g.Suivant());
            for (size_t a = 0; a < nb; ++a) {
                partie = echantillon;
                suiviPartie = suiviEchantillon;
                THasard hasard{graineRegles};
                const int r = JouerJusquAuBout(partie, suiviPartie, options, alternatives[a].poignee, hasard,
                                               alternatives[a].emplacement);
                sommes[static_cast<size_t>(f)][a] += k.s == d.preneur ? r : -r;
            }
            ++comptes[static_cast<size_t>(f)];
        }
    });
    std::vector<std::int64_t> total(nb);
    for (const auto& s : sommes)
        for (size_t a = 0; a < nb; ++a) total[a] += s[a];
    echantillons = std::accumulate(comptes.begin(), comptes.end(), 0);
    return total;
}

void Ajouter(std::uint64_t& h, std::uint64_t v) { h = GraineEchantillon(h, v); }

// A seed from what the user's seat sees of the deal as it stands, and the
// decision's rank: the hidden cards never reach a seed, or they would reach
// the samples through it.
std::uint64_t GraineVue(const TDonne& d, int rang) {
    const TPosition u = d.positionHumain;
    std::uint64_t h = 0x51A7E5u;
    Ajouter(h, static_cast<std::uint64_t>(rang + 1));
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.mains[u][j]) * 2 + (d.mains[u][j].enMain ? 1 : 0)));
    for (int x = 1; x <= 4; ++x) Ajouter(h, static_cast<std::uint64_t>(d.encheres[x] + 2));
    Ajouter(h, static_cast<std::uint64_t>(d.premierAParler * 64 + d.preneur * 8 + d.contrat));
    // The dog everyone saw; the discard its taker made.
    if (d.contrat == PRISE || d.contrat == GARDE)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.chienInitial[j])));
            if (d.preneur == u) Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.chien[j])));
        }
    // The cards played so far, seat by seat in the order they came.
    for (int t = 1; t <= std::min(d.numeroPli, NB_PLIS); ++t) {
        const int cartes = t < d.numeroPli ? 4 : d.nbCartesPli;
        const TPosition chef = t < d.numeroPli ? d.historiquePlis[t].entame : d.entame;
        for (int i = 0; i < cartes; ++i) {
            const TPosition x = SiegeDuRang(chef, i);
            const int k = d.historiquePlis[t].emplacement[x];
            Ajouter(h, static_cast<std::uint64_t>(x * 128 +
                                                  (k >= 1 && k <= NB_CARTES_MAIN ? NumeroCarte(d.mains[x][k]) : 0)));
        }
    }
    return h;
}

// Everything a weighing needs, set once for the deal.
struct TContexteRevue {
    const TDonneARevoir& r;
    TOptionsChoix options;
    TReglagesExpert reglages;
    int rang = 0;  // the decision being weighed, 0 first

    // The seeds of decision `rang` on the deal d as the user saw it: one
    // chooses, the other measures, so that Expert's choice is not measured
    // on the samples that made it look best.
    std::uint32_t GraineChoix(const TDonne& d) const {
        return static_cast<std::uint32_t>(GraineEchantillon(GraineVue(d, rang), 0));
    }
    std::uint32_t GraineMesure(const TDonne& d) const {
        return static_cast<std::uint32_t>(GraineEchantillon(GraineVue(d, rang), 1));
    }
    // A side score's share for the user: a defender pays or gets a third.
    double Part(TPosition preneur, std::int64_t somme, std::int32_t n) const {
        if (n <= 0) return 0;
        const double moyenne = static_cast<double>(somme) / n;
        return preneur == r.donne.positionHumain ? moyenne : moyenne / 3;
    }
    TConnaissance Connaissance(const TDonne& d, const TSuivi& suivi, std::int32_t poignee) const {
        TConnaissance k = ConnaissanceDe(d, suivi, d.positionHumain, poignee);
        if (reglages.lireEncheres) LireEncheres(d, reglages.parRecherche, k);
        return k;
    }
};

TDecision PeserEnchere(const TContexteRevue& c, const TDonne& d, TEnchere meilleure, TEnchere faite) {
    TDecision x;
    x.genre = TGenreDecision::Enchere;
    x.enchere = faite;
    const TPosition h = d.positionHumain;
    const TEnchere conseillee = c.r.conseils.enchere;
    x.enchereExpert = conseillee >= PASSE && conseillee <= GARDE_CONTRE
                          ? conseillee
                          : ChoisirEnchereExpert(d, c.options, h, meilleure, c.GraineChoix(d), c.reglages);
    if (x.enchereExpert == faite) return x;
    TAvisEnchere avis;
    avis.nbCandidats = 2;
    avis.candidats = {x.enchereExpert, faite};
    PeserEncheresExpert(d, c.options, h, meilleure, c.GraineMesure(d), c.reglages, avis);
    // The shares are the user's already.
    x.echantillons = avis.echantillons;
    if (avis.echantillons > 0) x.gain = static_cast<double>(avis.somme[0] - avis.somme[1]) / avis.echantillons;
    return x;
}

TDecision PeserEcart(const TContexteRevue& c, const TDonne& d, const TChien& fait) {
    TDecision x;
    x.genre = TGenreDecision::Ecart;
    x.ecart = EnOrdre(fait);
    const TChien& conseille = c.r.conseils.ecart;
    x.ecartExpert = EnOrdre(
        conseille[1].couleur != AUCUNE ? conseille : ChoisirEcartExpert(d, c.options, c.GraineChoix(d), c.reglages));
    if (x.ecartExpert == x.ecart) return x;
    TAvisEcart avis;
    PeserEcartsExpert(d, c.options, {x.ecartExpert, x.ecart}, c.GraineMesure(d), c.reglages, avis);
    x.echantillons = avis.echantillons;
    x.gain = c.Part(d.preneur, avis.somme[0] - avis.somme[1], avis.echantillons);
    return x;
}

// The handful at the user's first card: each level the hand allows played
// out behind that card; Expert's is the best of them.
TDecision PeserPoignee(const TContexteRevue& c, const TDonne& d, const TSuivi& suivi, int carte, std::int32_t faite) {
    TDecision x;
    x.genre = TGenreDecision::Poignee;
    x.pli = 1;
    x.poignee = faite;
    const int plus = PoigneeMax(NombreAtoutsPoignee(d.mains[d.positionHumain]));
    const TConnaissance k = c.Connaissance(d, suivi, 0);
    std::vector<TAlternative> niveaux;
    for (int p = 0; p <= plus; ++p) niveaux.push_back({carte, p});
    std::int32_t n = 0;
    const auto sommes = PeserAlternatives(d, suivi, c.options, k, niveaux, c.GraineChoix(d), c.reglages, n);
    x.poigneeExpert = static_cast<std::int32_t>(std::max_element(sommes.begin(), sommes.end()) - sommes.begin());
    if (x.poigneeExpert == faite) return x;
    const auto mesure = PeserAlternatives(d, suivi, c.options, k, {{carte, x.poigneeExpert}, {carte, faite}},
                                          c.GraineMesure(d), c.reglages, x.echantillons);
    x.gain = c.Part(d.preneur, mesure[0] - mesure[1], x.echantillons);
    return x;
}

TDecision PeserCarte(const TContexteRevue& c, const TDonne& d, const TSuivi& suivi, int carte) {
    TDecision x;
    x.genre = TGenreDecision::Carte;
    x.pli = d.numeroPli;
    const TPosition h = d.positionHumain;
    x.carte = d.mains[h][carte];
    // The card the advice raised, when it was playable there.
    const int conseillee = c.r.conseils.cartes[static_cast<std::size_t>(d.numeroPli)];
    const bool conseilJouable = conseillee >= 1 && conseillee <= NB_CARTES_MAIN && d.jouables[h][conseillee] == 1 &&
                                d.mains[h][conseillee].enMain;
    const int expert = conseilJouable
                           ? conseillee
                           : ChoisirCarteExpert(d, suivi, c.options, c.r.poignee, h, c.GraineChoix(d), c.reglages);
    x.carteExpert = d.mains[h][expert >= 1 && expert <= NB_CARTES_MAIN ? expert : carte];
    if (expert == carte || expert < 1 || expert > NB_CARTES_MAIN) return x;
    const TConnaissance k = c.Connaissance(d, suivi, c.r.poignee);
    const auto mesure = PeserAlternatives(d, suivi, c.options, k, {{expert, c.r.poignee}, {carte, c.r.poignee}},
                                          c.GraineMesure(d), c.reglages, x.echantillons);
    x.gain = c.Part(d.preneur, mesure[0] - mesure[1], x.echantillons);
    return x;
}

// Walks the user's decisions in the order they were made, rebuilding the
// deal as it stood at each: `decider` is given each one, with the deal, the
// tracking, and what the user did; false from it stops the walk.
struct TParcours {
    std::function<bool(const TDonne&, TEnchere meilleure)> enchere;
    std::function<bool(const TDonne&)> ecart;
    std::function<bool(const TDonne&, const TSuivi&, int carte)> poignee;
    std::function<bool(const TDonne&, const TSuivi&, int carte)> carte;
};

void Parcourir(const TDonneARevoir& r, const TParcours& p) {
    const TDonne& f = r.donne;
    if (!Revisable(f)) return;
    const TPosition h = f.positionHumain;
    // 1. The user's bid, after those made before it.
    TEnchere meilleure = PASSE;
    TDonne d = AuxEncheres(f, meilleure);
    if (f.encheres[h] >= PASSE && !p.enchere(d, meilleure)) return;
    // 2. The discard, the dog in hand, when the user took and saw it.
    if (f.preneur == h && (f.contrat == PRISE || f.contrat == GARDE)) {
        for (int x = 1; x <= 4; ++x) d.encheres[x] = f.encheres[x];
        d.preneur = f.preneur;
        d.contrat = f.contrat;
        d.chienMontre = true;
        if (!p.ecart(d)) return;
    }
    // 3. The play, card by card, the tracking kept as the game keeps it;
    // the handful is offered at the user's first card.
    d = AuPremierPli(f);
    TSuivi suivi;
    NouvelleDonneSuivi(suivi);
    THasard hasardSuivi{static_cast<std::uint32_t>(GraineVue(d, -1))};
    InitialiserSuivi(d, suivi, hasardSuivi);
    TEtatChoix etat;
    for (int t = 1; t <= NB_PLIS; ++t) {
        const TPli& pli = f.historiquePlis[t];
        if (d.entame != pli.entame) return;
        for (int i = 0; i < 4; ++i) {
            const TPosition x = SiegeDuRang(pli.entame, i);
            const int k = pli.emplacement[x];
            CartesJouables(d, x);
            // A deal its own rules do not replay is not reviewed further.
            if (d.jouables[x][k] != 1 || !d.mains[x][k].enMain) return;
            if (x == h) {
                if (t == 1 && r.poigneeProposee && PoigneeMax(NombreAtoutsPoignee(d.mains[h])) > 0 &&
                    !p.poignee(d, suivi, k))
                    return;
                if (NbJouables(d.jouables[h]) > 1 && !p.carte(d, suivi, k)) return;
            }
            if (JouerCoup(d, suivi, etat, x, k)) FermerPliSuivi(d, suivi);
        }
    }
}

}  // namespace

std::uint64_t EmpreinteRevue(const TDonneARevoir& r) {
    const TDonne& d = r.donne;
    std::uint64_t h = 0x51A7E5u;
    Ajouter(h, static_cast<std::uint64_t>(d.positionHumain * 8 + d.premierAParler));
    for (int x = 1; x <= 4; ++x) {
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
            Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.mainsInitiales[x][j])));
            Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.mains[x][j])));
        }
        Ajouter(h, static_cast<std::uint64_t>(d.encheres[x] + 2));
    }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.chienInitial[j])));
        Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(d.chien[j])));
    }
    Ajouter(h, static_cast<std::uint64_t>(d.preneur * 8 + d.contrat));
    for (int t = 1; t <= NB_PLIS; ++t) {
        Ajouter(h, static_cast<std::uint64_t>(d.historiquePlis[t].entame));
        for (int x = 1; x <= 4; ++x) Ajouter(h, static_cast<std::uint64_t>(d.historiquePlis[t].emplacement[x]));
    }
    Ajouter(h, static_cast<std::uint64_t>(r.poignee * 2 + (r.poigneeProposee ? 1 : 0)));
    Ajouter(h, static_cast<std::uint64_t>(r.niveau));
    // The advice shown, when there was one: a deal without keeps its print.
    const TConseilsDonne& c = r.conseils;
    if (c.enchere != PAS_ENCORE || c.ecart[1].couleur != AUCUNE ||
        std::any_of(c.cartes.begin(), c.cartes.end(), [](std::int32_t k) { return k != 0; })) {
        Ajouter(h, static_cast<std::uint64_t>(c.enchere + 2));
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) Ajouter(h, static_cast<std::uint64_t>(NumeroCarte(c.ecart[j])));
        for (std::int32_t k : c.cartes) Ajouter(h, static_cast<std::uint64_t>(k));
    }
    return h;
}

int NombreDecisions(const TDonneARevoir& r) {
    int n = 0;
    const auto compter = [&n](auto&&...) {
        ++n;
        return true;
    };
    Parcourir(r, {compter, compter, compter, compter});
    return n;
}

TRevue RevoirDonne(const TDonneARevoir& r, const TReglagesRevue& reglages,
                   const std::function<bool(int, int)>& avancer) {
    const TPosition h = r.donne.positionHumain;
    TContexteRevue c{r, {}, {}};
    // The fixed rules, whatever the frequencies have learnt since: the same
    // deal gives the same figures at any later time.
    c.options.niveau = r.niveau;
    c.options.optionNiveauAdaptatif = 0;
    c.reglages.budget = reglages.budget;
    c.reglages.fils = reglages.fils;
    for (int x = 1; x <= 4; ++x) c.reglages.parRecherche[x] = x != h && r.niveau == NIVEAU_EXPERT;
    const int total = NombreDecisions(r);
    TRevue revue;
    const auto noter = [&](TDecision x) {
        revue.decisions.push_back(x);
        ++c.rang;
        return !avancer || avancer(c.rang, total);
    };
    Parcourir(
        r,
        {[&](const TDonne& d, TEnchere meilleure) { return noter(PeserEnchere(c, d, meilleure, r.donne.encheres[h])); },
         [&](const TDonne& d) { return noter(PeserEcart(c, d, r.donne.chien)); },
         [&](const TDonne& d, const TSuivi& suivi, int carte) {
             return noter(PeserPoignee(c, d, suivi, carte, r.poignee));
         },
         [&](const TDonne& d, const TSuivi& suivi, int carte) { return noter(PeserCarte(c, d, suivi, carte)); }});
    revue.complete = c.rang == total;
    return revue;
}

std::vector<int> DecisionsCouteuses(const TRevue& revue, int n) {
    std::vector<int> choisies;
    for (int i = 0; i < static_cast<int>(revue.decisions.size()); ++i)
        if (revue.decisions[static_cast<size_t>(i)].gain >= SEUIL_REVUE) choisies.push_back(i);
    std::stable_sort(choisies.begin(), choisies.end(), [&](int a, int b) {
        return revue.decisions[static_cast<size_t>(a)].gain > revue.decisions[static_cast<size_t>(b)].gain;
    });
    if (static_cast<int>(choisies.size()) > n) choisies.resize(static_cast<size_t>(std::max(n, 0)));
    return choisies;
}

}  // namespace quarvel
