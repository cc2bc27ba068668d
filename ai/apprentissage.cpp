/*
 * Walks the deal's log of retained rules and shifts the frequencies that RegleActive compares with
 * its draws.
 */
#include "ai/apprentissage.h"

#include <algorithm>

#include "ai/choix.h"
#include "ai/options_choix.h"
#include "game/donne.h"

namespace quarvel {

namespace {
// Draws stop at 100, so a rule at 150 must lose eleven times, down to 95, before one can refuse
// it.
constexpr int FREQUENCE_MIN = 60, FREQUENCE_MAX = 150, PAS_FREQUENCE = 5;
}  // namespace

void AdapterFrequences(TOptionsChoix& o, const TEtatChoix& choix, const TDonne& d, bool contratFait) {
    for (int i = 1; i <= choix.nbJournal; ++i) {
        const auto [regle, siege] = choix.journalRegles[i];
        if (regle < 1 || regle > NB_FREQUENCES) continue;
        auto& fr = o.frequences[regle];
        // A defender's rule in a failed contract gives false == false, so it counts as a win.
        const bool bienServi = (siege == d.preneur) == contratFait;
        fr = bienServi ? std::min(FREQUENCE_MAX, fr + PAS_FREQUENCE) : std::max(FREQUENCE_MIN, fr - PAS_FREQUENCE);
    }
}

}  // namespace quarvel
