// The bid bar in the window: the advice button holds the keyboard focus
// while the user is to bid, and Enter makes the advised bid. At Expert the
// advice is thought over on the program's own threads, off the interface
// thread, and the button and the information bar give the same bid.
#include <QtTest>
#include <mutex>
#include <thread>

#include "ai/expert.h"
#include "banc.h"
#include "partie/sieges/ordinateur.h"
#include "qt/reflexion_qt.h"

using namespace quarvel;

class TestEnchere : public QObject {
    Q_OBJECT
private slots:
    void entreeFaitLEnchereConseillee();
    void aLExpertLeConseilVientDUnAutreFil();
};

namespace {
struct Banc : test::BancFenetre {
    Banc() : BancFenetre(1000) { fenetre->activateWindow(); }
    // The computer bids up to the user's turn, tick by tick.
    void EncheresOrdinateur() {
        while (jeu.fenetre.TimerEnchere.actif) fenetre->Executer([&] { jeu.fenetre.TimerEnchere.surTick(); });
    }
};
// The program's advice seam, noting the thread each advice is thought on.
class ConseilSurveille final : public IReflexion {
public:
    explicit ConseilSurveille(qt::Hote& hote) : qt_(hote) {}
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        qt_.Lancer(
            [this, calcul = std::move(calcul)] {
                {
                    const std::lock_guard<std::mutex> v(verrou_);
                    fils_.push_back(std::this_thread::get_id());
                }
                calcul();
            },
            std::move(appliquer));
    }
    void Annuler() override { qt_.Annuler(); }
    bool EnCours() const override { return qt_.EnCours(); }
    std::vector<std::thread::id> Fils() {
        const std::lock_guard<std::mutex> v(verrou_);
        return fils_;
    }

private:
    qt::ReflexionQt qt_;
    std::mutex verrou_;
    std::vector<std::thread::id> fils_;
};
}  // namespace

void TestEnchere::aLExpertLeConseilVientDUnAutreFil() {
    Banc b;
    ConseilSurveille conseil(b.fenetre->hote());
    b.jeu.conseil = &conseil;
    b.jeu.reglagesExpert.budget = 16;
    b.jeu.reglagesExpert.fils = 2;
    b.jeu.options.langue = TLangue::Francais;
    ChargerTextes(b.jeu);
    QVERIFY(QTest::qWaitForWindowActive(b.fenetre.get()));
    b.fenetre->Action("menuExpert")->trigger();
    b.fenetre->Action("menuConseilCarte")->trigger();
    QCOMPARE(b.jeu.options.niveau, NIVEAU_EXPERT);
    QTest::mouseClick(b.fenetre->Widget("PanelLancement"), Qt::LeftButton);
    b.EncheresOrdinateur();
    auto* bouton = b.fenetre->Widget("evMaMain");
    const auto& f = b.jeu.fenetre;
    QVERIFY(b.Montre("BarreEnchere"));
    // The handler that showed the bar is over; Expert is still thinking.
    QVERIFY(!f.evMaMain.enabled);
    QCOMPARE(f.evMaMain.caption, std::string("Conseil: ..."));
    QTRY_VERIFY(f.evMaMain.enabled);
    QCOMPARE(conseil.Fils().size(), std::size_t{1});
    QVERIFY(conseil.Fils()[0] != std::this_thread::get_id());
    // Both advices name the bid Expert would make, and Enter makes it.
    const TEnchere expert = ConseilEnchereExpert(b.jeu, 1);
    const std::string nom = b.jeu.textes.nomsEncheres[expert];
    QCOMPARE(f.evMaMain.caption, "Conseil: " + nom);
    QVERIFY(f.info.caption.ends_with("L'Expert annoncerait : " + nom));
    QVERIFY(bouton->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!b.Montre("BarreEnchere"));
    QCOMPARE(b.jeu.donne.encheres[1], expert);
    b.jeu.conseil = &b.jeu.conseilImmediat;
}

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
