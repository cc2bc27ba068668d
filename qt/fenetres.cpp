#include "qt/fenetres.h"

#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/fenetre_poignee.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/splash.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "qt/accessibilite_qt.h"

namespace quarvel::qt {

// The windows go before the host they are inscribed on, the last made first.
TFenetres::~TFenetres() {
    frmHistorique.reset();
    frmStatistiques.reset();
    frmTousPlis.reset();
    frmScoreDetaille.reset();
    frmMains.reset();
    frmPliPrecedent.reset();
    frmQuarvel.reset();
    frmPoignee.reset();
    frmSplash.reset();
}

TFenetres CreerFenetres(TJeu& jeu, PlateformeQt& plateforme) {
    TFenetres f;
    InstallerAccessibilite();
    f.noms = std::make_unique<TNomsAccessiblesJeu>(jeu);
    f.hote = std::make_unique<Hote>(*f.noms);
    Hote& hote = *f.hote;
    plateforme.hote = &hote;
    // 1. The start-up window; it is the application's main window.
    CreerFenetreSplash(jeu);
    f.frmSplash = std::make_unique<TfrmSplash>(hote, jeu.splash);
    plateforme.fenetreApplication = f.frmSplash.get();
    // 2. The handful window.
    CreerFenetrePoignee(jeu);
    f.frmPoignee = std::make_unique<TfrmFenetre>(hote, jeu.fPoignee);
    // 3. The main window: its FormCreate on the record, its controls wired
    //    to the game, then the window.
    CreerFenetrePrincipale(jeu);
    BrancherFenetre(jeu);
    f.frmQuarvel = std::make_unique<TfrmQuarvel>(hote, jeu.fenetre);
    plateforme.fenetrePrincipale = f.frmQuarvel.get();
    // 4. The review windows, in their order; they belong to the main window
    //    so that they stay above it.
    CreerFenetresVues(jeu);
    QWidget* principale = f.frmQuarvel.get();
    const Qt::WindowFlags dialogue = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    f.frmPliPrecedent = std::make_unique<TfrmFenetre>(hote, jeu.fPliPrecedent, dialogue, principale);
    f.frmMains =
        std::make_unique<TfrmFenetre>(hote, jeu.fMains, dialogue | Qt::WindowContextHelpButtonHint, principale);
    f.frmScoreDetaille = std::make_unique<TfrmFenetre>(hote, jeu.fScoreDetaille, dialogue, principale);
    f.frmTousPlis = std::make_unique<TfrmFenetre>(hote, jeu.fTousPlis, dialogue, principale);
    // 5. The statistics and history windows, their records made ready by
    //    the carnet.
    f.frmStatistiques = std::make_unique<TfrmFenetre>(hote, jeu.fStatistiques, dialogue, principale);
    f.frmHistorique = std::make_unique<TfrmFenetre>(hote, jeu.fHistorique, dialogue, principale);

    // Only the start-up window is shown at first.
    jeu.splash.visible = true;
    hote.Rafraichir();
    return f;
}

}  // namespace quarvel::qt
