#include "ui/etat_poignee.h"

#include "contract/poignee.h"
#include "game/contexte.h"
#include "ui/clavier.h"
#include "ui/disposition.h"
#include "ui/fenetres_vues.h"

namespace quarvel {

TEtatPoignee::TEtatPoignee() {
    nom = "frmPoignee";
    design = {0, 0, 525, 249};
    couleur = 0x00408000;
    for (int k = 1; k <= 18; ++k) {
        auto& c = DeclarerControle(controles, CartePoignee[k], "CartePoignee" + std::to_string(k), TGenre::Image,
                                   {0, 0, 90, 150}, nullptr);
        c.curseur = TCurseur::Main;
    }
    DeclarerBoutonTexte(controles, PanelBoutonParesseux, "PanelBoutonParesseux", {5, 214, 168, 32}, "Times New Roman", 19);
    DeclarerBoutonTexte(controles, PanelOkPoignee, "PanelOkPoignee", {177, 214, 94, 32}, "Times New Roman", 19).caption =
        "OK";
    DeclarerBoutonTexte(controles, PanelAnnulerPoignee, "PanelAnnulerPoignee", {275, 214, 244, 32}, "Times New Roman",
                        19);
}

void CreerFenetrePoignee(TJeu& jeu) {
    auto& f = jeu.fPoignee;
    EchelonnerFenetre(jeu, f);
    for (int k = 1; k <= 18; ++k) f.CartePoignee[k].surClic = [k](TJeu& j) { CartePoigneeClick(j, k); };
    f.PanelBoutonParesseux.surClic = PanelBoutonParesseuxClick;
    f.PanelOkPoignee.surClic = PanelOkPoigneeClick;
    f.PanelAnnulerPoignee.surClic = PanelAnnulerPoigneeClick;
    // Closed by other means: as cancelled.
    f.surFermeture = PanelAnnulerPoigneeClick;
    f.FormKeyDown = ToucheFenetrePoignee;
}

}  // namespace quarvel
