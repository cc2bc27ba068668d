// The headless driver itself: its virtual clock, which fires the timers of
// every window in the order they fall due, and the user it plays, who
// declares the highest handful the hand allows when asked to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "aides_jeu.h"
#include "contract/poignee.h"
#include "partie/pilote.h"

namespace quarvel::test {
namespace {

// Two timers of the main window on the virtual clock, their handlers the
// test's: each fires when due, a timer its handler leaves running fires
// again one interval later, a restarted one one interval after the restart.
TEST(Pilote, TheVirtualClockFiresEachTimerWhenDue) {
    JeuDeTest t;
    PreparerFenetre(t.jeu);
    auto& a = t.jeu.fenetre.TimerEnchere;
    auto& b = t.jeu.fenetre.TimerEntreCarte;
    TPilote pilote(t.jeu);
    std::vector<std::pair<std::string, std::int64_t>> ticks;
    int ticksA = 0;
    a.intervalle = 30;
    b.intervalle = 50;
    a.surTick = [&] {
        ticks.emplace_back("A", pilote.maintenant);
        if (++ticksA == 2) a.Demarrer();  // restarted: due 30 from now
        if (ticksA == 3) a.Arreter();
    };
    b.surTick = [&] {
        ticks.emplace_back("B", pilote.maintenant);
        b.Arreter();
    };
    a.Demarrer();
    b.Demarrer();
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(pilote.Pas()) << n;
    EXPECT_EQ(ticks, (std::vector<std::pair<std::string, std::int64_t>>{{"A", 30}, {"B", 50}, {"A", 60}, {"A", 90}}));
    EXPECT_EQ(pilote.maintenant, 90);

    // A tick given from a journal moves the clock as a step would, and a
    // timer left running is due one interval after it.
    ticks.clear();
    t.jeu.fenetre.visible = true;  // a journal's input reaches a window shown
    a.surTick = [&] { ticks.emplace_back("A", pilote.maintenant); };
    a.Demarrer();
    ASSERT_TRUE(pilote.Pas());                                                             // due at 120
    ASSERT_TRUE(pilote.Appliquer({TGenreEntree::Tick, "frmQuarvel", "TimerEnchere", 0}));  // at 150
    ASSERT_TRUE(pilote.Pas());                                                             // then at 180
    EXPECT_EQ(ticks, (std::vector<std::pair<std::string, std::int64_t>>{{"A", 120}, {"A", 150}, {"A", 180}}));
    a.Arreter();
    EXPECT_FALSE(pilote.Appliquer({TGenreEntree::Tick, "frmQuarvel", "TimerEnchere", 0})) << "a stopped timer";
}

// Asked to, the driver's user declares the highest handful its trump-suit
// cards allow: 10, 13 or 15 of them.
TEST(Pilote, TheUsersHandfulIsTheHighestTheHandAllows) {
    JeuDeTest t(12'000'000);
    PreparerFenetre(t.jeu);
    t.jeu.options.optionForceMain = 6;
    TPilote pilote(t.jeu);
    pilote.declarerPoignee = true;
    std::vector<int> vus(19, 0);
    for (int n = 0; n < 150; ++n) {
        if (pilote.NouvelleDonneJouee() != TFinDonne::Jouee) continue;
        const int atouts = NombreAtoutsPoignee(t.jeu.donne.mainsInitiales[t.jeu.donne.positionHumain]);
        const int attendu = atouts >= 15 ? 3 : atouts >= 13 ? 2 : atouts >= 10 ? 1 : 0;
        // The offer comes at the user's first card, from the hand after any discard.
        if (t.jeu.donne.preneur == t.jeu.donne.positionHumain && t.jeu.donne.contrat <= GARDE) continue;
        EXPECT_EQ(t.jeu.contrat.poignee, attendu) << "deal " << n << ", " << atouts << " trump-suit cards";
        ++vus[static_cast<std::size_t>(atouts)];
    }
    EXPECT_GT(vus[13] + vus[15], 0) << "no hand at a level's edge";
    EXPECT_GT(vus[10] + vus[11] + vus[12], 0);
}

}  // namespace
}  // namespace quarvel::test
