// A whole deal in the real window, by mouse and space bar only, on the
// real timers: the bids, the dog, the user's discard, eighteen tricks and
// the result panel.
#include <QtTest>

#include "banc.h"

using namespace quarvel;

class TestDonne : public QObject {
    Q_OBJECT
private slots:
    void donneALaSourisEtAuClavier();
};

namespace {
struct Banc : test::BancFenetre {
    Banc() : BancFenetre(7'000'000) {}
};

// One input of the user for the deal as it stands; false when there is
// nothing to do but wait for a timer.
bool Agir(Banc& b) {
    const auto& d = b.jeu.donne;
    if (b.Montre("BarreEnchere")) {
        b.Cliquer(b.Montre("ButtonPrise") ? "ButtonPrise" : "ButtonPasse");
        return true;
    }
    if (b.jeu.table.ecartEnCours) {
        // The first six cards of the row that may go to the discard.
        int choisies = 0;
        for (int p = 1; p <= 24 && choisies < 6; ++p)
            if (b.W(QString("Carte3D%1").arg(p))->controle().curseur == TCurseur::Main) {
                b.Cliquer(QString("Carte3D%1").arg(p));
                ++choisies;
            }
        if (!b.Montre("PanelConfirmeEcart")) return false;
        b.Cliquer("PanelConfirmeEcart");
        return true;
    }
    if (b.jeu.table.humainPeutJouer && d.joueurCourant == 1 && b.jeu.table.suite == TSuite::Aucune &&
        !b.jeu.fenetre.TimerEntreCarte.actif) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (d.jouables[1][k] == 1 && d.mains[1][k].enMain) {
                b.Cliquer(QString("Carte3D%1").arg(k));
                return true;
            }
    }
    if (!DonneFinie(d) && (b.jeu.table.suite == TSuite::Attendue || b.jeu.table.suite == TSuite::Chien)) {
        QTest::keyClick(b.fenetre.get(), Qt::Key_Space);
        return true;
    }
    return false;
}
}  // namespace

void TestDonne::donneALaSourisEtAuClavier() {
    Banc b;
    b.fenetre->Action("menuInstantane")->trigger();
    b.fenetre->Action("menuClickObligatoire")->trigger();
    b.fenetre->Action("menuForcePrise")->trigger();
    b.Cliquer("PanelLancement");
    const auto& d = b.jeu.donne;
    bool ecartFait = false;
    for (int n = 0; n < 20000 && !(ecartFait && DonneFinie(d)); ++n) {
        if (b.jeu.table.ecartEnCours) ecartFait = true;
        if (!Agir(b)) QTest::qWait(2);
        // Another taker's deal is played out, then the next one dealt.
        if (DonneFinie(d) && !ecartFait) b.Cliquer("PanelPanelNewPartie");
    }
    QVERIFY(ecartFait);
    QCOMPARE(d.numeroPli, 19);
    QCOMPARE(d.preneur, 1);
    QVERIFY(b.Montre("PanelResultat"));
    for (int s = 1; s <= 4; ++s) QVERIFY(b.Montre(QString("CarteTable%1").arg(s)));
    QCOMPARE(d.demiPointsPreneur + d.demiPointsDefense, 182);
    int somme = 0;
    for (int s = 1; s <= 4; ++s) somme += b.jeu.options.scoresTotaux[s];
    QCOMPARE(somme, 0);
    QVERIFY(b.Montre("panelScoreTotal1"));
}

QTEST_MAIN(TestDonne)
#include "test_donne.moc"
