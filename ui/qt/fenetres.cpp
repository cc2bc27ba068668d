#include "ui/qt/fenetres.h"

#include <QGuiApplication>
#include <QScreen>

#include "game/contexte.h"
#include "game/demarrage.h"

namespace quarvel::qt {

void MontrerMaximisee(QWidget& fenetre) {
    if (QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen())
        fenetre.setGeometry(ecran->availableGeometry());
    fenetre.showMaximized();
}

namespace {

// After a handler of the start-up window: the main window follows its record,
// and opens the first time the record asks for it.
void SuivreFenetrePrincipale(TJeu& jeu, TfrmQuarvel& frmQuarvel) {
    frmQuarvel.Rafraichir();
    if (jeu.fenetre.visible && !frmQuarvel.isVisible()) {
        if (jeu.fenetre.maximise)
            MontrerMaximisee(frmQuarvel);
        else
            frmQuarvel.show();
        frmQuarvel.activateWindow();
    }
}

}  // namespace

TFenetres CreerFenetres(TJeu& jeu, PlateformeQt& plateforme) {
    TFenetres f;
    // 1. The start-up window; it is the application's main window.
    CreerFenetreSplash(jeu);
    f.frmSplash = std::make_unique<TfrmSplash>(jeu);
    plateforme.fenetreApplication = f.frmSplash.get();
    // 2. The handful window will be created here.
    // 3. The main window: its FormCreate on the record, then the window.
    CreerFenetrePrincipale(jeu);
    f.frmQuarvel = std::make_unique<TfrmQuarvel>(jeu);
    plateforme.fenetrePrincipale = f.frmQuarvel.get();
    f.frmQuarvel->Rafraichir();
    // 4. The previous-trick, four-hands, score-sheet and all-tricks windows
    //    will be created here, in that order.

    TfrmQuarvel* principale = f.frmQuarvel.get();
    f.frmSplash->apresExecution = [&jeu, principale] { SuivreFenetrePrincipale(jeu, *principale); };
    // Only the start-up window is shown at first.
    jeu.splash.visible = true;
    f.frmSplash->Rafraichir();
    return f;
}

}  // namespace quarvel::qt
