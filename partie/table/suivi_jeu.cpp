/*
 * Hands the records held in TJeu to the tracking functions of the same names, which take them one
 * by one. The different argument lists select those overloads, so none of these calls recurses
 * into itself.
 */
#include "partie/table/suivi_jeu.h"

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/deductions.h"

namespace quarvel {

void InitialiserSuivi(TJeu& jeu) {
    InitialiserSuivi(jeu.donne, jeu.suivi, jeu.hasard);
    AfficherDeductions(jeu.fenetre, jeu.suivi, jeu.donne.positionHumain);
}

void NoterCarteJouee(TJeu& jeu, TPosition s, int k) {
    NoterCarteJouee(jeu.donne, jeu.suivi, jeu.choix, s, k);
    AfficherDeductions(jeu.fenetre, jeu.suivi, jeu.donne.positionHumain);
}

void FinDePliSuivi(TJeu& jeu) {
    // The panel follows only the tricks that leave cards to play.
    FinDePliSuivi(jeu.donne, jeu.suivi);
    if (!DonneFinie(jeu.donne)) AfficherDeductions(jeu.fenetre, jeu.suivi, jeu.donne.positionHumain);
}

}  // namespace quarvel
