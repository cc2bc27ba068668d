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
    void fenetreReduiteMontreToutLaTable();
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
    for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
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
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) QVERIFY(b.jeu.donne.mains[2][k] == mains[2][k]);
}

// Made smaller than the layout, the window shows the whole table shrunk to
// fit: every card inside, the bar along the bottom, each control found where
// it is drawn. As large as the layout, the window shows it exactly as laid out.
void TestFenetre::fenetreReduiteMontreToutLaTable() {
    Banc b;
    b.Cliquer("PanelLancement");
    QTRY_VERIFY(b.Montre("ButtonPasse"));  // the user's turn to bid
    auto& f = b.jeu.fenetre;
    QWidget* fond = b.fenetre->centralWidget();
    const QSize scene(f.geometrie.largeur, f.geometrie.hauteur);
    const int menus = b.fenetre->height() - fond->height();
    auto redimensionner = [&](QSize taille) {
        b.fenetre->resize(taille.width(), taille.height() + menus);
        QTRY_COMPARE(fond->size(), taille);
    };
    redimensionner(scene);
    for (TControle* c : f.controles)
        if (!c->parent && !c->alignBas && c->visible)
            QCOMPARE(b.W(QString::fromStdString(c->nom))->geometry(),
                     QRect(c->geometrie.gauche, c->geometrie.haut, c->geometrie.largeur, c->geometrie.hauteur));
    QVERIFY(b.fenetre->minimumSize().width() <= 800);

    for (const QSize taille : {QSize(800, 560), QSize(900, 500), QSize(1000, 640), QSize(640, 700)}) {
        redimensionner(taille.expandedTo(fond->minimumSize()));
        const QSize t = fond->size();
        const double s = std::min(double(t.width()) / scene.width(), double(t.height()) / scene.height());
        const int gauche = (t.width() - qRound(scene.width() * s)) / 2;
        for (TControle* c : f.controles) {
            if (c->parent || !c->visible) continue;
            QWidget* w = b.W(QString::fromStdString(c->nom));
            QVERIFY2(fond->rect().contains(w->geometry()), c->nom.c_str());
        }
        auto* barre = b.W("panelBarreInfo");
        QCOMPARE(barre->geometry(), QRect(0, t.height() - barre->height(), t.width(), barre->height()));
        // The hand's visible strip of each card, the table and the bid
        // buttons are found at the place they are drawn at this scale.
        auto trouve = [&](const QString& nom, double x, double y) {
            QWidget* w = fond->childAt(QPoint(gauche + qRound(x * s), qRound(y * s)));
            while (w && w->parentWidget() != fond && w->objectName() != nom) w = w->parentWidget();
            return w ? w->objectName() : QString();
        };
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            const TRect& g = f.Carte3D[k].geometrie;
            QCOMPARE(trouve(QString("Carte3D%1").arg(k), g.gauche + f.pasMain / 2.0, g.haut + g.hauteur / 2.0),
                     QString("Carte3D%1").arg(k));
        }
        const TRect& score = f.panelScoreTotal[3].geometrie;
        if (f.panelScoreTotal[3].visible)
            QCOMPARE(trouve("panelScoreTotal3", score.gauche + score.largeur / 2.0, score.haut + score.hauteur / 2.0),
                     QString("panelScoreTotal3"));
        const TRect barreEnchere = f.BarreEnchere.geometrie, passe = f.ButtonPasse.geometrie;
        QCOMPARE(trouve("ButtonPasse", barreEnchere.gauche + passe.gauche + passe.largeur / 2.0,
                        barreEnchere.haut + passe.haut + passe.hauteur / 2.0),
                 QString("ButtonPasse"));
        // A card is drawn over its whole place, not cut nor left blank.
        QWidget* carte = b.W("Carte3D18");
        const QImage image = carte->grab().toImage();
        QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2).alpha() > 0);
        QVERIFY(image.pixelColor(image.width() - 3, image.height() - 3).alpha() > 0);
    }
    // Grown again, the layout comes back as it was.
    redimensionner(scene);
    QCOMPARE(b.W("Carte3D1")->geometry(),
             QRect(f.Carte3D[1].geometrie.gauche, f.Carte3D[1].geometrie.haut, f.largeurCarte, f.hauteurCarte));
}

QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
