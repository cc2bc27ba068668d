// The signature of whole deals: a hash of every card played and every rule
// logged over a few hundred deals at a fixed clock, at each level. A change
// to a rule, to a draw or to the order of the rules changes it: on purpose,
// and then the figure below is updated with the change, or not at all.
#include <gtest/gtest.h>

#include <cstdint>

#include "ai/expert.h"
#include "aides_jeu.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/empreinte.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

std::uint64_t Signature(int niveau, int donnes, int budgetExpert = BUDGET_EXPERT_DEFAUT) {
    JeuDeTest t(50'000'000);
    test::PreparerFenetre(t.jeu);
    t.jeu.options.niveau = niveau;
    t.jeu.reglagesExpert.budget = budgetExpert;
    t.jeu.options.optionAuMoinsUneMainDePrise = 1;
    TPilote pilote(t.jeu);
    TEmpreinte e{EMPREINTE_COURTE};
    for (int n = 0; n < donnes; ++n) {
        NouvelleDonne(t.jeu, false);
        // Expert may pass a hand the rules would take: four passes count
        // as such; below it, a deal with a hand to take is never thrown in.
        const TFinDonne fin = pilote.JouerDonne();
        if (fin == TFinDonne::Jetee) {
            e.Entier(-1);
            continue;
        }
        if (fin != TFinDonne::Jouee) return 0;
        const auto& d = t.jeu.donne;
        e.Entier(d.preneur * 10 + d.contrat);
        for (int p = 1; p <= NB_PLIS; ++p)
            for (int s = 1; s <= 4; ++s) e.Entier(NumeroCarte(d.mains[s][d.historiquePlis[p].emplacement[s]]));
        for (int i = 1; i <= t.jeu.choix.nbJournal; ++i)
            e.Entier(t.jeu.choix.journalRegles[i].regle * 10 + t.jeu.choix.journalRegles[i].siege);
    }
    return e.h;
}

TEST(Signature, WholeDealsAtEachLevelAreExactlyAsPinned) {
    // level -> signature of 300 deals from 50,000,000 ms.
    const std::uint64_t attendues[5] = {0, 11676205849689998709ull, 7232435004446859132ull, 2886235055887332035ull,
                                        18278435483331473304ull};
    for (int niveau = 1; niveau <= 4; ++niveau) {
        const std::uint64_t premiere = Signature(niveau, 300);
        EXPECT_EQ(premiere, Signature(niveau, 300)) << "level " << niveau << " is not repeatable";
        EXPECT_EQ(premiere, attendues[niveau]) << "level " << niveau << " signature " << premiere;
    }
}

// Expert at a small budget: its samples, its seeds and the rules of its
// play-outs, pinned like the levels below it.
TEST(Signature, ExpertAtASmallBudgetIsExactlyAsPinned) {
    const std::uint64_t premiere = Signature(NIVEAU_EXPERT, 8, 4);
    EXPECT_EQ(premiere, Signature(NIVEAU_EXPERT, 8, 4)) << "Expert is not repeatable";
    EXPECT_EQ(premiere, 1390602791225114224ull) << "Expert signature " << premiere;
}

}  // namespace
