/*
 * Lifts one card of the hand as advice and lowers it again. carteConseillee alone remembers which
 * card is up, so showing starts by clearing.
 */
#include "partie/conseil_carte.h"

#include "ai/expert.h"
#include "game/arrondi.h"
#include "partie/jeu.h"
#include "ui/textes.h"
#include "partie/ordinateur.h"
#include "partie/textes.h"

namespace quarvel {

namespace {
// As high as a card chosen for the discard stands.
int Levee(const TJeu& jeu) { return Arrondi(20 * jeu.echelle.echelleY); }
}  // namespace

void MontrerConseilCarte(TJeu& jeu) {
    // Comes before the option test, so a raised card goes down even when the advice is now off.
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
    // 0 means no card is raised.
    if (k < 1 || k > 18) return;
    f.Carte3D[k].geometrie.haut += Levee(jeu);
    f.carteConseillee = 0;
}

}  // namespace quarvel
