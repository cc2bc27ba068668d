/*
 * Tests the window layout in two halves. The first turns a screen size into scale factors, lays
 * the main window out with them, and checks the resulting sizes, margins and centring. The second
 * builds the five window records, lays nothing out, and compares their controls with two tables,
 * one of places and one of colours and fonts, looking each row up by window name and control name.
 * CalculerEchelles has to run before DisposerFenetre, which takes the factors it filled in.
 */
#include <gtest/gtest.h>

#include "ui/disposition.h"
#include "ui/etat_mains.h"
#include "ui/etat_pli_precedent.h"
#include "ui/etat_quarvel.h"
#include "ui/etat_score_detaille.h"
#include "ui/etat_tous_plis.h"

using namespace quarvel;

// A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Rounding halves away
// from zero would give 3, 4 and -1 here. The expected pixels elsewhere in these tests go through
// the same Arrondi, so a change of rule shows up only in this test.
TEST(Disposition, RoundsHalvesToEven) {
    EXPECT_EQ(Arrondi(2.5), 2);
    EXPECT_EQ(Arrondi(3.5), 4);
    EXPECT_EQ(Arrondi(-0.5), 0);
}

// One screen and what the layout must make of it. The rows are filled by position, so the order of
// the fields matters: two of the same type swapped would still compile.
struct CasEcran {
    int largeur, hauteur;
    // Taken against the 800 x 600 design. 1280 x 1024 gives 1280 / 800 = 1.6 across and 1024 /
    // 600, about 1.707, down, so the two may differ. On a wide screen the horizontal factor is
    // held to the vertical one: 1920 x 1080 expects 1.8 for both, not 1920 / 800 = 2.4.
    double echelleX, echelleY;
    // The 90 x 150 design card times the factors, in whole pixels: at 1.28 the width is 115.2,
    // kept as 115, and the height exactly 192.
    int largeurCarte, hauteurCarte;
    // The margin left of the scaled design when it is narrower than the screen. At 1920 x 1080 the
    // design takes 800 * 1.8 = 1440 pixels, and half of the remaining 480 is 240. The other three
    // rows fill the width and expect 0.
    int decalage;
};

// Holds no state of its own; it only carries the CasEcran row to the test body, which runs once
// for each row.
class EchellesTest : public ::testing::TestWithParam<CasEcran> {};

// Besides the exact factors and sizes, checks bounds that must hold on each screen. The hand's
// right edge is taken as 17 steps plus one full card, which is a row of eighteen cards, each
// overlapping the next except the last.
TEST_P(EchellesTest, FactorsAndCardSizes) {
    const CasEcran c = GetParam();
    TEchelle e;
    TEtatQuarvel f;
    // At 96 dpi the 96 / dpi correction is 1, so the factors depend on the pixel size alone.
    CalculerEchelles(e, TEcran{c.largeur, c.hauteur, 96});
    DisposerFenetre(f, e);
    // Compares with a tolerance of a few units in the last place, since a quotient such as 1024 /
    // 600.0 has no exact binary value.
    EXPECT_DOUBLE_EQ(e.echelleX, c.echelleX);
    EXPECT_DOUBLE_EQ(e.echelleY, c.echelleY);
    // The card size is kept on the window as well as in each card's rectangle; both are checked
    // because other positions are worked out from the window's copy, as in the bounds below.
    EXPECT_EQ(f.largeurCarte, c.largeurCarte);
    EXPECT_EQ(f.hauteurCarte, c.hauteurCarte);
    EXPECT_EQ(f.Carte3D[1].geometrie.largeur, c.largeurCarte);
    EXPECT_EQ(e.decalageX, c.decalage);
    // The whole hand and the information bar stay on the screen.
    EXPECT_LE(17 * f.pasMain + f.gaucheMain + f.largeurCarte, c.largeur);
    // The 60 pixels kept free at the foot are not scaled: the hand must end by 540 on a screen 600
    // high and by 1020 on one 1080 high.
    EXPECT_LE(f.hautMain + 2 * e.echelleY + f.hauteurCarte, c.hauteur - 60);
    // The information line centred on its bar, which spans the screen.
    const TRect& info = f.info.geometrie;
    // The rectangle holds whole pixels, so an odd width puts the centre on a half pixel; one pixel
    // of slack absorbs that and the rounding of the left edge.
    EXPECT_NEAR(info.gauche + info.largeur / 2.0, c.largeur / 2.0, 1.0);
    // The least client area: the laid-out design with its margins.
    EXPECT_EQ(f.geometrie.largeur, c.largeur);
    // The least height follows the horizontal factor, not the vertical one. At 1280 x 1024 that is
    // 534 * 1.6 = 854.4, so 854, where the vertical factor would ask for 911.
    EXPECT_GE(f.geometrie.hauteur, Arrondi(534 * c.echelleX));
    // Measured against the window's own height, not the screen's: even at its least size the hand
    // must end above the information bar, with a gap of 3 design pixels, which makes 5 at a factor
    // of 1.8.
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
                             // Names each case by its size, such as 800x600. GoogleTest accepts
                             // only letters, digits and underscores here and refuses duplicates,
                             // so two rows with the same size would need something more in the
                             // name.
                             return std::to_string(info.param.largeur) + "x" + std::to_string(info.param.hauteur);
                         });
