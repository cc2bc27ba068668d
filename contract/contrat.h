// State of the contract subsystem that lives beside the deal: evaluations,
// the auction in progress, the deal generator's counters, the handful.
#pragma once

#include <array>
#include <cstdint>

#include "game/cartes.h"

namespace quarvel {

// Every figure of the taker's score, in the order the score sheet writes
// them: the result text and the sheet are both filled from this one value.
struct TDetailScore {
    int points = 0;  // P: the taker's points, halves to the even neighbour
    int pointsAFaire = 0;
    int auDessusContrat = 0;  // P - pointsAFaire
    bool fait = false;        // the contract is made
    int primePetit = 0;       // +10, -10 or 0 (no petit au bout)
    int apresPetit = 0;
    int constante = 0;  // +25 or -25
    int apresConstante = 0;
    int coefficient = 0;  // 1, 2, 4 or 6
    int apresCoefficient = 0;
    int primePoignee = 0;  // +-20, 30, 40 or 0 (no handful)
    int apresPoignee = 0;
    int final = 0;  // three times the above: the taker's result
};

struct TEtatContrat {
    std::array<TEnchere, 5> evaluations{};  // bid each hand is worth, by seat
    TEnchere meilleureEnchere = 0;
    std::int32_t nbEncheres = 0;
    std::int32_t nbDonnesPasse = 0;   // all-pass deals in a row (deal generator)
    TPosition echangeDonne = 0;       // seat whose hand went to seat 1 in the last new deal, 0 none
    std::int32_t poignee = 0;         // the user's handful declaration, 0 none
    bool propositionPoignee = false;  // a handful offer waits for an answer
    TDetailScore score;               // the finished deal's, for the result text and the sheet

    // The discard. Row positions 1..24 of the user's choice hold hand slot
    // k (1..18) or dog slot j (stored 18 + j).
    std::array<bool, NB_CARTES_RANGEE + 1> selectionEcart{};
    std::int32_t nbCartesEcart = 0;
    std::array<std::int32_t, NB_CARTES_RANGEE + 1> positionEcart{};
    std::array<std::int32_t, NB_CARTES_CHIEN + 1>
        origineEcart{};  // 1..18 hand slot as dealt, 19..24 dog slot, -1 unset
};

}  // namespace quarvel
