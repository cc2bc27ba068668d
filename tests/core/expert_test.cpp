#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ai/expert.h"
#include "aides_jeu.h"
#include "contract/chien.h"
#include "contract/score.h"
#include "game/jeu_carte.h"
#include "partie/pilote.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/score_partie.h"
#include "situation.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

// A moment of a real deal when seat s is about to choose its card, its
// playable row set.
struct TMoment {
    TDonne donne;
    TSuivi suivi;
    TPosition s = 0;
};

// The first moment, over deals played from a fixed clock with every contract
// forced in turn, that `voulu` accepts; the seats play by the rules of
// `niveau` (0, the settings' default) or by those of level 4, learning.
TMoment TrouverMoment(const std::function<bool(const TDonne&, TPosition)>& voulu, bool pro = false) {
    JeuDeTest t(23'456'789);
    test::PreparerFenetre(t.jeu);
    if (pro) {
        t.jeu.options.niveau = 4;
        t.jeu.options.optionNiveauAdaptatif = 1;
        t.jeu.options.frequences.fill(100);
    }
    TPilote pilote(t.jeu);
    for (int n = 0; n < 400; ++n) {
        NouvelleDonne(t.jeu, false);
        test::ForcerContrat(t.jeu, n % 4 + 1, n / 4 % 4 + 1);
        for (int pas = 0; pas < 2000 && pilote.Pas(); ++pas) {
            const TDonne& d = t.jeu.donne;
            if (d.numeroPli < 1 || d.numeroPli > 18 || t.jeu.table.suite != TSuite::Aucune || t.jeu.table.ecartEnCours)
                continue;
            TMoment m{d, t.jeu.suivi, d.joueurCourant};
            CartesJouables(m.donne, m.s);
            if (voulu(m.donne, m.s)) return m;
        }
    }
    ADD_FAILURE() << "no such moment";
    return {};
}

int CarteDe(const TDonne& d, TPosition x, int slot) { return NumeroCarte(d.mains[x][slot]); }

// The place of every card in a deal: a seat, the dog, or played.
std::array<std::int8_t, NB_CARTES + 1> Lieux(const TDonne& d) {
    std::array<std::int8_t, NB_CARTES + 1> l{};
    l.fill(PLACE_INCONNUE);
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (const int n = NumeroCarte(d.mains[x][j]); n != 0)
                l[n] = d.mains[x][j].enMain ? static_cast<std::int8_t>(x) : PLACE_JOUEE;
    for (int j = 1; j <= 6; ++j)
        if (const int n = NumeroCarte(d.chien[j]); n != 0) l[n] = PLACE_CHIEN;
    return l;
}

// Whether a dealing of the cards fits the knowledge: known cards where they
// are known, every other card in a place it may go, every place full.
::testing::AssertionResult Respecte(const TConnaissance& k, const std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    std::array<int, 5> nb{};
    for (int n = 1; n <= NB_CARTES; ++n) {
        const int p = lieux[n];
        if (k.lieu[n] != PLACE_INCONNUE) {
            if (p != k.lieu[n])
                return ::testing::AssertionFailure() << "card " << n << " moved from " << int(k.lieu[n]);
            continue;
        }
        if (p < 0 || p > 4 || !(k.permis[n] & (1u << p)))
            return ::testing::AssertionFailure() << "card " << n << " in place " << p;
        ++nb[p];
    }
    if (nb != k.aDonner) return ::testing::AssertionFailure() << "places not filled as they should";
    return ::testing::AssertionSuccess();
}

bool ACoupe(const TDonne& d, TPosition x, TCouleur c) {
    for (int t = 1; t < d.numeroPli; ++t) {
        const TPosition l = d.historiquePlis[t].entame;
        const TCarte& entame = d.mains[l][d.historiquePlis[t].emplacement[l]];
        const TCarte& carte = d.mains[x][d.historiquePlis[t].emplacement[x]];
        if (x != l && entame.couleur == c && !EstExcuse(carte) && carte.couleur != c) return true;
    }
    return false;
}

bool SansAtoutMontre(const TDonne& d, TPosition x) {
    for (int t = 1; t < d.numeroPli; ++t) {
        const TPosition l = d.historiquePlis[t].entame;
        const TCarte& entame = d.mains[l][d.historiquePlis[t].emplacement[l]];
        const TCarte& carte = d.mains[x][d.historiquePlis[t].emplacement[x]];
        if (x != l && entame.couleur != AUCUNE && !EstExcuse(entame) && entame.couleur != carte.couleur &&
            carte.couleur != ATOUT)
            return true;
    }
    return false;
}

struct CasConnaissance {
    const char* nom;
    std::function<bool(const TDonne&, TPosition)> moment;
    // What every sample must show, beyond fitting the knowledge.
    std::function<void(const TDonne& reel, TPosition s, const std::array<std::int8_t, NB_CARTES + 1>&)> verifier;
};

