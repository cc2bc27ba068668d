// Connects every control, menu item, timer and key of the main window to
// the game procedure it runs.
#pragma once

namespace quarvel {

struct TJeu;

void BrancherFenetre(TJeu& jeu);

}  // namespace quarvel
