// A deal with a handful declared in the windows: the offer on the main
// window, the handful window over the disabled main window, its cards
// picked by mouse, and the bonus in the score sheet.
#include <QDir>
#include <QScreen>
#include <QtTest>

#include "contract/poignee.h"
#include "fixture_hote.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "ui/reglages.h"

using namespace quarvel;

class TestPoignee : public QObject {
    Q_OBJECT
private slots:
    void donneAvecPoignee();
};

void TestPoignee::donneAvecPoignee() {
    test::BancHote b(4'000'000);
    b.Francais();
    auto& jeu = b.jeu;
    jeu.options.optionVitesseJeuDeLaCarte = 5;
    jeu.options.optionAttenteEntreChaquePli = 0;
    jeu.options.optionForceMain = 6;  // strong hands for the user
    AppliquerOptions(jeu);
    TPilote pilote(jeu);
    // Deals until one offers a handful at the user's first turn.
    bool offre = false;
    for (int n = 0; n < 40 && !offre; ++n) {
        NouvelleDonne(jeu, false);
        while (!jeu.contrat.propositionPoignee && jeu.donne.numeroPli < 2 && pilote.Pas()) {}
        offre = jeu.contrat.propositionPoignee;
    }
    QVERIFY(offre);
    b.hote->Rafraichir();
    auto* p = b.principale;
    QVERIFY(p->Widget("PanelPoignee")->isVisible());
    const int n = NombreAtoutsPoignee(jeu);

    QTest::mouseClick(p->Widget("PanelPoigneeSimple"), Qt::LeftButton);
    auto& w = *b.fenetres.frmPoignee;
    QVERIFY(w.isVisible());
    QVERIFY(!p->isEnabled());
    QCOMPARE(w.windowTitle(), QString("Sélectionnez les cartes à mettre dans la Poignée !"));
    QCOMPARE(w.width(), 19 * (3 * n - 1) + 115);
    QCOMPARE(w.height(), qRound(249 * 1.28));
    QVERIFY(!w.Widget("PanelOkPoignee")->isVisible());
    const char* capture = getenv("QUARVEL_CAPTURES");
    if (capture) {
        QTest::qWait(300);  // lets a real display draw the window
        w.grab().save(QDir(capture).filePath("poignee.png"));
        if (QScreen* e = w.screen()) e->grabWindow(0).save(QDir(capture).filePath("poignee-ecran.png"));
    }
    // Nine trumps by mouse, the first raised by one unit; the lazy button
    // completes the ten.
    const int haut = w.Widget("CartePoignee1")->y();
    for (int k = 1; k <= 9; ++k) QTest::mouseClick(w.Widget(QString("CartePoignee%1").arg(k)), Qt::LeftButton);
    QCOMPARE(w.Widget("CartePoignee1")->y(), haut - 19);
    QVERIFY(!w.Widget("PanelOkPoignee")->isVisible());
    QTest::mouseClick(w.Widget("PanelBoutonParesseux"), Qt::LeftButton);
    QVERIFY(w.Widget("PanelOkPoignee")->isVisible());
    QTest::mouseClick(w.Widget("PanelOkPoignee"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(p->isEnabled());
    QCOMPARE(jeu.contrat.poignee, 1);

    // The deal goes on to its end; the sheet shows the handful.
    pilote.JouerDonne();
    QCOMPARE(jeu.donne.numeroPli, 19);
    b.hote->Rafraichir();
    QTest::mouseClick(p->Widget("PanelScoreDetaille"), Qt::LeftButton);
    auto& feuille = *b.fenetres.frmScoreDetaille;
    QVERIFY(feuille.Widget("panelValeurPoignee")->isVisible());
    QCOMPARE(QString::fromStdString(feuille.Widget("panelValeurPoignee")->controle().caption), QString("20"));
    if (capture) {
        QTest::qWait(300);
        feuille.grab().save(QDir(capture).filePath("score-poignee.png"));
        if (QScreen* e = feuille.screen()) e->grabWindow(0).save(QDir(capture).filePath("score-poignee-ecran.png"));
    }
}

QTEST_MAIN(TestPoignee)
#include "test_poignee.moc"
