// The deal's end as the table shows it: the running scores, the result's
// texts, a replay, the learning step, the score panels.
#include <gtest/gtest.h>

#include <numeric>

#include "aides_jeu.h"
#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/pilote.h"
#include "partie/table/score_partie.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {
class FinDeDonneTest : public ::testing::Test {
protected:
    FinDeDonneTest() {
        BrancherJeu(t.jeu, {.ecran = TEcran{1024, 768, 96}});
        t.jeu.options.langue = TLangue::Francais;
        auto& d = t.jeu.donne;
        d.preneur = 2;
        d.contrat = GARDE;
        d.demiPointsPreneur = 91;
        d.pointsAFaire = 41;
        d.numeroPli = 19;
        t.jeu.options.frequences.fill(100);
    }
    int Somme() const {
        const auto& s = t.jeu.options.scoresTotaux;
        return std::accumulate(s.begin() + 1, s.end(), 0);
    }
    JeuDeTest t;
};
}  // namespace

TEST_F(FinDeDonneTest, AddsToRunningScoresAndShowsTheResult) {
    t.jeu.options.scoresTotaux = {0, 10, -20, 5, 5};
    // The panel and its new-deal button hidden, as during the deal.
    t.jeu.fenetre.PanelResultat.visible = false;
    t.jeu.fenetre.PanelPanelNewPartie.visible = false;
    FinDeDonne(t.jeu);
    EXPECT_EQ(t.jeu.options.scoresTotaux[2], -20 + 180);
    EXPECT_EQ(t.jeu.options.scoresTotaux[1], 10 - 60);
    EXPECT_EQ(Somme(), 0);
    const auto& f = t.jeu.fenetre;
    EXPECT_TRUE(f.PanelResultat.visible);
    EXPECT_TRUE(f.PanelPanelNewPartie.visible);
    EXPECT_EQ(f.PanelTexteResultat.caption,
              "Résultat du Preneur : 180 points.\nAie, vous n'avez pas pu faire chuter le Preneur...");
    // The running scores are shown, with their new values.
    EXPECT_TRUE(t.jeu.table.scoresVisibles);
    EXPECT_TRUE(f.panelScoreTotal[2].visible);
    EXPECT_EQ(f.panelScoreTotal[1].caption, "-50");
    EXPECT_TRUE(f.menuScoresGlobaux.checked);
    // Saved: the store holds the new running scores, not those it held
    // before the deal (the window's creation wrote them already).
    const auto stocke = [&](const std::string& nom) {
        std::vector<std::uint8_t> octets;
        EXPECT_EQ(t.magasin.LireBinaire(nom, octets), TLecture::Ok) << "name of the stored running score " << nom;
        EXPECT_EQ(octets.size(), 4u) << nom;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < octets.size() && i < 4; ++i) v |= std::uint32_t{octets[i]} << (8 * i);
        return static_cast<std::int32_t>(v);
    };
    EXPECT_EQ(stocke("scoreTotal2"), 160);
    EXPECT_EQ(stocke("scoreTotal1"), -50);
    EXPECT_EQ(stocke("scoreTotal3"), -55);
}

TEST_F(FinDeDonneTest, ResultTextsFollowTheUsersSide) {
    const struct {
        TPosition preneur;
        int demiPoints;
        const char* fin;
    } cas[] = {{1, 91, "Bravo, vous avez gagné contre la Défense !"},
               {1, 60, "AIIIIE, la Défense vous a fait chuter !"},
               {3, 60, "Bravo, votre Défense a fait chuter le Preneur !"},
               {3, 91, "Aie, vous n'avez pas pu faire chuter le Preneur..."}};
    for (const auto& c : cas) {
        t.jeu.donne.preneur = c.preneur;
        t.jeu.donne.demiPointsPreneur = c.demiPoints;
        FinDeDonne(t.jeu);
        const std::string& texte = t.jeu.fenetre.PanelTexteResultat.caption;
        EXPECT_EQ(texte.substr(texte.find('\n') + 1), c.fin);
        EXPECT_EQ(Somme(), 0);
    }
    t.jeu.options.langue = TLangue::Anglais;
    FinDeDonne(t.jeu);
    EXPECT_EQ(t.jeu.fenetre.PanelTexteResultat.caption,
              "Result for the Taker : 180 points.\nOWW, you Defense was not very good...");
}

// Fills the log of the rules applied in the deal.
void Journal(TJeu& jeu, std::initializer_list<TEntreeJournal> entrees) {
    jeu.choix.ViderJournal();
    for (const auto& e : entrees) jeu.choix.journalRegles[++jeu.choix.nbJournal] = e;
}

TEST_F(FinDeDonneTest, ReplayIsNotCountedButStillLearns) {
    t.jeu.donne.donneRejouee = true;
    t.jeu.options.scoresTotaux = {0, 1, 2, 3, -6};
    Journal(t.jeu, {{7, 2}, {7, 2}, {9, 1}, {12, 3}});
    FinDeDonne(t.jeu);
    EXPECT_EQ(t.jeu.options.scoresTotaux, (std::array<std::int32_t, 5>{0, 1, 2, 3, -6}));
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0],
              "Les points n'ont pas été comptabilisés dans les scores globaux car cette donne a été rejouée ou "
              "redémarrée !");
    // The taker made his contract: the rules his seat applied are raised,
    // those of the defenders lowered, once per entry.
    EXPECT_EQ(t.jeu.options.frequences[7], 110);
    EXPECT_EQ(t.jeu.options.frequences[9], 95);
    EXPECT_EQ(t.jeu.options.frequences[12], 95);
    EXPECT_TRUE(t.jeu.fenetre.PanelResultat.visible);
}

