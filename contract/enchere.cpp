/*
 * Settles a finished auction in one walk round the table from the first bidder.
 */
#include "contract/enchere.h"

#include "game/donne.h"

namespace quarvel {

TPosition PreneurDesEncheres(const TDonne& d, TEnchere& contrat) {
    TPosition preneur = d.premierAParler;
    contrat = d.encheres[preneur];
    for (TPosition s = PositionSuivante(preneur); s != d.premierAParler; s = PositionSuivante(s))
        if (d.encheres[s] > contrat) {
            preneur = s;
            contrat = d.encheres[s];
        }
    // When all four pass, contrat still gets written and holds PASSE.
    return contrat == PASSE ? 0 : preneur;
}

}  // namespace quarvel
