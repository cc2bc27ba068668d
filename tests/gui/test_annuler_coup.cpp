// Taking a move back in the program's own windows: Ctrl+Z, the tool button
// and the menu item, enabled only when there is a move to take back; the
// journal on disc follows, so a restart comes back to the deal as it stands.
#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

#include "banc_carnet.h"
#include "partie/table/jeu_carte_partie.h"
#include "qt/fenetre_quarvel.h"

using namespace quarvel;

class TestAnnulerCoup : public QObject {
    Q_OBJECT
private slots:
    void ctrlZLeBoutonEtLeMenu();
};

namespace {

// What the user sees of the main window: every shown control, its place,
// picture and text.
std::string Table(const TJeu& jeu) {
    std::string s;
    for (const TControle* c : jeu.fenetre.controles) {
        bool vu = true;
        for (const TControle* x = c; x; x = x->parent) vu = vu && x->visible;
        if (vu)
            s += c->nom + " " + std::to_string(c->geometrie.gauche) + "," + std::to_string(c->geometrie.haut) + " " +
                 c->image + " [" + c->caption + "]\n";
    }
    return s;
}

// The driver's steps, seat 1 playing its first playable card, until `fin`.
template <class F> bool JouerJusqua(test::BancCarnet& b, F fin) {
    TPilote pilote(b.jeu);
    pilote.premiereJouable = true;
    for (int n = 0; n < 20000; ++n) {
        if (fin(b.jeu)) {
            b.fenetres.hote->Rafraichir();
            return true;
        }
        if (!pilote.Pas()) return false;
    }
    return false;
}

bool TourDuJoueur(const TJeu& j, int pli) { return j.donne.numeroPli == pli && HumainPeutJouer(j); }

}  // namespace

void TestAnnulerCoup::ctrlZLeBoutonEtLeMenu() {
    QTemporaryDir dossier;
    test::BancCarnet b(dossier.path());
    auto& principale = *b.fenetres.frmQuarvel;
    QAction* menu = principale.Action("menuAnnulerCoup");
    QVERIFY(menu);
    QCOMPARE(menu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!menu->isEnabled());
    QVERIFY(!principale.Widget("SBAnnulerCoup")->controle().enabled);
    QTest::mouseClick(principale.Widget("PanelLancement"), Qt::LeftButton);
    QVERIFY(JouerJusqua(b, [](const TJeu& j) { return TourDuJoueur(j, 3); }));
    const std::string pli3 = Table(b.jeu);
    // The user's card, by the mouse on its picture.
    int k = 0;
    for (int i = 18; i >= 1; --i)
        if (b.jeu.donne.jouables[1][i] == 1 && b.jeu.donne.mains[1][i].enMain) k = i;
    QTest::mouseClick(principale.Widget(QString("Carte3D%1").arg(k)), Qt::LeftButton);
    QVERIFY(!b.jeu.donne.mains[1][k].enMain);
    QVERIFY(JouerJusqua(b, [](const TJeu& j) { return TourDuJoueur(j, 4); }));
    QVERIFY(menu->isEnabled());
    QVERIFY(principale.Widget("SBAnnulerCoup")->controle().enabled);
    // Ctrl+Z in the main window: the card and the computer's answers go.
    principale.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&principale));
    QTest::keyClick(&principale, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Table(b.jeu), pli3);
    QVERIFY(b.jeu.donne.coupRepris);
    // The tool button takes back the card of the second trick, the menu
    // item that of the first.
    QTest::mouseClick(principale.Widget("SBAnnulerCoup"), Qt::LeftButton);
    QVERIFY(TourDuJoueur(b.jeu, 2));
    menu->trigger();
    QVERIFY(TourDuJoueur(b.jeu, 1) || b.jeu.contrat.propositionPoignee);
    // The journal on disc is the deal as it now stands.
    const std::string table = Table(b.jeu);
    b.fenetres.frmQuarvel->close();
    test::BancCarnet suivant(dossier.path(), 9'000'000);
    QCOMPARE(Table(suivant.jeu), table);
    QVERIFY(suivant.jeu.donne.coupRepris);
    QVERIFY(suivant.fenetres.frmQuarvel->Action("menuAnnulerCoup")->isEnabled());
}

QTEST_MAIN(TestAnnulerCoup)
#include "test_annuler_coup.moc"
