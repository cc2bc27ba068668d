// The dog and the taker's discard as the table shows them.
#pragma once

#include <array>

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

void MontrerChien(TJeu& jeu);
void PasserChien(TJeu& jeu);  // click on a dog image
void PreparerEcart(TJeu& jeu);
// The card at place p (1..24) of the row laid out for the discard.
const TCarte& CarteDeLaRangee(const TJeu& jeu, int p);
void ChoisirCarteEcart(TJeu& jeu, int k);
void ValiderEcart(TJeu& jeu);  // PanelConfirmeEcart
void EcartOrdinateur(TJeu& jeu);
// The computer taker's discard of these six cards [1..6].
void FaireEcartOrdinateur(TJeu& jeu, const TChien& ecart);
// The six cards [1..6] the computer would discard for the taker, in hand
// order, without making the discard.
TChien CartesEcartOrdinateur(TJeu& jeu);

}  // namespace quarvel
