// What every mode of the simulator shares: a game with quiet seams and the
// default settings, JSON output and the summary figures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ligne_commande.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/magasin.h"

namespace quarvel::sim {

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
template <class T> std::string JsonCartes(const T& cartes, int n) {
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

// A rate per second with three significant figures and at least one
// decimal: a few Expert deals a second read 0.250, not 0.
std::string Cadence(double parSeconde);

int LancerGenerer(const TLigneCommande& l);
// The main window laid out and wired on no screen, then the command line's
// settings over those just loaded, shown on it.
void PreparerTable(TJeu& jeu, const TLigneCommande& l);

int LancerDonnes(const TLigneCommande& l);
int LancerTournoi(const TLigneCommande& l);

}  // namespace quarvel::sim
