// Connects every control, menu item, timer and key of the main window to
// the game procedure it runs.
#pragma once

#include <utility>

namespace quarvel {

struct TJeu;

void BrancherFenetre(TJeu& jeu);

// A game procedure bound to its game, as a control's handler: the records
// of the windows hold closures and never name the game. `f` takes the game
// first, then what the handler is given (a character, a key).
template <class F> auto Lier(TJeu& jeu, F f) {
    return [&jeu, f = std::move(f)](auto... arguments) { return f(jeu, arguments...); };
}

}  // namespace quarvel