// clang-format off
const CasConnaissance casConnaissance[] = {
    {"a seat showed a void",
     [](const TDonne& d, TPosition s) {
         for (int x = 1; x <= 4; ++x)
             if (x != s && ACoupe(d, x, PIQUE)) return d.numeroPli <= 10;
         return false;
     },
     [](const TDonne& d, TPosition s, const auto& lieux) {
         for (int x = 1; x <= 4; ++x)
             if (x != s && ACoupe(d, x, PIQUE)) {
                 for (int r = 1; r <= 14; ++r) EXPECT_NE(lieux[NumeroCarte({r, PIQUE, true})], x) << r;
             }
     }},
    {"a seat showed it has no trump",
     [](const TDonne& d, TPosition s) {
         for (int x = 1; x <= 4; ++x)
             if (x != s && SansAtoutMontre(d, x)) return true;
         return false;
     },
     [](const TDonne& d, TPosition s, const auto& lieux) {
         for (int x = 1; x <= 4; ++x)
             if (x != s && SansAtoutMontre(d, x)) {
                 for (int r = 1; r <= 21; ++r) EXPECT_NE(lieux[NumeroCarte({r, ATOUT, true})], x) << r;
             }
     }},
    {"the taker knows his own discard",
     [](const TDonne& d, TPosition s) { return s == d.preneur && d.contrat <= GARDE && d.numeroPli == 2; },
     [](const TDonne& d, TPosition, const auto& lieux) {
         for (int j = 1; j <= 6; ++j) EXPECT_EQ(lieux[NumeroCarte(d.chien[j])], PLACE_CHIEN);
     }},
    {"a defender places the dog it saw with the taker or in a discard without trumps or kings",
     [](const TDonne& d, TPosition s) { return s != d.preneur && d.contrat <= GARDE && d.numeroPli == 3; },
     [](const TDonne& d, TPosition, const auto& lieux) {
         for (int j = 1; j <= 6; ++j) {
             const int n = NumeroCarte(d.chienInitial[j]);
             if (lieux[n] != PLACE_JOUEE) {
                 EXPECT_TRUE(lieux[n] == d.preneur || lieux[n] == PLACE_CHIEN) << n;
             }
         }
         for (int n = 1; n <= NB_CARTES; ++n)
             if (lieux[n] == PLACE_CHIEN) {
                 EXPECT_TRUE(jeuDeCartes[n].couleur != ATOUT && jeuDeCartes[n].rang != ROI) << n;
             }
     }},
    {"the last trick",
     [](const TDonne& d, TPosition) { return d.numeroPli == 18 && d.nbCartesPli == 1; },
     [](const TDonne& d, TPosition s, const auto& lieux) {
         std::array<int, 5> main{};
         for (int n = 1; n <= NB_CARTES; ++n)
             if (lieux[n] >= 1 && lieux[n] <= 4) ++main[lieux[n]];
         for (int x = 1; x <= 4; ++x) EXPECT_EQ(main[x], x == d.entame ? 0 : 1) << x;
         (void)s;
     }},
};
// clang-format on

class Connaissance : public ::testing::TestWithParam<CasConnaissance> {};

