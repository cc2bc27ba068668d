// The card choice and a play-out as the tables read, with nothing worked
// out ahead, for the tests that hold the game's fast paths against them.
#pragma once

#include <bit>

#include "ai/choix.h"
#include "ai/coup.h"
#include "contract/score.h"
#include "game/jeu_carte.h"

namespace quarvel::test {

// Every rule in order, its level's gate, its precondition, its adaptive
// draw, the rule.
inline void ChoisirCarteSimple(TContexteChoix& c) {
    auto& e = c.etat;
    e.etatRegles.fill(1);
    e.carteRetenue = false;
    for (const TRegle& regle : tableRegles) {
        const int n = regle.numero;
        if (!NiveauPermet(regle, c.niveau)) e.etatRegles[n] = 0;
        if (e.etatRegles[n] != 1) continue;
        if (regle.prealable && !regle.prealable(c)) continue;
        if (regle.adaptative && c.options.optionNiveauAdaptatif && c.HasardDe(100) > c.options.frequences[n]) continue;
        regle.appliquer(c);
        if (!e.carteRetenue) continue;
        e.etatRegles[n] = 2;
        if (e.nbJournal < static_cast<int>(e.journalRegles.size()) - 1) e.journalRegles[++e.nbJournal] = {n, c.s};
        break;
    }
}

// A play-out as JouerJusquAuBout's contract says, through the game's own
// rows: every seat's playable row and reasons made whole, the choice read
// from the row, the plain walk of the rules, the slot found in the row.
inline int JouerJusquAuBoutSimple(TDonne& d, TSuivi& su, const TOptionsChoix& options, std::int32_t poignee,
                                  THasard& hasard, int premier, std::int32_t niveau = 4) {
    TEtatChoix etat;
    const auto compter = [&](TPosition x) {
        int n = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j) n += d.jouables[x][j] == 1 ? 1 : 0;
        return n;
    };
    while (d.numeroPli >= 1 && d.numeroPli <= NB_PLIS) {
        const TPosition x = d.joueurCourant;
        int k = premier;
        premier = 0;
        if (k == 0) {
            CartesJouables(d, x);
            int n = compter(x);
            if (n > 1) {
                TContexteChoix c(d, su, etat, hasard, options, poignee, x);
                c.niveau = niveau;
                ChoisirCarteSimple(c);
                n = compter(x);
            }
            if (n == 0) break;
            int rang = n > 1 ? hasard.HasardDe(n) : 1;
            for (int j = 1; j <= NB_CARTES_MAIN && k == 0; ++j)
                if (d.jouables[x][j] == 1 && --rang == 0) k = j;
        }
        if (JouerCoup(d, su, etat, x, k)) FermerPliSuivi(d, su);
    }
    return DetaillerScore(d, poignee).final;
}

}  // namespace quarvel::test
