// A compact notation for cards, for the tests of every room:
// "T21" trump 21, "T1" the Petit, "EX" the Excuse, "RP" king of spades,
// "DC" queen of hearts, "CT" knight of clubs, "VK" jack of diamonds,
// "7P" seven of spades (suits P, C, T, K).
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "game/cartes.h"

namespace quarvel::test {

inline TCarte Carte(const std::string& s) {
    if (s == "EX") return {0, ATOUT, true};
    if (s[0] == 'T') return {std::stoi(s.substr(1)), ATOUT, true};
    const std::string suits = "PCTK";
    const TCouleur couleur = static_cast<TCouleur>(suits.find(s.back()) + 1);
    const std::string r = s.substr(0, s.size() - 1);
    int rang = 0;
    if (r == "R") rang = ROI;
    else if (r == "D") rang = DAME;
    else if (r == "C") rang = CAVALIER;
    else if (r == "V") rang = VALET;
    else rang = std::stoi(r);
    return {rang, couleur, true};
}

// A card in the same notation ("T21", "EX", "RP", "10C"); "-" for no card.
inline std::string Notation(const TCarte& c) {
    if (c.couleur == AUCUNE) return "-";
    if (c.couleur == ATOUT) return c.rang == 0 ? "EX" : "T" + std::to_string(c.rang);
    const std::string rang = c.rang == ROI        ? "R"
                             : c.rang == DAME     ? "D"
                             : c.rang == CAVALIER ? "C"
                             : c.rang == VALET    ? "V"
                                                  : std::to_string(c.rang);
    return rang + "PCTK"[c.couleur - 1];
}

// Fills a hand from a blank-separated list; unnamed slots stay empty.
inline void DonnerMain(TMain& main, const std::string& cartes) {
    main = {};
    std::size_t k = 1, pos = 0;
    while (pos < cartes.size() && k <= NB_CARTES_MAIN) {
        const std::size_t fin = cartes.find(' ', pos);
        const std::string mot = cartes.substr(pos, fin == std::string::npos ? std::string::npos : fin - pos);
        if (!mot.empty()) main[k++] = Carte(mot);
        if (fin == std::string::npos) break;
        pos = fin + 1;
    }
}

// The blank-separated words of a list of cards.
inline std::vector<std::string> Mots(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> mots;
    for (std::string m; in >> m;) mots.push_back(m);
    return mots;
}

}  // namespace quarvel::test
