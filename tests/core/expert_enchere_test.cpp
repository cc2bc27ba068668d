#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ai/expert_enchere.h"
#include "aides_jeu.h"
#include "contract/chien.h"
#include "contract/evaluation.h"
#include "game/jeu_carte.h"
#include "partie/pilote.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/enchere_partie.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

struct TMoment {
    TDonne donne;
    TSuivi suivi;
    TPosition s = 0;
};

// The first moment of play, over deals bid and played by level 4 from a
// fixed clock, that `voulu` accepts for the seat to play.
TMoment TrouverMoment(const std::function<bool(const TDonne&, TPosition)>& voulu) {
    JeuDeTest t(34'567'890);
    test::PreparerFenetre(t.jeu);
    t.jeu.options.niveau = 4;
    TPilote pilote(t.jeu);
    for (int n = 0; n < 3000; ++n) {
        NouvelleDonne(t.jeu, false);
        for (int pas = 0; pas < 2000 && pilote.Pas(); ++pas) {
            const TDonne& d = t.jeu.donne;
            if (d.numeroPli < 3 || d.numeroPli > 12 || t.jeu.table.suite != TSuite::Aucune || t.jeu.table.ecartEnCours)
                continue;
            if (voulu(d, d.joueurCourant)) return {d, t.jeu.suivi, d.joueurCourant};
            break;
        }
    }
    ADD_FAILURE() << "no such moment";
    return {};
}

// The best bid before seat x spoke.
TEnchere AvantLui(const TDonne& d, TPosition x) {
    TEnchere meilleure = PASSE;
    for (TPosition y = d.premierAParler; y != x; y = PositionSuivante(y))
        meilleure = std::max(meilleure, d.encheres[y]);
    return meilleure;
}

// The hand seat x was dealt in a sample: its cards there and those it
// played; the taker who saw the dog gives back the dog and takes his discard.
TEnchere EvaluationDonnee(const TDonne& d, const std::array<std::int8_t, NB_CARTES + 1>& lieux, TPosition x) {
    std::vector<int> cartes;
    for (int n = 1; n <= NB_CARTES; ++n)
        if (lieux[n] == x) cartes.push_back(n);
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        if (!d.mains[x][j].enMain) cartes.push_back(NumeroCarte(d.mains[x][j]));
    if (x == d.preneur && d.contrat <= GARDE) {
        for (int n = 1; n <= NB_CARTES; ++n)
            if (lieux[n] == PLACE_CHIEN) cartes.push_back(n);
        for (int j = 1; j <= 6; ++j) std::erase(cartes, NumeroCarte(d.chienInitial[j]));
    }
    EXPECT_EQ(cartes.size(), 18u) << "seat " << x;
    TMain main{};
    for (size_t i = 0; i < cartes.size() && i < 18; ++i) main[i + 1] = jeuDeCartes[static_cast<size_t>(cartes[i])];
    return EvaluerMain(main);
}

