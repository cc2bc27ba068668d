// The card tracking: what each seat learns from the cards played, checked
// on small deals and, against the true hands, over whole simulated deals.
#include <gtest/gtest.h>

#include "aides_jeu.h"
#include "partie/pilote.h"
#include "situation.h"
#include "ui/deductions.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::Situation;

namespace {

// A whole deal: seat 2 takes with GARDE and has discarded six small cards.
// clang-format off
const std::array<std::string, 4> kMains = {
    "T21 T20 T2 RP DP 3P 2P RC 4C 3C VT 10T 2T RK DK 4K 3K 2K",
    "T19 T18 T17 T16 T15 T14 T13 T12 T1 EX CP VP 10P RT DT CT CK VK",
    "T11 T10 T9 T8 T7 T6 9P 8P 7P DC CC VC 10C 9C 9T 8T 10K 9K",
    "T5 T4 T3 6P 5P 4P 1P 8C 7C 6C 5C 7T 6T 5T 4T 8K 7K 6K"};
const char* kEcart = "2C 1C 3T 1T 5K 1K";

TEST(InitialiserSuivi, CountsAndPlacesFromTheHands) {
    Situation s(kMains, kEcart, 2, GARDE, 1, "2C 1C 3T 1T 5K T1");
    const auto& su = s.suivi();
    EXPECT_EQ(su.nbAtouts[1], 3);
    EXPECT_EQ(su.nbAtouts[2], 9);  // the Excuse is not counted
    EXPECT_EQ(su.atoutsDehors[2], 12);
    EXPECT_EQ(su.siegeExcuse, 2);
    EXPECT_EQ(su.siegePetit, 2);
    EXPECT_EQ(su.detenteur[COEUR][2], 0);
    EXPECT_EQ(su.detenteurAtout[21], 1);
    EXPECT_EQ(su.emplacementAtout[21], 1);
    EXPECT_EQ(su.lieuCarte[2][COEUR][2], HORS_JEU);  // the taker's own discard
    EXPECT_EQ(su.lieuCarte[1][COEUR][2], LIEU_INCONNU);
    EXPECT_FALSE(su.Possible(1, 3, COEUR, 2));  // seen in the dog: not a defender's
    EXPECT_TRUE(su.Possible(1, 2, COEUR, 2));
    EXPECT_TRUE(su.ecartConnu[2]);
    EXPECT_FALSE(su.ecartConnu[1]);
    EXPECT_EQ(su.cartesDehors[2][COEUR], 12);
    EXPECT_EQ(su.cartesDehors[1][COEUR], 11);
    EXPECT_EQ(su.coupe[4][4][CARREAU], 0);
    EXPECT_EQ(su.atoutsAuChien, 1);
    EXPECT_EQ(su.atoutMaxDehors[3], 21);
    EXPECT_EQ(su.hauteurCouleur[PIQUE], 14);
    EXPECT_TRUE(ContradictionSuivi(su).empty()) << ContradictionSuivi(su);
}

// The long suit from a random start: of two equal longest suits, the one
// met first from the drawn suit on.
TEST(InitialiserSuivi, LongSuitTiesGoToTheFirstMetFromTheDraw) {
    for (std::uint32_t graine = 1; graine <= 40; ++graine) {
        THasard h{graine};
        std::array<TCouleur, 5> depart{};
        for (int s = 1; s <= 4; ++s) depart[s] = h.HasardDe(4);
        Situation s({"RP DP 2C 3C 4T", "RK DK CK", "2T", "EX"}, "", 2, GARDE_SANS, 1, "-", graine);
        const auto& su = s.suivi();
        // Seat 1: spades and hearts two each, clubs one.
        const TCouleur attendue1 = depart[1] == COEUR ? COEUR : PIQUE;
        EXPECT_EQ(su.couleurLongue[1], attendue1) << "start " << depart[1];
        EXPECT_EQ(su.couleurLongue[2], CARREAU);
        EXPECT_EQ(su.couleurLongue[3], TREFLE);
        // Seat 4 holds no plain card: the drawn suit stays.
        EXPECT_EQ(su.couleurLongue[4], depart[4]);
        EXPECT_EQ(s.hasard().graine, h.graine) << "one draw per seat";
    }
}

struct CasChien {
    const char* nom;
    TEnchere contrat;
    const char* chien, *chienInitial;
    std::array<int, 5> roiAuChien;
    int atoutsAuChien;
};
// clang-format on

class Chien : public ::testing::TestWithParam<CasChien> {};

TEST_P(Chien, KingsAndTrumpsOfTheShownDog) {
    const auto& cas = GetParam();
    Situation s({"2P", "3P", "4P", "5P"}, cas.chien, 1, cas.contrat, 1, cas.chienInitial);
    for (TCouleur c = PIQUE; c <= CARREAU; ++c) EXPECT_EQ(s.suivi().roiAuChien[c], cas.roiAuChien[c]) << c;
    EXPECT_EQ(s.suivi().atoutsAuChien, cas.atoutsAuChien);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Contrats, Chien,
    ::testing::Values(CasChien{"Garde", GARDE, "2K 3K 4K 5K 6K 7K", "RP RT T5 T9 2C EX", {0, 1, 0, 1, 0}, 2},
                      CasChien{"GardeSans", GARDE_SANS, "RP RT T5 T9 2C EX", "-", {0, 0, 0, 0, 0}, -1},
                      CasChien{"GardeContre", GARDE_CONTRE, "RP RT T5 T9 2C EX", "-", {0, 0, 0, 0, 0}, -1}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// A seat that plays its last trump knows itself without trumps; the others
// learn it only when it fails to follow a trump lead.
TEST(NoterCarteJouee, LastTrumpMarksItsSeatWithoutTrumps) {
    Situation s({"T7 2P", "T9 3P", "T10 4P", "T11 5P"}, "", 3, GARDE_SANS);
    s.Jouer(1, "T7");
    EXPECT_EQ(s.suivi().nbAtouts[1], 0);
    EXPECT_EQ(s.suivi().sansAtout[1][1], 1);
    for (TPosition o = 2; o <= 4; ++o) EXPECT_EQ(s.suivi().sansAtout[o][1], 0) << o;
    EXPECT_EQ(s.suivi().sansAtout[2][2], 0);
}

// The check of the tracking against the true places finds a false place
// whatever the observer and the seat named.
TEST(ContradictionSuivi, FindsEveryFalsePlace) {
    Situation s({"2P 8C", "3P 9C", "4P 10C", "5P VC"}, "", 2, GARDE_SANS);
    ASSERT_EQ(ContradictionSuivi(s.suivi()), "");
    const std::array<TCarte, 5> cartes = {TCarte{}, Carte("2P"), Carte("3P"), Carte("4P"), Carte("5P")};
    for (TPosition o = 1; o <= 4; ++o)
        for (TPosition x = 1; x <= 4; ++x)
            for (TPosition y = 1; y <= 4; ++y) {
                if (y == x || y == o) continue;
                // Observer o places y's card with x.
                auto& lieu = s.suivi().lieuCarte[o][PIQUE][cartes[y].rang];
                const auto avant = lieu;
                lieu = x;
                EXPECT_NE(ContradictionSuivi(s.suivi()), "")
                    << "observer " << o << " places " << y << "'s card with " << x;
                lieu = avant;
            }
    for (TPosition o = 1; o <= 4; ++o)
        for (TPosition x = 1; x <= 4; ++x) {
            if (x == o) continue;
            const int r = cartes[x].rang;
            s.suivi().Exclure(o, x, PIQUE, r);
            EXPECT_NE(ContradictionSuivi(s.suivi()), "") << "observer " << o << " rules out seat " << x;
            s.suivi().possibles[o][x][PIQUE] = static_cast<std::uint16_t>(s.suivi().possibles[o][x][PIQUE] | (1u << r));
        }
    ASSERT_EQ(ContradictionSuivi(s.suivi()), "");
}

// The dog shown went to the taker: every other observer knows that no seat
// but the taker holds its plain cards; the taker knows his discard out of
// play. At GARDE SANS nobody learns anything from the dog.
TEST(InitialiserSuivi, TheShownDogIsTheTakersForEveryOtherObserver) {
    for (TEnchere contrat : {PRISE, GARDE, GARDE_SANS}) {
        Situation s({"2P 8C", "3P 9C", "4P 10C", "5P VC"}, "6P 7P 2K 3K 4K 5K", 2, contrat, 1,
                    contrat <= GARDE ? "RT 7C 2T 3T 4T 5T" : "-");
        const auto& su = s.suivi();
        for (TPosition o : {1, 3, 4})
            for (TPosition x = 1; x <= 4; ++x) {
                if (x == 2 || x == o) continue;
                for (int r : {ROI, 7})
                    for (TCouleur c : {TREFLE, COEUR}) {
                        if (c == TREFLE && r == 7) continue;
                        if (c == COEUR && r == ROI) continue;
                        EXPECT_EQ(su.Possible(o, x, c, r), contrat > GARDE)
                            << "contract " << contrat << ", observer " << o << ", seat " << x << ", rank " << r;
                    }
            }
        for (int r : {2, 3, 4, 5}) {
            EXPECT_EQ(su.lieuCarte[2][CARREAU][r], contrat <= GARDE ? HORS_JEU : LIEU_INCONNU) << contrat;
            // Nor, for him, in any other seat's hand.
            for (TPosition x : {1, 3, 4})
                EXPECT_EQ(su.Possible(2, x, CARREAU, r), contrat > GARDE) << "contract " << contrat << ", seat " << x;
        }
        EXPECT_EQ(su.ecartConnu[2], contrat <= GARDE) << contrat;
    }
}

// The user defends with the 21 and the 20: the 21 played still counts as the
// highest trump out until its trick is over.
TEST(NoterCarteJouee, HighestTrumpOutChangesAtTheTrickEnd) {
    Situation s({"T21 T20 5P", "T10 RP 3P", "T8 DP 2P", "T6 CP 1P"}, "", 2, GARDE_SANS);
    const auto& su = s.suivi();
    const auto& f = s.jeu().fenetre;
    s.Jouer(1, "T21");
    s.Jouer(2, "T10");
    s.Jouer(3, "T8");
    EXPECT_EQ(su.atoutMaxDehors[1], 21);
    EXPECT_EQ(su.atoutMaxDehors[3], 21);
    EXPECT_EQ(f.PanelAtoutMax.caption, "21");
    EXPECT_TRUE(f.Panel21.visible);
    s.Jouer(4, "T6");
    EXPECT_EQ(s.donne().numeroPli, 2);
    EXPECT_EQ(su.atoutMaxDehors[1], 20);
    EXPECT_EQ(su.atoutMaxDehors[3], 20);
    EXPECT_EQ(f.PanelAtoutMax.caption, "20");
    EXPECT_EQ(f.PanelAtExt.caption, std::to_string(21 - 2 - 3));
    EXPECT_EQ(su.atoutsJoues, 4);
    EXPECT_EQ(su.nbAtouts[1], 1);
}

// Every observer counts the discard as known from the sixth card out; then
// a plain card two of the three other seats cannot hold is placed with the third.
TEST(NoterCarteJouee, SixthCardOutPlacesByElimination) {
    Situation s({"7C 2P 3P", "RC DC 4P", "T3 5P 6P", "7P 8P 9P"}, "", 2, GARDE_SANS);
    const auto& su = s.suivi();
    s.Jouer(1, "7C");
    s.Jouer(2, "DC");
    s.Jouer(3, "T3");  // a ruff: void in hearts for everybody
    s.Jouer(4, "7P");  // a discard: the same
    s.Jouer(3, "5P");
    EXPECT_FALSE(su.ecartConnu[1]);
    EXPECT_EQ(su.lieuCarte[1][COEUR][ROI], LIEU_INCONNU) << "not before six cards are out";
    s.Jouer(4, "8P");
    for (int o = 1; o <= 4; ++o) EXPECT_TRUE(su.ecartConnu[o]) << o;
    EXPECT_EQ(su.lieuCarte[1][COEUR][ROI], 2);
    EXPECT_TRUE(su.Possible(1, 2, COEUR, ROI));
    EXPECT_FALSE(su.Possible(1, 4, COEUR, ROI));
    EXPECT_EQ(su.lieuCarte[3][COEUR][ROI], LIEU_INCONNU) << "seat 1 may still hold it for seat 3";
    EXPECT_EQ(su.cartesInconnues[1][COEUR], 12) << "a card placed with a seat is still unknown";
}

// A seat that can neither follow hearts nor trump is known by everybody to
// lack both.
TEST(NoterCarteJouee, DiscardOnAHeartLeadShowsBothVoids) {
    Situation s({"7C 2P", "5P 6P RK", "8C T3", "9C T4"}, "", 3, GARDE_SANS);
    s.Jouer(1, "7C");
    s.Jouer(2, "5P");
    EXPECT_EQ(s.donne().raisonsJeu[2][s.Emplacement(2, "5P")].code, 4);
    const auto& su = s.suivi();
    for (int o = 1; o <= 4; ++o) {
        EXPECT_EQ(su.coupe[o][2][COEUR], 1) << o;
        EXPECT_EQ(su.sansAtout[o][2], 1) << o;
        EXPECT_EQ(su.coupe[o][2][PIQUE], 0) << o;
        EXPECT_FALSE(su.Possible(o, 2, COEUR, DAME)) << o;
    }
    EXPECT_TRUE(su.Possible(1, 3, COEUR, DAME));
}

// The last spade of a seat: the seat knows its void at once, the others only
// when it fails to follow.
TEST(NoterCarteJouee, LastSpadeIsKnownToItsSeatFirst) {
    Situation s({"RP 3P", "2P T5", "5P 6P", "7P 8P"}, "", 2, GARDE_SANS);
    const auto& su = s.suivi();
    s.Jouer(1, "RP");
    s.Jouer(2, "2P");
    EXPECT_EQ(su.coupe[2][2][PIQUE], 1);
    for (int o : {1, 3, 4}) EXPECT_EQ(su.coupe[o][2][PIQUE], 0) << o;
    EXPECT_TRUE(su.Possible(1, 2, PIQUE, DAME));
    s.Jouer(3, "5P");
    s.Jouer(4, "7P");
    s.Jouer(1, "3P");
    s.Jouer(2, "T5");
    for (int o = 1; o <= 4; ++o) EXPECT_EQ(su.coupe[o][2][PIQUE], 1) << o;
    EXPECT_FALSE(su.Possible(1, 2, PIQUE, DAME));
    EXPECT_EQ(su.sansAtout[1][2], 0) << "a ruff shows no lack of trumps";
}

// The Excuse is out of play but is not a trump: no count of trumps moves.
TEST(NoterCarteJouee, ExcuseLeavesTrumpCountsAlone) {
    Situation s({"EX 2P", "T5 3P", "T6 4P", "T7 5P"}, "", 2, GARDE_SANS);
    const auto avant = s.suivi();
    s.Jouer(1, "EX");
    const auto& su = s.suivi();
    EXPECT_EQ(su.siegeExcuse, HORS_JEU);
    for (int o = 1; o <= 4; ++o) {
        EXPECT_EQ(su.lieuAtout[o][0], HORS_JEU);
        EXPECT_EQ(su.atoutsDehors[o], avant.atoutsDehors[o]);
        EXPECT_EQ(su.nbAtouts[o], avant.nbAtouts[o]);
    }
    EXPECT_EQ(su.atoutsJoues, 0);
    EXPECT_TRUE(s.jeu().fenetre.PanelExcuse.visible);
}

// The taker leads spades, spades, hearts, spades, winning each trick.
TEST(NoterCarteJouee, TakersLeadList) {
    Situation s({"RP DP CP RC", "2P 3P 4P 2C", "5P 6P 7P 3C", "8P 9P 10P 4C"}, "", 1, GARDE_SANS);
    const auto& su = s.suivi();
    const std::array<std::array<const char*, 4>, 4> plis = {
        {{"RP", "2P", "5P", "8P"}, {"DP", "3P", "6P", "9P"}, {"RC", "2C", "3C", "4C"}, {"CP", "4P", "7P", "10P"}}};
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 4; ++i) s.Jouer(i + 1, plis[p][i]);
        if (p == 2) {
            EXPECT_EQ(su.listeEntamesPreneur[2], COEUR);
        }
    }
    EXPECT_EQ(su.listeEntamesPreneur[1], PIQUE);
    EXPECT_EQ(su.listeEntamesPreneur[2], PIQUE);
    EXPECT_EQ(su.listeEntamesPreneur[3], -1);
    EXPECT_EQ(su.entamePreneur1, PIQUE);
    EXPECT_EQ(su.entamePreneur2, PIQUE);
    EXPECT_EQ(su.derniereEntamePreneur, PIQUE);
    EXPECT_TRUE(su.couleursEntameesPreneur[COEUR]);
    EXPECT_FALSE(su.couleursEntameesPreneur[TREFLE]);
}

struct CasFort {
    const char* nom;
    const char* main;  // seat 2, the taker
    bool fort;
};

class PreneurFort : public ::testing::TestWithParam<CasFort> {};

TEST_P(PreneurFort, StrengthOfAComputerTakersHand) {
    const auto& cas = GetParam();
    Situation s({"2C", cas.main, "3C", "4C"}, "", 2, GARDE_SANS);
    EXPECT_EQ(s.suivi().preneurFort, cas.fort);
    // The same hand at the other computer seats; the user's own is never weighed.
    Situation trois({"2C", "3C", cas.main, "4C"}, "", 3, GARDE_SANS);
    EXPECT_EQ(trois.suivi().preneurFort, cas.fort) << "seat 3";
    Situation quatre({"2C", "3C", "4C", cas.main}, "", 4, GARDE_SANS);
    EXPECT_EQ(quatre.suivi().preneurFort, cas.fort) << "seat 4";
    Situation u({cas.main, "2C", "3C", "4C"}, "", 1, GARDE_SANS);
    EXPECT_FALSE(u.suivi().preneurFort);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Mains, PreneurFort,
    ::testing::Values(CasFort{"DixGrosAtouts", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 2K", true},
                      CasFort{"HuitPetitsAtouts", "T10 T9 T8 T7 T6 T5 T4 T3 RP DP CP VP 2K", false},
                      CasFort{"DeuxBoutsEtHonneurs", "T21 T20 T19 T18 T17 T16 T15 T14 EX RP DP CP VP 2P", true},
                      CasFort{"DeuxBoutsPeuDHonneurs", "T21 T20 T19 T18 T17 T16 T15 T14 EX RP DP 4P 3P 2P", false},
                      CasFort{"AvecLePetit", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T1 2K", false},
                      // At most seven trumps is never strong, however good the rest.
                      CasFort{"SeptAtouts", "T21 T20 T19 T18 T17 T16 T15 EX RP DP CP VP 9P 8P 7P 2K", false},
                      CasFort{"HuitAtouts", "T21 T20 T19 T18 T17 T16 T15 T14 EX RP DP CP VP 9P 8P 7P 2K", true},
                      // T at 10 and 11 with ten trumps (4 of them from the two past eight):
                      // ranks 10..14 count 1, 15..20 count 2, the 21 counts 5.
                      CasFort{"LeDixCompte", "T15 T14 T13 T12 T11 T10 T9 T8 T7 T6 2K", true},
                      CasFort{"LeNeufNeComptePas", "T16 T15 T12 T11 T9 T8 T7 T6 T5 T4 2K", false},
                      CasFort{"LeVingtCompteDeux", "T20 T14 T13 T12 T11 T10 T9 T8 T7 T6 2K", true},
                      CasFort{"LeVingtEtUnCompteCinq", "T21 T11 T10 T9 T8 T7 T6 T5 T4 T3 2K", true},
                      CasFort{"NeufAtoutsMoyens", "T15 T14 T13 T12 T11 T10 T9 T8 T7 2K", false},
                      // Nine trumps and one oudler: the honours of the long suit must pass 5
                      // (jack 1, knight 2, queen 3, king 5, one per card past five).
                      CasFort{"UnBoutRoiSeul", "T21 T20 T19 T18 T17 T16 T15 T14 T13 RP 9P 8P 7P 6P 2K", false},
                      CasFort{"UnBoutRoiValet", "T21 T20 T19 T18 T17 T16 T15 T14 T13 RP VP 8P 7P 6P 2K", true},
                      CasFort{"UnBoutDameCavalier", "T21 T20 T19 T18 T17 T16 T15 T14 T13 DP CP 8P 7P 6P 2K", false},
                      CasFort{"UnBoutDameCavalierValet", "T21 T20 T19 T18 T17 T16 T15 T14 T13 DP CP VP 7P 6P 2K",
                              true},
                      CasFort{"UnBoutRoiSixCartes", "T21 T20 T19 T18 T17 T16 T15 T14 T13 RP 9P 8P 7P 6P 5P 2K", true},
                      CasFort{"UnBoutDameValetSixCartes",
                              "T21 T20 T19 T18 T17 T16 T15 T14 T13 DP VP 8P 7P 6P 5P 2K", false},
                      CasFort{"SansBoutRoiValet", "T20 T19 T18 T17 T16 T15 T14 T13 T12 RP VP 8P 7P 6P 2K", true},
                      // Two oudlers: past 8.
                      CasFort{"DeuxBoutsHuit", "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP DP 8P 7P 6P 2K", false},
                      CasFort{"DeuxBoutsNeuf", "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP DP VP 7P 6P 2K", true},
                      // Ten trumps need no honours; nine do.
                      CasFort{"DixAtoutsSansHonneurs", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 EX 9P 8P 7P 6P 2K",
                              true},
                      CasFort{"NeufAtoutsSansHonneurs", "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX 9P 8P 7P 6P 2K",
                              false}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// The signals between defenders and the memory of the taker's play.
TEST(NoterCarteJouee, DefendersFirstOddTrumpCallsForTrumps) {
    Situation s({"T7 T2 2P", "T9 T1 3P", "T10 T4 4P", "T11 T6 5P"}, "", 3, GARDE_SANS);
    const auto& su = s.suivi();
    s.Jouer(1, "T7");
    EXPECT_EQ(su.siegeImpair, 1);
    EXPECT_TRUE(su.appelAtout);
    EXPECT_FALSE(su.entameAFaire[1]);
    EXPECT_TRUE(su.entameAFaire[2]);
    s.Jouer(2, "T9");  // 2 over 7: not a signal
    EXPECT_FALSE(su.motifAtout);
    s.Jouer(3, "T10");  // 1 over 9
    EXPECT_FALSE(su.motifAtout);
    s.Jouer(4, "T11");
    s.Jouer(4, "T6");
    s.Jouer(1, "T2");  // 4 under 6
    EXPECT_TRUE(su.motifAtout);
    s.Jouer(2, "T1");
    EXPECT_TRUE(su.petitJouePli);
    EXPECT_FALSE(su.appelAtout) << "the Petit ends the call";
    EXPECT_FALSE(su.motifAtout);
    EXPECT_EQ(su.siegePetit, HORS_JEU);
    s.Jouer(3, "T4");
    EXPECT_FALSE(su.petitJouePli) << "cleared at the trick's end";
}

// The trump pattern at its edges: a trump at most 6 under the trump before
// it, or at least 6 over it. Seat 1 leads two under seat 2's trump, which
// shows nothing; seat 3's trump against seat 2's decides.
TEST(NoterCarteJouee, TrumpPatternAtItsGaps) {
    const struct {
        int avant, apres;
        bool motif;
    } cas[] = {{10, 4, true}, {11, 4, false}, {10, 9, true}, {4, 10, true}, {4, 9, false}, {4, 5, false}};
    for (const auto& c : cas) {
        const auto atout = [](int r) { return "T" + std::to_string(r); };
        Situation s({atout(c.avant - 2) + " 2P", atout(c.avant) + " 3P", atout(c.apres) + " 4P", "5P 6P"}, "", 4,
                    GARDE_SANS);
        s.Jouer(1, atout(c.avant - 2));
        s.Jouer(2, atout(c.avant));
        ASSERT_FALSE(s.suivi().motifAtout) << c.avant - 2 << " then " << c.avant;
        s.Jouer(3, atout(c.apres));
        EXPECT_EQ(s.suivi().motifAtout, c.motif) << c.apres << " after " << c.avant;
    }
}

// The taker ruffs with the Petit; the first trump led afterwards clears the
// mark when rule 39 could be tried for the last choice.
TEST(NoterCarteJouee, PetitRuffIsForgottenAtTheNextTrumpLead) {
    for (int etat : {1, 0}) {
        Situation s({"7C T5 T8", "RC 2P T3", "T1 2K T12", "6C 3P T4"}, "", 3, GARDE_SANS, 2);
        s.jeu().choix.etatRegles[39] = etat;
        const auto& su = s.suivi();
        s.Jouer(2, "RC");
        s.Jouer(3, "T1");
        EXPECT_EQ(su.petitCoupe, 0);
        s.Jouer(4, "6C");
        s.Jouer(1, "7C");
        s.Jouer(3, "T12");  // the taker won with the Petit and leads a trump
        EXPECT_EQ(su.petitCoupe, etat == 1 ? -1 : 0) << "etatRegles[39] " << etat;
    }
}

// The taker leads the King of his long suit and a defender drops the
// Knight under it; a defender ruffs in that suit.
TEST(NoterCarteJouee, KnightUnderTheKingAndRuffInTheLongSuit) {
    Situation s({"CP 2C", "RP DP 10P 9P 8P", "T5 3C", "2P 4C"}, "", 2, GARDE_SANS, 2);
    const auto& su = s.suivi();
    ASSERT_EQ(su.couleurLongue[2], PIQUE);
    EXPECT_EQ(su.etatCouleur[PIQUE], 1);
    s.Jouer(2, "RP");
    EXPECT_EQ(su.etatCouleur[PIQUE], 2);
    s.Jouer(3, "T5");
    EXPECT_TRUE(su.coupeCouleurLongue);
    s.Jouer(4, "2P");
    EXPECT_FALSE(su.cavalierSousRoi);
    s.Jouer(1, "CP");
    EXPECT_TRUE(su.cavalierSousRoi);
    EXPECT_EQ(su.etatCouleur[PIQUE], 0);
    EXPECT_EQ(su.entamePreneur1, PIQUE);
    EXPECT_TRUE(su.couleursJoueesPreneur[PIQUE]);
}

TEST(InitialiserSuivi, BareKingOfTheTaker) {
    Situation s({"2C", "RK RP 2P", "3C", "4C"}, "", 2, GARDE_SANS, 2);
    EXPECT_EQ(s.suivi().roiSec[CARREAU], 1);
    EXPECT_EQ(s.suivi().roiSec[PIQUE], 0);
    s.Jouer(2, "RK");
    EXPECT_EQ(s.suivi().roiSec[CARREAU], 0);
}

// The deductions panel shows what the user's seat knows: honours out of
// play (its own discard included), the cards of each suit still out.
TEST(AfficherDeductions, FollowsWhatTheUsersSeatKnows) {
    Situation s({"RC 4C DK", "RP 5C 3K", "DP 6C 4K", "CP 7C 5K"}, "VK", 1, GARDE, 2, "VK 2P");
    const auto& f = s.jeu().fenetre;
    EXPECT_TRUE(f.celluleHonneur[CARREAU][4].visible) << "the Jack of diamonds in the user's discard";
    EXPECT_FALSE(f.celluleHonneur[CARREAU][2].visible) << "the user's own Queen is in play";
    EXPECT_EQ(f.celluleCompte[COEUR].caption, "12");
    EXPECT_EQ(f.celluleCompte[CARREAU].caption, "12");
    EXPECT_EQ(f.PanelAtoutMax.caption, "21");
    EXPECT_EQ(f.PanelAtExt.caption, "21");
    s.Jouer(2, "RP");
    EXPECT_TRUE(f.celluleHonneur[PIQUE][1].visible);
    EXPECT_FALSE(f.celluleHonneur[PIQUE][2].visible);
    EXPECT_EQ(f.celluleCompte[PIQUE].caption, "13");
    s.Jouer(3, "DP");
    s.Jouer(4, "CP");
    EXPECT_TRUE(f.celluleHonneur[PIQUE][2].visible);
    EXPECT_TRUE(f.celluleHonneur[PIQUE][3].visible);
    EXPECT_FALSE(f.Panel21.visible);
    // The user has no spade: playing a heart on it is a discard.
    s.Jouer(1, "4C");
    EXPECT_EQ(f.celluleCompte[COEUR].caption, "12") << "the user's own card was never out";
    EXPECT_EQ(s.suivi().hauteurCouleur[PIQUE], VALET);
}

TEST(AfficherDeductions, NoneLeftShowsADash) {
    quarvel::test::JeuDeTest t;
    TSuivi su;
    su.atoutMaxDehors[1] = -1;
    su.cartesDehors[1][TREFLE] = 0;
    su.cartesDehors[1][PIQUE] = 3;
    AfficherDeductions(t.jeu.fenetre, su, 1);
    EXPECT_EQ(t.jeu.fenetre.PanelAtoutMax.caption, "-");
    EXPECT_EQ(t.jeu.fenetre.celluleCompte[TREFLE].caption, "-");
    EXPECT_EQ(t.jeu.fenetre.celluleCompte[PIQUE].caption, "3");
    EXPECT_EQ(t.jeu.fenetre.PanelAtExt.caption, "0");
}

// The tracking set against the true hands: empty when all holds.
std::string VerifierSuivi(const TJeu& jeu) {
    const auto& d = jeu.donne;
    const auto& su = jeu.suivi;
    const std::string contradiction = ContradictionSuivi(su);
    if (!contradiction.empty()) return contradiction;
    // Where each card is: a seat, 0 in the dog, 10 played.
    std::array<std::array<int, 22>, 5> ou{};
    std::array<std::array<int, 22>, 5> emplacement{};
    for (auto& c : ou) c.fill(-1);
    ParSiege<int> atouts{};
    ParSiege<ParCouleur<int>> longueurs{};
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            const TCarte& c = d.mains[s][k];
            ou[c.couleur][c.rang] = c.enMain ? s : HORS_JEU;
            emplacement[c.couleur][c.rang] = k;
            if (!c.enMain) continue;
            if (EstAtoutVrai(c)) ++atouts[s];
            else if (c.couleur != ATOUT) ++longueurs[s][c.couleur];
        }
    for (int j = 1; j <= 6; ++j) ou[d.chien[j].couleur][d.chien[j].rang] = 0;
    auto nom = [](TCouleur c, int r) { return NomImageCarte(TCarte{r, c, true}); };
    for (TCouleur c = PIQUE; c <= CARREAU; ++c)
        for (int r = 1; r <= 14; ++r) {
            if (su.detenteur[c][r] != ou[c][r]) return "detenteur of " + nom(c, r);
            if (ou[c][r] >= 1 && ou[c][r] <= 4 && su.emplacementCarte[c][r] != emplacement[c][r])
                return "emplacementCarte of " + nom(c, r);
        }
    for (int r = 2; r <= 21; ++r)
        if (su.detenteurAtout[r] != ou[ATOUT][r]) return "detenteurAtout of " + nom(ATOUT, r);
    // The Petit and the Excuse have no seat while they lie in the dog.
    auto siege = [](int x) { return x == 0 ? -1 : x; };
    if (su.siegePetit != siege(ou[ATOUT][1]) || su.siegeExcuse != siege(ou[ATOUT][0]))
        return "siegePetit / siegeExcuse";
    int joues = 0;
    for (int r = 1; r <= 21; ++r) joues += ou[ATOUT][r] == HORS_JEU ? 1 : 0;
    if (su.atoutsJoues != joues) return "atoutsJoues";
    const bool ecartVu = d.contrat <= GARDE;
    for (int o = 1; o <= 4; ++o) {
        if (su.nbAtouts[o] != atouts[o]) return "nbAtouts of seat " + std::to_string(o);
        int dehors = 0;
        for (int r = 1; r <= 21; ++r) dehors += ou[ATOUT][r] != o && ou[ATOUT][r] != HORS_JEU ? 1 : 0;
        if (su.atoutsDehors[o] != dehors) return "atoutsDehors of seat " + std::to_string(o);
        for (int x = 1; x <= 4; ++x) {
            if (su.sansAtout[o][x] == 1 && atouts[x] > 0) return "sansAtout";
            for (TCouleur c = PIQUE; c <= CARREAU; ++c)
                if (su.coupe[o][x][c] == 1 && longueurs[x][c] > 0) return "coupe";
        }
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
            if (su.nbCartes[o][c] != longueurs[o][c]) return "nbCartes of seat " + std::to_string(o);
            int n = 0;
            for (int r = 1; r <= 14; ++r) {
                const int x = ou[c][r];
                n += x != o && x != HORS_JEU && !(x == 0 && ecartVu && o == d.preneur) ? 1 : 0;
                if ((su.lieuCarte[o][c][r] == o) != (x == o)) return "own card of seat " + std::to_string(o);
            }
            if (su.cartesDehors[o][c] != n) return "cartesDehors of seat " + std::to_string(o);
        }
        for (int r = 0; r <= 21; ++r)
            if ((su.lieuAtout[o][r] == o) != (ou[ATOUT][r] == o)) return "own trump of seat " + std::to_string(o);
    }
    return {};
}

int CartesEnMain(const TDonne& d) {
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += d.mains[s][k].enMain ? 1 : 0;
    return n;
}

// Whole deals of every contract, at every level: after every card the
// tracking agrees with the hands.
TEST(Suivi, AgreesWithTheHandsAfterEveryCard) {
    quarvel::test::JeuDeTest t(3'141'592);
    quarvel::test::PreparerFenetre(t.jeu);
    TPilote pilote(t.jeu);
    int jouees = 0;
    for (int n = 0; n < 250; ++n) {
        t.jeu.options.niveau = n % 4 + 1;
        NouvelleDonne(t.jeu, false);
        if (n % 5 != 0) quarvel::test::ForcerContrat(t.jeu, n % 4 + 1, n % 16 / 4 + 1);
        int enMain = CartesEnMain(t.jeu.donne);
        for (int pas = 0; pas < 5000 && pilote.Pas(); ++pas) {
            const int maintenant = CartesEnMain(t.jeu.donne);
            if (maintenant == enMain) continue;
            enMain = maintenant;
            ASSERT_EQ(VerifierSuivi(t.jeu), "") << "deal " << n << ", trick " << t.jeu.donne.numeroPli;
            // The tracking deduces only over the suits a card changed: a full
            // pass must find nothing more.
            TSuivi complet = t.jeu.suivi;
            DeduireLieux(complet);
            ASSERT_TRUE(complet == t.jeu.suivi) << "deal " << n << ", trick " << t.jeu.donne.numeroPli;
            if (DonneFinie(t.jeu.donne)) break;
        }
        jouees += DonneFinie(t.jeu.donne) ? 1 : 0;
    }
    EXPECT_GT(jouees, 190);
}

}  // namespace
