// The program's thinking threads: a choice that comes back while a box is
// open waits for the box, and quitting waits for the threads still
// thinking, so that none outlives the game's records.
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "fixture_hote.h"
#include "partie/sieges/reflexion_expert.h"
#include "qt/reflexion_qt.h"

namespace quarvel::test {
namespace {

// The game's seam seen from outside: how many choices were launched and
// are not yet computed.
class ReflexionComptee final : public IReflexion {
public:
    explicit ReflexionComptee(IReflexion& reelle) : reelle_(reelle) {}
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        ++*enCalcul;
        reelle_.Lancer(
            [calcul = std::move(calcul), n = enCalcul] {
                calcul();
                --*n;
            },
            std::move(appliquer));
    }
    void Annuler() override { reelle_.Annuler(); }
    bool EnCours() const override { return reelle_.EnCours(); }

    std::shared_ptr<std::atomic<int>> enCalcul = std::make_shared<std::atomic<int>>(0);

private:
    IReflexion& reelle_;
};

void Attendre(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

class TestReflexion : public QObject {
    Q_OBJECT
private slots:
    void unChoixAttendLaFinDUneBoite();
    void quitterAttendLesFils();
    void fermerLaFenetrePendantQueLExpertReflechit();
};

// The host runs nothing under a box: the choice is applied once it closes,
// not lost with the deal left waiting.
void TestReflexion::unChoixAttendLaFinDUneBoite() {
    BancHote b;
    qt::ReflexionQt r(*b.hote);
    int appliques = 0;
    {
        const qt::Hote::Boite boite(b.hote);
        r.Lancer([] {}, [&appliques] { ++appliques; });
        QTest::qWait(10 * qt::ReflexionQt::ATTENTE_BOITE_MS);
        QCOMPARE(appliques, 0);
        QVERIFY(r.EnCours());
    }
    QTRY_COMPARE(appliques, 1);
    QVERIFY(!r.EnCours());
    // A cancelled choice stays cancelled, box or no box.
    {
        const qt::Hote::Boite boite(b.hote);
        r.Lancer([] {}, [&appliques] { ++appliques; });
        QTest::qWait(3 * qt::ReflexionQt::ATTENTE_BOITE_MS);
        r.Annuler();
    }
    QTest::qWait(5 * qt::ReflexionQt::ATTENTE_BOITE_MS);
    QCOMPARE(appliques, 1);
}

// A thread still thinking when the seam goes is waited for, and its choice
// is not applied.
void TestReflexion::quitterAttendLesFils() {
    BancHote b;
    auto finis = std::make_shared<std::atomic<int>>(0);
    int appliques = 0;
    {
        qt::ReflexionQt r(*b.hote);
        // The first superseded by the second, both still thinking.
        for (int n = 0; n < 2; ++n)
            r.Lancer(
                [finis] {
                    Attendre(150);
                    ++*finis;
                },
                [&appliques] { ++appliques; });
    }
    QCOMPARE(finis->load(), 2);
    QTest::qWait(50);
    QCOMPARE(appliques, 0);
    // Should a thread have been left running, it ends before the test does.
    for (int n = 0; n < 100 && finis->load() < 2; ++n) Attendre(10);
}

// The main window closed while Expert thinks over a bid: the program's
// steps at its end (the pending choice dropped, then the seam gone) leave
// no thread thinking once the game's records go.
void TestReflexion::fermerLaFenetrePendantQueLExpertReflechit() {
    auto enCalcul = std::make_shared<std::atomic<int>>(0);
    {
        BancHote b;
        auto reelle = std::make_unique<qt::ReflexionQt>(*b.hote);
        ReflexionComptee comptee(*reelle);
        enCalcul = comptee.enCalcul;
        b.jeu.reflexion = &comptee;
        // Enough samples on one thread for the bid to take a while.
        b.jeu.reglagesExpert.budget = 96;
        b.jeu.reglagesExpert.fils = 1;
        b.Francais();
        b.jeu.fenetre.menuExpert.surClic();
        b.hote->Rafraichir();
        QTest::mouseClick(b.principale->Widget("PanelLancement"), Qt::LeftButton);
        for (int n = 0; n < 200 && !comptee.EnCours(); ++n) {
            // Deals where the first Expert seat has nothing to weigh.
            b.jeu.fenetre.menuNewGame.surClic();
            b.hote->Rafraichir();
        }
        QVERIFY(comptee.EnCours());
        QVERIFY(b.principale->close());
        AnnulerReflexion(b.jeu);
        b.jeu.reflexion = &b.jeu.reflexionImmediate;
        reelle.reset();
        QCOMPARE(enCalcul->load(), 0);
    }
    for (int n = 0; n < 500 && enCalcul->load() > 0; ++n) Attendre(10);
}

}  // namespace quarvel::test

QTEST_MAIN(quarvel::test::TestReflexion)
#include "test_reflexion.moc"
