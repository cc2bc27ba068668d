#include "ui/deductions.h"

#include <string>

namespace quarvel {

namespace {
std::string NombreOuTiret(std::int32_t n, std::int32_t aucun) { return n == aucun ? "-" : std::to_string(n); }
}  // namespace

void AfficherDeductions(TEtatQuarvel& f, const TSuivi& su, TPosition h) {
    // 1. As last computed, so the trumps of the trick in progress still count.
    f.PanelAtoutMax.caption = NombreOuTiret(su.atoutMaxDehors[h], -1);
    // 2.
    f.PanelAtExt.caption = std::to_string(su.atoutsDehors[h]);
    // 3. Once shown they stay until the table is cleared.
    if (su.detenteurAtout[21] == HORS_JEU) f.Panel21.visible = true;
    if (su.siegePetit == HORS_JEU) f.PanelPetit.visible = true;
    if (su.siegeExcuse == HORS_JEU) f.PanelExcuse.visible = true;
    for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
        // 4. Cells 1..4: King, Queen, Knight, Jack.
        for (int j = 1; j <= 4; ++j) f.celluleHonneur[c][j].visible = su.lieuCarte[h][c][ROI + 1 - j] == HORS_JEU;
        // 5.
        f.celluleCompte[c].caption = NombreOuTiret(su.cartesDehors[h][c], 0);
        f.celluleCompte[c].visible = true;
    }
}

}  // namespace quarvel