// The truth always fits what the seat knows (no false deduction), every
// sample fits it too, and the sampled deal and tracking hold the same cards.
TEST_P(Connaissance, SamplesKeepToWhatTheSeatKnows) {
    const auto& cas = GetParam();
    const TMoment m = TrouverMoment(cas.moment);
    ASSERT_NE(m.s, 0);
    const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
    ASSERT_TRUE(Respecte(k, Lieux(m.donne))) << "the true deal";
    EXPECT_TRUE(k.suiviLu) << "the game's tracking agrees with the deal";
    TGenerateurExpert g{42};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    bool different = false;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        ASSERT_TRUE(Respecte(k, lieux)) << "sample " << i;
        cas.verifier(m.donne, m.s, lieux);
        different = different || lieux != Lieux(m.donne);
        TDonne d;
        TSuivi su;
        THasard h{static_cast<std::uint32_t>(i)};
        ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, d, su);
        ASSERT_EQ(Lieux(d), lieux) << "sample " << i;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) EXPECT_EQ(CarteDe(d, m.s, j), CarteDe(m.donne, m.s, j));
        // The sample's tracking is sound, and s knows in it what s knows in the game.
        EXPECT_EQ(ContradictionSuivi(su), "") << "sample " << i;
        EXPECT_EQ(su.lieuCarte[m.s], m.suivi.lieuCarte[m.s]) << "sample " << i;
        EXPECT_EQ(su.lieuAtout[m.s], m.suivi.lieuAtout[m.s]) << "sample " << i;
        EXPECT_EQ(su.possibles[m.s], m.suivi.possibles[m.s]) << "sample " << i;
        EXPECT_EQ(su.coupe[m.s], m.suivi.coupe[m.s]) << "sample " << i;
        EXPECT_EQ(su.sansAtout[m.s], m.suivi.sansAtout[m.s]) << "sample " << i;
        EXPECT_EQ(su.cartesDehors[m.s], m.suivi.cartesDehors[m.s]) << "sample " << i;
        EXPECT_EQ(su.atoutMaxDehors[m.s], m.suivi.atoutMaxDehors[m.s]) << "sample " << i;
        if (HasFailure()) return;
    }
    if (m.donne.numeroPli < 18) {
        EXPECT_TRUE(different) << "the samples never moved a card";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Expert, Connaissance, ::testing::ValuesIn(casConnaissance), [](const auto& info) {
    std::string nom;
    for (const char* c = info.param.nom; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nom += *c;
    return nom;
});
// clang-format on

// The dog is seen at PRISE and GARDE only: then a defender places its cards
// with the taker or in the discard, which holds no trump and no King, and
// the taker knows his discard; at GARDE SANS and GARDE CONTRE the dog is
// six unknown cards to everyone.
TEST(Expert, TheDogIsKnownAtPriseAndGardeOnly) {
    constexpr auto bit = [](int p) { return 1u << p; };
    for (TEnchere contrat : {PRISE, GARDE, GARDE_SANS, GARDE_CONTRE}) {
        const bool vu = contrat <= GARDE;
        const TMoment defense = TrouverMoment([contrat](const TDonne& d, TPosition s) {
            return d.contrat == contrat && s != d.preneur && d.numeroPli == 2 && d.nbCartesPli == 0;
        });
        ASSERT_NE(defense.s, 0) << "contract " << contrat;
        const TDonne& d = defense.donne;
        const TConnaissance k = ConnaissanceDe(d, defense.suivi, defense.s);
        EXPECT_EQ(k.aDonner[PLACE_CHIEN], 6) << "contract " << contrat;
        int ailleurs = 0;
        for (int j = 1; j <= 6; ++j) {
            const int n = NumeroCarte(d.chienInitial[j]);
            if (k.lieu[n] != PLACE_INCONNUE) continue;
            if (vu) {
                EXPECT_EQ(k.permis[n] & ~(bit(PLACE_CHIEN) | bit(d.preneur)), 0u)
                    << "contract " << contrat << ", dog card " << n;
            }
            ailleurs += (k.permis[n] & ~(bit(PLACE_CHIEN) | bit(d.preneur))) != 0;
        }
        if (!vu) {
            EXPECT_GT(ailleurs, 0) << "contract " << contrat << ": the dog was never shown";
        }
        int atoutsOuRoisAuChienPossibles = 0;
        for (int n = 1; n <= NB_CARTES; ++n) {
            const TCarte& c = jeuDeCartes[n];
            if (k.lieu[n] == PLACE_INCONNUE && (c.couleur == ATOUT || c.rang == ROI))
                atoutsOuRoisAuChienPossibles += (k.permis[n] & bit(PLACE_CHIEN)) != 0;
        }
        EXPECT_EQ(atoutsOuRoisAuChienPossibles > 0, !vu) << "contract " << contrat;

        const TMoment preneur = TrouverMoment([contrat](const TDonne& d, TPosition s) {
            return d.contrat == contrat && s == d.preneur && d.numeroPli <= 3;
        });
        ASSERT_NE(preneur.s, 0) << "contract " << contrat;
        const TConnaissance kp = ConnaissanceDe(preneur.donne, preneur.suivi, preneur.s);
        EXPECT_EQ(kp.aDonner[PLACE_CHIEN], vu ? 0 : 6) << "contract " << contrat;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(kp.lieu[NumeroCarte(preneur.donne.chien[j])], vu ? PLACE_CHIEN : PLACE_INCONNUE)
                << "contract " << contrat << ", discard card " << j;
        }
    }
}

// Cards that may only go to a few places are still dealt at once when the
// room left is tight: here every hidden card but one has a single place.
TEST(Echantillon, TightKnowledgeIsDealtWithoutFail) {
    TConnaissance k;
    k.s = 1;
    k.lieu.fill(PLACE_JOUEE);
    k.aDonner = {0, 0, 3, 3, 3};
    const std::uint8_t places[] = {0b00100, 0b00100, 0b01000, 0b01000, 0b10000, 0b10000, 0b11100, 0b01100, 0b11000};
    for (int i = 0; i < 9; ++i) {
        k.lieu[10 + i] = PLACE_INCONNUE;
        k.permis[10 + i] = places[i];
    }
    TGenerateurExpert g{7};
    std::array<int, 5> vus{};
    for (int i = 0; i < 300; ++i) {
        std::array<std::int8_t, NB_CARTES + 1> lieux{};
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        ASSERT_TRUE(Respecte(k, lieux));
        ++vus[lieux[16]];
    }
    // The free card goes to each seat in turn.
    EXPECT_GT(vus[2], 0);
    EXPECT_GT(vus[3], 0);
    EXPECT_GT(vus[4], 0);
    // No dealing exists when a seat must take more than it has room for.
    k.permis[18] = 0b00100;
    k.permis[17] = 0b00100;
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    EXPECT_FALSE(TirerEchantillon(k, g, lieux));
}

bool PlusieursJouables(const TDonne& d, TPosition s) {
    int n = 0;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) n += d.jouables[s][j];
    return n >= 3;
}

