// The history as the program keeps it: its file in a real folder, things
// at its name that are no file (a FIFO, a folder, links), a link to it, and
// its window, sorted by a click on a column title and moved through from
// the keyboard.
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <sys/stat.h>

#include "banc_carnet.h"
#include "contract/score.h"
#include "ui/historique.h"

using namespace quarvel;

class TestHistorique : public QObject {
    Q_OBJECT
private slots:
    void rienQuiNEstPasUnFichier_data();
    void rienQuiNEstPasUnFichier();
    void unLienVersUnHistoriqueEstSuivi();
    void lesTitresTrientEtLesTouchesDeplacent();
    void lesClesRevienentApresUneVue();
    void laMoletteFaitDefiler();
    void chaqueTexteTientDansSaCase_data();
    void chaqueTexteTientDansSaCase();
};

namespace {

QByteArray LireTout(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

void TestHistorique::rienQuiNEstPasUnFichier_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<bool>("abime");
    QTest::newRow("fifo") << "fifo" << true;
    QTest::newRow("lien vers /dev/zero") << "zero" << true;
    QTest::newRow("dossier") << "dossier" << true;
    QTest::newRow("lien pendant") << "pendant" << false;
}

// A FIFO would hold the game at its start and /dev/zero never ends: neither
// is read; it goes aside as it is (a link as a link), the user is told once,
// and the first deal's end puts a history in its place. A link that leads
// nowhere is no file: nothing to tell, and the history takes its place.
void TestHistorique::rienQuiNEstPasUnFichier() {
    QFETCH(QString, genre);
    QFETCH(bool, abime);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99 historique.txt");
    if (genre == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0600), 0);
    else if (genre == "zero") QVERIFY(QFile::link("/dev/zero", fichier));
    else if (genre == "pendant") QVERIFY(QFile::link(dossier.filePath("nulle-part"), fichier));
    else QVERIFY(QDir(dossier.path()).mkdir("QUARVEL 99 historique.txt"));
    test::BancCarnet b(dossier.path());
    QCOMPARE(b.plateforme.messages.size(), size_t(abime ? 1 : 0));
    if (abime) QCOMPARE(b.plateforme.messages[0], Message(b.jeu, "msgHistoriqueAbime"));
    QVERIFY(b.carnet->historique().donnes.empty());
    // What stood there is aside, as it was.
    const QFileInfo cote(fichier + ".abime");
    QCOMPARE(cote.isSymLink(), genre == "zero");
    if (genre == "fifo") {
        struct stat s {};
        QCOMPARE(::lstat(QFile::encodeName(cote.filePath()).constData(), &s), 0);
        QVERIFY(S_ISFIFO(s.st_mode));
    }
    if (genre == "dossier") QVERIFY(cote.isDir());
    b.JouerUneDonne();
    QCOMPARE(b.jeu.donne.numeroPli, 19);
    QCOMPARE(b.plateforme.messages.size(), size_t(abime ? 1 : 0));
    const QFileInfo nouveau(fichier);
    QVERIFY(nouveau.isFile() && !nouveau.isSymLink());
    THistorique lu;
    QVERIFY(LireHistorique(LireTout(fichier).toStdString(), lu));
    QCOMPARE(lu.donnes.size(), size_t(1));
    // The next start finds the history, and says nothing.
    test::BancCarnet suivant(dossier.path(), 6'000'000);
    QVERIFY(suivant.plateforme.messages.empty());
    QCOMPARE(suivant.carnet->historique().donnes.size(), size_t(1));
}

// A link to a history elsewhere (the settings' folder kept in another
// place) is the history: read through it, written through it, the link kept.
void TestHistorique::unLienVersUnHistoriqueEstSuivi() {
    QTemporaryDir dossier, ailleurs;
    const QString fichier = dossier.filePath("QUARVEL 99 historique.txt");
    const QString cible = ailleurs.filePath("historique.txt");
    {
        test::BancCarnet b(dossier.path());
        b.JouerUneDonne();
    }
    QVERIFY(QFile::rename(fichier, cible));
    QVERIFY(QFile::link(cible, fichier));
    test::BancCarnet b(dossier.path(), 6'000'000);
    QVERIFY(b.plateforme.messages.empty());
    QCOMPARE(b.carnet->historique().donnes.size(), size_t(1));
    b.JouerUneDonne();
    QVERIFY(QFileInfo(fichier).isSymLink());
    THistorique lu;
    QVERIFY(LireHistorique(LireTout(cible).toStdString(), lu));
    QCOMPARE(lu.donnes.size(), size_t(2));
}

