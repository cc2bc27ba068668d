// The texts of the game as the windows show them, in the language of the
// moment.
#pragma once

#include <string>
#include <string_view>

#include "ui/textes.h"

namespace quarvel {

struct TJeu;

// Writes the captions, menu captions, hints and text tables of every window
// for options.langue. Before a language is chosen only the language-neutral texts are set.
void ChargerTextes(TJeu& jeu);

// menuSommaire, SBAide: the help of the chosen language in the help viewer,
// from the first of its places that can be read; when none can, a box says
// so and names them.
void AfficherAide(TJeu& jeu);

// The message `cle` ("msgAVousDeJouer" ...) in the language of the moment:
// nothing before a language is chosen.
std::string Message(const TJeu& jeu, std::string_view cle);
// Shows a message on the information bar; before a language is chosen the
// bar keeps its former text.
void MessageInfo(TJeu& jeu, std::string_view cle);
// Shows a message in a plain box; before a language is chosen no box is shown.
void MessageBoite(TJeu& jeu, std::string_view cle);

}  // namespace quarvel
