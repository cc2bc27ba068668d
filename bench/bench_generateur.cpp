// The deal generator: one candidate (shuffle, deal, tests A and B, four
// evaluations), and for each forced strength the candidates per second and
// the time per accepted deal, with the median and 99th percentile of the
// candidates an accepted deal needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "contract/evaluation.h"
#include "game/distribution.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/distribution_partie.h"
#include "partie/table/generateur.h"
#include "ui/magasin.h"

namespace {

struct TJeuBench {
    quarvel::HorlogePasAPas horloge{0};
    quarvel::PlateformeMuette plateforme;
    quarvel::MagasinMemoire magasin;
    quarvel::TJeu jeu{horloge, plateforme, magasin};
};

void BM_Candidat(benchmark::State& state) {
    auto b = std::make_unique<TJeuBench>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quarvel::DistribuerDonne(b->jeu));
        quarvel::EvaluerMains(b->jeu.donne, b->jeu.contrat.evaluations);
        benchmark::DoNotOptimize(b->jeu.contrat.evaluations);
    }
    state.counters["candidats/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Candidat);

void BM_EvaluerMain(benchmark::State& state) {
    auto b = std::make_unique<TJeuBench>();
    quarvel::DistribuerDonne(b->jeu);
    int s = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quarvel::EvaluerMain(b->jeu.donne.mains[s]));
        s = s % 4 + 1;
    }
}
BENCHMARK(BM_EvaluerMain);

// Nearest-rank percentile.
double Centile(std::vector<int> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto rang = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rang, 1, v.size()) - 1];
}

// One iteration is one accepted deal with the forced strength of the argument.
void BM_GenererDonne(benchmark::State& state) {
    auto b = std::make_unique<TJeuBench>();
    b->jeu.options.optionForceMain = static_cast<int>(state.range(0));
    std::vector<int> candidats;
    candidats.reserve(1 << 20);
    for (auto _ : state) {
        const int c = quarvel::GenererDonne(b->jeu);
        if (candidats.size() < candidats.capacity()) candidats.push_back(c);
    }
    double total = 0;
    for (int c : candidats) total += c;
    state.counters["candidats/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["cand/donne"] = total / static_cast<double>(candidats.size());
    state.counters["cand_mediane"] = Centile(candidats, 0.5);
    state.counters["cand_p99"] = Centile(candidats, 0.99);
}
BENCHMARK(BM_GenererDonne)->DenseRange(1, 6)->ArgName("force")->Unit(benchmark::kMicrosecond);

}  // namespace
