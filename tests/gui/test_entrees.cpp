// The inputs of the main window through the host: only the continue inputs
// continue, a double click is one click, a stopped timer never ticks, a box
// opens over windows up to date, and the window keeps its laid-out size.
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QtTest>
#include <functional>

#include "banc.h"
#include "fixture_hote.h"
#include "partie/fenetres/textes_partie.h"
#include "ui/textes.h"

using namespace quarvel;

class TestEntrees : public QObject {
    Q_OBJECT
private slots:
    void lesControlesInertesGardentLeurClic();
    void unDoubleClicEstUnClic();
    void uneMinuterieArreteeNeBatPlus();
    void laBoiteSOuvreSurUneTableAJour();
    void infoCentreeEtTailleMinimale();
    void leSelecteurDeCouleurSuspendLeJeu();
};

namespace {

struct Banc : test::BancFenetre {
    Banc() : BancFenetre(7'000'000) {
        fenetre->Action("menuInstantane")->trigger();
        fenetre->Action("menuClickObligatoire")->trigger();
    }
    const TDonne& d() const { return jeu.donne; }
    const TEtatTable& table() const { return jeu.table; }
    // Waits, the timers running, until `fini`.
    bool Attendre(const std::function<bool()>& fini) {
        for (int n = 0; n < 2000 && !fini(); ++n) QTest::qWait(1);
        return fini();
    }
    // A click through the window system, which gives the release to the
    // widget that took the press.
    void CliquerParLaFenetre(QWidget* w, QPoint p) {
        QWidget* haut = w->window();
        QTest::mouseClick(haut->windowHandle(), Qt::LeftButton, {}, w->mapTo(haut, p));
    }
    // A real double click, through the window system: press, release, press
    // (made a double click), release.
    void DoubleCliquer(QWidget* w, QPoint p) {
        QWidget* haut = w->window();
        QTest::mouseDClick(haut->windowHandle(), Qt::LeftButton, {}, w->mapTo(haut, p));
    }
    // A point of the window's background, under no control.
    QPoint Fond() const {
        QWidget* fond = fenetre->centralWidget();
        for (int y = fond->height() - 1; y > 0; y -= 7)
            for (int x = fond->width() - 1; x > 0; x -= 7)
                if (!fond->childAt(x, y)) return {x, y};
        return {};
    }
    // A deal whose auction the user ends with PRISE or GARDE, all others
    // having passed: the next continue shows the dog.
    bool AuctionPriseParLUtilisateur() {
        fenetre->Action("menuForceGarde")->trigger();
        for (int essai = 0; essai < 40; ++essai) {
            fenetre->Action("menuNewGame")->trigger();
            if (!Attendre([&] { return Montre("BarreEnchere") || table().suite == TSuite::Attendue; })) return false;
            if (Montre("BarreEnchere")) Cliquer(Montre("ButtonGarde") ? "ButtonGarde" : "ButtonPasse");
            if (!Attendre([&] { return table().suite == TSuite::Attendue; })) return false;
            bool seul = d().encheres[1] == GARDE || d().encheres[1] == PRISE;
            for (int s = 2; s <= 4; ++s) seul = seul && d().encheres[s] == PASSE;
            if (seul) return true;
        }
        return false;
    }
};

}  // namespace

void TestEntrees::lesControlesInertesGardentLeurClic() {
    Banc b;
    b.Cliquer("PanelLancement");
    QVERIFY(b.Attendre([&] { return b.Montre("BarreEnchere"); }));
    b.Cliquer("ButtonPasse");
    QVERIFY(b.Attendre([&] { return b.table().suite == TSuite::Attendue; }));
    // The table cards and the result panel with its greyed buttons shown too.
    auto& f = b.jeu.fenetre;
    f.CarteTable[3].visible = true;
    f.CarteTable[3].image = "PIQUE1";
    f.PanelResultat.visible = true;
    f.PanelVoirMains.enabled = false;
    b.fenetre->Rafraichir();
    for (const char* nom : {"info", "panelBarreInfo", "PanelDeductions", "PanelInfoDeductions", "celluleCompte1",
                            "ImagePique", "PanneauScores", "nContrat", "PanelBarreOutils", "CarteTable3",
                            "PanelResultat", "PanelTexteResultat", "PanelVoirMains"}) {
        QVERIFY2(b.Montre(nom), nom);
        b.CliquerParLaFenetre(b.W(nom), QPoint(2, 2));
        QVERIFY2(b.table().suite == TSuite::Attendue && b.d().numeroPli == 0, nom);
    }
    // The background still means continue.
    f.PanelResultat.visible = false;
    b.fenetre->Rafraichir();
    b.CliquerParLaFenetre(b.fenetre->centralWidget(), b.Fond());
    QVERIFY(b.d().numeroPli == 1 || b.table().suite == TSuite::Aucune);
    // So does a hand card, disabled during the auction: the click is the background's.
    Banc c;
    c.Cliquer("PanelLancement");
    QVERIFY(c.Attendre([&] { return c.Montre("BarreEnchere"); }));
    c.Cliquer("ButtonPasse");
    QVERIFY(c.Attendre([&] { return c.table().suite == TSuite::Attendue; }));
    QVERIFY(!c.jeu.fenetre.Carte3D[1].enabled);
    c.CliquerParLaFenetre(c.W("Carte3D1"), QPoint(5, 20));
    QVERIFY(c.d().numeroPli == 1 || c.table().suite == TSuite::Aucune);
}

