// The rules of trick play, on the deal alone.
#pragma once

#include <cstdint>

#include "game/cartes.h"

namespace quarvel {

struct TDonne;

// The playable row of seat s and the reasons; returns the playable slots as
// bits 1..18. Every other seat's reasons are cleared too.
std::uint32_t CartesJouables(TDonne& d, TPosition s);
// The same for a play-out, where a seat's reasons are read only just after
// its own row is made: the other seats' reasons are left as they were.
std::uint32_t CartesJouablesDuSiege(TDonne& d, TPosition s);
// How many cards of a playable row may be played.
inline int NbJouables(const TJouables& jouables) {
    int n = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += jouables[k] == 1 ? 1 : 0;
    return n;
}
// Playing slot k of seat s: NoterPliHistorique records it in the trick
// history, PoserCarte takes it from the hand to the trick. The whole play
// of a card, the tracking included, is JouerCoup (ai/coup.h).
void NoterPliHistorique(TDonne& d, TPosition s, int k);
void PoserCarte(TDonne& d, TPosition s, int k);
// Whether card n takes the trick from the card b that wins it so far.
// Inline: every choice asks it of every playable card.
inline bool PrendLePli(const TCarte& n, const TCarte& b) {
    if (n.couleur == AUCUNE) return false;
    // 1, 2. A higher card of the same suit, or a trump over a plain card, takes the lead.
    if (n.couleur == b.couleur && n.rang > b.rang) return true;
    if (EstAtoutVrai(n) && b.couleur != ATOUT) return true;
    // 3. The Excuse never holds the trick.
    return EstExcuse(b);
}
// The seat winning the cards on the table from the leader up to the seat
// before s (all four cards when s is the leader).
TPosition GagnantProvisoire(const TDonne& d, TPosition s);
TPosition GagnantDuPli(const TDonne& d);
// Closes the trick (winner, points, oudlers, the dog after the last) and
// returns its winner.
TPosition FermerPli(TDonne& d);

}  // namespace quarvel
