// The settings record: every stored field bears the name of its stored
// value. The stored values' table (ui/reglages) says what is stored and in
// which order; the fields the choices read come first, as their own record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ai/options_choix.h"
#include "ui/langue.h"

namespace quarvel {

struct TOptions : TOptionsChoix {
    std::uint32_t optionCouleurFondEcran = 0;
    std::uint32_t optionCouleurTableRonde = 0;
    std::uint32_t optionCouleurFondEcranPlis = 0;
    std::uint32_t optionCouleurFondEcranMains = 0;
    std::uint32_t optionCouleurFondEcranScores = 0;
    std::int32_t optionForceMain = 0;
    std::int32_t optionVitesseJeuDeLaCarte = 0;
    std::int32_t optionAttenteEntreChaquePli = 0;
    std::uint8_t optionVisibiliteConseilEnchere = 0;
    std::uint8_t optionVisibilitePointsPartieEnCours = 0;
    std::uint8_t optionVisibiliteDeductions = 0;
    std::uint8_t optionAuMoinsUneMainDePrise = 0;
    std::uint8_t optionProposePoignee = 0;
    std::uint8_t optionBarreOutils = 0;
    std::uint8_t optionBarreInfo = 0;
    std::uint8_t optionConseilCarte = 0;  // card advice from Expert at the user's turn
    std::int32_t optionNbDonnesChallenge = 0;
    std::int32_t optionRepartitionDonne = 0;
    std::array<std::array<std::int32_t, 5>, 4> highScores{};  // [row 1..3][col 1..4]
    // Strings start empty; a {} here crashes clang-tidy 14 (Debian 12).
    std::array<std::array<std::string, 5>, 4> nomsHighScores;
    std::array<std::int32_t, 5> scoresTotaux{};  // [seat 1..4]
    TLangue langue = TLangue::Aucune;            // never stored
    bool attenteAutomatique = false;             // derived by AppliquerOptions; never stored
    std::uint8_t verif = 0;                      // the store's "initialised" marker
    bool lue = false;                            // never stored: the store was read once this run
    bool lectureSignalee = false;                // never stored: a damaged store is told once per run
    bool ecritureSignalee = false;               // never stored: a failed save is told once until one works
};

}  // namespace quarvel
