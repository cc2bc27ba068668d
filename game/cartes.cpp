/*
 * Builds the constant pack table by card number and composes the picture name of a card.
 */
#include "game/cartes.h"

namespace quarvel {

namespace {
std::array<TCarte, NB_CARTES + 1> RemplirJeu() {
    std::array<TCarte, NB_CARTES + 1> jeu{};
    // Card 15 gives rank 14 % 14 + 1 = 1 and suit 14 / 14 + 1 = 2.
    for (int n = 1; n <= 56; ++n) jeu[n] = TCarte{(n - 1) % 14 + 1, (n - 1) / 14 + 1, false};
    for (int n = 57; n <= 78; ++n) jeu[n] = TCarte{n - 57, ATOUT, false};
    return jeu;
}
}  // namespace

const std::array<TCarte, NB_CARTES + 1> jeuDeCartes = RemplirJeu();

std::string NomImageCarte(const TCarte& c) {
    static const char* const mots[] = {"ATOUT", "PIQUE", "COEUR", "TREFLE", "CARREAU"};
    if (c.couleur < ATOUT || c.couleur > CARREAU) return {};
    const int rang = EstExcuse(c) ? 22 : c.rang;
    return std::string(mots[c.couleur]) + std::to_string(rang);
}

}  // namespace quarvel
