// State of the start-up window TfrmSplash, where the user picks the language
// of the run, by the names of its controls.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/controles.h"

namespace quarvel {

// Borderless, centred on the screen.
struct TEtatSplash : TFenetre {
    TControle FrameSplash;  // group box holding the others
    TControle ImgLogo, lblCompanyProduct;
    TControle PanelStartFrench, PanelStartEnglish;

    TEtatSplash();
};

}  // namespace quarvel
