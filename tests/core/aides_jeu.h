// Helpers shared by the trick-play, sequencer and simulation tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/pilote.h"
#include "partie/sieges/reflexion.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/disposition.h"

namespace quarvel::test {

// A game whose main window exists and is wired, in French, with a pace.
inline void PreparerFenetre(TJeu& jeu, int intervalleCarte = 1, int attente = 0) {
    BrancherJeu(jeu);
    jeu.options.langue = TLangue::Francais;
    jeu.fenetre.TimerEntreCarte.intervalle = intervalleCarte;
    jeu.options.attenteAutomatique = attente > 0;
    if (attente > 0) jeu.fenetre.TimerTransition.intervalle = attente;
}

// Ends the auction of the deal just dealt with seat `preneur` holding
// `contrat` and the others passing, as if the four bids had been made: the
// next continue asks for the taker.
inline void ForcerContrat(TJeu& jeu, TPosition preneur, TEnchere contrat) {
    auto& d = jeu.donne;
    jeu.fenetre.TimerEnchere.Arreter();
    jeu.fenetre.BarreEnchere.visible = false;
    for (int s = 1; s <= 4; ++s) d.encheres[s] = s == preneur ? contrat : PASSE;
    jeu.contrat.meilleureEnchere = contrat;
    jeu.contrat.nbEncheres = 4;
    jeu.table.suite = TSuite::Attendue;
}

// The window's thinking without threads: the choice is computed at once and
// its result held until given back, as a thread would give it later.
class ReflexionRetenue final : public IReflexion {
public:
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        calcul();
        enAttente = std::move(appliquer);
        ++lancees;
    }
    void Annuler() override { enAttente = nullptr; }
    bool EnCours() const override { return enAttente != nullptr; }
    void Rendre() {
        auto f = std::move(enAttente);
        enAttente = nullptr;
        if (f) f();
    }
    std::function<void()> enAttente;
    int lancees = 0;
};

// Steps the driver until `fini` holds; false if nothing is left to do first.
inline bool PasJusqua(TPilote& pilote, const std::function<bool()>& fini, int pasMax = 5000) {
    for (int n = 0; n < pasMax; ++n) {
        if (fini()) return true;
        if (!pilote.Pas()) return fini();
    }
    return false;
}

// The cards played so far, all seats together.
inline int CartesJouees(const TDonne& d) {
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += d.mains[s][k].enMain ? 0 : 1;
    return n;
}

// The slot of seat s that holds `carte` ("T21", "7C" ...); 0 if none.
inline int Emplacement(const TJeu& jeu, TPosition s, const std::string& carte) {
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (jeu.donne.mains[s][k] == Carte(carte)) return k;
    return 0;
}

}  // namespace quarvel::test
