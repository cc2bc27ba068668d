// What each seat knows about the unseen cards, and where every card is.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/cartes.h"

namespace quarvel {

// Tables indexed by seat [1..4], suit [0..4] (0 trumps), plain rank [1..14]
// and trump rank [0..21] (0 the Excuse). Index 0 of seats and of plain ranks
// is unused.
template <class T> using ParSiege = std::array<T, 5>;
template <class T> using ParCouleur = std::array<T, 5>;
template <class T> using ParRang = std::array<T, 15>;
template <class T> using ParAtout = std::array<T, 22>;

// Codes of lieuCarte / lieuAtout besides a seat 1..4.
inline constexpr std::int32_t LIEU_INCONNU = -1;
inline constexpr std::int32_t LIEU_ECART = 5;
inline constexpr std::int32_t HORS_JEU = 10;  // also in detenteur, siegePetit, siegeExcuse
// Every plain rank 0..14 in a mask of TSuivi::possibles.
inline constexpr std::uint16_t TOUS_RANGS = 0x7FFF;

struct TSuivi {
    // --- What each observer o knows (first index o) ---
    ParSiege<ParCouleur<ParRang<std::int32_t>>> lieuCarte{};  // [o][suit 1..4][rank]
    ParSiege<ParAtout<std::int32_t>> lieuAtout{};             // [o][rank 0..21]
    // [o][x][suit]: bit r (plain ranks 0..14) set while o knows no reason x
    // could not hold the card; elimination reads three seats' bits at once.
    ParSiege<ParSiege<ParCouleur<std::uint16_t>>> possibles{};
    ParSiege<bool> ecartConnu{};
    ParSiege<ParSiege<ParCouleur<std::int32_t>>> coupe{};  // [o][x][suit]: 1 x lacks the suit
    ParSiege<ParSiege<std::int32_t>> sansAtout{};          // [o][x]: 1 x has no trump
    ParSiege<ParCouleur<std::int32_t>> cartesDehors{};     // [o][suit]
    ParSiege<ParCouleur<std::int32_t>> cartesInconnues{};  // [o][suit]
    ParSiege<std::int32_t> atoutsInconnus{};
    ParSiege<std::int32_t> atoutsDehors{};
    ParSiege<std::int32_t> atoutMaxDehors{};    // refreshed at trick ends only
    ParCouleur<std::int32_t> hauteurCouleur{};  // as the user's seat sees it

    // --- Where every card really is ---
    ParCouleur<ParRang<std::int32_t>> detenteur{};         // seat, 0 in chien, 10 played
    ParCouleur<ParRang<std::int32_t>> emplacementCarte{};  // slot 1..18 in the holder's hand
    ParAtout<std::int32_t> detenteurAtout{};               // [2..21]
    ParAtout<std::int32_t> emplacementAtout{};             // [2..21]
    std::int32_t siegePetit = -1, emplacementPetit = 0;
    std::int32_t siegeExcuse = -1, emplacementExcuse = 0;
    ParSiege<std::int32_t> nbAtouts{};  // trumps 1..21 still in hand
    ParSiege<std::int32_t> nbAtoutsInitial{};
    ParSiege<ParCouleur<std::int32_t>> nbCartes{};  // [seat][plain suit]
    ParSiege<ParCouleur<std::int32_t>> nbCartesInitial{};
    ParSiege<TCouleur> couleurLongue{};
    ParCouleur<std::int32_t> roiSec{};
    ParCouleur<std::int32_t> roiAuChien{};
    std::int32_t atoutsAuChien = -1;
    bool preneurFort = false;

    // --- Memory of the deal ---
    ParCouleur<std::int32_t> etatCouleur{};  // 1 unplayed, 2 opened this trick, 0 earlier
    ParSiege<bool> entameAFaire{};
    std::int32_t atoutsJoues = 0;
    ParCouleur<bool> couleursJoueesPreneur{};
    ParCouleur<bool> couleursEntameesPreneur{};
    std::array<TCouleur, 5> listeEntamesPreneur{};  // [1..4], -1 unset
    TCouleur derniereEntamePreneur = -1;
    TCouleur entamePreneur1 = -1, entamePreneur2 = -1;
    bool petitJouePli = false;
    bool motifAtout = false;
    bool appelAtout = false;
    TPosition siegeImpair = -1;
    bool cavalierSousRoi = false;
    bool coupeCouleurLongue = false;
    std::int32_t petitCoupe = -1;

    bool operator==(const TSuivi&) const = default;

    // Whether o still counts seat x as a possible holder of (c, r).
    bool Possible(TPosition o, TPosition x, TCouleur c, std::int32_t r) const {
        return ((possibles[o][x][c] >> r) & 1u) != 0;
    }
    void Exclure(TPosition o, TPosition x, TCouleur c, std::int32_t r) {
        possibles[o][x][c] = static_cast<std::uint16_t>(possibles[o][x][c] & ~(1u << r));
    }
};

struct TDonne;
struct THasard;
struct TEtatChoix;

// The tracking works on the deal (read only), its own record and, where a
// step needs it, the generator or the choice state: a play-out on copies of
// the deal runs it without a window. The game calls the wrappers of
// partie/table/suivi_jeu.h, which then refresh the deductions panel.

// Starts the tracking of a deal, once the taker's hand is final. Draws one
// number per seat from the generator (the long suit's starting point).
void InitialiserSuivi(const TDonne& d, TSuivi& su, THasard& h);
// Seat s is about to play slot k; every test reads the deal before the card.
void NoterCarteJouee(const TDonne& d, TSuivi& su, const TEtatChoix& e, TPosition s, int k);
// Places by elimination, and the counts drawn from what each seat knows.
void DeduireLieux(TSuivi& su);
// The trick just closed (numeroPli already counts it).
void FinDePliSuivi(const TDonne& d, TSuivi& su);
// The per-deal flags a new deal clears.
void NouvelleDonneSuivi(TSuivi& suivi);
// The highest trump that observer o does not know to be out of play, -1 none.
std::int32_t AtoutMaxDehors(const TSuivi& suivi, TPosition o);
// What an observer knows set against where the cards really are: empty
// when nothing contradicts, else the first contradiction.
std::string ContradictionSuivi(const TSuivi& su);

}  // namespace quarvel
