// Cards that glide, on the records and the driver's virtual clock: how long
// at each pace, where a card stands along the way, every card played and
// every trick taken gliding at the paces that have it and none at
// Instantané, the game the same with glides or without, inputs during a
// glide taken once, and a card dragged onto the table.
#include <gtest/gtest.h>

#include <functional>

#include "aides_jeu.h"
#include "partie/pilote.h"
#include "partie/table/glissements_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/sequenceur.h"
#include "ui/glissements.h"
#include "ui/reglages.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

// Each pace of the menu: the glide fits in its interval, so that it is over
// before the next card; none at Instantané.
TEST(Glissements, EachPaceGlidesWithinItsInterval) {
    for (const TChoix& c : choixVitesse) {
        const int duree = DureeGlissement(c.intervalle);
        EXPECT_LE(duree, c.intervalle) << c.code;
        EXPECT_LE(duree, GLISSEMENT_MAX);
        EXPECT_EQ(duree == 0, c.code == 5) << "no glide at Instantané only";
    }
    EXPECT_EQ(DureeGlissement(1000), GLISSEMENT_MAX);
    EXPECT_EQ(DureeGlissement(200), 160);
    EXPECT_EQ(DureeGlissement(100), 80);
}

// From where it comes to its place, never past it, and there once the
// glide is over; a control that never glided stands at its place.
TEST(Glissements, ACardGoesFromWhereItCameToItsPlace) {
    TControle c;
    c.geometrie = {300, 200, 90, 150};
    EXPECT_EQ(PositionGlissement(c, 0).gauche, 300);
    Glisser(c, {100, 500, 90, 150}, 0);
    EXPECT_EQ(c.glissement.numero, 0u) << "no glide of no time";
    Glisser(c, {100, 500, 60, 100}, 200);
    EXPECT_EQ(c.glissement.numero, 1u);
    const TRect debut = PositionGlissement(c, 0);
    EXPECT_EQ(debut.gauche, 100);
    EXPECT_EQ(debut.haut, 500);
    EXPECT_EQ(debut.largeur, 60);
    int gauche = 100, haut = 500;
    for (int t = 20; t <= 200; t += 20) {
        const TRect r = PositionGlissement(c, t);
        EXPECT_GE(r.gauche, gauche) << t;
        EXPECT_LE(r.haut, haut) << t;
        EXPECT_LE(r.gauche, 300);
        EXPECT_GE(r.haut, 200);
        gauche = r.gauche;
        haut = r.haut;
    }
    EXPECT_EQ(PositionGlissement(c, 200).gauche, 300);
    EXPECT_EQ(PositionGlissement(c, 5000).hauteur, 150);
    // Half the time, more than half the way: it slows as it lands.
    EXPECT_GT(PositionGlissement(c, 100).gauche, 200);
}

struct Partie {
    explicit Partie(int intervalle, int attente = 0, std::int64_t horloge = 61'000'000) : t(horloge), pilote(t.jeu) {
        test::PreparerFenetre(t.jeu, intervalle, attente);
        t.jeu.options.niveau = 4;
        NouvelleDonne(t.jeu, false);
    }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
    TDonne& d() { return t.jeu.donne; }
    bool Jusqua(const std::function<bool()>& fini) { return test::PasJusqua(pilote, fini, 20000); }
    int CartesJouees() const { return test::CartesJouees(t.jeu.donne); }
    JeuDeTest t;
    TPilote pilote;
};

class AllureGlissements : public ::testing::TestWithParam<int> {};

