// Expert's review of the user's play, on whole deals played by the driver:
// the decisions it finds, the same figures every time and on any threads,
// samples that see only what the user saw, and a review that stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <tuple>

#include "ai/expert_enchere.h"
#include "ai/revue.h"
#include "aides_jeu.h"
#include "contract/poignee.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/pilote.h"
#include "partie/table/chien_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

// Few samples: the point here is what is weighed and how, not how well.
constexpr TReglagesRevue kRapide{4, 1};

struct CasDonne {
    const char* nom;
    std::int64_t horloge;
    TPosition preneur;
    TEnchere contrat;
    int force = 0;         // optionForceMain of the deal
    bool poignee = false;  // seat 1 is offered a handful and declares the highest
};

void PrintTo(const CasDonne& c, std::ostream* os) { *os << c.nom; }

// A deal played to its end by the driver at level 4, seat 1 by the same
// rules, its auction forced: `preneur` holds `contrat`, the others pass.
// For a handful, the first clock from c.horloge on whose deal gives seat 1
// one to declare.
TDonneARevoir Jouer(const CasDonne& c) {
    for (std::int64_t horloge = c.horloge;; horloge += 1000) {
        JeuDeTest t(horloge);
        test::PreparerFenetre(t.jeu);
        t.jeu.options.niveau = 4;
        t.jeu.options.optionForceMain = c.force;
        t.jeu.options.optionProposePoignee = c.poignee ? 1 : 0;
        TPilote pilote(t.jeu);
        pilote.declarerPoignee = c.poignee;
        NouvelleDonne(t.jeu, false);
        test::ForcerContrat(t.jeu, c.preneur, c.contrat);
        EXPECT_EQ(pilote.JouerDonne(), TFinDonne::Jouee) << c.nom;
        if (c.poignee && t.jeu.contrat.poignee == 0 && horloge < c.horloge + 200'000) continue;
        return {t.jeu.donne, t.jeu.contrat.poignee, c.poignee, 4, {}};
    }
}

// clang-format off
const CasDonne cas[] = {
    {"PriseDuJoueur", 41'000'000, 1, PRISE},
    {"GardeDuJoueur", 41'500'000, 1, GARDE},
    {"GardeSansDuJoueur", 42'000'000, 1, GARDE_SANS},
    {"EnDefense", 43'000'000, 3, GARDE},
    {"PoigneeDeclaree", 44'000'000, 1, GARDE_CONTRE, 6, true},
};
// clang-format on

void ExpectMemes(const TRevue& a, const TRevue& b) {
    ASSERT_EQ(a.decisions.size(), b.decisions.size());
    for (size_t i = 0; i < a.decisions.size(); ++i) {
        const TDecision &x = a.decisions[i], &y = b.decisions[i];
        EXPECT_EQ(x.genre, y.genre) << i;
        EXPECT_EQ(x.carteExpert, y.carteExpert) << i;
        EXPECT_EQ(x.enchereExpert, y.enchereExpert) << i;
        EXPECT_EQ(x.poigneeExpert, y.poigneeExpert) << i;
        EXPECT_EQ(x.ecartExpert, y.ecartExpert) << i;
        EXPECT_EQ(x.gain, y.gain) << i;
        EXPECT_EQ(x.echantillons, y.echantillons) << i;
    }
}

// With the advice on, the user puts aside the six cards it stars and plays
// every card it raises. The advice and the review weigh on samples of
// their own, with settings of their own: the review, on that deal as the
// game gives it, holds Expert of the advice's mind at each of them, and
// blames none.
TEST(Revue, AChoiceTakenFromTheAdviceIsNeverBlamed) {
    for (const int niveau : {4, 5}) {
        SCOPED_TRACE(niveau);
        JeuDeTest t(41'500'000);
        auto& j = t.jeu;
        test::PreparerFenetre(j);
        j.options.niveau = niveau;
        j.options.optionConseilCarte = 1;
        j.reglagesExpert.budget = 6;
        TPilote pilote(j);
        NouvelleDonne(j, false);
        test::ForcerContrat(j, 1, GARDE);
        int cartes = 0;
        bool ecart = false;
        for (int n = 0; n < 100000 && !DonneFinie(j.donne); ++n) {
            if (j.table.ecartEnCours) {
                int p = 1;
                while (p <= NB_CARTES_RANGEE && !(j.fenetre.Carte3D[p].visible && j.fenetre.Carte3D[p].conseil &&
                                                  !j.contrat.selectionEcart[static_cast<std::size_t>(p)]))
                    ++p;
                if (p <= NB_CARTES_RANGEE) {
                    ChoisirCarteEcart(j, p);
                    continue;
                }
                ASSERT_EQ(j.contrat.nbCartesEcart, NB_CARTES_CHIEN) << "six cards starred";
                ValiderEcart(j);
                ecart = true;
                continue;
            }
            if (HumainPeutJouer(j)) {
                ASSERT_NE(j.fenetre.carteConseillee, 0);
                JeuHumain(j, j.fenetre.carteConseillee);
                ++cartes;
                continue;
            }
            ASSERT_TRUE(pilote.Pas());
        }
        ASSERT_TRUE(DonneFinie(j.donne));
        ASSERT_TRUE(ecart);
        ASSERT_EQ(cartes, NB_PLIS);
        const TRevue revue = RevoirDonne(DonneJouee(j), kRapide);
        ASSERT_TRUE(revue.complete);
        int pesees = 0;
        for (const TDecision& x : revue.decisions) {
            if (x.genre == TGenreDecision::Ecart) EXPECT_EQ(x.ecartExpert, x.ecart);
            else if (x.genre == TGenreDecision::Carte) EXPECT_EQ(x.carteExpert, x.carte) << "trick " << x.pli;
            else continue;
            EXPECT_EQ(x.gain, 0);
            ++pesees;
        }
        EXPECT_GT(pesees, 5);
    }
}

class RevueDeDonne : public ::testing::TestWithParam<CasDonne> {};

// Each of the user's decisions once, in the order made, holding what the
// user did: the bid, the discard of a dog taken, the handful offered, and
// every card that had another beside it.
TEST_P(RevueDeDonne, FindsEveryDecisionOfTheUserInOrder) {
    const TDonneARevoir r = Jouer(GetParam());
    const TDonne& d = r.donne;
    const TRevue revue = RevoirDonne(r, kRapide);
    ASSERT_TRUE(revue.complete);
    ASSERT_EQ(static_cast<int>(revue.decisions.size()), NombreDecisions(r));
    size_t i = 0;
    ASSERT_EQ(revue.decisions[i].genre, TGenreDecision::Enchere);
    EXPECT_EQ(revue.decisions[i++].enchere, d.encheres[1]);
    if (d.preneur == 1 && (d.contrat == PRISE || d.contrat == GARDE)) {
        ASSERT_EQ(revue.decisions[i].genre, TGenreDecision::Ecart);
        std::array<TCarte, 7> ecart = d.chien;
        std::sort(ecart.begin() + 1, ecart.end(), VientAvant);
        EXPECT_EQ(revue.decisions[i++].ecart, ecart);
    }
    if (GetParam().poignee) {
        ASSERT_EQ(revue.decisions[i].genre, TGenreDecision::Poignee);
        EXPECT_GE(r.poignee, 1);
        EXPECT_EQ(revue.decisions[i++].poignee, r.poignee);
    }
    int pli = 0;
    for (; i < revue.decisions.size(); ++i) {
        const TDecision& x = revue.decisions[i];
        ASSERT_EQ(x.genre, TGenreDecision::Carte) << i;
        EXPECT_GT(x.pli, pli) << "one card per trick, in order";
        pli = x.pli;
        EXPECT_EQ(x.carte, d.mains[1][d.historiquePlis[x.pli].emplacement[1]]) << "trick " << x.pli;
    }
    EXPECT_GE(revue.decisions.size(), 8u) << "most tricks leave a choice";
}

// Where Expert would have done the same, nothing is weighed and nothing is
// owed; where it differs, both are played out on the same samples.
TEST_P(RevueDeDonne, WeighsOnlyWhatDiffers) {
    const TRevue revue = RevoirDonne(Jouer(GetParam()), kRapide);
    int differentes = 0;
    for (const TDecision& x : revue.decisions) {
        const bool meme = x.genre == TGenreDecision::Carte     ? x.carte == x.carteExpert
                          : x.genre == TGenreDecision::Enchere ? x.enchere == x.enchereExpert
                          : x.genre == TGenreDecision::Ecart   ? x.ecart == x.ecartExpert
                                                               : x.poignee == x.poigneeExpert;
        if (meme) {
            EXPECT_EQ(x.gain, 0);
            EXPECT_EQ(x.echantillons, 0);
        } else {
            // A bid or a discard weighs on more samples than a card.
            const bool contrat = x.genre == TGenreDecision::Enchere || x.genre == TGenreDecision::Ecart;
            EXPECT_EQ(x.echantillons, kRapide.budget * (contrat ? FACTEUR_BUDGET_CONTRAT : 1));
            ++differentes;
        }
    }
    EXPECT_GT(differentes, 0) << "the Pro rules and Expert part somewhere";
}

// The same deal gives the same figures twice, and on one thread or several.
TEST_P(RevueDeDonne, SameFiguresTwiceAndOnAnyThreads) {
    const TDonneARevoir r = Jouer(GetParam());
    const TRevue un = RevoirDonne(r, kRapide);
    ExpectMemes(un, RevoirDonne(r, kRapide));
    ExpectMemes(un, RevoirDonne(r, {kRapide.budget, 3}));
}

INSTANTIATE_TEST_SUITE_P(Donnes, RevueDeDonne, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// The samples see only what the user saw: two deals alike for the user up
// to a decision, whose hidden hands differ, get the same figures there.
TEST(Revue, HiddenCardsDoNotReachTheFigures) {
    const TDonneARevoir r = Jouer(cas[0]);
    // The last cards of seats 2 and 3 change hands: nobody saw them before
    // the last trick.
    TDonneARevoir autre = r;
    auto& d = autre.donne;
    const int k2 = d.historiquePlis[18].emplacement[2], k3 = d.historiquePlis[18].emplacement[3];
    const TCarte c2 = d.mains[2][k2], c3 = d.mains[3][k3];
    ASSERT_FALSE(c2 == c3);
    d.mains[2][k2] = c3;
    d.mains[3][k3] = c2;
    for (auto [x, de, vers] : {std::tuple{2, c2, c3}, std::tuple{3, c3, c2}})
        for (auto& c : d.mainsInitiales[x])
            if (c == de) c = vers;
    // The first ten decisions say enough.
    const auto dix = [](int faites, int) { return faites < 10; };
    const TRevue a = RevoirDonne(r, kRapide, dix), b = RevoirDonne(autre, kRapide, dix);
    int comparees = 0;
    for (size_t i = 0; i < a.decisions.size() && i < b.decisions.size(); ++i) {
        if (a.decisions[i].pli >= 18) break;
        EXPECT_EQ(a.decisions[i].gain, b.decisions[i].gain) << i;
        EXPECT_EQ(a.decisions[i].carteExpert, b.decisions[i].carteExpert) << i;
        EXPECT_EQ(a.decisions[i].enchereExpert, b.decisions[i].enchereExpert) << i;
        EXPECT_EQ(a.decisions[i].ecartExpert, b.decisions[i].ecartExpert) << i;
        ++comparees;
    }
    EXPECT_EQ(comparees, 10);
}

// A strong hand that passed is told as the user's dearest bid, in the
// user's favour: Expert would have taken it and won points.
TEST(Revue, AStrongHandPassedIsACostlyBid) {
    const TDonneARevoir r = Jouer({"ForteEnDefense", 45'000'000, 2, PRISE, 6});
    ASSERT_EQ(r.donne.encheres[1], PASSE);
    const TRevue revue = RevoirDonne(r, {24, 2});
    const TDecision& enchere = revue.decisions.front();
    ASSERT_EQ(enchere.genre, TGenreDecision::Enchere);
    EXPECT_GT(enchere.enchereExpert, PRISE);
    EXPECT_GE(enchere.gain, 40);
    const auto couteuses = DecisionsCouteuses(revue, 3);
    ASSERT_FALSE(couteuses.empty());
    EXPECT_EQ(couteuses.front(), 0);
}

// The progress is told after each decision, of a total known from the
// start; a review asked to stop stops there and says it is not complete.
TEST(Revue, TellsItsProgressAndStopsWhenAsked) {
    const TDonneARevoir r = Jouer(cas[0]);
    const int total = NombreDecisions(r);
    std::vector<int> vus;
    const TRevue entiere = RevoirDonne(r, kRapide, [&](int faites, int n) {
        EXPECT_EQ(n, total);
        vus.push_back(faites);
        return true;
    });
    EXPECT_TRUE(entiere.complete);
    ASSERT_EQ(static_cast<int>(vus.size()), total);
    for (int i = 0; i < total; ++i) EXPECT_EQ(vus[static_cast<size_t>(i)], i + 1);

    const TRevue arretee = RevoirDonne(r, kRapide, [](int faites, int) { return faites < 3; });
    EXPECT_FALSE(arretee.complete);
    EXPECT_EQ(arretee.decisions.size(), 3u);
}

// A deal not played to its end, or whose tricks its own rules do not
// replay, is reviewed no further than it holds together.
TEST(Revue, ReviewsNoFurtherThanTheDealHoldsTogether) {
    TDonneARevoir r = Jouer(cas[0]);
    TDonneARevoir inachevee = r;
    inachevee.donne.numeroPli = 12;
    EXPECT_EQ(NombreDecisions(inachevee), 0);
    EXPECT_TRUE(RevoirDonne(inachevee, kRapide).decisions.empty());
    // Trick 5 made unplayable: seat 1 plays a card it played in trick 4.
    TDonneARevoir faussee = r;
    faussee.donne.historiquePlis[5].emplacement[1] = faussee.donne.historiquePlis[4].emplacement[1];
    const TRevue revue = RevoirDonne(faussee, kRapide);
    EXPECT_TRUE(revue.complete);
    EXPECT_EQ(static_cast<int>(revue.decisions.size()), NombreDecisions(faussee));
    for (const TDecision& x : revue.decisions) EXPECT_LT(x.pli, 5);
}

// The dearest first, equal ones in the order made, none under the
// threshold, at most as many as asked.
TEST(Revue, CostliestDecisionsComeFirst) {
    TRevue revue;
    for (double g : {2.0, 10.0, SEUIL_REVUE, 30.0, 10.0, SEUIL_REVUE - 0.5, 50.0}) {
        TDecision x;
        x.gain = g;
        revue.decisions.push_back(x);
    }
    EXPECT_EQ(DecisionsCouteuses(revue, 10), (std::vector<int>{6, 3, 1, 4, 2}));
    EXPECT_EQ(DecisionsCouteuses(revue, 2), (std::vector<int>{6, 3}));
    EXPECT_TRUE(DecisionsCouteuses(revue, 0).empty());
}

}  // namespace
