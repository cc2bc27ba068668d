// The chain of a deal on the virtual clock of the driver: paces, pauses,
// the continues that move each phase on.
#include <gtest/gtest.h>

#include <functional>

#include "aides_jeu.h"
#include "game/jeu_carte.h"
#include "partie/pilote.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/sequenceur.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

struct Partie {
    explicit Partie(int intervalleCarte = 1, int attente = 0) : t(30'000'000), pilote(t.jeu) {
        test::PreparerFenetre(t.jeu, intervalleCarte, attente);
    }
    void Donner(TPosition preneur, TEnchere contrat) {
        NouvelleDonne(t.jeu, false);
        test::ForcerContrat(t.jeu, preneur, contrat);
    }
    // Steps the driver until `fini` holds; false if the deal ends first.
    bool Jusqua(const std::function<bool()>& fini) { return test::PasJusqua(pilote, fini, 5000); }
    int CartesJouees() const { return test::CartesJouees(t.jeu.donne); }
    const TDonne& d() const { return t.jeu.donne; }
    const TEtatTable& table() const { return t.jeu.table; }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
    bool AucuneMinuterie() const {
        const auto& f = t.jeu.fenetre;
        return !f.TimerEnchere.actif && !f.TimerEntreCarte.actif && !f.TimerTransition.actif;
    }

    JeuDeTest t;
    TPilote pilote;
};

struct CasAllure {
    const char* nom;
    int carte, attente;
};

class Allure : public ::testing::TestWithParam<CasAllure> {};