// A forced card costs no draw; a choice costs exactly one.
TEST(Expert, OneDrawPerChoiceAndNoneForAForcedCard) {
    for (bool force : {true, false}) {
        const TMoment m = TrouverMoment([force](const TDonne& d, TPosition s) {
            int n = 0;
            for (int j = 1; j <= NB_CARTES_MAIN; ++j) n += d.jouables[s][j];
            return force ? n == 1 && d.numeroPli < 18 : n >= 3 && d.numeroPli >= 12;
        });
        JeuDeTest t;
        t.jeu.donne = m.donne;
        t.jeu.suivi = m.suivi;
        t.jeu.options.niveau = NIVEAU_EXPERT;
        t.jeu.reglagesExpert.budget = 4;
        t.jeu.hasard.graine = 12345;
        THasard attendu = t.jeu.hasard;
        if (!force) attendu.HasardDe(2'147'483'647);
        const int k = EmplacementOrdinateur(t.jeu, m.s);
        EXPECT_EQ(t.jeu.hasard.graine, attendu.graine) << (force ? "forced" : "choice");
        EXPECT_EQ(m.donne.jouables[m.s][k], 1);
    }
}

// The same deal and seed give the same choice and the same totals, on one
// thread or several; another seed may weigh the cards otherwise.
TEST(Expert, SameSeedSameChoiceWhateverTheThreads) {
    const TMoment m =
        TrouverMoment([](const TDonne& d, TPosition s) { return d.numeroPli == 6 && PlusieursJouables(d, s); });
    TOptions o;
    o.niveau = NIVEAU_EXPERT;
    TAvisExpert a, b, c;
    const int k1 = ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 99, {12, 1}, &a);
    const int k2 = ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 99, {12, 3}, &b);
    ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 100, {12, 1}, &c);
    EXPECT_EQ(k1, k2);
    EXPECT_EQ(a.somme, b.somme);
    // Half the samples weigh every card, the play-outs left the better half.
    int candidats = 0, finalistes = 0;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
        candidats += a.candidat[j] ? 1 : 0;
        finalistes += a.finaliste[j] ? 1 : 0;
        EXPECT_TRUE(a.candidat[j] || !a.finaliste[j]);
    }
    ASSERT_GE(candidats, 3);
    EXPECT_EQ(finalistes, (candidats + 1) / 2);
    EXPECT_EQ(a.echantillons, 6 + 6 * candidats / finalistes);
    EXPECT_EQ(a.parties, 6 * candidats + (a.echantillons - 6) * finalistes);
    EXPECT_NE(a.somme, c.somme);
    // The chosen card has the best total of the finalists, the first of equal
    // ones; a card left out had a total after the first half no better than theirs.
    EXPECT_TRUE(a.finaliste[k1]);
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
        if (!a.finaliste[j]) continue;
        EXPECT_LE(a.somme[j], a.somme[k1]);
        if (j < k1) {
            EXPECT_LT(a.somme[j], a.somme[k1]);
        }
    }
}

// The card's samples fit the auction too: the same choice weighs the cards
// otherwise when the bids are not read.
TEST(Expert, TheCardsSamplesFitTheAuction) {
    const TMoment m = TrouverMoment(
        [](const TDonne& d, TPosition s) { return d.numeroPli == 3 && s != d.preneur && PlusieursJouables(d, s); });
    TOptions o;
    o.niveau = NIVEAU_EXPERT;
    TReglagesExpert lues{12, 1}, ignorees{12, 1};
    ignorees.lireEncheres = false;
    TAvisExpert a, b;
    ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 9, lues, &a);
    ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 9, ignorees, &b);
    EXPECT_NE(a.somme, b.somme);
}

// Two cards both go to the second half of the samples; on equal totals the
// first in hand order is played.
TEST(Expert, TwoCardsAreBothWeighedToTheEndAndTiesKeepTheHandsOrder) {
    TOptions o;
    o.niveau = NIVEAU_EXPERT;
    TAvisExpert a;
    int egaux = 0;
    const TMoment m = TrouverMoment([&](const TDonne& d, TPosition s) {
        int n = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) n += d.jouables[s][j];
        if (n != 2 || d.numeroPli < 16) return false;
        ChoisirCarteExpert(d, TSuivi{}, o, 0, s, 5, {8, 1}, &a);
        int candidats = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) candidats += a.candidat[j] ? 1 : 0;
        if (candidats != 2) return false;
        int premier = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (a.candidat[j]) {
                if (premier == 0) premier = j;
                else egaux = a.somme[j] == a.somme[premier] ? premier : 0;
            }
        return egaux != 0;
    });
    ASSERT_NE(m.s, 0);
    // The same choice again, on the same knowledge (the deal's own record).
    TAvisExpert b;
    const int k = ChoisirCarteExpert(m.donne, TSuivi{}, o, 0, m.s, 5, {8, 1}, &b);
    int finalistes = 0;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) finalistes += b.finaliste[j] ? 1 : 0;
    EXPECT_EQ(finalistes, 2);
    EXPECT_EQ(b.echantillons, 8);
    EXPECT_EQ(b.parties, 16);
    ASSERT_EQ(b.somme, a.somme);
    EXPECT_EQ(k, egaux) << "equal totals: the first in hand order";
}