// The window as the user meets it: a click on a column title sorts by it,
// the keys move the chosen deal, a double click opens its score sheet.
void TestHistorique::lesTitresTrientEtLesTouchesDeplacent() {
    QTemporaryDir dossier;
    {
        test::BancCarnet b(dossier.path());
        for (int n = 0; n < 3; ++n) b.JouerUneDonne();
    }
    test::BancCarnet b(dossier.path(), 7'000'000);
    const auto& h = b.carnet->historique().donnes;
    QCOMPARE(h.size(), size_t(3));
    b.fenetres.hote->Executer([&b] { b.jeu.fenetre.menuHistorique.surClic(); });
    auto& w = *b.fenetres.frmHistorique;
    QVERIFY(w.isVisible());
    auto& f = b.jeu.fHistorique;
    QCOMPARE(f.ordre, (std::vector<int>{2, 1, 0}));
    QCOMPARE(w.Widget("celluleHistorique0_0")->controle().caption, std::string("Date \xE2\x96\xBC"));
    // The score title: the least score first, then the other way.
    QTest::mouseClick(w.Widget("celluleHistorique0_5"), Qt::LeftButton);
    QCOMPARE(f.colonneTri, TColonneHistorique::Score);
    QVERIFY(f.croissant);
    auto score = [&](int i) {
        TDonne d;
        RefaireDonne(h[i], d);
        return ScoreDuJoueur(d, DetaillerScore(d, h[i].poignee));
    };
    QVERIFY(score(f.ordre[0]) <= score(f.ordre[1]) && score(f.ordre[1]) <= score(f.ordre[2]));
    QTest::mouseClick(w.Widget("celluleHistorique0_5"), Qt::LeftButton);
    QVERIFY(!f.croissant);
    QVERIFY(score(f.ordre[0]) >= score(f.ordre[1]) && score(f.ordre[1]) >= score(f.ordre[2]));
    // The keys: the chosen deal goes down and up.
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_Down);
    QCOMPARE(f.choisie, 1);
    QTest::keyClick(&w, Qt::Key_End);
    QCOMPARE(f.choisie, 2);
    QTest::keyClick(&w, Qt::Key_Home);
    QCOMPARE(f.choisie, 0);
    // A double click on the second row opens that deal's score sheet.
    QTest::mouseDClick(w.Widget("celluleHistorique2_3"), Qt::LeftButton);
    QCOMPARE(f.choisie, 1);
    QVERIFY(b.fenetres.frmScoreDetaille->isVisible());
    TDonne d;
    QVERIFY(RefaireDonne(h[f.ordre[1]], d));
    QCOMPARE(b.jeu.fScoreDetaille.panelScoreFinalPreneur.caption,
             std::to_string(DetaillerScore(d, h[f.ordre[1]].poignee).final));
}

// A review window opened from the history gives the keys back to it when it
// closes, by its button, Escape or its frame, not to the main window.
void TestHistorique::lesClesRevienentApresUneVue() {
    QTemporaryDir dossier;
    {
        test::BancCarnet b(dossier.path());
        for (int n = 0; n < 2; ++n) b.JouerUneDonne();
    }
    test::BancCarnet b(dossier.path(), 7'000'000);
    // The window that has the keys, once the window system says so.
    auto active = [] { return QApplication::activeWindow(); };
    b.fenetres.frmQuarvel->activateWindow();
    QTRY_COMPARE(active(), static_cast<QWidget*>(b.fenetres.frmQuarvel.get()));
    b.fenetres.hote->Executer([&b] { b.jeu.fenetre.menuHistorique.surClic(); });
    auto& w = *b.fenetres.frmHistorique;
    QTRY_COMPARE(active(), static_cast<QWidget*>(&w));
    struct Vue {
        const char* bouton;
        QWidget* fenetre;
        const char* ok;  // its own button, or "" for Escape and then the frame
    };
    const Vue vues[] = {
        {"buttonScoresHistorique", b.fenetres.frmScoreDetaille.get(), "panelFeuilleScore"},
        {"buttonPlisHistorique", b.fenetres.frmTousPlis.get(), "PanelPlisOk"},
        {"buttonMainsHistorique", b.fenetres.frmMains.get(), "PanelMainsOK"},
        {"buttonScoresHistorique", b.fenetres.frmScoreDetaille.get(), ""},
        {"buttonMainsHistorique", b.fenetres.frmMains.get(), "-"},
    };
    for (const Vue& v : vues) {
        QTest::mouseClick(w.Widget(v.bouton), Qt::LeftButton);
        QTRY_COMPARE(active(), v.fenetre);
        auto& vue = static_cast<qt::TfrmFenetre&>(*v.fenetre);
        if (std::string(v.ok) == "-") vue.close();
        else if (*v.ok) QTest::mouseClick(vue.Widget(v.ok), Qt::LeftButton);
        else QTest::keyClick(&vue, Qt::Key_Escape);
        QVERIFY(!vue.isVisible());
        QTRY_COMPARE(active(), static_cast<QWidget*>(&w));
    }
    // The keys reach the history again: Down chooses the next deal.
    const int choisie = b.jeu.fHistorique.choisie;
    QTest::keyClick(active(), Qt::Key_Down);
    QCOMPARE(b.jeu.fHistorique.choisie, choisie + 1);
}