// clang-format on

TEST(Disposition, TableAndPanelsScaleByTheLayoutFactor) {
    // At 1024 x 768 both factors are 1.28 and the side margin is 0, so the expected values are
    // plain products of the design numbers: 215 gives 275.2, so 275, and 352 gives 450.56, so 451.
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
    // Both rectangles are in whole pixels, so each centre may lie half a pixel off; the two
    // together make the tolerance of 1.
    EXPECT_NEAR(bulle.gauche + bulle.largeur / 2.0, carte.gauche + carte.largeur / 2.0, 1.0);
    EXPECT_NEAR(bulle.haut + bulle.hauteur / 2.0, carte.haut + carte.hauteur / 2.0, 1.0);
    // Font sizes scale with the layout too: 21 * 1.28 = 26.88 gives 27. The scaled size replaces
    // the design size in the same field.
    EXPECT_EQ(f.PanelLancement.taillePolice, Arrondi(21 * 1.28));
    // A high-dpi screen scales positions by 96 / dpi while cards keep the screen's proportion.
    TEchelle h;
    // 1024 * 96 / 120 = 819.2 is cut to the whole number 819 before the division by 800, hence
    // 1.02375 and not 1.024. Only the factors are worked out for this screen; no window is laid
    // out with them.
    CalculerEchelles(h, TEcran{1024, 768, 120});
    EXPECT_DOUBLE_EQ(h.facteur, 819 / 800.0);
}

