#include "partie/fenetres/score_detaille.h"

#include <array>
#include <string>
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/disposition.h"
#include "ui/etat_score_detaille.h"

namespace quarvel {

void CreerFenetreScoreDetaille(TJeu& jeu) {
    auto& f = jeu.fScoreDetaille;
    EchelonnerFenetre(jeu.echelle, f);
    f.couleur = jeu.options.optionCouleurFondEcranScores;
    f.panelFeuilleScore.surClic = Lier(jeu, panelFeuilleScoreClick);
    f.buttonImprimer.surClic = Lier(jeu, buttonImprimerClick);
    f.SBColor.surClic = [&jeu] { ChoisirCouleurVue(jeu, jeu.fScoreDetaille, &TOptions::optionCouleurFondEcranScores); };
}

void RemplirScoreDetaille(TJeu& jeu) { RemplirScoreDetaille(jeu, jeu.donne, jeu.contrat.score); }

void RemplirScoreDetaille(TJeu& jeu, const TDonne& d, const TDetailScore& s) {
    auto& f = jeu.fScoreDetaille;
    auto signe = [](int v) { return std::string(v >= 0 ? "+" : "-"); };
    auto ecrire = [](TControle& c, int v) { c.caption = std::to_string(v); };
    // A bonus row: its sign, its value, "=", the figure after it and its label.
    auto ligneBonus = [&](std::array<TControle*, 5> ligne, int prime, int apres) {
        for (TControle* c : ligne) c->visible = prime != 0;
        ligne[0]->caption = signe(prime);
        ecrire(*ligne[1], prime >= 0 ? prime : -prime);
        ecrire(*ligne[3], apres);
    };
    // 1. The taker, the oudlers and the points to make.
    f.cardinalPreneur.caption = d.preneur >= 1 && d.preneur <= 4 ? jeu.textes.nomsPositions[d.preneur] : "";
    ecrire(f.panelNbBouts, d.boutsPreneur);
    ecrire(f.panelContrat, s.pointsAFaire);
    // 2. The points made, and how far above or below the contract.
    ecrire(f.panelPointsRealises, s.points);
    ecrire(f.panelAuDessusContrat, s.auDessusContrat);
    // 3. The petit rows only when the petit went to the last trick.
    ligneBonus(
        {&f.panelSensPrimePetit, &f.panelPrimePetit, &f.panelEgal2, &f.panelScoreApresPetit, &f.panelDefPrimePetit},
        s.primePetit, s.apresPetit);
    // 4. Plus or minus 25, by whether the contract was made.
    f.panelSigneGain.caption = signe(s.constante);
    ecrire(f.panelScoreTmp, s.apresConstante);
    // 5. The contract's multiplier.
    ecrire(f.panelCoefficientEnchere, s.coefficient);
    ecrire(f.panelScoreApresEnchere, s.apresCoefficient);
    // 6. The handful rows only when one was declared.
    ligneBonus(
        {&f.panelSensPoignee, &f.panelValeurPoignee, &f.panelEgal5, &f.panelScoreApresPoignee, &f.panelDefPrimePoignee},
        s.primePoignee, s.apresPoignee);
    // 7. The taker's final score: the result from each of the three defenders.
    ecrire(f.panelScoreFinalPreneur, s.final);
}

void MontrerScoreDetaille(TJeu& jeu, const TDonne& d, const TDetailScore& s) {
    RemplirScoreDetaille(jeu, d, s);
    CentrerFenetre(jeu.echelle, jeu.fScoreDetaille);
    jeu.fScoreDetaille.focus = &jeu.fScoreDetaille.panelFeuilleScore;
    jeu.fScoreDetaille.visible = true;
    jeu.fScoreDetaille.Activer();
}

void PanelScoreDetailleClick(TJeu& jeu) { MontrerScoreDetaille(jeu, jeu.donne, jeu.contrat.score); }

void panelFeuilleScoreClick(TJeu& jeu) { jeu.fScoreDetaille.visible = false; }

// The content into (500, 500)-(2500, 2100).
void buttonImprimerClick(TJeu& jeu) {
    ImprimerVue(jeu, jeu.fScoreDetaille, {500, 500, 2000, 1600}, "docScoreDetaille");
}

}  // namespace quarvel