// A whole deal: every card put on the table glides there once, the user's
// from its hand slot, the others' from their side; every trick cleared
// glides to its winner and is gone when TimerRamassage says so; none of it
// at Instantané, where the timer is never started.
TEST_P(AllureGlissements, EveryCardAndEveryTrickGlidesAtThePace) {
    const int intervalle = GetParam();
    const int duree = DureeGlissement(intervalle);
    Partie p(intervalle, 1000);
    std::array<std::uint64_t, 5> numeros{};
    int jouees = 0, glissees = 0, ramassages = 0;
    std::uint64_t armements = p.f().TimerRamassage.armements;
    while (!DonneFinie(p.d())) {
        const std::array<TCarte, 5> avant = p.d().pliEnCours;
        const int numeroPli = p.d().numeroPli;
        ASSERT_TRUE(p.pilote.Pas());
        if (p.f().TimerRamassage.armements != armements) {
            armements = p.f().TimerRamassage.armements;
            ++ramassages;
            EXPECT_EQ(p.f().TimerRamassage.intervalle, duree);
            for (int s = 1; s <= 4; ++s) {
                EXPECT_TRUE(p.f().CarteRamassee[s].visible);
                EXPECT_EQ(p.f().CarteRamassee[s].image, NomImageCarte(avant[s])) << "the trick's own cards";
                EXPECT_EQ(p.f().CarteRamassee[s].glissement.duree, duree);
            }
        }
        for (int s = 1; s <= 4; ++s) {
            const TControle& c = p.f().CarteTable[s];
            if (c.glissement.numero == numeros[s]) continue;
            numeros[s] = c.glissement.numero;
            ++glissees;
            EXPECT_EQ(c.glissement.duree, duree);
            if (s == p.d().positionHumain) {
                int k = 0;
                for (int j = 1; j <= NB_CARTES_MAIN; ++j)
                    if (NomImageCarte(p.d().mains[s][j]) == c.image) k = j;
                ASSERT_NE(k, 0);
                EXPECT_EQ(c.glissement.depuis.gauche, p.f().Carte3D[k].geometrie.gauche) << "from its hand slot";
                EXPECT_EQ(c.glissement.depuis.haut, p.f().Carte3D[k].geometrie.haut);
            } else {
                EXPECT_NE(
                    c.glissement.depuis.gauche == c.geometrie.gauche && c.glissement.depuis.haut == c.geometrie.haut,
                    true)
                    << "from its side";
            }
        }
        jouees = p.CartesJouees();
        EXPECT_LE(numeroPli, p.d().numeroPli);
    }
    EXPECT_EQ(jouees, 72);
    if (duree == 0) {
        EXPECT_EQ(glissees, 0);
        EXPECT_EQ(ramassages, 0);
        for (int s = 1; s <= 4; ++s) EXPECT_FALSE(p.f().CarteRamassee[s].visible);
    } else {
        EXPECT_EQ(glissees, 72);
        EXPECT_EQ(ramassages, 17) << "every trick but the last, which stays under the result";
    }
    // The last trick's cards are gone by the end of their glide.
    p.Jusqua([&] { return !p.f().TimerRamassage.actif; });
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(p.f().CarteRamassee[s].visible);
}

INSTANTIATE_TEST_SUITE_P(Allures, AllureGlissements, ::testing::Values(1, 100, 200, 400, 1000),
                         [](const auto& info) { return "Intervalle" + std::to_string(info.param); });

// The glides show the game; they do not change it: the same deal plays the
// same at every pace, with the same inputs.
TEST(Glissements, TheDealIsTheSameWithGlidesOrWithout) {
    Partie instantane(1), lente(400, 2000);
    ASSERT_TRUE(instantane.Jusqua([&] { return DonneFinie(instantane.d()); }));
    ASSERT_TRUE(lente.Jusqua([&] { return DonneFinie(lente.d()); }));
    for (int t = 1; t <= NB_PLIS; ++t) {
        EXPECT_EQ(instantane.d().historiquePlis[t].entame, lente.d().historiquePlis[t].entame);
        EXPECT_EQ(instantane.d().historiquePlis[t].emplacement, lente.d().historiquePlis[t].emplacement);
    }
    EXPECT_EQ(instantane.d().demiPointsPreneur, lente.d().demiPointsPreneur);
    EXPECT_EQ(instantane.t.jeu.options.scoresTotaux, lente.t.jeu.options.scoresTotaux);
    EXPECT_EQ(instantane.t.jeu.hasard.graine, lente.t.jeu.hasard.graine);
}

// While a trick glides to its winner the keys and clicks act as ever, once
// each: the space bar that started the next trick is not taken again, a
// click on a gliding card is nobody's, and the deal goes on.
TEST(Glissements, InputsDuringAGlideAreTakenOnce) {
    Partie p(400);
    ASSERT_TRUE(p.Jusqua([&] { return p.t.jeu.table.pliAffiche && p.d().numeroPli == 3; }));
    p.f().FormKeyPress(' ');
    ASSERT_TRUE(p.f().TimerRamassage.actif) << "the trick glides to its winner";
    EXPECT_FALSE(p.t.jeu.table.pliAffiche);
    EXPECT_TRUE(p.f().TimerEntreCarte.actif) << "the next trick has begun";
    const std::uint64_t armements = p.f().TimerEntreCarte.armements;
    const int jouees = p.CartesJouees();
    p.f().FormKeyPress(' ');
    EXPECT_EQ(p.f().TimerEntreCarte.armements, armements) << "a second continue does nothing";
    EXPECT_FALSE(p.pilote.Appliquer({TGenreEntree::Clic, "frmQuarvel", "CarteRamassee1"}));
    EXPECT_EQ(p.CartesJouees(), jouees);
    // The glide ends before the next card, which comes one interval later.
    ASSERT_TRUE(p.pilote.Pas());
    EXPECT_FALSE(p.f().TimerRamassage.actif);
    EXPECT_FALSE(p.f().CarteRamassee[1].visible);
    EXPECT_EQ(p.CartesJouees(), jouees);
    ASSERT_TRUE(p.pilote.Pas());
    EXPECT_EQ(p.CartesJouees(), jouees + 1);
    EXPECT_TRUE(p.Jusqua([&] { return DonneFinie(p.d()); }));
}

