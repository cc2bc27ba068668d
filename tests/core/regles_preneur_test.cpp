// The rules of the taker's leads and of any leader's honours, one situation per row.
#include <gtest/gtest.h>

#include <vector>

#include "ai/regles.h"
#include "cas_regle.h"

using namespace quarvel;
using quarvel::test::AtoutsSauf;
using quarvel::test::CasRegle;
using quarvel::test::HorsJeu;
using quarvel::test::Situation;

namespace {

// The taker knows every trump but his own gone; the suits whose top card
// is out stop at `hauteurs` (clubs and diamonds have none left by default).
std::function<void(Situation&)> AtoutsTombes(const std::vector<int>& siens) {
    // The list is captured by copy because the lambda outlives it. A call such as
    // AtoutsTombes({5}) binds the parameter to a temporary that is gone once the row is built,
    // while the lambda is kept in kCas and runs later, inside the test. A capture by reference
    // would dangle.
    return [siens](Situation& s) {
        // With {5}, every trump but the 5 goes out of play, so none is left with the defence. With
        // an empty list all the trumps go, which gives the row where the taker is out of trumps
        // himself.
        HorsJeu(s, AtoutsSauf(siens));
        // Only clubs and diamonds are closed here. Spades and hearts keep the state they start
        // with, and the rule 11 rows depend on that: the King of hearts has to count as a master
        // card, and the King of spades as still out above the Dame.
        s.suivi().hauteurCouleur[TREFLE] = -1;
        // The hands in the rows that use this helper hold no club and no diamond, in agreement
        // with these two values. A new row with such a card would contradict them.
        s.suivi().hauteurCouleur[CARREAU] = -1;
    };
}

// Builds the setup step for a strong taker, optionally followed by a further step, so that a row
// can combine the flag with trumps out of play or known voids. Fort() alone sets nothing but the
// flag.
std::function<void(Situation&)> Fort(std::function<void(Situation&)> puis = nullptr) {
    // The inner function is copied into the lambda for the same reason as the list above: the
    // argument is a temporary, and the call comes only when the row is run.
    return [puis](Situation& s) {
        // Rule 22 depends on this flag. The hand T18 T15 T12 T9 T7 leads the 12 with it, and the
        // same hand in the row without Fort gives nothing. It is set before the inner step, so
        // that step has the last word on the state.
        s.suivi().preneurFort = true;
        // Calling an empty std::function throws std::bad_function_call, so the default of nullptr
        // has to be tested for.
        if (puis) puis(s);
    };
}

// The long suits of rules 48 and 49: six spades with Dame and Cavalier, no King.
const char* kNeufAtouts = "T21 T20 T19 T18 T17 T16 T15 T14 T13 DP CP 9P 7P 5P 3P";
// The same six spades with the T12 added, to stand on the other side of rule 48's limit. The rows
// put that limit at nine trumps for six cards, seven for seven and six for eight: up to it the
// Dame is led, and one trump more gives the highest small card, the 9. With five cards the Dame is
// led even with ten trumps.
const char* kDixAtouts = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 DP CP 9P 7P 5P 3P";

// clang-format off
const std::vector<CasRegle> kCas = {
    // Rule 10
    {.nom = "rule 10: masters 21, 20, 19 cover the three trumps out",
     .mains = {"T21 T20 T19 T5 3C", "T16 2C", "T15 4C", "T14 5C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, "T1 T2 T3 T4 T6 T7 T8 T9 T10 T11 T12 T13 T17 T18"); },
     .regle = regles::Regle10, .retenue = "T21", .tirages = 0},
    {.nom = "rule 10: not with four trumps out",
     .mains = {"T21 T20 T19 T5 3C", "T16 2C", "T15 4C", "T14 5C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, "T1 T2 T3 T4 T6 T7 T8 T9 T10 T11 T12 T17 T18"); },
     .regle = regles::Regle10, .tirages = 0},
    {.nom = "rule 10: his last trump, on a draw below 30",
     .mains = {"T21 3C 4P", "T16 2C", "4C", "5C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({16, 21})); }, .regle = regles::Regle10,
     .retenue = "T21", .tirage = [](THasard& h) { return h.HasardDe(100) == 29; }, .tirages = 1},
    {.nom = "rule 10: his last trump, not on a draw of 30",
     .mains = {"T21 3C 4P", "T16 2C", "4C", "5C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({16, 21})); }, .regle = regles::Regle10,
     .tirage = [](THasard& h) { return h.HasardDe(100) == 30; }, .tirages = 1},
    // Rule 11
    {.nom = "rule 11: no trump out, he gives up the spade trick below his honours",
     .mains = {"T5 DP 8P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({5}),
     .regle = regles::Regle11, .retenue = "8P", .tirages = 1},
    {.nom = "rule 11: below his honours, the seven before the four",
     .mains = {"T5 DP 7P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({5}),
     .regle = regles::Regle11, .retenue = "7P", .tirages = 1},
    {.nom = "rule 11: without an honour, from a random rank: 5 to 8 find the eight",
     .mains = {"T5 8P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({5}),
     .regle = regles::Regle11, .retenue = "8P",
     .tirage =
         [](THasard& h) {
             // The rule draws twice, first among the four suits and then among ten ranks, and the
             // predicate has to make the same draws in the same order. The first result does not
             // matter here, but without this call the next one would look at the suit draw.
             h.HasardDe(4);
             // The rank draw is made only when the long suit has no honour to stay below. The rows
             // with the Dame and a small card under her expect a single draw.
             const int t = h.HasardDe(10);
             // A draw of 4 starts the search at rank 5. It goes up through 5, 6 and 7 and stops at
             // the 8, so the 8P is met before the 4P.
             return t == 4;
         },
     .tirages = 2},
    {.nom = "rule 11: without an honour, from a random rank: 9, 10, 1 .. 4 find the four",
     .mains = {"T5 8P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({5}),
     .regle = regles::Regle11, .retenue = "4P",
     .tirage =
         [](THasard& h) {
             // Again the suit draw, made only to reach the rank draw behind it.
             h.HasardDe(4);
             // A draw of 8 starts at rank 9. Neither 9 nor 10 is in the hand, so the search wraps
             // round to 1 and climbs to the 4, before it could come to the 8. The same hand thus
             // gives either card, depending on the draw alone.
             return h.HasardDe(10) == 8;
         },
     .tirages = 2},
    {.nom = "rule 11: nothing below his honours, he cashes a master card",
     .mains = {"T5 DP RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({5}),
     .regle = regles::Regle11, .retenue = "RC", .tirages = 2},
    {.nom = "rule 11: out of trumps himself, he cashes a master card",
     .mains = {"8P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .preparer = AtoutsTombes({}),
     .regle = regles::Regle11, .retenue = "RC", .tirages = 1},
    {.nom = "rule 11: not while a trump is out",
     .mains = {"T5 DP 8P 4P RC", "RP 2C", "3C", "4C"}, .preneur = 1, .regle = regles::Regle11, .tirages = 0},
    // Rule 22
    {.nom = "rule 22 step 3: 18, 15, 12, 9, 7 and no master: the 12",
     .mains = {"T18 T15 T12 T9 T7 3P 5C", "T21 2C", "T1 4C", "6C"}, .preneur = 1, .preparer = Fort(),
     .regle = regles::Regle22, .retenue = "T12", .tirages = 0},
    {.nom = "rule 22 step 3: with two playable trumps, nothing",
     .mains = {"T18 T15 3P 5C", "T21 2C", "T1 4C", "6C"}, .preneur = 1, .preparer = Fort(),
     .regle = regles::Regle22},
    {.nom = "rule 22 step 2: his masters suffice for five trumps out: the top one",
     .mains = {"T21 T20 T10 3P", "T16 2C", "T1 4C", "6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) { HorsJeu(s, "T2 T3 T4 T5 T6 T7 T8 T9 T11 T12 T13 T14 T15"); }),
     .regle = regles::Regle22, .retenue = "T21"},
    {.nom = "rule 22 step 2: two masters are too few for seventeen trumps out: step 3 leads his third",
     .mains = {"T21 T20 T10 T9 3P", "T16 2C", "T1 4C", "6C"}, .preneur = 1, .preparer = Fort(),
     .regle = regles::Regle22, .retenue = "T10"},
    {.nom = "rule 22 step 1: two defenders out of trumps, more trumps out than his",
     .mains = {"T18 T15 T12 T9 T7 3P 5C", "T21 2C", "T1 4C", "6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) {
         // The hand is that of the first rule 22 row, which leads the 12. He has five trumps and
         // none is out of play, so 21 - 5 = 16 are out, more than his own.
         s.suivi().sansAtout[1][3] = 1;
         // With seat 4 as well, two of the three defenders are known to be out of trumps. Together
         // with the 16 against 5, this ends the rule at step 1, before step 3 could lead the 12.
         s.suivi().sansAtout[1][4] = 1;
     }),
     .regle = regles::Regle22},
    {.nom = "rule 22: not for a taker who is not strong",
     .mains = {"T18 T15 T12 T9 T7 3P 5C", "T21 2C", "T1 4C", "6C"}, .preneur = 1, .regle = regles::Regle22},
    // Rule 22 step 2 at the edges of its table: n trumps out, m masters of the taker.
    {.nom = "rule 22 step 2: six out, one master: the top one",
     .mains = {"T21 T10 3P", "T20 T19 2C", "T18 T17 4C", "T16 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) { HorsJeu(s, AtoutsSauf({21, 10, 20, 19, 18, 17, 16, 1})); }),
     .regle = regles::Regle22, .retenue = "T21"},
    {.nom = "rule 22 step 2: seven out, one master: no draw, and two trumps give step 3 nothing",
     .mains = {"T21 T10 3P", "T20 T19 2C", "T18 T17 4C", "T16 T15 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) { HorsJeu(s, AtoutsSauf({21, 10, 20, 19, 18, 17, 16, 15, 1})); }),
     .regle = regles::Regle22},
    {.nom = "rule 22 step 2: nine out, two masters: the top one",
     .mains = {"T21 T20 T10 3P", "T19 T18 T17 2C", "T16 T15 T14 4C", "T13 T12 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) { HorsJeu(s, AtoutsSauf({21, 20, 10, 19, 18, 17, 16, 15, 14, 13, 12, 1})); }),
     .regle = regles::Regle22, .retenue = "T21"},
    {.nom = "rule 22 step 2: ten out, two masters: step 3 leads his second of three",
     .mains = {"T21 T20 T10 3P", "T19 T18 T17 2C", "T16 T15 T14 4C", "T13 T12 T11 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) {
         // Thirteen trumps are in play and three are his, so ten are out, one more than the nine
         // that two masters can face in the row above. Step 3 takes over. The rows agree with a
         // place of n / 2 + 1 in his n trumps, rounded down: 3 / 2 + 1 = 2, the T20.
         HorsJeu(s, AtoutsSauf({21, 20, 10, 19, 18, 17, 16, 15, 14, 13, 12, 11, 1}));
     }),
     .regle = regles::Regle22, .retenue = "T20"},
    {.nom = "rule 22 step 2: eleven out, three masters: the top one",
     .mains = {"T21 T20 T19 T10 3P", "T18 T17 T16 T8 2C", "T15 T14 T13 4C", "T12 T11 T9 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) {
         // Fifteen in play less his four leaves eleven out, the most that three masters are good
         // for. The 21, 20 and 19 are masters because they run down from the top without a gap;
         // the 10 is not one.
         HorsJeu(s, AtoutsSauf({21, 20, 19, 10, 18, 17, 16, 8, 15, 14, 13, 12, 11, 9, 1}));
     }),
     .regle = regles::Regle22, .retenue = "T21"},
    {.nom = "rule 22 step 2: twelve out, three masters: step 3 leads his third of four",
     .mains = {"T21 T20 T19 T10 3P", "T18 T17 T16 T8 2C", "T15 T14 T13 T7 4C", "T12 T11 T9 T1 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) {
         // Adding the 7, held by seat 3, makes twelve out, one too many for three masters, and the
         // lead passes from the 21 to step 3: 4 / 2 + 1 = 3, his third trump, the T19. The rows
         // set the limits at six, nine, eleven and thirteen trumps out for one, two, three and
         // four masters.
         HorsJeu(s, AtoutsSauf({21, 20, 19, 10, 18, 17, 16, 8, 15, 14, 13, 7, 12, 11, 9, 1}));
     }),
     .regle = regles::Regle22, .retenue = "T19"},
    {.nom = "rule 22 step 2: thirteen out, four masters: the top one",
     .mains = {"T21 T20 T19 T18 T10 3P", "T17 T16 T15 T14 2C", "T13 T12 T11 T9 4C", "T8 T7 T6 T5 T1 6C"},
     .preneur = 1, .preparer = Fort([](Situation& s) { HorsJeu(s, "T2 T3 T4"); }), .regle = regles::Regle22,
     .retenue = "T21"},
    {.nom = "rule 22 step 2: fourteen out, four masters: step 3 leads his third of five",
     .mains = {"T21 T20 T19 T18 T10 3P", "T17 T16 T15 T14 2C", "T13 T12 T11 T9 4C", "T8 T7 T6 T5 T4 T1 6C"},
     .preneur = 1, .preparer = Fort([](Situation& s) { HorsJeu(s, "T2 T3"); }), .regle = regles::Regle22,
     .retenue = "T19"},
    {.nom = "rule 22: not once the Petit is played",
     .mains = {"T21 T10 3P", "T20 T19 2C", "T18 T17 4C", "T16 6C"}, .preneur = 1,
     .preparer = Fort([](Situation& s) { HorsJeu(s, AtoutsSauf({21, 10, 20, 19, 18, 17, 16})); }),
     .regle = regles::Regle22},
    // Rule 10: no trump out is rule 11's, not this one's.
    {.nom = "rule 10: no trump out: nothing",
     .mains = {"T21 T20 3C", "2C", "4C", "5C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({21, 20})); }, .regle = regles::Regle10, .tirages = 0},
    // Rule 42
    {.nom = "rule 42: eight trumps are not enough",
     .mains = {"T20 T17 T15 T13 T11 T9 T6 T1 RP 9P 7P 5P 3P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle42},
    {.nom = "rule 42: four cards of the long suit are not enough",
     .mains = {"T20 T17 T15 T13 T11 T9 T6 T4 T1 RP 9P 7P 5P 3C", "2C", "4C", "5C"}, .preneur = 1,
     .regle = regles::Regle42},
    {.nom = "rule 42: a long-trump taker with the Petit opens with his sixth trump",
     .mains = {"T20 T17 T15 T13 T11 T9 T6 T4 T1 RP 9P 7P 5P 3P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle42, .retenue = "T9", .tirages = 0},
    {.nom = "rule 42: not without the Petit",
     .mains = {"T20 T17 T15 T13 T11 T9 T6 T4 T2 RP 9P 7P 5P 3P", "T1 2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle42},
    {.nom = "rule 42: not with two oudlers won",
     .mains = {"T20 T17 T15 T13 T11 T9 T6 T4 T1 RP 9P 7P 5P 3P", "2C", "3C", "4C"}, .preneur = 1,
     .preparer = [](Situation& s) { s.donne().boutsPreneur = 2; }, .regle = regles::Regle42},
    // Rule 43
    {.nom = "rule 43: first lead, eight trumps: the small singleton",
     .mains = {"T21 T18 T15 T13 T11 T9 T6 T4 RP 9P 7P 5P 3P 4C RT 8T 6T", "2K", "3K", "4K"}, .preneur = 1,
     .regle = regles::Regle43, .retenue = "4C", .tirages = 2},
    {.nom = "rule 43: seven trumps and a draw of 2: nothing",
     .mains = {"T21 T18 T15 T13 T11 T9 T6 RP 9P 7P 5P 3P 4C RT 8T 6T", "2K", "3K", "4K"}, .preneur = 1,
     .regle = regles::Regle43,
     .tirage =
         [](THasard& h) {
             // The draw among four comes first and its value is not used here. It must still be
             // made, or the next call would not stand for the rule's second draw.
             h.HasardDe(4);
             // HasardDe(2) can return 2, so the draws run up to and including their bound. With
             // seven trumps the lead hangs on this draw. The row with eight trumps sets no
             // condition on it and still expects the singleton.
             return h.HasardDe(2) == 2;
         },
     .tirages = 2},
    {.nom = "rule 43: seven trumps and a draw of 1: the singleton",
     .mains = {"T21 T18 T15 T13 T11 T9 T6 RP 9P 7P 5P 3P 4C RT 8T 6T", "2K", "3K", "4K"}, .preneur = 1,
     .regle = regles::Regle43, .retenue = "4C",
     .tirage =
         [](THasard& h) {
             // Hand and order of draws are those of the row above, so that only the value of the
             // second draw separates the two.
             h.HasardDe(4);
             // On a 1 he leads the 4C. It is his only singleton: he has five spades and three
             // clubs.
             return h.HasardDe(2) == 1;
         },
     .tirages = 2},
    {.nom = "rule 43: four cards of the long suit: nothing",
     .mains = {"T21 T18 T15 T13 T11 T9 T6 T4 RP 9P 7P 5P 4C RT 8T 6T", "2K", "3K", "4K"}, .preneur = 1,
     .regle = regles::Regle43, .tirages = 0},
    // Rules 45 and 46
    {.nom = "rule 45: no Dame while her King is out",
     .mains = {"DC 5C 3P", "RC", "2P", "4P"}, .preneur = 2, .regle = regles::Regle45, .interdites = "DC",
     .tirages = 1},
    {.nom = "rule 45: two such Dames and nothing else: spades come first from a draw of 1",
     .mains = {"DP DC", "RP RC", "2P", "4P"}, .preneur = 2, .regle = regles::Regle45, .interdites = "DP",
     .tirage = [](THasard& h) { return h.HasardDe(4) == 1; }, .tirages = 1},
    {.nom = "rule 45: two such Dames and nothing else: hearts come first from a draw of 2",
     .mains = {"DP DC", "RP RC", "2P", "4P"}, .preneur = 2, .regle = regles::Regle45, .interdites = "DC",
     .tirage = [](THasard& h) { return h.HasardDe(4) == 2; }, .tirages = 1},
    {.nom = "rule 45: the King played, the Dame may go",
     .mains = {"DC 5C 3P", "2C", "2P", "4P"}, .preneur = 2, .preparer = [](Situation& s) { HorsJeu(s, "RC"); },
     .regle = regles::Regle45},
    {.nom = "rule 46: no Cavalier while the Dame is out",
     .mains = {"CC 5C 3P", "DC", "2P", "4P"}, .preneur = 1, .regle = regles::Regle46, .interdites = "CC",
     .tirages = 1},
    // Rule 47
    {.nom = "rule 47: an honour of the long suit, the trumps in hand: rules 48 and 49 off",
     .mains = {"T21 T20 T19 VP 7P 5P 3P 2C", "2K", "3K", "4K"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({16, 17, 18, 19, 20, 21})); },
     .regle = regles::Regle47,
     .verifier =
         [](const TContexteChoix& c) {
             // Rule 47 picks no card, so the row has no .retenue and looks at the state of the
             // rules instead. The rule turns off the two others but stays on itself.
             EXPECT_EQ(c.etat.etatRegles[47], 1);
             // The Valet of spades is the honour that brings this about. The next row has the 9P
             // in its place, with the same trumps, and there both rules stay on.
             EXPECT_EQ(c.etat.etatRegles[48], 0);
             EXPECT_EQ(c.etat.etatRegles[49], 0);
             // Turning rules off leaves no entry in the journal, even though the rule has had an
             // effect.
             EXPECT_EQ(c.etat.nbJournal, 0);
         }},
    {.nom = "rule 47: no honour, rules 48 and 49 stay on",
     .mains = {"T21 T20 T19 9P 7P 5P 3P 2C", "2K", "3K", "4K"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({16, 17, 18, 19, 20, 21})); },
     .regle = regles::Regle47,
     .verifier =
         [](const TContexteChoix& c) {
             // A 1 means that the rule may still be tried. These two checks give the zeros of the
             // row above their meaning: they show that rule 47 turns the rules off because of the
             // honour and not in every case.
             EXPECT_EQ(c.etat.etatRegles[48], 1);
             EXPECT_EQ(c.etat.etatRegles[49], 1);
         }},
    // Rules 48 and 49
    {.nom = "rule 48: six cards with Dame and Cavalier, nine trumps: the Dame",
     .mains = {kNeufAtouts, "2C", "3C", "4C"}, .preneur = 1, .regle = regles::Regle48, .retenue = "DP"},
    {.nom = "rule 48: the same with ten trumps: his highest small card",
     .mains = {kDixAtouts, "2C", "3C", "4C"}, .preneur = 1, .regle = regles::Regle48, .retenue = "9P"},
    {.nom = "rule 48: seven cards with Dame and Cavalier, seven trumps: the Dame",
     .mains = {"T21 T20 T19 T18 T17 T16 T15 DP CP 9P 7P 5P 3P 2P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle48, .retenue = "DP"},
    {.nom = "rule 48: seven cards with Dame and Cavalier, eight trumps: his highest small card",
     .mains = {"T21 T20 T19 T18 T17 T16 T15 T14 DP CP 9P 7P 5P 3P 2P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle48, .retenue = "9P"},
    {.nom = "rule 48: eight cards, six trumps: the Dame",
     .mains = {"T21 T20 T19 T18 T17 T16 DP CP 9P 7P 5P 4P 3P 2P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle48, .retenue = "DP"},
    {.nom = "rule 48: eight cards, seven trumps: his highest small card",
     .mains = {"T21 T20 T19 T18 T17 T16 T15 DP CP 9P 7P 5P 4P 3P 2P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle48, .retenue = "9P"},
    {.nom = "rule 48: five cards, any trumps: the Dame",
     .mains = {"T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 DP CP 9P 7P 5P", "2C", "3C", "4C"}, .preneur = 1,
     .regle = regles::Regle48, .retenue = "DP"},
    {.nom = "rule 48: the Knight under the King: not the Dame",
     .mains = {kNeufAtouts, "2C", "3C", "4C"}, .preneur = 1,
     .preparer = [](Situation& s) { s.suivi().cavalierSousRoi = true; }, .regle = regles::Regle48,
     .retenue = "9P"},
    {.nom = "rule 48: the King first",
     .mains = {"T5 RP DP 4P 3P 2P", "2C", "3C", "4C"}, .preneur = 1, .regle = regles::Regle48, .retenue = "RP"},
    {.nom = "rule 48: not once a defender with trumps has ruffed the suit",
     .mains = {kNeufAtouts, "2C", "3C", "4C"}, .preneur = 1,
     .preparer = [](Situation& s) { s.suivi().coupeCouleurLongue = true; }, .regle = regles::Regle48},
    {.nom = "rule 49: after a ruff, his lowest card of the suit",
     .mains = {kNeufAtouts, "2C", "3C", "4C"}, .preneur = 1,
     .preparer = [](Situation& s) { s.suivi().coupeCouleurLongue = true; }, .regle = regles::Regle49,
     .retenue = "3P"},
    {.nom = "rule 49: no ruff and the defence out of trumps: nothing",
     .mains = {kNeufAtouts, "2C", "3C", "4C"}, .preneur = 1,
     .preparer =
         [](Situation& s) {
             // These are the taker's own flags about seats 2 to 4. The row leaves
             // coupeCouleurLongue alone, so neither ground for rule 49 is present: no ruff has
             // been seen, and no defender is left who could make one. The row above sets the ruff
             // and gets the 3P from the same hand.
             for (TPosition d = 2; d <= 4; ++d) s.suivi().sansAtout[1][d] = 1;
         },
     .regle = regles::Regle49},
    // Rule 62
    {.nom = "rule 62: no Cavalier in a fresh suit without the Dame",
     .mains = {"CP 5P 3C", "DP", "2C", "4C"}, .preneur = 2, .regle = regles::Regle62, .interdites = "CP",
     .tirages = 1},
    {.nom = "rule 62: with the Dame he may",
     .mains = {"DP CP 3C", "2P", "2C", "4C"}, .preneur = 2, .regle = regles::Regle62},
    {.nom = "rule 62: in a suit already played he may",
     .mains = {"CP 5P 3C", "DP", "2C", "4C"}, .preneur = 2,
     .preparer = [](Situation& s) { s.suivi().etatCouleur[PIQUE] = 0; }, .regle = regles::Regle62},
    // Rule 65
    {.nom = "rule 65: the King of a fresh suit of five",
     .mains = {"RP 9P 7P 5P 3P T5 4C", "2C", "3C", "4K"}, .preneur = 1, .regle = regles::Regle65,
     .retenue = "RP", .tirages = 1},
    {.nom = "rule 65: the King of a fresh suit of nine",
     .mains = {"RP 9P 8P 7P 6P 5P 4P 3P 2P T5 4C", "2C", "3C", "4K"}, .preneur = 1, .regle = regles::Regle65,
     .retenue = "RP", .tirages = 1},
    {.nom = "rule 65: not with ten",
     .mains = {"RP 10P 9P 8P 7P 6P 5P 4P 3P 2P T5 4C", "2C", "3C", "4K"}, .preneur = 1, .regle = regles::Regle65,
     .tirages = 1},
    {.nom = "rule 65: not with four",
     .mains = {"RP 9P 7P 5P T5 4C", "2C", "3C", "4K"}, .preneur = 1, .regle = regles::Regle65, .tirages = 1},
    // Rule 66
    {.nom = "rule 66: the bare King of hearts kept back",
     .mains = {"RC T5 3P", "2C", "4P", "5P"}, .preneur = 1, .regle = regles::Regle66, .interdites = "RC"},
    {.nom = "rule 66: the Petit and the defence out of trumps: the King may go",
     .mains = {"RC T1 T5 3P", "2C", "4P", "5P"}, .preneur = 1,
     .preparer =
         [](Situation& s) {
             // The King is freed only when both conditions hold. Here the taker has the Petit and
             // also knows all three defenders to be out of trumps. The next row keeps the same
             // hands without the flags, and the King is held back again.
             for (TPosition d = 2; d <= 4; ++d) s.suivi().sansAtout[1][d] = 1;
         },
     .regle = regles::Regle66},
    {.nom = "rule 66: the Petit alone does not free it",
     .mains = {"RC T1 T5 3P", "2C", "4P", "5P"}, .preneur = 1, .regle = regles::Regle66, .interdites = "RC"},
    {.nom = "rule 66: the bare King as his only card",
     .mains = {"RC", "2C", "4P", "5P"}, .preneur = 1, .regle = regles::Regle66},
};
// clang-format on

TEST(ReglesPreneur, EachRuleInItsSituation) {
    // Besides the expected card, many rows state in .tirages how many draws the rule makes. Where
    // a rule draws before testing its other conditions, the count is above zero even though
    // nothing is chosen, as in rule 65 with four cards.
    for (const auto& cas : kCas) {
        // Several rows differ in one trump or one flag, so the name in the trace is the quickest
        // way to the right one.
        SCOPED_TRACE(cas.nom);
        test::VerifierCas(cas);
    }
}

// In the sequence, rule 47 keeps rules 48 and 49 from being tried in the
// choice, and is logged no more than they are.
TEST(ReglesPreneur, Rule47SwitchesRules48And49OffInTheChoice) {
    // Three trumps out against his three, two of them masters: rule 10 holds back.
    Situation sit({"T21 T20 T17 VP 7P 5P 3P 2C", "T18 2K", "T19 3K", "T16 4K"}, "", 1, GARDE);
    // The list must match the hands: 21, 20 and 17 are seat 1's, and each defender holds one of
    // 18, 19 and 16. The 17 matters. With the 19 in its place he would have three masters for
    // three trumps out, and rule 10 would lead the 21, as in the first row of the table.
    HorsJeu(sit, AtoutsSauf({16, 17, 18, 19, 20, 21}));
    // The options are written before the context is made and the choice is run, so that both work
    // with these values.
    sit.options().niveau = 4;
    sit.options().optionNiveauAdaptatif = 0;
    // Seat 1 is the taker here, as rule 47 is about his long suit.
    TContexteChoix c = sit.Contexte(1);
    // The whole sequence runs, not rule 47 alone. It has to come before rules 48 and 49 for the
    // switch to count within the same choice.
    ChoisirCarte(c);
    // The state is read after the choice, so it also shows that nothing later in the sequence has
    // turned rule 47 off.
    EXPECT_EQ(c.etat.etatRegles[47], 1);
    // Spades, with the Valet at their head, are the long suit here as in the table row, so the
    // same two rules are expected to be off.
    EXPECT_EQ(c.etat.etatRegles[48], 0);
    EXPECT_EQ(c.etat.etatRegles[49], 0);
    // The journal is counted from 1, so the last entry sits at nbJournal itself and the loop
    // includes it. When nothing has been logged the loop does not run, and the three checks above
    // still hold the test.
    for (int i = 1; i <= c.etat.nbJournal; ++i) {
        // Rule 47 has acted, as the states show, but it is not to appear among the entries.
        EXPECT_NE(c.etat.journalRegles[i].regle, 47);
        // For rules 48 and 49 a missing entry goes with the zeros above: a rule that is off is
        // passed over and leaves no trace of an attempt.
        EXPECT_NE(c.etat.journalRegles[i].regle, 48);
        EXPECT_NE(c.etat.journalRegles[i].regle, 49);
    }
}

}  // namespace
