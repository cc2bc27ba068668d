#include "partie/ordinateur.h"

#include <cassert>
#include <limits>

#include "ai/choix.h"
#include "ai/expert.h"
#include "game/jeu_carte.h"
#include "partie/jeu.h"
#include "partie/jeu_carte.h"
#include "partie/textes.h"

namespace quarvel {

std::int32_t NiveauDuSiege(const TJeu& jeu, TPosition s) {
    return jeu.niveauxSieges[s] != 0 ? jeu.niveauxSieges[s] : jeu.options.niveau;
}

void ChoisirCarte(TJeu& jeu, TPosition s) {
    TContexteChoix c(jeu.donne, jeu.suivi, jeu.choix, jeu.hasard, jeu.options, jeu.contrat.poignee, s);
    c.niveau = NiveauDuSiege(jeu, s);
    ChoisirCarte(c);
}


int EmplacementExpert(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    int n = 0, seul = 0;
    for (int j = 1; j <= 18; ++j)
        if (d.jouables[s][j] == 1) {
            ++n;
            seul = j;
        }
    if (n <= 1) return seul;
    const auto graine = static_cast<std::uint32_t>(jeu.hasard.HasardDe(std::numeric_limits<std::int32_t>::max()));
    return ChoisirCarteExpert(d, jeu.suivi, jeu.options, jeu.contrat.poignee, s, graine, jeu.reglagesExpert);
}

int ConseilExpert(const TJeu& jeu, TPosition s) {
    TDonne d = jeu.donne;
    CartesJouables(d, s);
    // A seed from what s sees, so that the advice stays put while s thinks.
    std::uint64_t h = 1469598103934665603ull;
    auto ajouter = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    ajouter(static_cast<std::uint64_t>(d.numeroPli * 8 + d.nbCartesPli));
    for (int j = 1; j <= 18; ++j) ajouter(static_cast<std::uint64_t>(NumeroCarte(d.mains[s][j]) * 2 + d.mains[s][j].enMain));
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= 18; ++j)
            if (!d.mains[x][j].enMain) ajouter(static_cast<std::uint64_t>(NumeroCarte(d.mains[x][j])));
    return ChoisirCarteExpert(d, jeu.suivi, jeu.options, jeu.contrat.poignee, s, static_cast<std::uint32_t>(h ^ (h >> 32)),
                              jeu.reglagesExpert);
}


int EmplacementOrdinateur(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    // Expert plays its own way; the four levels below are untouched.
    if (NiveauDuSiege(jeu, s) == NIVEAU_EXPERT)
        if (const int k = EmplacementExpert(jeu, s); k != 0) return k;
    // 1. With a choice to make, the rules narrow the playable slots.
    int n = 0;
    for (int k = 1; k <= 18 && n < 2; ++k) n += d.jouables[s][k] == 1 ? 1 : 0;
    if (n > 1) ChoisirCarte(jeu, s);
    // 2. One of the slots left, at random.
    for (int tirage = 0; tirage < 10000; ++tirage) {
        const int k = jeu.hasard.HasardDe(18);
        if (d.jouables[s][k] == 1) return k;
    }
    // The rules always leave a playable card, so the draws above find it;
    // should they not, the first playable slot keeps the deal whole.
    for (int k = 1; k <= 18; ++k)
        if (d.jouables[s][k] == 1) return k;
    assert(false && "a seat to play has no playable card");
    return 0;
}

}  // namespace quarvel
