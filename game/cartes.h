// The vocabulary of the 78-card pack: cards, suits, seats, bids and tricks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quarvel {

// Suit code; 0 holds the trumps and the Excuse, -1 marks an empty place.
using TCouleur = std::int32_t;
inline constexpr TCouleur AUCUNE = -1;
inline constexpr TCouleur ATOUT = 0;
inline constexpr TCouleur PIQUE = 1;
inline constexpr TCouleur COEUR = 2;
inline constexpr TCouleur TREFLE = 3;
inline constexpr TCouleur CARREAU = 4;

inline constexpr std::int32_t ROI = 14;
inline constexpr std::int32_t DAME = 13;
inline constexpr std::int32_t CAVALIER = 12;
inline constexpr std::int32_t VALET = 11;

struct TCarte {
    std::int32_t rang = 0;  // trumps: 0 Excuse, 1 Petit .. 21; plain: 1..14
    TCouleur couleur = AUCUNE;
    bool enMain = false;  // a played card keeps its slot with enMain false

    bool operator==(const TCarte& o) const { return rang == o.rang && couleur == o.couleur; }
};

inline bool EstExcuse(const TCarte& c) { return c.couleur == ATOUT && c.rang == 0; }
inline bool EstPetit(const TCarte& c) { return c.couleur == ATOUT && c.rang == 1; }
// A trump of rank 1..21: the Excuse is of suit 0 but is not a trump for play.
inline bool EstAtoutVrai(const TCarte& c) { return c.couleur == ATOUT && c.rang >= 1; }

// Seat 1..4: 1 "SUD" (the user), 2 "EST", 3 "NORD", 4 "OUEST".
using TPosition = std::int32_t;
inline constexpr TPosition SUD = 1;

// Bid code: -1 not yet, 0 PASSE .. 4 GARDE CONTRE.
using TEnchere = std::int32_t;
inline constexpr TEnchere PAS_ENCORE = -1;
inline constexpr TEnchere PASSE = 0;
inline constexpr TEnchere PRISE = 1;
inline constexpr TEnchere GARDE = 2;
inline constexpr TEnchere GARDE_SANS = 3;
inline constexpr TEnchere GARDE_CONTRE = 4;

// One trick of the history: its leader and, per seat, the hand slot played.
struct TPli {
    TPosition entame = 0;
    std::array<std::int32_t, 5> emplacement{};  // [1..4], slot 1..NB_CARTES_MAIN
};

inline constexpr int NB_CARTES = 78;
inline constexpr int DEMI_POINTS_PAQUET = 182;

// The deal: 18 cards to each seat, 6 to the dog, 18 tricks. Hand slots,
// dog places and tricks count from 1; arrays over them leave place 0 unused.
inline constexpr int NB_CARTES_MAIN = 18;
inline constexpr int NB_CARTES_CHIEN = 6;
inline constexpr int NB_PLIS = NB_CARTES_MAIN;
static_assert(4 * NB_CARTES_MAIN + NB_CARTES_CHIEN == NB_CARTES);
// The taker's hand and the dog side by side, as the discard lays them out.
inline constexpr int NB_CARTES_RANGEE = NB_CARTES_MAIN + NB_CARTES_CHIEN;

using TMain = std::array<TCarte, NB_CARTES_MAIN + 1>;  // slots [1..18]
// A seat's playable row: [slot] 1 when the card may be played now, else 0.
using TJouables = std::array<std::int32_t, NB_CARTES_MAIN + 1>;
// The dog's places [1..6]: the dog as dealt, or the discard.
using TChien = std::array<TCarte, NB_CARTES_CHIEN + 1>;

// jeuDeCartes[1..78] by card number: 1..56 the plain suits, 57 the Excuse,
// 58..78 the trumps 1..21. Index 0 is unused.
extern const std::array<TCarte, NB_CARTES + 1> jeuDeCartes;

// The small helpers below run for every card of every play-out: inline.
inline bool EstBout(const TCarte& c) { return c.couleur == ATOUT && (c.rang == 0 || c.rang == 1 || c.rang == 21); }
inline int DemiPoints(const TCarte& c) {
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
inline TPosition PositionSuivante(TPosition s) { return s % 4 + 1; }
inline TPosition PositionPrecedente(TPosition s) { return s == 1 ? 4 : s - 1; }
std::string NomImageCarte(const TCarte& c);
// Sort order of hands and dog: suits 0..4, higher ranks first within a suit.
inline bool VientAvant(const TCarte& a, const TCarte& b) {
    return a.couleur < b.couleur || (a.couleur == b.couleur && a.rang > b.rang);
}
// The card number 1..78 of a card (inverse of jeuDeCartes); 0 for no card.
inline int NumeroCarte(const TCarte& c) {
    if (c.couleur == ATOUT) return 57 + c.rang;
    if (c.couleur >= PIQUE && c.couleur <= CARREAU) return (c.couleur - 1) * 14 + c.rang;
    return 0;
}

}  // namespace quarvel
