// The deal generator: deals candidates until one is accepted.
#pragma once

namespace quarvel {

struct TJeu;

void GenererDonne(TJeu& jeu);

}  // namespace quarvel
