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
    void bandeAssezHaute();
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

// Five decisions, a discard of six cards against six among them, whose
// line wraps twice: the band grows for every line, all of them whole in it,
// and the window stays on the screen.
void TestRevue::bandeAssezHaute() {
    Banc b({8, 2});
    auto& r = b.jeu.revue;
    const auto& mains = b.jeu.donne.mainsInitiales;
    TDecision ecart;
    ecart.genre = TGenreDecision::Ecart;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        ecart.ecart[j] = mains[2][j];
        ecart.ecartExpert[j] = mains[3][j];
    }
    ecart.gain = 171;
    r.revue.decisions = {ecart};
    for (int t = 2; t <= 5; ++t) {
        TDecision x;
        x.pli = t;
        x.carte = mains[1][t];
        x.carteExpert = mains[1][t + 6];
        x.gain = 80 - 10 * t;
        r.revue.decisions.push_back(x);
    }
    r.revue.complete = true;
    r.revueFaite = true;
    r.empreinteRevue = EmpreinteRevue(r.donne);
    MontrerRevueDe(b.jeu, r.donne);
    b.hote->Rafraichir();
    QWidget* bande = b.Widget("PanelRevue");
    QVERIFY(bande->isVisible());
    const QString texte = QString::fromStdString(b.jeu.fTousPlis.PanelRevue.caption);
    QCOMPARE(texte.count('\n'), 5);
    // The text as the host draws it: the band's font at its size, inside
    // its bevel.
    const TControle& c = b.jeu.fTousPlis.PanelRevue;
    QFont police(QString::fromStdString(c.police));
    police.setPixelSize(c.taillePolice);
    const QRect place = QRect(0, 0, bande->width(), bande->height()).adjusted(2, 1, -2, -1);
    const QRect occupe = QFontMetrics(police).boundingRect(place, Qt::AlignLeft | Qt::TextWordWrap, texte);
    QVERIFY2(occupe.height() <= place.height(),
             qPrintable(QString("%1 > %2").arg(occupe.height()).arg(place.height())));
    auto& w = b.plis();
    QVERIFY(bande->geometry().bottom() < w.height());
    QVERIFY(w.geometry().bottom() < 768 && w.geometry().top() >= 0);
    b.Capturer("revue-longue");
}

QTEST_MAIN(TestRevue)
#include "test_revue.moc"
