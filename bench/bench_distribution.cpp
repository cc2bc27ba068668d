// Candidate deals per second: shuffle of 1314..1413 exchanges, deal, tests A and B.
#include <benchmark/benchmark.h>

#include "game/distribution.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/distribution_partie.h"
#include "ui/magasin.h"

namespace {

void BM_DistribuerDonne(benchmark::State& state) {
    quarvel::HorlogePasAPas horloge(0);
    quarvel::PlateformeMuette plateforme;
    quarvel::MagasinMemoire magasin;
    // Built once before the timed loop, so its construction is not measured and each iteration
    // deals again on the same game object.
    auto jeu = std::make_unique<quarvel::TJeu>(horloge, plateforme, magasin);
    int jouables = 0;
    for (auto _ : state) {
        jouables += quarvel::DistribuerDonne(*jeu);
        benchmark::DoNotOptimize(jeu->paquet);
    }
    // Each iteration makes one call, so deals that fail the tests count too; kIsRate divides the
    // total by the measured time.
    state.counters["candidats/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A plain share, not a rate: a sum of 30 over 120 iterations shows 25.
    state.counters["jouables%"] = 100.0 * jouables / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DistribuerDonne);

}  // namespace
