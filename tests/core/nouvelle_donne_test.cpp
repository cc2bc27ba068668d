// A new deal as the table makes it: who bids first, a replay, the user's
// hand laid out.
#include <gtest/gtest.h>

#include <set>

#include "fixture.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

class NouvelleDonneTest : public ::testing::Test {
protected:
    NouvelleDonneTest() { BrancherJeu(t.jeu, {.ecran = TEcran{1024, 768, 96}}); }
    JeuDeTest t{36'000'000};
};

TEST_F(NouvelleDonneTest, FirstDealIsBidFirstBySeatFourAndRotates) {
    NouvelleDonne(t.jeu, false);
    EXPECT_EQ(t.jeu.donne.premierAParler, 4);
    EXPECT_EQ(t.jeu.donne.entame, 4);
    EXPECT_EQ(t.jeu.donne.numeroPli, 0);
    EXPECT_EQ(t.jeu.donne.preneur, 0);
    // Seat 4 has been given the turn: its bid waits for the bid timer.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(t.jeu.donne.encheres[s], PAS_ENCORE);
    EXPECT_NE(t.jeu.donne.encheres[4], PAS_ENCORE);
    EXPECT_TRUE(t.jeu.fenetre.TimerEnchere.actif);
    NouvelleDonne(t.jeu, false);
    EXPECT_EQ(t.jeu.donne.premierAParler, 1);
}

TEST_F(NouvelleDonneTest, ReplayDealsTheSameCardsAndKeepsTheFirstSeat) {
    NouvelleDonne(t.jeu, false);
    const auto mains = t.jeu.donne.mainsInitiales;
    const auto chien = t.jeu.donne.chienInitial;
    const int premier = t.jeu.donne.premierAParler;
    NouvelleDonne(t.jeu, true);
    EXPECT_TRUE(t.jeu.donne.donneRejouee);
    EXPECT_EQ(t.jeu.donne.premierAParler, premier);
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_EQ(t.jeu.donne.mains[s][k], mains[s][k]);
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(t.jeu.donne.chien[d], chien[d]);
    test::VerifierDonneComplete(t.jeu.donne);
}

TEST_F(NouvelleDonneTest, UserHandIsLaidOutSortedAlongTheBottom) {
    // The row of 24 a discard left on the table, as a deal stopped then.
    for (int i = 1; i <= 24; ++i) t.jeu.fenetre.Carte3D[i].visible = true;
    NouvelleDonne(t.jeu, false);
    const auto& f = t.jeu.fenetre;
    EXPECT_FALSE(f.PanelLancement.visible);
    // At 1024 x 768 both factors are 1.28: the hand starts at 20 x 1.28 and
    // steps by 40 x 1.28, each to the nearest pixel; its line is 10 x 1.28
    // below the bid bar, whose bottom is (282 + 58) x 1.28 to the nearest.
    const std::set<int> hauts = {448, 448 + 1, 448 + 3};  // 0, 1 or 2 x 1.28 lower, to the nearest
    for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
        const auto& c = f.Carte3D[i];
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(c.image, NomImageCarte(t.jeu.donne.mains[1][i]));
        EXPECT_EQ(c.geometrie.gauche, 26 + (i - 1) * 51) << "slot " << i;
        EXPECT_TRUE(hauts.contains(c.geometrie.haut)) << "slot " << i << " at " << c.geometrie.haut;
        EXPECT_EQ(c.curseur, TCurseur::NonAutorise) << "slot " << i;
        if (i > 1) {
            EXPECT_FALSE(VientAvant(t.jeu.donne.mains[1][i], t.jeu.donne.mains[1][i - 1]));
        }
    }
    for (int i = 19; i <= 24; ++i) EXPECT_FALSE(f.Carte3D[i].visible);
    EXPECT_TRUE(f.menuGameAgain.enabled);
    EXPECT_EQ(t.plateforme.sabliers, 1);
}
