// The one table of the card choice: number, lowest level, gate, adaptive
// mark, the situations where the rule can act, rule. ChoisirCarte walks it
// in this order. Rule numbers are stored with their learnt frequencies and
// must never change. A rule's situations follow its own first tests; a rule
// that draws before any test can act anywhere.
#include "ai/regles.h"
#include "ai/choix.h"

namespace quarvel {

using enum TPorte;
using namespace regles;

// clang-format off
const std::array<TRegle, NB_REGLES> tableRegles = {{
    {1, 1, Toujours, false, EXCUSE, Regle1},
    {2, 1, Toujours, false, PRENEUR & EXCUSE & SUITE, Regle2},
    {3, 1, Toujours, false, ENTAME & PETIT, Regle3},
    {4, 1, Toujours, false, DEFENSEUR & ENTAME & PETIT, Regle4},
    {5, 1, Toujours, true, DEFENSEUR, Regle5},
    {6, 1, Toujours, true, DEFENSEUR & SUITE & EXCUSE & SANS_PETIT, Regle6},
    {7, 1, Toujours, false, PRENEUR & SUITE, Regle7},
    {8, 2, HorsNiveau1, false, ENTAME, Regle8},
    {9, 1, Toujours, false, DEFENSEUR & ENTAME, Regle9},
    {10, 3, DesLe, true, PRENEUR & ENTAME, Regle10},
    {11, 4, DesLe, true, PRENEUR & ENTAME, Regle11},
    {12, 3, DesLe, true, DEFENSEUR & SUITE, Regle12},
    {13, 2, HorsNiveau1, true, DEFENSEUR & SUITE, Regle13},
    {14, 3, DesLe, true, DEFENSEUR & SUITE, Regle14},
    {15, 3, DesLe, true, DEFENSEUR & SUITE, Regle15},
    {16, 4, DesLe, true, DEFENSEUR, Regle16},
    {17, 4, DesLe, true, PRENEUR & SUITE, Regle17},
    {18, 3, DesLe, true, DEFENSEUR & SUITE, Regle18},
    {19, 1, Toujours, true, PARTOUT, Regle19},
    {20, 1, Toujours, true, DEFENSEUR & SUITE, Regle20},
    {21, 1, Toujours, true, DEFENSEUR & SUITE, Regle21},
    {22, 4, DesLe, true, PRENEUR & ENTAME, Regle22},
    {23, 4, DesLe, true, DEFENSEUR & SUITE & PETIT, Regle23},
    {24, 3, DesLe, true, DEFENSEUR & SUITE, Regle24, Prealable24},
    {25, 1, Toujours, true, PETIT, Regle25},
    {26, 1, Toujours, true, PRENEUR & PETIT, Regle26},
    {27, 1, Toujours, true, SUITE & PETIT, Regle27},
    {28, 2, DesLe, true, DEFENSEUR & ENTAME & SANS_PETIT, Regle28},
    {29, 1, Toujours, false, DEFENSEUR & PETIT, Regle29},
    {30, 1, Toujours, true, DEFENSEUR & SUITE & PETIT, Regle30},
    {31, 1, Toujours, true, PRENEUR & SUITE & PETIT, Regle31},
    {32, 1, Toujours, false, DEFENSEUR & PETIT, Regle32},
    {33, 1, Toujours, true, DEFENSEUR & EXCUSE, Regle33},
    {34, 1, Toujours, true, SUITE | PRENEUR, Regle34},
    {35, 1, Toujours, false, ENTAME & EXCUSE, Regle35},
    {36, 1, Toujours, true, PRENEUR & SUITE & EXCUSE, Regle36},
    {37, 1, Toujours, true, SUITE & EXCUSE, Regle37},
    {38, 3, DesLe, true, DEFENSEUR & ENTAME, Regle38},
    {39, 3, DesLe, true, DEFENSEUR & ENTAME, Regle39},
    {40, 1, Toujours, true, DEFENSEUR & ENTAME & SANS_PETIT, Regle40},
    {41, 1, Toujours, true, DEFENSEUR & ENTAME, Regle41},
    {42, 3, DesLe, true, PRENEUR, Regle42},
    {43, 4, DesLe, true, PRENEUR & ENTAME, Regle43},
    {44, 1, Toujours, true, PARTOUT, Regle44},
    {45, 1, Toujours, true, ENTAME, Regle45},
    {46, 1, Toujours, true, ENTAME, Regle46},
    {47, 3, DesLe, true, PRENEUR & ENTAME, Regle47},
    {48, 3, DesLe, true, PRENEUR & ENTAME, Regle48},
    {49, 3, DesLe, true, PRENEUR & ENTAME, Regle49},
    {50, 1, Toujours, true, DEFENSEUR & ENTAME, Regle50},
    {51, 1, Toujours, true, DEFENSEUR & ENTAME, Regle51},
    {52, 1, Toujours, true, DEFENSEUR & ENTAME, Regle52},
    {53, 1, Toujours, false, DEFENSEUR & ENTAME & SANS_PETIT, Regle53},
    {54, 1, Toujours, false, DEFENSEUR & ENTAME, Regle54},
    {55, 1, Toujours, false, DEFENSEUR & ENTAME, Regle55},
    {56, 2, DesLe, true, DEFENSEUR & ENTAME, Regle56},
    {57, 1, Toujours, true, DEFENSEUR & ENTAME, Regle57},
    {58, 1, Toujours, true, DEFENSEUR & ENTAME, Regle58},
    {59, 1, Toujours, true, DEFENSEUR & ENTAME, Regle59},
    {60, 1, Toujours, true, DEFENSEUR & ENTAME, Regle60},
    {61, 1, Toujours, true, DEFENSEUR & ENTAME, Regle61},
    {62, 1, Toujours, true, ENTAME, Regle62},
    {63, 1, Toujours, false, DEFENSEUR & ENTAME, Regle63},
    {64, 1, Toujours, true, DEFENSEUR, Regle64},
    {65, 1, Toujours, true, PRENEUR & ENTAME, Regle65},
    {66, 1, Toujours, true, PRENEUR & ENTAME, Regle66},
    {67, 1, Toujours, true, PRENEUR & SUITE, Regle67},
    {68, 1, Toujours, true, DEFENSEUR & ENTAME, Regle68},
    {69, 1, Toujours, false, DEFENSEUR & SUITE, Regle69},
    {70, 1, Toujours, false, SUITE, Regle70},
    {71, 1, Toujours, true, DEFENSEUR & ENTAME, Regle71},
    {72, 1, Toujours, true, SUITE, Regle72},
    {73, 1, Toujours, false, SUITE, Regle73},
    {74, 1, Toujours, true, SUITE, Regle74},
}};
// clang-format on

}  // namespace quarvel
