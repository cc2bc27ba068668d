// The dog and the discard as the table shows them: the dog turned over or
// not, the user's choice of six cards, a selection that is not six.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "contract/chien.h"
#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/table/chien_partie.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::JeuDeTest;

namespace {

class ChienTest : public ::testing::Test {
protected:
    ChienTest() {
        BrancherJeu(t.jeu, {.ecran = TEcran{1024, 768, 96}});
        t.jeu.options.langue = TLangue::Francais;
    }
    // The taker's hand and the dog, sorted as dealt.
    void Donner(TPosition preneur, TEnchere contrat, const std::string& main, const std::string& chien) {
        test::DonnerAuPreneur(t.jeu.donne, preneur, contrat, main, chien);
    }
    std::vector<std::string> Ecart() const { return test::NomsChien(t.jeu.donne); }
    JeuDeTest t;
};

const char* const mainUtilisateur = "T21 T15 T10 T5 T2 EX RP 9P 4P RC DC 8C 3C VT 6T 2T 7K 1K";
const char* const chienOrdinaire = "T7 RK 10P 5C 9T 4K";

}  // namespace

TEST_F(ChienTest, HighContractsKeepTheDogFaceDown) {
    for (TEnchere contrat : {GARDE_SANS, GARDE_CONTRE}) {
        Donner(3, contrat, mainUtilisateur, chienOrdinaire);
        const auto chien = t.jeu.donne.chien;
        MontrerChien(t.jeu);
        EXPECT_EQ(t.jeu.table.suite, TSuite::Attendue);
        EXPECT_FALSE(t.jeu.donne.chienMontre);
        EXPECT_FALSE(t.jeu.table.chienAffiche);
        for (int j = 1; j <= 6; ++j) {
            EXPECT_FALSE(t.jeu.fenetre.CarteChien[j].visible);
            EXPECT_EQ(t.jeu.donne.chien[j], chien[j]);
            EXPECT_EQ(t.jeu.contrat.origineEcart[j], -1);
        }
    }
}

TEST_F(ChienTest, PriseShowsTheDogInARow) {
    Donner(2, PRISE, mainUtilisateur, chienOrdinaire);
    MontrerChien(t.jeu);
    const auto& f = t.jeu.fenetre;
    EXPECT_TRUE(t.jeu.donne.chienMontre);
    EXPECT_TRUE(t.jeu.table.chienAffiche);
    EXPECT_EQ(t.jeu.table.suite, TSuite::Aucune);
    EXPECT_EQ(f.info.caption, "Et voici le Chien ! A présent, cliquez pour continuer à jouer...");
    for (int j = 1; j <= 6; ++j) {
        EXPECT_TRUE(f.CarteChien[j].visible);
        EXPECT_EQ(f.CarteChien[j].image, NomImageCarte(t.jeu.donne.chien[j]));
        EXPECT_EQ(f.CarteChien[j].geometrie.gauche, Arrondi(1024 / 3.0) + (j - 1) * Arrondi(40 * 1.28));
    }
}

