// Expert's advice to the user: at the user's turn the card Expert would play
// stands raised and the information bar says so; the game's generator is not
// touched, and the card goes back into the row once a card is played. The
// bid bar and the information bar give the same bid at Expert, the discard's
// advice bears a mark of its own, and every advice is thought over through
// the advice seam, to come back later.
#include <gtest/gtest.h>

#include "ai/expert.h"
#include "aides_jeu.h"
#include "game/arrondi.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/chien_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/reglages.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

struct ConseilCarte : ::testing::Test {
    ConseilCarte() : t(61'000'000), pilote(t.jeu) {
        test::PreparerFenetre(t.jeu);
        ChargerTextes(t.jeu);  // the bid and seat names, in French
        t.jeu.options.optionAuMoinsUneMainDePrise = 1;
        t.jeu.reglagesExpert.budget = 4;
    }
    // Plays on until the user is to play a card chosen among two or more.
    bool JusquAuTourDuJoueur() {
        auto& d = t.jeu.donne;
        for (int pas = 0; pas < 5000; ++pas) {
            if (t.jeu.table.humainPeutJouer && d.joueurCourant == d.positionHumain) {
                int n = 0;
                for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += d.jouables[1][k];
                if (n > 1) return true;
            }
            if (!pilote.Pas()) NouvelleDonne(t.jeu, false);
        }
        return false;
    }
    // Plays on until the user is to bid.
    bool JusquALEnchere() {
        for (int pas = 0; pas < 5000; ++pas) {
            if (t.jeu.fenetre.BarreEnchere.visible) return true;
            if (!pilote.Pas()) NouvelleDonne(t.jeu, false);
        }
        return false;
    }
    void AllumerConseil() {
        t.jeu.fenetre.menuConseilCarte.surClic();  // as the menu does
        ASSERT_EQ(t.jeu.options.optionConseilCarte, 1);
    }
    std::string Nom(TEnchere e) const { return t.jeu.textes.nomsEncheres[e]; }
    JeuDeTest t;
    TPilote pilote;
};

// The advice thought over as on the program's threads: it comes back only
// when given back.
struct ConseilDiffere : ConseilCarte {
    ConseilDiffere() { t.jeu.conseil = &retenue; }
    test::ReflexionRetenue retenue;
};

TEST_F(ConseilCarte, OffByDefaultNothingIsRaised) {
    NouvelleDonne(t.jeu, false);
    ASSERT_TRUE(JusquAuTourDuJoueur());
    EXPECT_EQ(t.jeu.fenetre.carteConseillee, 0);
    EXPECT_EQ(t.jeu.fenetre.info.caption, "A vous de jouer !");
}

TEST_F(ConseilCarte, RaisesThePlayableCardExpertWouldPlayAndLowersItOncePlayed) {
    auto& f = t.jeu.fenetre;
    auto& d = t.jeu.donne;
    t.jeu.fenetre.menuConseilCarte.surClic();  // switched on as the menu does
    ASSERT_EQ(t.jeu.options.optionConseilCarte, 1);
    EXPECT_TRUE(f.menuConseilCarte.checked);
    NouvelleDonne(t.jeu, false);
    for (int tour = 0; tour < 3; ++tour) {
        ASSERT_TRUE(JusquAuTourDuJoueur());
        const int k = f.carteConseillee;
        ASSERT_GE(k, 1);
        EXPECT_EQ(d.jouables[1][k], 1);
        EXPECT_EQ(k, ConseilExpert(t.jeu, 1));
        EXPECT_EQ(f.info.caption, "A vous de jouer ! L'Expert jouerait la carte levée.");
        const int leve = Arrondi(20 * t.jeu.echelle.echelleY);
        // Asking again draws nothing from the game.
        const auto graine = t.jeu.hasard.graine;
        MontrerConseilCarte(t.jeu);
        EXPECT_EQ(t.jeu.hasard.graine, graine);
        const int hautLeve = f.Carte3D[k].geometrie.haut;
        pilote.Pas();  // the user's card
        EXPECT_EQ(f.carteConseillee, 0);
        EXPECT_EQ(f.Carte3D[k].geometrie.haut, hautLeve + leve);
    }
}

