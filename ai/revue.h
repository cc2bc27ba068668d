// Expert's review of the user's play in a finished deal: each decision of
// the user's seat (its bid, its discard, its handful, every card it had a
// choice for) is weighed from what that seat knew when it made it, the
// hidden hands dealt at random as Expert deals them, and set against what
// Expert would have done there. Every seed comes from the deal itself, so
// the same deal gives the same figures whatever the threads, and the game's
// generator is never drawn from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "ai/expert.h"
#include "game/cartes.h"
#include "game/donne.h"

namespace quarvel {

// What Expert's advice showed the user in a deal, as it came: the bid, the
// six cards to put aside (none: AUCUNE), and the slot of the card raised at
// each trick (0 none).
struct TConseilsDonne {
    TEnchere enchere = PAS_ENCORE;
    TChien ecart{};
    std::array<std::int32_t, NB_PLIS + 1> cartes{};
};

// A finished deal as the review reads it: the deal as it ended (hands as
// dealt and as played, the dog and the discard, the bids, the tricks), the
// user's handful (0 none), whether a handful was offered to the user, the
// level the computer seats played at (Expert's bids are read as a
// search's, the others' as their evaluation), and the advice the user was
// shown, which the review takes as Expert's choice where there was one: it
// never blames a choice taken from Expert's own advice.
struct TDonneARevoir {
    TDonne donne;
    std::int32_t poignee = 0;
    bool poigneeProposee = true;
    std::int32_t niveau = 0;
    TConseilsDonne conseils;
};

enum class TGenreDecision { Enchere, Ecart, Poignee, Carte };

// One decision of the user and Expert's word on it.
struct TDecision {
    TGenreDecision genre = TGenreDecision::Carte;
    std::int32_t pli = 0;  // the trick of a card, 1..18
    // What the user did, and what Expert would have done.
    TCarte carte, carteExpert;
    TEnchere enchere = PASSE, enchereExpert = PASSE;
    std::int32_t poignee = 0, poigneeExpert = 0;  // handful level, 0 none
    TChien ecart{}, ecartExpert{};                // [1..6], in hand order
    // What Expert's choice would have brought the user on average over the
    // user's own, in points of the user's running score (a defender's share
    // is a third of the taker's), on the same samples; 0 when they agree.
    double gain = 0;
    std::int32_t echantillons = 0;
};

struct TRevue {
    std::vector<TDecision> decisions;  // in the order they were made
    bool complete = false;             // false when it was stopped before the end
};

struct TReglagesRevue {
    std::int32_t budget = BUDGET_EXPERT_DEFAUT;  // samples of each weighing
    std::int32_t fils = 1;                       // threads; the figures do not depend on them
};

// A decision is told when Expert's choice would have brought at least this
// many points on average: below it, the samples' own spread speaks.
inline constexpr double SEUIL_REVUE = 4.0;

// How many decisions RevoirDonne weighs.
int NombreDecisions(const TDonneARevoir& r);

// Weighs every decision of the user in the order they were made. After each
// one, `avancer(faites, total)` is called on the computing thread; when it
// returns false the review stops there, incomplete.
TRevue RevoirDonne(const TDonneARevoir& r, const TReglagesRevue& reglages,
                   const std::function<bool(int, int)>& avancer = {});

// The decisions that cost the user most: those of at least SEUIL_REVUE, the
// dearest first (equal ones in the order they were made), at most `n`.
std::vector<int> DecisionsCouteuses(const TRevue& revue, int n);

// A fingerprint of what the review reads of a deal, and the seed of all its
// draws: two deals played alike have the same.
std::uint64_t EmpreinteRevue(const TDonneARevoir& r);

}  // namespace quarvel
