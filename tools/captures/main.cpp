// quarvel-captures DOSSIER: the pictures of the software centre, made from
// the game itself without a screen: the table in the middle of a deal, the
// score sheet of a finished deal and the statistics window after a few
// deals, as DOSSIER/table.png, score.png and statistiques.png.
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "partie/jeu.h"
#include "partie/memoire/carnet.h"
#include "partie/pilote.h"
#include "qt/fenetres.h"
#include "qt/polices.h"
#include "ui/disposition.h"
#include "ui/fichiers.h"

using namespace quarvel;

namespace {

// The deals that make the statistics: enough for a chart with a shape.
constexpr int kDonnes = 40;
constexpr std::int64_t kHorloge = 36'000'000;  // 10:00, a fixed morning

bool Enregistrer(QWidget& w, const QString& fichier) {
    QApplication::processEvents();
    if (w.grab().save(fichier)) return true;
    std::fprintf(stderr, "quarvel-captures: cannot write %s\n", qPrintable(fichier));
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: quarvel-captures DOSSIER\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(titreProduit);
    qt::InstallerPolices();
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dossier);

    // The game on a fixed clock, with nothing kept and no one to answer.
    HorlogePasAPas horloge(kHorloge, 7);
    THorlogeJournal ecoute(horloge);
    PlateformeMuette muette;
    qt::PlateformeQt plateforme;
    MagasinMemoire magasin;
    FichiersMemoire fichiers;
    TJeu jeu(ecoute, muette, magasin);
    CalculerEchelles(jeu.echelle, {1024, 768, 96});
    qt::TFenetres fenetres = qt::CreerFenetres(jeu, plateforme);
    TCarnet carnet(jeu, fichiers, ecoute);
    carnet.Brancher();
    jeu.fenetre.maximise = false;
    jeu.splash.PanelStartEnglish.surClic();
    TPilote pilote(jeu);
    pilote.Pas();

    // A few deals, for the statistics and the running scores.
    jeu.fenetre.PanelLancement.surClic();
    for (int jouees = 0; jouees < kDonnes;) {
        if (pilote.JouerDonne() == TFinDonne::Jouee) {
            ++jouees;
            jeu.fenetre.PanelPanelNewPartie.surClic();
        }
    }
    // The table in the middle of a trick, the user to play.
    pilote.premiereJouable = true;
    for (int n = 0; n < 20000; ++n) {
        const auto& d = jeu.donne;
        if (d.numeroPli == 6 && jeu.table.humainPeutJouer && d.joueurCourant == d.positionHumain) break;
        if (!pilote.Pas()) break;
    }
    fenetres.hote->Rafraichir();
    qt::TfrmQuarvel& principale = *fenetres.frmQuarvel;
    principale.resize(1024, 768);
    bool ok = Enregistrer(principale, dossier + "/table.png");
    // The score sheet of that deal once played out.
    if (pilote.JouerDonne() != TFinDonne::Jouee) return 1;
    jeu.fenetre.PanelScoreDetaille.surClic();
    fenetres.hote->Rafraichir();
    ok = Enregistrer(*fenetres.frmScoreDetaille, dossier + "/score.png") && ok;
    jeu.fScoreDetaille.visible = false;
    // The statistics.
    jeu.fenetre.menuStatistiques.surClic();
    fenetres.hote->Rafraichir();
    ok = Enregistrer(*fenetres.frmStatistiques, dossier + "/statistiques.png") && ok;
    return ok ? 0 : 1;
}
