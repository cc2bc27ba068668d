// Scoring of a deal and the running scores.
#pragma once

namespace quarvel {

struct TJeu;

// Shows or hides the four running-score panels.
void BasculerScoresGlobaux(TJeu& jeu);

}  // namespace quarvel
