#include "partie/table/score_partie.h"

#include <string>

#include "ai/apprentissage.h"
#include "contract/score.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"

namespace quarvel {

int ScorePreneur(const TJeu& jeu) { return DetaillerScore(jeu.donne, jeu.contrat.poignee).final; }

void FinDeDonne(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    auto& o = jeu.options;
    // 1. Computed once: the score sheet reads the same figures.
    jeu.contrat.score = DetaillerScore(d, jeu.contrat.poignee);
    const int r = jeu.contrat.score.final;
    const int parDefenseur = r / 3;
    const bool humainPreneur = d.preneur == d.positionHumain;
    const int u = humainPreneur ? r : -parDefenseur;
    const bool gagne = u > 0;
    // 2. A replay, or a deal with a move taken back, is never counted.
    const bool compte = !d.donneRejouee && !d.coupRepris;
    if (compte)
        for (int s = 1; s <= 4; ++s) o.scoresTotaux[s] += s == d.preneur ? r : -parDefenseur;
    // 3. The result, and what it means for the user's side.
    const char* conclusion = humainPreneur ? (gagne ? "msgPreneurGagne" : "msgPreneurChute")
                                           : (gagne ? "msgDefenseGagne" : "msgDefensePerd");
    if (LangueChoisie(o.langue))
        f.PanelTexteResultat.caption = Message(jeu, "msgResultatPreneur") + std::to_string(r) +
                                       Message(jeu, "msgPoints") + "\n" + Message(jeu, conclusion);
    // 4. The result panel, with its new-deal buttons.
    f.PanelPanelNewPartie.visible = true;
    f.PanelResultat.visible = true;
    // The prompt of the last turn gives way to how to go on, and the keys
    // reach the panel's buttons.
    MessageInfo(jeu, "msgDonneTerminee");
    FocusResultat(jeu);
    // Nothing of a scored deal can be taken back, while its box is up too.
    f.MontrerAnnulerCoup(false);
    //    A deal not counted says so over the table as it ended.
    if (!compte) MessageBoite(jeu, d.donneRejouee ? "msgScoresNonComptes" : "msgScoresNonComptesCoupRepris");
    // 5. A rule is used more often when the side of the seat that applied it
    // won the deal, less otherwise, whichever side the user was on.
    AdapterFrequences(o, jeu.choix, d, jeu.contrat.score.fait);
    // 6. The running scores and frequencies are stored at once.
    SauverOptions(jeu);
    // 7. The running scores come into view.
    jeu.table.scoresVisibles = false;
    BasculerScoresGlobaux(jeu);
}

void BasculerScoresGlobaux(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const bool visibles = jeu.table.scoresVisibles = !jeu.table.scoresVisibles;
    f.menuScoresGlobaux.checked = visibles;
    f.SBVoirScoresGlobaux.presse = visibles;
    // SBGameAgain and SBVoirScoresGlobaux latch as one group.
    if (visibles) f.SBGameAgain.presse = false;
    for (int s = 1; s <= 4; ++s) {
        if (visibles) f.panelScoreTotal[s].caption = std::to_string(jeu.options.scoresTotaux[s]);
        f.panelScoreTotal[s].visible = visibles;
    }
}

void InitialiserScores(TJeu& jeu) {
    if (!LangueChoisie(jeu.options.langue)) return;
    if (!jeu.plateforme.Confirmer(titreProduit, Message(jeu, "msgInitialiserScores"))) return;
    for (int s = 1; s <= 4; ++s) {
        jeu.options.scoresTotaux[s] = 0;
        jeu.fenetre.panelScoreTotal[s].caption = "0";
    }
    SauverOptions(jeu);
}

}  // namespace quarvel
