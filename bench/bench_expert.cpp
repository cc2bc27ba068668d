// Expert's cost: the time of one choice at the default budget over the
// moments of real deals (median and 99th percentile), and how many samples
// and play-outs it gets through per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/expert.h"
#include "partie/jeu.h"
#include "partie/demarrage.h"
#include "game/jeu_carte.h"
#include "partie/nouvelle_donne.h"
#include "partie/pilote.h"
#include "partie/branchements.h"
#include "ui/disposition.h"
#include "ui/magasin.h"
#include "ui/reglages.h"
#include "partie/ordinateur.h"
#include "partie/textes.h"
#include "partie/jeu_carte.h"
#include "partie/reglages.h"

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
        CalculerEchelles(jeu.echelle, TEcran{});
        CreerFenetrePrincipale(jeu);
        BrancherFenetre(jeu);
        jeu.options.optionAuMoinsUneMainDePrise = 1;
        AppliquerOptions(jeu);
        TPilote pilote(jeu);
        std::vector<TMoment> v;
        NouvelleDonne(jeu, false);
        while (v.size() < 400) {
            const auto& d = jeu.donne;
            if (d.numeroPli >= 1 && d.numeroPli <= 18 && d.etatSuite == 0 && !d.ecartEnCours &&
                jeu.fenetre.TimerEntreCarte.actif) {
                TMoment m{d, jeu.suivi, d.joueurCourant};
                CartesJouables(m.donne, m.s);
                int n = 0;
                for (int j = 1; j <= 18; ++j) n += m.donne.jouables[m.s][j];
                if (n >= 2 && (v.empty() || v.back().donne.numeroPli != d.numeroPli || v.back().s != m.s))
                    v.push_back(m);
            }
            if (!pilote.Pas()) NouvelleDonne(jeu, false);
        }
        return v;
    }();
    return moments;
}

// One Expert choice per iteration at a budget (the default first), on one thread.
void BM_ChoixExpert(benchmark::State& state) {
    const auto& moments = Moments();
    TOptions options;
    const TReglagesExpert reglages{static_cast<std::int32_t>(state.range(0)), 1};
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
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["max_ms"] = ms.back();
    state.counters["echantillons/s"] = benchmark::Counter(static_cast<double>(echantillons), benchmark::Counter::kIsRate);
    state.counters["parties/s"] = benchmark::Counter(static_cast<double>(parties), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChoixExpert)
    ->ArgName("budget")
    ->Arg(BUDGET_EXPERT_DEFAUT)
    ->Arg(2 * BUDGET_EXPERT_DEFAUT)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400)
    ->UseRealTime();

// Dealing one sample alone, on the tightest moments (the last tricks).
void BM_TirerEchantillon(benchmark::State& state) {
    const auto& moments = Moments();
    std::vector<TConnaissance> connaissances;
    for (const auto& m : moments)
        if (m.donne.numeroPli >= state.range(0)) connaissances.push_back(ConnaissanceDe(m.donne, m.suivi, m.s));
    TGenerateurExpert g{1};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(TirerEchantillon(connaissances[i++ % connaissances.size()], g, lieux));
}
BENCHMARK(BM_TirerEchantillon)->ArgName("desLePli")->Arg(1)->Arg(12);

}  // namespace
