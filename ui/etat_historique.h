// The history window TfrmHistorique: the deals kept, one row each, sorted by
// the column whose title was clicked, a page of rows at a time; the deal of
// the chosen row opens in the review windows or is played again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/controles.h"

namespace quarvel {

inline constexpr int NB_COLONNES_HISTORIQUE = 6;  // date, level, taker, contract, made, the user's score
inline constexpr int NB_LIGNES_HISTORIQUE = 15;   // rows of a page

// The columns in their order on the window; a column's number is its index.
enum class TColonneHistorique { Date, Niveau, Preneur, Contrat, Fait, Score };

struct TEtatHistorique : TFenetre {
    // [0][c] the column titles, which sort; [r][c] for the rows 1..15.
    std::array<std::array<TControle, NB_COLONNES_HISTORIQUE>, NB_LIGNES_HISTORIQUE + 1> cellules;
    TControle panelHistoriqueVide;            // said in place of the rows when no deal is kept
    TControle buttonPageHaut, buttonPageBas;  // a page up or down
    TControle panelPosition;                  // "1-15 / 243"
    TControle panelNonComptee;                // what a score in brackets means
    TControle buttonScoresHistorique, buttonPlisHistorique, buttonMainsHistorique, buttonRejouerHistorique,
        panelHistoriqueOk;

    // The window's own state: the deals in the order shown (indices into
    // the history), the first of them on the page, the chosen one.
    std::vector<int> ordre;
    int premiere = 0;
    int choisie = -1;  // an index into `ordre`, -1 none
    TColonneHistorique colonneTri = TColonneHistorique::Date;
    bool croissant = false;  // the newest deal first

    TEtatHistorique();
};

}  // namespace quarvel
