/*
 * Sets up the handful window: one clickable card image per hand slot, and three buttons along the
 * bottom.
 */
#include "ui/etat_poignee.h"

#include "contract/poignee.h"
#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

TEtatPoignee::TEtatPoignee() {
    nom = "frmPoignee";
    design = {0, 0, 525, 249};
    couleur = 0x00408000;
    // All the cards start at the same corner, with only their size of 90 x 150 settled. The fan
    // has to be laid out before they are shown.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        auto& c = DeclarerControle(controles, CartePoignee[k], "CartePoignee" + std::to_string(k), TGenre::Image,
                                   {0, 0, 90, 150}, nullptr);
        c.curseur = TCurseur::Main;
    }
    // The three buttons stand 4 apart: 5 to 173, 177 to 271, 275 to 519.
    DeclarerBoutonTexte(controles, PanelBoutonParesseux, "PanelBoutonParesseux", {5, 214, 168, 32}, "Times New Roman",
                        19);
    DeclarerBoutonTexte(controles, PanelOkPoignee, "PanelOkPoignee", {177, 214, 94, 32}, "Times New Roman", 19)
        .caption = "OK";
    DeclarerBoutonTexte(controles, PanelAnnulerPoignee, "PanelAnnulerPoignee", {275, 214, 244, 32}, "Times New Roman",
                        19);
}

}  // namespace quarvel
