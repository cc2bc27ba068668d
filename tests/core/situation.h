// A deal set up at the first trick from hands written in the notation of
// fixture.h, for the tests of the tracking and of the card choice.
//
//   Situation s({"T21 T20 RP 7P", "T3 2P", "EX 5C", "RK 4P"},  // seats 1..4
//               "", /*preneur*/ 2, GARDE);                    // dog / discard
//   s.options().niveau = 4;             // level, adaptive switch, frequencies
//   s.hasard().graine = 1234;           // the generator's state
//   s.Jouer(1, "7P");                   // seat 1 leads the seven of spades
//   TContexteChoix c = s.Contexte(2);   // seat 2's choice, after CartesJouables
//   ChoisirCarte(c);
//
// Hands take any number of cards (18 for a whole deal) and are sorted as the
// game sorts them. `chien` is what lies in the dog at play: the discard for
// PRISE and GARDE, the untouched dog for GARDE SANS and GARDE CONTRE;
// `chienInitial`, the dog everyone saw, defaults to it. The deal stands as
// after the discard: trick 1, `entame` (default: seat 1) leads and has the
// turn, the dog shown for PRISE and GARDE, then the real InitialiserSuivi.
//
// Jouer plays a card of the seat to play through the real CartesJouables,
// JouerCarte and CompterCarte (so the tracking and the trick's end run); it
// fails the test when the card is not playable. A finished trick is taken
// off the table by the continue at the next Jouer or Contexte, so that the
// state right after the trick can be read in between.
//
// The context returned by Contexte refers to the records of this Situation:
// keep the Situation alive while using it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "ai/choix.h"
#include "fixture.h"
#include "game/jeu_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/sequenceur.h"
#include "partie/table/suivi_jeu.h"

namespace quarvel::test {

class Situation {
public:
    Situation(const std::array<std::string, 4>& mains, const std::string& chien, TPosition preneur, TEnchere contrat,
              TPosition entame = 1, const std::string& chienInitial = "-", std::uint32_t graine = 1)
        : t_(0) {
        auto& d = jeu().donne;
        for (int s = 1; s <= 4; ++s) {
            DonnerMain(d.mains[s], mains[s - 1]);
            Trier(d.mains[s]);
        }
        d.mainsInitiales = d.mains;
        TMain m{};
        DonnerMain(m, chien);
        Trier(m);
        for (int j = 1; j <= 6; ++j) d.chien[j] = m[j];
        DonnerMain(m, chienInitial == "-" ? chien : chienInitial);
        Trier(m);
        for (int j = 1; j <= 6; ++j) d.chienInitial[j] = m[j];
        d.preneur = preneur;
        d.contrat = contrat;
        for (int s = 1; s <= 4; ++s) d.encheres[s] = s == preneur ? contrat : PASSE;
        d.chienMontre = contrat <= GARDE;
        d.numeroPli = 1;
        d.entame = d.joueurCourant = entame;
        d.nbCartesPli = 0;
        jeu().hasard.graine = graine;
        InitialiserSuivi(jeu());
    }

    TJeu& jeu() { return t_.jeu; }
    TDonne& donne() { return t_.jeu.donne; }
    TEtatTable& table() { return t_.jeu.table; }
    TSuivi& suivi() { return t_.jeu.suivi; }
    TOptions& options() { return t_.jeu.options; }  // niveau, optionNiveauAdaptatif, frequences
    THasard& hasard() { return t_.jeu.hasard; }     // graine

    // The slot of a card in seat s's hand, 0 when s does not hold it.
    int Emplacement(TPosition s, const std::string& carte) const {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (t_.jeu.donne.mains[s][k] == Carte(carte)) return k;
        return 0;
    }

    // Seat s, which must have the turn, plays `carte`.
    void Jouer(TPosition s, const std::string& carte) {
        Debarrasser();
        auto& d = donne();
        ASSERT_EQ(d.joueurCourant, s) << "seat " << s << " plays " << carte << " out of turn";
        const int k = Emplacement(s, carte);
        ASSERT_NE(k, 0) << "seat " << s << " does not hold " << carte;
        ASSERT_TRUE(d.mains[s][k].enMain) << carte << " was played already";
        CartesJouables(jeu(), s);
        ASSERT_EQ(d.jouables[s][k], 1) << carte << " is not playable for seat " << s;
        JouerCarte(jeu(), s, k);
        CompterCarte(jeu());
    }

    // The choice context of seat s, after CartesJouables for s.
    TContexteChoix Contexte(TPosition s) {
        Debarrasser();
        CartesJouables(jeu(), s);
        auto& j = jeu();
        return TContexteChoix(j.donne, j.suivi, j.choix, j.hasard, j.options, j.contrat.poignee, s);
    }

private:
    static void Trier(TMain& m) {
        std::stable_sort(m.begin() + 1, m.end(), [](const TCarte& a, const TCarte& b) {
            if (a.couleur == AUCUNE || b.couleur == AUCUNE) return a.couleur != AUCUNE && b.couleur == AUCUNE;
            return VientAvant(a, b);
        });
    }
    // The continue that takes a finished trick off the table.
    void Debarrasser() {
        if (table().pliAffiche && !DonneFinie(donne())) Continuer(jeu());
    }

    JeuDeTest t_;
};

}  // namespace quarvel::test
