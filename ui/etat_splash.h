// State of the start-up window TfrmSplash, where the user picks the language
// of the run, by the names of its controls.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/controles.h"

namespace quarvel {

// Borderless, centred on the screen.
struct TEtatSplash : TFenetre {
    TControle FrameSplash;                // group box holding the others
    TControle ImgLogo, lblCompanyProduct;
    TControle PanelStartFrench, PanelStartEnglish;

    TEtatSplash();
};

// FormCreate of the start-up window: scale it like the main window, centre
// it on the screen, write the product title and connect the two buttons.
void CreerFenetreSplash(TJeu& jeu);

// The two language buttons.
void PanelStartFrenchClick(TJeu& jeu);
void PanelStartEnglishClick(TJeu& jeu);

}  // namespace quarvel