namespace {

// Every control of the windows at its design place, typed out from the
// layout of the windows (left, top, width, height at 800 x 600).
struct CasPlace {
    // Needed along with the control's name, because names repeat between windows: SBColor has a
    // row in three of them, at three different places.
    const char* fenetre;
    const char* controle;
    TRect design;
};

// clang-format off
const CasPlace places[] = {
    // The main window.
    {"frmQuarvel", "TableRonde", {215, 6, 352, 341}},
    {"frmQuarvel", "CarteTable1", {347, 179, 90, 150}},
    {"frmQuarvel", "CarteTable2", {446, 94, 90, 150}},
    {"frmQuarvel", "CarteTable3", {347, 20, 90, 150}},
    {"frmQuarvel", "CarteTable4", {246, 94, 90, 150}},
    {"frmQuarvel", "PanelLancement", {205, 106, 371, 127}},
    {"frmQuarvel", "BarreEnchere", {108, 282, 567, 58}},
    {"frmQuarvel", "ButtonPasse", {5, 5, 110, 21}},
    {"frmQuarvel", "ButtonPrise", {117, 5, 110, 21}},
    {"frmQuarvel", "ButtonGarde", {229, 5, 110, 21}},
    {"frmQuarvel", "ButtonGardeSans", {341, 5, 110, 21}},
    {"frmQuarvel", "ButtonGardeContre", {453, 5, 110, 21}},
    {"frmQuarvel", "evMaMain", {5, 28, 558, 26}},
    {"frmQuarvel", "PanelConfirmeEcart", {299, 296, 186, 29}},
    {"frmQuarvel", "PanelPoignee", {313, 200, 168, 170}},
    {"frmQuarvel", "PanelPoigneeSimple", {7, 9, 156, 34}},
    {"frmQuarvel", "PanelPoigneeDouble", {7, 49, 156, 34}},
    {"frmQuarvel", "PanelPoigneeTriple", {7, 89, 156, 34}},
    {"frmQuarvel", "PanelPoigneeAucune", {7, 129, 156, 34}},
    {"frmQuarvel", "PanelResultat", {2, 381, 793, 118}},
    {"frmQuarvel", "PanelTexteResultat", {6, 5, 781, 78}},
    {"frmQuarvel", "PanelVoirMains", {4, 88, 150, 25}},
    {"frmQuarvel", "PanelVoirPlis", {156, 88, 150, 25}},
    {"frmQuarvel", "PanelScoreDetaille", {309, 88, 150, 25}},
    {"frmQuarvel", "panelRejouerDonne", {462, 88, 155, 25}},
    {"frmQuarvel", "PanelPanelNewPartie", {620, 88, 167, 25}},
    {"frmQuarvel", "PanneauScores", {730, 4, 63, 149}},
    {"frmQuarvel", "nPointsAttaque", {13, 5, 35, 27}},
    {"frmQuarvel", "nBoutsPreneur", {20, 34, 21, 20}},
    {"frmQuarvel", "nContrat", {5, 60, 53, 28}},
    {"frmQuarvel", "nBoutsDefense", {21, 94, 21, 20}},
    {"frmQuarvel", "nPointsDefense", {15, 116, 35, 26}},
    {"frmQuarvel", "PanelPreneur", {518, 5, 75, 18}},
    {"frmQuarvel", "PanelEnchere", {596, 5, 130, 18}},
    {"frmQuarvel", "PanelDeductions", {3, 5, 140, 260}},
    {"frmQuarvel", "PanelInfoDeductions", {4, 5, 132, 21}},
    {"frmQuarvel", "PanelAtoutMax", {4, 29, 23, 21}},
    {"frmQuarvel", "Panel21", {30, 29, 25, 21}},
    {"frmQuarvel", "PanelPetit", {57, 29, 25, 21}},
    {"frmQuarvel", "PanelExcuse", {84, 29, 25, 21}},
    {"frmQuarvel", "PanelAtExt", {111, 29, 24, 21}},
    {"frmQuarvel", "ImagePique", {7, 54, 30, 30}},
    {"frmQuarvel", "ImageCoeur", {39, 54, 30, 30}},
    {"frmQuarvel", "ImageTrefle", {71, 54, 30, 30}},
    {"frmQuarvel", "ImageCarreau", {103, 54, 30, 30}},
    {"frmQuarvel", "PanelBarreOutils", {746, 160, 31, 163}},  // seven buttons, the take-back among them
    {"frmQuarvel", "info", {2, 2, 795, 23}},
    // The previous trick.
    {"frmPliPrecedent", "cardPreviousTrick1", {162, 193, 90, 150}},
    {"frmPliPrecedent", "cardPreviousTrick2", {273, 95, 90, 150}},
    {"frmPliPrecedent", "cardPreviousTrick3", {161, 5, 90, 150}},
    {"frmPliPrecedent", "cardPreviousTrick4", {50, 94, 90, 150}},
    {"frmPliPrecedent", "ButtonOkPreviousTrick", {61, 357, 289, 35}},
    // All the tricks.
    {"frmTousPlis", "buttonImprimerPlis", {7, 357, 120, 32}},
    {"frmTousPlis", "SBColor", {130, 362, 22, 22}},
    {"frmTousPlis", "PanelEffacer", {270, 357, 32, 32}},
    {"frmTousPlis", "panelEnArriere", {301, 357, 32, 32}},
    {"frmTousPlis", "panelLecture", {334, 357, 32, 32}},
    {"frmTousPlis", "PanelPasApas", {367, 357, 32, 32}},
    {"frmTousPlis", "PanelVoirTout", {398, 357, 39, 32}},
    {"frmTousPlis", "PanelPlisOk", {579, 357, 120, 32}},
    // The four hands.
    {"frmMains", "PanelMainNord", {253, 6, 290, 106}},
    {"frmMains", "PanelMainOuest", {3, 145, 290, 106}},
    {"frmMains", "PanelMainEst", {496, 146, 290, 106}},
    {"frmMains", "PanelMainSud", {253, 285, 290, 106}},
    {"frmMains", "PanelChienAvantEcart", {47, 50, 194, 86}},
    {"frmMains", "PanelChienApresEcart", {48, 254, 194, 86}},
    {"frmMains", "PanelChien", {3, 58, 189, 25}},
    {"frmMains", "PanelEcart", {3, 58, 189, 25}},
    {"frmMains", "PanelMainsOK", {329, 134, 131, 41}},
    {"frmMains", "buttonImprimerMains", {329, 222, 131, 41}},
    {"frmMains", "SBColor", {384, 188, 22, 22}},
    // The score sheet: operators at 100 (36 wide), values at 146 (99 wide), labels at 250.
    {"frmScoreDetaille", "panelPointsRealises", {146, 12, 99, 40}},
    {"frmScoreDetaille", "panelPoints", {250, 12, 130, 40}},
    {"frmScoreDetaille", "panelMoins", {100, 57, 36, 40}},
    {"frmScoreDetaille", "panelContrat", {146, 57, 99, 40}},
    {"frmScoreDetaille", "panelDefContrat", {250, 57, 130, 40}},
    {"frmScoreDetaille", "panelEgal1", {100, 103, 36, 40}},
    {"frmScoreDetaille", "panelAuDessusContrat", {146, 103, 99, 40}},
    {"frmScoreDetaille", "panelSensPrimePetit", {100, 148, 36, 40}},
    {"frmScoreDetaille", "panelPrimePetit", {146, 148, 99, 40}},
    {"frmScoreDetaille", "panelDefPrimePetit", {250, 148, 130, 85}},
    {"frmScoreDetaille", "panelEgal2", {100, 191, 36, 40}},
    {"frmScoreDetaille", "panelScoreApresPetit", {146, 191, 99, 40}},
    {"frmScoreDetaille", "panelSigneGain", {100, 234, 36, 40}},
    {"frmScoreDetaille", "panelConstContrat", {146, 234, 99, 40}},
    {"frmScoreDetaille", "panelEgal3", {100, 277, 36, 40}},
    {"frmScoreDetaille", "panelScoreTmp", {146, 277, 99, 40}},
    {"frmScoreDetaille", "panelX", {17, 322, 36, 40}},
    {"frmScoreDetaille", "panelCoefficientEnchere", {59, 322, 36, 40}},
    {"frmScoreDetaille", "panelEgal4", {100, 322, 36, 40}},
    {"frmScoreDetaille", "panelScoreApresEnchere", {146, 322, 99, 40}},
    {"frmScoreDetaille", "panelSensPoignee", {100, 366, 36, 40}},
    {"frmScoreDetaille", "panelValeurPoignee", {146, 366, 99, 40}},
    {"frmScoreDetaille", "panelDefPrimePoignee", {250, 366, 130, 85}},
    {"frmScoreDetaille", "panelEgal5", {100, 411, 36, 40}},
    {"frmScoreDetaille", "panelScoreApresPoignee", {146, 411, 99, 40}},
    {"frmScoreDetaille", "panelX3", {17, 454, 120, 40}},
    {"frmScoreDetaille", "panelScoreFinalPreneur", {147, 454, 99, 40}},
    {"frmScoreDetaille", "SBColor", {542, 310, 22, 22}},
    {"frmScoreDetaille", "buttonImprimer", {484, 410, 136, 33}},
    {"frmScoreDetaille", "panelFeuilleScore", {484, 460, 136, 33}},
};
// clang-format on

}  // namespace

