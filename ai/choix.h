// The computer players' card choice: a fixed sequence of numbered rules,
// gated by the strength level and by the adaptive frequencies.
//
// The rule numbers are stored (one learnt frequency per number): a rule
// keeps its number for ever, and the order of the sequence is part of the
// game, draws included.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "ai/options_choix.h"
#include "ai/suivi.h"
#include "game/cartes.h"
#include "game/donne.h"
#include "game/hasard.h"

namespace quarvel {

inline constexpr int NB_REGLES = 74;
inline constexpr int NB_ETATS_REGLES = 100;  // entries 75..100 exist and are never used

struct TEntreeJournal {
    std::int32_t regle = -1;
    TPosition siege = -1;
};

// The state of the choice: what lives for one choice (etatRegles is read
// afterwards by the tracking until the next choice) and the log of the deal.
struct TEtatChoix {
    std::array<std::int32_t, NB_ETATS_REGLES + 1> etatRegles{};  // [1..100]: 1 may be tried, 0 off, 2 retained
    bool carteRetenue = false;
    std::array<TEntreeJournal, 73> journalRegles{};  // [1..72]
    std::int32_t nbJournal = 0;

    TEtatChoix() { etatRegles.fill(1); }
    // A new deal empties the log.
    void ViderJournal() {
        nbJournal = 0;
        journalRegles.fill(TEntreeJournal{});
    }
};

// TContexteChoix::cartePrenante, besides the last slot of s whose card
// takes the trick for the taker's side: none does, or s defends and the
// trick is already the defence's.
inline constexpr std::int32_t AUCUNE_PRENANTE = -1;
inline constexpr std::int32_t DEFENSE_GAGNANTE = 100;

// Everything one choice may read or write, for the choosing seat s. A rule
// reads the deal, writes only s's playable row, the choice state and the
// tracking flags it is allowed to set (appelAtout, siegeImpair).
struct TContexteChoix {
    TContexteChoix(TDonne& d, TSuivi& su, TEtatChoix& e, THasard& h, const TOptionsChoix& o, std::int32_t poig,
                   TPosition siege);
    // The same when the caller has the playable row as bits already.
    TContexteChoix(TDonne& d, TSuivi& su, TEtatChoix& e, THasard& h, const TOptionsChoix& o, std::int32_t poig,
                   TPosition siege, std::uint32_t jouablesEnBits);

    const TDonne& donne;
    TSuivi& suivi;
    TEtatChoix& etat;
    THasard& hasard;
    const TOptionsChoix& options;
    const std::int32_t poignee;  // the user's handful, 0 none
    const TPosition s;
    TJouables& jouables;  // s's playable row, [1..18]
    // The same row as bits 1..18, which the selectors walk; the rule's three
    // ways of narrowing the row keep both alike.
    std::uint32_t masqueJouables = 0;

    // The level the rules are gated by: the settings' level, unless the
    // simulator gives this seat a level of its own.
    std::int32_t niveau = 0;

    // Values of the context, fixed at the start of the choice
    TPosition preneur = 0, entame = 0;
    TPosition defenseur1 = 0, defenseur2 = 0, defenseur3 = 0;
    std::int32_t rangDansPli = 0;  // 1 when s leads
    TPosition gagnantProvisoire = 0;
    std::int32_t cartePrenante = AUCUNE_PRENANTE;  // a slot, AUCUNE_PRENANTE or DEFENSE_GAGNANTE

    // --- The deal as the rules read it ---
    bool Defenseur() const { return s != preneur; }
    bool Entame() const { return rangDansPli == 1; }
    // The card x has put on the table, suit AUCUNE when x has not played.
    const TCarte& CarteDe(TPosition x) const { return donne.pliEnCours[x]; }
    // The led card; suit AUCUNE (and rank 0) when s leads.
    const TCarte& CarteEntame() const { return donne.pliEnCours[entame]; }
    TCouleur CouleurEntame() const { return CarteEntame().couleur; }
    std::int32_t RangEntame() const { return CouleurEntame() == AUCUNE ? 0 : CarteEntame().rang; }
    // The true holder of a card (Petit: rank 1, Excuse: rank 0 of suit 0):
    // a seat, 0 in chien, 10 played, -1 nowhere.
    std::int32_t Detenteur(TCouleur c, std::int32_t r) const {
        if (c >= PIQUE && c <= CARREAU && r >= 1 && r <= 14) return suivi.detenteur[c][r];
        if (c != ATOUT || r < 0 || r > 21) return -1;
        if (r == 0) return suivi.siegeExcuse;
        if (r == 1) return suivi.siegePetit;
        return suivi.detenteurAtout[r];
    }
    bool Tient(TPosition x, TCouleur c, std::int32_t r) const { return Detenteur(c, r) == x; }
    bool Tient(TCouleur c, std::int32_t r) const { return Tient(s, c, r); }
    // The slot of a card that s holds, -1 when s does not hold it.
    int Emplacement(TCouleur c, std::int32_t r) const;
    // Slots outside 1..18 (-1, 100) are never playable: their bits are never set.
    bool Jouable(int k) const { return static_cast<unsigned>(k) < 32 && ((masqueJouables >> k) & 1u) != 0; }
    int NbJouables() const { return std::popcount(masqueJouables); }
    std::int32_t HasardDe(std::int32_t n) { return hasard.HasardDe(n); }

