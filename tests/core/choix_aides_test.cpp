// The card choice's own machinery, apart from the rules: the table of the
// 74 rules with their levels and adaptive marks, the gate with its draw,
// the context of a choice, and the helpers every rule family shares.
#include <gtest/gtest.h>

#include <set>

#include "ai/choix.h"
#include "cas_regle.h"
#include "situation.h"

namespace quarvel::test {
namespace {

// The levels and adaptive marks, typed out from the rules' own list rather
// than read from the program's table.
int NiveauAttendu(int n) {
    for (int r : {8, 13, 28, 56})
        if (n == r) return 2;
    for (int r : {10, 12, 14, 15, 18, 24, 38, 39, 42, 47, 48, 49})
        if (n == r) return 3;
    for (int r : {11, 16, 17, 22, 23, 43})
        if (n == r) return 4;
    return 1;
}

bool AdaptativeAttendue(int n) {
    const std::set<int> fixes = {1, 2, 3, 4, 7, 8, 9, 29, 32, 35, 53, 54, 55, 63, 69, 70, 73};
    return !fixes.contains(n);
}

TEST(TableRegles, EveryRuleInItsPlaceWithItsLevelAndMark) {
    for (int i = 0; i < NB_REGLES; ++i) {
        const TRegle& r = tableRegles[i];
        const int n = i + 1;
        ASSERT_EQ(r.numero, n) << "the rules are walked in their numbers' order";
        EXPECT_EQ(r.adaptative, AdaptativeAttendue(n)) << "rule " << n;
        EXPECT_NE(r.appliquer, nullptr) << "rule " << n;
        // Rules 8 and 13 are off at level 1 exactly; every other rule of a
        // level above 1 from its level up, so none of those at level 0 (a
        // store without a level); the rules of level 1 have no gate.
        for (int niveau = 0; niveau <= 5; ++niveau) {
            const bool attendu = (n == 8 || n == 13)     ? niveau != 1
                                 : NiveauAttendu(n) == 1 ? true
                                                         : niveau >= NiveauAttendu(n);
            EXPECT_EQ(NiveauPermet(r, niveau), attendu) << "rule " << n << " at level " << niveau;
        }
    }
}

// The gate of a rule the level lets through: an adaptive rule draws a
// percentage, which passes up to its frequency; a fixed rule, or any rule
// with the adaptive option off, draws nothing and passes.
TEST(RegleActive, TheDrawPassesUpToTheFrequency) {
    Situation s({"2P 3P", "4P", "5P", "6P"}, "", 2, GARDE);
    TContexteChoix c = s.Contexte(1);
    const TRegle& regle20 = tableRegles[19];
    const TRegle& regle1 = tableRegles[0];
    ASSERT_EQ(regle20.numero, 20);
    ASSERT_EQ(regle1.numero, 1);
    s.options().optionNiveauAdaptatif = 1;
    s.options().frequences[20] = 60;
    // A state whose next draw is exactly 60, then one whose next is 61.
    for (int voulu : {60, 61}) {
        std::uint32_t g = 0;
        while (THasard{g}.HasardDe(100) != voulu) ++g;
        s.hasard().graine = g;
        EXPECT_EQ(RegleActive(c, regle20), voulu <= 60) << "draw " << voulu;
        THasard apres{g};
        apres.HasardDe(100);
        EXPECT_EQ(s.hasard().graine, apres.graine) << "one draw";
    }
    s.options().frequences[20] = 150;
    for (int voulu : {1, 100}) {
        std::uint32_t g = 0;
        while (THasard{g}.HasardDe(100) != voulu) ++g;
        s.hasard().graine = g;
        EXPECT_TRUE(RegleActive(c, regle20)) << "frequency 150, draw " << voulu;
    }
    // No draw: a fixed rule, or the option off.
    s.hasard().graine = 77;
    EXPECT_TRUE(RegleActive(c, regle1));
    s.options().optionNiveauAdaptatif = 0;
    EXPECT_TRUE(RegleActive(c, regle20));
    EXPECT_EQ(s.hasard().graine, 77u);
}

// The context of the choice: the defenders in playing order from the
// taker, the seat's place in the trick, who wins so far and the slot that
// would take the trick.
TEST(ContexteChoix, PlaceInTheTrickAndWhoWinsSoFar) {
    // Seat 4 leads the 7 of hearts, seat 1 follows with the King: seat 2
    // (the taker) is third, and takes with its lowest card that beats the
    // King, a trump.
    Situation s({"RC 2P", "T5 T9 8P", "7C 3P", "2C 4P 5P"}, "", 2, GARDE, 3);
    s.Jouer(3, "7C");
    s.Jouer(4, "2C");
    s.Jouer(1, "RC");
    const TContexteChoix c = s.Contexte(2);
    EXPECT_EQ(c.defenseur1, 3);
    EXPECT_EQ(c.defenseur2, 4);
    EXPECT_EQ(c.defenseur3, 1);
    EXPECT_EQ(c.rangDansPli, 4);
    EXPECT_EQ(c.gagnantProvisoire, 1);
    EXPECT_EQ(c.cartePrenante, s.Emplacement(2, "T5"));
    EXPECT_FALSE(c.Defenseur());
    EXPECT_EQ(c.CouleurEntame(), COEUR);
    EXPECT_EQ(c.RangEntame(), 7);
    // A defender while a defender wins: 100; the leader: itself wins.
    Situation d({"RC 2P", "T5 8P", "7C 3P", "2C 4P"}, "", 2, GARDE, 3);
    d.Jouer(3, "7C");
    const TContexteChoix c4 = d.Contexte(4);
    EXPECT_EQ(c4.rangDansPli, 2);
    EXPECT_EQ(c4.gagnantProvisoire, 3);
    EXPECT_EQ(c4.cartePrenante, 100);
    Situation m({"RC 2P", "T5 8P", "7C 3P", "2C 4P"}, "", 2, GARDE, 3);
    const TContexteChoix c3 = m.Contexte(3);
    EXPECT_EQ(c3.rangDansPli, 1);
    EXPECT_TRUE(c3.Entame());
    EXPECT_EQ(c3.gagnantProvisoire, 3);
    EXPECT_EQ(c3.RangEntame(), 0);
    // The taker who cannot beat: -1.
    Situation p({"RC 2P", "3C 8P", "7C 3P", "2C 4P"}, "", 2, GARDE, 1);
    p.Jouer(1, "RC");
    const TContexteChoix c2 = p.Contexte(2);
    EXPECT_EQ(c2.rangDansPli, 2);
    EXPECT_EQ(c2.cartePrenante, -1);
}

// Whether x still plays in this trick, from each place of the chooser.
TEST(ContexteChoix, WhoPlaysAfter) {
    // Seat 3 chooses; the leader is such that seat 3 is first .. fourth.
    const struct {
        TPosition entame;
        std::array<bool, 5> apres;  // [x]
    } cas[] = {{3, {false, true, true, false, true}},
               {2, {false, true, false, false, true}},
               {1, {false, false, false, false, true}},
               {4, {false, false, false, false, false}}};
    for (const auto& k : cas) {
        Situation s({"2P 3P", "4P 5P", "6P 7P", "8P 9P"}, "", 1, GARDE, k.entame);
        const TContexteChoix c = s.Contexte(3);
        for (TPosition x = 1; x <= 4; ++x)
            EXPECT_EQ(c.JoueApres(x), k.apres[x]) << "leader " << k.entame << ", seat " << x;
    }
}

// The slots of a hand's cards, by name.
std::string Jouables(Situation& s, const TContexteChoix& c) {
    std::string noms;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (c.Jouable(k)) {
            const TCarte& x = s.donne().mains[c.s][k];
            noms += (noms.empty() ? "" : " ") + NomImageCarte(x);
        }
    return noms;
}

TEST(ContexteChoix, RetainAndAvoidLeaveAPlayableCard) {
    // Seat 1 leads: all its cards are playable, the first slot and the last.
    Situation s({"T21 T3 EX RP 9P 2P 5C 4C 3C VT 8T 7T 6T 5T 4T 3T 2K 1K", "T5", "T6", "T7"}, "", 2, GARDE);
    {
        TContexteChoix c = s.Contexte(1);
        ASSERT_EQ(c.NbJouables(), 18);
        EXPECT_TRUE(c.RetenirCarte(18));
        EXPECT_EQ(Jouables(s, c), "CARREAU1");
        EXPECT_TRUE(c.etat.carteRetenue);
        EXPECT_FALSE(c.RetenirCarte(17)) << "no longer playable";
        EXPECT_EQ(c.NbJouables(), 1);
    }
    {
        s.jeu().choix.carteRetenue = false;
        TContexteChoix c = s.Contexte(1);
        EXPECT_TRUE(c.RetenirCarte(1));
        EXPECT_EQ(Jouables(s, c), "ATOUT21");
        EXPECT_FALSE(c.RetenirCarte(0));
        EXPECT_FALSE(c.RetenirCarte(19));
        EXPECT_FALSE(c.RetenirCarte(COEUR, ROI)) << "a card seat 1 does not hold";
    }
    {
        TContexteChoix c = s.Contexte(1);
        c.EviterCouleur(ATOUT);  // the Excuse goes with the trumps
        EXPECT_EQ(Jouables(s, c),
                  "PIQUE14 PIQUE9 PIQUE2 COEUR5 COEUR4 COEUR3 TREFLE11 TREFLE8 TREFLE7 TREFLE6 TREFLE5 TREFLE4 TREFLE3 "
                  "CARREAU2 CARREAU1");
        c.EviterCouleur(TREFLE);
        c.EviterCouleur(PIQUE);
        c.EviterCouleur(COEUR);
        EXPECT_EQ(Jouables(s, c), "CARREAU2 CARREAU1");
        c.EviterCouleur(CARREAU);
        EXPECT_EQ(Jouables(s, c), "CARREAU2 CARREAU1") << "nothing else would be left";
        c.EviterCarte(CARREAU, 2);
        EXPECT_EQ(Jouables(s, c), "CARREAU1");
        c.EviterCarte(CARREAU, 1);
        EXPECT_EQ(Jouables(s, c), "CARREAU1") << "the only playable card stays";
        c.EviterCarte(COEUR, 14);
        EXPECT_EQ(Jouables(s, c), "CARREAU1") << "a card seat 1 does not hold";
    }
}

// Trumps o holds in a run from the top of those still out, the trumps
// played skipped: here 21, 20 then 18 over a played 19, and 17 elsewhere.
TEST(ContexteChoix, MasterTrumpsRunFromTheTopOut) {
    Situation s({"T21 T20 T18 T16 2P", "T17 3P", "T15 4P", "T14 5P"}, "", 2, GARDE);
    HorsJeu(s, "T19");
    const TContexteChoix c = s.Contexte(1);
    EXPECT_EQ(c.AtoutsMaitres(1), 3);
    EXPECT_EQ(c.AtoutsMaitres(2), 0) << "the 21 is not seat 2's";
    Situation t({"T21 T2 2P", "T17 3P", "T15 4P", "T14 5P"}, "", 2, GARDE);
    HorsJeu(t, AtoutsSauf({21, 17, 15, 14, 2, 1}));
    EXPECT_EQ(t.Contexte(1).AtoutsMaitres(1), 1);
    // Every trump out of play: none.
    Situation u({"2P 6P", "3P", "4P", "5P"}, "", 2, GARDE);
    HorsJeu(u, AtoutsSauf({}));
    EXPECT_EQ(u.suivi().atoutMaxDehors[1], -1);
    EXPECT_EQ(u.Contexte(1).AtoutsMaitres(1), 0);
}

// The selectors over the playable cards, at their edges.
TEST(ContexteChoix, SelectorsPickAtTheirEdges) {
    const struct {
        const char* main;
        const char* petite;   // PlusPetiteCarte
        const char* atout;    // PlusPetitAtout
        const char* impair;   // PlusPetitAtoutImpair
        const char* pair;     // PlusPetitAtoutPair
        const char* honneur;  // PlusGrandHonneur
    } cas[] = {
        // Equal ranks: the first in slot order, so the spade.
        {"T4 T3 T2 T1 EX VP 3P DC 3C 10T", "3P", "T2", "T3", "T2", "DC"},
        {"T5 T1 RP 2C 10T", "2C", "T5", "T5", "-", "RP"},
        // The Petit is no low trump; a 10 is no honour.
        {"T1 EX 10P 9P", "9P", "-", "-", "-", "-"},
        {"T6 T4 VK 1K", "1K", "T4", "-", "T4", "VK"},
    };
    for (const auto& k : cas) {
        Situation s({k.main, "2K", "3K", "4K"}, "", 2, GARDE);
        const TContexteChoix c = s.Contexte(1);
        const auto nom = [&](int slot) { return slot < 0 ? std::string("-") : Notation(s.donne().mains[1][slot]); };
        EXPECT_EQ(nom(c.PlusPetiteCarte()), k.petite) << k.main;
        EXPECT_EQ(nom(c.PlusPetitAtout()), k.atout) << k.main;
        EXPECT_EQ(nom(c.PlusPetitAtoutImpair()), k.impair) << k.main;
        EXPECT_EQ(nom(c.PlusPetitAtoutPair()), k.pair) << k.main;
        EXPECT_EQ(nom(c.PlusGrandHonneur()), k.honneur) << k.main;
    }
}

TEST(ContexteChoix, GuardedKingAndSmallCardOfALongSuit) {
    const struct {
        const char* main;
        int roiGarde;        // 1 when RoiGarde(PIQUE) finds the King
        const char* petite;  // PetiteDeLongue(PIQUE)
    } cas[] = {
        {"RP 3P 2P 5C", 1, "-"},         // two below the King; four spades only
        {"RP 3P 5C", 0, "-"},            // one below
        {"RP 9P 8P 4P 3P 5C", 1, "3P"},  // five spades, the lowest below 5
        {"DP 9P 8P 7P 4P 5C", 0, "4P"},  // the Queen is enough
        {"DP 9P 8P 4P 5C", 0, "-"},      // four spades are not enough
        {"CP 9P 8P 7P 4P 5C", 0, "-"},   // no King or Queen
        {"RP 9P 8P 7P 5P 5C", 1, "-"},   // no spade below 5
    };
    for (const auto& k : cas) {
        Situation s({k.main, "2K", "3K", "4K"}, "", 2, GARDE);
        const TContexteChoix c = s.Contexte(1);
        const int roi = c.RoiGarde(PIQUE);
        EXPECT_EQ(roi, k.roiGarde ? s.Emplacement(1, "RP") : -1) << k.main;
        const int petite = c.PetiteDeLongue(PIQUE);
        EXPECT_EQ(petite < 0 ? std::string("-") : Notation(s.donne().mains[1][petite]), k.petite) << k.main;
    }
}

TEST(ContexteChoix, SuitLengthCountsPlayedCardsAndNeighbourHonours) {
    Situation s({"CP VP 2P 5C", "DP 3P", "RP 4P", "7P 6P"}, "", 2, GARDE);
    s.Jouer(1, "2P");
    s.Jouer(2, "3P");
    s.Jouer(3, "4P");
    s.Jouer(4, "6P");
    const TContexteChoix un = s.Contexte(1);
    EXPECT_EQ(un.LongueurCouleur(PIQUE), 3) << "the 2 played still counts";
    EXPECT_EQ(un.LongueurCouleur(COEUR), 1);
    EXPECT_EQ(un.LongueurCouleur(TREFLE), 0);
    // Seat 1 holds the Knight and the Jack of spades.
    EXPECT_TRUE(un.HonneurVoisin(PIQUE, VALET));     // the Knight
    EXPECT_TRUE(un.HonneurVoisin(PIQUE, CAVALIER));  // the Jack
    EXPECT_TRUE(un.HonneurVoisin(PIQUE, DAME));      // the Knight
    EXPECT_FALSE(un.HonneurVoisin(PIQUE, ROI));      // the Queen is seat 2's
    EXPECT_FALSE(un.HonneurVoisin(PIQUE, 10));
    EXPECT_FALSE(un.HonneurVoisin(COEUR, CAVALIER));
    const TContexteChoix deux = s.Contexte(2);
    EXPECT_TRUE(deux.HonneurVoisin(PIQUE, CAVALIER));  // its Queen
    EXPECT_FALSE(deux.HonneurVoisin(PIQUE, VALET));
    const TContexteChoix trois = s.Contexte(3);
    EXPECT_TRUE(trois.HonneurVoisin(PIQUE, DAME));  // its King
    EXPECT_FALSE(trois.HonneurVoisin(PIQUE, CAVALIER));
}

}  // namespace
}  // namespace quarvel::test
