// The texts of the game in French and English.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/langue.h"

namespace quarvel {

struct TEtatQuarvel;
struct TFenetre;

inline constexpr const char* titreProduit = "QUARVEL 99";

// Text tables written by ChargerTextes for the chosen language.
struct TTextes {
    std::array<std::string, 5> nomsPositions;  // [seat 1..4]
    std::array<std::string, 5> nomsEncheres;   // [bid 0..4]
    std::string motConseil;
    std::string msgQuitter, msgABientot;
    std::string fichierAide;  // help file beside the program; empty before a choice
    // Folder of the program, ending with '/'; set once at start by the program.
    std::string dossierProgramme;
    // Folder of the help files of the installed game, ending with '/', tried
    // when the help is not beside the program; set once at start by the program.
    std::string dossierAide;
    // Captions of the secondary windows and of their controls, by window
    // ("TfrmMains") and control ("PanelChien"); the window's own caption
    // has an empty control name. Empty before a choice.
    std::map<std::string, std::string, std::less<>> fenetres;

    // The caption of `controle` of the secondary window `fenetre`, or of the
    // window itself when `controle` is empty; empty when unknown.
    const std::string& Fenetre(std::string_view fenetre, std::string_view controle = {}) const;
};

// The help file of a language, "quarvelfr.html" or "quarvelus.html"; empty
// for any other value.
std::string NomFichierAide(TLangue langue);

// Where the help file `fichierAide` is looked for, in order: where it was
// set (beside the program), then under its name where the game is installed.
std::vector<std::string> PlacesAide(const TTextes& t);

// The message `cle` ("msgAVousDeJouer" ...) in the language, nothing before
// one is chosen.
std::string Message(TLangue langue, std::string_view cle);
// Step 5 of ChargerTextes: the hints, captions and menu captions of the main
// window, the captions of the secondary windows and the text tables, in
// `langue`.
void ChargerTables(TTextes& t, TEtatQuarvel& f, std::span<TFenetre* const> fenetres, TLangue langue);

// One text in both languages, on one line of a table.
struct TTexte {
    std::string_view cle, francais, anglais;
};
// One text of a secondary window, by window and control name.
struct TTexteFenetre {
    std::string_view fenetre, controle, francais, anglais;
};

// The tables, for the windows still to come and for the tests.
struct TTablesTextes {
    std::span<const TTexte> messages;         // messages of the moment, by key
    std::span<const TTexte> bulles;           // hints of the main window, by control
    std::span<const TTexte> captions;         // buttons and panels of the main window
    std::span<const TTexte> menus;            // menu items of the main window
    std::span<const TTexteFenetre> fenetres;  // secondary windows
};
TTablesTextes TablesTextes();

}  // namespace quarvel
