// The tests' compact notation for cards: "T21" trump 21, "T1" the Petit,
// "EX" the Excuse, "RP" king of spades, "DC" queen of hearts, "CT" knight of
// clubs, "VK" jack of diamonds, "7P" seven of spades (suits P, C, T, K); and
// a check that a deal holds the whole pack, and a deal made on its own
// records. It needs nothing above game/, so the tests of every room may use
// it.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/cartes.h"
#include "game/distribution.h"
#include "game/donne.h"
#include "game/hasard.h"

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

// Every card of the pack is in exactly one hand or the dog.
inline void VerifierDonneComplete(const TDonne& d) {
    std::set<int> vus;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            EXPECT_TRUE(d.mains[s][k].enMain);
            vus.insert(NumeroCarte(d.mains[s][k]));
        }
    for (int c = 1; c <= NB_CARTES_CHIEN; ++c) vus.insert(NumeroCarte(d.chien[c]));
    EXPECT_EQ(vus.size(), static_cast<std::size_t>(NB_CARTES));
    EXPECT_EQ(*vus.begin(), 1);
}

// The records a deal is dealt into, and the clock its shuffle reads.
struct Donneur {
    explicit Donneur(std::int64_t depart = 0) : horloge(depart) {}
    bool Distribuer() { return DistribuerDonne(donne, hasard, horloge, paquet, ordreSauve, paquetPret); }
    HorlogePasAPas horloge;
    THasard hasard;
    TDonne donne{};
    TPaquet paquet{}, ordreSauve{};
    bool paquetPret = false;
};

// The taker's hand and the dog, sorted as dealt, at the first trick.
inline void DonnerAuPreneur(TDonne& d, TPosition preneur, TEnchere contrat, const std::string& main,
                            const std::string& chien) {
    d.preneur = preneur;
    d.contrat = contrat;
    DonnerMain(d.mains[preneur], main);
    TMain c{};
    DonnerMain(c, chien);
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) d.chien[j] = c[j];
    TrierMains(d);
    TrierChien(d);
    d.numeroPli = 1;
}

// The card numbers of the first n slots of a hand.
inline std::multiset<int> Numeros(const TMain& m, int n) {
    std::multiset<int> s;
    for (int k = 1; k <= n; ++k) s.insert(NumeroCarte(m[k]));
    return s;
}

// The dog's pictures' names, in order.
inline std::vector<std::string> NomsChien(const TDonne& d) {
    std::vector<std::string> noms;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) noms.push_back(NomImageCarte(d.chien[j]));
    return noms;
}

}  // namespace quarvel::test
