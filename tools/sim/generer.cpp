// --generer N: N new deals from the deal generator in a row, no auction,
// no play; one JSON line per accepted deal with --json.
#include <chrono>
#include <cstdio>

#include "commun.h"
#include "game/distribution.h"
#include "partie/table/distribution_partie.h"
#include "partie/table/generateur.h"

namespace quarvel::sim {

namespace {

std::string JsonDonne(const TJeu& jeu, int k, int candidats) {
    const auto& d = jeu.donne;
    std::string s =
        "{\"donne\": " + std::to_string(k) + ", \"candidats\": " + std::to_string(candidats) + ", \"mains\": [";
    for (int p = 1; p <= 4; ++p) s += (p > 1 ? "," : "") + JsonCartes(d.mains[p], NB_CARTES_MAIN);
    s += "], \"chien\": " + JsonCartes(d.chien, 6) + ", \"evaluations\": [";
    for (int p = 1; p <= 4; ++p) s += (p > 1 ? "," : "") + std::to_string(jeu.contrat.evaluations[p]);
    return s + "]}";
}

}  // namespace

int LancerGenerer(const TLigneCommande& l) {
    TSimulation sim(l);
    TJeu& jeu = sim.jeu();
    TMesures mesures;
    for (int k = 1; k <= l.nombre; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        const int candidats = GenererDonne(jeu);
        const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
        mesures.Ajouter(candidats, duree.count());
        if (!l.json) continue;
        // Sorted as a new deal sorts them before the auction.
        TrierMains(jeu);
        TrierChien(jeu);
        std::puts(JsonDonne(jeu, k, candidats).c_str());
    }
    std::puts(mesures.Resume(l.json).c_str());
    return 0;
}

}  // namespace quarvel::sim