TEST_F(FinDeDonneTest, FrequenciesStayBetween60And150) {
    t.jeu.options.frequences[4] = 148;
    t.jeu.options.frequences[5] = 62;
    Journal(t.jeu, {{4, 2}, {4, 2}, {5, 1}, {5, 1}});
    FinDeDonne(t.jeu);
    EXPECT_EQ(t.jeu.options.frequences[4], 150);
    EXPECT_EQ(t.jeu.options.frequences[5], 60);
}

// Every rule number of the store learns, the first and the last too; a
// number outside them (a damaged log) touches nothing.
TEST_F(FinDeDonneTest, TheFirstAndLastRulesLearnToo) {
    Journal(t.jeu, {{1, 2}, {NB_FREQUENCES, 2}, {0, 2}, {NB_FREQUENCES + 1, 2}});
    const auto avant = t.jeu.options.frequences;
    FinDeDonne(t.jeu);
    EXPECT_EQ(t.jeu.options.frequences[1], 105);
    EXPECT_EQ(t.jeu.options.frequences[NB_FREQUENCES], 105);
    for (int r = 2; r < NB_FREQUENCES; ++r) EXPECT_EQ(t.jeu.options.frequences[r], avant[r]) << r;
}

// A rule rises when the side of the seat that applied it won the deal: the
// taker when the contract is made, a defender when it fails; the user's side
// does not matter.
TEST_F(FinDeDonneTest, LearningFollowsTheSideOfTheRulesSeat) {
    const struct {
        TPosition preneur;
        int demiPoints;  // 91 made, 60 failed
        TPosition siege;
        int attendue;
    } cas[] = {{2, 91, 2, 105}, {2, 91, 1, 95}, {2, 60, 2, 95}, {2, 60, 3, 105},
               {1, 91, 1, 105}, {1, 91, 4, 95}, {1, 60, 1, 95}, {1, 60, 2, 105}};
    for (const auto& c : cas) {
        t.jeu.options.frequences.fill(100);
        t.jeu.donne.preneur = c.preneur;
        t.jeu.donne.demiPointsPreneur = c.demiPoints;
        Journal(t.jeu, {{20, c.siege}});
        FinDeDonne(t.jeu);
        EXPECT_EQ(t.jeu.options.frequences[20], c.attendue)
            << "taker " << c.preneur << ", half points " << c.demiPoints << ", rule of seat " << c.siege;
    }
}

TEST_F(FinDeDonneTest, InitialiserScoresAsksFirst) {
    t.jeu.options.scoresTotaux = {0, 30, -10, -10, -10};
    t.plateforme.reponseOui = false;
    InitialiserScores(t.jeu);
    EXPECT_EQ(t.jeu.options.scoresTotaux[1], 30);
    ASSERT_EQ(t.plateforme.questions.size(), 1u);
    EXPECT_EQ(t.plateforme.questions[0], "Voulez-vous réellement remettre les scores à 0 ?");
    t.plateforme.reponseOui = true;
    InitialiserScores(t.jeu);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(t.jeu.options.scoresTotaux[s], 0);
        EXPECT_EQ(t.jeu.fenetre.panelScoreTotal[s].caption, "0");
        EXPECT_FALSE(t.jeu.fenetre.panelScoreTotal[s].visible);  // visibility unchanged
    }
}

TEST_F(FinDeDonneTest, ScorePanelsToggleAndViderTableHidesThem) {
    BasculerScoresGlobaux(t.jeu);
    EXPECT_TRUE(t.jeu.fenetre.panelScoreTotal[3].visible);
    EXPECT_TRUE(t.jeu.fenetre.SBVoirScoresGlobaux.presse);
    BasculerScoresGlobaux(t.jeu);
    EXPECT_FALSE(t.jeu.fenetre.panelScoreTotal[3].visible);
    EXPECT_FALSE(t.jeu.fenetre.menuScoresGlobaux.checked);
}

// The start screen: the running scores would stand behind the start button,
// so F5, the menu item and the tool button wait for the first deal.
TEST(ScoresGlobaux, WaitForTheFirstDealBehindTheStartButton) {
    JeuDeTest t(1000);
    test::PreparerFenetre(t.jeu);
    auto& f = t.jeu.fenetre;
    TPilote pilote(t.jeu);
    f.visible = true;
    ASSERT_TRUE(f.PanelLancement.visible);
    EXPECT_FALSE(pilote.Appliquer({TGenreEntree::Menu, "frmQuarvel", "menuScoresGlobaux", 0}));
    EXPECT_FALSE(pilote.Appliquer({TGenreEntree::Clic, "frmQuarvel", "SBVoirScoresGlobaux", 0}));
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(f.panelScoreTotal[s].visible);
    EXPECT_FALSE(t.jeu.table.scoresVisibles);
    ASSERT_TRUE(pilote.Appliquer({TGenreEntree::Clic, "frmQuarvel", "PanelLancement", 0}));
    EXPECT_TRUE(pilote.Appliquer({TGenreEntree::Menu, "frmQuarvel", "menuScoresGlobaux", 0}));
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(f.panelScoreTotal[s].visible);
    EXPECT_TRUE(pilote.Appliquer({TGenreEntree::Clic, "frmQuarvel", "SBVoirScoresGlobaux", 0}));
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(f.panelScoreTotal[s].visible);
}
