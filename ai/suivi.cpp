#include "ai/suivi.h"

#include "game/contexte.h"

namespace quarvel {

void InitialiserSuivi(TJeu& jeu) {
    // The per-trick flags start afresh with the first trick; what each seat
    // knows of the others' cards is filled in by the computer players' own
    // tracking.
    jeu.suivi.petitJoueDansPli = false;
}

void NoterCarteJouee(TJeu& jeu, TPosition s, int k) {
    auto& d = jeu.donne;
    const TCarte& c = d.mains[s][k];
    // 1. The trick history, which the deal views replay.
    auto& pli = d.historiquePlis[d.numeroPli];
    pli.emplacement[s] = k;
    if (s == d.entame) pli.entame = s;
    // 2. The flags the computer players read during the trick and the deal.
    if (EstPetit(c)) jeu.suivi.petitJoueDansPli = true;
    if (s == d.preneur && c.couleur >= PIQUE) jeu.suivi.couleurJoueeParPreneur[c.couleur] = true;
}

void FinDePliSuivi(TJeu& /*jeu*/) {
    // Nothing is kept per trick beyond the flags cleared by FinDuPli yet.
}

}  // namespace quarvel