    // --- What a rule may do ---
    // Narrows s's row to slot k when k is playable; sets carteRetenue.
    bool RetenirCarte(int k);
    // Retains a card that s holds; nothing for a card s does not hold.
    bool RetenirCarte(TCouleur c, std::int32_t r) { return RetenirCarte(Emplacement(c, r)); }
    // Strikes off every playable card of suit c (suit 0 with the Excuse),
    // unless nothing else would be left.
    void EviterCouleur(TCouleur c);
    // Strikes off the card, unless it is s's only playable card.
    void EviterCarte(TCouleur c, std::int32_t r);

    // --- Helpers shared by the rules ---
    // Whether x still has to play in this trick.
    bool JoueApres(TPosition x) const {
        if (x == s) return false;
        switch (rangDansPli) {
            case 1: return true;
            case 2: return x != PositionPrecedente(s);
            case 3: return x == PositionSuivante(s);
            default: return false;
        }
    }
    // Trumps o holds in an unbroken run from the top of those still out.
    std::int32_t AtoutsMaitres(TPosition o) const;
    // Selectors over s's playable cards, each a slot or -1.
    int PlusPetiteCarte() const;
    int PlusPetitAtout() const;
    int PlusPetitAtoutImpair() const;
    int PlusPetitAtoutPair() const;
    int PlusGrandHonneur() const;
    int RoiGarde(TCouleur c) const;
    int PetiteDeLongue(TCouleur c) const;
    // Cards of suit c among s's 18 slots, played ones included.
    std::int32_t LongueurCouleur(TCouleur c) const;
    // s holds an honour next to rank r of suit c.
    bool HonneurVoisin(TCouleur c, std::int32_t r) const;
    // The first playable slot, in slot order or from slot 18 down, that
    // `garder` accepts; -1 none.
    template <class F> int PremierJouable(F garder) const {
        for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
            const int k = std::countr_zero(m);
            if (garder(donne.mains[s][k])) return k;
        }
        return -1;
    }
    template <class F> int DernierJouable(F garder) const {
        for (std::uint32_t m = masqueJouables; m != 0;) {
            const int k = 31 - std::countl_zero(m);
            if (garder(donne.mains[s][k])) return k;
            m &= ~(1u << k);
        }
        return -1;
    }
};

// The situations of the choosing seat that the rules' first tests ask
// about, four questions asked once a choice: does it lead (bit 0), is it a
// defender (bit 1), does it hold the Excuse (bit 2), the Petit (bit 3). A
// TQuand is a set of the sixteen situations, one bit each.
using TQuand = std::uint16_t;
inline constexpr TQuand PARTOUT = 0xFFFF;
inline constexpr TQuand ENTAME = 0xAAAA, SUITE = 0x5555;
inline constexpr TQuand DEFENSEUR = 0xCCCC, PRENEUR = 0x3333;
inline constexpr TQuand EXCUSE = 0xF0F0;
inline constexpr TQuand PETIT = 0xFF00, SANS_PETIT = 0x00FF;
// The situation of seat c.s in its choice, 0..15.
int SituationDe(const TContexteChoix& c);

// One rule of the sequence. `quand` holds the situations where the rule may
// do anything: in the others its own first tests, made before any draw,
// would send it back, so it is not called (its adaptive draw is still
// made). `prealable`, when set, is tested before the rule's gate, so that a
// failing precondition makes no adaptive draw.
enum class TPorte {
    Toujours,    // tried at every level
    DesLe,       // switched off at every level below `niveau`
    HorsNiveau1  // switched off at level 1 exactly, so a level of 0 still tries it
};
struct TRegle {
    std::int32_t numero;
    std::int32_t niveau;
    TPorte porte;
    bool adaptative;
    TQuand quand;
    void (*appliquer)(TContexteChoix&);
    bool (*prealable)(const TContexteChoix&) = nullptr;
};

// The one table of the sequence, in the order it is walked.
extern const std::array<TRegle, NB_REGLES> tableRegles;

// Whether the level lets rule `regle` be tried.
bool NiveauPermet(const TRegle& regle, std::int32_t niveau);
// RegleActive for a rule the level lets through and no earlier rule has
// switched off, before any card is retained: an adaptive rule's frequency
// draw, when the adaptive option is on.
inline bool RegleActive(TContexteChoix& c, const TRegle& regle) {
    if (!regle.adaptative || !c.options.optionNiveauAdaptatif) return true;
    return c.HasardDe(100) <= c.options.frequences[regle.numero];
}

// Narrows the playable row of computer seat c.s (at least two playable
// slots) by the rules: one slot when a rule retained a card.
void ChoisirCarte(TContexteChoix& c);

}  // namespace quarvel
