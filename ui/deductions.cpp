#include "ui/deductions.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace quarvel {

namespace {
// The panel is refreshed at every card: write the caption in place, with no
// string made and none changed when the figure is the same.
void EcrireNombre(std::string& caption, std::int32_t n) {
    char texte[12];
    const auto fin = std::to_chars(texte, texte + sizeof texte, n).ptr;
    const std::string_view nombre(texte, static_cast<std::size_t>(fin - texte));
    // A figure is a character or two: compared here rather than through memcmp.
    if (caption.size() != nombre.size() || !std::equal(nombre.begin(), nombre.end(), caption.begin()))
        caption.assign(nombre);
}
void EcrireNombreOuTiret(std::string& caption, std::int32_t n, std::int32_t aucun) {
    if (n != aucun) EcrireNombre(caption, n);
    else if (caption != "-") caption = "-";
}
}  // namespace

void AfficherDeductions(TEtatQuarvel& f, const TSuivi& su, TPosition h) {
    // 1. As last computed, so the trumps of the trick in progress still count.
    EcrireNombreOuTiret(f.PanelAtoutMax.caption, su.atoutMaxDehors[h], -1);
    // 2. Trumps still outside the user's hand.
    EcrireNombre(f.PanelAtExt.caption, su.atoutsDehors[h]);
    // 3. Once shown they stay until the table is cleared.
    if (su.detenteurAtout[21] == HORS_JEU) f.Panel21.visible = true;
    if (su.siegePetit == HORS_JEU) f.PanelPetit.visible = true;
    if (su.siegeExcuse == HORS_JEU) f.PanelExcuse.visible = true;
    for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
        // 4. Cells 1..4: King, Queen, Knight, Jack.
        for (int j = 1; j <= 4; ++j) f.celluleHonneur[c][j].visible = su.lieuCarte[h][c][ROI + 1 - j] == HORS_JEU;
        // 5. The cards of the suit still out, or a dash when none.
        EcrireNombreOuTiret(f.celluleCompte[c].caption, su.cartesDehors[h][c], 0);
        f.celluleCompte[c].visible = true;
    }
}

}  // namespace quarvel
