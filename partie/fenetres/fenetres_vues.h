// What the review windows share: the colour command, printing, and their
// creation, wiring and hiding.
#pragma once

#include <string_view>

#include <cstdint>

#include "ui/controles.h"
#include "ui/options.h"
#include "ui/vues.h"

namespace quarvel {

struct TJeu;

// SBColor: the chooser preset with the window's colour; on confirmation the
// colour goes to `champ` and to the window; apply and save follow anyway.
void ChoisirCouleurVue(TJeu& jeu, TFenetre& f, std::uint32_t TOptions::*champ);

// Prints the content of `f` into `cible` (printer pixels at 300 dpi), the
// message `document` naming it (a PDF's file name); says where a PDF went,
// or that the print failed.
void ImprimerVue(TJeu& jeu, const TFenetre& f, const TRect& cible, std::string_view document);

// The creation handlers of the review windows, in the order the program
// creates them after the main window; then their result-panel buttons work.
void CreerFenetresVues(TJeu& jeu);
// Hides the review windows at a new deal (the replay timer stops with its window).
void MasquerVues(TJeu& jeu);

}  // namespace quarvel
