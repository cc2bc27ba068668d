// Expert's cost: the time of one card choice, bid and discard at the default
// budget over the moments of real deals (median and 99th percentile), on
// every CPU the process may use and on one; how many samples it deals per
// second with the auction read and without; and how often a defender gives
// away a Petit it could have kept, at Pro and at Expert.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "ai/expert.h"
#include "ai/expert_enchere.h"
#include "ai/processeurs.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/disposition.h"
#include "ui/magasin.h"
#include "ui/reglages.h"

namespace {

using namespace quarvel;

struct TMoment {
    TDonne donne;
    TSuivi suivi;
    TPosition s;
};

// Moments of whole deals when a seat has a real choice (two playable cards
// or more), spread over every trick.
const std::vector<TMoment>& Moments() {
    static const std::vector<TMoment> moments = [] {
        HorlogePasAPas horloge(51'000'000);
        PlateformeMuette plateforme;
        MagasinMemoire magasin;
        TJeu jeu(horloge, plateforme, magasin);
        BrancherJeu(jeu);
        jeu.options.optionAuMoinsUneMainDePrise = 1;
        AppliquerOptions(jeu);
        TPilote pilote(jeu);
        std::vector<TMoment> v;
        NouvelleDonne(jeu, false);
        while (v.size() < 400) {
            const auto& d = jeu.donne;
            if (d.numeroPli >= 1 && d.numeroPli <= NB_PLIS && jeu.table.suite == TSuite::Aucune &&
                !jeu.table.ecartEnCours && jeu.fenetre.TimerEntreCarte.actif) {
                TMoment m{d, jeu.suivi, d.joueurCourant};
                CartesJouables(m.donne, m.s);
                if (NbJouables(m.donne.jouables[m.s]) >= 2 &&
                    (v.empty() || v.back().donne.numeroPli != d.numeroPli || v.back().s != m.s))
                    v.push_back(m);
            }
            if (!pilote.Pas()) NouvelleDonne(jeu, false);
        }
        return v;
    }();
    return moments;
}

// Every CPU the process may use: under taskset -c 0,1 the rows are fils:2.
int Fils() { return ProcesseursDisponibles(); }

void Centiles(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
}

// One Expert choice per iteration at a budget (the default first), on one
// thread or on all of them, with the deals drawn per sample to read the play
// (the default first; 1 reads nothing, to tell what the reading costs).
void BM_ChoixExpert(benchmark::State& state) {
    const auto& moments = Moments();
    TOptions options;
    TReglagesExpert reglages;
    reglages.budget = static_cast<std::int32_t>(state.range(0));
    reglages.fils = static_cast<std::int32_t>(state.range(1));
    reglages.candidats = static_cast<std::int32_t>(state.range(2));
    std::vector<double> ms;
    std::int64_t echantillons = 0, parties = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const TMoment& m = moments[i % moments.size()];
        TAvisExpert avis;
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
            ChoisirCarteExpert(m.donne, m.suivi, options, 0, m.s, static_cast<std::uint32_t>(i), reglages, &avis));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        echantillons += avis.echantillons;
        parties += avis.parties;
        ++i;
    }
    Centiles(state, ms);
    state.counters["echantillons/s"] =
        benchmark::Counter(static_cast<double>(echantillons), benchmark::Counter::kIsRate);
    state.counters["parties/s"] = benchmark::Counter(static_cast<double>(parties), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChoixExpert)
    ->ArgNames({"budget", "fils", "candidats"})
    ->Args({BUDGET_EXPERT_DEFAUT, 1, CANDIDATS_PAR_ECHANTILLON})
    ->Args({BUDGET_EXPERT_DEFAUT, 1, 1})
    ->Args({BUDGET_EXPERT_DEFAUT, Fils(), CANDIDATS_PAR_ECHANTILLON})
    ->Args({BUDGET_EXPERT_DEFAUT / 2, Fils(), CANDIDATS_PAR_ECHANTILLON})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400)
    ->UseRealTime();

