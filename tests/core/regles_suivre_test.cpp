// The rules for following a trick, each on a small hand-built situation:
// the four hands, the trick so far, what the seat knows, the draws the
// rule must make, and the card it retains or the cards it strikes off.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ai/regles.h"
#include "cas_regle.h"
#include "situation.h"

using namespace quarvel;

namespace {

// One draw the rule must make: HasardDe(n) within [bas, haut].
struct TTirage {
    // Both bounds are inclusive. {100, 1, 69} accepts a percentage draw below 70, {100, 80, 80}
    // pins it to exactly 80, and {4, 1, 4} accepts whatever a draw among four gives, so that only
    // the fact of drawing counts.
    std::int32_t n, bas, haut;
};

// A generator state whose next draws are those asked for.
std::uint32_t GrainePour(const std::vector<TTirage>& tirages) {
    // Tries seeds one after the other from 1 and has no upper limit, so each row must ask for
    // draws some seed can produce: a range with bas above haut, or outside what HasardDe(n)
    // returns, would keep the search from ending. Long lists of narrow ranges make it slower, as
    // one seed has to satisfy all of them.
    for (std::uint32_t g = 1;; ++g) {
        // A new generator for each candidate, so that the draws start from g itself and not from
        // the state the previous candidate left behind.
        THasard h{g};
        bool bon = true;
        for (const auto& t : tirages) {
            // The draws are taken in the order of the list, each continuing from the state left by
            // the one before. For {100, 70, 100} then {100, 1, 79}, a seed whose first draw is 85
            // and second is 90 is dropped at the second draw.
            const std::int32_t v = h.HasardDe(t.n);
            if (v < t.bas || v > t.haut) {
                bon = false;
                break;
            }
        }
        // An empty list passes at once and gives seed 1, which is enough for a rule that must not
        // draw at all.
        if (bon) return g;
    }
}

using TConnaissance = std::function<void(TSuivi&)>;

// The hands dealt (the taker seat 2 with PRISE unless a row says otherwise,
// an empty discard), the trick so far played through the real play and
// tracking from `entame` on; the next seat chooses.
struct Table {
    // Public and changeable: the tests adjust the deal, the tracking and the options here after
    // the trick has been played and before asking for a context.
    test::Situation sit;
    // The seat whose turn it is. It starts at the leader and moves on one seat per card played, so
    // after construction it is the seat that must choose.
    TPosition s;

