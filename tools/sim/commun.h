// What every mode of the simulator shares: the command line, a game with
// quiet seams and the default settings, JSON output and the summary figures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/contexte.h"
#include "ui/magasin.h"

namespace quarvel::sim {

struct TLigneCommande {
    std::string mode;            // "generer" or "donnes"
    int nombre = 0;              // N of the mode
    int force = 2;               // optionForceMain
    int niveau = 0;              // 1..4, 0 the default level
    bool auMoinsUnePrise = false;
    bool poignee = false;        // seat 1 declares the highest handful it may
    bool horlogeFixee = false;
    std::int64_t horloge = 0;    // ms after midnight of the first reading
    bool json = false;
};

// false with a message on a bad command line.
bool LireLigneCommande(int argc, char** argv, TLigneCommande& l, std::string& erreur);
std::string Usage();

// A game of its own: fixed or real clock, no window, the settings store in
// memory with the default settings; the user's settings are never touched.
class TSimulation {
public:
    explicit TSimulation(const TLigneCommande& l);
    TJeu& jeu() { return *jeu_; }

private:
    std::unique_ptr<IHorloge> horloge_;
    PlateformeMuette plateforme_;
    MagasinMemoire magasin_;
    std::unique_ptr<TJeu> jeu_;
};

// ["ATOUT21","ATOUT7",...]: picture names of slots 1..n.
template <class T>
std::string JsonCartes(const T& cartes, int n) {
    std::string s = "[";
    for (int k = 1; k <= n; ++k) {
        if (k > 1) s += ',';
        s += '"' + NomImageCarte(cartes[k]) + '"';
    }
    return s + ']';
}

// Candidates and time of each accepted deal, for the summary line.
class TMesures {
public:
    void Ajouter(int candidats, double ms);
    // The last line of every run: candidates per second, median and 99th
    // percentile of candidates and milliseconds per deal.
    std::string Resume(bool json) const;

private:
    std::vector<int> candidats_;
    std::vector<double> ms_;
};

int ModeGenerer(const TLigneCommande& l);
int ModeDonnes(const TLigneCommande& l);

}  // namespace quarvel::sim
