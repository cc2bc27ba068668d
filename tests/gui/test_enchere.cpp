// The bid bar in the window: the advice button holds the keyboard focus
// while the user is to bid, and Enter makes the advised bid.
#include <QtTest>

#include "banc.h"

using namespace quarvel;

class TestEnchere : public QObject {
    Q_OBJECT
private slots:
    void entreeFaitLEnchereConseillee();
};

namespace {
struct Banc : test::BancFenetre {
    Banc() : BancFenetre(1000) { fenetre->activateWindow(); }
    // The computer bids up to the user's turn, tick by tick.
    void EncheresOrdinateur() {
        while (jeu.fenetre.TimerEnchere.actif) fenetre->Executer([&] { jeu.fenetre.TimerEnchere.surTick(); });
    }
};
}  // namespace

void TestEnchere::entreeFaitLEnchereConseillee() {
    Banc b;
    QVERIFY(QTest::qWaitForWindowActive(b.fenetre.get()));
    QTest::mouseClick(b.fenetre->Widget("PanelLancement"), Qt::LeftButton);
    b.EncheresOrdinateur();
    auto* barre = b.fenetre->Widget("BarreEnchere");
    auto* conseil = b.fenetre->Widget("evMaMain");
    QVERIFY(barre->isVisible());
    QVERIFY(conseil->hasFocus());
    const TEnchere conseillee = b.jeu.donne.encheres[1];
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!barre->isVisible());
    QCOMPARE(b.jeu.contrat.nbEncheres, 2);
    QCOMPARE(b.jeu.donne.encheres[1], conseillee);
    QVERIFY(b.fenetre->Widget("PanelDec1")->isVisible());
    // The focus went back to the window, where the space bar means continue.
    QVERIFY(!qobject_cast<qt::WidgetControle*>(b.fenetre->focusWidget()));
}

QTEST_MAIN(TestEnchere)
#include "test_enchere.moc"