std::array<std::int8_t, NB_CARTES + 1> Verite(const TDonne& d) {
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

struct CasEnchere {
    const char* nom;
    // The seat the case is about, 0 when the moment does not have it.
    std::function<TPosition(const TDonne&, TPosition s)> siege;
};

TPosition TakerAt(const TDonne& d, TPosition s, TEnchere c) {
    return d.contrat == c && d.preneur != s && d.preneur != d.positionHumain ? d.preneur : 0;
}

// clang-format off
const CasEnchere casEncheres[] = {
    {"computer taker at PRISE", [](const TDonne& d, TPosition s) { return TakerAt(d, s, PRISE); }},
    {"computer taker at GARDE", [](const TDonne& d, TPosition s) { return TakerAt(d, s, GARDE); }},
    {"computer taker at GARDE SANS", [](const TDonne& d, TPosition s) { return TakerAt(d, s, GARDE_SANS); }},
    {"computer taker at GARDE CONTRE", [](const TDonne& d, TPosition s) { return TakerAt(d, s, GARDE_CONTRE); }},
    {"passer after a GARDE",
     [](const TDonne& d, TPosition s) {
         for (TPosition x = 1; x <= 4; ++x)
             if (x != s && x != d.positionHumain && d.encheres[x] == PASSE && AvantLui(d, x) == GARDE) return x;
         return TPosition{0};
     }},
    {"seat that bid and was outbid",
     [](const TDonne& d, TPosition s) {
         for (TPosition x = 1; x <= 4; ++x)
             if (x != s && x != d.positionHumain && x != d.preneur && d.encheres[x] > PASSE) return x;
         return TPosition{0};
     }},
};
// clang-format on

class EchantillonEnchere : public ::testing::TestWithParam<CasEnchere> {};

// The bounds the auction sets on each hand, bid by bid in the order the
// bids were made: a seat that bid by its evaluation holds a hand worth that
// bid (a pass, at most the best bid before it); a seat that bid by Expert's
// search, one step either side. The seat that reads and the user's seat are
// left free. The taker who saw the dog was not dealt it.
TEST(LireEncheres, BoundsFromTheBidsInTheirOrder) {
    for (bool recherche : {false, true}) {
        TDonne d{};
        d.premierAParler = 4;
        d.encheres = {PAS_ENCORE, PRISE, GARDE, PASSE, PASSE};  // 4 passes, 1 takes, 2 guards, 3 passes
        d.preneur = 2;
        d.contrat = GARDE;
        for (int j = 1; j <= 6; ++j) d.chienInitial[j] = jeuDeCartes[60 + j];
        TConnaissance k;
        k.s = 2;
        ParSiege<bool> parRecherche{};
        parRecherche.fill(recherche);
        LireEncheres(d, parRecherche, k);
        const std::string cas = recherche ? "by search" : "by evaluation";
        EXPECT_EQ(k.enchereMin[4], PASSE) << cas;
        EXPECT_EQ(k.enchereMax[4], recherche ? PRISE : PASSE) << cas;
        EXPECT_EQ(k.enchereMin[3], PASSE) << cas;
        EXPECT_EQ(k.enchereMax[3], recherche ? GARDE_SANS : GARDE) << cas;
        for (TPosition libre : {1, 2}) {
            EXPECT_EQ(k.enchereMin[libre], PASSE) << cas << ", seat " << libre;
            EXPECT_EQ(k.enchereMax[libre], GARDE_CONTRE) << cas << ", seat " << libre;
        }
        EXPECT_EQ(k.preneurChien, 2);
        for (int n = 1; n <= NB_CARTES; ++n) EXPECT_EQ(k.chienPris[n], n > 60 && n <= 66) << n;
        // Read by seat 3: seat 2's guard.
        TConnaissance k3;
        k3.s = 3;
        LireEncheres(d, parRecherche, k3);
        EXPECT_EQ(k3.enchereMin[2], recherche ? PRISE : GARDE) << cas;
        EXPECT_EQ(k3.enchereMax[2], recherche ? GARDE_SANS : GARDE) << cas;
    }
    // The dog is the taker's at PRISE and GARDE only, the user's too.
    for (TEnchere contrat : {PRISE, GARDE, GARDE_SANS, GARDE_CONTRE}) {
        TDonne d{};
        d.premierAParler = 1;
        d.encheres = {PAS_ENCORE, contrat, PASSE, PASSE, PASSE};
        d.preneur = 1;
        d.contrat = contrat;
        for (int j = 1; j <= 6; ++j) d.chienInitial[j] = jeuDeCartes[j];
        TConnaissance k;
        k.s = 3;
        LireEncheres(d, ParSiege<bool>{}, k);
        EXPECT_EQ(k.preneurChien, contrat <= GARDE ? 1 : 0) << contrat;
        EXPECT_EQ(k.chienPris[1], contrat <= GARDE) << contrat;
    }
}

// Every seat bidding by its evaluation was dealt, in every sample, a hand
// worth exactly its bid, or no more than the best bid before its pass; the
// user's seat stays free. The true deal fits as well.
TEST_P(EchantillonEnchere, SamplesFitTheAuction) {
    const auto& cas = GetParam();
    const TMoment m = TrouverMoment([&](const TDonne& d, TPosition s) { return cas.siege(d, s) != 0; });
    ASSERT_NE(m.s, 0);
    const TDonne& d = m.donne;
    const TPosition lu = cas.siege(d, m.s);
    TConnaissance k = ConnaissanceDe(d, m.suivi, m.s);
    LireEncheres(d, {}, k);
    const TPosition h = d.positionHumain;
    if (h != m.s) {
        EXPECT_EQ(k.enchereMin[h], PASSE);
        EXPECT_EQ(k.enchereMax[h], GARDE_CONTRE);
    }
    const auto attendu = [&](TPosition x, TEnchere e) {
        if (d.encheres[x] > PASSE) {
            EXPECT_EQ(e, d.encheres[x]) << "seat " << x;
        } else {
            EXPECT_LE(e, AvantLui(d, x)) << "seat " << x;
        }
    };
    attendu(lu, EvaluationDonnee(d, Verite(d), lu));
    TGenerateurExpert g{7};
    std::array<std::int8_t, NB_CARTES + 1> lieux{};
    for (int i = 0; i < 100 && !HasFailure(); ++i) {
        ASSERT_TRUE(TirerEchantillon(k, g, lieux));
        for (TPosition x = 1; x <= 4; ++x)
            if (x != m.s && x != h) attendu(x, EvaluationDonnee(d, lieux, x));
    }
    // Had the user bid GARDE CONTRE, his hand would still be dealt as any.
    if (h == m.s || h == d.preneur) return;
    TDonne personne = d;
    personne.encheres[h] = GARDE_CONTRE;
    TConnaissance kp = ConnaissanceDe(personne, m.suivi, m.s);
    LireEncheres(personne, {}, kp);
    bool moins = false;
    for (int i = 0; i < 20 && !moins; ++i) {
        ASSERT_TRUE(TirerEchantillon(kp, g, lieux));
        moins = EvaluationDonnee(personne, lieux, h) < GARDE_CONTRE;
    }
    EXPECT_TRUE(moins);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Expert, EchantillonEnchere, ::testing::ValuesIn(casEncheres), [](const auto& info) {
    std::string n = info.param.nom;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
// clang-format on

// A whole game at Expert from one clock: what it records of every auction
// and discard.
struct TTrace {
    std::vector<std::array<TEnchere, 5>> encheres;
    std::vector<std::array<TCarte, 7>> ecarts;
};

TTrace JouerExpert(std::int64_t horloge, int donnes) {
    JeuDeTest t(horloge);
    test::PreparerFenetre(t.jeu);
    t.jeu.options.niveau = NIVEAU_EXPERT;
    t.jeu.reglagesExpert.budget = 6;
    TPilote pilote(t.jeu);
    TTrace trace;
    pilote.surFinEnchere = [&](const TJeu& jeu) {
        const auto& d = jeu.donne;
        // Each bid is a pass or beats the best before it.
        for (TPosition x = 1; x <= 4; ++x)
            if (d.encheres[x] != PASSE) {
                EXPECT_GT(d.encheres[x], AvantLui(d, x)) << "seat " << x;
            }
        if (trace.encheres.empty() || trace.encheres.back() != d.encheres) trace.encheres.push_back(d.encheres);
    };
    for (int n = 0; n < donnes; ++n) {
        if (pilote.NouvelleDonneJouee() != TFinDonne::Jouee) continue;
        const auto& d = t.jeu.donne;
        EXPECT_EQ(VerifierInvariants(t.jeu), "");
        if (d.contrat > GARDE) continue;
        // Six cards of the taker's 24, none a trump, the Excuse or a king.
        std::array<TCarte, 7> ecart = d.chien;
        for (int j = 1; j <= 6; ++j) {
            EXPECT_TRUE(ecart[j].couleur != ATOUT && ecart[j].rang != ROI) << NomImageCarte(ecart[j]);
            bool venu = false;
            for (int i = 1; i <= NB_CARTES_MAIN; ++i) venu = venu || d.mainsInitiales[d.preneur][i] == ecart[j];
            for (int i = 1; i <= 6; ++i) venu = venu || d.chienInitial[i] == ecart[j];
            EXPECT_TRUE(venu) << NomImageCarte(ecart[j]);
        }
        trace.ecarts.push_back(ecart);
    }
    return trace;
}

TEST(ExpertEnchere, BidsAndDiscardsAreLegalAndRepeatableFromTheClock) {
    const TTrace a = JouerExpert(45'678'901, 6);
    const TTrace b = JouerExpert(45'678'901, 6);
    EXPECT_FALSE(a.ecarts.empty());
    EXPECT_EQ(a.encheres, b.encheres);
    EXPECT_EQ(a.ecarts, b.ecarts);
}

// The moment a computer taker holds the dog, and one of the auction.
TDonne DonneAuChien() {
    JeuDeTest t(56'789'012);
    test::PreparerFenetre(t.jeu);
    t.jeu.options.niveau = 4;
    TPilote pilote(t.jeu);
    for (int n = 0; n < 200; ++n) {
        NouvelleDonne(t.jeu, false);
        for (int pas = 0; pas < 200 && pilote.Pas(); ++pas)
            if (t.jeu.table.chienAffiche && t.jeu.donne.preneur >= 1) return t.jeu.donne;
    }
    ADD_FAILURE() << "no dog shown";
    return {};
}

TEST(ExpertEnchere, BidAndDiscardDoNotDependOnTheThreads) {
    const TDonne chien = DonneAuChien();
    TOptions options;
    TReglagesExpert un, plusieurs;
    un.budget = plusieurs.budget = 12;
    un.fils = 1;
    plusieurs.fils = 5;
    TAvisEcart e1, e5;
    EXPECT_EQ(ChoisirEcartExpert(chien, options, 99, un, &e1), ChoisirEcartExpert(chien, options, 99, plusieurs, &e5));
    EXPECT_GT(e1.nbCandidats, 1);
    EXPECT_EQ(e1.choisi, e5.choisi);
    // The auction as it opens: seat 2 to speak after the first seat's bid.
    TDonne enchere = chien;
    enchere.preneur = 0;
    enchere.contrat = PASSE;
    enchere.chien = enchere.chienInitial;
    enchere.mains = enchere.mainsInitiales;
    enchere.numeroPli = 0;
    for (TPosition x = 1; x <= 4; ++x) enchere.encheres[x] = PAS_ENCORE;
    const TPosition premier = enchere.premierAParler;
    enchere.encheres[premier] = PASSE;
    const TPosition s = PositionSuivante(premier);
    TAvisEnchere a1, a5;
    const TEnchere b1 = ChoisirEnchereExpert(enchere, options, s, PASSE, 5, un, &a1);
    const TEnchere b5 = ChoisirEnchereExpert(enchere, options, s, PASSE, 5, plusieurs, &a5);
    EXPECT_EQ(b1, b5);
    EXPECT_EQ(a1.somme, a5.somme);
    EXPECT_GE(a1.nbCandidats, 2);
    EXPECT_NE(std::find(a1.candidats.begin(), a1.candidats.begin() + a1.nbCandidats, b1),
              a1.candidats.begin() + a1.nbCandidats);
    // Every sample of the budget is played, four times a card's, on any thread.
    EXPECT_EQ(a1.echantillons, 12 * FACTEUR_BUDGET_CONTRAT);
    EXPECT_EQ(a5.echantillons, 12 * FACTEUR_BUDGET_CONTRAT);
    EXPECT_EQ(e1.echantillons, 12 * FACTEUR_BUDGET_CONTRAT);
    EXPECT_EQ(e5.echantillons, 12 * FACTEUR_BUDGET_CONTRAT);
}

// The bids weighed: the level-4 bid first, then those above the best bid
// within one step of the evaluation, then PASSE while the evaluation is at
// most one step above the best bid.
TEST(ExpertEnchere, CandidateBidsAtEachEdge) {
    const struct {
        TEnchere evaluation, meilleure;
        std::vector<TEnchere> attendus;
    } cas[] = {
        {PASSE, PASSE, {PASSE, PRISE}},
        {PRISE, PASSE, {PRISE, GARDE, PASSE}},
        {GARDE, PASSE, {GARDE, PRISE, GARDE_SANS}},
        {GARDE_CONTRE, GARDE, {GARDE_CONTRE, GARDE_SANS}},
        {GARDE, GARDE, {PASSE, GARDE_SANS}},
        {PRISE, GARDE_SANS, {PASSE}},
        {GARDE_SANS, GARDE, {GARDE_SANS, GARDE_CONTRE, PASSE}},
        {GARDE_CONTRE, GARDE_CONTRE, {PASSE}},
    };
    for (const auto& c : cas) {
        std::array<TEnchere, 5> candidats{};
        const int nb = CandidatsEnchere(c.evaluation, c.meilleure, candidats);
        EXPECT_EQ(std::vector<TEnchere>(candidats.begin(), candidats.begin() + nb), c.attendus)
            << "evaluation " << c.evaluation << " after " << c.meilleure;
    }
}

}  // namespace

namespace {

using test::ReflexionRetenue;

struct PartieExpert {
    explicit PartieExpert(std::int64_t horloge) : t(horloge), pilote(t.jeu) {
        test::PreparerFenetre(t.jeu);
        t.jeu.options.niveau = NIVEAU_EXPERT;
        t.jeu.reglagesExpert.budget = 4;
    }
    JeuDeTest t;
    TPilote pilote;
};

// The deal as its record holds it, for comparisons.
std::string Trace(const TDonne& d) {
    std::string s;
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            s += NomImageCarte(d.mains[x][j]) + (d.mains[x][j].enMain ? "+" : "-");
    for (int t = 1; t <= NB_PLIS; ++t)
        for (int x = 1; x <= 4; ++x) s += std::to_string(d.historiquePlis[t].emplacement[x]) + ",";
    for (int x = 1; x <= 4; ++x) s += std::to_string(d.encheres[x]);
    return s;
}

}  // namespace

// A choice given back later plays the deal exactly as one made at once.
TEST(Reflexion, AChoiceAppliedLaterPlaysAsOneMadeAtOnce) {
    PartieExpert direct(67'890'123), differe(67'890'123);
    ReflexionRetenue r;
    differe.t.jeu.reflexion = &r;
    NouvelleDonne(direct.t.jeu, false);
    NouvelleDonne(differe.t.jeu, false);
    // Four passes deal the next hand at once, in both games alike.
    TFinDonne fin = TFinDonne::Jetee;
    for (int n = 0; n < 20 && fin == TFinDonne::Jetee; ++n) fin = direct.pilote.JouerDonne();
    ASSERT_EQ(fin, TFinDonne::Jouee);
    int rendus = 0;
    for (int pas = 0; pas < 100000 && !DonneFinie(differe.t.jeu.donne); ++pas) {
        if (r.EnCours()) {
            EXPECT_TRUE(differe.t.jeu.fenetre.TimerReflexion.actif);
            r.Rendre();
            ++rendus;
        } else if (!differe.pilote.Pas()) {
            break;
        }
    }
    EXPECT_GT(rendus, 0);
    EXPECT_EQ(Trace(differe.t.jeu.donne), Trace(direct.t.jeu.donne));
    EXPECT_EQ(differe.t.jeu.hasard.graine, direct.t.jeu.hasard.graine);
}

// A new deal drops the choice pending in the old one: nothing of it reaches
// the new deal, which then plays to its end.
TEST(Reflexion, AChoiceCancelledByANewDealLeavesTheNewDealUntouched) {
    PartieExpert p(78'901'234);
    ReflexionRetenue r;
    p.t.jeu.reflexion = &r;
    NouvelleDonne(p.t.jeu, false);
    for (int pas = 0; pas < 5000 && !r.EnCours(); ++pas)
        if (!p.pilote.Pas()) break;
    ASSERT_TRUE(r.EnCours());
    // Past the pace's wait the information bar says who thinks.
    TimerReflexionTimer(p.t.jeu);
    EXPECT_NE(p.t.jeu.fenetre.info.caption.find("réfléchit"), std::string::npos) << p.t.jeu.fenetre.info.caption;
    NouvelleDonne(p.t.jeu, false);
    EXPECT_FALSE(r.EnCours());
    EXPECT_FALSE(p.t.jeu.fenetre.TimerReflexion.actif);
    const std::string nouvelle = Trace(p.t.jeu.donne);
    const auto graine = p.t.jeu.hasard.graine;
    r.Rendre();
    TimerReflexionTimer(p.t.jeu);
    EXPECT_EQ(Trace(p.t.jeu.donne), nouvelle);
    EXPECT_EQ(p.t.jeu.hasard.graine, graine);
    EXPECT_EQ(p.t.jeu.fenetre.info.caption.find("réfléchit"), std::string::npos);
    // The new deal goes on, its own choices given back as they come.
    for (int pas = 0; pas < 100000 && !DonneFinie(p.t.jeu.donne); ++pas) {
        if (r.EnCours()) r.Rendre();
        else if (!p.pilote.Pas()) break;
    }
    EXPECT_EQ(p.t.jeu.donne.numeroPli, 19);
    EXPECT_EQ(VerifierInvariants(p.t.jeu), "");
}

namespace {

// Every card of the pack once, by number, over the four hands and the dog.
void ChaqueCarteUneFois(const TDonne& d) {
    std::array<int, NB_CARTES + 1> vus{};
    for (TPosition x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) ++vus[static_cast<size_t>(NumeroCarte(d.mains[x][j]))];
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) ++vus[static_cast<size_t>(NumeroCarte(d.chien[j]))];
    for (int n = 1; n <= NB_CARTES; ++n) EXPECT_EQ(vus[static_cast<size_t>(n)], 1) << NomImageCarte(jeuDeCartes[n]);
}

// Cards [1..n] of a hand or the dog, in hand order, each held.
template <size_t N> void EnOrdreDeMain(const std::array<TCarte, N>& cartes, int n, const std::string& ou) {
    for (int j = 1; j <= n; ++j) {
        EXPECT_TRUE(cartes[static_cast<size_t>(j)].enMain) << ou << " " << j;
        if (j > 1) {
            EXPECT_TRUE(VientAvant(cartes[static_cast<size_t>(j) - 1], cartes[static_cast<size_t>(j)]))
                << ou << " " << j;
        }
    }
}

}  // namespace

// A sample dealt into a deal: the seat's own hand as it is, every other hand
// its 18 cards in hand order, the dog its 6 (dealt too unless the seat saw
// it), each card where the sample put it and none twice.
TEST(ExpertEchantillon, ASampleDealsEveryHiddenHandAndTheDogInHandOrder) {
    JeuDeTest t(45'678'901);
    test::PreparerFenetre(t.jeu);
    for (int cas = 0; cas < 2; ++cas) {
        NouvelleDonne(t.jeu, false);
        TDonne d = t.jeu.donne;
        // At the auction, seat 3 has seen only its hand; at the discard,
        // the taker (seat 2 at PRISE) has seen the dog too.
        const TPosition s = cas == 0 ? 3 : 2;
        if (cas == 1) {
            d.premierAParler = 1;
            d.encheres = {PAS_ENCORE, PASSE, PRISE, PASSE, PASSE};
            d.preneur = 2;
            d.contrat = PRISE;
        }
        const TConnaissance k = ConnaissanceDe(d, TSuivi{}, s);
        TGenerateurExpert g{11};
        for (int i = 0; i < 20 && !HasFailure(); ++i) {
            std::array<std::int8_t, NB_CARTES + 1> lieux{};
            ASSERT_TRUE(TirerEchantillon(k, g, lieux));
            TDonne e = d;
            DistribuerEchantillon(k, lieux, e);
            EXPECT_EQ(e.mains[s], d.mains[s]) << "seat " << s << "'s own hand";
            for (TPosition x = 1; x <= 4; ++x) {
                EnOrdreDeMain(e.mains[x], NB_CARTES_MAIN, "seat " + std::to_string(x));
                if (x == s) continue;
                for (int j = 1; j <= NB_CARTES_MAIN; ++j)
                    EXPECT_EQ(lieux[static_cast<size_t>(NumeroCarte(e.mains[x][j]))], x) << "seat " << x << " " << j;
            }
            EnOrdreDeMain(e.chien, NB_CARTES_CHIEN, "dog");
            if (cas == 1) {
                EXPECT_EQ(e.chien, d.chien) << "the taker's dog as he saw it";
            } else {
                for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
                    EXPECT_EQ(lieux[static_cast<size_t>(NumeroCarte(e.chien[j]))], PLACE_CHIEN) << "dog " << j;
            }
            ChaqueCarteUneFois(e);
        }
    }
}

// The discards Expert weighs for a taker whose plain cards (kings aside)
// are one spade, two hearts, three clubs and four diamonds: the level-4 discard and the same rules under three other
// draws, then each suit cut with the cheapest cards besides (the six
// cheapest are the spades' cut), the pairs of suits that fit in six cards
// (those not already there), each suit cut with the dearest besides (the six
// dearest are the diamonds' cut); none twice.
TEST(ExpertEcart, TheCandidateDiscardsInTheirOrder) {
    TDonne d{};
    test::DonnerMain(d.mains[2], "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP RC RT RK 2P 3C VC DK");
    TMain chien{};
    test::DonnerMain(chien, "4T 5T CT 6K 7K 8K");
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) d.chien[j] = chien[j];
    d.preneur = 2;
    d.contrat = GARDE;
    const auto ecart = [](const std::string& cartes) {
        TMain m{};
        test::DonnerMain(m, cartes);
        TChien e{};
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) e[j] = m[j];
        std::sort(e.begin() + 1, e.end(), VientAvant);
        return e;
    };
    const std::uint32_t graine = 4321;
    std::vector<TChien> attendus;
    const auto ajouter = [&](TChien e) {
        std::sort(e.begin() + 1, e.end(), VientAvant);
        if (std::find(attendus.begin(), attendus.end(), e) == attendus.end()) attendus.push_back(e);
    };
    THasard h{graine}, memeTirage{graine};
    ajouter(EcartSelonRegles(d, 2, memeTirage));
    for (std::uint32_t t = 1; t <= 3; ++t) {
        THasard autre{graine + 7919u * t};
        ajouter(EcartSelonRegles(d, 2, autre));
    }
    // Cheapest first: the pips of the shorter suit first, then the Valet,
    // the Cavalier, the Dame.
    for (const char* e :
         {"2P 3C 5T 4T 8K 7K", "3C VC 2P 5T 4T 8K", "5T 4T CT 2P 3C 8K", "8K 7K 6K DK 2P 3C", "3C VC 5T 4T CT 2P",
          "3C VC 8K 7K 6K DK", "2P DK CT VC 6K 7K", "3C VC DK CT 6K 7K", "5T 4T CT DK VC 6K", "8K 7K 6K DK CT VC"})
        ajouter(ecart(e));
    const std::vector<TChien> candidats = CandidatsEcart(d, graine, h);
    ASSERT_EQ(candidats.size(), attendus.size());
    for (size_t i = 0; i < candidats.size(); ++i) {
        std::string a, b;
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            a += test::Notation(candidats[i][static_cast<size_t>(j)]) + " ";
            b += test::Notation(attendus[i][static_cast<size_t>(j)]) + " ";
        }
        EXPECT_EQ(a, b) << "candidate " << i;
    }
}