// At Expert the advice button waits for Expert's bid, then shows and makes
// it, and the information bar names the same bid; over these deals Expert
// differs from the evaluation at least once, where the two advices used to
// disagree.
TEST_F(ConseilDiffere, AtExpertTheBidBarAndTheInformationBarGiveExpertsBid) {
    auto& f = t.jeu.fenetre;
    auto& d = t.jeu.donne;
    t.jeu.options.niveau = NIVEAU_EXPERT;
    AllumerConseil();
    bool differe = false;
    for (int donne = 0; donne < 40 && !differe; ++donne) {
        NouvelleDonne(t.jeu, false);
        ASSERT_TRUE(JusquALEnchere());
        const TEnchere expert = ConseilEnchereExpert(t.jeu, SUD);
        const TEnchere evaluation = d.encheres[SUD];
        // Thought over away from the handler: nothing shown yet.
        ASSERT_TRUE(retenue.EnCours());
        EXPECT_FALSE(f.evMaMain.enabled);
        EXPECT_EQ(f.evMaMain.caption, "Conseil: ...");
        EXPECT_EQ(f.info.caption, "Cliquez sur l'enchère que vous désirez annoncer !");
        retenue.Rendre();
        EXPECT_TRUE(f.evMaMain.enabled);
        EXPECT_EQ(f.evMaMain.caption, "Conseil: " + Nom(expert));
        EXPECT_EQ(f.info.caption,
                  "Cliquez sur l'enchère que vous désirez annoncer ! L'Expert annoncerait : " + Nom(expert));
        differe = expert != evaluation;
        // The button makes the bid it shows.
        f.evMaMain.surClic();
        EXPECT_FALSE(f.BarreEnchere.visible);
        EXPECT_EQ(d.encheres[SUD], expert);
    }
    EXPECT_TRUE(differe) << "no deal where Expert's bid is not the evaluation's";
}

// Below Expert the advice button shows the evaluation's bid at once; the
// information bar names Expert's when it comes.
TEST_F(ConseilDiffere, BelowExpertTheBidBarGivesTheEvaluation) {
    auto& f = t.jeu.fenetre;
    t.jeu.options.niveau = 4;
    AllumerConseil();
    NouvelleDonne(t.jeu, false);
    ASSERT_TRUE(JusquALEnchere());
    const TEnchere evaluation = t.jeu.donne.encheres[SUD];
    EXPECT_TRUE(f.evMaMain.enabled);
    EXPECT_EQ(f.evMaMain.caption, "Conseil: " + Nom(evaluation));
    ASSERT_TRUE(retenue.EnCours());
    retenue.Rendre();
    EXPECT_EQ(f.evMaMain.caption, "Conseil: " + Nom(evaluation));
    EXPECT_EQ(f.info.caption, "Cliquez sur l'enchère que vous désirez annoncer ! L'Expert annoncerait : " +
                                  Nom(ConseilEnchereExpert(t.jeu, SUD)));
    // Off, nothing is thought over for the bar's advice below Expert.
    f.menuConseilCarte.surClic();
    EXPECT_FALSE(retenue.EnCours());
    EXPECT_EQ(f.info.caption, "Cliquez sur l'enchère que vous désirez annoncer !");
}

// A level changed during the user's bid: the advice button follows it.
TEST_F(ConseilDiffere, TheBidBarFollowsALevelChangedDuringTheBid) {
    auto& f = t.jeu.fenetre;
    t.jeu.options.niveau = 4;
    NouvelleDonne(t.jeu, false);
    ASSERT_TRUE(JusquALEnchere());
    const TEnchere evaluation = t.jeu.donne.encheres[SUD];
    EXPECT_FALSE(retenue.EnCours());
    f.menuExpert.surClic();
    ASSERT_EQ(t.jeu.options.niveau, NIVEAU_EXPERT);
    ASSERT_TRUE(retenue.EnCours());
    retenue.Rendre();
    EXPECT_EQ(f.evMaMain.caption, "Conseil: " + Nom(ConseilEnchereExpert(t.jeu, SUD)));
    f.menuPro.surClic();
    EXPECT_FALSE(retenue.EnCours());
    EXPECT_EQ(f.evMaMain.caption, "Conseil: " + Nom(evaluation));
    EXPECT_TRUE(f.evMaMain.enabled);
}

