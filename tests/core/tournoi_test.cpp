// The duplicate match deal by deal: each arm's taker and contract beside its
// score, and opponents of another level for each arm.
#include <gtest/gtest.h>

#include "tools/sim/tournoi.h"

using namespace quarvel;
using namespace quarvel::sim;

namespace {

TLigneCommande Match(int niveauA, int niveauB, int adversaires, int adversairesB) {
    TLigneCommande l;
    l.mode = ModeTournoi;
    l.nombre = 12;
    l.niveauA = niveauA;
    l.niveauB = niveauB;
    l.adversaires = adversaires;
    l.adversairesB = adversairesB;
    l.horlogeFixee = true;
    l.horloge = 4242;
    l.fils = 2;
    return l;
}

// The same levels on both sides play each deal twice alike: the same taker,
// contract and score in both arms.
TEST(Tournoi, SameLevelsPlayBothArmsAlike) {
    const auto resultats = JouerTournoi(Match(3, 3, 4, 4));
    for (const TResultatDonne& r : resultats) {
        ASSERT_TRUE(r.joue);
        EXPECT_GE(r.preneur[0], 1);
        EXPECT_LE(r.preneur[0], 4);
        EXPECT_GE(r.contrat[0], PRISE);
        EXPECT_EQ(r.preneur[0], r.preneur[1]);
        EXPECT_EQ(r.contrat[0], r.contrat[1]);
        EXPECT_EQ(r.score[0], r.score[1]);
    }
}

// Each arm has its own opponents: seat 1 at one level against tables of two
// levels deals the same cards, yet the auctions or the play part somewhere.
// Each arm's taker and contract are its own: the B arm against the same
// table as a match of its own gives the same takers, contracts and scores.
TEST(Tournoi, EachArmHasItsOwnOpponents) {
    const auto melange = JouerTournoi(Match(4, 4, 4, 1));
    const auto contreUn = JouerTournoi(Match(4, 4, 1, 1));
    const auto contreQuatre = JouerTournoi(Match(4, 4, 4, 4));
    bool differe = false;
    for (std::size_t k = 0; k < melange.size(); ++k) {
        const TResultatDonne& r = melange[k];
        ASSERT_TRUE(r.joue);
        ASSERT_TRUE(contreUn[k].joue && contreQuatre[k].joue);
        EXPECT_EQ(r.preneur[0], contreQuatre[k].preneur[0]) << k;
        EXPECT_EQ(r.contrat[0], contreQuatre[k].contrat[0]) << k;
        EXPECT_EQ(r.score[0], contreQuatre[k].score[0]) << k;
        EXPECT_EQ(r.preneur[1], contreUn[k].preneur[1]) << k;
        EXPECT_EQ(r.contrat[1], contreUn[k].contrat[1]) << k;
        EXPECT_EQ(r.score[1], contreUn[k].score[1]) << k;
        differe = differe || r.preneur[0] != r.preneur[1] || r.contrat[0] != r.contrat[1] || r.score[0] != r.score[1];
    }
    EXPECT_TRUE(differe);
}

TEST(Tournoi, TheDealsLineGivesEachArmsTakerAndContract) {
    TResultatDonne r;
    r.joue = true;
    r.preneur = {3, 0};
    r.contrat = {GARDE, 0};
    r.score = {-24, 0};
    EXPECT_EQ(LigneDonne(7, r), R"({"donne": 7, "preneurs": [3, 0], "contrats": [2, 0], "scores": [-24, 0]})");
}

}  // namespace