// Two playable cards of a suit, both worth the least, with nothing between
// them another seat may hold, play alike: only the first in hand order is
// weighed. With a card between them in a hidden hand, both are.
TEST(Expert, CardsThatPlayAlikeAreWeighedOnce) {
    for (const bool cacheeEntre : {false, true}) {
        int premiere = 0, seconde = 0;
        const TMoment m = TrouverMoment([&](const TDonne& d, TPosition s) {
            if (d.numeroPli > 14 || !PlusieursJouables(d, s) || d.nbCartesPli != 0) return false;
            for (int a = 1; a <= NB_CARTES_MAIN; ++a)
                for (int b = a + 1; b <= NB_CARTES_MAIN; ++b) {
                    const TCarte &ca = d.mains[s][a], &cb = d.mains[s][b];
                    if (d.jouables[s][a] != 1 || d.jouables[s][b] != 1 || ca.couleur != cb.couleur ||
                        DemiPoints(ca) != 1 || DemiPoints(cb) != 1 || EstBout(ca) || EstBout(cb))
                        continue;
                    const int bas = std::min(ca.rang, cb.rang), haut = std::max(ca.rang, cb.rang);
                    bool ailleurs = false;
                    for (TPosition x = 1; x <= 4; ++x)
                        for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
                            const TCarte& c = d.mains[x][j];
                            ailleurs = ailleurs ||
                                       (x != s && c.enMain && c.couleur == ca.couleur && c.rang > bas && c.rang < haut);
                        }
                    if ((cacheeEntre && ailleurs) || (!cacheeEntre && haut == bas + 1)) {
                        premiere = a;
                        seconde = b;
                        return true;
                    }
                }
            return false;
        });
        ASSERT_NE(premiere, 0);
        TOptions o;
        TAvisExpert avis;
        ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 3, {6, 1}, &avis);
        EXPECT_TRUE(avis.candidat[premiere]);
        EXPECT_EQ(avis.candidat[seconde], cacheeEntre) << "trick " << m.donne.numeroPli;
        if (!cacheeEntre) {
            EXPECT_EQ(avis.somme[seconde], 0);
        }
    }
}

// Expert never reads the other hands: dealing them otherwise, as the seat's
// knowledge allows, leaves every total as it was.
TEST(Expert, TheHiddenHandsDoNotChangeTheChoice) {
    for (int pli : {3, 9, 15}) {
        const TMoment m = TrouverMoment(
            [pli](const TDonne& d, TPosition s) { return d.numeroPli == pli && PlusieursJouables(d, s); });
        const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
        TGenerateurExpert g{5};
        std::array<std::int8_t, NB_CARTES + 1> lieux{};
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        TDonne autre;
        TSuivi suiviAutre;
        THasard h{1};
        ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, autre, suiviAutre);
        ASSERT_NE(Lieux(autre), Lieux(m.donne));
        TOptions o;
        TAvisExpert a, b;
        const int k1 = ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 7, {8, 1}, &a);
        // The other deal comes with its own tracking, true positions and all.
        const int k2 = ChoisirCarteExpert(autre, suiviAutre, o, 0, m.s, 7, {8, 1}, &b);
        EXPECT_EQ(k1, k2) << "trick " << pli;
        EXPECT_EQ(a.somme, b.somme) << "trick " << pli;
    }
}

// A seat that sees every hand (the simulator's measure of what the hidden
// cards cost) places each card where it truly is, and its totals follow the
// true deal: another deal of the same view weighs otherwise. Its choice still
// hangs on the seed alone, whatever the threads.
TEST(Expert, AnAllSeeingSeatWeighsTheTrueDeal) {
    for (int pli : {1, 9}) {
        const TMoment m = TrouverMoment([pli](const TDonne& d, TPosition s) {
            return d.numeroPli == pli && d.nbCartesPli == 1 && PlusieursJouables(d, s);
        });
        const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
        EXPECT_EQ(LieuxReels(m.donne, k), Lieux(m.donne)) << "trick " << pli;
        TGenerateurExpert g{5};
        std::array<std::int8_t, NB_CARTES + 1> lieux{};
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        TDonne autre;
        TSuivi suiviAutre;
        THasard h{1};
        ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, autre, suiviAutre);
        TOptions o;
        TReglagesExpert voit{8, 1};
        voit.voyant = m.s;
        TAvisExpert a, b, c;
        const int k1 = ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 7, voit, &a);
        ChoisirCarteExpert(autre, suiviAutre, o, 0, m.s, 7, voit, &b);
        EXPECT_NE(a.somme, b.somme) << "trick " << pli;
        voit.fils = 3;
        EXPECT_EQ(ChoisirCarteExpert(m.donne, m.suivi, o, 0, m.s, 7, voit, &c), k1) << "trick " << pli;
        EXPECT_EQ(a.somme, c.somme) << "trick " << pli;
    }
}

// A play-out plays the computer seats' rules: at trick 17 the holder of
// the Excuse plays it (rule 1) rather than its trump; and it draws only
// where a seat has a choice, none for the last trick's forced cards.
TEST(Expert, PlayOutPlaysByTheRulesAndDrawsOnlyForAChoice) {
    test::Situation s({"T5 EX", "T7 2P", "T8 3P", "T9 4P"}, "", 2, GARDE_SANS);
    TDonne d = s.donne();
    d.numeroPli = 17;
    TSuivi su = s.suivi();
    THasard h{5};
    JouerJusquAuBout(d, su, s.options(), 0, h, 0, 4);
    EXPECT_EQ(d.numeroPli, 19);
    EXPECT_EQ(d.historiquePlis[17].emplacement[1], s.Emplacement(1, "EX"));
    EXPECT_EQ(d.historiquePlis[18].emplacement[1], s.Emplacement(1, "T5"));

    TDonne dernier = s.donne();
    dernier.numeroPli = 18;
    for (int x = 1; x <= 4; ++x) dernier.mains[x][2].enMain = false;
    TSuivi suDernier = s.suivi();
    THasard sansTirage{5};
    JouerJusquAuBout(dernier, suDernier, s.options(), 0, sansTirage, 0, 4);
    EXPECT_EQ(dernier.numeroPli, 19);
    EXPECT_EQ(sansTirage.graine, 5u) << "a forced card draws nothing";
}

