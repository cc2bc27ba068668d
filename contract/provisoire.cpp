// PROVISOIRE: a stand-in for the scoring until its own file lands; removed
// at that merge.
#include "contract/score.h"
#include "game/contexte.h"
#include "ui/disposition.h"

namespace quarvel {

int ScorePreneur(const TJeu& jeu) {
    const auto& d = jeu.donne;
    const int p = Arrondi(d.demiPointsPreneur * 0.5);
    const int e = p - d.pointsAFaire;
    // 45 points with 41 to make: e = 4, v = 29, doubled to 58 for contrat 2, so 174 is returned.
    int v = e >= 0 ? e + 25 : e - 25;
    v += d.petitAuBout == 1 ? 10 : d.petitAuBout == 2 ? -10 : 0;
    static constexpr int coef[5] = {0, 1, 2, 4, 6};
    v *= coef[d.contrat];
    // Added after the multiplication, so the contract does not scale it: level 2 adds or takes 30.
    if (jeu.contrat.poignee >= 1) v += (e >= 0 ? 1 : -1) * 10 * (jeu.contrat.poignee + 1);
    return 3 * v;
}
void FinDeDonne(TJeu& jeu) {
    auto& d = jeu.donne;
    const int r = ScorePreneur(jeu);
    // r is a multiple of 3, so the three shares of -r / 3 exactly cancel the taker's r.
    if (!d.donneRejouee)
        for (int s = 1; s <= 4; ++s) jeu.options.scoresTotaux[s] += s == d.preneur ? r : -r / 3;
    jeu.fenetre.PanelPanelNewPartie.visible = true;
    jeu.fenetre.PanelResultat.visible = true;
    jeu.contrat.scoresVisibles = false;
    BasculerScoresGlobaux(jeu);
}
void InitialiserScores(TJeu& jeu) { jeu.options.scoresTotaux = {}; }

}  // namespace quarvel
