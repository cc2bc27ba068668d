// The end of a deal as the table shows it: the score, the running scores,
// the result panel.
#pragma once

namespace quarvel {

struct TJeu;

// The signed value per defender of the finished deal; the taker wins or
// loses three times it.
int ScorePreneur(const TJeu& jeu);
// Scores the deal after the 18th trick and shows the result panel.
void FinDeDonne(TJeu& jeu);
// menuInitScores: asks, then sets the four running scores to 0.
void InitialiserScores(TJeu& jeu);
// Shows or hides the four running-score panels.
void BasculerScoresGlobaux(TJeu& jeu);

}  // namespace quarvel
