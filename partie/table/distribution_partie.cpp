#include "partie/table/distribution_partie.h"

#include "game/arrondi.h"
#include "game/distribution.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"

namespace quarvel {

bool DistribuerDonne(TJeu& jeu) {
    return DistribuerDonne(jeu.donne, jeu.hasard, jeu.horloge, jeu.paquet, jeu.ordreSauve, jeu.paquetPret);
}

void TrierMains(TJeu& jeu) { TrierMains(jeu.donne); }

void TrierChien(TJeu& jeu) { TrierChien(jeu.donne); }

void AfficherMain(TJeu& jeu) {
    auto& f = jeu.fenetre;
    // 1. The dog images make way for the hand.
    for (int d = 1; d <= NB_CARTES_CHIEN; ++d) f.CarteChien[d].visible = false;
    // 2. Each card 0, 1 or 2 scaled pixels below the line, at random.
    for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
        auto& c = f.Carte3D[i];
        c.geometrie.gauche = (i - 1) * f.pasMain + f.gaucheMain;
        c.geometrie.haut = f.hautMain + Arrondi((3 - jeu.hasard.HasardDe(3)) * jeu.echelle.echelleY);
        c.curseur = TCurseur::NonAutorise;
    }
    // 3. The 18 cards shown face up.
    for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
        f.Carte3D[i].visible = true;
        AfficherCarteMain(jeu, i);
    }
}

void AfficherCarteMain(TJeu& jeu, int i) {
    jeu.fenetre.Carte3D[i].image = NomImageCarte(jeu.donne.mains[jeu.donne.positionHumain][i]);
}

}  // namespace quarvel
