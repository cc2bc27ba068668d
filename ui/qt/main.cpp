// QUARVEL 99: French Tarot against three computer players.
#include <QApplication>
#include <QIcon>

#include "game/contexte.h"
#include "ui/branchements.h"
#include "ui/disposition.h"
#include "ui/qt/fenetres.h"
#include "ui/qt/magasin_qt.h"
#include "ui/qt/plateforme_qt.h"
#include "ui/qt/polices.h"

using namespace quarvel;

int main(int argc, char* argv[]) {
    // 1. The application and its title; the fonts the windows name.
    QApplication app(argc, argv);
    QApplication::setApplicationName(titreProduit);
    QApplication::setOrganizationName("Mervane");
    QApplication::setQuitOnLastWindowClosed(true);
    qt::InstallerPolices();
    QApplication::setWindowIcon(QIcon(":/ui/icon.svg"));

    HorlogeSysteme horloge;
    qt::PlateformeQt plateforme;
    qt::MagasinQt magasin;   // ~/.config/Mervane/QUARVEL 99.ini
    TJeu jeu(horloge, plateforme, magasin);
    jeu.textes.dossierProgramme = QCoreApplication::applicationDirPath().toStdString() + "/";
    plateforme.langue = &jeu.options.langue;

    // 2. Scale factors, before any window exists.
    CalculerEchelles(jeu, qt::LireEcran());

    // 3. The windows, in order; only the start-up window is shown. Closing
    //    it, or the main window, ends the program.
    qt::TFenetres fenetres = qt::CreerFenetres(jeu, plateforme);
    BrancherFenetre(jeu);

    // 4.
    return app.exec();
}