// Dealing one sample alone, on the tightest moments (the last tricks), with
// the auction read (1) or not (0).
void BM_TirerEchantillon(benchmark::State& state) {
    const auto& moments = Moments();
    std::vector<TConnaissance> connaissances;
    for (const auto& m : moments)
        if (m.donne.numeroPli >= state.range(0)) {
            connaissances.push_back(ConnaissanceDe(m.donne, m.suivi, m.s));
            if (state.range(1) != 0) LireEncheres(m.donne, {}, connaissances.back());
        }
    TGenerateurExpert g{1};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(TirerEchantillon(connaissances[i++ % connaissances.size()], g, lieux));
    state.counters["echantillons/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TirerEchantillon)
    ->ArgNames({"desLePli", "encheres"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({12, 0})
    ->Args({12, 1});

// A moment of the auction (the second seat to speak) or of the discard (a
// taker holding the dog), from real deals.
struct TMomentContrat {
    TDonne donne;
    TPosition s = 0;
    TEnchere meilleure = PASSE;
};

const std::vector<TMomentContrat>& MomentsContrat(bool ecart) {
    static std::vector<TMomentContrat> parType[2];
    auto& v = parType[ecart ? 1 : 0];
    if (!v.empty()) return v;
    HorlogePasAPas horloge(52'000'000);
    PlateformeMuette plateforme;
    MagasinMemoire magasin;
    TJeu jeu(horloge, plateforme, magasin);
    BrancherJeu(jeu);
    jeu.options.optionAuMoinsUneMainDePrise = 1;
    AppliquerOptions(jeu);
    TPilote pilote(jeu);
    while (v.size() < 100) {
        NouvelleDonne(jeu, false);
        const auto& d = jeu.donne;
        if (!ecart) {
            v.push_back({d, PositionSuivante(d.premierAParler), jeu.contrat.meilleureEnchere});
            continue;
        }
        for (int pas = 0; pas < 200 && pilote.Pas(); ++pas)
            if (jeu.table.chienAffiche && d.preneur >= 1) {
                v.push_back({d, d.preneur, d.contrat});
                break;
            }
    }
    return v;
}

void BM_EnchereExpert(benchmark::State& state) {
    const auto& moments = MomentsContrat(false);
    TOptions options;
    TReglagesExpert reglages;
    reglages.fils = static_cast<std::int32_t>(state.range(0));
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = moments[i % moments.size()];
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(
            ChoisirEnchereExpert(m.donne, options, m.s, m.meilleure, static_cast<std::uint32_t>(i), reglages));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        ++i;
    }
    Centiles(state, ms);
}
BENCHMARK(BM_EnchereExpert)
    ->ArgName("fils")
    ->Arg(1)
    ->Arg(Fils())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->UseRealTime();

void BM_EcartExpert(benchmark::State& state) {
    const auto& moments = MomentsContrat(true);
    TOptions options;
    TReglagesExpert reglages;
    reglages.fils = static_cast<std::int32_t>(state.range(0));
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& m = moments[i % moments.size()];
        const auto debut = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ChoisirEcartExpert(m.donne, options, static_cast<std::uint32_t>(i), reglages));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        ++i;
    }
    Centiles(state, ms);
}
BENCHMARK(BM_EcartExpert)
    ->ArgName("fils")
    ->Arg(1)
    ->Arg(Fils())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->UseRealTime();

// Deals with a defender who played its Petit into a trick the taker won
// while it held another trump or the Excuse (it played one later, and a
// Petit that may go holds no trump above the table's), among deals played
// with every seat at one level; the deals shared among the threads.
void BM_PetitPerdu(benchmark::State& state) {
    const int niveau = static_cast<int>(state.range(0));
    constexpr int parFil = 12;
    const int fils = Fils();
    std::vector<int> jouees(static_cast<size_t>(fils)), perdues(static_cast<size_t>(fils));
    for (auto _ : state) {
        std::vector<std::thread> travail;
        for (int f = 0; f < fils; ++f)
            travail.emplace_back([&, f] {
                HorlogePasAPas horloge(53'000'000 + 7'919'113 * f);
                PlateformeMuette plateforme;
                MagasinMemoire magasin;
                TJeu jeu(horloge, plateforme, magasin);
                BrancherJeu(jeu);
                jeu.options.optionAuMoinsUneMainDePrise = 1;
                jeu.options.niveau = niveau;
                AppliquerOptions(jeu);
                TPilote pilote(jeu);
                for (int n = 0; n < parFil;) {
                    if (pilote.NouvelleDonneJouee() != TFinDonne::Jouee) continue;
                    ++n;
                    ++jouees[static_cast<size_t>(f)];
                    const auto& d = jeu.donne;
                    bool perdu = false;
                    for (int t = 1; t <= NB_PLIS && !perdu; ++t) {
                        const TPosition gagnant = t < NB_PLIS ? d.historiquePlis[t + 1].entame : d.entame;
                        for (TPosition x = 1; x <= 4; ++x) {
                            const int slot = d.historiquePlis[t].emplacement[x];
                            if (x == d.preneur || gagnant != d.preneur || !EstPetit(d.mains[x][slot])) continue;
                            for (int u = t + 1; u <= NB_PLIS; ++u)
                                perdu = perdu || d.mains[x][d.historiquePlis[u].emplacement[x]].couleur == ATOUT;
                        }
                    }
                    perdues[static_cast<size_t>(f)] += perdu ? 1 : 0;
                }
            });
        for (auto& t : travail) t.join();
    }
    int j = 0, p = 0;
    for (int f = 0; f < fils; ++f) {
        j += jouees[static_cast<size_t>(f)];
        p += perdues[static_cast<size_t>(f)];
    }
    state.counters["donnes"] = j;
    state.counters["petits_perdus"] = p;
}
BENCHMARK(BM_PetitPerdu)->ArgName("niveau")->Arg(4)->Arg(5)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
