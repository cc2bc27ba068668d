#include "game/demarrage.h"

#include "game/contexte.h"
#include "ui/branchements.h"
#include "ui/disposition.h"

namespace quarvel {

void CreerFenetrePrincipale(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto& d = jeu.donne;
    // 2. Start-up layout and the handlers of every control.
    DisposerFenetre(jeu);
    BrancherFenetre(jeu);
    f.caption = "QUARVEL 99";
    // 3.
    jeu.contrat.nbDonnesPasse = 0;
    // 4. Settings and texts.
    ChargerTextes(jeu);
    // 5.
    f.couleur = jeu.options.optionCouleurFondEcran;
    f.menuPreviousTrick.enabled = false;
    // 6. Initial deal state: the first deal of a run is bid first by seat 4.
    d.donneRejouee = false;
    d.humainPeutJouer = false;
    d.chienAffiche = false;
    jeu.contrat.scoresVisibles = false;
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s].couleur = AUCUNE;
    d.positionHumain = 1;
    d.premierAParler = 3;
    jeu.suivi.regleDisponible.fill(true);
    // 7. jeuDeCartes is a constant table, filled before main.
    // 8.
}

}  // namespace quarvel
