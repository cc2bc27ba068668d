/*
 * Pins down the card basics on fixed values: the pack table and its numbering, half-points,
 * picture names, seat order and sort order. The tests share no state; two walk the whole pack by
 * card number, and the others name cards in the compact notation.
 */
#include <gtest/gtest.h>

#include <set>

#include "cartes_notees.h"
#include "game/cartes.h"

using namespace quarvel;
using quarvel::test::Carte;

// Each plain suit gives 10 + 3 + 5 + 7 + 9 = 34 and the trumps 19 + 3 * 9 = 46, so 4 * 34 + 46 =
// 182.
TEST(Cartes, PackTotals182HalfPointsAndHasThreeOudlers) {
    int total = 0, bouts = 0;
    for (int n = 1; n <= NB_CARTES; ++n) {
        total += DemiPoints(jeuDeCartes[n]);
        bouts += EstBout(jeuDeCartes[n]);
        EXPECT_EQ(NumeroCarte(jeuDeCartes[n]), n);
    }
    EXPECT_EQ(total, 182);
    EXPECT_EQ(bouts, 3);
}

// A plain card's number is 14 * (suit - 1) + rank, a trump's 57 + rank: the 21 is 78.
TEST(Cartes, CardNumbersFollowTheTable) {
    EXPECT_EQ(jeuDeCartes[1], (TCarte{1, PIQUE}));
    EXPECT_EQ(jeuDeCartes[14], (TCarte{14, PIQUE}));
    EXPECT_EQ(jeuDeCartes[15], (TCarte{1, COEUR}));
    EXPECT_EQ(jeuDeCartes[56], (TCarte{14, CARREAU}));
    EXPECT_EQ(jeuDeCartes[57], (TCarte{0, ATOUT}));
    EXPECT_EQ(jeuDeCartes[78], (TCarte{21, ATOUT}));
}

TEST(Cartes, HalfPointsByCard) {
    const struct {
        const char* carte;
        int demiPoints;
    } cas[] = {{"EX", 9}, {"T1", 9}, {"T21", 9}, {"T20", 1}, {"T2", 1}, {"RP", 9},
               {"DC", 7}, {"CT", 5}, {"VK", 3},  {"10P", 1}, {"1C", 1}};
    for (const auto& c : cas) EXPECT_EQ(DemiPoints(Carte(c.carte)), c.demiPoints) << c.carte;
    // Rank 0 is also the Excuse's, so the suit must decide that no card scores nothing.
    EXPECT_EQ(DemiPoints(TCarte{0, AUCUNE}), 0);
}

TEST(Cartes, PictureNames) {
    EXPECT_EQ(NomImageCarte(Carte("EX")), "ATOUT22");
    EXPECT_EQ(NomImageCarte(Carte("T1")), "ATOUT1");
    EXPECT_EQ(NomImageCarte(Carte("RP")), "PIQUE14");
    EXPECT_EQ(NomImageCarte(Carte("7K")), "CARREAU7");
    std::set<std::string> noms;
    for (int n = 1; n <= NB_CARTES; ++n) {
        const std::string nom = NomImageCarte(jeuDeCartes[n]);
        // The Excuse has rank 0 but is named as 22.
        EXPECT_EQ(nom.find("ATOUT0"), std::string::npos);
        noms.insert(nom);
    }
    EXPECT_EQ(noms.size(), 78u);
    EXPECT_TRUE(noms.count("ATOUT22"));
}

TEST(Cartes, SeatsTurnAnticlockwiseAndWrap) {
    EXPECT_EQ(PositionSuivante(1), 2);
    EXPECT_EQ(PositionSuivante(3), 4);
    EXPECT_EQ(PositionSuivante(4), 1);
}

TEST(Cartes, SortOrderPutsTrumpsFirstWithTheExcuseLast) {
    EXPECT_TRUE(VientAvant(Carte("T21"), Carte("T1")));
    EXPECT_TRUE(VientAvant(Carte("T1"), Carte("EX")));
    EXPECT_TRUE(VientAvant(Carte("EX"), Carte("RP")));
    // Suit outweighs rank: the lowest spade precedes the king of hearts.
    EXPECT_TRUE(VientAvant(Carte("1P"), Carte("RC")));
    EXPECT_TRUE(VientAvant(Carte("RK"), Carte("1K")));
    // The order is strict, so a card does not precede itself.
    EXPECT_FALSE(VientAvant(Carte("7T"), Carte("7T")));
}
