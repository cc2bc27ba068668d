// The handlers of the window whose record is ui/etat_poignee.h.
#pragma once

namespace quarvel {

struct TJeu;

// FormCreate: scaled like the main window; the size follows at each opening.
void CreerFenetrePoignee(TJeu& jeu);

}  // namespace quarvel