// The window records as they are declared, before any scaling.
struct Fenetres {
    // The records are held by value and filled by their own constructors, so a test gets fresh
    // ones simply by declaring a Fenetres.
    TEtatQuarvel principale;
    TEtatPliPrecedent pliPrecedent;
    TEtatTousPlis tousPlis;
    TEtatMains mains;
    TEtatScoreDetaille scoreDetaille;
    // The pointers lead into this object and are good only while it lives. A window added as a
    // field must be added to this list as well, or its table rows will not be found.
    std::vector<const TFenetre*> Toutes() const {
        return {&principale, &pliPrecedent, &tousPlis, &mains, &scoreDetaille};
    }
};

TEST(Disposition, EveryControlAtItsDesignPlace) {
    // No layout is run on these records: the test reads the design rectangles that their
    // constructors set.
    const Fenetres fenetres;
    for (const CasPlace& p : places) {
        // Reset for each row, so that a name matching nothing is caught below instead of reusing
        // the previous row's window.
        const TFenetre* fenetre = nullptr;
        for (const TFenetre* f : fenetres.Toutes())
            if (f->nom == p.fenetre) fenetre = f;
        // ASSERT, not EXPECT, because the pointer is followed next. It ends the whole test, so a
        // wrong name in one row also leaves the rows after it unchecked.
        ASSERT_NE(fenetre, nullptr) << p.fenetre;
        const TControle* trouve = nullptr;
        for (const TControle* c : fenetre->controles)
            if (c->nom == p.controle) trouve = c;
        ASSERT_NE(trouve, nullptr) << p.fenetre << " " << p.controle;
        const TRect& d = trouve->design;
        // The four numbers are compared in one expectation so that a misplaced control gives a
        // single message with its whole actual rectangle, and the loop goes on to the next row.
        EXPECT_TRUE(d.gauche == p.design.gauche && d.haut == p.design.haut && d.largeur == p.design.largeur &&
                    d.hauteur == p.design.hauteur)
            << p.fenetre << " " << p.controle << " at (" << d.gauche << ", " << d.haut << ") " << d.largeur << " x "
            << d.hauteur;
    }
}

