// One situation of the card choice with what a rule must do in it, for the
// tables of the rule families:
//
//   {.nom = "rule 3: the leader keeps the Petit back",
//    .mains = {"T1 T5 3C", "2C", "4C", "5C"}, .preneur = 2,
//    .regle = regles::Regle3, .interdites = "T1"},
//
// The Situation is built from the hands, the cards of `plis` are played from
// the leader on, `preparer` may then set what the short hands cannot show
// (earlier tricks, the trick number, what a seat has learnt), and the rule
// is called on the context of the seat to play. Without `retenue` and
// `interdites` the rule must leave the playable cards as they were.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ai/choix.h"
#include "cartes_notees.h"
#include "partie/sieges/ordinateur.h"
#include "situation.h"

namespace quarvel::test {

// Cards that no hand holds, put out of play as earlier tricks would have
// done, in the tables the rules read: every observer knows them played, the
// true positions say played, and the counts and tops follow.
inline void HorsJeu(Situation& sit, const std::string& cartes) {
    auto& su = sit.suivi();
    for (const auto& mot : Mots(cartes)) {
        const TCarte k = Carte(mot);
        for (TPosition s = 1; s <= 4; ++s) ASSERT_EQ(sit.Emplacement(s, mot), 0) << mot << " is in hand " << s;
        for (TPosition o = 1; o <= 4; ++o) {
            if (k.couleur == ATOUT) {
                su.lieuAtout[o][k.rang] = HORS_JEU;
                if (k.rang >= 1) --su.atoutsDehors[o];
            } else {
                su.lieuCarte[o][k.couleur][k.rang] = HORS_JEU;
                --su.cartesDehors[o][k.couleur];
            }
        }
        if (k.couleur != ATOUT) su.detenteur[k.couleur][k.rang] = HORS_JEU;
        else if (k.rang == 0) su.siegeExcuse = HORS_JEU;
        else if (k.rang == 1) su.siegePetit = HORS_JEU;
        else su.detenteurAtout[k.rang] = HORS_JEU;
        if (EstAtoutVrai(k)) ++su.atoutsJoues;
    }
    for (TPosition o = 1; o <= 4; ++o) {
        su.atoutMaxDehors[o] = AtoutMaxDehors(su, o);
        int connus = 0;
        for (int r = 1; r <= 21; ++r) {
            const auto lieu = su.lieuAtout[o][r];
            connus += lieu == HORS_JEU || lieu == o || lieu == LIEU_ECART ? 1 : 0;
        }
        su.atoutsInconnus[o] = 21 - connus;
    }
    const TPosition humain = sit.donne().positionHumain;
    for (TCouleur x = PIQUE; x <= CARREAU; ++x) {
        su.hauteurCouleur[x] = -1;
        for (int r = 14; r >= 1 && su.hauteurCouleur[x] == -1; --r)
            if (su.lieuCarte[humain][x][r] != HORS_JEU) su.hauteurCouleur[x] = r;
    }
}

// Every trump but those named, in the notation.
inline std::string AtoutsSauf(const std::vector<int>& gardes) {
    std::string s;
    for (int r = 1; r <= 21; ++r)
        if (std::find(gardes.begin(), gardes.end(), r) == gardes.end()) s += "T" + std::to_string(r) + " ";
    return s;
}

// The trick in progress is the n-th of the deal.
inline std::function<void(Situation&)> Pli(int n) {
    return [n](Situation& sit) { sit.donne().numeroPli = n; };
}

struct CasRegle {
    const char* nom;
    std::array<std::string, 4> mains;  // seats 1..4
    TPosition preneur;
    TEnchere contrat = GARDE;
    TPosition entame = 1;
    std::string chien = "";
    std::string plis = "";                       // the cards on the table, from the leader on
    std::function<void(Situation&)> preparer{};  // before the context is taken
    void (*regle)(TContexteChoix&) = nullptr;
    std::string retenue = "";     // the one card left playable
    std::string interdites = "";  // the cards struck off
    // The draws the rule must meet (a generator state giving them is searched
    // for), and how many draws it must make (-1: not checked).
    std::function<bool(THasard&)> tirage{};
    int tirages = -1;
    std::function<void(const TContexteChoix&)> verifier{};  // anything else the rule must have done
};

// A generator state whose next draws satisfy `tirage`.
inline std::uint32_t GraineDonnant(const std::function<bool(THasard&)>& tirage) {
    for (std::uint32_t g = 1; g < 100000; ++g) {
        THasard h{g};
        if (tirage(h)) return g;
    }
    ADD_FAILURE() << "no generator state gives these draws";
    return 1;
}

inline void VerifierCas(const CasRegle& cas) {
    Situation sit(cas.mains, cas.chien, cas.preneur, cas.contrat, cas.entame);
    for (const auto& carte : Mots(cas.plis)) {
        sit.Jouer(sit.donne().joueurCourant, carte);
        if (::testing::Test::HasFatalFailure()) return;
    }
    if (cas.preparer) cas.preparer(sit);
    if (::testing::Test::HasFatalFailure()) return;
    const TPosition s = sit.donne().joueurCourant;
    TContexteChoix c = sit.Contexte(s);
    const std::uint32_t graine = cas.tirage ? GraineDonnant(cas.tirage) : 1;
    sit.hasard().graine = graine;
    const auto avant = c.jouables;
    sit.jeu().choix.carteRetenue = false;

    cas.regle(c);

    if (cas.tirages >= 0) {
        THasard attendu{graine};
        for (int i = 0; i < cas.tirages; ++i) attendu.Hasard(2);
        EXPECT_EQ(sit.hasard().graine, attendu.graine) << "the rule should draw " << cas.tirages << " times";
    }
    auto voulu = avant;
    if (!cas.retenue.empty()) {
        const int k = sit.Emplacement(s, cas.retenue);
        ASSERT_NE(k, 0) << "seat " << s << " does not hold " << cas.retenue;
        ASSERT_EQ(avant[k], 1) << cas.retenue << " was not playable";
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) voulu[i] = i == k ? 1 : 0;
    }
    for (const auto& carte : Mots(cas.interdites)) {
        const int k = sit.Emplacement(s, carte);
        ASSERT_NE(k, 0) << "seat " << s << " does not hold " << carte;
        ASSERT_EQ(avant[k], 1) << carte << " was not playable";
        voulu[k] = 0;
    }
    for (int i = 1; i <= NB_CARTES_MAIN; ++i) EXPECT_EQ(c.jouables[i], voulu[i]) << "slot " << i << " of seat " << s;
    EXPECT_EQ(sit.jeu().choix.carteRetenue, !cas.retenue.empty());
    if (cas.verifier) cas.verifier(c);
}

}  // namespace quarvel::test
