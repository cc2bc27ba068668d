// QUARVEL 99: French Tarot against three computer players.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ai/processeurs.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/carnet.h"
#include "partie/sieges/reflexion_expert.h"
#include "qt/fenetres.h"
#include "qt/fichiers_qt.h"
#include "qt/magasin_qt.h"
#include "qt/plateforme_qt.h"
#include "qt/polices.h"
#include "qt/reflexion_qt.h"
#include "ui/disposition.h"
#include "ui/textes.h"

#ifndef QUARVEL_VERSION
#define QUARVEL_VERSION "99"
#endif
// The help files of the installed game, relative to the installed program.
#ifndef QUARVEL_DOSSIER_AIDE
#define QUARVEL_DOSSIER_AIDE "../share/quarvel"
#endif

using namespace quarvel;

namespace {

constexpr const char* kUsage = "usage: quarvel [--help] [--version] [Qt options: -platform NAME, -style NAME ...]\n";

// The two folders of the help files; a QCoreApplication must exist.
void PlacerAide(TTextes& t) {
    const QString dossier = QCoreApplication::applicationDirPath();
    t.dossierProgramme = dossier.toStdString() + "/";
    t.dossierAide = QDir::cleanPath(dossier + "/" + QUARVEL_DOSSIER_AIDE).toStdString() + "/";
}

int Aide(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(titreProduit);
    QCoreApplication::setOrganizationName("Mervane");
    TTextes t;
    PlacerAide(t);
    std::string s = std::string(kUsage) + "\n" + titreProduit +
                    ": French Tarot against three computer players, in French or English.\n\n"
                    "Settings and running scores: " +
                    qt::MagasinQt().fichier().toStdString() +
                    "\nStatistics and the deal in progress: beside it\nHelp (F1 in the game):\n";
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        t.fichierAide = t.dossierProgramme + NomFichierAide(langue);
        std::string trouvee;
        for (const std::string& p : PlacesAide(t))
            if (trouvee.empty() && QFileInfo(QString::fromStdString(p)).isReadable()) trouvee = p;
        s += "  " + (trouvee.empty() ? NomFichierAide(langue) + ": not found" : trouvee) + "\n";
    }
    std::fputs(s.c_str(), stdout);
    return 0;
}

// --help and --version are answered before the window system starts, so
// that they need no display; each stands alone. -1 when the game is to start.
int RepondreSansFenetre(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const bool aide = std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0;
        if (!aide && std::strcmp(argv[i], "--version") != 0) continue;
        if (argc != 2) {
            std::fprintf(stderr, "quarvel: %s takes no other argument\n%s", argv[i], kUsage);
            return 2;
        }
        if (aide) return Aide(argc, argv);
        std::puts("quarvel " QUARVEL_VERSION);
        return 0;
    }
    return -1;
}

// Qt ends the program with an abort when the window system cannot start (an
// unknown -platform, no display): the user gets a plain message and the
// exit code of a bad command line instead of a core dump.
QtMessageHandler messagesQt = nullptr;
void MessagesAuDemarrage(QtMsgType genre, const QMessageLogContext& contexte, const QString& texte) {
    if (genre != QtFatalMsg) {
        messagesQt(genre, contexte, texte);
        return;
    }
    std::fprintf(stderr, "quarvel: the window system could not be started.\n%s\n%s", texte.toLocal8Bit().constData(),
                 kUsage);
    std::_Exit(2);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const int code = RepondreSansFenetre(argc, argv); code >= 0) return code;

    // 1. The application and its title; the fonts the windows name. Qt takes
    //    its own options off the command line; the game has none of its own.
    messagesQt = qInstallMessageHandler(MessagesAuDemarrage);
    QApplication app(argc, argv);
    qInstallMessageHandler(messagesQt);
    if (argc > 1) {
        std::fprintf(stderr, "quarvel: unknown argument %s\n%s", argv[1], kUsage);
        return 2;
    }
    QApplication::setApplicationName(titreProduit);
    QApplication::setOrganizationName("Mervane");
    QApplication::setQuitOnLastWindowClosed(true);
    qt::InstallerPolices();
    QApplication::setWindowIcon(QIcon(":/ui/icon.svg"));

    // The game reaches its clock, platform and store through relays, so
    // that the journal of the deal in progress hears the clock and replays
    // a deal in silence.
    HorlogeSysteme horloge;
    qt::PlateformeQt plateforme;
    qt::MagasinQt magasin;  // ~/.config/Mervane/QUARVEL 99.ini
    qt::FichiersQt fichiers(magasin.fichier());
    THorlogeJournal horlogeJournal(horloge);
    TPlateformeRelais plateformeRelais(plateforme);
    TMagasinRelais magasinRelais(magasin);
    TJeu jeu(horlogeJournal, plateformeRelais, magasinRelais);
    jeu.verifierDonne = true;
    PlacerAide(jeu.textes);
    plateforme.langue = &jeu.options.langue;

    // 2. Scale factors, before any window exists.
    CalculerEchelles(jeu.echelle, qt::LireEcran());

    // 3. The windows, in order; only the start-up window is shown. Closing
    //    it, or the main window, ends the program.
    qt::TFenetres fenetres = qt::CreerFenetres(jeu, plateforme);
    // Expert thinks on every CPU the game may use, away from the interface
    // thread, for the computer seats and for the advice to the user alike.
    qt::ReflexionQt reflexion(*fenetres.hote), conseil(*fenetres.hote);
    jeu.reflexion = &reflexion;
    jeu.conseil = &conseil;
    jeu.reglagesExpert.fils = ProcesseursDisponibles();
    // Expert's review of a deal, on a thread of its own, on the same CPUs.
    qt::ReflexionQt reflexionRevue(*fenetres.hote);
    jeu.reflexionRevue = &reflexionRevue;
    jeu.reglagesRevue.fils = jeu.reglagesExpert.fils;

    // 4. The statistics and the journal of the deal, once every input is wired.
    TCarnet carnet(jeu, fichiers, horlogeJournal, &plateformeRelais, &magasinRelais);
    carnet.Brancher();
    fenetres.hote->Rafraichir();

    // 5. Events until the last window closes; a choice still being thought
    // over is dropped.
    const int fin = app.exec();
    AnnulerReflexion(jeu);
    AnnulerRevue(jeu);
    jeu.reflexion = jeu.reflexionRevue = &jeu.reflexionImmediate;
    jeu.conseil = &jeu.conseilImmediat;
    return fin;
}
