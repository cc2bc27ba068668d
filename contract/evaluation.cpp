#include "contract/evaluation.h"

namespace quarvel {

namespace {

// valeurs[couleur + 1][rang]: row 0 an empty place, then trumps 0 (Excuse)
// .. 21 and the plain suits 1..14.
constexpr auto valeurs = [] {
    std::array<std::array<int, 22>, 6> t{};
    auto& atouts = t[ATOUT + 1];
    for (int r = 2; r <= 14; ++r) atouts[r] = 2;
    for (int r = 15; r <= 20; ++r) atouts[r] = 3;
    atouts[0] = atouts[1] = atouts[21] = 12;
    for (int c = PIQUE; c <= CARREAU; ++c) {
        auto& ligne = t[c + 1];
        for (int r = 1; r <= 10; ++r) ligne[r] = 1;
        ligne[VALET] = 2;
        ligne[CAVALIER] = 2;
        ligne[DAME] = 6;
        ligne[ROI] = 12;
    }
    return t;
}();

int Valeur(const TCarte& c) { return valeurs[c.couleur + 1][c.rang]; }

TComptesMain Compter(const TMain& main) {
    TComptesMain n;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) AjouterAuxComptes(n, main[k], 1);
    return n;
}

int BonusLongueur(int cartesAtout) {
    constexpr int bonus[] = {0, 0, 0, 0, 0, 0, 2, 4, 6, 9};
    return cartesAtout >= 10 ? 12 : bonus[cartesAtout];
}

int BonusAtoutsLongs(int n) { return n >= 9 ? (n - 8) * (n - 7) + 10 * (n - 8) : 0; }

int Points(const TComptesMain& n, int nbAtouts) {
    return n.valeurAtout + BonusLongueur(n.cartesAtout) + n.valeurCouleurs + BonusAtoutsLongs(nbAtouts);
}

// One row of the decision table, chosen by the bouts held.
struct TLigne {
    int atoutsMin;    // gate: T at least
    int seuilDouble;  // gate: 2T + H at least (twice the T + H/2 threshold)
    int passeMax, priseMax, gardeMax, hautMax;
    int atoutsGardeSans;  // upper bracket: GARDE SANS from this T, else GARDE
    int atoutsContre;     // top bracket: GARDE CONTRE from this T, else GARDE SANS
};

constexpr TLigne ligneTroisBouts{4, 10, 51, 61, 77, 83, 6, 7};
constexpr TLigne ligneDeuxAvec21{5, 10, 49, 55, 75, 83, 6, 7};
constexpr TLigne ligneExcusePetit{5, 14, 49, 55, 75, 83, 6, 7};
constexpr TLigne ligneUnBout{6, 16, 69, 75, 103, 113, 7, 8};
constexpr TLigne ligneSansBout{7, 18, 79, 85, 123, 129, 8, 9};

const TLigne& Ligne(int bouts, bool a21) {
    switch (bouts) {
        case 3: return ligneTroisBouts;
        case 2: return a21 ? ligneDeuxAvec21 : ligneExcusePetit;
        case 1: return ligneUnBout;
        default: return ligneSansBout;
    }
}

}  // namespace

int ValeurCarte(const TCarte& c) { return Valeur(c); }

void AjouterAuxComptes(TComptesMain& n, const TCarte& c, int sens) {
    const int v = Valeur(c) * sens;
    if (c.couleur != ATOUT) {
        n.valeurCouleurs += v;
        return;
    }
    n.cartesAtout += sens;
    n.valeurAtout += v;
    n.atouts += c.rang != 0 ? sens : 0;
    n.hauts += c.rang >= 13 ? sens : 0;
    n.bouts += c.rang == 0 || c.rang == 1 || c.rang == 21 ? sens : 0;
    n.a21 += c.rang == 21 ? sens : 0;
}

TEnchere EnchereDesComptes(const TComptesMain& n) {
    return EnchereSelonComptes(n.bouts, n.a21 > 0, n.atouts, n.hauts, Points(n, n.atouts));
}

int ValeurAtouts(const TMain& main) {
    const TComptesMain n = Compter(main);
    return n.valeurAtout + BonusLongueur(n.cartesAtout);
}

int PointsMain(const TMain& main, int nbAtouts) { return Points(Compter(main), nbAtouts); }

TEnchere EnchereSelonComptes(int bouts, bool a21, int atouts, int hauts, int points) {
    const TLigne& l = Ligne(bouts, a21);
    // 1. A short trump suit passes whatever its honours.
    if (atouts < l.atoutsMin || 2 * atouts + hauts < l.seuilDouble) return PASSE;
    // 2. The brackets of the row; the top two also ask for trump length.
    if (points <= l.passeMax) return PASSE;
    if (points <= l.priseMax) return PRISE;
    if (points <= l.gardeMax) return GARDE;
    if (points <= l.hautMax) return atouts >= l.atoutsGardeSans ? GARDE_SANS : GARDE;
    return atouts >= l.atoutsContre ? GARDE_CONTRE : GARDE_SANS;
}

TEnchere EvaluerMain(const TMain& main) {
    // Counts and points in one pass (the points are cheap arithmetic
    // on the counts, so they are had even when the gate fails).
    return EnchereDesComptes(Compter(main));
}

void EvaluerMains(const TDonne& d, std::array<TEnchere, 5>& evaluations) {
    for (int s = 1; s <= 4; ++s) evaluations[s] = EvaluerMain(d.mains[s]);
}

}  // namespace quarvel
