// Taking a move back: the user's last bid, discard, handful or card goes,
// with the computer seats' answers to it; the table is as it was when the
// user was asked, the same cards and choices follow, again and again back
// to the deal's start, through a restart, and the deal counts as a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "partie/memoire/coups_joueur.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie_carnet.h"

namespace quarvel::test {
namespace {

// What the user sees and what the deal will do next, whether or not a move
// was taken back.
struct Instant {
    std::string table;
    std::uint64_t empreinte = 0;
    bool operator==(const Instant&) const = default;
};

Instant Prendre(TJeu& j) {
    const bool repris = j.donne.coupRepris;
    j.donne.coupRepris = false;
    Instant i{Table(j), EmpreinteDonne(j)};
    j.donne.coupRepris = repris;
    return i;
}

bool Attend(const TJeu& j) { return EtatJoueur(j).attend; }

// The table but the running scores, which a deal that does not count
// leaves as they were.
std::string TableSansScores(const TJeu& j) {
    std::string s;
    const std::string t = Table(j);
    for (std::size_t debut = 0; debut < t.size();) {
        const std::size_t fin = t.find('\n', debut);
        const std::string ligne = t.substr(debut, fin - debut + 1);
        if (ligne.rfind("panelScoreTotal", 0) != 0) s += ligne;
        debut = fin + 1;
    }
    return s;
}

// A clock and the forced strength that bring the moment about. The deal
// goes on past the decision, with the computer seats' answers, to the
// user's next wait at most: then the decision is the last one.
struct Moment {
    const char* nom;
    TMenuItem TEtatQuarvel::*force;
    bool poignee;  // the user declares the handful offered
    // The user is asked for the decision to be taken back...
    bool (*attente)(const TJeu&);
    // ...and the deal has gone on past it to here.
    bool (*apres)(const TJeu&);
};

// clang-format off
const Moment moments[] = {
    {"Enchere", &TEtatQuarvel::menuForceNormale, false,
     [](const TJeu& j) { return j.fenetre.BarreEnchere.visible; },
     [](const TJeu& j) { return j.donne.numeroPli == 0 && j.table.suite == TSuite::Attendue; }},
    {"ChienMontre", &TEtatQuarvel::menuForcePrise, false,
     [](const TJeu& j) { return j.fenetre.BarreEnchere.visible; },
     [](const TJeu& j) { return j.table.chienAffiche && j.table.suite == TSuite::Chien; }},
    {"Ecart", &TEtatQuarvel::menuForcePrise, false,
     [](const TJeu& j) { return j.table.ecartEnCours && j.contrat.nbCartesEcart == 0; },
     [](const TJeu& j) { return !j.table.ecartEnCours && j.donne.numeroPli == 1 && Attend(j); }},
    {"Poignee", &TEtatQuarvel::menuForceGardeContre, true,
     [](const TJeu& j) { return j.contrat.propositionPoignee && j.fenetre.PanelPoignee.visible; },
     [](const TJeu& j) { return !j.contrat.propositionPoignee && HumainPeutJouer(j); }},
    {"PremierPli", &TEtatQuarvel::menuForceNormale, false,
     [](const TJeu& j) { return j.donne.numeroPli == 1 && HumainPeutJouer(j) && !j.contrat.propositionPoignee; },
     [](const TJeu& j) { return j.donne.numeroPli == 2 && HumainPeutJouer(j); }},
    {"MilieuPli", &TEtatQuarvel::menuForceNormale, false,
     [](const TJeu& j) { return j.donne.numeroPli == 7 && HumainPeutJouer(j); },
     [](const TJeu& j) { return j.donne.numeroPli == 8 && HumainPeutJouer(j); }},
    {"DernierPli", &TEtatQuarvel::menuForceNormale, false,
     [](const TJeu& j) { return j.donne.numeroPli == 18 && HumainPeutJouer(j) && j.donne.nbCartesPli < 3; },
     [](const TJeu& j) { return j.donne.numeroPli == 18 && j.donne.nbCartesPli == 3; }},
};
// clang-format on

struct Jeu {
    Jeu(FichiersMemoire& f, std::int64_t h, const Moment& m, const MagasinMemoire* magasin = nullptr)
        : p(f, h, magasin) {
        p.pilote->declarerPoignee = m.poignee;
        (p.jeu.fenetre.*m.force).surClic();
        p.jeu.fenetre.PanelLancement.surClic();
    }
    Partie p;
};

// The first clock whose first deal brings the moment about.
std::int64_t Horloge(const Moment& m) {
    for (std::int64_t h = 1000; h < 1000 + 200 * 7919; h += 7919) {
        FichiersMemoire f;
        Jeu j(f, h, m);
        // Somebody takes: four passes would deal the next hand from the clock
        // of whichever run plays it.
        const auto& e = j.p.jeu.donne.encheres;
        if (j.p.JouerJusqua(m.attente, 20000) && !Fini(j.p.jeu) && j.p.JouerJusqua(m.apres, 20000) && !Fini(j.p.jeu) &&
            std::any_of(e.begin() + 1, e.end(), [](TEnchere x) { return x > PASSE; })) {
            // The dog is shown to the user as taker, and the user discards.
            if (m.force == &TEtatQuarvel::menuForcePrise && j.p.jeu.donne.preneur != 1) continue;
            return h;
        }
    }
    return -1;
}

class AnnulerCoup : public ::testing::TestWithParam<Moment> {};

TEST_P(AnnulerCoup, TheTableComesBackAndTheSameDealFollows) {
    const Moment& m = GetParam();
    const std::int64_t h = Horloge(m);
    ASSERT_GE(h, 0) << "no clock brings the moment about";
    // 1. The deal played without a take-back.
    FichiersMemoire fichiersSuivie;
    Jeu suivie(fichiersSuivie, h, m);
    ASSERT_TRUE(suivie.p.JouerJusqua(Fini));
    // 2. The same deal: the user asked, then past the decision.
    FichiersMemoire fichiers;
    Jeu j(fichiers, h, m);
    auto& jeu = j.p.jeu;
    const auto scores = jeu.options.scoresTotaux;
    ASSERT_TRUE(j.p.JouerJusqua(m.attente));
    const Instant attente = Prendre(jeu);
    ASSERT_TRUE(j.p.JouerJusqua(m.apres));
    ASSERT_NE(Prendre(jeu), attente);
    ASSERT_TRUE(jeu.fenetre.menuAnnulerCoup.enabled);
    ASSERT_TRUE(jeu.fenetre.SBAnnulerCoup.enabled);
    // 3. Asked first, as the deal will not count; No leaves it all.
    j.p.plateforme.reponseOui = false;
    const Instant apres = Prendre(jeu);
    jeu.fenetre.menuAnnulerCoup.surClic();
    ASSERT_EQ(j.p.plateforme.questions.size(), 1u);
    EXPECT_EQ(j.p.plateforme.questions[0], Message(jeu, "msgAnnulerCoup"));
    EXPECT_EQ(Prendre(jeu), apres);
    EXPECT_FALSE(jeu.donne.coupRepris);
    // 4. Yes: the table as the user was asked.
    j.p.plateforme.reponseOui = true;
    jeu.fenetre.SBAnnulerCoup.surClic();
    EXPECT_EQ(j.p.plateforme.questions.size(), 2u);
    EXPECT_TRUE(j.p.plateforme.messages.empty());
    EXPECT_TRUE(jeu.donne.coupRepris);
    EXPECT_EQ(Prendre(jeu), attente);
    EXPECT_TRUE(Attend(jeu));
    EXPECT_EQ(VerifierInvariants(jeu), "");
    // 5. Quit now and started again: the deal comes back as it stands.
    const std::string table = Table(jeu);
    j.p.Fermer();
    Partie reprise(fichiers, 777, &j.p.magasin);
    reprise.pilote->declarerPoignee = m.poignee;
    ASSERT_EQ(reprise.plateforme.questions.size(), 1u);
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    EXPECT_EQ(Table(reprise.jeu), table);
    EXPECT_TRUE(reprise.jeu.donne.coupRepris);
    EXPECT_EQ(Prendre(reprise.jeu), attente);
    // 6. The same decisions again give the same deal, which does not count;
    //    its box comes over the table as it ended.
    std::string infoPendant;
    bool resultatPendant = false, annulablePendant = true;
    reprise.plateforme.pendantMessage = [&] {
        infoPendant = reprise.jeu.fenetre.info.caption;
        resultatPendant = reprise.jeu.fenetre.PanelResultat.visible;
        annulablePendant = reprise.jeu.fenetre.menuAnnulerCoup.enabled || reprise.jeu.fenetre.SBAnnulerCoup.enabled;
    };
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(infoPendant, Message(reprise.jeu, "msgDonneTerminee"));
    EXPECT_TRUE(resultatPendant);
    EXPECT_FALSE(annulablePendant) << "the take-back offered under the box of a scored deal";
    EXPECT_EQ(Prendre(reprise.jeu).empreinte, Prendre(suivie.p.jeu).empreinte);
    EXPECT_EQ(TableSansScores(reprise.jeu), TableSansScores(suivie.p.jeu));
    EXPECT_EQ(reprise.jeu.options.scoresTotaux, scores);
    EXPECT_EQ(reprise.carnet.statistiques(), TStatistiques{});
    ASSERT_EQ(reprise.carnet.historique().donnes.size(), 1u);
    EXPECT_FALSE(reprise.carnet.historique().donnes[0].comptee);
    EXPECT_EQ(reprise.carnet.historique().donnes[0].plis, suivie.p.carnet.historique().donnes[0].plis);
    ASSERT_FALSE(reprise.plateforme.messages.empty());
    EXPECT_EQ(reprise.plateforme.messages.back(), Message(reprise.jeu, "msgScoresNonComptesCoupRepris"));
    EXPECT_FALSE(reprise.jeu.fenetre.menuAnnulerCoup.enabled) << "nothing to take back once scored";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Carnet, AnnulerCoup, ::testing::ValuesIn(moments),
                         [](const auto& i) { return std::string(i.param.nom); });
// clang-format on

// Again and again: every decision of the user goes, the last first, each
// time to where the user was asked for it, back to the deal's start; asked
// once only.
TEST(AnnulerCoup, BackToTheDealsStartOneDecisionAtATime) {
    const Moment& ecart = moments[2];
    const std::int64_t h = Horloge(ecart);
    ASSERT_GE(h, 0);
    FichiersMemoire fichiers;
    Jeu j(fichiers, h, ecart);
    auto& jeu = j.p.jeu;
    bool offre = false;
    for (int n = 0; n < 20000 && !(jeu.donne.numeroPli == 12 && HumainPeutJouer(jeu)); ++n) {
        offre = offre || jeu.contrat.propositionPoignee;
        ASSERT_TRUE(j.p.Pas());
    }
    // The user's decisions so far: a bid, a discard, the handful declined
    // when offered, eleven cards.
    int reprises = 0;
    std::vector<Instant> vues;
    while (jeu.fenetre.menuAnnulerCoup.enabled && reprises < 40) {
        jeu.fenetre.menuAnnulerCoup.surClic();
        ++reprises;
        EXPECT_TRUE(Attend(jeu)) << reprises;
        vues.push_back(Prendre(jeu));
    }
    EXPECT_EQ(reprises, 1 + 1 + (offre ? 1 : 0) + 11);
    EXPECT_EQ(j.p.plateforme.questions.size(), 1u);
    // Every take-back went further back: no table twice.
    for (std::size_t a = 0; a < vues.size(); ++a)
        for (std::size_t b = a + 1; b < vues.size(); ++b) EXPECT_NE(vues[a], vues[b]) << a << " " << b;
    // The last one: the user's bid, at the deal's start.
    EXPECT_TRUE(jeu.fenetre.BarreEnchere.visible);
    EXPECT_EQ(jeu.donne.numeroPli, 0);
    EXPECT_TRUE(jeu.donne.coupRepris);
    // The journal holds no more than the computer bids before the user's.
    ASSERT_NE(j.p.carnet.journal(), nullptr);
    for (const TEntree& e : j.p.carnet.journal()->entrees) EXPECT_EQ(e.genre, TGenreEntree::Tick) << e.nom;
}

// Every level: the cards after a card taken back are the cards that came
// when it was played the first time, Expert's included.
TEST(AnnulerCoup, AtEveryLevelTheSameCardsFollow) {
    static constexpr TMenuItem TEtatQuarvel::*niveaux[] = {&TEtatQuarvel::menuDebutant, &TEtatQuarvel::menuAmateur,
                                                           &TEtatQuarvel::menuBon, &TEtatQuarvel::menuPro,
                                                           &TEtatQuarvel::menuExpert};
    for (int n = 1; n <= 5; ++n) {
        auto jouer = [&](Partie& p) {
            (p.jeu.fenetre.*niveaux[n - 1]).surClic();
            p.jeu.fenetre.PanelLancement.surClic();
        };
        FichiersMemoire f1, f2;
        Partie suivie(f1, 4242 + n, nullptr, 6);
        jouer(suivie);
        ASSERT_TRUE(suivie.JouerJusqua(Fini));
        Partie p(f2, 4242 + n, nullptr, 6);
        jouer(p);
        ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 5 && HumainPeutJouer(j); }));
        const Instant attente = Prendre(p.jeu);
        ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 9; }));
        // Back card by card to trick 5.
        while (!(Prendre(p.jeu) == attente) && p.jeu.fenetre.menuAnnulerCoup.enabled)
            p.jeu.fenetre.menuAnnulerCoup.surClic();
        EXPECT_EQ(Prendre(p.jeu), attente) << "level " << n;
        ASSERT_TRUE(p.JouerJusqua(Fini));
        EXPECT_EQ(Prendre(p.jeu).empreinte, Prendre(suivie.jeu).empreinte) << "level " << n;
        EXPECT_EQ(TableSansScores(p.jeu), TableSansScores(suivie.jeu)) << "level " << n;
    }
}

