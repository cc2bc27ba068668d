// Whole deals through the driver (random play for every seat), and the cost
// of finding the playable cards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ai/choix.h"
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

struct Table {
    explicit Table(bool auMoinsUnePrise) : horloge(40'000'000), jeu(horloge, plateforme, magasin) {
        BrancherJeu(jeu);
        jeu.options.optionAuMoinsUneMainDePrise = auMoinsUnePrise ? 1 : 0;
        AppliquerOptions(jeu);
    }
    HorlogePasAPas horloge;
    PlateformeMuette plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
};

// One deal dealt, bid and, unless thrown in, played to the result panel.
void BM_DonneComplete(benchmark::State& state) {
    auto table = std::make_unique<Table>(state.range(0) != 0);
    TPilote pilote(table->jeu);
    std::int64_t jouees = 0;
    for (auto _ : state) {
        NouvelleDonne(table->jeu, false);
        jouees += pilote.JouerDonne() == TFinDonne::Jouee ? 1 : 0;
    }
    state.counters["donnes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["jouees%"] = 100.0 * static_cast<double>(jouees) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DonneComplete)->ArgName("auMoinsUnePrise")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same played deal again and again (a replay deals the saved cards,
// and the play differs with the clock): nearly all of it is the play.
void BM_DonneRejouee(benchmark::State& state) {
    auto table = std::make_unique<Table>(true);
    TPilote pilote(table->jeu);
    NouvelleDonne(table->jeu, false);
    while (pilote.JouerDonne() != TFinDonne::Jouee) NouvelleDonne(table->jeu, false);
    std::int64_t pas = 0;
    for (auto _ : state) {
        NouvelleDonne(table->jeu, true);
        const std::int64_t avant = pilote.nbPas;
        benchmark::DoNotOptimize(pilote.JouerDonne());
        pas += pilote.nbPas - avant;
    }
    state.counters["donnes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pas/donne"] = static_cast<double>(pas) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DonneRejouee)->Unit(benchmark::kMicrosecond);

// The deal states at which a computer seat was about to choose its card,
// each in a game of its own.
std::vector<std::unique_ptr<Table>> EtatsDeJeu(int n) {
    Table source(true);
    TPilote pilote(source.jeu);
    std::vector<std::unique_ptr<Table>> etats;
    NouvelleDonne(source.jeu, false);
    while (static_cast<int>(etats.size()) < n) {
        const auto& d = source.jeu.donne;
        if (source.jeu.fenetre.TimerEntreCarte.actif && d.numeroPli <= NB_PLIS && d.joueurCourant != d.positionHumain) {
            etats.push_back(std::make_unique<Table>(true));
            etats.back()->jeu.donne = d;
            etats.back()->jeu.suivi = source.jeu.suivi;
            etats.back()->jeu.choix = source.jeu.choix;
            etats.back()->jeu.hasard = source.jeu.hasard;
        }
        if (!pilote.Pas()) NouvelleDonne(source.jeu, false);
    }
    return etats;
}

void BM_CartesJouables(benchmark::State& state) {
    const auto etats = EtatsDeJeu(64);
    std::size_t i = 0;
    for (auto _ : state) {
        TJeu& jeu = etats[i++ % etats.size()]->jeu;
        CartesJouables(jeu, jeu.donne.joueurCourant);
        benchmark::DoNotOptimize(jeu.donne.jouables);
    }
}
BENCHMARK(BM_CartesJouables);

// One card choice at level Pro, timed one by one over the choices of many
// deals: the median and the 99th percentile of a single choice.
void BM_ChoisirCarte(benchmark::State& state) {
    auto etats = EtatsDeJeu(256);
    struct Choix {
        TJeu* jeu;
        std::array<std::int32_t, NB_CARTES_MAIN + 1> jouables;
        std::uint32_t graine;
    };
    std::vector<Choix> choix;
    for (auto& e : etats) {
        TJeu& jeu = e->jeu;
        const TPosition s = jeu.donne.joueurCourant;
        CartesJouables(jeu, s);
        if (NbJouables(jeu.donne.jouables[s]) > 1) choix.push_back({&jeu, jeu.donne.jouables[s], jeu.hasard.graine});
    }
    std::vector<double> ns;
    ns.reserve(1 << 20);
    std::size_t i = 0;
    for (auto _ : state) {
        Choix& c = choix[i++ % choix.size()];
        const TPosition s = c.jeu->donne.joueurCourant;
        c.jeu->donne.jouables[s] = c.jouables;
        c.jeu->hasard.graine = c.graine;
        const auto debut = std::chrono::steady_clock::now();
        ChoisirCarte(*c.jeu, s);
        const auto fin = std::chrono::steady_clock::now();
        const double duree = std::chrono::duration<double>(fin - debut).count();
        state.SetIterationTime(duree);
        if (ns.size() < ns.capacity()) ns.push_back(duree * 1e9);
    }
    std::sort(ns.begin(), ns.end());
    if (!ns.empty()) {
        state.counters["mediane_ns"] = ns[ns.size() / 2];
        state.counters["p99_ns"] = ns[std::min(ns.size() - 1, ns.size() * 99 / 100)];
    }
    state.counters["situations"] = static_cast<double>(choix.size());
}
BENCHMARK(BM_ChoisirCarte)->UseManualTime();

}  // namespace
