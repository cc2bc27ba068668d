// The rules of trick play on the deal alone: the playable row and its
// reasons, the trick's winner, the points to make.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cartes_notees.h"
#include "game/donne.h"
#include "game/jeu_carte.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::DonnerMain;
using quarvel::test::Mots;

namespace {

// Seats run from 1 to 4 and wrap round: one step from seat 4 gives (3 + 1) % 4 + 1 = 1. With n = 0
// the seat itself comes back, which the case with no card laid needs.
TPosition Apres(TPosition s, int n) { return (s - 1 + n) % 4 + 1; }

// Seats from `entame` on put the cards `poses`, whatever their hands hold.
void Poser(TDonne& d, TPosition entame, const std::vector<std::string>& poses) {
    d.numeroPli = 1;
    d.entame = d.joueurCourant = entame;
    for (const auto& carte : poses) {
        const TPosition s = d.joueurCourant;
        d.mains[s][NB_CARTES_MAIN] = Carte(carte);
        NoterPliHistorique(d, s, NB_CARTES_MAIN);
        PoserCarte(d, s, NB_CARTES_MAIN);
        ++d.nbCartesPli;
        d.joueurCourant = PositionSuivante(s);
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
    TDonne d{};
    Poser(d, cas.entame, cas.poses);
    const TPosition s = Apres(cas.entame, static_cast<int>(cas.poses.size()));
    DonnerMain(d.mains[s], cas.main);
    for (auto& r : d.raisonsJeu[s]) r = {7, 99, 99};
    CartesJouables(d, s);

    std::string jouables;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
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
    TDonne d{};
    Poser(d, 1, {"7C", "T12"});
    DonnerMain(d.mains[3], "T3 T17 3P");
    for (auto& r : d.raisonsJeu[3]) r = {7, 99, 99};
    CartesJouables(d, 3);
    EXPECT_EQ(d.jouables[3][1], 0);
    EXPECT_EQ(d.raisonsJeu[3][1].code, 1);
    EXPECT_EQ(d.raisonsJeu[3][1].couleur, COEUR);
    EXPECT_EQ(d.raisonsJeu[3][1].atout, 99);
}

// Cards are listed by seat, not by order of play; `entame` tells where the trick began.
struct CasGagnant {
    const char* nom;
    TPosition entame;
    std::array<const char*, 4> cartes;  // seats 1..4
    TPosition gagnant;
};

class Gagnant : public ::testing::TestWithParam<CasGagnant> {};

TEST_P(Gagnant, WinnerOfTheTrick) {
    const auto& cas = GetParam();
    TDonne d{};
    d.entame = cas.entame;
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = Carte(cas.cartes[s - 1]);
    EXPECT_EQ(GagnantDuPli(d), cas.gagnant);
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

}  // namespace