// Expert thinking away from the interface, as in the program: its choices
// come back after their inputs; a take-back while it thinks drops the
// choice, and the same cards follow.
TEST(AnnulerCoup, ExpertThinkingApartGivesTheSameCards) {
    auto commencer = [](Partie& p) {
        p.jeu.fenetre.menuExpert.surClic();
        p.jeu.fenetre.PanelLancement.surClic();
    };
    ReflexionTenue r1, r2, r3;
    FichiersMemoire f1, f2;
    Partie suivie(f1, 4242, nullptr, 6, &r1);
    commencer(suivie);
    ASSERT_TRUE(suivie.JouerJusqua(Fini));
    Partie p(f2, 4242, nullptr, 6, &r2);
    commencer(p);
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 4 && HumainPeutJouer(j); }));
    const Instant attente = Prendre(p.jeu);
    // On to the next trick, where a computer seat is thinking.
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 5 && j.reflexion->EnCours(); }));
    while (!(Prendre(p.jeu) == attente) && p.jeu.fenetre.menuAnnulerCoup.enabled)
        p.jeu.fenetre.menuAnnulerCoup.surClic();
    EXPECT_EQ(Prendre(p.jeu), attente);
    EXPECT_FALSE(r2.EnCours()) << "the choice thought over is dropped";
    // Quit and come back: the same table, then the same cards.
    p.Fermer();
    Partie reprise(f2, 777, &p.magasin, 6, &r3);
    EXPECT_EQ(Prendre(reprise.jeu), attente);
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(Prendre(reprise.jeu).empreinte, Prendre(suivie.jeu).empreinte);
    EXPECT_EQ(TableSansScores(reprise.jeu), TableSansScores(suivie.jeu));
}

