// The taker's score on the deal alone: rounding, the Petit at the end, the
// handful, each contract's factor.
#include <gtest/gtest.h>

#include <string>

#include "contract/score.h"
#include "game/donne.h"

using namespace quarvel;

namespace {
// Points are counted in halves, so 91 stands for 45.5. In the rows, petitAuBout is 0 for none, 1
// when it counts for the taker and 2 when it counts against him; poignee is 0 for none, 1 for a
// single and 3 for a triple.
struct CasScore {
    const char* nom;
    TEnchere contrat;
    int demiPoints, pointsAFaire, petitAuBout, poignee;
    int attendu;  // ScorePreneur
};

class ScorePreneurTest : public ::testing::TestWithParam<CasScore> {};
}  // namespace

TEST_P(ScorePreneurTest, ComputesTheTakerResult) {
    const CasScore& c = GetParam();
    TDonne d{};
    d.contrat = c.contrat;
    d.demiPointsPreneur = c.demiPoints;
    d.pointsAFaire = c.pointsAFaire;
    d.petitAuBout = static_cast<TPetitAuBout>(c.petitAuBout);
    EXPECT_EQ(DetaillerScore(d, c.poignee).final, c.attendu);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Contrats, ScorePreneurTest,
    ::testing::Values(
        // 45.5 rounds to the even 46: E = 5, d = 30 x 2.
        CasScore{"GardeDeuxBouts", GARDE, 91, 41, 0, 0, 180},
        // 50.5 rounds to 50: one point short.
        CasScore{"PriseUnPointDeMoins", PRISE, 101, 51, 0, 0, -78},
        CasScore{"GardeSansPetitAuBoutPoignee", GARDE_SANS, 120, 36, 1, 1, 768},
        CasScore{"GardeSansPetitPerduAuBout", GARDE_SANS, 120, 36, 2, 1, 528},
        // Failed GARDE CONTRE with a triple handful: ((E - 25) x 6 - 40) x 3.
        CasScore{"GardeContreChuteTriple", GARDE_CONTRE, 60, 56, 0, 3, ((30 - 56 - 25) * 6 - 40) * 3},
        // Exactly made: d = 25.
        CasScore{"PriseJuste", PRISE, 112, 56, 0, 0, 75},
        // 55.5 rounds to 56.
        CasScore{"PriseDemiPointArrondi", PRISE, 111, 56, 0, 0, 75}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on
