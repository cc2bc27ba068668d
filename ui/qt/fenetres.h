// The windows of the program, created once at start in a fixed order and
// hidden or shown afterwards, never destroyed before the end.
#pragma once

#include <QWidget>
#include <memory>

#include "ui/qt/fenetre_quarvel.h"
#include "ui/qt/fenetre_splash.h"
#include "ui/qt/plateforme_qt.h"

namespace quarvel::qt {

struct TFenetres {
    std::unique_ptr<TfrmSplash> frmSplash;
    // frmPoignee (TfrmPoignee) is created here, between the two.
    std::unique_ptr<TfrmQuarvel> frmQuarvel;
    // Then frmPliPrecedent, frmMains, frmScoreDetaille and frmTousPlis.
};

// Creates every window in order, each running its creation handler, and
// shows only the start-up window.
TFenetres CreerFenetres(TJeu& jeu, PlateformeQt& plateforme);

// Opens a window maximised. Without a window manager (Xvfb) a maximised
// window keeps its size, so it is first given the screen's available area.
void MontrerMaximisee(QWidget& fenetre);

}  // namespace quarvel::qt
