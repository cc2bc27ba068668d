// A deal from the keyboard alone, in the program's windows: the language by
// the start-up window's keys, the bids by the arrows and Enter, the discard
// by the mark and Tab, the tricks by the mark and the space bar, then the
// result panel's buttons and the review windows, closed by Escape; and a
// handful declared from the keyboard.
#include <QDir>
#include <QScreen>
#include <QtTest>

#include "contract/poignee.h"
#include "fixture_hote.h"
#include "partie/fenetres/clavier.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "ui/reglages.h"

using namespace quarvel;

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void uneDonneAuClavier();
    void unePoigneeAuClavier();
};

namespace {
QColor Pixel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }
// The widget that holds its window's focus (offscreen, no window is active).
bool Focus(QWidget* w) { return w->window()->focusWidget() == w; }
// A key as the user types it in `fenetre`: to the widget with its focus.
void Taper(QWidget* fenetre, Qt::Key k) {
    QWidget* focus = fenetre->focusWidget();
    QTest::keyClick(focus ? focus : fenetre, k);
}
// The blue of the keyboard's mark on the left edge of a card.
bool MarqueDessinee(QWidget* carte) { return Pixel(carte, QPoint(1, carte->height() / 2)) == QColor(0, 0, 255); }
// On a real display, with QUARVEL_CAPTURES naming a folder: the screen as
// the player sees it, to look at.
void Capturer(QWidget* fenetre, const char* nom) {
    const char* dossier = getenv("QUARVEL_CAPTURES");
    if (!dossier) return;
    QTest::qWait(300);  // lets a real display draw the window
    if (QScreen* e = fenetre->screen()) e->grabWindow(0).save(QDir(dossier).filePath(nom));
}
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
    QCOMPARE(b.jeu.options.langue, TLangue::Francais);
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
        QTRY_VERIFY(b.jeu.fenetre.BarreEnchere.visible || b.jeu.table.suite == TSuite::Attendue);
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
        QTRY_COMPARE(b.jeu.table.suite, TSuite::Attendue);
        // Only a deal the user takes with the dog shown is played on.
        if (d.encheres[1] != PRISE && d.encheres[1] != GARDE) continue;
        bool seul = true;
        for (int s = 2; s <= 4; ++s) seul = seul && d.encheres[s] == PASSE;
        if (!seul) continue;
        touche(Qt::Key_Space);  // the dog
        QVERIFY(b.jeu.table.chienAffiche);
        touche(Qt::Key_Space);  // the discard
        QVERIFY(b.jeu.table.ecartEnCours);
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
        QVERIFY(!b.jeu.table.ecartEnCours);
        // The tricks: the mark on a playable card and Enter, the space bar after each.
        for (int n = 0; n < 4000 && plisApresEcart < 18; ++n) {
            if (b.jeu.table.humainPeutJouer && d.joueurCourant == 1 && b.jeu.table.suite == TSuite::Aucune &&
                !f.TimerEntreCarte.actif) {
                touche(Qt::Key_Left);
                const int k = CarteMarquee(b.jeu);
                QVERIFY(k >= 1 && k <= NB_CARTES_MAIN);
                QCOMPARE(d.jouables[1][k], 1);
                touche(Qt::Key_Return);
                QVERIFY(!d.mains[1][k].enMain);
                ++cartesAuClavier;
            } else if (b.jeu.table.pliAffiche && b.jeu.table.suite == TSuite::Attendue) {
                ++plisApresEcart;
                if (DonneFinie(d)) break;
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
    QCOMPARE(QString::fromStdString(f.info.caption),
             QString("La donne est terminée ! Cliquez sur NOUVELLE DONNE (ou F2) pour continuer à jouer..."));

    // The result panel: the score sheet's button has the focus; Enter opens
    // the sheet, Escape closes it; the arrows reach the other views.
    QVERIFY(Focus(w->Widget("PanelScoreDetaille")));
    struct Vue {
        int droites;  // Right presses from the score sheet's button
        const char* bouton;
        qt::TfrmFenetre* fenetre;
    };
    for (const Vue& v :
         {Vue{0, "PanelScoreDetaille", b.fenetres.frmScoreDetaille.get()},
          Vue{3, "PanelVoirMains", b.fenetres.frmMains.get()}, Vue{1, "PanelVoirPlis", b.fenetres.frmTousPlis.get()}}) {
        for (int n = 0; n < v.droites; ++n) touche(Qt::Key_Right);
        QVERIFY2(Focus(w->Widget(v.bouton)), v.bouton);
        touche(Qt::Key_Return);
        QVERIFY2(v.fenetre->isVisible(), v.bouton);
        // Tab moves the focus among the window's own buttons, drawn where Enter goes.
        Taper(v.fenetre, Qt::Key_Tab);
        QVERIFY(qobject_cast<qt::WidgetControle*>(v.fenetre->focusWidget()));
        // Escape closes it, and the keys go back to the main window.
        v.fenetre->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v.fenetre));
        Taper(v.fenetre, Qt::Key_Escape);
        QVERIFY2(!v.fenetre->isVisible(), v.bouton);
        QTRY_VERIFY2(w->isActiveWindow(), v.bouton);
    }
    // SAME DEAL from the keys: the deal begins again.
    touche(Qt::Key_Right);
    touche(Qt::Key_Right);
    QVERIFY(Focus(w->Widget("panelRejouerDonne")));
    touche(Qt::Key_Return);
    QVERIFY(!w->Widget("PanelResultat")->isVisible());
    QVERIFY(d.donneRejouee);
}

