// Expert, the fifth level: it deals the cards it cannot see at random,
// consistently with what the choosing seat knows, plays every sample out to
// the end with the Pro rules for the four seats, and plays the card with the
// best mean score for its side.
//
// It reads only what the seat may know: its own hand, the cards played, the
// dog when it was shown, its own discard when it took, and what the play
// showed (voids, no trumps, no trump high enough to overtrump). The four
// levels below it are untouched: a choice makes one draw of the game's
// generator, its seed, and every other draw comes from its own generators.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include "ai/options_choix.h"
#include "ai/processeurs.h"
#include "ai/suivi.h"
#include "contract/evaluation.h"
#include "game/cartes.h"
#include "game/donne.h"
#include "game/hasard.h"

namespace quarvel {

inline constexpr int NIVEAU_EXPERT = 5;
// Samples per choice when nothing else is asked: Expert's strength grows
// with them, and on the machine's threads a choice still takes some tens of
// milliseconds at its median (see bench/bench_expert.cpp).
inline constexpr int BUDGET_EXPERT_DEFAUT = 256;

// Places of a card in the knowledge and in a sample.
inline constexpr std::int8_t PLACE_INCONNUE = -1;
inline constexpr std::int8_t PLACE_CHIEN = 0;   // the dog, or the discard made from it
inline constexpr std::int8_t PLACE_JOUEE = 10;  // played, on the table or in a trick

// The bit of a place in TConnaissance::permis.
constexpr std::uint8_t Bit(int place) { return static_cast<std::uint8_t>(1u << place); }

// The sums of a search over its samples, by candidate, and the samples
// played: one per thread, then added up. Whole numbers add up the same in
// any order, so the choice does not depend on the threads.
template <std::size_t N> struct TCumul {
    std::array<std::int64_t, N> somme{};
    std::int32_t echantillons = 0;

    void Ajouter(const TCumul& c) {
        echantillons += c.echantillons;
        for (std::size_t j = 0; j < N; ++j) somme[j] += c.somme[j];
    }
};

// What seat s knows of where the 78 cards are.
struct TConnaissance {
    TPosition s = 0;
    // By card number 1..78: a seat 1..4, PLACE_CHIEN, PLACE_JOUEE, or
    // PLACE_INCONNUE for a card to deal.
    std::array<std::int8_t, NB_CARTES + 1> lieu{};
    // For a card to deal, the places it may go: bit 0 the dog, bit x seat x.
    std::array<std::uint8_t, NB_CARTES + 1> permis{};
    // How many cards to deal to each place [0 the dog, 1..4 the seats].
    std::array<std::int32_t, 5> aDonner{};
    // What the play showed of each seat, for every observer: a void in a
    // plain suit [x][1..4], no trump [x][0]; and the highest trump x may
    // still hold, 0 none (a trump under the table's highest shows it).
    ParSiege<ParCouleur<bool>> coupe{};
    ParSiege<std::int32_t> atoutMaxPossible{};
    // The user's declared handful: the seat, and how many trump-suit cards
    // (trumps and Excuse) still to deal must go to it; 0 none.
    TPosition siegePoignee = 0;
    std::int32_t atoutsPoignee = 0;
    // The tracking's own deductions were used (they agreed with the deal).
    bool suiviLu = false;
    // What the auction showed (LireEncheres): the hand each seat was dealt
    // evaluates to a bid from enchereMin to enchereMax; PASSE to GARDE
    // CONTRE says nothing.
    ParSiege<TEnchere> enchereMin{};
    ParSiege<TEnchere> enchereMax{GARDE_CONTRE, GARDE_CONTRE, GARDE_CONTRE, GARDE_CONTRE, GARDE_CONTRE};
    // The counts of the cards of each dealt hand that are not to deal (those
    // it played); the cards of the dog the taker took into his hand, which
    // were not dealt to him; that taker, whose discard was dealt to him.
    ParSiege<TComptesMain> comptesConnus{};
    std::array<bool, NB_CARTES + 1> chienPris{};
    TPosition preneurChien = 0;
};

// The knowledge of seat s, from the deal's public record and s's hand, and
// from the tracking's tables as seen by s when they are set up for this deal;
// `poignee` is the user's declared handful, 0 none.
TConnaissance ConnaissanceDe(const TDonne& d, const TSuivi& suivi, TPosition s, std::int32_t poignee = 0);

// Expert's own generator, apart from the game's one.
struct TGenerateurExpert {
    std::uint64_t etat = 0;
    std::uint64_t Suivant() {
        std::uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1
    std::int32_t Tirer(std::int32_t n) {
        return static_cast<std::int32_t>(((Suivant() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }
};

// The seed of sample i of a choice seeded by `graine`: a sample is the same
// whichever thread plays it.
std::uint64_t GraineEchantillon(std::uint64_t graine, std::uint64_t i);

// Deals the unknown cards of `k` to their places: `lieux` gets every card's
// place (the known ones copied). False when no deal fits the knowledge. With
// the auction read, the hands fit it too, or come as close as the knowledge
// lets them.
bool TirerEchantillon(const TConnaissance& k, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux);

// Where the cards k.s cannot see truly are, in the deal d: the places a
// sample of an all-seeing seat takes.
std::array<std::int8_t, NB_CARTES + 1> LieuxReels(const TDonne& d, const TConnaissance& k);

// How the cards seen were played, as a sample of the hidden hands tells it:
// each seat weighed is taken to play by the rules of its level, with some
// doubt. A seat's card the rules leave among n playable ones gets (1 - doute)
// / n, and every card doute / (the cards it could play) besides, so that no
// sample that fits the knowledge is ever ruled out.
struct TLectureJeu {
    const TOptionsChoix* options = nullptr;  // the frequencies the rules are drawn by
    std::int32_t poignee = 0;                // the user's declared handful, 0 none
    ParSiege<std::int32_t> niveau{};         // the rules' level each seat is weighed by; 0 not weighed
    ParSiege<double> doute{};
    bool lireEcart = true;  // the discard s did not see is weighed too
    // The seats whose discard their rules make: a sample's hidden discard is
    // made again by them, whenever what s knows lets it be.
    ParSiege<bool> ecartDesRegles{};
    // Below this log the sample is given up: the building stops (abandon).
    double seuil = -std::numeric_limits<double>::infinity();
    bool abandon = false;
    double logVraisemblance = 0;  // out: the log of how likely the plays seen were
    std::int32_t cartesLues = 0;  // out: the cards weighed (a choice among several)
};

// The deal and tracking of one sample: the real deal with the hidden hands
// and the dog replaced by `lieux`, each hand sorted as dealt; the tracking
// set up on it and fed the cards played so far, as the game would have kept
// it (its draws from `hasard`). With `lecture`, each card played so far by a
// seat it weighs is weighed as its rules would have chosen it in this sample.
void ConstruireEchantillon(const TDonne& reel, const TSuivi& suiviReel, const TConnaissance& k,
                           const std::array<std::int8_t, NB_CARTES + 1>& lieux, THasard& hasard, TDonne& d,
                           TSuivi& suivi, TLectureJeu* lecture = nullptr);

// Draws `candidats` deals of k's cards, builds each as a sample weighed by
// `lecture` and keeps one of them in proportion to its weight into d and
// suivi, `lieux` its places: the samples kept follow what the play showed,
// yet every one is dealt anew. False when no deal fits the knowledge.
bool TirerEchantillonLu(const TDonne& reel, const TSuivi& suiviReel, const TConnaissance& k, TLectureJeu lecture,
                        int candidats, TGenerateurExpert& g, std::array<std::int8_t, NB_CARTES + 1>& lieux, TDonne& d,
                        TSuivi& suivi);

// Plays the deal to its end from the current trick, seat by seat with the
// rules of level `niveau`; if `premier` is a slot, the seat to play plays it
// first (it must be playable there). Returns the taker's score.
int JouerJusquAuBout(TDonne& d, TSuivi& suivi, const TOptionsChoix& options, std::int32_t poignee, THasard& hasard,
                     int premier = 0, std::int32_t niveau = 4);

// Deals drawn for each sample played out of a card choice, once cards were
// played: the one kept follows the play seen.
inline constexpr int CANDIDATS_PAR_ECHANTILLON = 4;

struct TReglagesExpert {
    std::int32_t budget = BUDGET_EXPERT_DEFAUT;  // samples per choice
    std::int32_t fils = 1;                       // threads; the choice does not depend on them
    bool lireEncheres = true;                    // the samples fit the auction
    ParSiege<bool> parRecherche{};               // seats that bid by Expert's search, not their evaluation
    // Deals drawn per sample of a card, 1 none weighed.
    std::int32_t candidats = CANDIDATS_PAR_ECHANTILLON;
    // Each seat's level, 5 Expert, 0 a person (the user): the play is read
    // by the rules of that level, and the less the rules tell of how it
    // plays, the more softly.
    ParSiege<std::int32_t> niveaux{4, 4, 4, 4, 4};
    // The seat whose choices see every hand and the dog: each sample is the
    // true deal (the simulator's measure of what the hidden cards cost); 0 none.
    TPosition voyant = 0;
};

// What a choice weighed, for tests, the bench and card advice.
struct TAvisExpert {
    int emplacement = 0;                                   // the slot chosen
    std::int32_t echantillons = 0;                         // samples played out
    std::int32_t parties = 0;                              // play-outs (samples x candidates)
    std::array<std::int64_t, NB_CARTES_MAIN + 1> somme{};  // [slot]: the side's total score over the samples it met
    std::array<bool, NB_CARTES_MAIN + 1> candidat{};       // [slot]: playable, and weighed
    std::array<bool, NB_CARTES_MAIN + 1> finaliste{};      // [slot]: kept for the second half, all its samples played
};

// The slot Expert plays for seat s, whose playable row is set, from `graine`
// alone: the same deal, knowledge and seed give the same slot. A forced card
// is returned at once. Half the budget's samples weigh every card; the
// play-outs left go to the better half of them, on further samples. Reads
// of the other hands: none.
int ChoisirCarteExpert(const TDonne& d, const TSuivi& suivi, const TOptionsChoix& options, std::int32_t poignee,
                       TPosition s, std::uint32_t graine, const TReglagesExpert& reglages = {},
                       TAvisExpert* avis = nullptr);

}  // namespace quarvel
