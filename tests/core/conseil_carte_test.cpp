// Card advice: at the user's turn the card Expert would play stands raised
// and the information bar says so; the game's generator is not touched, and
// the card goes back into the row once a card is played.
#include <gtest/gtest.h>

#include "ai/expert.h"
#include "aides_jeu.h"
#include "game/arrondi.h"
#include "game/jeu_carte.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/jeu_carte_partie.h"
#include "ui/reglages.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

struct ConseilCarte : ::testing::Test {
    ConseilCarte() : t(61'000'000), pilote(t.jeu) {
        test::PreparerFenetre(t.jeu);
        t.jeu.options.optionAuMoinsUneMainDePrise = 1;
        t.jeu.reglagesExpert.budget = 4;
    }
    // Plays on until the user is to play a card chosen among two or more.
    bool JusquAuTourDuJoueur() {
        auto& d = t.jeu.donne;
        for (int pas = 0; pas < 5000; ++pas) {
            if (d.humainPeutJouer && d.joueurCourant == d.positionHumain) {
                int n = 0;
                for (int k = 1; k <= 18; ++k) n += d.jouables[1][k];
                if (n > 1) return true;
            }
            if (!pilote.Pas()) NouvelleDonne(t.jeu, false);
        }
        return false;
    }
    JeuDeTest t;
    TPilote pilote;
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

}  // namespace