// A play-out ends the deal whole: every card played once, the pack's points
// and the three oudlers counted.
TEST(Expert, PlayOutEndsTheDealWhole) {
    const TMoment m = TrouverMoment([](const TDonne& d, TPosition) { return d.numeroPli == 4 && d.nbCartesPli == 2; });
    const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
    TGenerateurExpert g{11};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    ASSERT_TRUE(TirerEchantillon(k, g, lieux));
    TDonne d;
    TSuivi su;
    THasard h{3};
    ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, d, su);
    TOptions o;
    const int r = JouerJusquAuBout(d, su, o, 0, h);
    EXPECT_EQ(d.numeroPli, 19);
    EXPECT_EQ(d.demiPointsPreneur + d.demiPointsDefense, DEMI_POINTS_PAQUET);
    EXPECT_EQ(d.boutsPreneur + d.boutsDefense, 3);
    EXPECT_EQ(r, DetaillerScore(d, 0).final);
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) EXPECT_FALSE(d.mains[x][j].enMain);
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(su.nbAtouts[x], 0);
}

}  // namespace

namespace {

// Card advice leaves the game's generator and deal alone, names a playable
// card, and stays the same while nothing moves.
TEST(Expert, AdviceTouchesNeitherTheGeneratorNorTheDeal) {
    const TMoment m =
        TrouverMoment([](const TDonne& d, TPosition s) { return d.numeroPli == 7 && PlusieursJouables(d, s); });
    JeuDeTest t;
    t.jeu.donne = m.donne;
    t.jeu.suivi = m.suivi;
    t.jeu.reglagesExpert.budget = 6;
    t.jeu.donne.jouables[m.s].fill(0);
    t.jeu.hasard.graine = 777;
    const int k = ConseilExpert(t.jeu, m.s);
    EXPECT_EQ(m.donne.jouables[m.s][k], 1);
    EXPECT_EQ(ConseilExpert(t.jeu, m.s), k);
    EXPECT_EQ(t.jeu.hasard.graine, 777u);
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) EXPECT_EQ(t.jeu.donne.jouables[m.s][j], 0);
}

}  // namespace

namespace {

int AtoutsEnMain(const std::array<std::int8_t, NB_CARTES + 1>& lieux, TPosition x) {
    int n = 0;
    for (int r = 0; r <= 21; ++r) n += lieux[NumeroCarte({r, ATOUT, true})] == x ? 1 : 0;
    return n;
}

// The user who declared a handful keeps, in every sample, at least the
// trump-suit cards it showed, less those played since.
TEST(Echantillon, TheUsersHandfulStaysInHisHand) {
    const TMoment m = TrouverMoment([](const TDonne& d, TPosition s) {
        int n = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) n += d.mains[d.positionHumain][j].couleur == ATOUT ? 1 : 0;
        return s != d.positionHumain && d.numeroPli == 3 && n >= 10;
    });
    ASSERT_NE(m.s, 0);
    const TPosition h = m.donne.positionHumain;
    int joues = 0;
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        joues += m.donne.mains[h][j].couleur == ATOUT && !m.donne.mains[h][j].enMain;
    const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s, 1);
    EXPECT_EQ(k.atoutsPoignee, 10 - joues);
    const TConnaissance sans = ConnaissanceDe(m.donne, m.suivi, m.s, 0);
    TGenerateurExpert g{3};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    int moins = 0;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        ASSERT_TRUE(Respecte(k, lieux));
        EXPECT_GE(AtoutsEnMain(lieux, h), 10 - joues) << "sample " << i;
        ASSERT_TRUE(TirerEchantillon(sans, g, lieux));
        moins += AtoutsEnMain(lieux, h) < 10 - joues ? 1 : 0;
    }
    // Without the handful the samples seldom give the user so many.
    EXPECT_GT(moins, 100);
}

}  // namespace

namespace {

// The first trick before the moment at which seat x led a trump above the
// Petit while it still held a plain card; 0 none.
int PliOuAtoutEntame(const TDonne& d, TPosition x) {
    for (int t = 1; t < d.numeroPli; ++t) {
        if (d.historiquePlis[t].entame != x) continue;
        const TCarte& c = d.mains[x][d.historiquePlis[t].emplacement[x]];
        if (!EstAtoutVrai(c) || EstPetit(c)) continue;
        for (int u = t; u <= NB_PLIS; ++u) {
            const int e = u < d.numeroPli ? d.historiquePlis[u].emplacement[x] : 0;
            if (e >= 1 && d.mains[x][e].couleur != ATOUT) return t;
        }
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (d.mains[x][j].enMain && d.mains[x][j].couleur != ATOUT) return t;
    }
    return 0;
}

// The settings the moments of Pro seats were played with.
TOptions OptionsPro() {
    TOptions o;
    o.niveau = 4;
    o.optionNiveauAdaptatif = 1;
    o.frequences.fill(100);
    return o;
}

// Every seat but s read by the Pro rules, as surely as a computer seat is.
TLectureJeu LecturePro(const TOptions& o, TPosition s) {
    TLectureJeu l;
    l.options = &o;
    for (int x = 1; x <= 4; ++x)
        if (x != s) {
            l.niveau[x] = 4;
            l.doute[x] = 0.1;
        }
    return l;
}

// The log of how likely the plays seen were with the cards at `lieux`,
// averaged over a few draws of the rules.
double Vraisemblance(const TMoment& m, const TConnaissance& k, const TLectureJeu& lecture,
                     const std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    double somme = 0;
    for (std::uint32_t graine = 1; graine <= 8; ++graine) {
        TLectureJeu l = lecture;
        TDonne d;
        TSuivi su;
        THasard h{graine};
        ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, d, su, &l);
        somme += l.logVraisemblance;
    }
    return somme / 8;
}

