/*
 * Plays the auction through the game's window and checks speaking order, bids, advice and taker.
 * Tests either start a whole deal and let Derouler fire timer ticks and pass clicks, or set up an
 * auction under way with Preparer and ask one seat through DemanderEnchere. A computer seat's bid
 * is recorded when it is asked and shown on the next tick, which also asks the following seat; the
 * user, seat 1, answers through the buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/sequenceur.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

class EnchereTest : public ::testing::Test {
protected:
    EnchereTest() {
        BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}});
        jeu.options.langue = TLangue::Francais;
        // Indexed by bid code, lowest bid first.
        jeu.textes.nomsEncheres = {"PASSE", "PRISE", "GARDE", "GARDE SANS", "GARDE CONTRE"};
        jeu.textes.motConseil = "Conseil";
    }

    // An auction in progress: `meilleure` is the best bid, `parles` seats
    // have spoken, and the evaluations are those given.
    void Preparer(TEnchere meilleure, int parles, std::array<TEnchere, 5> evaluations) {
        // Leaves the button bar and the timer as the previous case left them. Bubbles are hidden
        // so that an old one cannot satisfy a later check. Entry 0 of the evaluations belongs to
        // no seat.
        jeu.contrat.meilleureEnchere = meilleure;
        jeu.contrat.nbEncheres = parles;
        jeu.contrat.evaluations = evaluations;
        for (int s = 1; s <= 4; ++s) {
            jeu.donne.encheres[s] = PAS_ENCORE;
            jeu.fenetre.PanelDec[s].visible = false;
        }
    }

    // Runs the auction through the window's handlers, the user passing;
    // returns the seats in the order they spoke.
    std::vector<TPosition> Derouler() {
        std::vector<TPosition> ordre;
        auto& f = jeu.fenetre;
        // The bound of five seats ends the loop if the bid count stops rising, and the extra entry
        // then fails the comparison.
        while (jeu.contrat.nbEncheres < 4 && ordre.size() < 5) {
            if (f.TimerEnchere.actif) {
                // Read before the tick, which moves enchereEnAttente on to the next seat.
                ordre.push_back(jeu.table.enchereEnAttente);
                f.TimerEnchere.surTick();
            } else if (f.BarreEnchere.visible) {
                ordre.push_back(SUD);
                f.ButtonPasse.surClic();
            } else {
                ADD_FAILURE() << "the auction waits for nothing";
                break;
            }
        }
        return ordre;
    }

    std::vector<std::string> BoutonsVisibles() {
        auto& f = jeu.fenetre;
        std::vector<std::string> v;
        // Reads each button's own flag, whatever the state of the bar.
        for (auto* b : {&f.ButtonPasse, &f.ButtonPrise, &f.ButtonGarde, &f.ButtonGardeSans, &f.ButtonGardeContre})
            if (b->visible) v.push_back(b->nom);
        return v;
    }

    JeuDeTest t{36'000'000};
    // Refers into t, so t must stay declared before it.
    TJeu& jeu = t.jeu;
};

}  // namespace

TEST_F(EnchereTest, FirstDealIsBidFromSeatFourThenTheNextFromSeatOne) {
    NouvelleDonne(jeu, false);
    EXPECT_EQ(Derouler(), (std::vector<TPosition>{4, 1, 2, 3}));
    EXPECT_EQ(jeu.table.suite, TSuite::Attendue);
    EXPECT_EQ(jeu.fenetre.info.caption, "Cliquez n'importe où pour continuer à jouer... !");
    NouvelleDonne(jeu, false);
    EXPECT_EQ(Derouler(), (std::vector<TPosition>{1, 2, 3, 4}));
    // A fresh deal moves the first bidder on, from 4 round to 1; a deal asked for with true leaves
    // it at 1.
    NouvelleDonne(jeu, true);
    EXPECT_EQ(Derouler(), (std::vector<TPosition>{1, 2, 3, 4}));
}

TEST_F(EnchereTest, FourPassesDealAgainOnTheNextClickWithTheNextFirstBidder) {
    NouvelleDonne(jeu, false);
    // Every hand passes, whatever was dealt.
    jeu.contrat.evaluations = {0, PASSE, PASSE, PASSE, PASSE};
    // Starting the deal has already asked seat 4, so its bid is recorded and a changed evaluation
    // would come too late. Seats 2 and 3 are asked later and use theirs; Derouler passes for the
    // user.
    jeu.donne.encheres[4] = PASSE;
    const auto scores = jeu.options.scoresTotaux;
    const auto mains = jeu.donne.mainsInitiales;
    EXPECT_EQ(Derouler(), (std::vector<TPosition>{4, 1, 2, 3}));
    // Stands for the click awaited after the fourth bid. It deals new hands and moves the first
    // bidder from 4 to 1.
    Continuer(jeu);
    EXPECT_EQ(jeu.donne.premierAParler, 1);
    EXPECT_NE(jeu.donne.mainsInitiales, mains);
    EXPECT_EQ(jeu.options.scoresTotaux, scores);
    EXPECT_EQ(jeu.contrat.nbEncheres, 0);
    EXPECT_TRUE(jeu.fenetre.BarreEnchere.visible);  // the user speaks first now
    for (int s = 2; s <= 4; ++s) EXPECT_FALSE(jeu.fenetre.PanelDec[s].visible);
}

TEST_F(EnchereTest, ComputerBidsItsEvaluationOnlyWhenItBeatsTheBest) {
    const struct {
        TEnchere meilleure, evaluation, annonce;
        const char* bulle;
        int points;
    } cas[] = {{GARDE, GARDE, PASSE, "PASSE", 10}, {PRISE, GARDE, GARDE, "GARDE", 14}};
    for (const auto& c : cas) {
        // Equalling the best is not enough: GARDE against GARDE becomes PASSE, while GARDE against
        // PRISE stands. A pass is written at 10 points, a real bid at 14.
        Preparer(c.meilleure, 1, {0, PASSE, c.evaluation, GARDE_CONTRE, PASSE});
        DemanderEnchere(jeu, 2);
        EXPECT_EQ(jeu.donne.encheres[2], c.annonce);
        EXPECT_EQ(jeu.contrat.meilleureEnchere, std::max(c.meilleure, c.annonce));
        ASSERT_TRUE(jeu.fenetre.TimerEnchere.actif);
        EXPECT_FALSE(jeu.fenetre.PanelDec[2].visible);  // shown on the tick only
        jeu.fenetre.TimerEnchere.surTick();
        const auto& bulle = jeu.fenetre.PanelDec[2];
        EXPECT_TRUE(bulle.visible);
        EXPECT_EQ(bulle.caption, c.bulle);
        EXPECT_EQ(bulle.taillePolice, TaillePoints(jeu.echelle, c.points));
        // Seat 3 is asked next.
        EXPECT_EQ(jeu.contrat.nbEncheres, 2);
        EXPECT_EQ(jeu.table.enchereEnAttente, 3);
        // The same tick asked seat 3, so its bid is recorded while its bubble still waits.
        EXPECT_EQ(jeu.donne.encheres[3], GARDE_CONTRE);
    }
}

TEST_F(EnchereTest, AfterAGardeTheUserSeesOnlyTheBidsAboveAndTheAdvice) {
    const struct {
        TEnchere evaluation;
        const char* conseil;
    } cas[] = {{GARDE, "Conseil: PASSE"}, {GARDE_SANS, "Conseil: GARDE SANS"}};
    for (const auto& c : cas) {
        // The advice follows the same rule as a computer's bid: GARDE does not beat GARDE, so it
        // turns into PASSE, while GARDE_SANS is advised as it is.
        Preparer(GARDE, 1, {0, c.evaluation, PASSE, PASSE, GARDE});
        DemanderEnchere(jeu, 1);
        const auto& f = jeu.fenetre;
        EXPECT_TRUE(f.BarreEnchere.visible);
        EXPECT_EQ(BoutonsVisibles(), (std::vector<std::string>{"ButtonPasse", "ButtonGardeSans", "ButtonGardeContre"}));
        EXPECT_EQ(f.evMaMain.caption, c.conseil);
        EXPECT_EQ(f.focus, &f.evMaMain);
        EXPECT_EQ(f.info.caption, "Cliquez sur l'enchère que vous désirez annoncer !");
        EXPECT_FALSE(f.TimerEnchere.actif);
        EXPECT_EQ(jeu.contrat.meilleureEnchere, GARDE);  // the user's turn raises nothing yet
    }
    // A new auction shows every button again; a hidden advice takes no focus.
    jeu.fenetre.evMaMain.visible = false;
    jeu.fenetre.focus = nullptr;
    // The loop above left two buttons hidden, so seeing five here proves that they are shown
    // again.
    Preparer(PASSE, 0, {0, PRISE, PASSE, PASSE, PASSE});
    DemanderEnchere(jeu, 1);
    EXPECT_EQ(BoutonsVisibles().size(), 5u);
    EXPECT_EQ(jeu.fenetre.focus, nullptr);
}

TEST_F(EnchereTest, TheAdviceMakesExactlyTheAdvisedBid) {
    const struct {
        TEnchere meilleure, evaluation, annonce;
        int points;
    } cas[] = {{PASSE, GARDE_CONTRE, GARDE_CONTRE, 14},
               {PASSE, PRISE, PRISE, 14},
               {GARDE, GARDE, PASSE, 10},
               {PRISE, PASSE, PASSE, 10}};
    for (const auto& c : cas) {
        // Seat 2 is asked as soon as the user has bid, so its evaluation must be PASSE here: a
        // higher one could raise meilleureEnchere before it is checked.
        Preparer(c.meilleure, 1, {0, c.evaluation, PASSE, PASSE, PASSE});
        DemanderEnchere(jeu, 1);
        jeu.fenetre.evMaMain.surClic();
        const auto& f = jeu.fenetre;
        EXPECT_EQ(jeu.donne.encheres[1], c.annonce);
        // The user's pass leaves the best bid as it was.
        EXPECT_EQ(jeu.contrat.meilleureEnchere, std::max(c.meilleure, c.annonce));
        EXPECT_FALSE(f.BarreEnchere.visible);
        EXPECT_EQ(f.focus, nullptr);
        // The user's bubble appears without waiting for a tick; the timer running below is for
        // seat 2.
        EXPECT_TRUE(f.PanelDec[1].visible);
        EXPECT_EQ(f.PanelDec[1].caption, jeu.textes.nomsEncheres[c.annonce]);
        EXPECT_EQ(f.PanelDec[1].taillePolice, TaillePoints(jeu.echelle, c.points));
        EXPECT_EQ(jeu.contrat.nbEncheres, 2);
        EXPECT_EQ(jeu.table.enchereEnAttente, 2);
        EXPECT_TRUE(f.TimerEnchere.actif);
    }
}

TEST_F(EnchereTest, ABidNotAboveTheBestIsRefusedAndTheButtonsStay) {
    Preparer(GARDE, 1, {0, GARDE_CONTRE, PASSE, PASSE, GARDE});
    DemanderEnchere(jeu, 1);
    const auto boutons = BoutonsVisibles();
    for (int code : {PRISE, GARDE}) {
        // Cleared so that the previous round's message cannot pass for this one.
        jeu.fenetre.info.caption.clear();
        AnnoncerEnchere(jeu, code);
        EXPECT_EQ(jeu.fenetre.info.caption, "Vous devez faire une meilleure enchère ou passer !");
        EXPECT_TRUE(jeu.fenetre.BarreEnchere.visible);
        EXPECT_EQ(BoutonsVisibles(), boutons);
        EXPECT_EQ(jeu.contrat.nbEncheres, 1);
        // Asking the user stored the evaluation here as a provisional bid. A refusal leaves it
        // alone; the accepted button below replaces it with GARDE_SANS.
        EXPECT_EQ(jeu.donne.encheres[1], GARDE_CONTRE);
    }
    // Codes outside the five bids leave the bar open.
    for (int code : {-1, 5}) AnnoncerEnchere(jeu, code);
    EXPECT_TRUE(jeu.fenetre.BarreEnchere.visible);
    jeu.fenetre.ButtonGardeSans.surClic();
    EXPECT_EQ(jeu.donne.encheres[1], GARDE_SANS);
    EXPECT_EQ(jeu.contrat.meilleureEnchere, GARDE_SANS);
}

TEST_F(EnchereTest, TheTakerIsTheHighestBidderAndFourPassesGiveNone) {
    // In the first row seat 4 opens with PRISE and seat 2 goes above it. In the second seat 1
    // speaks last and still wins over seat 2's opening PRISE. Seat 0 means no taker, with PASSE as
    // the contract.
    const struct {
        TPosition premier;
        std::array<TEnchere, 5> encheres;
        TPosition preneur;
        TEnchere contrat;
    } cas[] = {{4, {0, PASSE, GARDE, PASSE, PRISE}, 2, GARDE},
               {2, {0, GARDE_CONTRE, PRISE, PASSE, PASSE}, 1, GARDE_CONTRE},
               {3, {0, PASSE, PASSE, PASSE, PASSE}, 0, PASSE}};
    for (const auto& c : cas) {
        jeu.donne.premierAParler = c.premier;
        jeu.donne.encheres = c.encheres;
        EXPECT_EQ(DeterminerPreneur(jeu), c.preneur);
        EXPECT_EQ(jeu.donne.contrat, c.contrat);
        EXPECT_EQ(jeu.fenetre.PanelEnchere.caption, jeu.textes.nomsEncheres[c.contrat]);
    }
}
