// The computer taker's discard on the deal alone: the rules' choice at each
// edge, and what may never be put aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cartes_notees.h"
#include "contract/chien.h"
#include "game/distribution.h"
#include "game/donne.h"
#include "game/hasard.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerAuPreneur;
using quarvel::test::DonnerMain;
using quarvel::test::Donneur;
using quarvel::test::NomsChien;
using quarvel::test::Numeros;

TEST(EcartOrdinateur, ComputerDiscardWithAKingInEverySuitComesFromTheFills) {
    // Every plain suit holds its king: nothing is cut, no lone honour.
    TDonne d{};
    THasard h;
    DonnerAuPreneur(d, 3, PRISE, "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 RP 2P RC 2C RT 2T RK 2K",
                    "3P 4P 3C 4C 3T 4T");
    ASSERT_TRUE(EcartOrdinateur(d, h));
    for (int j = 1; j <= 6; ++j) {
        const TCarte& c = d.chien[j];
        EXPECT_NE(c.couleur, ATOUT);
        EXPECT_NE(c.rang, ROI);
    }
    // Seven candidates lie outside the long suit (one of the three suits of
    // four), so the long suit gives nothing.
    std::set<TCouleur> couleurs;
    for (int j = 1; j <= 6; ++j) couleurs.insert(d.chien[j].couleur);
    int intactes = 0;
    for (TCouleur s : {PIQUE, COEUR, TREFLE}) intactes += couleurs.count(s) == 0;
    EXPECT_EQ(intactes, 1);
}

TEST(EcartOrdinateur, ComputerDiscardCutsTwoShortSuitsWithNineTrumps) {
    // 9 trumps; spades 2 cards and hearts 3 cards below the jack; clubs and
    // diamonds 5 cards each with the king.
    TDonne d{};
    THasard h;
    DonnerAuPreneur(d, 2, GARDE, "T21 T20 T19 T18 T17 T16 T15 T14 T13 5P 3P 7C 6C 2C RT 9T 8T 7T", "6T RK 9K 8K 7K 6K");
    ASSERT_TRUE(EcartOrdinateur(d, h));
    const auto ecart = NomsChien(d);
    for (const char* c : {"PIQUE5", "PIQUE3", "COEUR7", "COEUR6", "COEUR2"})
        EXPECT_EQ(std::count(ecart.begin(), ecart.end(), c), 1) << c;
    const TCarte sixieme = d.chien[6];
    EXPECT_TRUE(sixieme.couleur == TREFLE || sixieme.couleur == CARREAU);
    EXPECT_NE(sixieme.rang, ROI);
    EXPECT_EQ(d.mains[2][1], Carte("T21"));
}

