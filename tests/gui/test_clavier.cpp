// A deal from the keyboard alone, in the program's windows: the language by
// the start-up window's keys, the bids by the arrows and Enter, the discard
// by the mark and Tab, the tricks by the mark and the space bar.
#include <QtTest>

#include "fixture_hote.h"
#include "partie/clavier.h"

using namespace quarvel;

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void uneDonneAuClavier();
};

namespace {
QColor Pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }
// The widget that holds its window's focus (offscreen, no window is active).
bool Focus(QWidget* w) { return w->window()->focusWidget() == w; }
}  // namespace

void TestClavier::uneDonneAuClavier() {
    test::BancHote b;
    auto* splash = b.fenetres.frmSplash.get();
    QTRY_VERIFY(splash->isVisible());
    // Right to English, Tab back to French, Enter chooses.
    QTest::keyClick(splash, Qt::Key_Right);
    QVERIFY(Focus(b.fenetres.frmSplash->Widget("PanelStartEnglish")));
    QTest::keyClick(splash, Qt::Key_Tab);
    QVERIFY(Focus(b.fenetres.frmSplash->Widget("PanelStartFrench")));
    QTest::keyClick(splash, Qt::Key_Return);
    QCOMPARE(b.jeu.options.langue, 1);
    auto* w = b.principale;
    QTRY_VERIFY(w->isVisible());
    // The menus' keys act in the active window.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // A hand worth a GARDE, instant cards, a key after every trick.
    w->Action("menuInstantane")->trigger();
    w->Action("menuClickObligatoire")->trigger();
    w->Action("menuForceGarde")->trigger();
    b.jeu.options.optionProposePoignee = false;
    const auto& d = b.jeu.donne;
    const auto& f = b.jeu.fenetre;
    auto touche = [w](Qt::Key k) { QTest::keyClick(w, k); };
    bool ecart = false;
    int plisApresEcart = 0, cartesAuClavier = 0;
    for (int essai = 0; essai < 30 && !(ecart && plisApresEcart >= 1); ++essai) {
        // Enter on the start button's screen, F2 for the next deals.
        touche(essai == 0 ? Qt::Key_Return : Qt::Key_F2);
        QTRY_VERIFY(b.jeu.fenetre.BarreEnchere.visible || d.etatSuite == 1);
        if (f.BarreEnchere.visible) {
            // The advice holds the focus; Right then Left come back to it, Enter bids it.
            QTRY_VERIFY(Focus(w->Widget("evMaMain")));
            touche(Qt::Key_Right);
            QVERIFY(Focus(w->Widget("ButtonPasse")));
            touche(Qt::Key_Left);
            QVERIFY(Focus(w->Widget("evMaMain")));
            touche(Qt::Key_Return);
            QVERIFY(!f.BarreEnchere.visible);
        }
        QTRY_COMPARE(d.etatSuite, 1);
        // Only a deal the user takes with the dog shown is played on.
        if (d.encheres[1] != PRISE && d.encheres[1] != GARDE) continue;
        bool seul = true;
        for (int s = 2; s <= 4; ++s) seul = seul && d.encheres[s] == PASSE;
        if (!seul) continue;
        touche(Qt::Key_Space);   // the dog
        QVERIFY(d.chienAffiche);
        touche(Qt::Key_Space);   // the discard
        QVERIFY(d.ecartEnCours);
        ecart = true;
        // Six cards by the mark; the mark is drawn on its card.
        for (int n = 0; n < 48 && b.jeu.contrat.nbCartesEcart < 6; ++n) {
            touche(Qt::Key_Right);
            const int p = CarteMarquee(b.jeu);
            QVERIFY(p != 0);
            auto* carte = w->Widget(QString("Carte3D%1").arg(p));
            QCOMPARE(Pixel(carte, QPoint(1, carte->height() / 2)), QColor(0, 0, 255));
            if (f.Carte3D[p].curseur == TCurseur::Main) touche(Qt::Key_Return);
        }
        QCOMPARE(b.jeu.contrat.nbCartesEcart, 6);
        QVERIFY(w->Widget("PanelConfirmeEcart")->isVisible());
        touche(Qt::Key_Tab);
        QVERIFY(Focus(w->Widget("PanelConfirmeEcart")));
        touche(Qt::Key_Return);
        QVERIFY(!d.ecartEnCours);
        // The tricks: the mark on a playable card and Enter, the space bar after each.
        for (int n = 0; n < 4000 && plisApresEcart < 18; ++n) {
            if (d.humainPeutJouer && d.joueurCourant == 1 && d.etatSuite == 0 && !f.TimerEntreCarte.actif) {
                touche(Qt::Key_Left);
                const int k = CarteMarquee(b.jeu);
                QVERIFY(k >= 1 && k <= 18);
                QCOMPARE(d.jouables[1][k], 1);
                touche(Qt::Key_Return);
                QVERIFY(!d.mains[1][k].enMain);
                ++cartesAuClavier;
            } else if (d.pliAffiche && d.etatSuite == 1) {
                ++plisApresEcart;
                if (d.numeroPli == 19) break;
                touche(Qt::Key_Space);
            } else {
                QTest::qWait(1);
            }
        }
    }
    QVERIFY(ecart);
    QCOMPARE(d.numeroPli, 19);
    QCOMPARE(cartesAuClavier, 18);
    QCOMPARE(d.demiPointsPreneur + d.demiPointsDefense, 182);
    QVERIFY(w->Widget("PanelResultat")->isVisible());
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
