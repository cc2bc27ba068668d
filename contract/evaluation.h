// Evaluation of a hand into the bid it is worth.
#pragma once

#include "game/donne.h"

namespace quarvel {

struct TJeu;

TEnchere EvaluerMain(const TMain& main);

}  // namespace quarvel