// A card dragged onto the table at the user's turn is played once, as a
// click plays it, and glides from where it was let go; let go off the
// table, or when it may not be played, it glides back into the hand.
TEST(Glissements, ACardDraggedOntoTheTableIsPlayedOnce) {
    Partie p(200);
    auto& j = p.t.jeu;
    ASSERT_TRUE(p.Jusqua([&] { return HumainPeutJouer(j) && !j.contrat.propositionPoignee; }));
    const TPosition h = p.d().positionHumain;
    int jouable = 0, injouable = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (!p.d().mains[h][k].enMain) continue;
        EXPECT_EQ(p.f().Carte3D[k].glissable, p.d().jouables[h][k] == 1) << k;
        if (p.d().jouables[h][k] == 1 && jouable == 0) jouable = k;
        if (p.d().jouables[h][k] != 1 && injouable == 0) injouable = k;
    }
    ASSERT_NE(jouable, 0);
    int clics = 0;
    const auto clic = p.f().Carte3D[jouable].surClic;
    p.f().Carte3D[jouable].surClic = [&] {
        ++clics;
        clic();
    };
    const TRect& table = p.f().TableRonde.geometrie;
    const int centreX = table.gauche + table.largeur / 2 - p.f().largeurCarte / 2;
    const int centreY = table.haut + table.hauteur / 2 - p.f().hauteurCarte / 2;
    // Let go over the hand: back to its place, not played.
    const TControle& carte = p.f().Carte3D[jouable];
    const std::uint64_t numero = carte.glissement.numero;
    DeposerCarte(j, jouable, carte.geometrie.gauche + 20, carte.geometrie.haut - 5);
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(p.d().mains[h][jouable].enMain);
    EXPECT_EQ(carte.glissement.numero, numero + 1);
    EXPECT_EQ(carte.glissement.duree, GLISSEMENT_RETOUR);
    EXPECT_EQ(carte.glissement.depuis.haut, carte.geometrie.haut - 5);
    // A card it may not play, let go on the table: back too.
    if (injouable != 0) {
        DeposerCarte(j, injouable, centreX, centreY);
        EXPECT_TRUE(p.d().mains[h][injouable].enMain);
        EXPECT_EQ(p.f().Carte3D[injouable].glissement.duree, GLISSEMENT_RETOUR);
    }
    // On the table: played once, gliding from where it was let go.
    DeposerCarte(j, jouable, centreX, centreY);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(p.d().mains[h][jouable].enMain);
    EXPECT_FALSE(carte.visible);
    const TControle& posee = p.f().CarteTable[h];
    EXPECT_EQ(posee.image, NomImageCarte(p.d().mains[h][jouable]));
    EXPECT_EQ(posee.glissement.depuis.gauche, centreX);
    EXPECT_EQ(posee.glissement.depuis.haut, centreY);
    EXPECT_EQ(posee.glissement.duree, DureeGlissement(200));
    for (int k = 1; k <= 24; ++k) EXPECT_FALSE(p.f().Carte3D[k].glissable) << "the turn is spent";
    // Dropped again, nothing more is played.
    const int jouees = p.CartesJouees();
    DeposerCarte(j, jouable, centreX, centreY);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(p.CartesJouees(), jouees);
}

// A new deal takes the gliding trick away at once, and nothing can be
// dragged until the user's turn.
TEST(Glissements, ANewDealStopsTheGlides) {
    Partie p(400);
    ASSERT_TRUE(p.Jusqua([&] { return p.t.jeu.table.pliAffiche && p.d().numeroPli == 2; }));
    Continuer(p.t.jeu);
    ASSERT_TRUE(p.f().TimerRamassage.actif);
    NouvelleDonne(p.t.jeu, false);
    EXPECT_FALSE(p.f().TimerRamassage.actif);
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(p.f().CarteRamassee[s].visible);
    for (int k = 1; k <= 24; ++k) EXPECT_FALSE(p.f().Carte3D[k].glissable);
}

}  // namespace
