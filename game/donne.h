// The one state of the deal in progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/cartes.h"

namespace quarvel {

using TMain = std::array<TCarte, 19>;  // slots [1..18]; 24 places while the taker holds the dog

// Why a card of a hand is playable now, for the card tracking.
struct TRaisonJeu {
    std::int32_t code = -1;
    std::int32_t atout = 0;
    std::int32_t couleur = 0;
};

struct TDonne {
    // Seats and contract
    TPosition positionHumain = 1;
    TPosition premierAParler = 3;  // so the first deal of a run starts with seat 4
    std::array<TEnchere, 5> encheres{};
    TPosition preneur = 0;
    TEnchere contrat = 0;
    bool donneRejouee = false;
    // A move of the user's was taken back: the deal counts no more than a
    // replay does.
    bool coupRepris = false;
    bool chienMontre = false;

    // Cards
    std::array<TMain, 5> mains{};
    std::array<TMain, 5> mainsInitiales{};
    std::array<TCarte, 7> chien{};
    std::array<TCarte, 7> chienInitial{};

    // The trick in progress
    std::int32_t numeroPli = 0;
    TPosition entame = 0;
    TPosition joueurCourant = 0;
    std::int32_t nbCartesPli = 0;
    std::array<TCarte, 5> pliEnCours{};
    TCouleur couleurDemandee = 0;
    std::int32_t rangDemande = 0;
    std::int32_t atoutMaxPli = 0;

    // History and tallies
    std::array<TPli, 19> historiquePlis{};
    std::int32_t demiPointsPreneur = 0;
    std::int32_t demiPointsDefense = 0;
    std::int32_t boutsPreneur = 0;
    std::int32_t boutsDefense = 0;
    std::int32_t pointsAFaire = 0;
    std::int32_t petitAuBout = 0;

    // Sequencer and play state
    std::int32_t etatSuite = 0;
    bool ecartEnCours = false;
    bool chienAffiche = false;
    bool pliAffiche = false;
    bool humainPeutJouer = false;
    std::array<std::array<std::int32_t, 19>, 5> jouables{};
    std::array<std::array<TRaisonJeu, 19>, 5> raisonsJeu{};

    TDonne() {
        for (auto& c : pliEnCours) c.couleur = AUCUNE;
    }
};

// The phases of a deal, each recognised from the deal's own flags. Aucune
// before the first deal of a run; a new deal or a replay, from any phase,
// goes back to Enchere.
enum class TPhase {
    Aucune,        // nothing dealt yet
    Enchere,       // numeroPli 0, etatSuite 0
    EnchereFinie,  // numeroPli 0, etatSuite 1: waits for a continue
    ChienAffiche,  // the dog on display
    Ecart,         // the user's discard
    PretAJouer,    // numeroPli 1, etatSuite 1: the contract shown, play next
    PliEnCours,    // numeroPli 1..18, etatSuite 0
    PliFini,       // a complete trick on the table, waiting for a continue
    DonneFinie,    // numeroPli 19, the result shown
};
TPhase PhaseDonne(const TDonne& d);

// Everything that must hold between two inputs: the 78 cards each in one
// place, the hand sizes, the half points and oudlers counted so far (182
// half points at the end), a discard without trump or king. Empty when all
// holds, else what is wrong.
std::string VerifierDonne(const TDonne& d);

}  // namespace quarvel
