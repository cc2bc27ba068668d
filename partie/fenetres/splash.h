// The handlers of the window whose record is ui/etat_splash.h.
#pragma once

namespace quarvel {

struct TJeu;

// FormCreate of the start-up window: scale it like the main window, centre
// it on the screen, write the product title and connect the two buttons.
void CreerFenetreSplash(TJeu& jeu);

// The two language buttons.
void PanelStartFrenchClick(TJeu& jeu);
void PanelStartEnglishClick(TJeu& jeu);

}  // namespace quarvel