void TestEntrees::unDoubleClicEstUnClic() {
    Banc b;
    QVERIFY(b.AuctionPriseParLUtilisateur());
    // The first click shows the dog; the second of the double click does not take it away.
    b.DoubleCliquer(b.fenetre->centralWidget(), b.Fond());
    QVERIFY(b.table().chienAffiche);
    QCOMPARE(b.table().suite, TSuite::Chien);
    QVERIFY(b.Montre("CarteChien1"));
    // On the table too, which continues on the press.
    b.DoubleCliquer(b.W("TableRonde"), b.W("TableRonde")->rect().center());
    QVERIFY(b.table().ecartEnCours);
    // A double click on a card that may go to the discard selects it.
    int p = 1;
    while (p < 24 && b.jeu.fenetre.Carte3D[p].curseur != TCurseur::Main) ++p;
    QCOMPARE(b.jeu.fenetre.Carte3D[p].curseur, TCurseur::Main);
    auto* carte = b.W(QString("Carte3D%1").arg(p));
    const int haut = carte->y();
    b.DoubleCliquer(carte, QPoint(5, carte->height() / 2));
    QVERIFY(b.jeu.contrat.selectionEcart[p]);
    QCOMPARE(b.jeu.contrat.nbCartesEcart, 1);
    QVERIFY(carte->y() < haut);
}

namespace {
struct TEssai : TFenetre {
    TMinuterie Minuterie;
    TEssai() {
        nom = "frmEssai";
        geometrie = {100, 100, 200, 100};
        Minuterie.nom = "Minuterie";
        Minuterie.intervalle = 2;
        minuteries = {&Minuterie};
    }
};
}  // namespace

void TestEntrees::uneMinuterieArreteeNeBatPlus() {
    test::BancHote b;
    TEssai e;
    qt::TfrmFenetre w(*b.hote, e);
    int ticks = 0;
    // A handler that stops its timer, then opens a box: events run inside it
    // before the windows are refreshed.
    e.Minuterie.surTick = [&] {
        ++ticks;
        e.Minuterie.Arreter();
        QEventLoop boite;
        QTimer::singleShot(40, &boite, &QEventLoop::quit);
        boite.exec();
    };
    e.Minuterie.Demarrer();
    b.hote->Rafraichir();
    QTRY_VERIFY(ticks >= 1);
    QTest::qWait(60);
    QCOMPARE(ticks, 1);
    // Stopped in its record alone, without a refresh: it does not tick.
    e.Minuterie.surTick = [&] { ++ticks; };
    e.Minuterie.Demarrer();
    b.hote->Rafraichir();
    e.Minuterie.Arreter();
    QTest::qWait(30);
    QCOMPARE(ticks, 1);
}

void TestEntrees::laBoiteSOuvreSurUneTableAJour() {
    Banc b;
    b.jeu.options.langue = TLangue::Francais;  // the box speaks the chosen language only
    ChargerTextes(b.jeu);
    b.jeu.options.optionProposePoignee = false;
    // Someone takes: the user's hand is worth a GARDE, and the user bids the advice.
    b.fenetre->Action("menuForceGarde")->trigger();
    // Plays the deal in progress to its end, by mouse and space bar.
    auto jouer = [&b] {
        const auto& d = b.d();
        for (int n = 0; n < 20000 && !DonneFinie(d); ++n) {
            if (b.Montre("BarreEnchere")) {
                b.Cliquer("evMaMain");
            } else if (b.table().ecartEnCours) {
                for (int p = 1; p <= 24 && b.jeu.contrat.nbCartesEcart < 6; ++p)
                    if (b.jeu.fenetre.Carte3D[p].curseur == TCurseur::Main) b.Cliquer(QString("Carte3D%1").arg(p));
                b.Cliquer("PanelConfirmeEcart");
            } else if (b.table().humainPeutJouer && d.joueurCourant == 1 && b.table().suite == TSuite::Aucune &&
                       !b.jeu.fenetre.TimerEntreCarte.actif) {
                for (int k = 1; k <= NB_CARTES_MAIN; ++k)
                    if (d.jouables[1][k] == 1 && d.mains[1][k].enMain) {
                        b.Cliquer(QString("Carte3D%1").arg(k));
                        break;
                    }
            } else if (b.table().suite == TSuite::Attendue || b.table().suite == TSuite::Chien) {
                QTest::keyClick(b.fenetre.get(), Qt::Key_Space);
            } else {
                QTest::qWait(1);
            }
        }
    };
    b.Cliquer("PanelLancement");
    jouer();
    QCOMPARE(b.d().numeroPli, 19);
    // The replay ends with a box: what it opens over is drawn already.
    int boites = 0;
    bool tableComplete = false;
    QTimer guet;
    connect(&guet, &QTimer::timeout, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) return;
        ++boites;
        tableComplete = true;
        for (int s = 1; s <= 4; ++s) tableComplete = tableComplete && b.Montre(QString("CarteTable%1").arg(s));
        boite->accept();
    });
    guet.start(5);
    b.Cliquer("panelRejouerDonne");
    jouer();
    QCOMPARE(b.d().numeroPli, 19);
    QTRY_COMPARE(boites, 1);
    QVERIFY(b.d().donneRejouee);
    QVERIFY(tableComplete);
}