// The advice seam, counting what it is asked to think over; an advice is
// held until given back, as the program's thread gives it back once done.
class ConseilCompte final : public IReflexion {
public:
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        ++lances;
        calcul_ = std::move(calcul);
        appliquer_ = std::move(appliquer);
    }
    void Annuler() override { calcul_ = appliquer_ = nullptr; }
    bool EnCours() const override { return appliquer_ != nullptr; }
    void Rendre() {
        ASSERT_TRUE(EnCours());
        const auto calcul = std::exchange(calcul_, nullptr);
        const auto appliquer = std::exchange(appliquer_, nullptr);
        calcul();
        appliquer();
    }
    int lances = 0;

private:
    std::function<void()> calcul_, appliquer_;
};

// With the card advice on, the deal replayed up to the moment taken back
// thinks over no advice for the moments it goes through (each of them
// Expert's search, on a thread of its own in the program): only the advice
// of the moment come back to, the same card as the first time.
TEST(AnnulerCoup, OnlyTheAdviceOfTheMomentComeBackToIsThoughtOver) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 4242, nullptr, 6);
    ConseilCompte conseil;
    p.jeu.conseil = &conseil;
    auto& f = p.jeu.fenetre;
    f.menuConseilCarte.surClic();
    ASSERT_NE(p.jeu.options.optionConseilCarte, 0);
    f.PanelLancement.surClic();
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 7 && HumainPeutJouer(j); }));
    conseil.Rendre();
    const int conseillee = f.carteConseillee;
    ASSERT_NE(conseillee, 0);
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 8 && HumainPeutJouer(j); }));
    const int avant = conseil.lances;
    f.menuAnnulerCoup.surClic();
    ASSERT_EQ(p.jeu.donne.numeroPli, 7);
    ASSERT_TRUE(HumainPeutJouer(p.jeu));
    EXPECT_EQ(conseil.lances - avant, 1);
    EXPECT_EQ(f.carteConseillee, 0) << "no advice of the moment left behind";
    conseil.Rendre();
    EXPECT_EQ(f.carteConseillee, conseillee);
}

