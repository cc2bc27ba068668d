// The table between two inputs, as the sequencer and the windows leave it:
// what waits for a continue, what lies on display, whether the user may
// play, and the selections of the windows. The deal itself, which the
// rules read, is TDonne; nothing below partie/ reads this record.
#pragma once

#include <array>
#include <cstdint>

#include "game/cartes.h"
#include "game/donne.h"

namespace quarvel {

// What the deal waits for before it goes on. The codes are part of the
// journal's digest of a deal in progress: keep them.
enum class TSuite : std::int32_t {
    Aucune = 0,    // nothing: the deal runs on its own, or waits for a card or a bid
    Attendue = 1,  // a finished auction or trick, or the discard made: a continue goes on
    Chien = 2,     // the dog laid out: a continue takes it away
};

struct TEtatTable {
    TSuite suite = TSuite::Aucune;
    bool ecartEnCours = false;                                // the user chooses the discard
    bool chienAffiche = false;                                // the dog lies face up on the table
    bool pliAffiche = false;                                  // a complete trick lies on the table
    bool humainPeutJouer = false;                             // the user's turn: a click on a playable card plays it
    TPosition enchereEnAttente = 0;                           // computer seat whose bid the next tick shows
    bool scoresVisibles = false;                              // the running scores are on the table
    std::array<bool, NB_CARTES_MAIN + 1> selectionPoignee{};  // the cards picked in the handful window [1..18]
    std::int32_t nbCartesPoignee = 0;
};

// The phases of a deal, each recognised from the deal and the table. Aucune
// before the first deal of a run; a new deal or a replay, from any phase,
// goes back to Enchere.
enum class TPhase {
    Aucune,        // nothing dealt yet
    Enchere,       // numeroPli 0, nothing waits
    EnchereFinie,  // numeroPli 0, a continue awaited
    ChienAffiche,  // the dog on display
    Ecart,         // the user's discard
    PretAJouer,    // numeroPli 1, a continue awaited: the contract shown, play next
    PliEnCours,    // numeroPli 1..18, nothing waits
    PliFini,       // a complete trick on the table, waiting for a continue
    DonneFinie,    // numeroPli 19, the result shown
};
TPhase PhaseDonne(const TDonne& d, const TEtatTable& t);

// The deal's invariants (VerifierDonne), and once the discard is made, that
// it holds no trump, Excuse or king. Empty when all holds.
std::string VerifierTable(const TDonne& d, const TEtatTable& t);

}  // namespace quarvel
