// The computer seats as the game calls them: the level of a seat, its card
// by the rules or by Expert, and the card Expert advises the user.
#pragma once

#include <cstdint>

#include <array>
#include <functional>

#include "ai/expert.h"
#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// The level seat s plays at: the settings' level, or the simulator's level
// for that seat when it sets one.
std::int32_t NiveauDuSiege(const TJeu& jeu, TPosition s);

// Narrows the playable row of computer seat s (at least two playable slots)
// by the rules: one slot when a rule retained a card.
void ChoisirCarte(TJeu& jeu, TPosition s);

// In the game (level 5, after CartesJouables): a forced card at once, else
// one draw of the game's generator seeds the choice.
int EmplacementExpert(TJeu& jeu, TPosition s);
// The card Expert would play for seat s now (card advice): its playable row
// is computed on a copy, and the seed comes from the deal, so the game's
// generator is not touched. 0 when s has no card to play.
int ConseilExpert(const TJeu& jeu, TPosition s);
// The same choice as a computation holding copies of all it reads, so that
// it may run on another thread while the game goes on.
std::function<int()> CalculConseilExpert(const TJeu& jeu, TPosition s);

// The settings of an Expert choice in the game: the run's budget, and the
// seats that bid by search.
TReglagesExpert ReglagesExpert(const TJeu& jeu);
// In the game: one draw of the game's generator seeds the choice (none when
// there is nothing to choose).
TEnchere EnchereExpert(TJeu& jeu, TPosition s);
TChien EcartExpert(TJeu& jeu);
// What Expert would bid for seat s now, or discard for the taker (advice):
// seeded from the deal, the game's generator untouched.
TEnchere ConseilEnchereExpert(const TJeu& jeu, TPosition s);
TChien ConseilEcartExpert(const TJeu& jeu);
// The same, as computations holding copies of all they read.
std::function<TEnchere()> CalculConseilEnchereExpert(const TJeu& jeu, TPosition s);
std::function<TChien()> CalculConseilEcartExpert(const TJeu& jeu);

// The slot JeuOrdinateur plays for seat s (after CartesJouables); 0 when
// none is playable.
int EmplacementOrdinateur(TJeu& jeu, TPosition s);

}  // namespace quarvel
