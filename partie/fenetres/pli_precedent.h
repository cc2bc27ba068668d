// The handlers of the window whose record is ui/etat_pli_precedent.h.
#pragma once

namespace quarvel {

struct TJeu;

void CreerFenetrePliPrecedent(TJeu& jeu);
// menuPreviousTrick: the last complete trick, shown without blocking the main window.
void menuPreviousTrickClick(TJeu& jeu);

}  // namespace quarvel
