// State of the start-up window TfrmSplash, where the user picks the language
// of the run, by the names of its controls.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/controles.h"

namespace quarvel {

struct TEtatSplash {
    // The window itself: borderless, centred on the screen.
    TRect design{0, 0, 421, 307};
    TRect geometrie;                      // scaled and centred, screen pixels
    std::int64_t couleur = 0x008BA930;
    bool visible = false;

    TControle FrameSplash;                // group box holding the others
    TControle ImgLogo, lblCompanyProduct;
    TControle PanelStartFrench, PanelStartEnglish;

    // Every control in creation order, parents first.
    std::vector<TControle*> controles;

    TEtatSplash();
    TEtatSplash(const TEtatSplash&) = delete;
    TEtatSplash& operator=(const TEtatSplash&) = delete;
};

// FormCreate of the start-up window: scale it like the main window, centre
// it on the screen, write the product title and connect the two buttons.
void CreerFenetreSplash(TJeu& jeu);

// The two language buttons.
void PanelStartFrenchClick(TJeu& jeu);
void PanelStartEnglishClick(TJeu& jeu);

}  // namespace quarvel
