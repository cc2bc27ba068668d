/*
 * Pins down the random generator, then the deal built on it. Generator tests fix its arithmetic,
 * range, paired draw and seeding from a clock; deal tests follow cards from the dealt order into
 * hands and dog, and back into the pack. For unplayable deals, hands written as text become a
 * dealt order that Distribuer replays, so the verdict comes from the real deal. Orders, hands, dog
 * and pack count from 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "cartes_notees.h"
#include "game/distribution.h"
#include "game/donne.h"
#include "game/hasard.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;
using quarvel::test::Donneur;

// The seed moves first, then the draw is seed * n / 2^32 rounded down. Seed 0 becomes 1, and 78 /
// 2^32 gives 0; the next seed is 134775814, and 134775814 * 78 / 2^32 is about 2.4, so the second
// draw is 2.
TEST(Hasard, FirstDrawFromSeedZeroIsZero) {
    THasard h;
    EXPECT_EQ(h.Hasard(78), 0);
    EXPECT_EQ(h.graine, 1u);
    // Next step: 1 * 134775813 + 1.
    EXPECT_EQ(h.Hasard(78), static_cast<int>((134775814ull * 78) >> 32));
}

TEST(Hasard, HasardDeStaysWithinOneToN) {
    THasard h;
    h.graine = 0xFFFFFFFFu;
    for (int n : {1, 2, 3, 18, 78, 100}) {
        std::set<int> vus;
        for (int i = 0; i < 5000; ++i) {
            const int v = h.HasardDe(n);
            ASSERT_GE(v, 1);
            ASSERT_LE(v, n);
            vus.insert(v);
        }
        // Bounds alone would accept a generator stuck on one value. With 5000 draws over at most
        // 100 values, a set of exactly n shows that both ends and everything between come up.
        EXPECT_EQ(static_cast<int>(vus.size()), n);
    }
}

TEST(Hasard, TwoDrawsAtOnceAreTwoDrawsInARow) {
    for (std::uint32_t graine : {0u, 1u, 12345u, 0x80000000u, 0xFFFFFFFFu}) {
        THasard un{graine}, deux{graine};
        for (int k = 0; k < 1000; ++k) {
            int i = 0, j = 0;
            // The first number must land in i and the second in j; equal seeds show that the pair
            // costs exactly two steps.
            deux.HasardDeDeux(78, i, j);
            ASSERT_EQ(i, un.HasardDe(78));
            ASSERT_EQ(j, un.HasardDe(78));
            ASSERT_EQ(deux.graine, un.graine);
        }
    }
}

TEST(Hasard, ReseedReadsMillisecondsSinceMidnight) {
    HorlogePasAPas horloge(HorlogePasAPas::kJour - 1);
    THasard h;
    h.InitialiserHasard(horloge);
    EXPECT_EQ(h.graine, static_cast<std::uint32_t>(HorlogePasAPas::kJour - 1));
    // The first reading left the clock one millisecond further on, so this one gives 0 and not
    // kJour.
    h.InitialiserHasard(horloge);
    EXPECT_EQ(h.graine, 0u);  // wraps at midnight
}

TEST(Distribution, DealsSixPassesOfThirteenWithTheDogAtEachThirteenth) {
    Donneur jeu(12345);
    jeu.Distribuer();
    const auto ordre = jeu.ordreSauve;
    // A pass is three cards for each of four seats, then one for the dog: 13 cards, and 6 * 13 =
    // 78.
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(NumeroCarte(jeu.donne.chien[d]), ordre[13 * d]);
    // Seat 2's first three cards are the 4th..6th of the order; its next
    // three open the second pass.
    EXPECT_EQ(NumeroCarte(jeu.donne.mains[2][1]), ordre[4]);
    EXPECT_EQ(NumeroCarte(jeu.donne.mains[2][3]), ordre[6]);
    // Card c of pass p for seat s sits at (p - 1) * 13 + (s - 1) * 3 + c: here 13 + 3 + 1 = 17,
    // and below 65 + 9 + 3 = 77.
    EXPECT_EQ(NumeroCarte(jeu.donne.mains[2][4]), ordre[17]);
    EXPECT_EQ(NumeroCarte(jeu.donne.mains[4][18]), ordre[77]);
    test::VerifierDonneComplete(jeu.donne);
    // The pack is gathered back hand by hand, then the dog.
    EXPECT_EQ(jeu.paquet[1], NumeroCarte(jeu.donne.mains[1][1]));
    // Hands hold 18 cards, so seat 2 starts at 18 + 1 and the dog at 4 * 18 + 1 = 73.
    EXPECT_EQ(jeu.paquet[19], NumeroCarte(jeu.donne.mains[2][1]));
    EXPECT_EQ(jeu.paquet[73], NumeroCarte(jeu.donne.chien[1]));
}

// The exact deal of one clock reading, card by card: a change to the
// generator, the shuffle or the deal order shows here first.
TEST(Distribution, ClockReadingDealsExactlyThisDeal) {
    Donneur t(12345);
    t.Distribuer();
    TrierMains(t.donne);
    TrierChien(t.donne);
    auto ecrire = [](auto debut, auto fin) {
        std::string texte;
        for (auto c = debut; c != fin; ++c) texte += (texte.empty() ? "" : " ") + NomImageCarte(*c);
        return texte;
    };
    const auto& d = t.donne;
    // Indexed by seat, hence the empty entry 0. ATOUT22 is the Excuse, which sorts after the
    // trumps despite its number.
    const char* attendues[5] = {
        "",
        "ATOUT21 ATOUT18 ATOUT15 ATOUT14 ATOUT12 ATOUT11 ATOUT9 PIQUE12 COEUR12 COEUR7 COEUR4 COEUR1 TREFLE7 TREFLE6 "
        "TREFLE5 TREFLE3 TREFLE1 CARREAU7",
        "ATOUT17 ATOUT13 ATOUT8 ATOUT7 ATOUT6 ATOUT4 ATOUT2 ATOUT1 PIQUE13 PIQUE7 PIQUE3 COEUR9 COEUR6 COEUR5 TREFLE14 "
        "TREFLE10 CARREAU9 CARREAU1",
        "ATOUT19 ATOUT5 ATOUT3 PIQUE14 PIQUE10 PIQUE2 COEUR13 COEUR11 COEUR3 TREFLE12 TREFLE8 TREFLE2 CARREAU14 "
        "CARREAU12 CARREAU11 CARREAU5 CARREAU4 CARREAU3",
        "ATOUT16 ATOUT10 ATOUT22 PIQUE11 PIQUE9 PIQUE6 PIQUE5 PIQUE4 COEUR14 COEUR10 COEUR8 TREFLE13 TREFLE11 TREFLE9 "
        "CARREAU13 CARREAU10 CARREAU8 CARREAU6"};
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(ecrire(d.mains[s].begin() + 1, d.mains[s].end()), attendues[s]) << "seat " << s;
    EXPECT_EQ(ecrire(d.chien.begin() + 1, d.chien.end()), "ATOUT20 PIQUE8 PIQUE1 COEUR2 TREFLE4 CARREAU2");
}

TEST(Distribution, FixedClockGivesTheSameDealTwice) {
    Donneur a(4242), b(4242);
    a.Distribuer();
    b.Distribuer();
    EXPECT_EQ(a.ordreSauve, b.ordreSauve);
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_EQ(a.donne.mains[s][k], b.donne.mains[s][k]);
}

// Tests A and B, on hands laid out by hand through a dealt order.
namespace {
// Builds the order that deals `mains` and `chien` as given.
std::array<std::int32_t, 79> OrdrePour(const std::array<TMain, 5>& mains, const std::array<TCarte, 7>& chien) {
    // Inverse of the deal. k runs on through the passes, so a hand's cards 1 to 3 go to the first
    // pass and 4 to 6 to the second; seat 2's card 4 lands at 17.
    std::array<std::int32_t, 79> ordre{};
    for (int s = 1; s <= 4; ++s) {
        int k = 1;
        for (int p = 1; p <= 6; ++p)
            for (int c = 1; c <= 3; ++c) ordre[(p - 1) * 13 + (s - 1) * 3 + c] = NumeroCarte(mains[s][k++]);
    }
    for (int d = 1; d <= 6; ++d) ordre[13 * d] = NumeroCarte(chien[d]);
    return ordre;
}

// Gives Distribuer's verdict on a layout, true when it can be played. The strings count seats from
// 0. Callers must name 78 different cards, so a card moved in a variant needs another moved back.
bool Jouable(const std::array<std::string, 4>& mains, const std::string& chien) {
    Donneur t;
    std::array<TMain, 5> m{};
    for (int s = 1; s <= 4; ++s) DonnerMain(m[s], mains[s - 1]);
    // DonnerMain fills a TMain, so the dog is read as a hand and its six cards copied over.
    TMain c{};
    DonnerMain(c, chien);
    std::array<TCarte, 7> ch{};
    for (int d = 1; d <= 6; ++d) ch[d] = c[d];
    t.ordreSauve = OrdrePour(m, ch);
    // Makes Distribuer take the order from ordreSauve instead of shuffling a new one; both must be
    // set before the call.
    t.donne.donneRejouee = true;
    return t.Distribuer();
}
}  // namespace

TEST(Distribution, LonePetitMakesTheDealUnplayableButNotPetitWithExcuse) {
    // Seat 2 holds eighteen trumps but could put aside the six plain dog cards, so the refusal
    // comes from seat 1, whose one trump is T1. The second layout just swaps seat 1's RP with seat
    // 3's EX.
    const std::array<std::string, 4> petitSec = {"T1 RP DP CP VP 10P 9P 8P 7P 6P 5P 4P 3P 2P 1P RC DC CC",
                                                 "T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15 T16 T17 T18 T19",
                                                 "T20 T21 EX VC 10C 9C 8C 7C 6C 5C 4C 3C 2C 1C RT DT CT VT",
                                                 "10T 9T 8T 7T 6T 5T 4T 3T 2T 1T RK DK CK VK 10K 9K 8K 7K"};
    EXPECT_FALSE(Jouable(petitSec, "6K 5K 4K 3K 2K 1K"));
    const std::array<std::string, 4> petitExcuse = {"T1 EX DP CP VP 10P 9P 8P 7P 6P 5P 4P 3P 2P 1P RC DC CC",
                                                    "T2 T3 T4 T5 T6 T7 T8 T9 T10 T11 T12 T13 T14 T15 T16 T17 T18 T19",
                                                    "T20 T21 RP VC 10C 9C 8C 7C 6C 5C 4C 3C 2C 1C RT DT CT VT",
                                                    "10T 9T 8T 7T 6T 5T 4T 3T 2T 1T RK DK CK VK 10K 9K 8K 7K"};
    EXPECT_TRUE(Jouable(petitExcuse, "6K 5K 4K 3K 2K 1K"));
}

// A seat needs six cards it could put aside, from its hand and the dog together; trumps, the
// Excuse and kings do not count. The sums below read hand + dog. Seat 1 holds T2 beside T1, so the
// lone Petit plays no part.
TEST(Distribution, RoomForADiscardTestB) {
    // Seat 2: 14 cards of suit 0 and the four kings.
    const std::string quatorze = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 EX RP RC RT RK";
    const std::array<std::string, 4> base = {"T1 T2 DP CP VP 10P 9P 8P 7P 6P 5P 4P 3P 2P 1P DC CC VC", quatorze,
                                             "T3 T4 10C 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T 8T",
                                             "T5 T6 7T 6T 5T 4T 3T 2T 1T DK CK VK 10K 9K 8K 7K 6K 5K"};
    EXPECT_FALSE(Jouable(base, "4K 3K 2K 1K T7 T8"));  // seat 2: 4 + 0 < 6
    // Six plain dog cards: playable.
    std::array<std::string, 4> six = base;
    // Seat 3 takes T7 and T8 out of the dog in exchange for 10C and 8T: 0 + 6.
    six[2] = "T3 T4 T7 T8 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T";
    EXPECT_TRUE(Jouable(six, "4K 3K 2K 1K 10C 8T"));
    // Five: one short.
    std::array<std::string, 4> cinq = base;
    cinq[2] = "T3 T4 T8 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T 8T";
    EXPECT_FALSE(Jouable(cinq, "4K 3K 2K 1K 10C T7"));
    // The seat's own cards count too: one of them and five of the dog.
    std::array<std::string, 4> unEtCinq = base;
    // 10C replaces RK in seat 2, giving 1 + 5 = 6.
    unEtCinq[1] = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 EX RP RC RT 10C";
    unEtCinq[2] = "T3 T4 T8 RK 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T";
    EXPECT_TRUE(Jouable(unEtCinq, "4K 3K 2K 1K 8T T7"));
    // Neither the Excuse nor a King of the dog can be put aside.
    std::array<std::string, 4> excuse = base;
    excuse[1] = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 10C RP RC RT RK";
    excuse[2] = "T3 T4 T8 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T 8T";
    EXPECT_FALSE(Jouable(excuse, "4K 3K 2K 1K EX T7"));  // 1 + 4 < 6
    std::array<std::string, 4> excuseNeuf = excuse;
    // Seat 4 trades 9K for T7. The Excuse is still in the dog, so its presence alone does not
    // spoil a deal.
    excuseNeuf[3] = "T5 T6 T7 7T 6T 5T 4T 3T 2T 1T DK CK VK 10K 8K 7K 6K 5K";
    EXPECT_TRUE(Jouable(excuseNeuf, "4K 3K 2K 1K EX 9K"));  // 1 + 5
    std::array<std::string, 4> roi = base;
    roi[1] = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 T8 EX RP RC RT";
    roi[2] = "T3 T4 T7 9C 8C 7C 6C 5C 4C 3C 2C 1C DT CT VT 10T 9T 8T";
    EXPECT_FALSE(Jouable(roi, "RK 4K 3K 2K 1K 10C"));  // 0 + 5 < 6
}

TEST(Distribution, SortPutsTrumpsHighToLowThenExcuseThenSuits) {
    TDonne d{};
    DonnerMain(d.mains[1], "5C EX RP T1 T21 1K 10P RK T7 2T 3T 4T 5T 6T 7T 8T 9T 10T");
    TrierMains(d);
    const auto& m = d.mains[1];
    EXPECT_EQ(m[1], Carte("T21"));
    EXPECT_EQ(m[2], Carte("T7"));
    EXPECT_EQ(m[3], Carte("T1"));
    EXPECT_EQ(m[4], Carte("EX"));
    EXPECT_EQ(m[5], Carte("RP"));
    EXPECT_EQ(m[6], Carte("10P"));
    EXPECT_EQ(m[7], Carte("5C"));
    // The nine cards of suit T fill places 8 to 16 and RK takes 17.
    EXPECT_EQ(m[18], Carte("1K"));
    EXPECT_EQ(d.mainsInitiales[1][1], Carte("T21"));
}
