// The one state of the deal in progress.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/cartes.h"

namespace quarvel {

// Why a card of a hand is playable now, for the card tracking.
struct TRaisonJeu {
    std::int32_t code = -1;
    std::int32_t atout = 0;
    std::int32_t couleur = 0;
};

// The Petit in the last trick, and the side that took it. The codes are
// those of the simulator's output.
enum class TPetitAuBout : std::int32_t { Aucun = 0, Preneur = 1, Defense = 2 };

// Two lists name TDonne's fields by hand, the journal's digest of a deal in
// progress (EmpreinteDonne) and the deal back at its first trick
// (RemettreAuPremierPli): a field added here must be weighed for both, and
// tests/core/donne_test.cpp counts the fields to say so.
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
    TChien chien{};
    TChien chienInitial{};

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
    std::array<TPli, NB_PLIS + 1> historiquePlis{};
    std::int32_t demiPointsPreneur = 0;
    std::int32_t demiPointsDefense = 0;
    std::int32_t boutsPreneur = 0;
    std::int32_t boutsDefense = 0;
    std::int32_t pointsAFaire = 0;
    TPetitAuBout petitAuBout = TPetitAuBout::Aucun;

    // What each seat may play now, and why
    std::array<TJouables, 5> jouables{};
    std::array<std::array<TRaisonJeu, NB_CARTES_MAIN + 1>, 5> raisonsJeu{};
};

// The deal as its first trick starts, led by `entame`: the hands and the
// dog as they are, nothing of the play left (the trick, the tricks, the
// counts, the playable rows and their reasons).
void RemettreAuPremierPli(TDonne& d, TPosition entame);

// After the last trick: numeroPli is then NB_PLIS + 1 until the next deal.
inline bool DonneFinie(const TDonne& d) { return d.numeroPli > NB_PLIS; }

// Everything that must hold between two inputs: the 78 cards each in one
// place, the hand sizes, the half points and oudlers counted so far (182
// half points at the end). Empty when all holds, else what is wrong.
std::string VerifierDonne(const TDonne& d);
// Once the taker has put the shown dog's cards aside: the discard holds no
// trump, Excuse or king. Empty when it holds, or when no dog was shown.
std::string VerifierEcart(const TDonne& d);

}  // namespace quarvel