namespace {

// A generator state whose next draws are these: {n, v} is a draw in 1..n
// that gives v; v = 0 takes any value.
std::uint32_t GraineDonnant(std::initializer_list<std::pair<int, int>> tirages) {
    for (std::uint32_t g = 0; g < 10'000'000; ++g) {
        THasard h{g};
        bool ok = true;
        for (auto [n, v] : tirages) ok = ok && (h.HasardDe(n) == v || v == 0);
        if (ok) return g;
    }
    ADD_FAILURE() << "no such state";
    return 0;
}

struct CasEcart {
    const char* nom;
    const char* main;   // the taker's 18 cards
    const char* chien;  // the dog's 6
    std::vector<std::pair<int, int>> tirages;
    const char* ecart;  // the six discarded, in hand order
};

// The pools hold one spade (cut first), clubs for the long suit with their
// King, diamonds with theirs; the fill starts at the last place (the lowest
// diamond) and goes down.
// clang-format off
const CasEcart casEcart[] = {
    // The second suit: 8 trumps with two oudlers, or 9 trumps.
    {"HuitAtoutsDeuxBouts", "T21 T20 T19 T18 T17 T16 T15 T14 EX 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 7C 6C 8K 7K 6K"},
    {"HuitAtoutsUnBout", "T20 T19 T18 T17 T16 T15 T14 T13 EX 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 6C 9K 8K 7K 6K"},
    {"NeufAtoutsSansBout", "T20 T19 T18 T17 T16 T15 T14 T13 T12 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 7C 6C 8K 7K 6K"},
    {"SeptAtoutsTroisBouts", "T21 T20 T19 T18 T17 T16 T1 EX 3P 7C 6C RT 10T 9T 8T 7T 6T 5T", "4T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 6C 9K 8K 7K 6K"},
    // The second suit fills the places left exactly, or is one too many (and
    // the long suit): it is looked for all the same.
    {"SecondeCouleurJuste", "T21 T20 T19 T18 T17 T16 T15 T14 T13 3P 9C 8C 7C 6C 5C RT 10T 9T", "8T 7T 6T 5T RK 9K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 9C 8C 7C 6C 5C"},
    {"SecondeCouleurTropLongue", "T21 T20 T19 T18 T17 T16 T15 T14 T13 3P 9C 8C 7C 6C 5C 4C RT 10T", "9T 8T 7T 6T RK 9K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 9T 8T 7T 6T 9K"},
    // A short suit with Queen and Knight is not cut.
    {"DameCavalierPasCoupee", "T21 T20 T19 T18 T17 T16 T15 EX DP CP 7C 6C 5C RT 10T 9T 8T 7T", "6T 5T 4T RK 9K 8K",
     {{4, 0}, {4, 0}, {24, 24}}, "CP 7C 6C 5C 9K 8K"},
    // A Queen without the Knight does not keep it whole.
    {"DameSansCavalierCoupee", "T21 T20 T19 T18 T17 T16 T15 EX DP 9P 7C 6C 5C RT 10T 9T 8T 7T", "6T 5T 4T RK 9K 8K",
     {{4, 0}, {4, 0}, {24, 24}}, "DP 9P 6C 5C 9K 8K"},
    // A lone honour: the Queen with the Excuse at a draw of 10 or more, the
    // Knight below 90, the Jack below 70; the Queen always without the Excuse.
    {"DameSeuleTirage10", "T21 T20 T19 T18 T17 T16 T15 EX 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 10}, {24, 24}}, "3P DC 6C 9K 8K 7K"},
    {"DameSeuleTirage9", "T21 T20 T19 T18 T17 T16 T15 EX 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 9}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
    {"DameSeuleSansExcuse", "T21 T20 T19 T18 T17 T16 T15 T14 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P DC 6C 9K 8K 7K"},
    {"CavalierSeulTirage89", "T21 T20 T19 T18 T17 T16 T15 EX 3P CC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 89}, {24, 24}}, "3P CC 6C 9K 8K 7K"},
    {"CavalierSeulTirage90", "T21 T20 T19 T18 T17 T16 T15 EX 3P CC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 90}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
    {"ValetSeulTirage69", "T21 T20 T19 T18 T17 T16 T15 EX 3P VC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 69}, {24, 24}}, "3P VC 6C 9K 8K 7K"},
    {"ValetSeulTirage70", "T21 T20 T19 T18 T17 T16 T15 EX 3P VC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 70}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
};
// clang-format on

class EcartAuxBornes : public ::testing::TestWithParam<CasEcart> {};

}  // namespace

TEST_P(EcartAuxBornes, TheComputersDiscardAtEachEdge) {
    const CasEcart& c = GetParam();
    TDonne d{};
    d.preneur = 3;
    DonnerMain(d.mains[3], c.main);
    TMain chien{};
    DonnerMain(chien, c.chien);
    for (int j = 1; j <= 6; ++j) d.chien[j] = chien[j];
    std::set<int> vues;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) vues.insert(NumeroCarte(d.mains[3][k]));
    for (int j = 1; j <= 6; ++j) vues.insert(NumeroCarte(d.chien[j]));
    ASSERT_EQ(vues.size(), 24u) << "24 different cards";
    std::uint32_t graine = 0;
    switch (c.tirages.size()) {
        case 3: graine = GraineDonnant({c.tirages[0], c.tirages[1], c.tirages[2]}); break;
        case 4: graine = GraineDonnant({c.tirages[0], c.tirages[1], c.tirages[2], c.tirages[3]}); break;
        default: FAIL() << "three or four draws";
    }
    THasard h{graine};
    const auto ecart = EcartSelonRegles(d, 3, h);
    std::string noms;
    for (int j = 1; j <= 6; ++j) {
        noms += (j > 1 ? " " : "") + test::Notation(ecart[j]);
    }
    EXPECT_EQ(noms, c.ecart);
    // Every draw taken, and no other.
    THasard suite{graine};
    for (std::size_t i = 0; i < c.tirages.size(); ++i) suite.HasardDe(c.tirages[i].first);
    EXPECT_EQ(h.graine, suite.graine);
}

INSTANTIATE_TEST_SUITE_P(Chien, EcartAuxBornes, ::testing::ValuesIn(casEcart),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(EcartOrdinateur, ComputerDiscardNeverHoldsTrumpsExcuseOrKings) {
    Donneur g(777);
    for (int donne = 0; donne < 2000; ++donne) {
        while (!g.Distribuer()) {}
        TrierMains(g.donne);
        TrierChien(g.donne);
        auto& d = g.donne;
        d.preneur = donne % 4 + 1;
        d.contrat = PRISE;
        std::multiset<int> avant = Numeros(d.mains[d.preneur], 18);
        for (int j = 1; j <= 6; ++j) avant.insert(NumeroCarte(d.chien[j]));
        ASSERT_TRUE(EcartOrdinateur(d, g.hasard));
        const auto origine = OrigineEcart(d);
        std::multiset<int> apres = Numeros(d.mains[d.preneur], 18);
        for (int j = 1; j <= 6; ++j) {
            const TCarte& c = d.chien[j];
            ASSERT_TRUE(c.couleur != ATOUT && c.rang != ROI) << NomImageCarte(c);
            apres.insert(NumeroCarte(c));
            ASSERT_GE(origine[j], 1);
        }
        ASSERT_EQ(avant, apres);
        for (int k = 2; k <= NB_CARTES_MAIN; ++k)
            ASSERT_TRUE(VientAvant(d.mains[d.preneur][k - 1], d.mains[d.preneur][k]));
    }
}
