// Scoring of a deal and the running scores.
#pragma once

namespace quarvel {

struct TJeu;

// Shows or hides the four running-score panels.
void BasculerScoresGlobaux(TJeu& jeu);

}  // namespace quarvel

#include <cstdint>

#include "contract/contrat.h"

namespace quarvel {

struct TDonne;

// The taker's score of a finished deal with the user's handful `poignee`.
TDetailScore DetaillerScore(const TDonne& d, std::int32_t poignee);

// The signed value per defender of the finished deal; the taker wins or
// loses three times it.
int ScorePreneur(const TJeu& jeu);
// Scores the deal after the 18th trick and shows the result panel.
void FinDeDonne(TJeu& jeu);
// menuInitScores: asks, then sets the four running scores to 0.
void InitialiserScores(TJeu& jeu);

}  // namespace quarvel
