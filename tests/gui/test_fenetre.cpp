// The main window renders its record: a click on the start button deals,
// and the user's eighteen cards show the right pictures.
#include <QtTest>

#include "banc.h"

using namespace quarvel;

class TestFenetre : public QObject {
    Q_OBJECT
private slots:
    void clicSurLancementDistribue();
    void rejouerParF3();
};

namespace {
struct Banc : test::BancFenetre {
    Banc() : BancFenetre(1000) {}
};
}  // namespace

void TestFenetre::clicSurLancementDistribue() {
    Banc b;
    auto* lancement = b.fenetre->Widget("PanelLancement");
    QVERIFY(lancement && lancement->isVisible());
    QTest::mouseClick(lancement, Qt::LeftButton);
    QVERIFY(!lancement->isVisible());
    for (int i = 1; i <= 18; ++i) {
        auto* w = b.fenetre->Widget(QString("Carte3D%1").arg(i));
        QVERIFY(w->isVisible());
        QCOMPARE(w->size(), QSize(115, 192));
        QCOMPARE(QString::fromStdString(w->controle().image),
                 QString::fromStdString(NomImageCarte(b.jeu.donne.mains[1][i])));
        // The picture exists and is drawn at the card's size.
        const QPixmap& p = b.fenetre->images().Image(QString::fromStdString(w->controle().image), w->size());
        QVERIFY(!p.isNull());
        QVERIFY(p.toImage().pixelColor(57, 96).alpha() > 0);
    }
    QVERIFY(!b.fenetre->Widget("Carte3D19")->isVisible());
}

void TestFenetre::rejouerParF3() {
    Banc b;
    QAction* rejouer = b.fenetre->Action("menuGameAgain");
    QVERIFY(rejouer && !rejouer->isEnabled());
    b.fenetre->Action("menuNewGame")->trigger();
    QVERIFY(rejouer->isEnabled());
    const auto mains = b.jeu.donne.mainsInitiales;
    rejouer->trigger();
    QVERIFY(b.jeu.donne.donneRejouee);
    for (int k = 1; k <= 18; ++k) QVERIFY(b.jeu.donne.mains[2][k] == mains[2][k]);
}

QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
