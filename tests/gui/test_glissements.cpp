// Cards that glide in the real window, on the real timers, the glides on a
// clock the test holds (a loaded machine would otherwise move a card between
// two checks): the user's card
// from the hand to the table, a click that passes through a gliding card to
// what lies below, a card dragged onto the table and played once, a card let
// go elsewhere that goes back, and nothing that glides at Instantané.
#include <QDir>
#include <QtTest>
#include <functional>

#include "banc.h"
#include "partie/table/jeu_carte_partie.h"

using namespace quarvel;

class TestGlissements : public QObject {
    Q_OBJECT
private slots:
    void uneCarteGlisseDeLaMainALaTable();
    void unClicTraverseUneCarteQuiGlisse();
    void glisseeSurLaTableElleEstJoueeUneFois();
    void lacheeAilleursElleRevient();
    void aInstantaneRienNeGlisse();
};

namespace {

struct Banc : test::BancFenetre {
    // Dealt at Instantané, so that the user's turn comes at once; played at
    // `allure` from then on.
    explicit Banc(const char* allure) : BancFenetre(8'000'000), allure_(allure) {
        fenetre->surface()->PoserHorloge([this] { return temps; });
        fenetre->Action("menuInstantane")->trigger();
        fenetre->Action("menuClickObligatoire")->trigger();
        Cliquer("PanelLancement");
    }
    // Bids pass, a handful is declined, a pending continue is given: until
    // the user may play a card.
    bool JusquAuTour() {
        const auto& d = jeu.donne;
        for (int n = 0; n < 20000; ++n) {
            if (HumainPeutJouer(jeu) && !jeu.fenetre.TimerEntreCarte.actif) {
                fenetre->Action(allure_)->trigger();
                return true;
            }
            if (Montre("BarreEnchere")) Cliquer("ButtonPasse");
            else if (Montre("PanelPoigneeAucune")) Cliquer("PanelPoigneeAucune");
            else if (DonneFinie(d)) Cliquer("PanelPanelNewPartie");
            else if (jeu.table.suite != TSuite::Aucune) QTest::keyClick(fenetre.get(), Qt::Key_Space);
            else QTest::qWait(2);
        }
        return false;
    }
    int CarteJouable() const {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (jeu.donne.jouables[1][k] == 1 && jeu.donne.mains[1][k].enMain) return k;
        return 0;
    }
    QWidget* Carte(int k) const { return W(QString("Carte3D%1").arg(k)); }
    QRect Place(const char* nom) { return fenetre->surface()->Placer(*jeu.fenetre.Controle(nom), *fenetre->surface()); }
    void Capturer(const QString& nom) {
        const QString dossier = qEnvironmentVariable("QUARVEL_CAPTURES");
        if (!dossier.isEmpty()) fenetre->grab().save(QDir(dossier).filePath(nom + ".png"));
    }
    const char* allure_;
    qint64 temps = 0;                            // the glides' clock, in milliseconds
    static constexpr qint64 PLUS_TARD = 60'000;  // past the end of any glide
    // The mouse, the left button held, moved to `ecran` on the screen, as
    // the window system tells the widget it pressed on.
    static void Deplacer(QWidget* w, QPoint ecran) {
        QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(ecran), ecran, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Counts the calls of a handler of the record, and still runs it.
    static void Compter(std::function<void()>& h, int& n) {
        h = [h, &n] {
            ++n;
            if (h) h();
        };
    }
};

bool Proche(QPoint a, QPoint b, int ecart = 3) { return (a - b).manhattanLength() <= ecart; }

}  // namespace

void TestGlissements::uneCarteGlisseDeLaMainALaTable() {
    Banc b("menuLent");
    QVERIFY(b.JusquAuTour());
    const int k = b.CarteJouable();
    QVERIFY(k != 0);
    const QRect main = b.Carte(k)->geometry();
    b.Capturer("glisse-0-avant");
    b.Cliquer(QString("Carte3D%1").arg(k));
    auto* posee = b.W("CarteTable1");
    QVERIFY(posee->isVisible());
    // It leaves from the hand, lets clicks through on its way, lands on the table.
    QVERIFY2(Proche(posee->pos(), main.topLeft(), 12), qPrintable(QString("%1,%2").arg(posee->x()).arg(posee->y())));
    QVERIFY(posee->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect table = b.Place("CarteTable1");
    b.temps = posee->controle().glissement.duree / 2;
    QTRY_VERIFY(posee->y() < main.y() && posee->y() > table.y());
    b.Capturer("glisse-1");
    QVERIFY(posee->testAttribute(Qt::WA_TransparentForMouseEvents));
    b.temps = Banc::PLUS_TARD;
    QTRY_COMPARE_WITH_TIMEOUT(posee->geometry(), table, 2000);
    QTRY_VERIFY(!posee->testAttribute(Qt::WA_TransparentForMouseEvents));
    b.Capturer("glisse-3-posee");
}

void TestGlissements::unClicTraverseUneCarteQuiGlisse() {
    Banc b("menuEscargot");
    QVERIFY(b.JusquAuTour());
    const int k = b.CarteJouable();
    b.Cliquer(QString("Carte3D%1").arg(k));
    auto* posee = b.W("CarteTable1");
    QVERIFY(posee->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Whatever lies under the gliding card takes the click, once.
    auto* surface = b.fenetre->surface();
    const QPoint centre = posee->geometry().center();
    auto* dessous = qobject_cast<qt::WidgetControle*>(surface->childAt(centre));
    QVERIFY(dessous != posee);
    int clics = 0, fond = 0;
    if (dessous) Banc::Compter(dessous->controle().surClic, clics);
    Banc::Compter(b.jeu.fenetre.FormClick, fond);
    QTest::mouseClick(b.fenetre->windowHandle(), Qt::LeftButton, {}, surface->mapTo(b.fenetre.get(), centre));
    QCOMPARE(clics + fond, 1);
}

void TestGlissements::glisseeSurLaTableElleEstJoueeUneFois() {
    Banc b("menuNormal");
    QVERIFY(b.JusquAuTour());
    const int k = b.CarteJouable();
    QWidget* carte = b.Carte(k);
    QVERIFY(b.jeu.fenetre.Carte3D[k].glissable);
    int clics = 0, fond = 0, table = 0;
    Banc::Compter(b.jeu.fenetre.Carte3D[k].surClic, clics);
    Banc::Compter(b.jeu.fenetre.FormClick, fond);
    Banc::Compter(b.jeu.fenetre.TableRonde.surEnfoncer, table);
    // Taken by its middle, carried to the table's centre in a few moves.
    const QPoint prise(carte->width() / 2, carte->height() / 2);
    const QPoint vers = b.Place("TableRonde").center() - (carte->pos() + prise);
    const QPoint ecran = carte->mapToGlobal(prise);
    QTest::mousePress(carte, Qt::LeftButton, {}, prise);
    for (int i = 1; i <= 8; ++i) Banc::Deplacer(carte, ecran + vers * i / 8);
    const QPoint lachee = carte->pos();
    QVERIFY(Proche(lachee + prise, b.Place("TableRonde").center()));
    b.Capturer("glisse-tiree");
    QTest::mouseRelease(carte, Qt::LeftButton, {}, prise);
    QCOMPARE(clics, 1);
    QCOMPARE(fond + table, 0);
    QVERIFY(!b.jeu.donne.mains[1][k].enMain);
    auto* posee = b.W("CarteTable1");
    QVERIFY(posee->isVisible());
    QCOMPARE(QString::fromStdString(posee->controle().image),
             QString::fromStdString(NomImageCarte(b.jeu.donne.mains[1][k])));
    // From where it was let go to its place.
    QVERIFY(Proche(posee->pos(), lachee, 12));
    b.temps = Banc::PLUS_TARD;
    QTRY_COMPARE_WITH_TIMEOUT(posee->geometry(), b.Place("CarteTable1"), 2000);
}

void TestGlissements::lacheeAilleursElleRevient() {
    Banc b("menuNormal");
    QVERIFY(b.JusquAuTour());
    const int k = b.CarteJouable();
    QWidget* carte = b.Carte(k);
    const QRect place = carte->geometry();
    int clics = 0;
    Banc::Compter(b.jeu.fenetre.Carte3D[k].surClic, clics);
    const QPoint prise(carte->width() / 2, carte->height() / 2);
    const QPoint ecran = carte->mapToGlobal(prise);
    QTest::mousePress(carte, Qt::LeftButton, {}, prise);
    Banc::Deplacer(carte, ecran + QPoint(30, -20));
    Banc::Deplacer(carte, ecran + QPoint(60, -30));
    QCOMPARE(carte->pos(), place.topLeft() + QPoint(60, -30));
    QTest::mouseRelease(carte, Qt::LeftButton, {}, prise);
    QCOMPARE(clics, 0);
    QVERIFY(b.jeu.donne.mains[1][k].enMain);
    b.temps = Banc::PLUS_TARD;
    QTRY_COMPARE_WITH_TIMEOUT(carte->geometry(), place, 2000);
    // Still the user's turn: a click plays it, once.
    b.Cliquer(QString("Carte3D%1").arg(k));
    QCOMPARE(clics, 1);
    QVERIFY(!b.jeu.donne.mains[1][k].enMain);
}

void TestGlissements::aInstantaneRienNeGlisse() {
    Banc b("menuInstantane");
    QVERIFY(b.JusquAuTour());
    const int k = b.CarteJouable();
    b.Cliquer(QString("Carte3D%1").arg(k));
    auto* posee = b.W("CarteTable1");
    QCOMPARE(posee->geometry(), b.Place("CarteTable1"));
    QVERIFY(!posee->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto* animation = b.fenetre->surface()->findChild<QTimer*>("animation");
    QVERIFY(!animation || !animation->isActive());
}

QTEST_MAIN(TestGlissements)
#include "test_glissements.moc"
