#include "ui/qt/fenetres.h"

#include "game/contexte.h"
#include "game/demarrage.h"

namespace quarvel::qt {

// The windows go before the host they are inscribed on, the last made first.
TFenetres::~TFenetres() {
    frmQuarvel.reset();
    frmSplash.reset();
}

TFenetres CreerFenetres(TJeu& jeu, PlateformeQt& plateforme) {
    TFenetres f;
    f.hote = std::make_unique<Hote>(jeu);
    plateforme.hote = f.hote.get();
    // 1. The start-up window; it is the application's main window.
    CreerFenetreSplash(jeu);
    f.frmSplash = std::make_unique<TfrmSplash>(*f.hote);
    plateforme.fenetreApplication = f.frmSplash.get();
    // 2. The main window: its FormCreate on the record, then the window.
    CreerFenetrePrincipale(jeu);
    f.frmQuarvel = std::make_unique<TfrmQuarvel>(*f.hote);
    plateforme.fenetrePrincipale = f.frmQuarvel.get();

    // Only the start-up window is shown at first.
    jeu.splash.visible = true;
    f.hote->Rafraichir();
    return f;
}

}  // namespace quarvel::qt
