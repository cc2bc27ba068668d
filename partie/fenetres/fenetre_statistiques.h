// The handlers of the statistics window, whose record is
// ui/etat_statistiques.h.
#pragma once

#include "ui/etat_statistiques.h"

namespace quarvel {

struct TJeu;

// FormCreate: scaled like the main window, centred.
void CreerFenetreStatistiques(TJeu& jeu);
// Writes every figure and the chart.
void RemplirStatistiques(TJeu& jeu, const TStatistiques& s);
// The window filled, centred and shown (not modal).
void MontrerStatistiques(TJeu& jeu, const TStatistiques& s);
void ImprimerStatistiques(TJeu& jeu);

}  // namespace quarvel
