// The score sheet TfrmScoreDetaille: the taker's score of the finished deal
// as a column of arithmetic, one panel per figure.
#pragma once

#include "ui/controles.h"

namespace quarvel {

struct TEtatScoreDetaille : TFenetre {
    // Column of figures: operators (left 100), values (left 146), labels (left 250)
    TControle panelPointsRealises, panelPoints;
    TControle panelMoins, panelContrat, panelDefContrat;
    TControle panelEgal1, panelAuDessusContrat;
    TControle panelSensPrimePetit, panelPrimePetit, panelDefPrimePetit;
    TControle panelEgal2, panelScoreApresPetit;
    TControle panelSigneGain, panelConstContrat;
    TControle panelEgal3, panelScoreTmp;
    TControle panelX, panelCoefficientEnchere, panelEgal4, panelScoreApresEnchere;
    TControle panelSensPoignee, panelValeurPoignee, panelDefPrimePoignee;
    TControle panelEgal5, panelScoreApresPoignee;
    TControle panelX3, panelScoreFinalPreneur;
    // Right-hand block
    TControle panelDefNbBouts, panelNbBouts, panelPreneur, cardinalPreneur;
    TControle SBColor, buttonImprimer, panelFeuilleScore;

    TEtatScoreDetaille();
};

}  // namespace quarvel
