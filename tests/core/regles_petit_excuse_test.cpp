// The rules of the Petit and the Excuse, one situation per row.
#include <gtest/gtest.h>

#include <vector>

#include "ai/regles.h"
#include "cas_regle.h"

using namespace quarvel;
using quarvel::test::AtoutsSauf;
using quarvel::test::CasRegle;
using quarvel::test::HorsJeu;
using quarvel::test::Pli;
using quarvel::test::Situation;

namespace {

// clang-format off
const std::vector<CasRegle> kCas = {
    // Rule 1
    {.nom = "rule 1: the Excuse goes at trick 17, whatever the trick",
     .mains = {"7P 2C", "EX 3P", "4C 5C", "6C 8C"}, .preneur = 1, .plis = "7P", .preparer = Pli(17),
     .regle = regles::Regle1, .retenue = "EX"},
    {.nom = "rule 1: not at trick 16",
     .mains = {"7P 2C", "EX 3P", "4C 5C", "6C 8C"}, .preneur = 1, .plis = "7P", .preparer = Pli(16),
     .regle = regles::Regle1},
    // Rule 2
    {.nom = "rule 2: the taker keeps his Excuse when the Petit falls",
     .mains = {"T1 2C", "EX T5 3C", "4C", "5C"}, .preneur = 2, .plis = "T1", .regle = regles::Regle2,
     .interdites = "EX"},
    // Rules 3 and 4
    {.nom = "rule 3: the leader keeps the Petit back",
     .mains = {"T1 T5 3C", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle3, .interdites = "T1"},
    {.nom = "rule 3: the Petit as the only card stays playable",
     .mains = {"T1", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle3},
    {.nom = "rule 4: a defender holding the Petit leads no card of suit 0",
     .mains = {"T1 T5 EX 3C", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle4,
     .interdites = "T1 T5 EX"},
    {.nom = "rule 4: holding only trumps he still leads one",
     .mains = {"T1 T5", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle4},
    {.nom = "rule 4: the Petit as the only card stays playable",
     .mains = {"T1", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle4},
    {.nom = "rule 4: not for the taker",
     .mains = {"T1 T5 3C", "2C", "4C", "5C"}, .preneur = 1, .regle = regles::Regle4},
    // Rule 6
    {.nom = "rule 6: a defender keeps his Excuse in front of the taker",
     .mains = {"7P", "EX 3P 5C", "8P", "9P"}, .preneur = 3, .plis = "7P", .regle = regles::Regle6,
     .interdites = "EX"},
    {.nom = "rule 6: not when he also holds the Petit",
     .mains = {"7P", "EX T1 3P", "8P", "9P"}, .preneur = 3, .plis = "7P", .regle = regles::Regle6},
    {.nom = "rule 6: not once the taker has played",
     .mains = {"7P", "8P", "EX 3P", "9P"}, .preneur = 2, .plis = "7P 8P", .regle = regles::Regle6},
    // Rule 7
    {.nom = "rule 7: the taker takes the led Petit with the top trump",
     .mains = {"T1 2C", "T21 T10 3C", "4C", "5C"}, .preneur = 2, .plis = "T1", .regle = regles::Regle7,
     .retenue = "T21"},
    {.nom = "rule 7: the Petit played second, the taker third",
     .mains = {"T4 2C", "T1 3C", "T21 T10 3P", "5C"}, .preneur = 3, .plis = "T4 T1", .regle = regles::Regle7,
     .retenue = "T21"},
    {.nom = "rule 7: the top trump is a defender's",
     .mains = {"T1 2C", "T20 T10 3C", "T21 4C", "5C"}, .preneur = 2, .plis = "T1", .regle = regles::Regle7},
    // Rule 8
    {.nom = "rule 8: the Petit is the last trump out",
     .mains = {"T21 T15 5C 3P", "2C", "T1 4C", "6C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({1, 15, 21})); }, .regle = regles::Regle8,
     .retenue = "T21"},
    {.nom = "rule 8: the Petit in the untouched dog of a GARDE SANS",
     .mains = {"T21 T15 5C 3P", "2C", "4C", "6C"}, .preneur = 1, .contrat = GARDE_SANS,
     .chien = "T1 2T 3T 4T 5T 6T", .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({1, 15, 21})); },
     .regle = regles::Regle8, .retenue = "T21"},
    {.nom = "rule 8: not once the Petit has been played",
     .mains = {"T21 T15 5C 3P", "2C", "T20 4C", "6C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({15, 20, 21})); }, .regle = regles::Regle8},
    {.nom = "rule 8: not for a defender who knows the taker out of trumps",
     .mains = {"T21 T15 5C 3P", "2C", "T1 4C", "6C"}, .preneur = 2,
     .preparer =
         [](Situation& s) {
             // Seat 1 is to lead. Of all the trumps, only its own 15 and 21 and the Petit, held by
             // seat 3, are left in play. This is the same setup as the first rule 8 row, where the
             // 21 is led. What differs is that the taker is now seat 2, which makes seat 1 a
             // defender, and the flag set on the next line.
             HorsJeu(s, AtoutsSauf({1, 15, 21}));
             // The first index of sansAtout is the seat that knows, the second the seat it knows
             // about, both counted from 1. Here seat 1 has seen that seat 2, the taker, has no
             // trump left. Swapping the indices would record what the taker knows about seat 1,
             // and the row would no longer test its own name.
             s.suivi().sansAtout[1][2] = 1;
         },
     .regle = regles::Regle8},
    {.nom = "rule 8: nineteen trumps in hand or played: nothing",
     .mains = {"T21 T15 5C 3P", "2C", "T1 4C", "T14 6C"}, .preneur = 1,
     .preparer = [](Situation& s) { HorsJeu(s, AtoutsSauf({1, 14, 15, 21})); }, .regle = regles::Regle8},
    // Rule 23
    {.nom = "rule 23: third, the last defender out of trumps: nothing",
     .mains = {"T5 T20 2C", "T8 2P", "T1 T3 3P", "T9 5C"}, .preneur = 1, .plis = "T5 T8",
     .preparer = [](Situation& s) { s.suivi().sansAtout[3][4] = 1; }, .regle = regles::Regle23},
    {.nom = "rule 23: third, the last defender may overtrump: the Petit",
     .mains = {"T5 T20 2C", "T8 2P", "T1 T3 3P", "T9 5C"}, .preneur = 1, .plis = "T5 T8",
     .preparer = [](Situation& s) { s.suivi().sansAtout[3][2] = 1; }, .regle = regles::Regle23,
     .retenue = "T1"},
    {.nom = "rule 23: the Petit escapes under the taker's low trump",
     .mains = {"T5 T20 2C", "T1 T3 2P", "T8 4C", "T9 5C"}, .preneur = 1, .plis = "T5",
     .regle = regles::Regle23, .retenue = "T1"},
    {.nom = "rule 23: under the 17, four trumps above are still out",
     .mains = {"T17 T20 2C", "T1 T3 2P", "T19 4C", "T21 5C"}, .preneur = 1, .plis = "T17",
     .regle = regles::Regle23, .retenue = "T1"},
    {.nom = "rule 23: under the 17 with the 18 played, three are too few",
     .mains = {"T17 T20 2C", "T1 T3 2P", "T19 4C", "T21 5C"}, .preneur = 1, .plis = "T17",
     .preparer = [](Situation& s) { HorsJeu(s, "T18"); }, .regle = regles::Regle23},
    {.nom = "rule 23: not under a trump above 17",
     .mains = {"T18 T20 2C", "T1 T3 2P", "T8 4C", "T9 5C"}, .preneur = 1, .plis = "T18",
     .regle = regles::Regle23},
    {.nom = "rule 23: not when both partners are known out of trumps",
     .mains = {"T5 T20 2C", "T1 T3 2P", "4C", "5C"}, .preneur = 1, .plis = "T5",
     .preparer =
         [](Situation& s) {
             // The trick holds one card, seat 1's T5, so seat 2 is the one to play and the
             // knowledge has to be its own: row 2 of sansAtout. Its partners are seats 3 and 4,
             // because seat 1 is the taker. Their hands hold only hearts, in agreement with the
             // flags.
             s.suivi().sansAtout[2][3] = 1;
             // Both flags are needed to match the case. The earlier row with the same T5 lead and
             // the same hand in seat 2 sets neither flag, and there the Petit is played. With both
             // partners known to be out of trumps, no card is expected from the rule.
             s.suivi().sansAtout[2][4] = 1;
         },
     .regle = regles::Regle23},
    // Rule 25
    {.nom = "rule 25: holding every trump left, the Petit waits for the last trick",
     .mains = {"3P 4P 5P 6P 7P", "T1 T8 T7 T6 T5", "2C 3C 4C 5C 6C", "7C 8C 9C 10C 2T"}, .preneur = 1,
     .plis = "3P",
     .preparer =
         [](Situation& s) {
             // The five trumps kept in play are exactly seat 2's hand, so no other seat has one.
             // The 2T in seat 4's hand is no exception: a leading T marks a trump, while a
             // trailing letter names the suit, so 2T is the two of clubs and T2 would be the
             // trump. The third row of this rule puts a real trump, T4, in that place.
             HorsJeu(s, AtoutsSauf({1, 5, 6, 7, 8}));
             // Four players start with 18 cards each, so at trick 14 a player who has not yet
             // played holds 18 - 14 + 1 = 5 cards. Five trumps left and five cards to play mean
             // that the hand is nothing but trumps, which is the condition for holding back the
             // Petit.
             s.donne().numeroPli = 14;
         },
     .regle = regles::Regle25, .interdites = "T1"},
    {.nom = "rule 25: not with a card besides the trumps",
     .mains = {"3P 4P 5P 6P 7P", "T1 T8 T7 T6 T5", "2C 3C 4C 5C 6C", "7C 8C 9C 10C 2T"}, .preneur = 1,
     .plis = "3P",
     .preparer =
         [](Situation& s) {
             // The same trumps are out of play as in the row above and the hands are the same too,
             // so seat 2 again holds every trump left. Only the trick number separates the two
             // rows.
             HorsJeu(s, AtoutsSauf({1, 5, 6, 7, 8}));
             // At trick 13 a player still to play has 18 - 13 + 1 = 6 cards. Five trumps cannot
             // fill six places, so one card must be something else, and the Petit is not struck.
             // The hands as written still list five cards, so it is this number, not the length of
             // the hand, that makes the difference.
             s.donne().numeroPli = 13;
         },
     .regle = regles::Regle25},
    {.nom = "rule 25: a trump left elsewhere: nothing",
     .mains = {"3P 4P 5P 6P 7P", "T1 T8 T7 T6 T5", "2C 3C 4C 5C 6C", "7C 8C 9C 10C T4"}, .preneur = 1,
     .plis = "3P",
     .preparer =
         [](Situation& s) {
             // The 4 joins the list because seat 4 holds it. Six trumps are now in play against
             // the five in seat 2's hand, so one can still fall from another seat. The list and
             // the hands have to agree: without the 4 here, T4 would be in a hand and out of play
             // at once.
             HorsJeu(s, AtoutsSauf({1, 4, 5, 6, 7, 8}));
             // Back to trick 14, so that five trumps again fill the whole hand of five cards. That
             // condition is met as in the first row, which leaves the T4 in seat 4 as the only
             // reason for the rule to do nothing.
             s.donne().numeroPli = 14;
         },
     .regle = regles::Regle25},
    // Rule 26
    {.nom = "rule 26: the taker keeps the Petit when the defence has no trump",
     .mains = {"T1 T9 3C", "2C", "4C", "5C"}, .preneur = 1,
     .preparer =
         [](Situation& s) {
             // Seat 1 is the taker, so the defenders are seats 2 to 4, and row 1 of sansAtout is
             // what the taker knows about them. No trump is put out of play in this row: the
             // trumps he does not hold are still unaccounted for, and these three flags alone tell
             // him that the defence has none.
             for (TPosition d = 2; d <= 4; ++d) s.suivi().sansAtout[1][d] = 1;
         },
     .regle = regles::Regle26, .interdites = "T1"},
    // Rule 27
    {.nom = "rule 27: fourth after a partner's winning card, the void defender plays the Petit",
     .mains = {"7P 2C", "RP 3C", "2P 4C", "T1 T9 5C"}, .preneur = 1, .plis = "7P RP 2P",
     .regle = regles::Regle27, .retenue = "T1"},
    {.nom = "rule 27: not when the taker's trump wins and the Petit cannot beat it",
     .mains = {"T15 2C", "T2 3C", "T3 4C", "T1 T4 5C"}, .preneur = 1, .plis = "T15 T2 T3",
     .regle = regles::Regle27},
    // After the taker at each place in the trick, and not before him.
    {.nom = "rule 27: the taker fourth plays the Petit that wins",
     .mains = {"T1 T9 5C", "7P 2C", "RP 3C", "2P 4C"}, .preneur = 1, .entame = 2, .plis = "7P RP 2P",
     .regle = regles::Regle27, .retenue = "T1"},
    {.nom = "rule 27: the taker second: nothing",
     .mains = {"T1 T9 5C", "RP 2C", "2P 3C", "7P 4C"}, .preneur = 1, .entame = 4, .plis = "7P",
     .regle = regles::Regle27},
    {.nom = "rule 27: the first defender second, after the taker's lead",
     .mains = {"7P 2C", "T1 T9 5C", "RP 3C", "2P 4C"}, .preneur = 1, .plis = "7P", .regle = regles::Regle27,
     .retenue = "T1"},
    {.nom = "rule 27: the first defender leading: nothing",
     .mains = {"7P 2C", "T1 T9 5C", "RP 3C", "2P 4C"}, .preneur = 1, .entame = 2, .regle = regles::Regle27},
    {.nom = "rule 27: the second defender third, after the taker's lead",
     .mains = {"7P 2C", "2P 3C", "T1 T9 5C", "RP 4C"}, .preneur = 1, .plis = "7P 2P", .regle = regles::Regle27,
     .retenue = "T1"},
    {.nom = "rule 27: the second defender second, before the taker: nothing",
     .mains = {"RP 2C", "7P 3C", "T1 T9 5C", "2P 4C"}, .preneur = 1, .entame = 2, .plis = "7P",
     .regle = regles::Regle27},
    {.nom = "rule 27: the third defender third, before the taker: nothing",
     .mains = {"RP 2C", "7P 3C", "2P 4C", "T1 T9 5C"}, .preneur = 1, .entame = 2, .plis = "7P 2P",
     .regle = regles::Regle27},
    // Rule 28
    {.nom = "rule 28: a defender leads the top trump to hunt the Petit",
     .mains = {"T21 T4 3C", "T1 2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle28, .retenue = "T21"},
    {.nom = "rule 28: not once the Petit has been played",
     .mains = {"T21 T4 3C", "2C", "4C", "5C"}, .preneur = 2,
     .preparer = [](Situation& s) { HorsJeu(s, "T1"); }, .regle = regles::Regle28},
    // Rule 29
    {.nom = "rule 29: the Petit goes under a partner's top trump",
     .mains = {"T21 2C", "T1 T4 2P", "T5 4C", "5C"}, .preneur = 3, .plis = "T21", .regle = regles::Regle29,
     .retenue = "T1"},
    {.nom = "rule 29: not under the taker's top trump",
     .mains = {"T21 2C", "T1 T4 2P", "T5 4C", "5C"}, .preneur = 1, .plis = "T21", .regle = regles::Regle29},
    // Rule 30
    {.nom = "rule 30: short of trumps, the Petit's holder plays his highest above 9",
     .mains = {"T5 2C", "T1 T12 T8 3C", "T6 4C", "5C"}, .preneur = 1, .plis = "T5", .regle = regles::Regle30,
     .retenue = "T12"},
    {.nom = "rule 30: six trumps: the highest",
     .mains = {"T5 2C", "T1 T12 T10 T8 T7 T6 3C", "T4 4C", "5C"}, .preneur = 1, .plis = "T5",
     .regle = regles::Regle30, .retenue = "T12"},
    {.nom = "rule 30: seven trumps: nothing",
     .mains = {"T5 2C", "T1 T12 T10 T8 T7 T6 T4 3C", "T3 4C", "5C"}, .preneur = 1, .plis = "T5",
     .regle = regles::Regle30},
    {.nom = "rule 30: the 10 is above 9",
     .mains = {"T5 2C", "T1 T10 T9 3C", "T6 4C", "5C"}, .preneur = 1, .plis = "T5", .regle = regles::Regle30,
     .retenue = "T10"},
    {.nom = "rule 30: nothing above 9: nothing",
     .mains = {"T5 2C", "T1 T9 T8 3C", "T6 4C", "5C"}, .preneur = 1, .plis = "T5", .regle = regles::Regle30},
    // Rule 31
    {.nom = "rule 31: eight trumps: the Petit",
     .mains = {"7C 2P", "T1 T9 T8 T7 T6 T5 T4 T3 3P", "8C", "9C"}, .preneur = 2, .plis = "7C",
     .regle = regles::Regle31, .retenue = "T1"},
    {.nom = "rule 31: nine trumps: nothing",
     .mains = {"7C 2P", "T1 T9 T8 T7 T6 T5 T4 T3 T2 3P", "8C", "9C"}, .preneur = 2, .plis = "7C",
     .regle = regles::Regle31},
    {.nom = "rule 31: the taker ruffs with the Petit the first round of a suit he lacked",
     .mains = {"7C 2P", "T1 T9 3P", "8C", "9C"}, .preneur = 2, .plis = "7C", .regle = regles::Regle31,
     .retenue = "T1"},
    {.nom = "rule 31: not at a later round",
     .mains = {"7C 2P", "T1 T9 3P", "8C", "9C"}, .preneur = 2, .plis = "7C",
     .preparer = [](Situation& s) { s.suivi().etatCouleur[COEUR] = 0; }, .regle = regles::Regle31},
    // Rule 32
    {.nom = "rule 32: a defender with the Petit plays his highest trump",
     .mains = {"7C 2P", "2C", "T1 T14 T6", "9C"}, .preneur = 2, .plis = "7C 2C", .regle = regles::Regle32,
     .retenue = "T14"},
    {.nom = "rule 32: his top trump gone, the rule has done its work",
     .mains = {"T20 7C 2P", "T2 2C 3P", "T1 T14 T6", "T3 9C 4P"}, .preneur = 2,
     .plis = "T20 T2 T14 T3 7C 2C", .regle = regles::Regle32},
    {.nom = "rule 32: on the taker's lead, five trumps: his highest",
     .mains = {"7C", "2C 4P", "T1 T14 T6 T5 T4", "9C"}, .preneur = 2, .entame = 2, .plis = "2C",
     .regle = regles::Regle32, .retenue = "T14"},
    {.nom = "rule 32: on the taker's lead, six trumps: nothing",
     .mains = {"7C", "2C 4P", "T1 T14 T6 T5 T4 T3", "9C"}, .preneur = 2, .entame = 2, .plis = "2C",
     .regle = regles::Regle32},
    // Rule 33
    {.nom = "rule 33: the taker next, the defender keeps his Excuse",
     .mains = {"7P", "EX T1 3P", "8P", "9P"}, .preneur = 3, .plis = "7P", .regle = regles::Regle33,
     .interdites = "EX"},
    {.nom = "rule 33: not fourth, the taker having led",
     .mains = {"7P", "8P", "9P", "EX T1 3P"}, .preneur = 1, .plis = "7P 8P 9P", .regle = regles::Regle33},
    // Rule 34
    {.nom = "rule 34: after the taker's Excuse lead, play into his void",
     .mains = {"EX 2C", "5P RK 3K", "4C", "5C"}, .preneur = 1, .plis = "EX",
     .preparer = [](Situation& s) { s.suivi().coupe[2][1][CARREAU] = 1; }, .regle = regles::Regle34,
     .retenue = "RK", .tirages = 1},
    // Rule 35
    {.nom = "rule 35: the taker does not lead the Excuse",
     .mains = {"EX T5 3C", "2C", "4C", "5C"}, .preneur = 1, .regle = regles::Regle35, .interdites = "EX"},
    {.nom = "rule 35: nor the defender just before him",
     .mains = {"EX T5 3C", "2C", "4C", "5C"}, .preneur = 2, .regle = regles::Regle35, .interdites = "EX"},
    {.nom = "rule 35: a defender two seats before the taker may",
     .mains = {"EX T5 3C", "2C", "4C", "5C"}, .preneur = 3, .regle = regles::Regle35},
    // Rule 36
    {.nom = "rule 36: the taker holding the Petit plays his Excuse on a trump lead",
     .mains = {"T5 2C", "EX T1 T3 2P", "T6 4C", "5C"}, .preneur = 2, .plis = "T5", .regle = regles::Regle36,
     .retenue = "EX"},
    {.nom = "rule 36: not while the Petit is out elsewhere",
     .mains = {"T5 2C", "EX T3 T2 2P", "T1 4C", "5C"}, .preneur = 2, .plis = "T5", .regle = regles::Regle36},
    // Rule 37
    {.nom = "rule 37: the taker unable to win always plays the Excuse",
     .mains = {"T10 2C", "EX T3 2P", "T6 4C", "5C"}, .preneur = 2, .plis = "T10", .regle = regles::Regle37,
     .retenue = "EX", .tirages = 0},
    {.nom = "rule 37: a defender after trick 8 on a draw below 40",
     .mains = {"T10 2C", "EX T3 2P", "T6 4C", "5C"}, .preneur = 1, .plis = "T10", .preparer = Pli(9),
     .regle = regles::Regle37, .retenue = "EX", .tirage = [](THasard& h) { return h.HasardDe(100) == 39; },
     .tirages = 1},
    {.nom = "rule 37: a defender on a draw of 40 keeps it",
     .mains = {"T10 2C", "EX T3 2P", "T6 4C", "5C"}, .preneur = 1, .plis = "T10", .preparer = Pli(9),
     .regle = regles::Regle37, .tirage = [](THasard& h) { return h.HasardDe(100) == 40; }, .tirages = 1},
    {.nom = "rule 37: a defender at trick 8 keeps it, the draw made first",
     .mains = {"T10 2C", "EX T3 2P", "T6 4C", "5C"}, .preneur = 1, .plis = "T10", .preparer = Pli(8),
     .regle = regles::Regle37, .tirage = [](THasard& h) { return h.HasardDe(100) == 1; }, .tirages = 1},
    {.nom = "rule 37: not when he can win",
     .mains = {"T10 2C", "EX T13 2P", "T6 4C", "5C"}, .preneur = 2, .plis = "T10", .regle = regles::Regle37,
     .tirages = 0},
};
// clang-format on

TEST(ReglesPetitExcuse, EachRuleInItsSituation) {
    // A row names only the fields its situation needs, and designated initialisers leave the
    // others at their defaults. C++20 wants the fields in the order of their declaration, so a new
    // row must follow its neighbours: the hands, the taker and the trick come first, then
    // .preparer, .regle, the expected cards and the draws. A row with neither .retenue nor
    // .interdites is one where the rule should leave the choice as it was.
    for (const auto& cas : kCas) {
        // All rows share one test, so a failure reported from inside the helper would not tell
        // which situation broke. The trace adds the row's name to the message. It lives for one
        // turn of the loop, so names do not pile up from row to row.
        SCOPED_TRACE(cas.nom);
        // The rule is itself a field of the row, so this one call serves every rule in the table.
        // Another situation takes a new row rather than a new test.
        test::VerifierCas(cas);
    }
}

// Rules 3 and 4 strike the Petit and then the other trumps, but a defender
// who leads with nothing but trumps still plays one of them.
TEST(ReglesPetitExcuse, ADefenderLeadingOnlyTrumpsStillPlaysATrump) {
    // Seat 2 is the taker, which makes seat 1 a defender. His hand is the smallest one where the
    // rules could collide: one strikes the Petit, the other the trumps, and together they could
    // leave him with no card to lead.
    Situation sit({"T1 T7", "2C", "4C", "5C"}, "", 2, GARDE);
    // The context is made for seat 1, the same seat whose cards are looked up below.
    TContexteChoix c = sit.Contexte(1);
    // The table calls each rule on its own, while this runs the whole choice, where one rule finds
    // what an earlier one has already struck. Only this way can the combined effect of rules 3 and
    // 4 show. The result is read back from c, so the expectations must come after this call.
    ChoisirCarte(c);
    // jouables is indexed by the card's place in the hand, not by the card itself, and Emplacement
    // finds that place. A 0 marks a struck card. Rule 3 accounts for this one: in the table it
    // strikes the Petit from a hand that has other cards.
    EXPECT_EQ(c.jouables[sit.Emplacement(1, "T1")], 0);
    // A 1 marks a card that may still be played. The T7 is the last card left to him, so were it
    // struck as well he would have nothing to lead. The table shows the matching exception in rule
    // 4: with T1 T5 as the whole hand, that rule strikes nothing.
    EXPECT_EQ(c.jouables[sit.Emplacement(1, "T7")], 1);
}

}  // namespace
