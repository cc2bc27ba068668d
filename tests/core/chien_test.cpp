#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "contract/chien.h"
#include "fixture.h"
#include "game/distribution.h"
#include "partie/fenetres/demarrage.h"
#include "partie/table/chien_partie.h"
#include "partie/table/distribution_partie.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;
using quarvel::test::JeuDeTest;

namespace {

class ChienTest : public ::testing::Test {
protected:
    ChienTest() {
        BrancherJeu(t.jeu, {.ecran = TEcran{1024, 768, 96}});
        t.jeu.options.langue = TLangue::Francais;
    }
    // The taker's hand and the dog, sorted as dealt.
    void Donner(TPosition preneur, TEnchere contrat, const std::string& main, const std::string& chien) {
        auto& d = t.jeu.donne;
        d.preneur = preneur;
        d.contrat = contrat;
        DonnerMain(d.mains[preneur], main);
        TMain c{};
        DonnerMain(c, chien);
        for (int j = 1; j <= 6; ++j) d.chien[j] = c[j];
        TrierMains(t.jeu);
        TrierChien(t.jeu);
        d.numeroPli = 1;
    }
    std::multiset<int> Cartes(const TMain& m, int n) const {
        std::multiset<int> s;
        for (int k = 1; k <= n; ++k) s.insert(NumeroCarte(m[k]));
        return s;
    }
    std::vector<std::string> Ecart() const {
        std::vector<std::string> noms;
        for (int j = 1; j <= 6; ++j) noms.push_back(NomImageCarte(t.jeu.donne.chien[j]));
        return noms;
    }
    JeuDeTest t;
};

const char* const mainUtilisateur = "T21 T15 T10 T5 T2 EX RP 9P 4P RC DC 8C 3C VT 6T 2T 7K 1K";
const char* const chienOrdinaire = "T7 RK 10P 5C 9T 4K";

}  // namespace

TEST_F(ChienTest, HighContractsKeepTheDogFaceDown) {
    for (TEnchere contrat : {GARDE_SANS, GARDE_CONTRE}) {
        Donner(3, contrat, mainUtilisateur, chienOrdinaire);
        const auto chien = t.jeu.donne.chien;
        MontrerChien(t.jeu);
        EXPECT_EQ(t.jeu.table.suite, TSuite::Attendue);
        EXPECT_FALSE(t.jeu.donne.chienMontre);
        EXPECT_FALSE(t.jeu.table.chienAffiche);
        for (int j = 1; j <= 6; ++j) {
            EXPECT_FALSE(t.jeu.fenetre.CarteChien[j].visible);
            EXPECT_EQ(t.jeu.donne.chien[j], chien[j]);
            EXPECT_EQ(t.jeu.contrat.origineEcart[j], -1);
        }
    }
}

TEST_F(ChienTest, PriseShowsTheDogInARow) {
    Donner(2, PRISE, mainUtilisateur, chienOrdinaire);
    MontrerChien(t.jeu);
    const auto& f = t.jeu.fenetre;
    EXPECT_TRUE(t.jeu.donne.chienMontre);
    EXPECT_TRUE(t.jeu.table.chienAffiche);
    EXPECT_EQ(t.jeu.table.suite, TSuite::Aucune);
    EXPECT_EQ(f.info.caption, "Et voici le Chien ! A présent, cliquez pour continuer à jouer...");
    for (int j = 1; j <= 6; ++j) {
        EXPECT_TRUE(f.CarteChien[j].visible);
        EXPECT_EQ(f.CarteChien[j].image, NomImageCarte(t.jeu.donne.chien[j]));
        EXPECT_EQ(f.CarteChien[j].geometrie.gauche, Arrondi(1024 / 3.0) + (j - 1) * Arrondi(40 * 1.28));
    }
}