const int kPetit = NumeroCarte(TCarte{1, ATOUT, true});

struct CasLecture {
    const char* nom;
    // The moment, and the seat x whose play tells something.
    std::function<TPosition(const TDonne&, TPosition)> moment;
    // The true deal changed so that x holds what its play makes unlikely;
    // false when the knowledge does not let it.
    std::function<bool(const TConnaissance&, TPosition, std::array<std::int8_t, NB_CARTES + 1>&)> changer;
};

// Card n to seat x, in exchange for a plain card of x hidden from k.s.
bool Donner(const TConnaissance& k, TPosition x, int n, std::array<std::int8_t, NB_CARTES + 1>& lieux) {
    const int y = lieux[n];
    if (k.lieu[n] != PLACE_INCONNUE || y == x || !(k.permis[n] & (1u << x))) return false;
    for (int autre = 1; autre <= NB_CARTES; ++autre)
        if (lieux[autre] == x && k.lieu[autre] == PLACE_INCONNUE && jeuDeCartes[autre].couleur != ATOUT &&
            (k.permis[autre] & (1u << y))) {
            lieux[autre] = static_cast<std::int8_t>(y);
            lieux[n] = static_cast<std::int8_t>(x);
            return true;
        }
    return false;
}

// clang-format off
const CasLecture casLecture[] = {
    // A defender holding the Petit leads no trump while it has another card.
    {"a defender who led a trump while holding a plain card seldom holds the Petit",
     [](const TDonne& d, TPosition s) -> TPosition {
         if (d.numeroPli < 4 || d.numeroPli > 12) return 0;
         TPosition petit = 0;
         for (int y = 1; y <= 4; ++y)
             for (int j = 1; j <= NB_CARTES_MAIN; ++j)
                 if (d.mains[y][j].enMain && EstPetit(d.mains[y][j])) petit = y;
         for (int x = 1; x <= 4; ++x)
             if (x != s && x != d.preneur && petit != 0 && petit != s && petit != x && PliOuAtoutEntame(d, x) != 0)
                 return x;
         return 0;
     },
     [](const TConnaissance& k, TPosition x, auto& lieux) { return Donner(k, x, kPetit, lieux); }},
};
// clang-format on

class Lecture : public ::testing::TestWithParam<CasLecture> {};

