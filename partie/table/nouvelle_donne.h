// Starting a new deal, or replaying the previous one.
#pragma once

namespace quarvel {

struct TJeu;

void NouvelleDonne(TJeu& jeu, bool rejouer);
void ViderTable(TJeu& jeu);

}  // namespace quarvel
