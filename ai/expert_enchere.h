// Expert and the auction: what the bids made tell of the hands, and Expert's
// own bid and discard, each chosen as its card is, by dealing the hidden
// cards consistently with what the seat knows and playing every sample out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ai/expert.h"

namespace quarvel {

// A bid or a discard is made once a deal and weighs more than any card:
// it plays this many times a card choice's samples.
inline constexpr int FACTEUR_BUDGET_CONTRAT = 4;

// Reads the bids made so far into k. A seat that bids by its evaluation bid
// exactly what its hand was worth, or passed with a hand worth no more than
// the best bid before it; a seat that bids by search (`parRecherche`) stays
// within one step of its evaluation. The user's bids are a person's and k.s
// knows its own hand: neither is read.
void LireEncheres(const TDonne& d, const ParSiege<bool>& parRecherche, TConnaissance& k);

// After a deal of k's cards into `lieux`: swaps cards between places they may
// go until every hand fits the auction, then swaps on among fitting hands so
// that the deal does not stay next to the first one. No draw when the auction
// says nothing. Should no fitting deal be found, the nearest one is kept.
bool AjusterAuxEncheres(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux);

// The bids Expert weighs with a hand worth `evaluation` after the best bid
// `meilleure`: the level-4 bid first, then the others that beat `meilleure`
// within one step of the evaluation, and PASSE while the evaluation is at
// most one step above it. Returns how many.
int CandidatsEnchere(TEnchere evaluation, TEnchere meilleure, std::array<TEnchere, 5>& candidats);

struct TAvisEnchere {
    TEnchere enchere = PASSE;
    std::int32_t echantillons = 0;
    std::int32_t nbCandidats = 0;
    std::array<TEnchere, 5> candidats{};
    std::array<std::int64_t, 5> somme{};  // [candidate]: the seat's own total score over the samples
};

// The bid of seat s, whose turn it is after the bids in d.encheres with the
// best `meilleure`: PASSE or a bid above it. The same deal and seed give the
// same bid, whatever the threads.
TEnchere ChoisirEnchereExpert(const TDonne& d, const TOptionsChoix& options, TPosition s, TEnchere meilleure,
                              std::uint32_t graine, const TReglagesExpert& reglages = {}, TAvisEnchere* avis = nullptr);

// Weighs the bids avis.candidats[0 .. avis.nbCandidats) of seat s as
// ChoisirEnchereExpert weighs its own: the same seed plays the same samples,
// every bid on each. avis.enchere gets the best of them. For a review of a
// bid that was made, whichever it was.
void PeserEncheresExpert(const TDonne& d, const TOptionsChoix& options, TPosition s, TEnchere meilleure,
                         std::uint32_t graine, const TReglagesExpert& reglages, TAvisEnchere& avis);

// At most this many discards are weighed at once.
inline constexpr int NB_ECARTS_PESES = 16;

// A sample `lieux` (from TirerEchantillon) dealt into d: the hands of the
// seats other than k.s, each sorted, and the dog when k.s did not see it.
void DistribuerEchantillon(const TConnaissance& k, const std::array<std::int8_t, NB_CARTES + 1>& lieux, TDonne& d);

// The discards Expert weighs for the taker d.preneur, each in hand order and
// none twice: the level-4 one first (its draws from `hasard`), then the same
// rules under other draws, each plain suit cut with the cheapest cards
// besides, the six cheapest cards, two suits cut, and each suit cut or
// nothing cut with the dearest cards besides.
std::vector<TChien> CandidatsEcart(const TDonne& d, std::uint32_t graine, THasard& hasard);

struct TAvisEcart {
    std::int32_t echantillons = 0;
    std::int32_t nbCandidats = 0;
    std::int32_t choisi = 0;                            // the candidate kept, 0 the level-4 discard
    std::array<std::int64_t, NB_ECARTS_PESES> somme{};  // [candidate]: the taker's total score over the samples
};

// The six cards [1..6], in hand order, that the taker d.preneur discards,
// holding its 18 cards and the dog in d.chien: only cards a discard may hold.
TChien ChoisirEcartExpert(const TDonne& d, const TOptionsChoix& options, std::uint32_t graine,
                          const TReglagesExpert& reglages = {}, TAvisEcart* avis = nullptr);

// Weighs the discards `ecarts` (the first NB_ECARTS_PESES) of the taker
// d.preneur as ChoisirEcartExpert weighs its own: the same seed plays the
// same samples, every discard on each. avis.choisi gets the best of them.
// For a review of a discard that was made.
void PeserEcartsExpert(const TDonne& d, const TOptionsChoix& options, const std::vector<TChien>& ecarts,
                       std::uint32_t graine, const TReglagesExpert& reglages, TAvisEcart& avis);

}  // namespace quarvel
