// The handlers of the history window, whose record is ui/etat_historique.h.
// The deals come from the carnet, which keeps them.
#pragma once

#include "ui/controles.h"
#include "ui/etat_historique.h"
#include "ui/historique.h"

namespace quarvel {

struct TJeu;

// FormCreate: scaled like the main window; then every control of it wired
// to the deals of `h`, which outlives the window's handlers.
void CreerFenetreHistorique(TJeu& jeu, const THistorique& h);
// Sorts the deals of `h` as the window asks, and writes the page.
void RemplirHistorique(TJeu& jeu, const THistorique& h);
// The window filled, its first row chosen (the newest deal, unless sorted
// otherwise), centred and shown.
void MontrerHistorique(TJeu& jeu, const THistorique& h);
// A column title: sorted by it; the column already sorted, the other way.
void TrierHistorique(TJeu& jeu, const THistorique& h, TColonneHistorique colonne);
// A row of the page clicked: its deal is chosen.
void ChoisirLigneHistorique(TJeu& jeu, const THistorique& h, int ligne);
// The chosen deal moves by `pas` rows (a page, or to either end), the page
// following it.
void DeplacerChoixHistorique(TJeu& jeu, const THistorique& h, int pas);
// The wheel: the list scrolls three rows a notch (up for a notch away from
// the user), as far as its ends; the chosen deal stays chosen.
void DefilerHistorique(TJeu& jeu, const THistorique& h, int crans);
// Up and Down move the chosen deal, Page Up and Page Down by a page, Home
// and End to the first and last; Tab and Left/Right move the focus among the
// column titles and the buttons, Enter or the space bar presses the focused
// one (with none, the score sheet of the chosen deal); Escape closes.
bool ToucheHistorique(TJeu& jeu, const THistorique& h, TTouche t);

// The deal of the chosen row, or null.
const TDonneJouee* DonneChoisie(const TJeu& jeu, const THistorique& h);
// The chosen deal in the score sheet, the all-tricks view or the four
// hands; nothing when the deal cannot be rebuilt.
void ScoresHistorique(TJeu& jeu, const THistorique& h);
void PlisHistorique(TJeu& jeu, const THistorique& h);
void MainsHistorique(TJeu& jeu, const THistorique& h);
// The chosen deal dealt again from its start, as "the same deal again"
// deals the last one: the same cards, not counted.
void RejouerHistorique(TJeu& jeu, const THistorique& h);

}  // namespace quarvel
