// What each seat knows about the unseen cards, and where every card is.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/cartes.h"

namespace quarvel {

struct TSuivi {
    bool petitJoueDansPli = false;                  // the Petit was played in the current trick
    std::array<bool, 5> couleurJoueeParPreneur{};   // [suit 1..4] the taker has played that plain suit
    std::vector<std::pair<int, int>> journalRegles; // rules applied this deal: {rule, seat}
    std::array<bool, 101> regleDisponible{};        // [1..100]
};

struct TJeu;

// Starts the tracking of a deal, once the dog and the discard are settled.
void InitialiserSuivi(TJeu& jeu);
// Seat s is about to play slot k: record it in the trick history and in
// what every seat knows.
void NoterCarteJouee(TJeu& jeu, TPosition s, int k);
// The trick just closed: per-trick flags and the deductions panel.
void FinDePliSuivi(TJeu& jeu);

}  // namespace quarvel