void TestClavier::unePoigneeAuClavier() {
    test::BancHote b(4'000'000);
    b.Francais();
    auto& jeu = b.jeu;
    jeu.options.optionVitesseJeuDeLaCarte = 5;
    jeu.options.optionAttenteEntreChaquePli = 0;
    jeu.options.optionForceMain = 6;  // strong hands for the user
    AppliquerOptions(jeu);
    TPilote pilote(jeu);
    bool offre = false;
    for (int n = 0; n < 40 && !offre; ++n) {
        NouvelleDonne(jeu, false);
        while (!jeu.contrat.propositionPoignee && jeu.donne.numeroPli < 2 && pilote.Pas()) {}
        offre = jeu.contrat.propositionPoignee;
    }
    QVERIFY(offre);
    b.hote->Rafraichir();
    auto* p = b.principale;
    // The level by the main window's keys.
    QTest::keyClick(p, Qt::Key_Right);
    QVERIFY(Focus(p->Widget("PanelPoigneeSimple")));
    QTest::keyClick(p, Qt::Key_Return);
    auto* w = b.fenetres.frmPoignee.get();
    QVERIFY(w->isVisible());
    const int n = NombreAtoutsPoignee(jeu);
    // The mark walks the cards, round the end; Enter picks the marked card.
    auto* premiere = w->Widget("CartePoignee1");
    auto* derniere = w->Widget(QString("CartePoignee%1").arg(n));
    Taper(w, Qt::Key_Right);
    QVERIFY(MarqueDessinee(premiere));
    Taper(w, Qt::Key_Left);
    QVERIFY(MarqueDessinee(derniere));
    QVERIFY(!MarqueDessinee(premiere));
    Taper(w, Qt::Key_Right);
    const int haut = premiere->y();
    Taper(w, Qt::Key_Return);
    QVERIFY(jeu.table.selectionPoignee[1]);
    QVERIFY(premiere->y() < haut);
    Taper(w, Qt::Key_Right);
    Capturer(w, "poignee-marque.png");
    Taper(w, Qt::Key_Left);
    // Tab: the lazy button's frame, and the mark gone from the card.
    Taper(w, Qt::Key_Tab);
    QVERIFY(Focus(w->Widget("PanelBoutonParesseux")));
    QVERIFY(!MarqueDessinee(premiere));
    Taper(w, Qt::Key_Space);
    QVERIFY(w->Widget("PanelOkPoignee")->isVisible());
    Taper(w, Qt::Key_Tab);
    QVERIFY(Focus(w->Widget("PanelOkPoignee")));
    Capturer(w, "poignee-ok.png");
    Taper(w, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(p->isEnabled());
    QCOMPARE(jeu.contrat.poignee, 1);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
