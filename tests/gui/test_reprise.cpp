// The deal in progress at Expert, as the program plays it: the computer
// seats think on the program's own threads and their choices come back
// through the event loop. A deal left at any moment, the game closed or
// killed, comes back at the next start and goes on as if never stopped.
#include <QtTest>
#include <memory>

#include "fixture_hote.h"
#include "partie/memoire/carnet.h"
#include "partie/pilote.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/jeu_carte_partie.h"
#include "qt/reflexion_qt.h"
#include "ui/fichiers.h"
#include "ui/relais.h"

namespace quarvel::test {
namespace {

// One run of the program on memory files and store: every window on its
// host, Expert on the program's threads, the carnet over the inputs; seat 1
// plays the driver's own choices.
struct PartieQt {
    PartieQt(FichiersMemoire& f, std::int64_t depart, const MagasinMemoire* magasinDepart = nullptr)
        : horloge(depart),
          ecoute(horloge),
          magasin(magasinDepart ? *magasinDepart : MagasinMemoire{}),
          jeu(ecoute, plateforme, magasin) {
        qt::InstallerPolices();
        CalculerEchelles(jeu.echelle, {1024, 768, 96});
        fenetres = qt::CreerFenetres(jeu, plateforme.qt);
        reflexion = std::make_unique<qt::ReflexionQt>(*fenetres.hote);
        jeu.reflexion = reflexion.get();
        // A few samples on two threads: the point is where the choices
        // are applied, not which card they choose.
        jeu.reglagesExpert.budget = 6;
        jeu.reglagesExpert.fils = 2;
        carnet = std::make_unique<TCarnet>(jeu, f, ecoute);
        carnet->Brancher();
        fenetres.hote->Rafraichir();
        pilote = std::make_unique<TPilote>(jeu);
        pilote->premiereJouable = true;
        QTest::mouseClick(fenetres.frmSplash->Widget("PanelStartFrench"), Qt::LeftButton);
        // The offer of a deal left in progress comes on a timer.
        for (int n = 0; n < 500 && jeu.fStatistiques.TimerApresLangue.actif; ++n) QTest::qWait(2);
    }
    ~PartieQt() {
        AnnulerReflexion(jeu);
        jeu.reflexion = &jeu.reflexionImmediate;
    }

    // One step: a seat thinking is waited for, its choice coming through
    // the event loop; else the driver's step.
    bool Pas() {
        if (jeu.reflexion->EnCours()) {
            QTest::qWait(1);
            return true;
        }
        return pilote->Pas();
    }
    template <class F> bool JouerJusqua(F moment, int pasMax = 200000) {
        for (int n = 0; n < pasMax; ++n) {
            if (moment(jeu)) return true;
            if (!Pas()) return moment(jeu);
        }
        return false;
    }
    void Commencer() {
        jeu.fenetre.menuExpert.surClic();
        jeu.fenetre.menuInstantane.surClic();
        jeu.fenetre.PanelLancement.surClic();
    }

    HorlogePasAPas horloge;
    THorlogeJournal ecoute;
    PlateformeEssai plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    qt::TFenetres fenetres;
    std::unique_ptr<qt::ReflexionQt> reflexion;
    std::unique_ptr<TCarnet> carnet;
    std::unique_ptr<TPilote> pilote;
};

bool Fini(const TJeu& j) { return j.donne.numeroPli == 19; }

// The deal's record as the tests compare it: cards, tricks and bids.
std::string Trace(const TDonne& d) {
    std::string s;
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= 18; ++j) s += NomImageCarte(d.mains[x][j]) + (d.mains[x][j].enMain ? "+" : "-");
    for (int t = 1; t <= 18; ++t)
        for (int x = 1; x <= 4; ++x) s += std::to_string(d.historiquePlis[t].emplacement[x]) + ",";
    for (int x = 1; x <= 4; ++x) s += std::to_string(d.encheres[x]);
    return s;
}

}  // namespace

class TestReprise : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void expertReprend_data();
    void expertReprend();
    void expertAnnuleUnCoup();

private:
    // The deal played without a stop.
    std::string suivie_;
    std::array<std::int32_t, 5> scores_{};
};

