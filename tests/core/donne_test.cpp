// The deal's own record: its hand-written lists of fields are kept whole,
// and the deal comes back to its first trick with nothing of the play left.
#include <gtest/gtest.h>

#include <cstddef>

#include "game/donne.h"
#include "game/jeu_carte.h"

namespace quarvel {
namespace {

// Converts to any field's type, so that TDonne{q, q, ...} compiles for as
// many q as TDonne has fields, and no more.
struct TQuelconque {
    template <class T> operator T() const;
};
template <class T, class... A> constexpr std::size_t NombreDeChamps() {
    if constexpr (requires { T{A{}..., TQuelconque{}}; }) return NombreDeChamps<T, A..., TQuelconque>();
    else return sizeof...(A);
}

// A field added to TDonne escapes, unseen, the journal's digest of a deal in
// progress (EmpreinteDonne in partie/memoire/journal_donne.cpp) and the deal
// brought back to its first trick (RemettreAuPremierPli in game/donne.cpp).
// Look at both, add the field where it belongs, then raise the count.
TEST(Donne, ANewFieldIsWeighedByTheListsThatNameTheFields) {
    EXPECT_EQ(NombreDeChamps<TDonne>(), 29u) << "TDonne's fields changed: see EmpreinteDonne and RemettreAuPremierPli";
}

TEST(Donne, BackAtTheFirstTrickNothingOfThePlayIsLeft) {
    TDonne d;
    d.preneur = 2;
    d.contrat = GARDE;
    d.mains[1][1] = {5, COEUR, true};
    d.chien[1] = {3, PIQUE, true};
    d.numeroPli = 9;
    d.nbCartesPli = 3;
    d.atoutMaxPli = 17;
    d.pliEnCours[2] = {12, TREFLE, false};
    d.historiquePlis[4].entame = 3;
    d.demiPointsPreneur = d.demiPointsDefense = d.boutsPreneur = d.boutsDefense = 7;
    d.pointsAFaire = 41;
    d.petitAuBout = TPetitAuBout::Defense;
    d.jouables[3][5] = 1;
    d.raisonsJeu[3][5].code = 2;
    RemettreAuPremierPli(d, 4);

    const TDonne neuve;
    EXPECT_EQ(d.numeroPli, 1);
    EXPECT_EQ(d.entame, 4);
    EXPECT_EQ(d.joueurCourant, 4);
    EXPECT_EQ(d.nbCartesPli, 0);
    EXPECT_EQ(d.atoutMaxPli, 0);
    EXPECT_EQ(d.pliEnCours, neuve.pliEnCours);
    EXPECT_EQ(d.historiquePlis[4].entame, 0);
    EXPECT_EQ(d.demiPointsPreneur + d.demiPointsDefense + d.boutsPreneur + d.boutsDefense + d.pointsAFaire, 0);
    EXPECT_EQ(d.petitAuBout, TPetitAuBout::Aucun);
    EXPECT_EQ(NbJouables(d.jouables[3]), 0);
    EXPECT_EQ(d.raisonsJeu[3][5].code, -1);
    // The deal itself stays.
    EXPECT_EQ(d.preneur, 2);
    EXPECT_EQ(d.contrat, GARDE);
    EXPECT_EQ(d.mains[1][1], (TCarte{5, COEUR, true}));
    EXPECT_EQ(d.chien[1], (TCarte{3, PIQUE, true}));
}

}  // namespace
}  // namespace quarvel
