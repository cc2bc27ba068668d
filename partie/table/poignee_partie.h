// The user's handful declaration: the offer at the first trick, the choice
// of its cards in the handful window, and the level kept for the score.
#pragma once

#include <cstdint>

namespace quarvel {

struct TJeu;

// The trump-suit cards of the user's hand, the Excuse included.
int NombreAtoutsPoignee(const TJeu& jeu);
// From the sequencer, each time the user gets the turn: the offer, at the
// first trick only, with the levels the hand allows.
void ProposerPoignee(TJeu& jeu);

// PanelPoigneeSimple, PanelPoigneeDouble, PanelPoigneeTriple: the level,
// then the handful window over the disabled main window.
void ChoisirNiveauPoignee(TJeu& jeu, std::int32_t niveau);
// PanelPoigneeAucune: no handful in this deal.
void PanelPoigneeAucuneClick(TJeu& jeu);
// CartePoignee1..18: select or release card k of the window.
void CartePoigneeClick(TJeu& jeu, int k);
void PanelBoutonParesseuxClick(TJeu& jeu);
void PanelOkPoigneeClick(TJeu& jeu);
void PanelAnnulerPoigneeClick(TJeu& jeu);

}  // namespace quarvel