TEST_F(ChienTest, UserSelectsSixCardsAndConfirms) {
    Donner(1, GARDE, mainUtilisateur, chienOrdinaire);
    auto& d = t.jeu.donne;
    auto& f = t.jeu.fenetre;
    t.jeu.table.ecartEnCours = true;
    PreparerEcart(t.jeu);
    EXPECT_EQ(f.info.caption, "Cliquez sur 6 cartes pour constituer l'écart");
    // Row: T21 T15 T10 T7 T5 T2 EX RP 10P 9P 4P RC DC 8C 5C 3C VT 9T 6T 2T RK 7K 4K 1K
    auto position = [&](const std::string& carte) {
        for (int p = 1; p <= 24; ++p)
            if (f.Carte3D[p].image == NomImageCarte(Carte(carte))) return p;
        return 0;
    };
    for (int p = 1; p <= 24; ++p) EXPECT_TRUE(f.Carte3D[p].visible);
    EXPECT_EQ(f.Carte3D[position("T21")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("EX")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("RK")].curseur, TCurseur::NonAutorise);
    EXPECT_EQ(f.Carte3D[position("DC")].curseur, TCurseur::Main);

    // Trumps, the Excuse and kings cannot be chosen.
    for (const char* refusee : {"T7", "EX", "RP"}) ChoisirCarteEcart(t.jeu, position(refusee));
    EXPECT_EQ(t.jeu.contrat.nbCartesEcart, 0);

    const int haut = f.Carte3D[position("DC")].geometrie.haut;
    for (const char* c : {"DC", "8C", "5C", "3C", "VT", "9T"}) {
        EXPECT_FALSE(f.PanelConfirmeEcart.visible);
        ChoisirCarteEcart(t.jeu, position(c));
    }
    EXPECT_EQ(f.Carte3D[position("DC")].geometrie.haut, haut - Arrondi(20 * 1.28));
    EXPECT_TRUE(f.PanelConfirmeEcart.visible);
    // Releasing one hides the button; a seventh is refused but shows it again.
    ChoisirCarteEcart(t.jeu, position("9T"));
    EXPECT_FALSE(f.PanelConfirmeEcart.visible);
    ChoisirCarteEcart(t.jeu, position("6T"));
    ChoisirCarteEcart(t.jeu, position("4K"));
    EXPECT_EQ(t.jeu.contrat.nbCartesEcart, 6);
    EXPECT_FALSE(t.jeu.contrat.selectionEcart[position("4K")]);
    f.PanelConfirmeEcart.visible = false;
    ChoisirCarteEcart(t.jeu, position("T21"));
    EXPECT_TRUE(f.PanelConfirmeEcart.visible);

    const auto avant = test::Numeros(d.mains[1], 18);
    ValiderEcart(t.jeu);
    EXPECT_FALSE(t.jeu.table.ecartEnCours);
    EXPECT_EQ(Ecart(), (std::vector<std::string>{"COEUR13", "COEUR8", "COEUR5", "COEUR3", "TREFLE11", "TREFLE6"}));
    for (int k = 2; k <= NB_CARTES_MAIN; ++k) EXPECT_TRUE(VientAvant(d.mains[1][k - 1], d.mains[1][k]));
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_TRUE(d.mains[1][k].enMain);
    // The dog's kings, trumps and plain cards joined the hand.
    const auto apres = test::Numeros(d.mains[1], 18);
    EXPECT_TRUE(apres.count(NumeroCarte(Carte("RK"))));
    EXPECT_TRUE(apres.count(NumeroCarte(Carte("T7"))));
    EXPECT_FALSE(apres.count(NumeroCarte(Carte("DC"))));
    EXPECT_NE(avant, apres);
    // Where each discarded card was dealt: DC from the hand, 5C from the dog.
    EXPECT_EQ(t.jeu.contrat.origineEcart[1], 11);  // DC is slot 11 of the sorted hand
    EXPECT_EQ(t.jeu.contrat.origineEcart[3], 18 + 3);
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_TRUE(f.Carte3D[k].visible);
}

// The count says six but the selection holds five or seven cards: writing
// them would overrun the dog or the hand. Debug builds stop on it; others
// leave the deal and the table as they were.
TEST_F(ChienTest, SelectionNotOfSixCardsChangesNothing) {
    for (int nb : {5, 7}) {
        Donner(1, GARDE, mainUtilisateur, chienOrdinaire);
        auto& d = t.jeu.donne;
        auto& e = t.jeu.contrat;
        t.jeu.table.ecartEnCours = true;
        PreparerEcart(t.jeu);
        e.selectionEcart.fill(false);
        // Rows 9 to 15 are plain cards: 10P 9P 4P RC DC 8C 5C.
        for (int p = 9; p < 9 + nb; ++p) e.selectionEcart[p] = true;
        e.nbCartesEcart = 6;
        const auto mains = d.mains;
        const auto chien = d.chien;
        EXPECT_DEBUG_DEATH(ValiderEcart(t.jeu), "six cards") << nb;
        EXPECT_TRUE(d.mains == mains) << nb;
        EXPECT_TRUE(d.chien == chien) << nb;
        EXPECT_TRUE(t.jeu.table.ecartEnCours) << nb;
        for (int p = 1; p <= 24; ++p) EXPECT_TRUE(t.jeu.fenetre.Carte3D[p].visible) << nb;
    }
}
