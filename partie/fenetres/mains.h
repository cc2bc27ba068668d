// The handlers of the window whose record is ui/etat_mains.h.
#pragma once

namespace quarvel {

struct TJeu;

void CreerFenetreMains(TJeu& jeu);
// Redraws the deal that has just ended.
void PreparerQuatreMains(TJeu& jeu);
// PanelVoirMains of the result panel.
void PanelVoirMainsClick(TJeu& jeu);
void buttonImprimerMainsClick(TJeu& jeu);

}  // namespace quarvel
