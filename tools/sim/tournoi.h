// The duplicate match of --tournoi, deal by deal, apart from its printing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/cartes.h"
#include "ligne_commande.h"

namespace quarvel::sim {

// One deal of the match: [0] seat 1 at level A, [1] at level B.
struct TResultatDonne {
    bool joue = false;            // both arms ended, played or thrown in
    std::array<int, 2> score{};   // seat 1's score
    std::array<bool, 2> gagne{};  // seat 1's side won
    // The taker and the contract, 0 for a deal thrown in.
    std::array<TPosition, 2> preneur{};
    std::array<TEnchere, 2> contrat{};
};

// The l.nombre deals of the match, in order; the same whatever l.fils.
std::vector<TResultatDonne> JouerTournoi(const TLigneCommande& l);

// The deal's JSON line: its number, each arm's taker, contract and score.
std::string LigneDonne(int numero, const TResultatDonne& r);

}  // namespace quarvel::sim
