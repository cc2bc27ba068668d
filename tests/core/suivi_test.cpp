#include <gtest/gtest.h>

#include "situation.h"

using namespace quarvel;
using quarvel::test::Situation;

namespace {

// A whole deal: seat 2 takes with GARDE; its discard is the last six plain cards.
const std::array<std::string, 4> kMains = {
    "T21 T20 T2 RP DP 3P 2P RC 4C 3C VT 10T 2T RK DK 4K 3K 2K",
    "T19 T18 T17 T16 T15 T14 T13 T12 T1 EX CP VP 10P RT DT CT CK VK",
    "T11 T10 T9 T8 T7 T6 9P 8P 7P DC CC VC 10C 9C 9T 8T 10K 9K",
    "T5 T4 T3 6P 5P 4P 1P 8C 7C 6C 5C 7T 6T 5T 4T 8K 7K 6K"};
const char* kEcart = "2C 1C 3T 1T 5K 1K";

TEST(InitialiserSuivi, CountsAndPlacesFromTheHands) {
    Situation s(kMains, kEcart, 2, GARDE);
    const auto& su = s.suivi();
    EXPECT_EQ(su.nbAtouts[1], 3);
    EXPECT_EQ(su.nbAtouts[2], 9);  // the Excuse is not counted
    EXPECT_EQ(su.atoutsDehors[2], 12);
    EXPECT_EQ(su.siegeExcuse, 2);
    EXPECT_EQ(su.siegePetit, 2);
    EXPECT_EQ(su.detenteur[COEUR][2], 0);
    EXPECT_EQ(su.detenteurAtout[21], 1);
    EXPECT_EQ(su.lieuCarte[2][COEUR][2], HORS_JEU);  // the taker's own discard
    EXPECT_TRUE(su.ecartConnu[2]);
    EXPECT_FALSE(su.ecartConnu[1]);
    EXPECT_EQ(su.cartesDehors[2][COEUR], 12);
    EXPECT_EQ(su.atoutMaxDehors[3], 21);
    EXPECT_TRUE(ContradictionSuivi(su).empty()) << ContradictionSuivi(su);
}

}  // namespace
