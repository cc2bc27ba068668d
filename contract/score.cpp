#include "contract/score.h"

#include <string>

#include "game/arrondi.h"
#include "game/contexte.h"
#include "ui/clavier.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

namespace {
constexpr int coefficient[] = {0, 1, 2, 4, 6};  // by contract 1..4
constexpr int FREQUENCE_MIN = 60, FREQUENCE_MAX = 150, PAS_FREQUENCE = 5;
}  // namespace

TDetailScore DetaillerScore(const TDonne& d, std::int32_t poignee) {
    TDetailScore s;
    // 1. The taker's points, halves to the even neighbour.
    s.points = Arrondi(d.demiPointsPreneur * 0.5);
    s.pointsAFaire = d.pointsAFaire;
    // 2.
    s.auDessusContrat = s.points - d.pointsAFaire;
    s.fait = s.auDessusContrat >= 0;
    // 3. The petit in the last trick counts for the side that took it.
    s.primePetit = d.petitAuBout == 1 ? 10 : d.petitAuBout == 2 ? -10 : 0;
    s.apresPetit = s.auDessusContrat + s.primePetit;
    // 4. 25 to the winning side.
    s.constante = s.fait ? 25 : -25;
    s.apresConstante = s.apresPetit + s.constante;
    // 5.
    s.coefficient = (d.contrat >= 1 && d.contrat <= 4) ? coefficient[d.contrat] : 0;
    s.apresCoefficient = s.apresConstante * s.coefficient;
    // 6. The handful bonus goes to the side that wins, unmultiplied.
    if (poignee >= 1) s.primePoignee = s.fait ? 10 * (poignee + 1) : -10 * (poignee + 1);
    s.apresPoignee = s.apresCoefficient + s.primePoignee;
    // 7.
    s.final = 3 * s.apresPoignee;
    return s;
}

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
    // 2. A replay is never counted.
    if (d.donneRejouee) {
        MessageBoite(jeu, "msgScoresNonComptes");
    } else {
        for (int s = 1; s <= 4; ++s) o.scoresTotaux[s] += s == d.preneur ? r : -parDefenseur;
    }
    // 3.
    const char* conclusion = humainPreneur ? (gagne ? "msgPreneurGagne" : "msgPreneurChute")
                                           : (gagne ? "msgDefenseGagne" : "msgDefensePerd");
    if (o.langue == 1 || o.langue == 2)
        f.PanelTexteResultat.caption = Message(jeu, "msgResultatPreneur") + std::to_string(r) + Message(jeu, "msgPoints") +
                                       "\n" + Message(jeu, conclusion);
    // 4.
    f.PanelPanelNewPartie.visible = true;
    f.PanelResultat.visible = true;
    // The prompt of the last turn gives way to how to go on, and the keys
    // reach the panel's buttons.
    MessageInfo(jeu, "msgDonneTerminee");
    FocusResultat(jeu);
    // 5. A rule is used more often when the side of the seat that applied it
    // won the deal, less otherwise, whichever side the user was on.
    const bool contratFait = jeu.contrat.score.fait;
    for (int i = 1; i <= jeu.choix.nbJournal; ++i) {
        const auto [regle, siege] = jeu.choix.journalRegles[i];
        if (regle < 1 || regle > NB_FREQUENCES) continue;
        auto& fr = o.frequences[regle];
        const bool bienServi = (siege == d.preneur) == contratFait;
        fr = bienServi ? std::min(FREQUENCE_MAX, fr + PAS_FREQUENCE) : std::max(FREQUENCE_MIN, fr - PAS_FREQUENCE);
    }
    // 6.
    SauverOptions(jeu);
    // 7.
    jeu.contrat.scoresVisibles = false;
    BasculerScoresGlobaux(jeu);
}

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

void InitialiserScores(TJeu& jeu) {
    if (jeu.options.langue != 1 && jeu.options.langue != 2) return;
    if (!jeu.plateforme.Confirmer(titreProduit, Message(jeu, "msgInitialiserScores"))) return;
    for (int s = 1; s <= 4; ++s) {
        jeu.options.scoresTotaux[s] = 0;
        jeu.fenetre.panelScoreTotal[s].caption = "0";
    }
    SauverOptions(jeu);
}

}  // namespace quarvel
