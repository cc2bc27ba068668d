#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "aides_jeu.h"
#include "game/jeu_carte.h"
#include "partie/table/jeu_carte_partie.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;
using quarvel::test::Emplacement;
using quarvel::test::JeuDeTest;

namespace {

std::vector<std::string> Mots(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> mots;
    for (std::string m; in >> m;) mots.push_back(m);
    return mots;
}

TPosition Apres(TPosition s, int n) { return (s - 1 + n) % 4 + 1; }

// Seats from `entame` on put the cards `poses`, whatever their hands hold.
void Poser(TJeu& jeu, TPosition entame, const std::vector<std::string>& poses) {
    auto& d = jeu.donne;
    d.numeroPli = 1;
    d.entame = d.joueurCourant = entame;
    for (const auto& carte : poses) {
        const TPosition s = d.joueurCourant;
        auto& main = d.mains[s];
        main[18] = Carte(carte);
        JouerCarte(jeu, s, 18);
    }
}

struct CasJouables {
    const char* nom;
    TPosition entame;
    std::vector<std::string> poses;  // by the seats from entame on
    const char* main;                // the hand of the next seat
    const char* jouables;
    int code;     // of every playable card but the Excuse
    int atout;    // 99: left as it was
    int couleur;  // 99: left as it was
};

class Jouables : public ::testing::TestWithParam<CasJouables> {};

TEST_P(Jouables, PlayableCardsAndTheirReasons) {
    const auto& cas = GetParam();
    JeuDeTest t;
    auto& d = t.jeu.donne;
    Poser(t.jeu, cas.entame, cas.poses);
    const TPosition s = Apres(cas.entame, static_cast<int>(cas.poses.size()));
    DonnerMain(d.mains[s], cas.main);
    for (auto& r : d.raisonsJeu[s]) r = {7, 99, 99};
    CartesJouables(t.jeu, s);

    std::string jouables;
    for (int k = 1; k <= 18; ++k) {
        if (d.jouables[s][k] != 1) continue;
        const TCarte& c = d.mains[s][k];
        const auto& r = d.raisonsJeu[s][k];
        jouables += (jouables.empty() ? "" : " ") + Mots(cas.main)[k - 1];
        if (EstExcuse(c)) {
            EXPECT_EQ(r.code, -1) << "the Excuse";
            continue;
        }
        EXPECT_EQ(r.code, cas.code) << Mots(cas.main)[k - 1];
        EXPECT_EQ(r.atout, cas.atout) << Mots(cas.main)[k - 1];
        EXPECT_EQ(r.couleur, cas.couleur) << Mots(cas.main)[k - 1];
    }
    EXPECT_EQ(jouables, cas.jouables);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plis, Jouables,
    ::testing::Values(
        CasJouables{"Entame", 1, {}, "3P T4 EX", "3P T4 EX", 0, 99, 99},
        CasJouables{"FournirLaCouleur", 1, {"7C"}, "3C RC T5 EX 2P", "3C RC EX", -1, 99, 99},
        CasJouables{"PremierACouper", 1, {"7C"}, "T5 T9 EX 3P", "T5 T9 EX", 1, 99, 2},
        CasJouables{"SurcoupeObligatoire", 1, {"7C", "T12"}, "T3 T17 3P", "T17", 2, 12, 2},
        CasJouables{"SouscoupeFaute", 1, {"7C", "T12"}, "T3 T8 3P", "T3 T8", 3, 12, 2},
        CasJouables{"SurcoupeDeLaSurcoupe", 2, {"7C", "T12", "T16"}, "T14 T20", "T20", 2, 16, 2},
        CasJouables{"NiCouleurNiAtout", 1, {"7C", "T12"}, "3P RK EX", "3P RK EX", 4, 99, 2},
        CasJouables{"AtoutDemandeSecond", 1, {"T10"}, "T4 T12", "T12", 2, 99, 99},
        CasJouables{"AtoutDemandeMonter", 1, {"T10", "T15"}, "T4 T18 2C", "T18", 2, 99, 99},
        CasJouables{"AtoutDemandePasPlusFort", 1, {"T10", "T15"}, "T4 T9", "T4 T9", 3, 15, 99},
        CasJouables{"AtoutDemandeSansAtout", 1, {"T10"}, "3P EX RC", "3P EX RC", 5, 99, 99},
        CasJouables{"ExcuseEntameeSecondLibre", 3, {"EX"}, "3P T4 RC", "3P T4 RC", 0, 99, 99},
        CasJouables{"ExcuseEntameePuisPique", 3, {"EX", "7P"}, "3P RP T4", "3P RP", -1, 99, 99},
        CasJouables{"ExcuseEntameePuisAtout", 4, {"EX", "T5"}, "T3 T8", "T8", 2, 99, 99}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// A trump struck off because a higher one must be played is only made
// unplayable: it keeps the reason written for every trump of the seat, as
// the entries that a call does not write keep theirs.
TEST(CartesJouables, StruckOffTrumpKeepsItsReason) {
    JeuDeTest t;
    auto& d = t.jeu.donne;
    Poser(t.jeu, 1, {"7C", "T12"});
    DonnerMain(d.mains[3], "T3 T17 3P");
    for (auto& r : d.raisonsJeu[3]) r = {7, 99, 99};
    CartesJouables(t.jeu, 3);
    EXPECT_EQ(d.jouables[3][1], 0);
    EXPECT_EQ(d.raisonsJeu[3][1].code, 1);
    EXPECT_EQ(d.raisonsJeu[3][1].couleur, COEUR);
    EXPECT_EQ(d.raisonsJeu[3][1].atout, 99);
}

struct CasGagnant {
    const char* nom;
    TPosition entame;
    std::array<const char*, 4> cartes;  // seats 1..4
    TPosition gagnant;
};

class Gagnant : public ::testing::TestWithParam<CasGagnant> {};

TEST_P(Gagnant, WinnerOfTheTrick) {
    const auto& cas = GetParam();
    JeuDeTest t;
    auto& d = t.jeu.donne;
    d.entame = cas.entame;
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = Carte(cas.cartes[s - 1]);
    EXPECT_EQ(GagnantDuPli(t.jeu.donne), cas.gagnant);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Plis, Gagnant,
    ::testing::Values(CasGagnant{"PlusHauteCouleur", 1, {"7C", "3P", "RK", "8C"}, 4},
                      CasGagnant{"LePetitCoupe", 1, {"7C", "RC", "T1", "2C"}, 3},
                      CasGagnant{"PlusHautAtout", 1, {"T10", "T15", "EX", "T4"}, 2},
                      CasGagnant{"ExcuseEntameePique", 2, {"3P", "EX", "7P", "RP"}, 4},
                      CasGagnant{"ExcuseEntameeCoupe", 2, {"T2", "EX", "7P", "RP"}, 1},
                      CasGagnant{"ExcuseEntameeAtout", 3, {"T21", "RP", "EX", "T1"}, 1},
                      CasGagnant{"ExcuseJoueeEnDernier", 1, {"7C", "2C", "3C", "EX"}, 1}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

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

// The points to make by the taker's oudlers: 56, 51, 41 or 36.
TEST(FinDuPli, PointsToMakeFollowTheTakersOudlers) {
    const int attendus[4] = {56, 51, 41, 36};
    for (int bouts = 0; bouts <= 3; ++bouts) {
        TDonne d{};
        d.preneur = 2;
        d.contrat = PRISE;
        d.numeroPli = 5;
        d.entame = 1;
        d.nbCartesPli = 4;
        d.boutsPreneur = bouts;
        d.boutsDefense = 3 - bouts;
        const std::array<const char*, 4> cartes = {"7C", "8C", "9C", "RC"};
        for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = Carte(cartes[s - 1]);
        EXPECT_EQ(FermerPli(d), 4);
        EXPECT_EQ(d.pointsAFaire, attendus[bouts]) << bouts << " oudlers";
    }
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
