// QUARVEL 99: French Tarot against three computer players.
#include <QApplication>
#include <QFont>
#include <QScreen>

#include "game/contexte.h"
#include "game/demarrage.h"
#include "ui/disposition.h"
#include "ui/qt/fenetre_quarvel.h"
#include "ui/qt/magasin_qt.h"
#include "ui/qt/plateforme_qt.h"

using namespace quarvel;

int main(int argc, char* argv[]) {
    // 1.
    QApplication app(argc, argv);
    QApplication::setApplicationName("QUARVEL 99");
    QApplication::setOrganizationName("Mervane");
    // The fonts the design names, mapped to free ones of the same metrics.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");

    HorlogeSysteme horloge;
    qt::PlateformeQt plateforme;
    qt::MagasinQt magasin;   // ~/.config/Mervane/QUARVEL 99.ini
    TJeu jeu(horloge, plateforme, magasin);

    // 2.
    CalculerEchelles(jeu, qt::LireEcran());

    // 3.
    CreerFenetrePrincipale(jeu);
    qt::TfrmQuarvel frmQuarvel(jeu);
    plateforme.fenetrePrincipale = &frmQuarvel;
    plateforme.fenetreApplication = &frmQuarvel;
    jeu.fenetre.visible = true;
    frmQuarvel.Rafraichir();
    // Without a window manager a maximised window keeps its size: give it the screen.
    if (QScreen* ecran = QGuiApplication::primaryScreen()) frmQuarvel.setGeometry(ecran->availableGeometry());
    frmQuarvel.showMaximized();

    // 4.
    return app.exec();
}