// Every card follows the one before after one interval, the user's too
// (its turn comes after an interval, and the card lands at the click);
// the first card of a trick waits for the pause as well.
TEST_P(Allure, CardsFollowAtThePaceAndTricksAfterThePause) {
    const auto& cas = GetParam();
    Partie p(cas.carte, cas.attente);
    p.Donner(2, GARDE_SANS);
    ASSERT_TRUE(p.Jusqua([&] { return p.d().numeroPli == 1 && p.f().TimerEntreCarte.actif; }));
    std::int64_t precedente = p.pilote.maintenant;
    int jouees = 0;
    while (!DonneFinie(p.d())) {
        const int pli = p.d().numeroPli;
        ASSERT_TRUE(p.Jusqua([&] { return p.CartesJouees() > jouees; }));
        jouees = p.CartesJouees();
        const bool premiere = (jouees - 1) % 4 == 0 && jouees > 1;
        EXPECT_EQ(p.pilote.maintenant - precedente, cas.carte + (premiere ? cas.attente : 0))
            << "trick " << pli << " card " << jouees;
        precedente = p.pilote.maintenant;
        if (jouees == 72) break;
    }
    EXPECT_EQ(p.d().numeroPli, 19);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequenceur, Allure,
                         ::testing::Values(CasAllure{"Instantane", 1, 0}, CasAllure{"Escargot", 1000, 0},
                                           CasAllure{"DeuxSecondes", 200, 2000}),
                         [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(Sequenceur, ClickObligatoireKeepsTheTrickUntilTheSpaceBar) {
    Partie p;
    p.Donner(3, GARDE_CONTRE);
    ASSERT_TRUE(p.Jusqua([&] { return p.table().pliAffiche; }));
    EXPECT_TRUE(p.AucuneMinuterie());
    for (char touche : {'a', '\r', '\x1b', 'x', '0'}) p.f().FormKeyPress(touche);
    EXPECT_TRUE(p.table().pliAffiche);
    EXPECT_EQ(p.table().suite, TSuite::Attendue);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(p.f().CarteTable[s].visible);
    EXPECT_TRUE(p.AucuneMinuterie());

    p.f().FormKeyPress(' ');
    EXPECT_FALSE(p.table().pliAffiche);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(p.f().CarteTable[s].visible);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(p.d().pliEnCours[s].couleur, AUCUNE);
    EXPECT_TRUE(p.f().TimerEntreCarte.actif);
    EXPECT_EQ(p.f().info.caption, "");
}

// Each input that continues takes the completed trick off the table.
TEST(Sequenceur, EveryContinueInputClearsTheTrick) {
    const std::vector<std::pair<const char*, std::function<void(TJeu&)>>> entrees = {
        {"fond", [](TJeu& j) { j.fenetre.FormClick(); }},
        {"table", [](TJeu& j) { j.fenetre.TableRonde.surEnfoncer(); }},
        {"bulle", [](TJeu& j) { j.fenetre.PanelDec[3].surClic(); }},
        {"carte", [](TJeu& j) { j.fenetre.Carte3D[5].surClic(); }},
        {"pause", [](TJeu& j) { j.fenetre.TimerTransition.surTick(); }},
    };
    for (const auto& [nom, entree] : entrees) {
        Partie p;
        p.Donner(4, GARDE_SANS);
        ASSERT_TRUE(p.Jusqua([&] { return p.table().pliAffiche; }));
        entree(p.t.jeu);
        EXPECT_FALSE(p.table().pliAffiche) << nom;
        EXPECT_TRUE(p.f().TimerEntreCarte.actif) << nom;
    }
}

TEST(Sequenceur, PauseStartsTheNextTrickAndAClickComesSooner) {
    Partie p(100, 2000);
    p.Donner(2, GARDE_SANS);
    ASSERT_TRUE(p.Jusqua([&] { return p.table().pliAffiche; }));
    EXPECT_TRUE(p.f().TimerTransition.actif);
    EXPECT_EQ(p.f().TimerTransition.intervalle, 2000);
    EXPECT_FALSE(p.f().TimerEntreCarte.actif);
    p.f().FormClick();
    EXPECT_FALSE(p.f().TimerTransition.actif);
    EXPECT_TRUE(p.f().TimerEntreCarte.actif);
    EXPECT_FALSE(p.table().pliAffiche);
}

TEST(Sequenceur, AfterTheLastTrickNothingMoves) {
    Partie p(1, 1000);
    p.Donner(1, GARDE_SANS);
    ASSERT_TRUE(p.Jusqua([&] { return DonneFinie(p.d()); }));
    EXPECT_TRUE(p.AucuneMinuterie());
    EXPECT_TRUE(p.f().PanelResultat.visible);
    const auto scores = p.t.jeu.options.scoresTotaux;
    const int points = p.d().demiPointsPreneur;
    for (int n = 0; n < 3; ++n) {
        p.f().FormClick();
        p.f().FormKeyPress(' ');
        p.f().TableRonde.surEnfoncer();
        p.f().Carte3D[1].surClic();
        while (p.pilote.Pas()) {}
    }
    EXPECT_EQ(p.d().numeroPli, 19);
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(p.f().CarteTable[s].visible);
    EXPECT_TRUE(p.f().PanelResultat.visible);
    EXPECT_EQ(p.t.jeu.options.scoresTotaux, scores);
    EXPECT_EQ(p.d().demiPointsPreneur, points);
    EXPECT_TRUE(p.AucuneMinuterie());
}

TEST(Sequenceur, FourPassesDealAgainWithTheNextFirstBidder) {
    Partie p;
    p.Donner(0, PASSE);
    const TPosition premier = p.d().premierAParler;
    const auto mains = p.d().mainsInitiales;
    const auto scores = p.t.jeu.options.scoresTotaux;
    p.f().FormClick();
    EXPECT_EQ(p.d().numeroPli, 0);
    EXPECT_EQ(p.d().premierAParler, PositionSuivante(premier));
    EXPECT_NE(p.d().mainsInitiales, mains);
    EXPECT_EQ(p.t.jeu.options.scoresTotaux, scores);
    EXPECT_FALSE(p.f().PanelResultat.visible);
}

TEST(Sequenceur, GardeSansShowsTheTakerThenPlaysOnTheNextClick) {
    Partie p;
    p.Donner(3, GARDE_SANS);
    p.t.jeu.textes.nomsPositions[3] = "NORD";
    p.t.jeu.textes.nomsEncheres[GARDE_SANS] = "GARDE SANS";
    p.f().FormClick();
    const auto& f = p.f();
    EXPECT_EQ(p.d().preneur, 3);
    EXPECT_EQ(p.d().numeroPli, 1);
    EXPECT_EQ(p.table().suite, TSuite::Attendue);
    EXPECT_TRUE(f.PanelPreneur.visible);
    EXPECT_EQ(f.PanelPreneur.caption, "NORD");
    EXPECT_EQ(f.PanelEnchere.caption, "GARDE SANS");
    EXPECT_EQ(f.nPointsAttaque.couleur, f.CadrePreneur[3].couleur);
    EXPECT_EQ(f.CadrePreneur[3].geometrie.gauche, f.CarteTable[3].geometrie.gauche - 5);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(f.PanelDec[s].visible);
    for (int j = 1; j <= 6; ++j) EXPECT_FALSE(f.CarteChien[j].visible);
    EXPECT_TRUE(p.AucuneMinuterie());
    p.f().FormClick();
    EXPECT_TRUE(f.TimerEntreCarte.actif);
    EXPECT_TRUE(f.TableRonde.visible);
    EXPECT_TRUE(f.CadrePreneur[3].visible);
}

// A computer taker's dog: the click that takes it away also starts the
// first trick, whether on the table or on a dog card.
TEST(Sequenceur, ComputerTakersDogClickStartsTheFirstTrick) {
    for (bool surLeChien : {false, true}) {
        Partie p;
        p.Donner(2, PRISE);
        p.f().FormClick();
        EXPECT_TRUE(p.table().chienAffiche);
        EXPECT_EQ(p.table().suite, TSuite::Chien);
        EXPECT_TRUE(p.f().CarteChien[1].visible);
        EXPECT_TRUE(p.AucuneMinuterie());
        if (surLeChien) p.f().CarteChien[4].surClic();
        else p.f().FormClick();
        EXPECT_FALSE(p.table().chienAffiche);
        EXPECT_FALSE(p.f().CarteChien[1].visible);
        EXPECT_EQ(p.table().suite, TSuite::Aucune);
        EXPECT_TRUE(p.f().TimerEntreCarte.actif) << surLeChien;
        EXPECT_TRUE(p.f().CadrePreneur[2].visible);
        EXPECT_EQ(VerifierInvariants(p.t.jeu), "");
    }
}

TEST(Sequenceur, UsersDiscardWaitsForTheConfirmation) {
    Partie p;
    p.Donner(1, GARDE);
    p.f().FormClick();
    p.f().FormClick();
    EXPECT_TRUE(p.table().ecartEnCours);
    EXPECT_TRUE(p.f().Carte3D[24].visible);
    // Continues change nothing while the discard is being chosen.
    p.f().FormClick();
    p.f().FormKeyPress(' ');
    EXPECT_TRUE(p.table().ecartEnCours);
    EXPECT_TRUE(p.AucuneMinuterie());
    ASSERT_TRUE(p.pilote.Pas());  // the driver's discard, confirmed
    EXPECT_FALSE(p.table().ecartEnCours);
    EXPECT_TRUE(p.f().TimerEntreCarte.actif);
    EXPECT_EQ(VerifierInvariants(p.t.jeu), "");
}

// The user's card goes on the table at the click; a card that may not be
// played is ignored.
TEST(Sequenceur, UsersCardIsPlayedAtTheClick) {
    Partie p(400);
    p.Donner(3, GARDE_SANS);
    ASSERT_TRUE(p.Jusqua(
        [&] { return p.table().humainPeutJouer && p.d().joueurCourant == 1 && !p.f().TimerEntreCarte.actif; }));
    EXPECT_EQ(p.f().info.caption, "A vous de jouer !");
    int jouable = 0, interdite = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (!p.d().mains[1][k].enMain) continue;
        (p.d().jouables[1][k] == 1 ? jouable : interdite) = k;
    }
    ASSERT_NE(jouable, 0);
    const int avant = p.d().nbCartesPli;
    if (interdite != 0) {
        p.f().Carte3D[interdite].surClic();
        EXPECT_EQ(p.d().nbCartesPli, avant);
        EXPECT_TRUE(p.d().mains[1][interdite].enMain);
    }
    p.f().Carte3D[jouable].surClic();
    EXPECT_FALSE(p.d().mains[1][jouable].enMain);
    EXPECT_FALSE(p.f().Carte3D[jouable].visible);
    EXPECT_TRUE(p.f().CarteTable[1].visible);
    EXPECT_EQ(p.f().CarteTable[1].image, NomImageCarte(p.d().mains[1][jouable]));
    if (avant < 3) {
        EXPECT_TRUE(p.f().TimerEntreCarte.actif);
    }
}

}  // namespace

