// The statistics window TfrmStatistiques: a table of figures per level and
// in all, and the chart of the user's running score over the last deals.
#pragma once

#include <array>

#include "ui/controles.h"
#include "ui/statistiques.h"

namespace quarvel {

inline constexpr int NB_COLONNES_STATS = 9;  // the level, then eight figures

struct TEtatStatistiques : TFenetre {
    // [0][c] the column titles, [r][0] the level names; rows 1..5 the
    // levels, row 6 all levels.
    std::array<std::array<TControle, NB_COLONNES_STATS>, NB_NIVEAUX + 2> cellules;
    TControle courbeScore;
    TControle buttonImprimerStats, buttonRemettreAZero, panelStatsOk;
    // Ticks once just after the language is chosen, when the main window
    // is up: the deal left in progress is offered then.
    TMinuterie TimerApresLangue;

    TEtatStatistiques();
};

}  // namespace quarvel
