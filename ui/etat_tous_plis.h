// The all-tricks window TfrmTousPlis: the 18 tricks of the deal side by
// side, replayed card by card in the order they were played.
#pragma once

#include <array>
#include <cstdint>

#include "game/cartes.h"
#include "ui/controles.h"
#include "ui/couleurs.h"

namespace quarvel {

// The frame of a trick: green when the taker led it, blue otherwise.
inline constexpr std::int64_t CADRE_PLI_PRENEUR = 0x0000FF00, CADRE_PLI_DEFENSE = BLEU;
// Expert's review: the frame of a card of the user's that cost points, and
// the band below the buttons, as many design pixels high, where the review
// is told; the window grows by it while the band shows.
inline constexpr std::int64_t CADRE_REVUE = 0x000000FF;
inline constexpr int HAUTEUR_BANDE_REVUE = 104;
// A line of the band's text in design pixels, and the letters a line of it
// surely holds before it wraps: the band grows by a line for each line its
// text may take beyond the six it holds.
inline constexpr int HAUTEUR_LIGNE_REVUE = 16;
inline constexpr int LETTRES_LIGNE_REVUE = 100;

struct TEtatTousPlis : TFenetre {
    // Trick t, seat s: image 4(t-1)+s, its card whole, shrunk.
    std::array<TControle, 73> imagePli;           // [1..72]
    std::array<TControle, NB_PLIS + 1> cadrePli;  // [trick 1..18], around the leader's card
    TControle buttonImprimerPlis, SBColor, PanelEffacer, panelEnArriere, panelLecture, PanelPasApas, PanelVoirTout,
        buttonRevue, PanelPlisOk;
    // Expert's review: a frame around each card of the user's it tells of,
    // the band with its lines, and while it is computed, a progress bar.
    std::array<TControle, NB_CARTES_MAIN + 1> cadreRevue;  // [trick 1..18], around the user's card
    TControle PanelRevue, barreRevue, barreRevueFaite;
    TMinuterie timerTousPlis, timerRevue;

    // The position, in play order, of the next card to show (1..73, 73:
    // everything is shown), and the image of each card in play order.
    std::int32_t etapeRejeu = 73;
    std::array<std::int32_t, 73> ordreDeJeu{};  // [1..72]

    TEtatTousPlis();
};

}  // namespace quarvel