// The card advice comes back later; a card played before it drops it.
TEST_F(ConseilDiffere, TheCardAdviceComesLaterAndACardPlayedFirstDropsIt) {
    auto& f = t.jeu.fenetre;
    AllumerConseil();
    NouvelleDonne(t.jeu, false);
    ASSERT_TRUE(JusquAuTourDuJoueur());
    ASSERT_TRUE(retenue.EnCours());
    EXPECT_EQ(f.carteConseillee, 0);
    EXPECT_EQ(f.info.caption, "A vous de jouer !");
    const int k = ConseilExpert(t.jeu, SUD);
    retenue.Rendre();
    EXPECT_EQ(f.carteConseillee, k);
    pilote.Pas();  // the user's card
    ASSERT_TRUE(JusquAuTourDuJoueur());
    ASSERT_TRUE(retenue.EnCours());
    const std::array<int, 25> hauts = [&] {
        std::array<int, 25> h{};
        for (int j = 1; j <= 24; ++j) h[j] = f.Carte3D[j].geometrie.haut;
        return h;
    }();
    pilote.Pas();  // played before the advice came
    EXPECT_FALSE(retenue.EnCours());
    retenue.Rendre();
    EXPECT_EQ(f.carteConseillee, 0);
    for (int j = 1; j <= 24; ++j) EXPECT_EQ(f.Carte3D[j].geometrie.haut, hauts[j]) << "card " << j;
}

// The advice switched on during the user's turn raises its card at once,
// and switched off lowers it and gives the plain prompt back.
TEST_F(ConseilCarte, SwitchedOnDuringTheTurnTheAdviceComesAtOnce) {
    auto& f = t.jeu.fenetre;
    NouvelleDonne(t.jeu, false);
    ASSERT_TRUE(JusquAuTourDuJoueur());
    ASSERT_EQ(f.carteConseillee, 0);
    const int k = ConseilExpert(t.jeu, SUD);
    const int haut = f.Carte3D[k].geometrie.haut;
    AllumerConseil();
    EXPECT_EQ(f.carteConseillee, k);
    EXPECT_EQ(f.Carte3D[k].geometrie.haut, haut - Arrondi(20 * t.jeu.echelle.echelleY));
    EXPECT_EQ(f.info.caption, "A vous de jouer ! L'Expert jouerait la carte levée.");
    // Any other setting leaves it as it is.
    f.menuPointsPartieEnCours.surClic();
    EXPECT_EQ(f.carteConseillee, k);
    f.menuConseilCarte.surClic();
    EXPECT_EQ(f.carteConseillee, 0);
    EXPECT_EQ(f.Carte3D[k].geometrie.haut, haut);
    EXPECT_EQ(f.info.caption, "A vous de jouer !");
}

// Once the user has played, the information bar says whose turn it is,
// not that the user is to play.
TEST_F(ConseilCarte, OnceTheUserHasPlayedTheBarSaysWhoseTurnItIs) {
    auto& f = t.jeu.fenetre;
    auto& d = t.jeu.donne;
    AllumerConseil();
    NouvelleDonne(t.jeu, false);
    int vus = 0;
    for (int tour = 0; tour < 40 && vus < 3 && !DonneFinie(d); ++tour) {
        if (!JusquAuTourDuJoueur()) break;
        const bool dernier = d.nbCartesPli == 3;
        pilote.Pas();  // the user's card
        if (dernier) continue;
        ASSERT_NE(d.joueurCourant, SUD);
        EXPECT_EQ(f.info.caption, t.jeu.textes.nomsPositions[d.joueurCourant] + " joue...");
        ++vus;
    }
    EXPECT_EQ(vus, 3);
}

namespace {

struct ConseilEcart : ConseilDiffere {
    // The user takes and the dog is passed: the discard is chosen.
    void VersEcart() {
        NouvelleDonne(t.jeu, false);
        test::ForcerContrat(t.jeu, SUD, PRISE);
        Continuer(t.jeu);
        Continuer(t.jeu);
        ASSERT_TRUE(t.jeu.table.ecartEnCours);
    }
    std::vector<int> Marquees() const {
        std::vector<int> v;
        for (int p = 1; p <= 24; ++p)
            if (t.jeu.fenetre.Carte3D[p].conseil) v.push_back(p);
        return v;
    }
};

}  // namespace