void TestReprise::initTestCase() {
    FichiersMemoire fichiers;
    PartieQt p(fichiers, 4242);
    p.Commencer();
    QVERIFY(p.JouerJusqua(Fini));
    suivie_ = Trace(p.jeu.donne);
    scores_ = p.jeu.options.scoresTotaux;
}

void TestReprise::expertReprend_data() {
    QTest::addColumn<int>("pli");
    QTest::addColumn<bool>("enReflexion");
    QTest::addColumn<bool>("tuee");
    QTest::newRow("enchere, fermee") << 0 << true << false;
    QTest::newRow("pli, en reflexion, fermee") << 4 << true << false;
    QTest::newRow("pli, en reflexion, tuee") << 9 << true << true;
    QTest::newRow("pli, tuee") << 13 << false << true;
}

void TestReprise::expertReprend() {
    QFETCH(int, pli);
    QFETCH(bool, enReflexion);
    QFETCH(bool, tuee);
    FichiersMemoire fichiers;
    MagasinMemoire magasin;
    std::uint64_t empreinte = 0;
    {
        PartieQt p(fichiers, 4242);
        p.Commencer();
        QVERIFY(p.JouerJusqua(
            [&](const TJeu& j) { return j.donne.numeroPli == pli && (!enReflexion || j.reflexion->EnCours()); }));
        QVERIFY(fichiers.fichiers.count(fichierJournal));
        empreinte = EmpreinteDonne(p.jeu);
        if (!tuee) p.jeu.fenetre.surFermeture();
        magasin = p.magasin;
    }
    PartieQt reprise(fichiers, 777, &magasin);
    const auto& messages = reprise.plateforme.messages;
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages.front().c_str());
    QVERIFY(reprise.carnet->journal() != nullptr);
    if (!tuee) {
        QCOMPARE(EmpreinteDonne(reprise.jeu), empreinte);
        QCOMPARE(reprise.jeu.reflexion->EnCours(), enReflexion);
    }
    QVERIFY(reprise.JouerJusqua(Fini));
    QCOMPARE(Trace(reprise.jeu.donne), suivie_);
    QCOMPARE(reprise.jeu.options.scoresTotaux, scores_);
}

// Moves taken back at Expert as the program takes them: a computer seat
// thinking on its thread, Expert's card advice on another. The choice in
// flight and the advice of a moment gone by are dropped, the advice of the
// moment come back to comes, the same cards follow.
void TestReprise::expertAnnuleUnCoup() {
    FichiersMemoire fichiers;
    PartieQt p(fichiers, 4242);
    qt::ReflexionQt conseil(*p.fenetres.hote);
    p.jeu.conseil = &conseil;
    auto& f = p.jeu.fenetre;
    f.menuConseilCarte.surClic();
    p.Commencer();
    // The deal's digest as if no move had been taken back.
    auto empreinte = [&p] {
        const bool repris = std::exchange(p.jeu.donne.coupRepris, false);
        const std::uint64_t e = EmpreinteDonne(p.jeu);
        p.jeu.donne.coupRepris = repris;
        return e;
    };
    QVERIFY(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 6 && HumainPeutJouer(j); }));
    QTRY_VERIFY(f.carteConseillee != 0);
    const int conseillee = f.carteConseillee;
    const std::uint64_t avant = empreinte();
    QVERIFY(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 8 && j.reflexion->EnCours(); }));
    for (int n = 0; n < 10 && empreinte() != avant; ++n) {
        QVERIFY(f.menuAnnulerCoup.enabled);
        p.fenetres.hote->Executer([&f] { f.menuAnnulerCoup.surClic(); });
        QVERIFY(!p.jeu.reflexion->EnCours());
    }
    QCOMPARE(empreinte(), avant);
    QVERIFY(p.jeu.donne.coupRepris);
    // Whatever the threads still had in hand has come back and been dropped.
    QTest::qWait(200);
    QCOMPARE(empreinte(), avant);
    QTRY_COMPARE(f.carteConseillee, conseillee);
    QVERIFY(p.JouerJusqua(Fini));
    QCOMPARE(Trace(p.jeu.donne), suivie_);
    QCOMPARE(p.jeu.options.scoresTotaux, (std::array<std::int32_t, 5>{}));
}

}  // namespace quarvel::test

QTEST_MAIN(quarvel::test::TestReprise)
#include "test_reprise.moc"