// Nothing to take back before the user's first decision, nor once the deal
// is scored; a replayed deal asks nothing.
TEST(AnnulerCoup, OnlyWhenTheUserHasDecidedSomething) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 4242);
    auto& f = p.jeu.fenetre;
    EXPECT_FALSE(f.menuAnnulerCoup.enabled);
    f.PanelLancement.surClic();
    EXPECT_FALSE(f.menuAnnulerCoup.enabled);
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.contrat.nbEncheres == 4; }));
    EXPECT_TRUE(f.menuAnnulerCoup.enabled);
    ASSERT_TRUE(p.JouerJusqua(Fini));
    EXPECT_FALSE(f.menuAnnulerCoup.enabled);
    EXPECT_FALSE(f.SBAnnulerCoup.enabled);
    f.panelRejouerDonne.surClic();
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3; }));
    const std::size_t questions = p.plateforme.questions.size();
    f.menuAnnulerCoup.surClic();
    EXPECT_EQ(p.plateforme.questions.size(), questions) << "a replay counts already for nothing";
    EXPECT_TRUE(HumainPeutJouer(p.jeu) || p.jeu.fenetre.BarreEnchere.visible);
}

// The box that tells a deal does not count stands over a table that is
// over: the prompt of the last turn gone, nothing left to take back.
TEST(AnnulerCoup, TheUncountedDealsBoxStandsOverAFinishedTable) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 4242);
    auto& f = p.jeu.fenetre;
    struct Vu {
        std::string message, info;
        bool menu = true, fleche = true;
    };
    std::vector<Vu> vus;
    p.plateforme.pendantMessage = [&] {
        vus.push_back(
            {p.plateforme.messages.back(), f.info.caption, f.menuAnnulerCoup.enabled, f.SBAnnulerCoup.enabled});
    };
    // 1. A deal with a move taken back; 2. a replayed deal, which may be
    //    taken back up to its last card too.
    f.PanelLancement.surClic();
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.contrat.nbEncheres == 4; }));
    f.SBAnnulerCoup.surClic();
    ASSERT_TRUE(p.jeu.donne.coupRepris);
    ASSERT_TRUE(p.JouerJusqua(Fini));
    f.panelRejouerDonne.surClic();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    ASSERT_EQ(vus.size(), 2u);
    const char* cles[] = {"msgScoresNonComptesCoupRepris", "msgScoresNonComptes"};
    for (std::size_t i = 0; i < vus.size(); ++i) {
        SCOPED_TRACE(cles[i]);
        EXPECT_EQ(vus[i].message, Message(p.jeu, cles[i]));
        EXPECT_EQ(vus[i].info, Message(p.jeu, "msgDonneTerminee"));
        EXPECT_FALSE(vus[i].menu);
        EXPECT_FALSE(vus[i].fleche);
    }
}

}  // namespace
}  // namespace quarvel::test
