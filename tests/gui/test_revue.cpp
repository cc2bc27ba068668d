// Expert's review in the real all-tricks window, computed on the program's
// own thread: the band shows the progress, then the same lines as a review
// computed at once; a cancel stops the thread and leaves nothing shown.
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "fixture_hote.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "qt/reflexion_qt.h"

using namespace quarvel;

class TestRevue : public QObject {
    Q_OBJECT
private slots:
    void calculeeSurSonFil();
    void annuleePendantLeCalcul();
    void enAnglais();
    void surLaPageImprimee();
};

namespace {

// A deal played to its end by the driver in the windows, the all-tricks
// window open on it; the review on a thread of the program's.
struct Banc : test::BancHote {
    explicit Banc(TReglagesRevue reglages, bool anglais = false) : BancHote(52'000'000), reflexion(*hote) {
        if (anglais) QTest::mouseClick(fenetres.frmSplash->Widget("PanelStartEnglish"), Qt::LeftButton);
        else Francais();
        jeu.options.optionVitesseJeuDeLaCarte = 5;
        jeu.options.optionAttenteEntreChaquePli = 0;
        jeu.options.niveau = 4;
        AppliquerOptions(jeu);
        jeu.reglagesRevue = reglages;
        jeu.reflexionRevue = &reflexion;
        QTest::mouseClick(principale->Widget("PanelLancement"), Qt::LeftButton);
        TPilote pilote(jeu);
        for (int n = 0; n < 20 && !DonneFinie(jeu.donne); ++n) pilote.JouerDonne();
        hote->Rafraichir();
        QTest::mouseClick(principale->Widget("PanelVoirPlis"), Qt::LeftButton);
    }
    ~Banc() {
        AnnulerRevue(jeu);
        jeu.reflexionRevue = &jeu.reflexionImmediate;
    }
    qt::TfrmFenetre& plis() { return *fenetres.frmTousPlis; }
    // Saves the window's picture when QUARVEL_CAPTURES names a folder.
    void Capturer(const QString& nom) {
        const QString dossier = qEnvironmentVariable("QUARVEL_CAPTURES");
        if (dossier.isEmpty()) return;
        QTest::qWait(300);  // lets a real display draw the window
        plis().grab().save(QDir(dossier).filePath(nom + ".png"));
    }
    QWidget* Widget(const char* nom) { return plis().Widget(nom); }

    qt::ReflexionQt reflexion;
};

}  // namespace

void TestRevue::calculeeSurSonFil() {
    Banc b({12, 2});
    auto& w = b.plis();
    QVERIFY(w.isVisible());
    const int hauteur = w.height();
    QVERIFY(!b.Widget("PanelRevue")->isVisible());
    QTest::mouseClick(b.Widget("buttonRevue"), Qt::LeftButton);
    // Asked for, the review is computed away: the band tells so.
    QVERIFY(b.Widget("PanelRevue")->isVisible());
    QVERIFY(b.Widget("barreRevue")->isVisible());
    QCOMPARE(QString::fromStdString(b.jeu.fTousPlis.buttonRevue.caption), QString("ANNULER"));
    QVERIFY(w.height() > hauteur);
    // Then the lines, the same as those of a review computed at once.
    const TRevue attendue = RevoirDonne(DonneJouee(b.jeu), b.jeu.reglagesRevue);
    std::string lignes;
    for (int i : DecisionsCouteuses(attendue, NB_LIGNES_REVUE))
        lignes += "\n" + TexteDecision(b.jeu, attendue.decisions[static_cast<size_t>(i)]);
    QTRY_VERIFY_WITH_TIMEOUT(b.jeu.revue.revueFaite, 60000);
    QVERIFY(!lignes.empty());
    QCOMPARE(b.jeu.fTousPlis.PanelRevue.caption, Message(b.jeu, "msgRevueTitre") + lignes);
    QVERIFY(!b.Widget("barreRevue")->isVisible());
    QVERIFY(b.Widget("PanelRevue")->isVisible());
    QVERIFY(!b.Widget("buttonRevue")->isEnabled() || !b.jeu.fTousPlis.buttonRevue.enabled);
    // The window holds the band whole, on the screen.
    const QRect bande = b.Widget("PanelRevue")->geometry();
    QVERIFY(bande.bottom() < w.height());
    QVERIFY(w.geometry().bottom() < 768);
    b.Capturer("revue-fr");
}

// The lines in English, as the English texts compose them.
void TestRevue::enAnglais() {
    Banc b({12, 2}, true);
    QTest::mouseClick(b.Widget("buttonRevue"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(b.jeu.fTousPlis.PanelRevue.caption), QString("Expert is reviewing your play..."));
    QTRY_VERIFY_WITH_TIMEOUT(b.jeu.revue.revueFaite, 60000);
    const QString lignes = QString::fromStdString(b.jeu.fTousPlis.PanelRevue.caption);
    QVERIFY2(lignes.contains("Expert would have") && lignes.contains(": about +"), qPrintable(lignes));
    QCOMPARE(QString::fromStdString(b.jeu.fTousPlis.buttonRevue.caption), QString("EXPERT'S REVIEW"));
    b.Capturer("revue-en");
}

void TestRevue::annuleePendantLeCalcul() {
    Banc b({64, 1});
    QTest::mouseClick(b.Widget("buttonRevue"), Qt::LeftButton);
    const std::shared_ptr<TAvancementRevue> avancement = b.jeu.revue.enCours;
    QVERIFY(avancement);
    QTest::mouseClick(b.Widget("buttonRevue"), Qt::LeftButton);
    QVERIFY(avancement->arret);
    QVERIFY(!b.Widget("PanelRevue")->isVisible());
    // The thread stops at the end of the decision it was weighing and lets
    // go of what it shared.
    QTRY_VERIFY_WITH_TIMEOUT(avancement.use_count() == 1, 30000);
    QVERIFY(avancement->faites < avancement->total);
    QTest::qWait(50);
    QVERIFY(!b.jeu.revue.revueFaite);
    QVERIFY(!b.Widget("PanelRevue")->isVisible());
    QCOMPARE(QString::fromStdString(b.jeu.fTousPlis.buttonRevue.caption), QString("REVUE DE L'EXPERT"));
}

// The printed page holds the review as the window shows it: the band's
// lines as text, and the frames.
void TestRevue::surLaPageImprimee() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed: the page would be printed");
    QTemporaryDir maison;
    maison.setAutoRemove(qEnvironmentVariableIsEmpty("QUARVEL_CAPTURES"));
    const QByteArray ancienneMaison = qgetenv("HOME");
    qputenv("HOME", maison.path().toUtf8());
    {
        Banc b({8, 2});
        QTest::mouseClick(b.Widget("buttonRevue"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(b.jeu.revue.revueFaite, 60000);
        QTest::mouseClick(b.Widget("buttonImprimerPlis"), Qt::LeftButton);
        const QDir documents(maison.filePath("Documents"));
        const QStringList pdf = documents.entryList({"Tous-les-plis-*.pdf"});
        QCOMPARE(pdf.size(), 1);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {documents.filePath(pdf[0]), "-"});
            QVERIFY(p.waitForFinished(20000));
            const QString texte = QString::fromUtf8(p.readAllStandardOutput()).simplified();
            for (const QString& ligne : QString::fromStdString(b.jeu.fTousPlis.PanelRevue.caption).split('\n'))
                QVERIFY2(texte.contains(ligne.simplified()), qPrintable(texte));
        }
    }
    qputenv("HOME", ancienneMaison);
}

QTEST_MAIN(TestRevue)
#include "test_revue.moc"
