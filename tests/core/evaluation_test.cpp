#include <gtest/gtest.h>

#include "contract/evaluation.h"
#include "fixture.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;

TEST(Evaluation, CardValues) {
    struct {
        const char* carte;
        int valeur;
    } const cas[] = {{"EX", 12}, {"T1", 12}, {"T21", 12}, {"T20", 3}, {"T15", 3}, {"T14", 2}, {"T2", 2},
                     {"RP", 12}, {"DC", 6},  {"CT", 2},   {"VK", 2},  {"10P", 1}, {"1K", 1}};
    for (const auto& c : cas) EXPECT_EQ(ValeurCarte(Carte(c.carte)), c.valeur) << c.carte;
}

// Whole hands: the trump points, the figure S with the caller's T, the bid.
TEST(Evaluation, HandsOfTheEdgeCasesAndTheWorkedExample) {
    struct {
        const char* nom;
        const char* main;
        int atouts;  // T, as the caller passes it
        int valeurAtouts, points;
        TEnchere enchere;
    } const cas[] = {
        {"three bouts and no other trump: T = 2 fails the gate whatever the kings",
         "EX T1 T21 RP RC RT RK DP DC DT DK VP VC 2T 3T 4K 5K 6P", 2, 36, 117, PASSE},
        {"three bouts, T = 4, only the 21 high: 4.5 < 5", "EX T1 T21 T2 T3 RP RC RT RK DP DC DT DK 2P 3P 4P 5P 6P", 4,
         40, 117, PASSE},
        {"three bouts, T = 4, two high: the gate passes; S >= 84 with T < 7",
         "EX T1 T21 T2 T20 RP RC RT RK DP DC DT DK 2P 3P 4P 5P 6P", 4, 41, 118, GARDE_SANS},
        {"worked example: 79 in 76..83 with T >= 6", "T1 T3 T7 T12 T16 T18 T21 RP DP 5P RC 2C VT 8T 4T 9K 6K 3K", 7, 40,
         79, GARDE_SANS},
        {"worked example with the heart 7 for the heart Roi",
         "T1 T3 T7 T12 T16 T18 T21 RP DP 5P 7C 2C VT 8T 4T 9K 6K 3K", 7, 40, 68, GARDE},
        {"nine trumps without the Excuse: length bonus 9 and long-trump bonus 12",
         "T2 T3 T4 T5 T6 T7 T8 T9 T10 RP RC RT RK DP DC DT DK VP", 9, 27, 113, GARDE},
        {"the Excuse and eight trumps: the 9-card length bonus only",
         "EX T2 T3 T4 T5 T6 T7 T8 T9 RP RC RT RK DP DC DT DK VP", 8, 37, 111, GARDE_SANS},
    };
    for (const auto& c : cas) {
        TMain main;
        DonnerMain(main, c.main);
        EXPECT_EQ(ValeurAtouts(main), c.valeurAtouts) << c.nom;
        EXPECT_EQ(PointsMain(main, c.atouts), c.points) << c.nom;
        EXPECT_EQ(EvaluerMain(main), c.enchere) << c.nom;
    }
}

TEST(Evaluation, LongTrumpBonus) {
    // Nine to thirteen trumps of rank 2..14 and nothing else worth more than 1.
    const int attendus[] = {12, 26, 42, 60, 80};
    for (int n = 9; n <= 13; ++n) {
        TMain main;
        std::string cartes;
        for (int r = 2; r < 2 + n; ++r) cartes += "T" + std::to_string(r) + " ";
        for (int k = n; k < 18; ++k) cartes += std::to_string(k - n + 1) + "P ";
        DonnerMain(main, cartes);
        const int longueur = n >= 10 ? 12 : 9;
        EXPECT_EQ(PointsMain(main, n) - PointsMain(main, 8), attendus[n - 9]) << n;
        EXPECT_EQ(ValeurAtouts(main), 2 * n + longueur) << n;
    }
}

// Each row of the decision table at the edges of its gate and brackets.
TEST(Evaluation, BracketsAtTheirEdgesForEachRowOfBouts) {
    struct TRangee {
        const char* nom;
        int bouts;
        bool a21;
        int atoutsMin, hautsEchec, hautsPasse;  // gate edge with T = atoutsMin
        int passeMax, priseMax, gardeMax, hautMax;
        int atoutsGardeSans, atoutsContre;
    } const rangees[] = {
        {"3 bouts", 3, true, 4, 1, 2, 51, 61, 77, 83, 6, 7},
        {"21 and one more", 2, true, 5, -1, 0, 49, 55, 75, 83, 6, 7},
        {"Excuse and Petit", 2, false, 5, 3, 4, 49, 55, 75, 83, 6, 7},
        {"1 bout", 1, false, 6, 3, 4, 69, 75, 103, 113, 7, 8},
        {"no bout", 0, false, 7, 3, 4, 79, 85, 123, 129, 8, 9},
    };
    constexpr int H = 4;  // passes every gate from T = atoutsMin
    for (const auto& r : rangees) {
        auto e = [&](int t, int h, int s) { return EnchereSelonComptes(r.bouts, r.a21, t, h, s); };
        SCOPED_TRACE(r.nom);
        // Gate: one trump short, or one high trump short of the threshold.
        EXPECT_EQ(e(r.atoutsMin - 1, H, 999), PASSE);
        if (r.hautsEchec >= 0) {
            EXPECT_EQ(e(r.atoutsMin, r.hautsEchec, 999), PASSE);
        }
        EXPECT_NE(e(r.atoutsMin, r.hautsPasse, 999), PASSE);
        // Lower brackets, whatever the length.
        const int t = 9;
        EXPECT_EQ(e(t, H, r.passeMax), PASSE);
        EXPECT_EQ(e(t, H, r.passeMax + 1), PRISE);
        EXPECT_EQ(e(t, H, r.priseMax), PRISE);
        EXPECT_EQ(e(t, H, r.priseMax + 1), GARDE);
        EXPECT_EQ(e(t, H, r.gardeMax), GARDE);
        // Upper bracket: GARDE SANS only with enough trumps.
        EXPECT_EQ(e(r.atoutsGardeSans - 1, H, r.gardeMax + 1), GARDE);
        EXPECT_EQ(e(r.atoutsGardeSans, H, r.gardeMax + 1), GARDE_SANS);
        EXPECT_EQ(e(r.atoutsGardeSans - 1, H, r.hautMax), GARDE);
        EXPECT_EQ(e(r.atoutsGardeSans, H, r.hautMax), GARDE_SANS);
        // Top bracket: GARDE CONTRE only with one trump more.
        EXPECT_EQ(e(r.atoutsContre - 1, H, r.hautMax + 1), GARDE_SANS);
        EXPECT_EQ(e(r.atoutsContre, H, r.hautMax + 1), GARDE_CONTRE);
    }
}
