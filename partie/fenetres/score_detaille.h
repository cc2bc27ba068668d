// The handlers of the window whose record is ui/etat_score_detaille.h.
#pragma once

namespace quarvel {

struct TJeu;

// FormCreate: scaled like the main window, centred, in its stored colour.
void CreerFenetreScoreDetaille(TJeu& jeu);
// Writes every figure of the finished deal's score.
void RemplirScoreDetaille(TJeu& jeu);

// PanelScoreDetaille of the result panel: fill, centre and show (not modal).
void PanelScoreDetailleClick(TJeu& jeu);
void panelFeuilleScoreClick(TJeu& jeu);
void buttonImprimerClick(TJeu& jeu);

}  // namespace quarvel
