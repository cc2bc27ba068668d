// A finished deal as the history keeps it: the cards as dealt, the bids, the
// discard, the user's handful and the eighteen tricks. It is enough to show
// the deal again in the review windows, to weigh the user's choices, and to
// deal the same cards again; everything else (who led each trick, who took
// it, the points, the score) follows from the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "contract/contrat.h"
#include "game/donne.h"

namespace quarvel {

struct TDonneJouee {
    std::string date;              // local time "2025-03-14T21:05"
    std::int32_t niveau = 1;       // 1 Débutant .. 5 Expert
    TPosition premierAParler = 1;  // bid first and led the first trick
    // Card numbers 1..78 (jeuDeCartes): the hands as dealt and sorted,
    // [seat 1..4][slot 1..18], and the dog as dealt [1..6].
    std::array<std::array<std::int32_t, NB_CARTES_MAIN + 1>, 5> mains{};
    std::array<std::int32_t, NB_CARTES_CHIEN + 1> chien{};
    std::array<TEnchere, 5> encheres{};  // [seat 1..4], PASSE .. GARDE CONTRE
    // The six cards the taker put aside for PRISE and GARDE; 0 otherwise.
    std::array<std::int32_t, NB_CARTES_CHIEN + 1> ecart{};
    std::int32_t poignee = 0;  // the user's handful, 0 none, 1..3
    // The game offered the user to declare a handful (the setting was on).
    bool poigneeProposee = true;
    // The card each seat played, [trick 1..18][seat 1..4].
    std::array<std::array<std::int32_t, 5>, NB_PLIS + 1> plis{};
    // Counted in the running scores and the statistics: false for a deal
    // played again or one with a move taken back.
    bool comptee = true;

    bool operator==(const TDonneJouee&) const = default;
};

// The finished deal `d` (after its 18th trick) with the user's handful; the
// date, the level and whether it counted are the caller's.
TDonneJouee GarderDonne(const TDonne& d, std::int32_t poignee);

// The deal of `r` played again by the rules into `d`: dealt, bid, the discard
// made, every card played in turn and every trick closed, as at the end of
// the deal. False, `d` then meaningless, when `r` cannot be a deal: a card
// twice or missing, bids out of turn, a discard the rules refuse, a card not
// in its seat's hand or not playable at its turn.
bool RefaireDonne(const TDonneJouee& r, TDonne& d);

// What the deal of `r` gave the user: the taker's score when seat 1 took,
// else what each defender paid or received. `d` is the deal rebuilt.
std::int32_t ScoreDuJoueur(const TDonne& d, const TDetailScore& score);

// The 78 card numbers in the order the pack is dealt from, so that dealing
// them (three by three from seat 1, the thirteenth to the dog) and sorting
// gives the hands and the dog of `r`: the saved order of a replay.
std::array<std::int32_t, NB_CARTES + 1> OrdreDeDonne(const TDonneJouee& r);

}  // namespace quarvel
