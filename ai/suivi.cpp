#include "ai/suivi.h"

#include "game/contexte.h"

namespace quarvel {

void InitialiserSuivi(TJeu& jeu) { jeu.suivi.petitJouePli = false; }

void NoterCarteJouee(TJeu& jeu, TPosition s, int k) {
    auto& d = jeu.donne;
    const TCarte& c = d.mains[s][k];
    if (EstPetit(c)) jeu.suivi.petitJouePli = true;
    if (s == d.preneur && c.couleur >= PIQUE) jeu.suivi.couleursJoueesPreneur[c.couleur] = true;
}

void FinDePliSuivi(TJeu& /*jeu*/) {}

void NouvelleDonneSuivi(TSuivi& suivi) {
    suivi.couleursJoueesPreneur = {};
    suivi.coupeCouleurLongue = false;
    suivi.petitJouePli = false;
}

std::int32_t AtoutMaxDehors(const TSuivi& suivi, TPosition o) {
    for (int r = 21; r >= 1; --r)
        if (suivi.lieuAtout[o][r] != HORS_JEU) return r;
    return -1;
}

}  // namespace quarvel
