#include <gtest/gtest.h>

#include "contract/evaluation.h"
#include "fixture.h"
#include "game/distribution.h"
#include "partie/table/distribution_partie.h"
#include "partie/table/generateur.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

// The evaluations left by the generator are those of the hands.
void VerifierEvaluations(const TJeu& jeu) {
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(jeu.contrat.evaluations[s], EvaluerMain(jeu.donne.mains[s])) << "seat " << s;
}

bool ToutesPasse(const TJeu& jeu) {
    for (int s = 1; s <= 4; ++s)
        if (jeu.contrat.evaluations[s] != PASSE) return false;
    return true;
}

}  // namespace

TEST(Generateur, DefenceExchangesTheUserHandWithSeatThree) {
    // At this clock the first candidate is playable and evaluates GARDE,
    // PRISE, PASSE, PASSE: seat 3 is the first computer seat with a pass.
    constexpr std::int64_t horloge = 1'823'000;
    JeuDeTest brut(horloge);
    ASSERT_TRUE(DistribuerDonne(brut.jeu));
    EvaluerMains(brut.jeu.donne, brut.jeu.contrat.evaluations);
    const auto& e = brut.jeu.contrat.evaluations;
    ASSERT_EQ(e[1], GARDE);
    ASSERT_EQ(e[2], PRISE);
    ASSERT_EQ(e[3], PASSE);

    JeuDeTest t(horloge);
    t.jeu.options.optionForceMain = 1;
    EXPECT_EQ(GenererDonne(t.jeu), 1);
    const auto& m = t.jeu.donne.mains;
    const auto& avant = brut.jeu.donne.mains;
    EXPECT_EQ(m[1], avant[3]);
    EXPECT_EQ(m[3], avant[1]);
    EXPECT_EQ(m[2], avant[2]);
    EXPECT_EQ(m[4], avant[4]);
    EXPECT_EQ(t.jeu.donne.chien, brut.jeu.donne.chien);
    EXPECT_EQ(t.jeu.contrat.evaluations[1], PASSE);
    EXPECT_EQ(t.jeu.contrat.evaluations[3], GARDE);
    VerifierEvaluations(t.jeu);
}

TEST(Generateur, ForcedStrengthGivesTheUserExactlyTheDemandedBid) {
    const struct {
        int force;
        TEnchere demande;
    } cas[] = {{1, PASSE}, {3, PRISE}, {4, GARDE}, {5, GARDE_SANS}, {6, GARDE_CONTRE}};
    for (const auto& c : cas) {
        JeuDeTest t(40'000'000);
        t.jeu.options.optionForceMain = c.force;
        for (int k = 0; k < 25; ++k) {
            GenererDonne(t.jeu);
            ASSERT_EQ(t.jeu.contrat.evaluations[1], c.demande) << "force " << c.force;
            VerifierEvaluations(t.jeu);
        }
    }
}

TEST(Generateur, AtLeastOneBiddingHandWhenAsked) {
    JeuDeTest t(0);
    t.jeu.options.optionAuMoinsUneMainDePrise = 1;
    for (int k = 0; k < 300; ++k) {
        GenererDonne(t.jeu);
        ASSERT_FALSE(ToutesPasse(t.jeu)) << "deal " << k;
    }
}

TEST(Generateur, AtMostThreeAllPassDealsInARow) {
    // From this clock, resetting the count on a rejected candidate would let
    // a fourth all-pass deal through at deal 1648.
    JeuDeTest t(0);
    int suite = 0, plusLongue = 0;
    for (int k = 1; k <= 2000; ++k) {
        GenererDonne(t.jeu);
        suite = ToutesPasse(t.jeu) ? suite + 1 : 0;
        plusLongue = std::max(plusLongue, suite);
        ASSERT_LE(suite, 3) << "deal " << k;
        EXPECT_EQ(t.jeu.contrat.nbDonnesPasse, suite);
    }
    EXPECT_EQ(plusLongue, 3);
}

TEST(Generateur, ReplayDealsTheSavedCardsAtOnceWhateverTheSettingsNow) {
    // A deal given to the user by exchange (defence, see above), replayed
    // after the settings have changed so that it could never be accepted.
    JeuDeTest t(1'823'000);
    t.jeu.options.optionForceMain = 1;
    GenererDonne(t.jeu);
    const auto mains = t.jeu.donne.mains;
    const auto chien = t.jeu.donne.chien;
    t.jeu.options.optionForceMain = 6;
    t.jeu.options.optionAuMoinsUneMainDePrise = 1;
    t.jeu.donne.donneRejouee = true;
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(GenererDonne(t.jeu), 1);
        EXPECT_EQ(t.jeu.donne.mains, mains);
        EXPECT_EQ(t.jeu.donne.chien, chien);
        VerifierEvaluations(t.jeu);
    }
}
