#include "partie/sieges/ordinateur.h"

#include <cassert>

#include "ai/choix.h"
#include "ai/expert.h"
#include "ai/expert_enchere.h"
#include "contract/evaluation.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/jeu_carte_partie.h"
#include "ui/empreinte.h"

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
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        if (d.jouables[s][j] == 1) {
            ++n;
            seul = j;
        }
    if (n <= 1) return seul;
    return ChoisirCarteExpert(d, jeu.suivi, jeu.options, jeu.contrat.poignee, s, jeu.hasard.TirerGraine(),
                              ReglagesExpert(jeu));
}

int ConseilExpert(const TJeu& jeu, TPosition s) { return CalculConseilExpert(jeu, s)(); }

std::function<int()> CalculConseilExpert(const TJeu& jeu, TPosition s) {
    TDonne d = jeu.donne;
    CartesJouables(d, s);
    // A seed from what s sees, so that the advice stays put while s thinks.
    TEmpreinte e{EMPREINTE_COURTE};
    e.Mot(static_cast<std::uint64_t>(d.numeroPli * 8 + d.nbCartesPli));
    for (int j = 1; j <= NB_CARTES_MAIN; ++j)
        e.Mot(static_cast<std::uint64_t>(NumeroCarte(d.mains[s][j]) * 2 + d.mains[s][j].enMain));
    for (int x = 1; x <= 4; ++x)
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (!d.mains[x][j].enMain) e.Mot(static_cast<std::uint64_t>(NumeroCarte(d.mains[x][j])));
    return [d, suivi = jeu.suivi, options = jeu.options, poignee = jeu.contrat.poignee, s, graine = e.Graine(),
            reglages = ReglagesExpert(jeu)] {
        return ChoisirCarteExpert(d, suivi, options, poignee, s, graine, reglages);
    };
}

TReglagesExpert ReglagesExpert(const TJeu& jeu) {
    TReglagesExpert r = jeu.reglagesExpert;
    for (int x = 1; x <= 4; ++x) {
        r.parRecherche[x] = NiveauDuSiege(jeu, x) == NIVEAU_EXPERT;
        // The user's seat is a person's, unless the simulator plays it.
        const bool personne = x == jeu.donne.positionHumain && jeu.niveauxSieges[x] == 0;
        r.niveaux[x] = personne ? 0 : NiveauDuSiege(jeu, x);
    }
    return r;
}

namespace {

// A seed from what seat s sees of the deal, so that advice stays put.
std::uint32_t GraineVue(const TDonne& d, TPosition s) {
    TEmpreinte e{EMPREINTE_COURTE};
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) e.Mot(static_cast<std::uint64_t>(NumeroCarte(d.mains[s][j])));
    for (int x = 1; x <= 4; ++x) e.Mot(static_cast<std::uint64_t>(d.encheres[x] + 2));
    return e.Graine();
}

}  // namespace

TEnchere EnchereExpert(TJeu& jeu, TPosition s) {
    std::array<TEnchere, 5> candidats{};
    if (CandidatsEnchere(EvaluerMain(jeu.donne.mains[s]), jeu.contrat.meilleureEnchere, candidats) == 1)
        return candidats[0];
    return ChoisirEnchereExpert(jeu.donne, jeu.options, s, jeu.contrat.meilleureEnchere, jeu.hasard.TirerGraine(),
                                ReglagesExpert(jeu));
}

TChien EcartExpert(TJeu& jeu) {
    return ChoisirEcartExpert(jeu.donne, jeu.options, jeu.hasard.TirerGraine(), ReglagesExpert(jeu));
}

TEnchere ConseilEnchereExpert(const TJeu& jeu, TPosition s) { return CalculConseilEnchereExpert(jeu, s)(); }

TChien ConseilEcartExpert(const TJeu& jeu) { return CalculConseilEcartExpert(jeu)(); }

std::function<TEnchere()> CalculConseilEnchereExpert(const TJeu& jeu, TPosition s) {
    return [d = jeu.donne, options = jeu.options, s, meilleure = jeu.contrat.meilleureEnchere,
            graine = GraineVue(jeu.donne, s), reglages = ReglagesExpert(jeu)] {
        return ChoisirEnchereExpert(d, options, s, meilleure, graine, reglages);
    };
}

std::function<TChien()> CalculConseilEcartExpert(const TJeu& jeu) {
    return [d = jeu.donne, options = jeu.options, graine = GraineVue(jeu.donne, jeu.donne.preneur),
            reglages = ReglagesExpert(jeu)] { return ChoisirEcartExpert(d, options, graine, reglages); };
}

int EmplacementOrdinateur(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    // Expert plays its own way; the four levels below are untouched.
    if (NiveauDuSiege(jeu, s) == NIVEAU_EXPERT)
        if (const int k = EmplacementExpert(jeu, s); k != 0) return k;
    // 1. With a choice to make, the rules narrow the playable slots.
    if (NbJouables(d.jouables[s]) > 1) ChoisirCarte(jeu, s);
    // 2. One of the slots left, at random.
    for (int tirage = 0; tirage < 10000; ++tirage) {
        const int k = jeu.hasard.HasardDe(NB_CARTES_MAIN);
        if (d.jouables[s][k] == 1) return k;
    }
    // The rules always leave a playable card, so the draws above find it;
    // should they not, the first playable slot keeps the deal whole.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (d.jouables[s][k] == 1) return k;
    assert(false && "a seat to play has no playable card");
    return 0;
}

}  // namespace quarvel
