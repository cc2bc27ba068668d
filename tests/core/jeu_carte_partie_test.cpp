// Trick play as the table shows it: the points on the panels, the cards on
// the table, the tracking, the user's cursors.
#include <gtest/gtest.h>

#include <vector>

#include "aides_jeu.h"
#include "game/jeu_carte.h"
#include "partie/table/jeu_carte_partie.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;
using quarvel::test::Emplacement;
using quarvel::test::JeuDeTest;
using quarvel::test::Mots;

namespace {

// Seats from `entame` on put the cards `poses`, whatever their hands hold.
void Poser(TJeu& jeu, TPosition entame, const std::vector<std::string>& poses) {
    auto& d = jeu.donne;
    d.numeroPli = 1;
    d.entame = d.joueurCourant = entame;
    for (const auto& carte : poses) {
        const TPosition s = d.joueurCourant;
        auto& main = d.mains[s];
        main[NB_CARTES_MAIN] = Carte(carte);
        JouerCarte(jeu, s, NB_CARTES_MAIN);
    }
}

struct CasFinDuPli {
    const char* nom;
    int numeroPli;     // of the trick being closed
    TEnchere contrat;  // taken by seat 1
    TPosition entame;
    std::array<const char*, 4> cartes;  // seats 1..4
    const char* chien;
    int demiPointsPreneur, demiPointsDefense, boutsPreneur, boutsDefense, petitAuBout;
};

class Decompte : public ::testing::TestWithParam<CasFinDuPli> {};

TEST_P(Decompte, PointsOudlersAndDogOfTheTrick) {
    const auto& cas = GetParam();
    JeuDeTest t;
    test::PreparerFenetre(t.jeu);
    auto& d = t.jeu.donne;
    d.preneur = 1;
    d.contrat = d.encheres[1] = cas.contrat;
    d.numeroPli = cas.numeroPli;
    d.entame = cas.entame;
    d.nbCartesPli = 4;
    d.petitAuBout = static_cast<TPetitAuBout>(-1);  // not set yet
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = Carte(cas.cartes[s - 1]);
    const auto mots = Mots(cas.chien);
    for (int j = 1; j <= 6; ++j) d.chien[j] = Carte(mots[j - 1]);
    FinDuPli(t.jeu);
    EXPECT_EQ(d.demiPointsPreneur, cas.demiPointsPreneur);
    EXPECT_EQ(d.demiPointsDefense, cas.demiPointsDefense);
    EXPECT_EQ(d.boutsPreneur, cas.boutsPreneur);
    EXPECT_EQ(d.boutsDefense, cas.boutsDefense);
    EXPECT_EQ(d.petitAuBout, static_cast<TPetitAuBout>(cas.petitAuBout));
    EXPECT_EQ(t.jeu.fenetre.nPointsAttaque.caption, std::to_string(cas.demiPointsPreneur / 2));
    EXPECT_EQ(t.jeu.fenetre.nPointsDefense.caption, std::to_string(cas.demiPointsDefense / 2));
}

// The trick RC EX 7C 2C is worth 20 half points; the dog 2P..7P 6.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plis, Decompte,
    ::testing::Values(
        CasFinDuPli{"ExcuseDefensePliDuPreneur", 1, PRISE, 1, {"RC", "EX", "7C", "2C"}, "2P 3P 4P 5P 6P 7P", 12, 8, 0,
                    1, -1},
        CasFinDuPli{"ExcusePreneurPliDefense", 1, PRISE, 2, {"EX", "RC", "7C", "2C"}, "2P 3P 4P 5P 6P 7P", 8, 12, 1, 0,
                    -1},
        CasFinDuPli{"ExcuseEntreDefenseurs", 1, PRISE, 2, {"7C", "RC", "EX", "2C"}, "2P 3P 4P 5P 6P 7P", 0, 20, 0, 1,
                    -1},
        CasFinDuPli{"DernierPliExcuseDuPreneur", 18, GARDE, 2, {"EX", "RC", "7C", "2C"}, "2P 3P 4P 5P 6P 7P", 6, 20, 0,
                    1, 0},
        CasFinDuPli{"DernierPliExcuseDefensePliDefense", 18, GARDE, 2, {"7C", "RC", "EX", "2C"}, "2P 3P 4P 5P 6P 7P",
                    14, 12, 1, 0, 0},
        CasFinDuPli{"DernierPliExcuseDefensePliPreneur", 18, PRISE, 1, {"RC", "EX", "7C", "2C"}, "2P 3P 4P 5P 6P 7P",
                    26, 0, 1, 0, 0},
        CasFinDuPli{"PetitAuBoutPerdu", 18, PRISE, 1, {"T1", "T5", "2C", "T3"}, "2P 3P 4P 5P 6P 7P", 6, 12, 0, 1, 2},
        CasFinDuPli{"PetitAuBoutGagne", 18, PRISE, 2, {"T1", "7C", "2C", "3C"}, "2P 3P 4P 5P 6P 7P", 18, 0, 1, 0, 1},
        CasFinDuPli{"GardeContreBoutAuChien", 18, GARDE_CONTRE, 1, {"RC", "7C", "2C", "3C"}, "T21 2P 3P 4P 5P 6P", 12,
                    14, 0, 1, 0},
        CasFinDuPli{"GardeSansBoutAuChien", 18, GARDE_SANS, 1, {"RC", "7C", "2C", "3C"}, "T21 2P 3P 4P 5P 6P", 26, 0,
                    1, 0, 0}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// nContrat shows the points to make once, and only once, all three oudlers
// are counted; with GARDE SANS an oudler of the dog is counted at the end.
TEST(FinDuPli, PointsToMakeShownOnceEveryOudlerIsCounted) {
    JeuDeTest t;
    test::PreparerFenetre(t.jeu);
    auto& d = t.jeu.donne;
    auto& f = t.jeu.fenetre;
    d.preneur = 2;
    d.contrat = d.encheres[2] = GARDE_SANS;
    DonnerMain(d.mains[1], "2P 3P 4P 5P 6P T21");
    d.chien = {};
    d.chien[1] = Carte("EX");
    for (int j = 2; j <= 6; ++j) d.chien[j] = Carte(std::to_string(j + 4) + "K");
    auto fermer = [&](int numero, std::array<const char*, 4> cartes) {
        d.numeroPli = numero;
        d.entame = 1;
        for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = Carte(cartes[s - 1]);
        FinDuPli(t.jeu);
    };
    EXPECT_FALSE(f.menuPreviousTrick.enabled);
    fermer(1, {"T1", "T2", "3C", "4C"});  // the Petit taken by the taker
    EXPECT_EQ(f.nContrat.caption, "");
    EXPECT_TRUE(f.menuPreviousTrick.enabled);
    fermer(2, {"T21", "T3", "5C", "6C"});  // the 21 to the defence
    EXPECT_EQ(f.nContrat.caption, "");
    EXPECT_EQ(d.boutsPreneur + d.boutsDefense, 2);
    fermer(18, {"7C", "8C", "9C", "RC"});  // the Excuse in the dog
    EXPECT_EQ(d.boutsPreneur, 2);
    EXPECT_EQ(d.pointsAFaire, 41);
    EXPECT_EQ(f.nContrat.caption, "41");
}

// A trick played out by the rules: the card tracking sees it in the history,
// the table shows the four cards, the winner leads next.
TEST(FinDuPli, TrickGoesToHistoryAndWinnerLeads) {
    JeuDeTest t;
    test::PreparerFenetre(t.jeu);
    auto& d = t.jeu.donne;
    d.preneur = 3;
    d.contrat = d.encheres[3] = PRISE;
    DonnerMain(d.mains[1], "7C T3");
    DonnerMain(d.mains[2], "EX 2P");
    DonnerMain(d.mains[3], "RC T9");
    DonnerMain(d.mains[4], "T1 T8");
    d.numeroPli = 1;
    d.entame = d.joueurCourant = 1;
    for (const char* carte : {"7C", "EX", "RC", "T1"}) {
        const TPosition s = d.joueurCourant;
        CartesJouables(t.jeu, s);
        const int k = Emplacement(t.jeu, s, carte);
        ASSERT_EQ(d.jouables[s][k], 1) << carte;
        JouerCarte(t.jeu, s, k);
        EXPECT_TRUE(t.jeu.fenetre.CarteTable[s].visible);
        EXPECT_EQ(t.jeu.fenetre.CarteTable[s].image, NomImageCarte(Carte(carte)));
        CompterCarte(t.jeu);
    }
    EXPECT_EQ(d.historiquePlis[1].entame, 1);
    EXPECT_EQ(d.historiquePlis[1].emplacement[1], 1);
    EXPECT_EQ(d.historiquePlis[1].emplacement[3], 1);
    EXPECT_EQ(d.numeroPli, 2);
    EXPECT_EQ(d.entame, 4);
    EXPECT_EQ(d.joueurCourant, 4);
    EXPECT_EQ(t.jeu.table.suite, TSuite::Attendue);
    EXPECT_TRUE(t.jeu.table.pliAffiche);
    EXPECT_TRUE(t.jeu.suivi.couleursJoueesPreneur[COEUR]);
    EXPECT_FALSE(t.jeu.suivi.petitJouePli);  // cleared with the trick
    EXPECT_EQ(t.jeu.fenetre.info.caption, "Cliquez n'importe où pour continuer à jouer... !");
    // The defence took the Petit and the king, and the Excuse of seat 2 is
    // its own: 1 + 9 + 9 + 9 = 28 half points and two oudlers.
    EXPECT_EQ(d.demiPointsDefense, 28);
    EXPECT_EQ(d.boutsDefense, 2);
}

TEST(CartesJouables, UserCursorsFollowThePlayableCards) {
    JeuDeTest t;
    test::PreparerFenetre(t.jeu);
    auto& d = t.jeu.donne;
    Poser(t.jeu, 4, {"7C"});
    DonnerMain(d.mains[1], "3C T4 EX 2P");
    CartesJouables(t.jeu, 1);
    const auto& c = t.jeu.fenetre.Carte3D;
    EXPECT_EQ(c[1].curseur, TCurseur::Main);
    EXPECT_EQ(c[2].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(c[3].curseur, TCurseur::Main);
    EXPECT_EQ(c[4].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(c[5].curseur, TCurseur::NonAutorise);  // an empty slot
}

}  // namespace
