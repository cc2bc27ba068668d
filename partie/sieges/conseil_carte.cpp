#include "partie/sieges/conseil_carte.h"

#include <algorithm>

#include "ai/expert.h"
#include "ai/expert_enchere.h"
#include "game/arrondi.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/ordinateur.h"
#include "ui/textes.h"

namespace quarvel {

namespace {
// As high as a card chosen for the discard stands.
int Levee(const TJeu& jeu) { return Arrondi(20 * jeu.echelle.echelleY); }
}  // namespace

void MontrerConseilCarte(TJeu& jeu) {
    EffacerConseilCarte(jeu);
    if (jeu.options.optionConseilCarte == 0) return;
    const TPosition h = jeu.donne.positionHumain;
    const int k = ConseilExpert(jeu, h);
    if (k < 1 || k > 18) return;
    auto& carte = jeu.fenetre.Carte3D[k];
    carte.geometrie.haut -= Levee(jeu);
    jeu.fenetre.carteConseillee = k;
    MessageInfo(jeu, "msgConseilCarte");
}

void EffacerConseilCarte(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const int k = f.carteConseillee;
    if (k < 1 || k > 18) return;
    f.Carte3D[k].geometrie.haut += Levee(jeu);
    f.carteConseillee = 0;
}

void MontrerConseilEnchere(TJeu& jeu) {
    if (jeu.options.optionConseilCarte == 0) return;
    const std::string texte = Message(jeu, "msgConseilEnchere");
    if (texte.empty()) return;
    const TEnchere e = ConseilEnchereExpert(jeu, jeu.donne.positionHumain);
    jeu.fenetre.info.caption += " " + texte + jeu.textes.nomsEncheres[e];
}

void MontrerConseilEcart(TJeu& jeu) {
    if (jeu.options.optionConseilCarte == 0) return;
    const auto& d = jeu.donne;
    const auto ecart = ConseilEcartExpert(jeu);
    for (int p = 1; p <= 24; ++p) {
        const int o = jeu.contrat.positionEcart[p];
        const TCarte& c = o <= 18 ? d.mains[d.positionHumain][o] : d.chien[o - 18];
        if (std::find(ecart.begin() + 1, ecart.end(), c) != ecart.end())
            jeu.fenetre.Carte3D[p].geometrie.haut -= Levee(jeu) / 2;
    }
    MessageInfo(jeu, "msgConseilEcart");
}

}  // namespace quarvel
