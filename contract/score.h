// Scoring of a deal and the running scores.
#pragma once

namespace quarvel {

struct TJeu;

// Shows or hides the four running-score panels.
void BasculerScoresGlobaux(TJeu& jeu);

}  // namespace quarvel

namespace quarvel {

struct TDonne;

// The signed value per defender of the finished deal; the taker wins or
// loses three times it. The first form reads the deal and the user's
// handful (0 none) alone.
int ScorePreneur(const TDonne& d, int poignee);
int ScorePreneur(const TJeu& jeu);
// Scores the deal after the 18th trick and shows the result panel.
void FinDeDonne(TJeu& jeu);
// menuInitScores: asks, then sets the four running scores to 0.
void InitialiserScores(TJeu& jeu);

}  // namespace quarvel
