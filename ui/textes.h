// The texts of the game in French and English.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quarvel {

struct TJeu;

inline constexpr const char* titreProduit = "QUARVEL 99";

// Text tables written by ChargerTextes for the chosen language.
struct TTextes {
    std::array<std::string, 5> nomsPositions;   // [seat 1..4]
    std::array<std::string, 5> nomsEncheres;    // [bid 0..4]
    std::string motConseil;
    std::string msgQuitter, msgABientot;
    std::string fichierAide;                    // help file beside the program; empty before a choice
};

// The message `cle` ("msgAVousDeJouer" ...) in the language of the moment:
// French for langue 1, English for 2, nothing for any other value.
std::string Message(const TJeu& jeu, std::string_view cle);
// Shows a message on the information bar; before a language is chosen the
// bar keeps its former text.
void MessageInfo(TJeu& jeu, std::string_view cle);
// Shows a message in a plain box; before a language is chosen no box is shown.
void MessageBoite(TJeu& jeu, std::string_view cle);

}  // namespace quarvel