namespace {

// The look the layout gives some controls: fill, font and size (-1, "" or
// 0 when the layout says nothing).
struct CasAllure {
    const char* fenetre;
    const char* controle;
    // Wider than 32 bits so that -1 can mean "not stated" without clashing with a colour: in a
    // 32-bit int, a colour with its top bit set would turn negative and be skipped.
    std::int64_t couleur;
    // Must point to a string, even an empty one, since the test reads its first character.
    const char* police;
    int taille;
    // The default lets a row stop after the size, as most do; such a row makes no claim about
    // boldness.
    int gras = -1;  // 1 bold, 0 not, -1 when the layout says nothing
};

// clang-format off
const CasAllure allures[] = {
    {"frmQuarvel", "PanelDec1", 0x00F3D79C, "Times New Roman", 13},
    {"frmQuarvel", "PanelDec2", 0x00EFD2FD, "Times New Roman", 13},
    {"frmQuarvel", "PanelDec3", 0x0093FDF0, "Times New Roman", 13},
    {"frmQuarvel", "PanelDec4", 0x00A8FBAE, "Times New Roman", 13},
    {"frmQuarvel", "panelScoreTotal1", 0x00F3D79C, "Times New Roman", 21},
    {"frmQuarvel", "panelScoreTotal2", 0x00EFD2FD, "Times New Roman", 21},
    {"frmQuarvel", "panelScoreTotal3", 0x0093FDF0, "Times New Roman", 21},
    {"frmQuarvel", "panelScoreTotal4", 0x00A8FBAE, "Times New Roman", 21},
    {"frmQuarvel", "CadrePreneur1", 0x00F3D79C, "", 0},
    {"frmQuarvel", "CadrePreneur4", 0x00A8FBAE, "", 0},
    {"frmQuarvel", "PanelLancement", -1, "Times New Roman", 21},
    {"frmQuarvel", "BarreEnchere", 0x00804000, "", 0},
    {"frmQuarvel", "PanelResultat", 0x00804000, "", 0},
    {"frmQuarvel", "PanelTexteResultat", 0x00E4DABA, "Times New Roman", 27},
    {"frmQuarvel", "PanelVoirMains", -1, "Times New Roman", 13, 1},
    {"frmQuarvel", "PanelVoirPlis", -1, "Times New Roman", 13, 1},
    {"frmQuarvel", "PanelScoreDetaille", -1, "Times New Roman", 13, 1},
    {"frmQuarvel", "panelRejouerDonne", -1, "Times New Roman", 13, 1},
    {"frmQuarvel", "PanelPanelNewPartie", -1, "Times New Roman", 16, 1},
    {"frmQuarvel", "PanneauScores", 0x00408000, "", 0},
    {"frmQuarvel", "nContrat", 0x00BAF788, "Times New Roman", 27},
    {"frmQuarvel", "PanelPreneur", 0x00EDB785, "MS Sans Serif", 11},
    {"frmQuarvel", "PanelEnchere", 0x00EDB785, "MS Sans Serif", 11},
    {"frmQuarvel", "PanelDeductions", 0x00408000, "", 0},
    {"frmQuarvel", "PanelInfoDeductions", 0x0094CD6D, "", 0},
    {"frmQuarvel", "PanelAtoutMax", 0x00FF8080, "Times New Roman", 16},
    {"frmQuarvel", "Panel21", 0x0089C5F5, "Times New Roman", 16},
    {"frmQuarvel", "PanelPetit", 0x0089C5F5, "Times New Roman", 16},
    {"frmQuarvel", "PanelExcuse", 0x0089C5F5, "Times New Roman", 13},
    {"frmQuarvel", "PanelAtExt", 0x00FF8080, "Times New Roman", 16},
    {"frmQuarvel", "info", 0x00C0C0C0, "Comic Sans MS", 15, 1},
    {"frmQuarvel", "panelBarreInfo", 0x00C0C0C0, "", 0},
    {"frmQuarvel", "PanelPoignee", 0x00808000, "", 0},
    {"frmQuarvel", "PanelPoigneeSimple", 0x00C0C0C0, "", 0},
    {"frmQuarvel", "PanelPoigneeAucune", 0x00C0C0C0, "", 0},
    {"frmQuarvel", "nPointsAttaque", 0x00C0C0C0, "Times New Roman", 19},
    {"frmQuarvel", "nBoutsPreneur", 0x00C0C0C0, "Times New Roman", 11},
    {"frmQuarvel", "nBoutsDefense", 0x00C0C0C0, "Times New Roman", 11},
    {"frmQuarvel", "nPointsDefense", 0x00C0C0C0, "Times New Roman", 19},
    {"frmQuarvel", "celluleHonneur11", 0x00C0C0C0, "", 12},
    {"frmQuarvel", "celluleHonneur44", 0x00C0C0C0, "", 12},
    {"frmQuarvel", "PanelBarreOutils", 0x00C0C0C0, "", 0},
    {"frmTousPlis", "buttonImprimerPlis", -1, "Times New Roman", 19},
    {"frmTousPlis", "PanelPlisOk", -1, "MS Sans Serif", 21},
    {"frmMains", "PanelMainNord", 0x00404000, "", 0},
    {"frmMains", "PanelChien", 0x00C0C0C0, "MS Sans Serif", 16},
    {"frmMains", "PanelMainsOK", -1, "Times New Roman", 21},
    {"frmMains", "buttonImprimerMains", -1, "Times New Roman", 21},
    {"frmScoreDetaille", "panelPointsRealises", 0x00E2E27E, "", 27},
    {"frmScoreDetaille", "panelContrat", 0x00E9BF81, "", 27},
    {"frmScoreDetaille", "panelNbBouts", 0x00E9BF81, "", 0},
    {"frmScoreDetaille", "cardinalPreneur", 0x00E9BF81, "", 0},
    {"frmScoreDetaille", "panelCoefficientEnchere", 0x00E9BF81, "", 0},
    {"frmScoreDetaille", "panelPrimePetit", 0x00BEF277, "", 27},
    {"frmScoreDetaille", "panelValeurPoignee", 0x009EE783, "", 27},
    {"frmScoreDetaille", "panelScoreFinalPreneur", 0x008080FF, "", 27},
    {"frmScoreDetaille", "panelEgal1", 0x0094EBEB, "", 0},
    {"frmScoreDetaille", "panelX", 0x0094EBEB, "", 0},
    {"frmScoreDetaille", "panelConstContrat", 0x00C0C0C0, "", 0},
    {"frmScoreDetaille", "panelPoints", 0x00C0C0C0, "", 0},
};
// clang-format on

}  // namespace

