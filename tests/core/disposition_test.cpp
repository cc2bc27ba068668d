#include <gtest/gtest.h>

#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "ui/disposition.h"

using namespace quarvel;

TEST(Disposition, RoundsHalvesToEven) {
    EXPECT_EQ(Arrondi(2.5), 2);
    EXPECT_EQ(Arrondi(3.5), 4);
    EXPECT_EQ(Arrondi(-0.5), 0);
}

struct CasEcran {
    int largeur, hauteur;
    double echelleX, echelleY;
    int largeurCarte, hauteurCarte;
    int decalage;
};

class EchellesTest : public ::testing::TestWithParam<CasEcran> {};

TEST_P(EchellesTest, FactorsAndCardSizes) {
    const CasEcran c = GetParam();
    test::JeuDeTest t;
    CalculerEchelles(t.jeu.echelle, TEcran{c.largeur, c.hauteur, 96});
    test::CreerFenetreBranchee(t.jeu);
    EXPECT_DOUBLE_EQ(t.jeu.echelle.echelleX, c.echelleX);
    EXPECT_DOUBLE_EQ(t.jeu.echelle.echelleY, c.echelleY);
    EXPECT_EQ(t.jeu.fenetre.largeurCarte, c.largeurCarte);
    EXPECT_EQ(t.jeu.fenetre.hauteurCarte, c.hauteurCarte);
    EXPECT_EQ(t.jeu.fenetre.Carte3D[1].geometrie.largeur, c.largeurCarte);
    EXPECT_EQ(t.jeu.echelle.decalageX, c.decalage);
    // The whole hand and the information bar stay on the screen.
    const auto& f = t.jeu.fenetre;
    EXPECT_LE(17 * f.pasMain + f.gaucheMain + f.largeurCarte, c.largeur);
    EXPECT_LE(f.hautMain + 2 * t.jeu.echelle.echelleY + f.hauteurCarte, c.hauteur - 60);
    // The information line centred on its bar, which spans the screen.
    const TRect& info = f.info.geometrie;
    EXPECT_NEAR(info.gauche + info.largeur / 2.0, c.largeur / 2.0, 1.0);
    // The least client area: the laid-out design with its margins.
    EXPECT_EQ(f.geometrie.largeur, c.largeur);
    EXPECT_GE(f.geometrie.hauteur, Arrondi(534 * c.echelleX));
    EXPECT_LE(f.hautMain + Arrondi(3 * t.jeu.echelle.echelleY) + f.hauteurCarte,
              f.geometrie.hauteur - f.panelBarreInfo.geometrie.hauteur);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ecrans, EchellesTest,
                         ::testing::Values(CasEcran{800, 600, 1.0, 1.0, 90, 150, 0},
                                           CasEcran{1024, 768, 1.28, 1.28, 115, 192, 0},
                                           CasEcran{1280, 1024, 1.6, 1024 / 600.0, 144, 256, 0},
                                           CasEcran{1920, 1080, 1.8, 1.8, 162, 270, 240}),
                         [](const auto& info) {
                             return std::to_string(info.param.largeur) + "x" + std::to_string(info.param.hauteur);
                         });
// clang-format on

TEST(Disposition, TableAndPanelsScaleByTheLayoutFactor) {
    test::JeuDeTest t;
    CalculerEchelles(t.jeu.echelle, TEcran{1024, 768, 96});
    test::CreerFenetreBranchee(t.jeu);
    const auto& f = t.jeu.fenetre;
    EXPECT_EQ(f.TableRonde.geometrie.gauche, Arrondi(215 * 1.28));
    EXPECT_EQ(f.TableRonde.geometrie.largeur, Arrondi(352 * 1.28));
    EXPECT_EQ(f.CarteTable[2].geometrie.gauche, Arrondi(446 * 1.28));
    // Bubbles are centred on their seat's table card.
    const auto& bulle = f.PanelDec[3].geometrie;
    const auto& carte = f.CarteTable[3].geometrie;
    EXPECT_NEAR(bulle.gauche + bulle.largeur / 2.0, carte.gauche + carte.largeur / 2.0, 1.0);
    EXPECT_NEAR(bulle.haut + bulle.hauteur / 2.0, carte.haut + carte.hauteur / 2.0, 1.0);
    EXPECT_EQ(f.PanelLancement.taillePolice, Arrondi(21 * 1.28));
    // A high-dpi screen scales positions by 96 / dpi while cards keep the screen's proportion.
    test::JeuDeTest h;
    CalculerEchelles(h.jeu.echelle, TEcran{1024, 768, 120});
    EXPECT_DOUBLE_EQ(h.jeu.echelle.facteur, 819 / 800.0);
}