TEST_F(ChienTest, UserSelectsSixCardsAndConfirms) {
    Donner(1, GARDE, mainUtilisateur, chienOrdinaire);
    auto& d = t.jeu.donne;
    auto& f = t.jeu.fenetre;
    t.jeu.table.ecartEnCours = true;
    PreparerEcart(t.jeu);
    EXPECT_EQ(f.info.caption, "Cliquez sur 6 cartes pour constituer l'écart");
    // Row: T21 T15 T10 T7 T5 T2 EX RP 10P 9P 4P RC DC 8C 5C 3C VT 9T 6T 2T RK 7K 4K 1K
    auto position = [&](const std::string& carte) {
        for (int p = 1; p <= 24; ++p)
            if (f.Carte3D[p].image == NomImageCarte(Carte(carte))) return p;
        return 0;
    };
    for (int p = 1; p <= 24; ++p) EXPECT_TRUE(f.Carte3D[p].visible);
    EXPECT_EQ(f.Carte3D[position("T21")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("EX")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("RK")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("DC")].curseur, TCurseur::Main);

    // Trumps, the Excuse and kings cannot be chosen.
    for (const char* refusee : {"T7", "EX", "RP"}) ChoisirCarteEcart(t.jeu, position(refusee));
    EXPECT_EQ(t.jeu.contrat.nbCartesEcart, 0);

    const int haut = f.Carte3D[position("DC")].geometrie.haut;
    for (const char* c : {"DC", "8C", "5C", "3C", "VT", "9T"}) {
        EXPECT_FALSE(f.PanelConfirmeEcart.visible);
        ChoisirCarteEcart(t.jeu, position(c));
    }
    EXPECT_EQ(f.Carte3D[position("DC")].geometrie.haut, haut - Arrondi(20 * 1.28));
    EXPECT_TRUE(f.PanelConfirmeEcart.visible);
    // Releasing one hides the button; a seventh is refused but shows it again.
    ChoisirCarteEcart(t.jeu, position("9T"));
    EXPECT_FALSE(f.PanelConfirmeEcart.visible);
    ChoisirCarteEcart(t.jeu, position("6T"));
    ChoisirCarteEcart(t.jeu, position("4K"));
    EXPECT_EQ(t.jeu.contrat.nbCartesEcart, 6);
    EXPECT_FALSE(t.jeu.contrat.selectionEcart[position("4K")]);
    f.PanelConfirmeEcart.visible = false;
    ChoisirCarteEcart(t.jeu, position("T21"));
    EXPECT_TRUE(f.PanelConfirmeEcart.visible);

    const auto avant = Cartes(d.mains[1], 18);
    ValiderEcart(t.jeu);
    EXPECT_FALSE(t.jeu.table.ecartEnCours);
    EXPECT_EQ(Ecart(), (std::vector<std::string>{"COEUR13", "COEUR8", "COEUR5", "COEUR3", "TREFLE11", "TREFLE6"}));
    for (int k = 2; k <= 18; ++k) EXPECT_TRUE(VientAvant(d.mains[1][k - 1], d.mains[1][k]));
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(d.mains[1][k].enMain);
    // The dog's kings, trumps and plain cards joined the hand.
    const auto apres = Cartes(d.mains[1], 18);
    EXPECT_TRUE(apres.count(NumeroCarte(Carte("RK"))));
    EXPECT_TRUE(apres.count(NumeroCarte(Carte("T7"))));
    EXPECT_FALSE(apres.count(NumeroCarte(Carte("DC"))));
    EXPECT_NE(avant, apres);
    // Where each discarded card was dealt: DC from the hand, 5C from the dog.
    EXPECT_EQ(t.jeu.contrat.origineEcart[1], 11);  // DC is slot 11 of the sorted hand
    EXPECT_EQ(t.jeu.contrat.origineEcart[3], 18 + 3);
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(f.Carte3D[k].visible);
}

TEST_F(ChienTest, ComputerDiscardWithAKingInEverySuitComesFromTheFills) {
    // Every plain suit holds its king: nothing is cut, no lone honour.
    Donner(3, PRISE, "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 RP 2P RC 2C RT 2T RK 2K", "3P 4P 3C 4C 3T 4T");
    EcartOrdinateur(t.jeu);
    for (int j = 1; j <= 6; ++j) {
        const TCarte& c = t.jeu.donne.chien[j];
        EXPECT_NE(c.couleur, ATOUT);
        EXPECT_NE(c.rang, ROI);
    }
    // Seven candidates lie outside the long suit (one of the three suits of
    // four), so the long suit gives nothing.
    std::set<TCouleur> couleurs;
    for (int j = 1; j <= 6; ++j) couleurs.insert(t.jeu.donne.chien[j].couleur);
    int intactes = 0;
    for (TCouleur s : {PIQUE, COEUR, TREFLE}) intactes += couleurs.count(s) == 0;
    EXPECT_EQ(intactes, 1);
}

TEST_F(ChienTest, ComputerDiscardCutsTwoShortSuitsWithNineTrumps) {
    // 9 trumps; spades 2 cards and hearts 3 cards below the jack; clubs and
    // diamonds 5 cards each with the king.
    Donner(2, GARDE, "T21 T20 T19 T18 T17 T16 T15 T14 T13 5P 3P 7C 6C 2C RT 9T 8T 7T", "6T RK 9K 8K 7K 6K");
    EcartOrdinateur(t.jeu);
    const auto ecart = Ecart();
    for (const char* c : {"PIQUE5", "PIQUE3", "COEUR7", "COEUR6", "COEUR2"})
        EXPECT_EQ(std::count(ecart.begin(), ecart.end(), c), 1) << c;
    const TCarte sixieme = t.jeu.donne.chien[6];
    EXPECT_TRUE(sixieme.couleur == TREFLE || sixieme.couleur == CARREAU);
    EXPECT_NE(sixieme.rang, ROI);
    EXPECT_EQ(t.jeu.donne.mains[2][1], Carte("T21"));
}

