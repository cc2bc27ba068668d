#include "contract/score.h"

#include <string>

#include "game/arrondi.h"
#include "game/donne.h"

namespace quarvel {

namespace {
constexpr int coefficient[] = {0, 1, 2, 4, 6};  // by contract 1..4
}  // namespace

TDetailScore DetaillerScore(const TDonne& d, std::int32_t poignee) {
    TDetailScore s;
    // 1. The taker's points, halves to the even neighbour.
    s.points = Arrondi(d.demiPointsPreneur * 0.5);
    s.pointsAFaire = d.pointsAFaire;
    // 2. Above or below the points to make; made at zero or above.
    s.auDessusContrat = s.points - d.pointsAFaire;
    s.fait = s.auDessusContrat >= 0;
    // 3. The petit in the last trick counts for the side that took it.
    s.primePetit = d.petitAuBout == TPetitAuBout::Preneur ? 10 : d.petitAuBout == TPetitAuBout::Defense ? -10 : 0;
    s.apresPetit = s.auDessusContrat + s.primePetit;
    // 4. 25 to the winning side.
    s.constante = s.fait ? 25 : -25;
    s.apresConstante = s.apresPetit + s.constante;
    // 5. Multiplied by the contract.
    s.coefficient = (d.contrat >= 1 && d.contrat <= 4) ? coefficient[d.contrat] : 0;
    s.apresCoefficient = s.apresConstante * s.coefficient;
    // 6. The handful bonus goes to the side that wins, unmultiplied.
    if (poignee >= 1) s.primePoignee = s.fait ? 10 * (poignee + 1) : -10 * (poignee + 1);
    s.apresPoignee = s.apresCoefficient + s.primePoignee;
    // 7. Each of the three defenders pays the taker the result.
    s.final = 3 * s.apresPoignee;
    return s;
}

}  // namespace quarvel
