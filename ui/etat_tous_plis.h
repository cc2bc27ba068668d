// The all-tricks window TfrmTousPlis: the 18 tricks of the deal side by
// side, replayed card by card in the order they were played.
#pragma once

#include <array>
#include <cstdint>

#include "ui/controles.h"

namespace quarvel {

struct TEtatTousPlis : TFenetre {
    // Trick t, seat s: image 4(t-1)+s, showing the top-left corner of its card.
    std::array<TControle, 73> imagePli;   // [1..72]
    std::array<TControle, 19> cadrePli;   // [trick 1..18], around the leader's card
    TControle buttonImprimerPlis, SBColor, PanelEffacer, panelEnArriere, panelLecture, PanelPasApas, PanelVoirTout,
        PanelPlisOk;
    TMinuterie timerTousPlis;

    // The position, in play order, of the next card to show (1..73, 73:
    // everything is shown), and the image of each card in play order.
    std::int32_t etapeRejeu = 73;
    std::array<std::int32_t, 73> ordreDeJeu{};   // [1..72]

    TEtatTousPlis();
};

// FormCreate: scaled, its colour, the 72 images and 18 frames placed.
void CreerFenetreTousPlis(TJeu& jeu);
// The view of the deal just played, fully shown, the replay at its start.
void PreparerTousPlis(TJeu& jeu);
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
