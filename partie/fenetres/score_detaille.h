// The handlers of the window whose record is ui/etat_score_detaille.h.
#pragma once

#include "contract/contrat.h"

namespace quarvel {

struct TJeu;
struct TDonne;

// FormCreate: scaled like the main window, centred, in its stored colour.
void CreerFenetreScoreDetaille(TJeu& jeu);
// Writes every figure of the finished deal's score.
void RemplirScoreDetaille(TJeu& jeu);
// The same for any finished deal `d` and its score `s`: one of the history.
void RemplirScoreDetaille(TJeu& jeu, const TDonne& d, const TDetailScore& s);
// Fill, centre, bring forward and show (not modal).
void MontrerScoreDetaille(TJeu& jeu, const TDonne& d, const TDetailScore& s);

// PanelScoreDetaille of the result panel: the deal just played.
void PanelScoreDetailleClick(TJeu& jeu);
void panelFeuilleScoreClick(TJeu& jeu);
void buttonImprimerClick(TJeu& jeu);

}  // namespace quarvel
