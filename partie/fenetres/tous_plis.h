// The handlers of the window whose record is ui/etat_tous_plis.h.
#pragma once

namespace quarvel {

struct TJeu;
struct TDonne;
struct TDonneARevoir;

// FormCreate: scaled, its colour, the 72 images and 18 frames placed.
void CreerFenetreTousPlis(TJeu& jeu);
// The view of the deal just played, fully shown, the replay at its start.
void PreparerTousPlis(TJeu& jeu);
// The same for any finished deal `d`: one of the history.
void PreparerTousPlis(TJeu& jeu, const TDonne& d);
// The deal of `donne` prepared, with its review when there is one, centred,
// brought forward and shown, the replay stopped.
void MontrerTousPlis(TJeu& jeu, const TDonneARevoir& donne);
// One card forward; from the full view or the end, the view clears first.
void AvancerRejeu(TJeu& jeu);

// PanelVoirPlis of the result panel.
void PanelVoirPlisClick(TJeu& jeu);
// panelLecture and PanelPasApas: start or stop the replay.
void LectureRejeuClick(TJeu& jeu);
void timerTousPlisTimer(TJeu& jeu);
void panelEnArriereClick(TJeu& jeu);
void PanelEffacerClick(TJeu& jeu);
void PanelVoirToutClick(TJeu& jeu);
// PanelPlisOk and any other closing: the replay stops with the window.
void FermerTousPlis(TJeu& jeu);
void buttonImprimerPlisClick(TJeu& jeu);

}  // namespace quarvel