namespace {

// A generator state whose next draws are these: {n, v} is a draw in 1..n
// that gives v; v = 0 takes any value.
std::uint32_t GraineDonnant(std::initializer_list<std::pair<int, int>> tirages) {
    for (std::uint32_t g = 0; g < 10'000'000; ++g) {
        THasard h{g};
        bool ok = true;
        for (auto [n, v] : tirages) ok = ok && (h.HasardDe(n) == v || v == 0);
        if (ok) return g;
    }
    ADD_FAILURE() << "no such state";
    return 0;
}

struct CasEcart {
    const char* nom;
    const char* main;   // the taker's 18 cards
    const char* chien;  // the dog's 6
    std::vector<std::pair<int, int>> tirages;
    const char* ecart;  // the six discarded, in hand order
};

// The pools hold one spade (cut first), clubs for the long suit with their
// King, diamonds with theirs; the fill starts at the last place (the lowest
// diamond) and goes down.
// clang-format off
const CasEcart casEcart[] = {
    // The second suit: 8 trumps with two oudlers, or 9 trumps.
    {"HuitAtoutsDeuxBouts", "T21 T20 T19 T18 T17 T16 T15 T14 EX 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 7C 6C 8K 7K 6K"},
    {"HuitAtoutsUnBout", "T20 T19 T18 T17 T16 T15 T14 T13 EX 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 6C 9K 8K 7K 6K"},
    {"NeufAtoutsSansBout", "T20 T19 T18 T17 T16 T15 T14 T13 T12 3P 7C 6C RT 10T 9T 8T 7T 6T", "5T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 7C 6C 8K 7K 6K"},
    {"SeptAtoutsTroisBouts", "T21 T20 T19 T18 T17 T16 T1 EX 3P 7C 6C RT 10T 9T 8T 7T 6T 5T", "4T RK 9K 8K 7K 6K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 6C 9K 8K 7K 6K"},
    // The second suit fills the places left exactly, or is one too many (and
    // the long suit): it is looked for all the same.
    {"SecondeCouleurJuste", "T21 T20 T19 T18 T17 T16 T15 T14 T13 3P 9C 8C 7C 6C 5C RT 10T 9T", "8T 7T 6T 5T RK 9K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P 9C 8C 7C 6C 5C"},
    {"SecondeCouleurTropLongue", "T21 T20 T19 T18 T17 T16 T15 T14 T13 3P 9C 8C 7C 6C 5C 4C RT 10T", "9T 8T 7T 6T RK 9K",
     {{4, 0}, {4, 0}, {4, 0}, {24, 24}}, "3P 9T 8T 7T 6T 9K"},
    // A short suit with Queen and Knight is not cut.
    {"DameCavalierPasCoupee", "T21 T20 T19 T18 T17 T16 T15 EX DP CP 7C 6C 5C RT 10T 9T 8T 7T", "6T 5T 4T RK 9K 8K",
     {{4, 0}, {4, 0}, {24, 24}}, "CP 7C 6C 5C 9K 8K"},
    // A lone honour: the Queen with the Excuse at a draw of 10 or more, the
    // Knight below 90, the Jack below 70; the Queen always without the Excuse.
    {"DameSeuleTirage10", "T21 T20 T19 T18 T17 T16 T15 EX 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 10}, {24, 24}}, "3P DC 6C 9K 8K 7K"},
    {"DameSeuleTirage9", "T21 T20 T19 T18 T17 T16 T15 EX 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 9}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
    {"DameSeuleSansExcuse", "T21 T20 T19 T18 T17 T16 T15 T14 3P DC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {24, 24}}, "3P DC 6C 9K 8K 7K"},
    {"CavalierSeulTirage89", "T21 T20 T19 T18 T17 T16 T15 EX 3P CC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 89}, {24, 24}}, "3P CC 6C 9K 8K 7K"},
    {"CavalierSeulTirage90", "T21 T20 T19 T18 T17 T16 T15 EX 3P CC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 90}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
    {"ValetSeulTirage69", "T21 T20 T19 T18 T17 T16 T15 EX 3P VC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 69}, {24, 24}}, "3P VC 6C 9K 8K 7K"},
    {"ValetSeulTirage70", "T21 T20 T19 T18 T17 T16 T15 EX 3P VC 7C 6C RT 10T 9T 8T 7T 6T", "5T 4T RK 9K 8K 7K",
     {{4, 0}, {4, 0}, {100, 70}, {24, 24}}, "3P 7C 6C 9K 8K 7K"},
};
// clang-format on

class EcartAuxBornes : public ::testing::TestWithParam<CasEcart> {};

}  // namespace

TEST_P(EcartAuxBornes, TheComputersDiscardAtEachEdge) {
    const CasEcart& c = GetParam();
    TDonne d{};
    d.preneur = 3;
    DonnerMain(d.mains[3], c.main);
    TMain chien{};
    DonnerMain(chien, c.chien);
    for (int j = 1; j <= 6; ++j) d.chien[j] = chien[j];
    std::set<int> vues;
    for (int k = 1; k <= 18; ++k) vues.insert(NumeroCarte(d.mains[3][k]));
    for (int j = 1; j <= 6; ++j) vues.insert(NumeroCarte(d.chien[j]));
    ASSERT_EQ(vues.size(), 24u) << "24 different cards";
    std::uint32_t graine = 0;
    switch (c.tirages.size()) {
        case 3: graine = GraineDonnant({c.tirages[0], c.tirages[1], c.tirages[2]}); break;
        case 4: graine = GraineDonnant({c.tirages[0], c.tirages[1], c.tirages[2], c.tirages[3]}); break;
        default: FAIL() << "three or four draws";
    }
    THasard h{graine};
    const auto ecart = EcartSelonRegles(d, 3, h);
    std::string noms;
    for (int j = 1; j <= 6; ++j) {
        noms += (j > 1 ? " " : "") + test::Notation(ecart[j]);
    }
    EXPECT_EQ(noms, c.ecart);
    // Every draw taken, and no other.
    THasard suite{graine};
    for (std::size_t i = 0; i < c.tirages.size(); ++i) suite.HasardDe(c.tirages[i].first);
    EXPECT_EQ(h.graine, suite.graine);
}

INSTANTIATE_TEST_SUITE_P(Chien, EcartAuxBornes, ::testing::ValuesIn(casEcart),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ChienTest, ComputerDiscardNeverHoldsTrumpsExcuseOrKings) {
    JeuDeTest g(777);
    BrancherJeu(g.jeu, {.ecran = TEcran{800, 600, 96}});
    for (int donne = 0; donne < 2000; ++donne) {
        while (!DistribuerDonne(g.jeu)) {}
        TrierMains(g.jeu);
        TrierChien(g.jeu);
        auto& d = g.jeu.donne;
        d.preneur = donne % 4 + 1;
        d.contrat = PRISE;
        std::multiset<int> avant = Cartes(d.mains[d.preneur], 18);
        for (int j = 1; j <= 6; ++j) avant.insert(NumeroCarte(d.chien[j]));
        EcartOrdinateur(g.jeu);
        std::multiset<int> apres = Cartes(d.mains[d.preneur], 18);
        for (int j = 1; j <= 6; ++j) {
            const TCarte& c = d.chien[j];
            ASSERT_TRUE(c.couleur != ATOUT && c.rang != ROI) << NomImageCarte(c);
            apres.insert(NumeroCarte(c));
            ASSERT_GE(g.jeu.contrat.origineEcart[j], 1);
        }
        ASSERT_EQ(avant, apres);
        for (int k = 2; k <= 18; ++k) ASSERT_TRUE(VientAvant(d.mains[d.preneur][k - 1], d.mains[d.preneur][k]));
    }
}

// The count says six but the selection holds five or seven cards: writing
// them would overrun the dog or the hand. Debug builds stop on it; others
// leave the deal and the table as they were.
TEST_F(ChienTest, SelectionNotOfSixCardsChangesNothing) {
    for (int nb : {5, 7}) {
        Donner(1, GARDE, mainUtilisateur, chienOrdinaire);
        auto& d = t.jeu.donne;
        auto& e = t.jeu.contrat;
        t.jeu.table.ecartEnCours = true;
        PreparerEcart(t.jeu);
        e.selectionEcart.fill(false);
        // Rows 9 to 15 are plain cards: 10P 9P 4P RC DC 8C 5C.
        for (int p = 9; p < 9 + nb; ++p) e.selectionEcart[p] = true;
        e.nbCartesEcart = 6;
        const auto mains = d.mains;
        const auto chien = d.chien;
        EXPECT_DEBUG_DEATH(ValiderEcart(t.jeu), "six cards") << nb;
        EXPECT_TRUE(d.mains == mains) << nb;
        EXPECT_TRUE(d.chien == chien) << nb;
        EXPECT_TRUE(t.jeu.table.ecartEnCours) << nb;
        for (int p = 1; p <= 24; ++p) EXPECT_TRUE(t.jeu.fenetre.Carte3D[p].visible) << nb;
    }
}
