// The handlers of the window whose record is ui/etat_mains.h.
#pragma once

#include <array>
#include <cstdint>

namespace quarvel {

struct TJeu;
struct TDonne;

void CreerFenetreMains(TJeu& jeu);
// Redraws the deal that has just ended.
void PreparerQuatreMains(TJeu& jeu);
// The same for any finished deal `d`, with where each card of its discard
// came from (OrigineEcart): one of the history.
void PreparerQuatreMains(TJeu& jeu, const TDonne& d, const std::array<std::int32_t, 7>& origineEcart);
// Prepared, centred, brought forward and shown.
void MontrerQuatreMains(TJeu& jeu, const TDonne& d, const std::array<std::int32_t, 7>& origineEcart);
// PanelVoirMains of the result panel.
void PanelVoirMainsClick(TJeu& jeu);
void buttonImprimerMainsClick(TJeu& jeu);

}  // namespace quarvel