void TestEntrees::infoCentreeEtTailleMinimale() {
    for (const TEcran ecran : {TEcran{1920, 1080, 96}, TEcran{1024, 768, 96}}) {
        test::BancHote b(1000, ecran);
        b.Francais();
        auto* principale = b.principale;
        QWidget* fond = principale->centralWidget();
        const auto& g = b.jeu.fenetre.geometrie;
        // Asked for less than the design, the window keeps the design's
        // width, and the layout's proportions.
        principale->showNormal();
        principale->resize(600, 400);
        QTRY_COMPARE(fond->width(), 800);
        QCOMPARE(fond->height(), qRound(g.hauteur * 800.0 / g.largeur));
        // The information line is centred on its bar, which spans the window.
        principale->resize(ecran.largeur, principale->height() + g.hauteur);
        QTRY_COMPARE(fond->width(), ecran.largeur);
        auto* barre = principale->Widget("panelBarreInfo");
        auto* info = principale->Widget("info");
        QCOMPARE(barre->width(), fond->width());
        QVERIFY(qAbs(info->geometry().center().x() - barre->width() / 2) <= 2);
        // The bar stays below the hand's line.
        const auto& f = b.jeu.fenetre;
        QVERIFY(barre->y() >= f.hautMain + f.hauteurCarte);
        // F11 toggles full screen, from the record.
        QTest::keyClick(principale, Qt::Key_F11);
        QVERIFY(b.jeu.fenetre.pleinEcran);
        QVERIFY(principale->isFullScreen());
        QTest::keyClick(principale, Qt::Key_F11);
        QVERIFY(!principale->isFullScreen());
    }
}

// The colour chooser, opened from the menu in the middle of the computers'
// bids, is moved and resized, and so is the main window, smaller and larger,
// with the bid timer due many times over: no bid is made and nothing of the
// game changes while it is open; once it is closed the bids go on.
void TestEntrees::leSelecteurDeCouleurSuspendLeJeu() {
    Banc b;
    for (int n = 0; n < 4 && !b.jeu.fenetre.TimerEnchere.actif; ++n) b.fenetre->Action("menuNewGame")->trigger();
    QVERIFY(b.jeu.fenetre.TimerEnchere.actif);  // a computer is to bid
    const auto encheres = b.d().encheres;
    const std::int64_t fond = b.jeu.fenetre.couleur;
    bool ouvert = false, inchange = true;
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ouvert = boite != nullptr;
        if (!boite) return;
        const QList<QSize> tailles = {{300, 200}, {900, 700}, {520, 420}, {1200, 900}};
        for (int n = 0; n < 12; ++n) {
            boite->move(10 * n, 5 * n);
            boite->resize(tailles[n % 4]);
            b.fenetre->resize(n % 2 ? QSize(640, 480) : QSize(1100, 800));
            QTest::qWait(15);  // the bid timer's 10 ms, and the layouts
            inchange = inchange && b.d().encheres == encheres;
        }
        boite->setCurrentColor(QColor(0x11, 0x22, 0x33));
        boite->accept();
    });
    b.fenetre->Action("menuCouleurFondEcran")->trigger();
    QVERIFY(ouvert);
    QVERIFY(inchange);
    QVERIFY(b.jeu.fenetre.couleur != fond);
    QCOMPARE(b.jeu.fenetre.couleur, std::int64_t{0x00332211});
    QVERIFY(b.Attendre([&] { return b.d().encheres != encheres; }));
}

QTEST_MAIN(TestEntrees)
#include "test_entrees.moc"
