// Expert's play-out, card for card the same as the rules played through the
// game's own rows: over the moments of many deals, on the true deal and on
// samples dealt as Expert deals them, each playable card first, with the
// adaptive draws on and off. After every card of a play-out the tracking
// stands where a full pass of elimination leaves it.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "ai/coup.h"
#include "ai/expert.h"
#include "aides_jeu.h"
#include "choix_simple.h"
#include "game/jeu_carte.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"

using namespace quarvel;

namespace {

// A moment of a real deal when seat s is about to choose, its row made.
struct TMoment {
    TDonne d;
    TSuivi su;
    TPosition s = 0;
};

std::vector<TMoment> Moments(std::int64_t horloge, int donnes) {
    test::JeuDeTest t(horloge);
    test::PreparerFenetre(t.jeu);
    OptionsParDefaut(t.jeu);
    TPilote pilote(t.jeu);
    std::vector<TMoment> v;
    for (int n = 0, pas = 0; n < donnes;) {
        if (!pilote.Pas()) {
            NouvelleDonne(t.jeu, false);
            ++n;
            continue;
        }
        const TDonne& d = t.jeu.donne;
        if (d.numeroPli < 1 || d.numeroPli > NB_PLIS || t.jeu.table.suite != TSuite::Aucune ||
            t.jeu.table.ecartEnCours || !t.jeu.fenetre.TimerEntreCarte.actif || pas++ % 3 != 0)
            continue;
        TMoment m{d, t.jeu.suivi, d.joueurCourant};
        if (std::popcount(CartesJouables(m.d, m.s)) > 1) v.push_back(m);
    }
    return v;
}

TOptionsChoix Reglages(bool adaptatif) {
    test::JeuDeTest t;
    OptionsParDefaut(t.jeu);
    TOptionsChoix o = t.jeu.options;
    o.optionNiveauAdaptatif = adaptatif ? 1 : 0;
    for (int n = 1; n <= NB_FREQUENCES; ++n) o.frequences[n] = 60 + n * 37 % 91;
    return o;
}

// The whole play-out, compared card for card.
void Comparer(const TDonne& d, const TSuivi& su, const TOptionsChoix& o, int premier, std::uint32_t graine,
              const std::string& ou) {
    TDonne a = d, b = d;
    TSuivi sa = su, sb = su;
    THasard ha{graine}, hb{graine};
    const int ra = JouerJusquAuBout(a, sa, o, 0, ha, premier);
    const int rb = test::JouerJusquAuBoutSimple(b, sb, o, 0, hb, premier);
    ASSERT_EQ(ra, rb) << ou;
    for (int t = 1; t <= NB_PLIS; ++t) {
        ASSERT_EQ(a.historiquePlis[t].entame, b.historiquePlis[t].entame) << ou << ", trick " << t;
        ASSERT_EQ(a.historiquePlis[t].emplacement, b.historiquePlis[t].emplacement) << ou << ", trick " << t;
    }
    ASSERT_EQ(ha.graine, hb.graine) << ou << ": not the same draws";
    ASSERT_TRUE(sa == sb) << ou;
}

TEST(JouerJusquAuBout, JoueCarteACarteCommeLesReglesSurLesRangees) {
    const auto moments = Moments(47'000'000, 10);
    ASSERT_GT(moments.size(), 120u);
    int parties = 0;
    for (const bool adaptatif : {false, true}) {
        const TOptionsChoix o = Reglages(adaptatif);
        for (std::size_t i = 0; i < moments.size(); ++i) {
            const TMoment& m = moments[i];
            const std::string ou = "moment " + std::to_string(i) + (adaptatif ? ", adaptive" : "");
            // 1. The true deal, each playable card first, and the rules' own first card.
            for (int k = 0; k <= NB_CARTES_MAIN; ++k) {
                if (k != 0 && m.d.jouables[m.s][k] != 1) continue;
                Comparer(m.d, m.su, o, k, static_cast<std::uint32_t>(i * 31 + k),
                         ou + ", first slot " + std::to_string(k));
                ++parties;
                if (::testing::Test::HasFatalFailure()) return;
            }
            // 2. Samples as Expert deals them, from what the seat knows.
            const TConnaissance kn = ConnaissanceDe(m.d, m.su, m.s);
            for (std::uint64_t e = 0; e < 3; ++e) {
                TGenerateurExpert g{GraineEchantillon(i, e)};
                std::array<std::int8_t, NB_CARTES + 1> lieux{};
                if (!TirerEchantillon(kn, g, lieux)) continue;
                THasard hs{static_cast<std::uint32_t>(g.Suivant())};
                TDonne d;
                TSuivi su;
                ConstruireEchantillon(m.d, m.su, kn, lieux, hs, d, su);
                int premier = 1;
                while (m.d.jouables[m.s][premier] != 1) ++premier;
                Comparer(d, su, o, premier, static_cast<std::uint32_t>(g.Suivant()),
                         ou + ", sample " + std::to_string(e));
                ++parties;
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
    EXPECT_GT(parties, 1000);
}

// Elimination is made again only where a card changed something: after every
// card of a play-out a full pass over every suit and observer finds nothing
// more to place and no count to mend.
TEST(JouerJusquAuBout, LeSuiviResteOuLEliminationLeLaisse) {
    const auto moments = Moments(48'000'000, 4);
    const TOptionsChoix o = Reglages(true);
    int cartes = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        TDonne d = moments[i].d;
        TSuivi su = moments[i].su;
        THasard h{static_cast<std::uint32_t>(i)};
        TEtatChoix etat;
        while (d.numeroPli >= 1 && d.numeroPli <= NB_PLIS) {
            const TPosition x = d.joueurCourant;
            std::uint32_t jouables = CartesJouablesDuSiege(d, x);
            if ((jouables & (jouables - 1)) != 0) {
                TContexteChoix c(d, su, etat, h, o, 0, x);
                ChoisirCarte(c);
                jouables = c.masqueJouables;
            }
            if (JouerCoup(d, su, etat, x, std::countr_zero(jouables))) FermerPliSuivi(d, su);
            TSuivi refait = su;
            DeduireLieux(refait);
            ASSERT_TRUE(refait == su) << "moment " << i << ", card " << cartes;
            ++cartes;
        }
    }
    EXPECT_GT(cartes, 1000);
}

}  // namespace
