// Creation of the main window's state, in the order the game relies on.
#pragma once

namespace quarvel {

struct TJeu;

// FormCreate of the main window. The Qt side makes the picture loader
// (step 1) before calling this.
void CreerFenetrePrincipale(TJeu& jeu);

}  // namespace quarvel
