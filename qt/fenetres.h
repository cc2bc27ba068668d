// The windows of the program, created once at start in a fixed order and
// hidden or shown afterwards, never destroyed before the end.
#pragma once

#include <QWidget>
#include <memory>

#include "qt/fenetre_quarvel.h"
#include "qt/fenetre_splash.h"
#include "qt/hote.h"
#include "qt/plateforme_qt.h"
#include "ui/noms_accessibles.h"

namespace quarvel {
struct TJeu;
}

namespace quarvel::qt {

struct TFenetres {
    std::unique_ptr<INomsAccessibles> noms;  // the game's, for the host
    std::unique_ptr<Hote> hote;              // outlives every window
    std::unique_ptr<TfrmSplash> frmSplash;
    std::unique_ptr<TfrmFenetre> frmPoignee;
    std::unique_ptr<TfrmQuarvel> frmQuarvel;
    std::unique_ptr<TfrmFenetre> frmPliPrecedent, frmMains, frmScoreDetaille, frmTousPlis, frmStatistiques,
        frmHistorique;

    ~TFenetres();
    TFenetres() = default;
    TFenetres(TFenetres&&) = default;
    TFenetres& operator=(TFenetres&&) = default;
};

// Creates every window in order, each running its creation handler, and
// shows only the start-up window.
TFenetres CreerFenetres(TJeu& jeu, PlateformeQt& plateforme);

}  // namespace quarvel::qt