// The wheel over the list, a row's cell or the window around it: three rows
// a notch; a touchpad's small steps add up to a notch.
void TestHistorique::laMoletteFaitDefiler() {
    QTemporaryDir dossier;
    {
        test::BancCarnet b(dossier.path());
        for (int n = 0; n < NB_LIGNES_HISTORIQUE + 4; ++n) b.JouerUneDonne();
    }
    test::BancCarnet b(dossier.path(), 7'000'000);
    b.fenetres.hote->Executer([&b] { b.jeu.fenetre.menuHistorique.surClic(); });
    auto& w = *b.fenetres.frmHistorique;
    auto& f = b.jeu.fHistorique;
    QCOMPARE(f.premiere, 0);
    auto tourner = [](QWidget* cible, int angle) {
        const QPointF ici(cible->width() / 2.0, cible->height() / 2.0);
        QWheelEvent e(ici, cible->mapToGlobal(ici), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(cible, &e);
    };
    tourner(w.Widget("celluleHistorique5_3"), -QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(f.premiere, 3);
    QCOMPARE(w.Widget("celluleHistorique1_0")->controle().caption, f.cellules[1][0].caption);
    tourner(&w, QWheelEvent::DefaultDeltasPerStep);
    QCOMPARE(f.premiere, 0);
    for (int n = 0; n < 3; ++n) tourner(w.Widget("celluleHistorique2_1"), -40);
    QCOMPARE(f.premiere, 3);
    QCOMPARE(f.choisie, 0);
}

void TestHistorique::chaqueTexteTientDansSaCase_data() {
    QTest::addColumn<bool>("anglais");
    QTest::newRow("francais") << false;
    QTest::newRow("anglais") << true;
}

// Every caption of the window inside its control with a margin on either
// side, in both languages: a column title with its sort mark, each button.
void TestHistorique::chaqueTexteTientDansSaCase() {
    QFETCH(bool, anglais);
    QTemporaryDir dossier;
    test::BancCarnet b(dossier.path(), 5'000'000, anglais);
    b.fenetres.hote->Executer([&b] { b.jeu.fenetre.menuHistorique.surClic(); });
    auto& f = b.jeu.fHistorique;
    QVERIFY(b.fenetres.frmHistorique->isVisible());
    std::vector<std::pair<const TControle*, std::string>> textes;
    for (const TControle& titre : f.cellules[0]) {
        std::string sansMarque = titre.caption.substr(0, titre.caption.find(" \xE2\x96"));
        textes.push_back({&titre, sansMarque + " \xE2\x96\xBC"});
    }
    for (const TControle* c : {&f.buttonScoresHistorique, &f.buttonPlisHistorique, &f.buttonMainsHistorique,
                               &f.buttonRejouerHistorique, &f.panelHistoriqueOk})
        textes.push_back({c, c->caption});
    const int marge = 6;  // pixels on either side, at this screen's scale
    for (const auto& [c, texte] : textes) {
        QVERIFY(!texte.empty());
        QFont police(QString::fromStdString(c->police));
        police.setPixelSize(c->taillePolice);
        police.setBold(c->gras);
        const int largeur = QFontMetrics(police).horizontalAdvance(QString::fromStdString(texte));
        QVERIFY2(largeur + 2 * marge <= c->geometrie.largeur,
                 (c->nom + " \"" + texte + "\" " + std::to_string(largeur) + " px in " +
                  std::to_string(c->geometrie.largeur))
                     .c_str());
    }
}

QTEST_MAIN(TestHistorique)
#include "test_historique.moc"