// The true deal, played by the rules, weighs far more than the same deal
// with a card moved where the play seen makes it unlikely.
TEST_P(Lecture, AnUnlikelyHoldingWeighsLess) {
    const auto& cas = GetParam();
    TPosition x = 0;
    const TMoment m = TrouverMoment([&](const TDonne& d, TPosition s) { return (x = cas.moment(d, s)) != 0; }, true);
    ASSERT_NE(x, 0);
    const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
    const TOptions o = OptionsPro();
    const TLectureJeu lecture = LecturePro(o, m.s);
    auto change = Lieux(m.donne);
    ASSERT_TRUE(cas.changer(k, x, change));
    ASSERT_TRUE(Respecte(k, change));
    EXPECT_LT(Vraisemblance(m, k, lecture, change), Vraisemblance(m, k, lecture, Lieux(m.donne)) - 1.0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Expert, Lecture, ::testing::ValuesIn(casLecture), [](const auto& info) {
    std::string nom;
    for (const char* c = info.param.nom; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nom += *c;
    return nom;
});
// clang-format on

// Weighed by how likely the plays seen were, the samples still fit what the
// seat knows, never give a seat a suit it showed out of, and put more of
// the hidden cards where they truly are than the draw alone.
TEST(Lecture, WeighedSamplesComeNearerTheTruth) {
    for (const int pli : {5, 10}) {
        TPosition coupe = 0;
        const TMoment m = TrouverMoment(
            [&](const TDonne& d, TPosition s) {
                if (d.numeroPli != pli || !PlusieursJouables(d, s)) return false;
                for (int x = 1; x <= 4; ++x)
                    if (x != s && ACoupe(d, x, PIQUE)) coupe = x;
                return coupe != 0;
            },
            true);
        ASSERT_NE(coupe, 0);
        const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
        const TOptions o = OptionsPro();
        const TLectureJeu lecture = LecturePro(o, m.s);
        const auto vrais = Lieux(m.donne);
        std::array<int, 2> justes{};
        for (const int candidats : {1, 8}) {
            TGenerateurExpert g{17};
            for (int i = 0; i < 200; ++i) {
                std::array<std::int8_t, NB_CARTES + 1> lieux{};
                TDonne d;
                TSuivi su;
                ASSERT_TRUE(TirerEchantillonLu(m.donne, m.suivi, k, lecture, candidats, g, lieux, d, su));
                ASSERT_TRUE(Respecte(k, lieux)) << "sample " << i;
                ASSERT_EQ(Lieux(d), lieux) << "sample " << i;
                EXPECT_EQ(ContradictionSuivi(su), "") << "sample " << i;
                for (int r = 1; r <= 14; ++r) EXPECT_NE(lieux[NumeroCarte({r, PIQUE, true})], coupe);
                for (int n = 1; n <= NB_CARTES; ++n)
                    justes[candidats > 1] += k.lieu[n] == PLACE_INCONNUE && lieux[n] == vrais[n] ? 1 : 0;
            }
        }
        EXPECT_GT(justes[1], justes[0] * 21 / 20) << "trick " << pli;
    }
}

// Whether the discard of a sample is one the taker's rules make from its 24
// cards, over a few of their draws.
bool EcartDesRegles(const TDonne& d) {
    TRangee r = Fusionner(d, d.preneur);
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) r.cartes[p].enMain = true;
    for (std::uint32_t graine = 1; graine <= 8; ++graine) {
        THasard h{graine};
        const auto choisi = ChoixEcartOrdinateur(h, r);
        bool meme = true;
        for (int p = 1; p <= NB_CARTES_RANGEE; ++p) meme = meme && choisi[p] == (r.origine[p] > NB_CARTES_MAIN);
        if (meme) return true;
    }
    return false;
}

// A defender who saw the dog go to a computer taker deals the hidden discard
// as the taker's rules would make it from the sample's cards, whenever what
// it knows lets it: far more of its samples then hold such a discard, and
// every one still fits its knowledge.
TEST(Lecture, TheHiddenDiscardIsTheTakersRules) {
    for (const TEnchere contrat : {PRISE, GARDE}) {
        const TMoment m = TrouverMoment(
            [contrat](const TDonne& d, TPosition s) {
                return d.contrat == contrat && s != d.preneur && d.numeroPli == 2 && PlusieursJouables(d, s);
            },
            true);
        ASSERT_NE(m.s, 0);
        const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
        const TOptions o = OptionsPro();
        TLectureJeu lecture = LecturePro(o, m.s);
        std::array<int, 2> selonRegles{};
        for (const bool refaire : {false, true}) {
            lecture.ecartDesRegles[m.donne.preneur] = refaire;
            TGenerateurExpert g{29};
            for (int i = 0; i < 40; ++i) {
                std::array<std::int8_t, NB_CARTES + 1> lieux{};
                TDonne d;
                TSuivi su;
                ASSERT_TRUE(TirerEchantillonLu(m.donne, m.suivi, k, lecture, 1, g, lieux, d, su));
                ASSERT_TRUE(Respecte(k, lieux)) << "sample " << i;
                ASSERT_EQ(Lieux(d), lieux) << "sample " << i;
                selonRegles[refaire] += EcartDesRegles(d) ? 1 : 0;
            }
        }
        EXPECT_GE(selonRegles[1], selonRegles[0] + 10) << "contract " << contrat;
    }
}

// The weighed draw is the generator's alone: the same seed keeps the same
// deal; one candidate is the plain draw, its tracking built alike.
TEST(Lecture, TheWeighedDrawDependsOnTheSeedAlone) {
    const TMoment m =
        TrouverMoment([](const TDonne& d, TPosition s) { return d.numeroPli == 8 && PlusieursJouables(d, s); }, true);
    const TConnaissance k = ConnaissanceDe(m.donne, m.suivi, m.s);
    const TOptions o = OptionsPro();
    const TLectureJeu lecture = LecturePro(o, m.s);
    std::array<std::int8_t, NB_CARTES + 1> a{}, b{}, seul{};
    TDonne da, db, dseul;
    TSuivi sa, sb, sseul;
    TGenerateurExpert ga{5}, gb{5}, gseul{5};
    ASSERT_TRUE(TirerEchantillonLu(m.donne, m.suivi, k, lecture, 6, ga, a, da, sa));
    ASSERT_TRUE(TirerEchantillonLu(m.donne, m.suivi, k, lecture, 6, gb, b, db, sb));
    EXPECT_EQ(a, b);
    EXPECT_EQ(ga.etat, gb.etat);
    ASSERT_TRUE(TirerEchantillonLu(m.donne, m.suivi, k, lecture, 1, gseul, seul, dseul, sseul));
    TGenerateurExpert g{5};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    ASSERT_TRUE(TirerEchantillon(k, g, lieux));
    EXPECT_EQ(seul, lieux);
    TDonne d;
    TSuivi su;
    THasard h{static_cast<std::uint32_t>(g.Suivant())};
    ConstruireEchantillon(m.donne, m.suivi, k, lieux, h, d, su);
    EXPECT_EQ(Lieux(d), Lieux(dseul));
    EXPECT_EQ(su.lieuCarte, sseul.lieuCarte);
    EXPECT_EQ(g.etat, gseul.etat);
}

}  // namespace
