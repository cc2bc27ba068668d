// The card choice's walk: the rules a level lets through, worked out once
// for the situation of the choosing seat, each rule called only where its
// row says it can act. Checked choice by choice against the plain walk of
// the table, in the game's deals and in play-outs (where the table keeps
// the last trick's cards until the seats play again).
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "ai/choix.h"
#include "ai/coup.h"
#include "aides_jeu.h"
#include "choix_simple.h"
#include "game/jeu_carte.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"

using namespace quarvel;
using quarvel::test::ChoisirCarteSimple;

namespace {

// One choice, as a play-out or the game meets it.
struct TChoix {
    TDonne d;
    TSuivi su;
    TEtatChoix e;
    THasard h;
    TPosition s = 0;
};

// The choices of a few deals dealt from a clock: every one the game makes
// and, from every fifth card of the game on, those of a play-out to the
// deal's end.
std::vector<TChoix> Choix(std::int64_t horloge, int donnes) {
    test::JeuDeTest t(horloge);
    test::PreparerFenetre(t.jeu);
    OptionsParDefaut(t.jeu);
    TPilote pilote(t.jeu);
    std::vector<TChoix> v;
    for (int n = 0, moment = 0; n < donnes;) {
        if (!pilote.Pas()) {
            NouvelleDonne(t.jeu, false);
            ++n;
            continue;
        }
        const TDonne& jeu = t.jeu.donne;
        if (jeu.numeroPli < 1 || jeu.numeroPli > 18 || t.jeu.table.suite != TSuite::Aucune ||
            t.jeu.table.ecartEnCours || !t.jeu.fenetre.TimerEntreCarte.actif)
            continue;
        TChoix c{jeu, t.jeu.suivi, t.jeu.choix, THasard{static_cast<std::uint32_t>(v.size() * 2654435761u)}, 0};
        const bool partie = moment++ % 5 == 0;
        do {
            c.s = c.d.joueurCourant;
            std::uint32_t jouables = CartesJouables(c.d, c.s);
            if (std::popcount(jouables) > 1) {
                v.push_back(c);
                TContexteChoix ctx(c.d, c.su, c.e, c.h, t.jeu.options, 0, c.s);
                ChoisirCarte(ctx);
                jouables = ctx.masqueJouables;
            }
            const int k = std::countr_zero(jouables);
            if (JouerCoup(c.d, c.su, c.e, c.s, k)) FermerPliSuivi(c.d, c.su);
        } while (partie && c.d.numeroPli >= 1 && !DonneFinie(c.d));
    }
    return v;
}

const std::vector<TChoix>& LesChoix() {
    static const std::vector<TChoix> v = Choix(41'000'000, 12);
    return v;
}

TOptions Reglages(int niveau, bool adaptatif) {
    test::JeuDeTest t;
    OptionsParDefaut(t.jeu);
    TOptions o = t.jeu.options;
    o.niveau = niveau;
    o.optionNiveauAdaptatif = adaptatif ? 1 : 0;
    // Frequencies spread out, so that the draws let some rules through and not others.
    for (int n = 1; n <= NB_FREQUENCES; ++n) o.frequences[n] = 60 + n * 37 % 91;
    return o;
}

TEST(ChoisirCarte, ChoisitCommeLaTableLueEnEntier) {
    const auto& choix = LesChoix();
    ASSERT_GT(choix.size(), 3000u);
    int retenues = 0;
    for (const int niveau : {0, 1, 2, 3, 4, 5, 7}) {
        for (const bool adaptatif : {false, true}) {
            const TOptions o = Reglages(niveau, adaptatif);
            for (std::size_t i = 0; i < choix.size(); ++i) {
                TChoix a = choix[i], b = choix[i];
                TContexteChoix ca(a.d, a.su, a.e, a.h, o, 0, a.s), cb(b.d, b.su, b.e, b.h, o, 0, b.s);
                ChoisirCarte(ca);
                ChoisirCarteSimple(cb);
                const auto ou = [&] {
                    return "choice " + std::to_string(i) + ", level " + std::to_string(niveau) +
                           (adaptatif ? ", adaptive" : "");
                };
                ASSERT_EQ(a.d.jouables[a.s], b.d.jouables[b.s]) << ou();
                ASSERT_EQ(ca.masqueJouables, cb.masqueJouables) << ou();
                ASSERT_EQ(a.e.etatRegles, b.e.etatRegles) << ou();
                ASSERT_EQ(a.e.carteRetenue, b.e.carteRetenue) << ou();
                ASSERT_EQ(a.e.nbJournal, b.e.nbJournal) << ou();
                ASSERT_EQ(a.e.journalRegles[a.e.nbJournal].regle, b.e.journalRegles[b.e.nbJournal].regle) << ou();
                ASSERT_EQ(a.h.graine, b.h.graine) << ou() << ": not the same draws";
                ASSERT_TRUE(a.su == b.su) << ou();
                retenues += a.e.carteRetenue ? 1 : 0;
            }
        }
    }
    // The comparison saw rules retain cards, not only rules that strike some off.
    EXPECT_GT(retenues, 1000);
}

// Outside the situations of its row a rule does nothing: no card struck off
// or retained, no draw, no flag of the tracking, no rule switched off.
TEST(ChoisirCarte, UneRegleNAgitQueDansSesSituations) {
    const auto& choix = LesChoix();
    const TOptions o = Reglages(4, true);
    std::array<int, NB_REGLES> essais{};
    for (std::size_t i = 0; i < choix.size(); ++i) {
        TChoix c = choix[i];
        TContexteChoix ctx(c.d, c.su, c.e, c.h, o, 0, c.s);
        const int situation = SituationDe(ctx);
        const TSuivi suivi = c.su;
        for (std::size_t r = 0; r < tableRegles.size(); ++r) {
            const TRegle& regle = tableRegles[r];
            if ((regle.quand >> situation) & 1u) continue;
            const auto rangee = c.d.jouables[c.s];
            const auto masque = ctx.masqueJouables;
            const auto etats = c.e.etatRegles;
            const auto graine = c.h.graine;
            c.e.carteRetenue = false;
            regle.appliquer(ctx);
            ++essais[r];
            ASSERT_EQ(c.d.jouables[c.s], rangee) << "rule " << regle.numero << ", choice " << i;
            ASSERT_EQ(ctx.masqueJouables, masque) << "rule " << regle.numero << ", choice " << i;
            ASSERT_FALSE(c.e.carteRetenue) << "rule " << regle.numero << ", choice " << i;
            ASSERT_EQ(c.e.etatRegles, etats) << "rule " << regle.numero << ", choice " << i;
            ASSERT_EQ(c.h.graine, graine) << "rule " << regle.numero << " drew, choice " << i;
        }
        ASSERT_TRUE(c.su == suivi) << "choice " << i;
    }
    // Every rule that leaves some situations out was tried in some of them.
    for (std::size_t r = 0; r < tableRegles.size(); ++r) {
        if (tableRegles[r].quand == PARTOUT) continue;
        EXPECT_GT(essais[r], 0) << "rule " << tableRegles[r].numero;
    }
}

}  // namespace
