#include <gtest/gtest.h>

#include "ui/disposition.h"
#include "ui/etat_quarvel.h"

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
    TEchelle e;
    TEtatQuarvel f;
    CalculerEchelles(e, TEcran{c.largeur, c.hauteur, 96});
    DisposerFenetre(f, e);
    EXPECT_DOUBLE_EQ(e.echelleX, c.echelleX);
    EXPECT_DOUBLE_EQ(e.echelleY, c.echelleY);
    EXPECT_EQ(f.largeurCarte, c.largeurCarte);
    EXPECT_EQ(f.hauteurCarte, c.hauteurCarte);
    EXPECT_EQ(f.Carte3D[1].geometrie.largeur, c.largeurCarte);
    EXPECT_EQ(e.decalageX, c.decalage);
    // The whole hand and the information bar stay on the screen.
    EXPECT_LE(17 * f.pasMain + f.gaucheMain + f.largeurCarte, c.largeur);
    EXPECT_LE(f.hautMain + 2 * e.echelleY + f.hauteurCarte, c.hauteur - 60);
    // The information line centred on its bar, which spans the screen.
    const TRect& info = f.info.geometrie;
    EXPECT_NEAR(info.gauche + info.largeur / 2.0, c.largeur / 2.0, 1.0);
    // The least client area: the laid-out design with its margins.
    EXPECT_EQ(f.geometrie.largeur, c.largeur);
    EXPECT_GE(f.geometrie.hauteur, Arrondi(534 * c.echelleX));
    EXPECT_LE(f.hautMain + Arrondi(3 * e.echelleY) + f.hauteurCarte,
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
    TEchelle e;
    TEtatQuarvel f;
    CalculerEchelles(e, TEcran{1024, 768, 96});
    DisposerFenetre(f, e);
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
    TEchelle h;
    CalculerEchelles(h, TEcran{1024, 768, 120});
    EXPECT_DOUBLE_EQ(h.facteur, 819 / 800.0);
}
