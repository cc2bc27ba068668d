// The deal in progress at Expert, as the program plays it: the computer
// seats and the advice to the user think on the program's own threads and
// their choices come back through the event loop. A deal left at any
// moment, the game closed or killed, comes back at the next start and goes
// on as if never stopped, the user's keys included.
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
        conseil = std::make_unique<qt::ReflexionQt>(*fenetres.hote);
        jeu.reflexion = reflexion.get();
        jeu.conseil = conseil.get();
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
        jeu.conseil = &jeu.conseilImmediat;
    }

    // One step: a seat thinking is waited for, its choice coming through
    // the event loop; else the driver's step. With `auClavier`, the user
    // plays his cards as a person does from the keyboard: he waits for the
    // advice, then Right puts the mark on the raised card and Enter plays it.
    bool Pas() {
        if (jeu.reflexion->EnCours() || (auClavier && HumainPeutJouer(jeu) && jeu.conseil->EnCours())) {
            QTest::qWait(1);
            return true;
        }
        if (auClavier && HumainPeutJouer(jeu)) {
            QTest::keyClick(fenetres.frmQuarvel.get(), Qt::Key_Right);
            QTest::keyClick(fenetres.frmQuarvel.get(), Qt::Key_Return);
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
    std::unique_ptr<qt::ReflexionQt> reflexion, conseil;
    std::unique_ptr<TCarnet> carnet;
    std::unique_ptr<TPilote> pilote;
    bool auClavier = false;
};

bool Fini(const TJeu& j) { return DonneFinie(j.donne); }

// What the user sees of the main window: every control shown, its place,
// picture and text.
std::string Vue(const TJeu& jeu) {
    std::string s;
    for (const TControle* c : jeu.fenetre.controles) {
        bool vu = true;
        for (const TControle* x = c; x; x = x->parent) vu = vu && x->visible;
        if (!vu) continue;
        const TRect& g = c->geometrie;
        s += c->nom + " " + std::to_string(g.gauche) + "," + std::to_string(g.haut) + " " + c->image + " [" +
             c->caption + "]\n";
    }
    return s;
}

// The deal's record as the tests compare it: cards, tricks and bids.
std::string Trace(const TDonne& d) {
    std::string s;
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            s += NomImageCarte(d.mains[x][j]) + (d.mains[x][j].enMain ? "+" : "-");
    for (int t = 1; t <= NB_PLIS; ++t)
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
    void auClavierAvecConseil();
    void tueeASonTour();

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

// Card advice on, every card of the user's played by Right and Enter: the
// advice comes back on its thread at a moment of its own, and the mark
// starts from the card it raised. Killed after the user's card of the
// fourth trick, the deal comes back and goes on to the same end.
void TestReprise::auClavierAvecConseil() {
    auto commencer = [](PartieQt& p) {
        p.auClavier = true;
        p.jeu.fenetre.menuConseilCarte.surClic();
        p.Commencer();
    };
    std::string suivie;
    {
        FichiersMemoire fichiers;
        PartieQt p(fichiers, 4242);
        commencer(p);
        QVERIFY(p.JouerJusqua(Fini));
        suivie = Trace(p.jeu.donne);
    }
    FichiersMemoire fichiers;
    MagasinMemoire magasin;
    {
        PartieQt p(fichiers, 4242);
        commencer(p);
        QVERIFY(p.JouerJusqua([](const TJeu& j) {
            return j.donne.numeroPli == 4 && j.donne.historiquePlis[4].emplacement[j.donne.positionHumain] != 0;
        }));
        magasin = p.magasin;
    }
    QVERIFY(fichiers.fichiers[fichierJournal].find("entree conseil ") != std::string::npos);
    PartieQt reprise(fichiers, 777, &magasin);
    const auto& messages = reprise.plateforme.messages;
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages.front().c_str());
    QVERIFY(reprise.carnet->journal() != nullptr);
    reprise.auClavier = true;
    QVERIFY(reprise.JouerJusqua(Fini));
    QCOMPARE(Trace(reprise.jeu.donne), suivie);
}

// Killed at the user's turn, the computers' cards of the trick on the
// table: the deal comes back there, not at the trick before, whose end
// and the computers' cards since came on the timers and threads alone.
void TestReprise::tueeASonTour() {
    FichiersMemoire fichiers;
    MagasinMemoire magasin;
    std::uint64_t empreinte = 0;
    std::string vue;
    {
        PartieQt p(fichiers, 4242);
        p.Commencer();
        QVERIFY(p.JouerJusqua(
            [](const TJeu& j) { return j.donne.numeroPli >= 5 && j.donne.nbCartesPli >= 2 && HumainPeutJouer(j); }));
        empreinte = EmpreinteDonne(p.jeu);
        vue = Vue(p.jeu);
        magasin = p.magasin;
    }
    PartieQt reprise(fichiers, 777, &magasin);
    const auto& messages = reprise.plateforme.messages;
    QVERIFY2(messages.empty(), messages.empty() ? "" : messages.front().c_str());
    QCOMPARE(EmpreinteDonne(reprise.jeu), empreinte);
    QVERIFY(HumainPeutJouer(reprise.jeu));
    QCOMPARE(Vue(reprise.jeu), vue);
}

}  // namespace quarvel::test

QTEST_MAIN(quarvel::test::TestReprise)
#include "test_reprise.moc"