// A new deal started during the pause after a trick: the pause of the
// abandoned deal must not end the new auction without a click.
TEST(SequenceurNouvelleDonne, PauseOfTheAbandonedDealDoesNotContinueTheNewOne) {
    Partie p(1, 2000);
    p.Donner(2, GARDE_SANS);
    ASSERT_TRUE(p.Jusqua([&] { return p.d().numeroPli == 2 && p.f().TimerTransition.actif; }));
    NouvelleDonne(p.t.jeu, false);
    EXPECT_FALSE(p.f().TimerTransition.actif);
    // Let the auction run its course: it waits for a click, not for a timer.
    ASSERT_TRUE(p.Jusqua([&] { return p.t.jeu.contrat.nbEncheres == 4 || p.f().BarreEnchere.visible; }));
    EXPECT_EQ(p.d().numeroPli, 0);
    EXPECT_FALSE(p.f().TimerTransition.actif);
}

// Once the user's card is down, a click before the next tick gives the turn
// back plays nothing, even when the user wins the trick and leads the next.
TEST(SequenceurTourHumain, ACardSpendsTheTurnUntilTheNextTick) {
    Partie p(1, 0);
    p.Donner(2, GARDE_SANS);
    for (int pli = 0; pli < NB_PLIS && !DonneFinie(p.d()); ++pli) {
        ASSERT_TRUE(p.Jusqua([&] { return p.table().humainPeutJouer || DonneFinie(p.d()); }));
        if (DonneFinie(p.d())) break;
        const int avant = p.CartesJouees();
        ASSERT_TRUE(p.pilote.Pas());  // the driver plays the user's card
        ASSERT_EQ(p.CartesJouees(), avant + 1);
        EXPECT_FALSE(p.table().humainPeutJouer);
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) JeuHumain(p.t.jeu, k);
        EXPECT_EQ(p.CartesJouees(), avant + 1) << "trick " << p.d().numeroPli;
    }
}