// The discard's advice: six cards marked, none raised by it; the mark stays
// on them whatever the user picks, with the mouse or the keyboard, and goes
// with the discard confirmed.
TEST_F(ConseilEcart, TheAdviceMarksSixCardsUntilTheDiscardIsConfirmed) {
    auto& f = t.jeu.fenetre;
    auto& e = t.jeu.contrat;
    AllumerConseil();
    VersEcart();
    std::array<int, 25> hauts{};
    for (int p = 1; p <= 24; ++p) hauts[p] = f.Carte3D[p].geometrie.haut;
    ASSERT_TRUE(retenue.EnCours());
    EXPECT_TRUE(Marquees().empty());
    const auto ecart = ConseilEcartExpert(t.jeu);
    retenue.Rendre();
    const std::vector<int> marquees = Marquees();
    ASSERT_EQ(marquees.size(), 6u);
    for (int p : marquees) {
        const TCarte& c = CarteDeLaRangee(t.jeu, p);
        EXPECT_NE(std::find(ecart.begin() + 1, ecart.end(), c), ecart.end()) << NomImageCarte(c);
    }
    for (int p = 1; p <= 24; ++p) EXPECT_EQ(f.Carte3D[p].geometrie.haut, hauts[p]) << "raised by the advice: " << p;
    EXPECT_EQ(f.info.caption,
              "Cliquez sur 6 cartes pour constituer l'écart. L'Expert écarterait les cartes marquées d'une étoile.");
    // Picked with the mouse: an advised card, and another.
    std::vector<int> choisies = {marquees[0]};
    for (int p = 1; p <= 24 && choisies.size() < 2; ++p)
        if (f.Carte3D[p].curseur == TCurseur::Main && !f.Carte3D[p].conseil) choisies.push_back(p);
    for (int p : choisies) JeuHumain(t.jeu, p);
    EXPECT_EQ(Marquees(), marquees);
    // With the keyboard: the mark walks to an advised card, Enter picks it.
    while (CarteMarquee(t.jeu) != marquees[1]) ASSERT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Droite));
    ASSERT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Entree));
    EXPECT_TRUE(e.selectionEcart[marquees[1]]);
    EXPECT_EQ(Marquees(), marquees);
    // Only the chosen cards stand raised.
    choisies.push_back(marquees[1]);
    for (int p = 1; p <= 24; ++p)
        EXPECT_EQ(f.Carte3D[p].geometrie.haut,
                  hauts[p] - (e.selectionEcart[p] ? Arrondi(20 * t.jeu.echelle.echelleY) : 0))
            << p;
    // The rest of the advised cards, then the confirmation.
    for (int p : marquees)
        if (!e.selectionEcart[p] && e.nbCartesEcart < 6) JeuHumain(t.jeu, p);
    for (int p : choisies)
        if (std::find(marquees.begin(), marquees.end(), p) == marquees.end()) JeuHumain(t.jeu, p);
    for (int p : marquees)
        if (!e.selectionEcart[p]) JeuHumain(t.jeu, p);
    ASSERT_EQ(e.nbCartesEcart, 6);
    EXPECT_EQ(Marquees(), marquees);
    ValiderEcart(t.jeu);
    EXPECT_FALSE(t.jeu.table.ecartEnCours);
    EXPECT_TRUE(Marquees().empty());
}

// Switched on during the discard, the marks come at once; off, they go.
TEST_F(ConseilEcart, SwitchedDuringTheDiscardTheMarksComeAndGo) {
    auto& f = t.jeu.fenetre;
    VersEcart();
    EXPECT_FALSE(retenue.EnCours());
    AllumerConseil();
    ASSERT_TRUE(retenue.EnCours());
    retenue.Rendre();
    EXPECT_EQ(Marquees().size(), 6u);
    f.menuConseilCarte.surClic();
    EXPECT_TRUE(Marquees().empty());
    EXPECT_EQ(f.info.caption, "Cliquez sur 6 cartes pour constituer l'écart");
}

}  // namespace
