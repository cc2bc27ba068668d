#include "contract/score.h"

#include <string>

#include "game/contexte.h"

namespace quarvel {

void BasculerScoresGlobaux(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const bool visibles = jeu.contrat.scoresVisibles = !jeu.contrat.scoresVisibles;
    f.menuScoresGlobaux.checked = visibles;
    f.SBVoirScoresGlobaux.presse = visibles;
    // SBGameAgain and SBVoirScoresGlobaux latch as one group.
    if (visibles) f.SBGameAgain.presse = false;
    for (int s = 1; s <= 4; ++s) {
        if (visibles) f.panelScoreTotal[s].caption = std::to_string(jeu.options.scoresTotaux[s]);
        f.panelScoreTotal[s].visible = visibles;
    }
}

}  // namespace quarvel
