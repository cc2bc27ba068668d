// The dog and the taker's discard.
#pragma once

namespace quarvel {

struct TJeu;

void MontrerChien(TJeu& jeu);
void PasserChien(TJeu& jeu);          // click on a dog image
void PreparerEcart(TJeu& jeu);
void ChoisirCarteEcart(TJeu& jeu, int k);
void ValiderEcart(TJeu& jeu);         // PanelConfirmeEcart
void EcartOrdinateur(TJeu& jeu);

}  // namespace quarvel