    // mains[0] to mains[3] are the hands of seats 1 to 4. The cards of pli must be part of these
    // hands, each in the hand of the seat whose turn it is.
    Table(const std::array<const char*, 4>& mains, TEnchere contrat, TPosition entame,
          const std::vector<const char*>& pli)
        : sit({mains[0], mains[1], mains[2], mains[3]}, "", 2, contrat, entame), s(entame) {
        // Each card is played by the current seat before the turn passes on. With entame 4 and the
        // trick {"5K"}, seat 4 plays the 5 of diamonds and s becomes 1, the seat that chooses.
        // With an empty trick s stays at entame and the choosing seat is the leader.
        for (const char* carte : pli) {
            sit.Jouer(s, carte);
            s = PositionSuivante(s);
        }
    }
    // Builds the context for the seat to choose. Call it after the last change to sit, as the
    // tests do, so that the context is made from the finished situation.
    TContexteChoix Contexte() { return sit.Contexte(s); }
    // Gives the index of a card in the choosing seat's hand, the same index that jouables uses.
    // The tests take 0 to mean that the seat does not hold the card.
    int Emplacement(const char* carte) const { return sit.Emplacement(s, carte); }
};

// A row is filled by position, so the order of the members matters to every row of the table. It
// describes one of three outcomes: a card retained (retenue set), cards struck off (retenue null,
// interdites filled), or no change (retenue null, interdites empty).
struct CasSuivre {
    // Also becomes the name of the test instance, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* nom;
    // A plain pointer to one rule, called directly: the row tests that rule alone, without the
    // sequence around it that ChoisirCarte runs.
    void (*regle)(TContexteChoix&);
    std::array<const char*, 4> mains;  // seats 1..4; the taker is seat 2 (EST)
    // Also the choosing seat when pli is empty, as in the rows where the seat leads.
    TPosition entame;
    std::vector<const char*> pli;         // from the leader on; the next seat chooses
    // Runs after the trick has been played and tracked, so what it writes replaces what the
    // tracking found. May be empty when the tracking needs no change.
    TConnaissance connaissance;           // what the row adds to the tracking
    // An empty list is a check too: the rule must then leave the generator untouched. In the rule
    // 15 row for the Dame, {100, 70, 100} refuses the King on the first draw and {100, 1, 79}
    // grants the Dame on the second.
    std::vector<TTirage> tirages;         // the draws the rule must make, in order
    const char* retenue;                  // the card retained, or nullptr
    // Read for the outcome only when retenue is null. The cards named must be the full set struck
    // off: in the rule 64 row the King and Dame of hearts go, and the King of diamonds must stay
    // playable.
    std::vector<const char*> interdites;  // else the cards struck off (none: nothing changes)
    // The last two members have defaults, so most rows stop at interdites. A row that needs
    // situation has to spell out the contract first, even when it is PRISE.
    TEnchere contrat = PRISE;
    // Runs before connaissance. The rows use it where the result depends on the trick number or on
    // cards already gone from the deal.
    std::function<void(test::Situation&)> situation = {};  // what the row sets beyond the tracking
};

// GoogleTest finds this overload by argument lookup, so it must stay in the same namespace as
// CasSuivre. Without it a failing row would be shown as raw bytes instead of by its name.
void PrintTo(const CasSuivre& cas, std::ostream* os) { *os << cas.nom; }

// Holds no state: each row builds its own Table in the test body, so rows cannot influence one
// another.
class ReglesSuivre : public ::testing::TestWithParam<CasSuivre> {};

// Sets up the row, fixes the generator so that the wanted draws come out, runs the one rule, then
// compares the generator state and the playable cards with what the row expects.
TEST_P(ReglesSuivre, RetainsOrStrikesOffAsWritten) {
    const auto& cas = GetParam();
    Table table(cas.mains, cas.contrat, cas.entame, cas.pli);
    // Both hooks must run before Contexte(), and an empty std::function would throw if called,
    // hence the tests.
    if (cas.situation) cas.situation(table.sit);
    if (cas.connaissance) cas.connaissance(table.sit.suivi());
    TContexteChoix c = table.Contexte();
    // Kept from before the rule runs, because the rule edits c.jouables. It serves both to check
    // the row itself and to work out the expected result.
    const auto avant = c.jouables;
    auto jouable = [&](const char* carte) {
        const int k = table.Emplacement(carte);
        // The index is tested first, so that a card the seat does not hold counts as not playable
        // instead of being looked up in slot 0.
        return k != 0 && avant[k] == 1;
    };
    if (cas.retenue) {
        // Checks the row, not the rule: a card that is mistyped, not in the hand or not legal in
        // this trick stops the test here, before a wrong expectation could look like a fault of
        // the rule.
        ASSERT_TRUE(jouable(cas.retenue)) << cas.retenue;
    }
    // A card that was already unplayable would seem struck off even if the rule did nothing, so
    // each one must be playable beforehand.
    for (const char* carte : cas.interdites) ASSERT_TRUE(jouable(carte)) << carte;

    const std::uint32_t graine = GrainePour(cas.tirages);
    // A second generator goes through the listed draws from the same seed. Its final state is what
    // the rule's generator must reach if it made just those draws.
    THasard attendu{graine};
    for (const auto& tirage : cas.tirages) attendu.HasardDe(tirage.n);
    // Set right before the call, so that the first draw the rule makes is the first one in the
    // row's list.
    c.hasard.graine = graine;

    cas.regle(c);

    // Needed even where the cards come out right. In the rule 12 row with a draw of 90 nothing
    // changes on the cards, just as if the rule had returned before drawing; the state tells the
    // two apart.
    EXPECT_EQ(c.hasard.graine, attendu.graine) << "the rule made another number of draws";
    if (cas.retenue) {
        EXPECT_TRUE(c.etat.carteRetenue);
        // One playable card left and, on the next line, the right one: together they show that all
        // the others were removed.
        EXPECT_EQ(c.NbJouables(), 1);
        EXPECT_EQ(c.jouables[table.Emplacement(cas.retenue)], 1) << cas.retenue;
        // A retained card settles the row, so interdites is not compared here.
        return;
    }
    EXPECT_FALSE(c.etat.carteRetenue);
    auto attenduApres = avant;
    for (const char* carte : cas.interdites) attenduApres[table.Emplacement(carte)] = 0;
    // Compares the whole set of marks, so a card struck off in excess fails as well as one left
    // in. With no interdites the expected marks are those from before the rule.
    EXPECT_EQ(c.jouables, attenduApres);
}

using namespace quarvel::regles;

// Seats: 1 SUD, 2 EST (the taker), 3 NORD (first defender), 4 OUEST; SUD is the third defender.
const TTirage Sous90{100, 1, 89}, De90{100, 90, 100};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Suivre, ReglesSuivre,
    ::testing::Values(
        // At the edges of the places, draws, counts and trick numbers.
        CasSuivre{"R14_SecondDefenderFourth_Nothing", Regle14, {"5K 2P", "T3 9P", "6K 4P", "T15 T8 3P"}, 1,
                  {"5K", "T3", "6K"}, {}, {}, nullptr, {}},
        CasSuivre{"R15_TakersValet_DameOnADrawOf80_Nothing", Regle15, {"3P 8C", "VP 2C", "RP DP 5P", "4K"}, 1,
                  {"3P", "VP"}, {}, {{100, 70, 100}, {100, 80, 80}}, nullptr, {}},
        CasSuivre{"R19_FourCardsWithTheDame_Nothing", Regle19, {"2P", "9C 3P", "4C 5P", "DC 8C 3C 2C 8K"}, 3, {"4C"},
                  {}, {{100, 1, 79}}, nullptr, {}},
        // Rule 24, step 4: the taker's trump lead and as many tricks left as trumps out: a
        // partner may still win, the King is given; one trick more, the King is kept.
        CasSuivre{"R24_TrumpsOutlastTheTricks_KingGiven", Regle24, {"T9 2C", "T5 T20 3C", "RP 4P 3K", "T12 5C"}, 2,
                  {"T5"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "RP", {}, PRISE,
                  [](test::Situation& s) {
                      // The 5 is on the table, which leaves the 9, 12 and 20 in the other hands:
                      // three trumps out. A deal at four players has 18 tricks, so trick 16 leaves
                      // three, this one included: three against three, and the King is given.
                      test::HorsJeu(s, test::AtoutsSauf({5, 9, 12, 20}));
                      s.donne().numeroPli = 16;
                      // Marks spades as already opened. A master King in an unopened suit is held
                      // back, as the row R24_MasterKingOfAnUnopenedSuit_DameGivenInstead shows,
                      // and that would hide the effect of the trump count.
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        CasSuivre{"R24_OneTrickMoreThanTrumpsOut_KingKept", Regle24, {"T9 2C", "T5 T20 3C", "RP 4P 3K", "T12 5C"}, 2,
                  {"T5"}, {}, {{4, 1, 4}}, nullptr, {"RP"}, PRISE,
                  [](test::Situation& s) {
                      test::HorsJeu(s, test::AtoutsSauf({5, 9, 12, 20}));
                      // Same cards one trick earlier: four tricks left (15 to 18) against three
                      // trumps out. This one number turns the result from giving the King to
                      // striking it off, and the rule stops after a single draw instead of five.
                      s.donne().numeroPli = 15;
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        // Rule 24, step 5: the taker leads a low heart, the seat has neither hearts nor
        // trumps; whether to give the King follows the hearts and trumps still out against
        // the tricks left (here three trumps out).
        CasSuivre{"R24_TwoHeartsOutMoreTrumpsThanTricks_KingGiven", Regle24, {"T9 8C", "5C T20 2P", "RP 4P 3K",
                  "T12 9C"}, 2, {"5C"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "RP", {}, PRISE,
                  [](test::Situation& s) {
                      // Of the 14 hearts, eleven are taken out and the 5 is on the table, so only
                      // the 8 and the 9 are still out. A heart added to a hand here must be
                      // dropped from this list, or the count the row is about would change.
                      test::HorsJeu(s, test::AtoutsSauf({9, 12, 20}) + "RC DC CC VC 10C 7C 6C 4C 3C 2C 1C");
                      // Tricks 17 and 18 are left, two against three trumps out: more trumps than
                      // tricks, so the King goes.
                      s.donne().numeroPli = 17;
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        CasSuivre{"R24_TwoHeartsOutAsManyTrumpsAsTricks_KingKept", Regle24, {"T9 8C", "5C T20 2P", "RP 4P 3K",
                  "T12 9C"}, 2, {"5C"}, {}, {{4, 1, 4}}, nullptr, {"RP"}, PRISE,
                  [](test::Situation& s) {
                      test::HorsJeu(s, test::AtoutsSauf({9, 12, 20}) + "RC DC CC VC 10C 7C 6C 4C 3C 2C 1C");
                      // Tricks 16 to 18 are left, three against three trumps. Equality is not
                      // enough in this step, whereas it was enough in the step 4 row above.
                      s.donne().numeroPli = 16;
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        CasSuivre{"R24_FourHeartsOut_KingKept", Regle24, {"T9 8C 10C", "5C T20 2P", "RP 4P 3K", "T12 9C VC"}, 2,
                  {"5C"}, {}, {{4, 1, 4}}, nullptr, {"RP"}, PRISE,
                  [](test::Situation& s) {
                      // Nine hearts gone and the 5 led leave four out: the 8, 9, 10 and Valet.
                      test::HorsJeu(s, test::AtoutsSauf({9, 12, 20}) + "RC DC CC 7C 6C 4C 3C 2C 1C");
                      // Five tricks left (14 to 18) against three trumps, so the trump count
                      // cannot justify giving the King and the hearts decide.
                      s.donne().numeroPli = 14;
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        CasSuivre{"R24_FiveHeartsOut_KingGiven", Regle24, {"T9 8C 10C", "5C T20 2P", "RP 4P 3K", "T12 9C VC DC"}, 2,
                  {"5C"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "RP", {}, PRISE,
                  [](test::Situation& s) {
                      // The Dame moves from the removed cards to seat 4's hand, which makes five
                      // hearts out instead of four.
                      test::HorsJeu(s, test::AtoutsSauf({9, 12, 20}) + "RC CC 7C 6C 4C 3C 2C 1C");
                      // The trick number is the same as in the row before, so the fifth heart
                      // alone changes the result from kept to given.
                      s.donne().numeroPli = 14;
                      s.suivi().etatCouleur[PIQUE] = 0;
                  }},
        // Rule 12
        CasSuivre{"R12_PartnerWinsTheTakersLead_MasterKingKept", Regle12, {"8P", "7C 2P", "VC 3P", "RC 5C 4K"}, 2,
                  {"7C", "VC"}, {}, {Sous90}, nullptr, {"RC"}},
        CasSuivre{"R12_DrawOf90_NothingAfterTheDraw", Regle12, {"8P", "7C 2P", "VC 3P", "RC 5C 4K"}, 2, {"7C", "VC"},
                  {}, {De90}, nullptr, {}},
        CasSuivre{"R12_DameBesideTheKing_NothingAfterTheDraw", Regle12, {"8P", "7C 2P", "VC 3P", "RC DC 5C"}, 2,
                  {"7C", "VC"}, {}, {Sous90}, nullptr, {}},
        // Rule 13: the highest honour comes before the lowest winning card
        CasSuivre{"R13_ThirdAfterTheTakersLead_KingBeforeTheNine", Regle13, {"8P", "7C 2P", "3C 4P", "RC 9C 2C"}, 2,
                  {"7C", "3C"}, {}, {}, "RC", {}},
        CasSuivre{"R13_NoHonour_LowestWinningCard", Regle13, {"8P", "7C 2P", "3C 4P", "9C 8C 2C"}, 2, {"7C", "3C"},
                  {}, {}, "8C", {}},
        CasSuivre{"R13_SecondWithOneCardOut_TakesWithTheKing", Regle13, {"8P", "7C 2P", "RC 9C", "4K"}, 2, {"7C"},
                  [](TSuivi& su) { su.cartesDehors[3][COEUR] = 1; }, {}, "RC", {}},
        CasSuivre{"R13_SecondWithCardsOut_Nothing", Regle13, {"8P", "7C 2P", "RC 9C", "4K"}, 2, {"7C"}, {}, {},
                  nullptr, {}},
        CasSuivre{"R13_TakerTrumped_LowestOvertrumpWhenTheSuitIsOut", Regle13, {"5C 2P", "T10 3K", "T15 T12 T4 9K",
                  "4K"}, 1, {"5C", "T10"}, [](TSuivi& su) { su.cartesDehors[3][COEUR] = 1; }, {}, "T12", {}},
        CasSuivre{"R13_TakerTrumped_NothingWhileTheSuitIsOut", Regle13, {"5C 2P", "T10 3K", "T15 T12 T4 9K", "4K"},
                  1, {"5C", "T10"}, {}, {}, nullptr, {}},
        CasSuivre{"R13_SeatLeads_Nothing", Regle13, {"8P", "7C 2P", "RC 9C", "4K"}, 3, {}, {}, {}, nullptr, {}},
        // Rule 14
        CasSuivre{"R14_ThirdDefenderBeforeTheTaker_TrumpsHighNeverThePetit", Regle14, {"T15 T8 T1 RP 4P", "9P",
                  "3P", "5K 2P"}, 4, {"5K"}, [](TSuivi& su) { su.coupe[1][2][CARREAU] = 1; }, {}, "T15", {}},
        CasSuivre{"R14_TakerMayHoldTheSuit_Nothing", Regle14, {"T15 T8 T1 RP 4P", "9P", "3P", "5K 2P"}, 4, {"5K"},
                  {}, {}, nullptr, {}},
        // Rule 15: the draws are made only for an honour the seat holds
        CasSuivre{"R15_TakersValet_KingOnAFirstDrawBelow70", Regle15, {"3P 8C", "VP 2C", "RP DP 5P", "4K"}, 1,
                  {"3P", "VP"}, {}, {{100, 1, 69}}, "RP", {}},
        CasSuivre{"R15_TakersValet_DameOnASecondDrawBelow80", Regle15, {"3P 8C", "VP 2C", "RP DP 5P", "4K"}, 1,
                  {"3P", "VP"}, {}, {{100, 70, 100}, {100, 1, 79}}, "DP", {}},
        CasSuivre{"R15_TakersValet_BothDrawsHigh_NothingAndNoThirdDraw", Regle15, {"3P 8C", "VP 2C", "RP DP 5P",
                  "4K"}, 1, {"3P", "VP"}, {}, {{100, 70, 100}, {100, 80, 100}}, nullptr, {}},
        CasSuivre{"R15_TakersDame_KingWithoutADraw", Regle15, {"3P 8C", "DP 2C", "RP CP 5P", "4K"}, 1, {"3P", "DP"},
                  {}, {}, "RP", {}},
        CasSuivre{"R15_TakerToPlay_NothingAndNoDraw", Regle15, {"3P 8C", "VP 2C", "RP DP 5P", "4K"}, 3, {}, {}, {},
                  nullptr, {}},
        // Rule 16
        CasSuivre{"R16_LastUnopenedSuit_HonoursStruckOffOnTheLead", Regle16, {"8P", "2P", "RK DK 5K 7P", "4C"}, 3,
                  {},
                  [](TSuivi& su) {
                      // Every suit but diamonds is opened and has been played by the taker, which
                      // leaves diamonds as the last unopened suit. The seat leads, and its King
                      // and Dame of diamonds are struck off while the 5 and the 7 of spades stay.
                      for (TCouleur j : {PIQUE, COEUR, TREFLE}) {
                          su.etatCouleur[j] = 0;
                          su.couleursJoueesPreneur[j] = true;
                      }
                  },
                  {}, nullptr, {"RK", "DK"}},
        CasSuivre{"R16_TakerShowedTwoSuits_Nothing", Regle16, {"8P", "2P", "RK DK 5K 7P", "4C"}, 3, {},
                  [](TSuivi& su) {
                      for (TCouleur j : {PIQUE, COEUR, TREFLE}) su.etatCouleur[j] = 0;
                      // Clubs is left out on purpose: the three suits are opened as before, but
                      // the taker has shown only two of them, and the rule then leaves the hand
                      // alone.
                      su.couleursJoueesPreneur[PIQUE] = su.couleursJoueesPreneur[COEUR] = true;
                  },
                  {}, nullptr, {}},
        // Rule 17
        CasSuivre{"R17_DefenderLedTheValet_TakerTakesWithTheKing", Regle17, {"VT 2P", "RT DT 4T 5C", "3P", "4K"}, 1,
                  {"VT"}, {}, {}, "RT", {}},
        CasSuivre{"R17_FiveCardsOut_Nothing", Regle17, {"VT 2P", "RT DT 4T 5C", "3P", "4K"}, 1, {"VT"},
                  [](TSuivi& su) { su.cartesDehors[2][TREFLE] = 5; }, {}, nullptr, {}},
        // Rule 18
        CasSuivre{"R18_TakersFirstSuit_DameCavalier_PlaysTheDame", Regle18, {"8P", "4P 2C", "DP CP 5P", "4K"}, 2,
                  {"4P"}, {}, {}, "DP", {}},
        CasSuivre{"R18_KingDameCavalier_TheLastSequenceWins", Regle18, {"8P", "4P 2C", "RP DP CP", "4K"}, 2, {"4P"},
                  {}, {}, "DP", {}},
        CasSuivre{"R18_OnlyTheKing_KingStruckOff", Regle18, {"8P", "4P 2C", "RP 5P 2P", "4K"}, 2, {"4P"}, {}, {},
                  nullptr, {"RP"}},
        CasSuivre{"R18_NotOneOfHisFirstSuits_Nothing", Regle18, {"8P", "4P 2C", "DP CP 5P", "4K"}, 2, {"4P"},
                  [](TSuivi& su) {
                      // The list counts from 1. Spades is put third, behind hearts and clubs, and
                      // the rule no longer plays the Dame from Dame and Cavalier. The trick was
                      // tracked before this runs, so these values have the last word.
                      su.listeEntamesPreneur[1] = COEUR;
                      su.listeEntamesPreneur[2] = TREFLE;
                      su.listeEntamesPreneur[3] = PIQUE;
                  },
                  {}, nullptr, {}},
        // Rules 19 to 21: a partner opens hearts, the taker plays last
        CasSuivre{"R19_LowOpening_ShortDame", Regle19, {"2P", "9C 3P", "4C 5P", "DC 3C 8K"}, 3, {"4C"}, {},
                  {{100, 1, 79}}, "DC", {}},
        CasSuivre{"R19_DrawOf80_Nothing", Regle19, {"2P", "9C 3P", "4C 5P", "DC 3C 8K"}, 3, {"4C"}, {},
                  {{100, 80, 100}}, nullptr, {}},
        CasSuivre{"R19_SuitOpenedEarlier_StillDrawsFirst", Regle19, {"2P", "9C 3P", "4C 5P", "DC 3C 8K"}, 3, {"4C"},
                  [](TSuivi& su) { su.etatCouleur[COEUR] = 0; }, {{100, 1, 79}}, nullptr, {}},
        CasSuivre{"R19_KingInTheDog_Nothing", Regle19, {"2P", "9C 3P", "4C 5P", "DC 3C 8K"}, 3, {"4C"},
                  [](TSuivi& su) { su.roiAuChien[COEUR] = 1; }, {{100, 1, 79}}, nullptr, {}},
        CasSuivre{"R20_ShortKing_DrawBelow60", Regle20, {"2P", "9C 3P", "4C 5P", "RC 3C 8K"}, 3, {"4C"}, {},
                  {{100, 1, 59}}, "RC", {}},
        CasSuivre{"R20_ShortKing_DrawOf60_NoSecondDraw", Regle20, {"2P", "9C 3P", "4C 5P", "RC 3C 8K"}, 3, {"4C"},
                  {}, {{100, 60, 100}}, nullptr, {}},
        CasSuivre{"R20_FourCards_DrawBelow40", Regle20, {"2P", "9C 3P", "4C 5P", "RC 8C 5C 3C"}, 3, {"4C"}, {},
                  {{100, 1, 39}}, "RC", {}},
        CasSuivre{"R20_FiveCards_NoDraw", Regle20, {"2P", "9C 3P", "4C 5P", "RC 8C 5C 3C 2C"}, 3, {"4C"}, {}, {},
                  nullptr, {}},
        CasSuivre{"R21_HighOpening_DameWithoutKingStruckOff", Regle21, {"2P", "9C 3P", "8C 5P", "DC 3C 8K"}, 3,
                  {"8C"}, {}, {}, nullptr, {"DC"}},
        CasSuivre{"R21_DameWithTheKing_Nothing", Regle21, {"2P", "9C 3P", "8C 5P", "RC DC 3C"}, 3, {"8C"}, {}, {},
                  nullptr, {}},
        // Rule 24: a partner leads the master heart, the taker trumps it,
        // the third seat has neither hearts nor trumps: it keeps its honours
        CasSuivre{"R24_TakerTrumpsTheMasterCard_HonoursKept", Regle24, {"RC 2P", "T5 8K", "RP DP VT 4K 3K", "4P"}, 1,
                  {"RC", "T5"}, {}, {{4, 1, 4}}, nullptr, {"RP", "DP", "VT"}},
        CasSuivre{"R24_OnlyHonoursLeft_OneIsPlayed", Regle24, {"RC 2P", "T5 8K", "RP DP", "4P"}, 1, {"RC", "T5"},
                  {}, {{4, 1, 4}}, nullptr, {"RP"}},
        CasSuivre{"R24_PartnerWinsAfterTheTaker_KingGiven", Regle24, {"8P", "5C 2P", "RC 3P", "RP 4K 3K"}, 2,
                  {"5C", "RC"}, [](TSuivi& su) { su.etatCouleur[PIQUE] = 0; },
                  {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "RP", {}},
        CasSuivre{"R24_MasterKingOfAnUnopenedSuit_DameGivenInstead", Regle24, {"8P", "5C 2P", "RC 3P", "RP DK 4K"},
                  2, {"5C", "RC"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "DK", {}},
        CasSuivre{"R24_TakerLacksTheDrawnSuit_KingFromTheNextSuit", Regle24, {"8P", "5C 2P", "RC 3P", "RP DK 4K"}, 2,
                  {"5C", "RC"}, [](TSuivi& su) { su.coupe[4][2][CARREAU] = 1; }, {{4, 4, 4}}, "RP", {}},
        CasSuivre{"R24_TakerToPlayLacksTheSuitAndTrumps_KingGivenToTheDrawnSuit", Regle24, {"8P", "2P", "5C 3P",
                  "RP 4K"}, 3, {"5C"},
                  [](TSuivi& su) {
                      // The first index is the seat that knows, here the chooser, and the second
                      // the seat it knows about, here the taker. Void in hearts and without
                      // trumps, the taker cannot win this trick, so the King can go on it. The
                      // next row keeps only the void: the taker may trump, and the King is struck
                      // off.
                      su.coupe[4][2][COEUR] = 1;
                      su.sansAtout[4][2] = 1;
                  },
                  {{4, 2, 2}}, "RP", {}},
        CasSuivre{"R24_TakerToPlayCanTrump_KingKept", Regle24, {"8P", "2P", "5C 3P", "RP 4K"}, 3, {"5C"},
                  [](TSuivi& su) { su.coupe[4][2][COEUR] = 1; }, {{4, 1, 4}}, nullptr, {"RP"}},
        CasSuivre{"R24_PartnerPlayedTheTopTrump_KingGivenAgainstGardeSans", Regle24, {"8P", "2P", "T21 3P", "RP 4K"},
                  3, {"T21"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}}, "RP", {}, GARDE_SANS},
        CasSuivre{"R24_PartnerPlayedTheTopTrump_MasterKingOfAnUnopenedSuitKept", Regle24, {"8P", "2P", "T21 3P",
                  "RP 4K"}, 3, {"T21"}, {}, {{4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4}, {4, 1, 4},
                  {4, 1, 4}, {4, 1, 4}}, nullptr, {}},
        // The first honour met in a give loop is the one tried: the King of
        // spades cannot be played (clubs must be followed), so the loop goes
        // on to the next rank, not to the King of clubs further on.
        CasSuivre{"R24_FirstKingMetNotPlayable_NextRankTried", Regle24, {"DT 2P", "2T 5K", "RP RT VT", "3P 4K"}, 1,
                  {"DT", "2T"}, [](TSuivi& su) { su.coupe[3][2][PIQUE] = 1; },
                  {{4, 1, 1}, {4, 1, 1}, {4, 1, 1}, {4, 1, 1}}, "VT", {}},
        CasSuivre{"R24_SeatWithTrumps_NothingAndNoDraw", Regle24, {"RC 2P", "T5 8K", "T3 RP 4K", "4P"}, 1,
                  {"RC", "T5"}, {}, {}, nullptr, {}},
        CasSuivre{"R24_ExcuseLed_NothingAndNoDraw", Regle24, {"EX 2P", "T5 8K", "RP DP 4K", "4P"}, 1, {"EX", "T5"},
                  {}, {}, nullptr, {}},
        // Rule 44
        CasSuivre{"R44_TakerSecondVoid_TrumpsHigh", Regle44, {"5K 2P", "T18 T6 T2 RP 4P", "3P", "4C"}, 1, {"5K"},
                  [](TSuivi& su) { su.cartesInconnues[2][CARREAU] = 4; }, {{100, 1, 59}}, "T18", {}},
        CasSuivre{"R44_DrawOf60_Nothing", Regle44, {"5K 2P", "T18 T6 T2 RP 4P", "3P", "4C"}, 1, {"5K"},
                  [](TSuivi& su) { su.cartesInconnues[2][CARREAU] = 4; }, {{100, 60, 100}}, nullptr, {}},
        CasSuivre{"R44_KingAndDameOut_NothingAfterTheDraw", Regle44, {"5K 2P", "T18 T6 T2 RP 4P", "3P", "4C"}, 1,
                  {"5K"},
                  [](TSuivi& su) {
                      // Same value as in the two rows above, so that only the place of the honours
                      // below makes the difference.
                      su.cartesInconnues[2][CARREAU] = 4;
                      // With both the King and the Dame of diamonds out of play the rule does not
                      // trump, though the draw is below 60. The draw is still expected, since the
                      // rule makes it before it gives up.
                      su.lieuCarte[2][CARREAU][DAME] = su.lieuCarte[2][CARREAU][ROI] = HORS_JEU;
                  },
                  {{100, 1, 59}}, nullptr, {}},
        // Rule 64
        CasSuivre{"R64_TakerLacksHearts_KingAndDameStruckOff", Regle64, {"8P", "2P", "RC DC 5C RK 4K", "4C"}, 3, {},
                  [](TSuivi& su) { su.coupe[3][2][COEUR] = 1; }, {{4, 1, 4}}, nullptr, {"RC", "DC"}},
        CasSuivre{"R64_TakerOutOfTrumps_NothingAndNoDraw", Regle64, {"8P", "2P", "RC DC 5C RK 4K", "4C"}, 3, {},
                  [](TSuivi& su) {
                      su.coupe[3][2][COEUR] = 1;
                      // The row above has the same void in hearts but not this line, and there the
                      // rule draws once and strikes off two honours. Without trumps in the taker's
                      // hand it must stop before any draw.
                      su.sansAtout[3][2] = 1;
                  },
                  {}, nullptr, {}},
        // Rule 67
        CasSuivre{"R67_DefendersFollow_GuardedKing", Regle67, {"5T 2P", "RT 8T 3T 4C", "3P", "4K"}, 1, {"5T"}, {},
                  {}, "RT", {}},
        CasSuivre{"R67_FirstDefenderLacksClubs_Nothing", Regle67, {"5T 2P", "RT 8T 3T 4C", "3P", "4K"}, 1, {"5T"},
                  [](TSuivi& su) { su.coupe[2][3][TREFLE] = 1; }, {}, nullptr, {}},
        // Rules 69 and 70: never the Petit
        CasSuivre{"R69_CannotOvertrump_LowestTrumpAboveThePetit", Regle69, {"5C 2P", "T10 3K", "T6 T4 T1 9K", "4K"},
                  1, {"5C", "T10"}, {}, {}, "T4", {}},
        CasSuivre{"R69_Following_LowestPlainCard", Regle69, {"2P", "RC 3P", "4C 5P", "8C 3C RK"}, 2, {"RC", "4C"},
                  {}, {}, "3C", {}},
        CasSuivre{"R69_OnlyThePetitAndTheExcuse_Nothing", Regle69, {"5C 2P", "T10 3K", "T1 EX 9K", "4K"}, 1,
                  {"5C", "T10"}, {}, {}, nullptr, {}},
        CasSuivre{"R70_FirstDefenderAfterTheTakersLead_Lowest", Regle70, {"2P", "RC 3P", "9C 4C 2T", "5P"}, 2,
                  {"RC"}, {}, {}, "4C", {}},
        CasSuivre{"R70_TakerCannotBeat_Lowest", Regle70, {"RC 2P", "9C 4C 3P", "5P", "6P"}, 1, {"RC"}, {}, {}, "4C",
                  {}},
        // Rule 72
        CasSuivre{"R72_FirstDefenderLedTrumps_HighestOvertrump", Regle72, {"T16 T14 T9 T3", "2P", "T8 3P", "T12 4P"},
                  3, {"T8", "T12"}, {}, {}, "T16", {}},
        CasSuivre{"R72_CannotOvertrump_Nothing", Regle72, {"T9 T3", "2P", "T8 3P", "T12 4P"}, 3, {"T8", "T12"}, {},
                  {}, nullptr, {}},
        // Rule 73: never the Petit or the Excuse
        CasSuivre{"R73_Trumping_LowestAboveThePetit", Regle73, {"2P", "5C 3P", "T9 T5 T1 EX 4K", "6P"}, 2, {"5C"},
                  {}, {}, "T5", {}},
        CasSuivre{"R73_OnlyThePetitAndTheExcuse_Nothing", Regle73, {"2P", "5C 3P", "T1 EX 4K", "6P"}, 2, {"5C"}, {},
                  {}, nullptr, {}},
        CasSuivre{"R73_SecondOnAnExcuseLead_Nothing", Regle73, {"2P", "EX 3P", "T9 T5 4K", "6P"}, 2, {"EX"}, {}, {},
                  nullptr, {}},
        // Rule 74
        CasSuivre{"R74_FirstDefenderTrumps_LowestTrump", Regle74, {"2P", "5C 3P", "T12 T3 T1 4K", "6P"}, 2, {"5C"},
                  {}, {}, "T3", {}},
        CasSuivre{"R74_OnlyThePetitBeats_TheWinningCard", Regle74, {"2P", "5C 3P", "T1 EX 4K", "6P"}, 2, {"5C"}, {},
                  {}, "T1", {}},
        CasSuivre{"R74_SecondDefenderAfterTheTaker_Honour", Regle74, {"2P", "5C 3P", "3C 4P", "RC 9C"}, 2,
                  {"5C", "3C"}, {}, {}, "RC", {}}),
    [](const ::testing::TestParamInfo<CasSuivre>& info) { return std::string(info.param.nom); });
// clang-format on

TEST(Prealable24, TestedOnlyWhenTheSeatFollowsWithoutTrumpsAndNoExcuseWasLed) {
    {
        // The base case: seat 3 plays third, holds no trump, and a heart was led. Each of the two
        // blocks below changes one condition and expects the opposite answer.
        Table table({"RC 2P", "T5 8K", "RP DP 4K", "4P"}, PRISE, 1, {"RC", "T5"});
        EXPECT_TRUE(Prealable24(table.Contexte()));
    }
    {
        // Same hands, but seat 3 is the leader and the trick is empty, so there is nothing to
        // follow.
        Table table({"RC 2P", "T5 8K", "RP DP 4K", "4P"}, PRISE, 3, {});
        EXPECT_FALSE(Prealable24(table.Contexte())) << "the seat leads";
    }
    {
        // Seat 3 still has no trump and still plays after the taker's 5 of trumps; only the King
        // of hearts led by seat 1 is replaced by the Excuse.
        Table table({"EX 2P", "T5 8K", "RP DP 4K", "4P"}, PRISE, 1, {"EX", "T5"});
        EXPECT_FALSE(Prealable24(table.Contexte())) << "the Excuse was led";
    }
}

// In the sequence: the taker leads the 7 of hearts and wins; at Pro the
// third seat takes with the King and the choice logs rule 13; at Débutant
// rule 13 is switched off.
TEST(ReglesSuivreSequence, Rule13LoggedAtProNotAtDebutant) {
    // 4 is Pro and 1 is Débutant. The Table is built again on each pass, so the second level
    // starts without traces of the first.
    for (std::int32_t niveau : {4, 1}) {
        Table table({"8P", "7C 2P", "3C 4P", "RC 9C 2C"}, PRISE, 2, {"7C", "3C"});
        // The options are set before Contexte() and ChoisirCarte, so that the whole choice is made
        // under this level.
        table.sit.options().niveau = niveau;
        table.sit.options().optionNiveauAdaptatif = 0;
        TContexteChoix c = table.Contexte();
        // Empties the log so that the count checked below covers this choice alone.
        c.etat.ViderJournal();
        // Runs the whole sequence, unlike the table above that calls each rule directly, because
        // the level and the log come into play only there.
        ChoisirCarte(c);
        if (niveau == 4) {
            // An ASSERT, since the next lines read the first entry, which has a meaning only if
            // something was logged. The log counts from 1. Exactly one entry also shows that no
            // other rule was logged for this choice.
            ASSERT_EQ(c.etat.nbJournal, 1);
            EXPECT_EQ(c.etat.journalRegles[1].regle, 13);
            EXPECT_EQ(c.etat.journalRegles[1].siege, 4);
            // The same card as in the row R13_ThirdAfterTheTakersLead_KingBeforeTheNine: the King,
            // though the 9 would also beat the 7.
            EXPECT_EQ(c.jouables[table.Emplacement("RC")], 1);
            EXPECT_EQ(c.NbJouables(), 1);
        } else {
            EXPECT_EQ(c.etat.etatRegles[13], 0);
            // Other rules may well act and be logged at this level, so the number of entries is
            // left open and each one is only checked not to be rule 13. The bound is inclusive
            // because entries start at 1.
            for (int i = 1; i <= c.etat.nbJournal; ++i) EXPECT_NE(c.etat.journalRegles[i].regle, 13);
        }
    }
}

}  // namespace
