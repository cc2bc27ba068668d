#include "game/cartes.h"

namespace quarvel {

namespace {
std::array<TCarte, NB_CARTES + 1> RemplirJeu() {
    std::array<TCarte, NB_CARTES + 1> jeu{};
    for (int n = 1; n <= 56; ++n) jeu[n] = TCarte{(n - 1) % 14 + 1, (n - 1) / 14 + 1, false};
    for (int n = 57; n <= 78; ++n) jeu[n] = TCarte{n - 57, ATOUT, false};
    return jeu;
}
}  // namespace

const std::array<TCarte, NB_CARTES + 1> jeuDeCartes = RemplirJeu();

int DemiPoints(const TCarte& c) {
    if (c.couleur == AUCUNE) return 0;
    if (EstBout(c)) return 9;
    if (c.couleur == ATOUT) return 1;
    switch (c.rang) {
        case ROI: return 9;
        case DAME: return 7;
        case CAVALIER: return 5;
        case VALET: return 3;
        default: return (c.rang >= 1 && c.rang <= 10) ? 1 : 0;
    }
}

bool EstBout(const TCarte& c) { return c.couleur == ATOUT && (c.rang == 0 || c.rang == 1 || c.rang == 21); }

TPosition PositionSuivante(TPosition s) { return s % 4 + 1; }
TPosition PositionPrecedente(TPosition s) { return s == 1 ? 4 : s - 1; }

std::string NomImageCarte(const TCarte& c) {
    static const char* const mots[] = {"ATOUT", "PIQUE", "COEUR", "TREFLE", "CARREAU"};
    if (c.couleur < ATOUT || c.couleur > CARREAU) return {};
    const int rang = EstExcuse(c) ? 22 : c.rang;
    return std::string(mots[c.couleur]) + std::to_string(rang);
}

bool VientAvant(const TCarte& a, const TCarte& b) {
    return a.couleur < b.couleur || (a.couleur == b.couleur && a.rang > b.rang);
}

int NumeroCarte(const TCarte& c) {
    if (c.couleur == ATOUT) return 57 + c.rang;
    if (c.couleur >= PIQUE && c.couleur <= CARREAU) return (c.couleur - 1) * 14 + c.rang;
    return 0;
}

}  // namespace quarvel