TEST(Disposition, ControlsHaveTheirColoursAndFonts) {
    // The records must not have been laid out: DisposerFenetre writes the scaled size into
    // taillePolice, so PanelLancement, 21 here, would read 27 after a 1024 x 768 layout.
    const Fenetres fenetres;
    for (const CasAllure& a : allures) {
        const TControle* trouve = nullptr;
        for (const TFenetre* f : fenetres.Toutes())
            if (f->nom == a.fenetre)
                for (const TControle* c : f->controles)
                    if (c->nom == a.controle) trouve = c;
        // Window and control are searched for in one pass, so this failure means that either name
        // may be the wrong one.
        ASSERT_NE(trouve, nullptr) << a.fenetre << " " << a.controle;
        // Colour 0 is a real value and would be compared; only a negative one skips the check.
        if (a.couleur >= 0) {
            EXPECT_EQ(trouve->couleur, a.couleur) << a.fenetre << " " << a.controle;
        }
        // An empty string starts with its terminating zero, which counts as false. Each property
        // is judged on its own: celluleHonneur11 states no font but still has its size of 12
        // checked.
        if (*a.police) {
            EXPECT_EQ(trouve->police, a.police) << a.fenetre << " " << a.controle;
        }
        if (a.taille > 0) {
            EXPECT_EQ(trouve->taillePolice, a.taille) << a.fenetre << " " << a.controle;
        }
        // Three states fold into a bool here: -1 skips the check, 1 demands bold, and 0 would
        // demand that the control is not bold.
        if (a.gras >= 0) {
            EXPECT_EQ(trouve->gras, a.gras == 1) << a.fenetre << " " << a.controle << " in bold";
        }
    }
}
