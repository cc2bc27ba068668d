// Play from the keyboard, on the records: the focus of the bid bar and of
// the start-up window, the mark of the discard and of the card play, and
// the keys that leave the game alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aides_jeu.h"
#include "contract/chien.h"
#include "partie/enchere.h"
#include "game/jeu_carte.h"
#include "partie/sequenceur.h"
#include "partie/clavier.h"
#include "ui/etat_splash.h"
#include "partie/chien.h"
#include "partie/jeu_carte.h"
#include "partie/splash.h"

using namespace quarvel;

namespace {

struct Partie {
    Partie() : t(30'000'000) { test::PreparerFenetre(t.jeu); }
    TJeu& jeu() { return t.jeu; }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
    const TDonne& d() { return t.jeu.donne; }
    bool Touche(TTouche k) { return ToucheFenetrePrincipale(t.jeu, k); }
    // The next running timer ticks; false when none runs.
    bool Tick() {
        for (TMinuterie* m : f().minuteries)
            if (m->actif) {
                m->surTick(t.jeu);
                return true;
            }
        return false;
    }
    // Ticks until `fini`; false if the timers stop first.
    template <class F>
    bool Jusqua(F fini) {
        for (int n = 0; n < 1000 && !fini(); ++n)
            if (!Tick()) break;
        return fini();
    }
    // The user takes with PRISE and the dog is passed: the discard is chosen.
    void VersEcart() {
        NouvelleDonne(t.jeu, false);
        test::ForcerContrat(t.jeu, SUD, PRISE);
        Continuer(t.jeu);
        Continuer(t.jeu);
        ASSERT_TRUE(d().ecartEnCours);
    }
    test::JeuDeTest t;
};

const char* NomFocus(const TFenetre& f) { return f.focus ? f.focus->nom.c_str() : "-"; }

}  // namespace

TEST(Clavier, TheBidBarsFocusGoesRoundTheShownButtonsFromTheAdvice) {
    Partie p;
    // Enter on the start button's screen deals the first hand.
    ASSERT_TRUE(p.f().PanelLancement.visible);
    EXPECT_TRUE(p.Touche(TTouche::Entree));
    EXPECT_FALSE(p.f().PanelLancement.visible);
    EXPECT_EQ(p.d().numeroPli, 0);
    ASSERT_TRUE(p.Jusqua([&] { return p.f().BarreEnchere.visible; }));
    // Whatever the bids before: a button the best bid has beaten is hidden.
    for (TControle* b : {&p.f().ButtonPasse, &p.f().ButtonGarde, &p.f().ButtonGardeSans, &p.f().ButtonGardeContre})
        b->visible = true;
    p.f().ButtonPrise.visible = false;
    EXPECT_STREQ(NomFocus(p.f()), "evMaMain");
    struct Cas {
        TTouche touche;
        const char* focus;
    };
    const std::vector<Cas> cas = {{TTouche::Droite, "ButtonPasse"},   {TTouche::Droite, "ButtonGarde"},
                                  {TTouche::Gauche, "ButtonPasse"},   {TTouche::Gauche, "evMaMain"},
                                  {TTouche::Gauche, "ButtonGardeContre"}, {TTouche::Tab, "evMaMain"},
                                  {TTouche::Droite, "ButtonPasse"}};
    for (const Cas& c : cas) {
        EXPECT_TRUE(p.Touche(c.touche));
        EXPECT_STREQ(NomFocus(p.f()), c.focus);
    }
    // Enter presses the focused button: the user passes.
    EXPECT_TRUE(p.Touche(TTouche::Entree));
    EXPECT_EQ(p.d().encheres[SUD], PASSE);
    EXPECT_FALSE(p.f().BarreEnchere.visible);
    EXPECT_EQ(p.f().focus, nullptr);
}

TEST(Clavier, TheDiscardsMarkSelectsReleasesAndTabReachesTheConfirmButton) {
    Partie p;
    p.VersEcart();
    auto& e = p.jeu().contrat;
    // Tab has nowhere to go before six cards are chosen; Enter nothing to press.
    EXPECT_FALSE(p.Touche(TTouche::Tab));
    EXPECT_FALSE(p.Touche(TTouche::Entree));
    // Left from no mark: the last card of the row; Right then wraps to the first.
    EXPECT_TRUE(p.Touche(TTouche::Gauche));
    EXPECT_EQ(CarteMarquee(p.jeu()), 24);
    EXPECT_TRUE(p.Touche(TTouche::Droite));
    EXPECT_EQ(CarteMarquee(p.jeu()), 1);
    // The first card that may go to the discard: Enter selects it, again releases it.
    while (p.f().Carte3D[CarteMarquee(p.jeu())].curseur != TCurseur::Main) p.Touche(TTouche::Droite);
    const int premiere = CarteMarquee(p.jeu());
    p.Touche(TTouche::Entree);
    EXPECT_TRUE(e.selectionEcart[premiere]);
    p.Touche(TTouche::Entree);
    EXPECT_FALSE(e.selectionEcart[premiere]);
    // Six cards, one mark at a time.
    while (e.nbCartesEcart < 6) {
        if (p.f().Carte3D[CarteMarquee(p.jeu())].curseur == TCurseur::Main) p.Touche(TTouche::Entree);
        p.Touche(TTouche::Droite);
        int marques = 0;
        for (int k = 1; k <= 24; ++k) marques += p.f().Carte3D[k].marque ? 1 : 0;
        ASSERT_EQ(marques, 1);
    }
    ASSERT_TRUE(p.f().PanelConfirmeEcart.visible);
    // Tab to the confirm button and back, then to it again; Enter confirms.
    EXPECT_TRUE(p.Touche(TTouche::Tab));
    EXPECT_EQ(p.f().focus, &p.f().PanelConfirmeEcart);
    EXPECT_TRUE(p.Touche(TTouche::TabArriere));
    EXPECT_EQ(p.f().focus, nullptr);
    EXPECT_TRUE(p.Touche(TTouche::Tab));
    EXPECT_TRUE(p.Touche(TTouche::Entree));
    EXPECT_FALSE(p.d().ecartEnCours);
    EXPECT_EQ(p.f().focus, nullptr);
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    int chien = 0;
    for (int k = 1; k <= 18; ++k) chien += p.d().mains[SUD][k].enMain ? 1 : 0;
    EXPECT_EQ(chien, 18);
}

TEST(Clavier, TheCardPlaysMarkGoesOnlyThroughPlayableCardsAndEnterPlaysIt) {
    Partie p;
    p.VersEcart();
    // The discard by the mouse's procedures, then the play.
    auto& e = p.jeu().contrat;
    for (int k = 1; k <= 24 && e.nbCartesEcart < 6; ++k)
        if (p.f().Carte3D[k].curseur == TCurseur::Main) ChoisirCarteEcart(p.jeu(), k);
    ValiderEcart(p.jeu());
    p.jeu().options.optionProposePoignee = false;
    Continuer(p.jeu());
    // Before the user's turn the arrows do nothing, and no mark shows.
    if (p.d().joueurCourant != SUD) {
        EXPECT_FALSE(p.Touche(TTouche::Droite));
        EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    }
    ASSERT_TRUE(p.Jusqua([&] { return p.d().humainPeutJouer && !p.f().TimerEntreCarte.actif; }));
    std::vector<int> jouables;
    for (int k = 1; k <= 18; ++k)
        if (p.d().jouables[SUD][k] == 1) jouables.push_back(k);
    ASSERT_FALSE(jouables.empty());
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);   // the mouse player sees no mark
    // Right from no mark: the leftmost playable card, then each in turn, round the end.
    for (std::size_t i = 0; i <= jouables.size(); ++i) {
        EXPECT_TRUE(p.Touche(TTouche::Droite));
        EXPECT_EQ(CarteMarquee(p.jeu()), jouables[i % jouables.size()]);
    }
    EXPECT_TRUE(p.Touche(TTouche::Gauche));
    const int k = CarteMarquee(p.jeu());
    EXPECT_EQ(k, jouables.back());
    const int joueesAvant = p.d().nbCartesPli;
    EXPECT_TRUE(p.Touche(TTouche::Entree));
    EXPECT_FALSE(p.d().mains[SUD][k].enMain);
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    EXPECT_TRUE(p.d().nbCartesPli == joueesAvant + 1 || p.d().pliAffiche);
    // The turn is spent: Enter and the arrows do nothing more.
    EXPECT_FALSE(p.Touche(TTouche::Entree));
    EXPECT_FALSE(p.Touche(TTouche::Droite));
}

TEST(Clavier, SpaceIsLeftToContinueAndF11TogglesFullScreen) {
    Partie p;
    NouvelleDonne(p.jeu(), false);
    ASSERT_TRUE(p.Jusqua([&] { return p.f().BarreEnchere.visible; }));
    // Even with the advice button focused, the space bar is not a bid.
    EXPECT_FALSE(p.Touche(TTouche::Espace));
    EXPECT_TRUE(p.f().BarreEnchere.visible);
    EXPECT_FALSE(p.f().pleinEcran);
    EXPECT_TRUE(p.Touche(TTouche::F11));
    EXPECT_TRUE(p.f().pleinEcran);
    EXPECT_TRUE(p.Touche(TTouche::F11));
    EXPECT_FALSE(p.f().pleinEcran);
}

TEST(Clavier, TheStartUpWindowsKeysChooseTheLanguage) {
    for (const auto& [touches, langue] : std::vector<std::pair<std::vector<TTouche>, int>>{
             {{TTouche::Entree}, 1},
             {{TTouche::Droite, TTouche::Entree}, 2},
             {{TTouche::Tab, TTouche::Gauche, TTouche::Entree}, 1},
             {{TTouche::Gauche, TTouche::Espace}, 2}}) {
        test::JeuDeTest t;
        CalculerEchelles(t.jeu.echelle, TEcran{});
        CreerFenetreSplash(t.jeu);
        CreerFenetrePrincipale(t.jeu);
        t.jeu.splash.visible = true;
        EXPECT_EQ(t.jeu.splash.focus, &t.jeu.splash.PanelStartFrench);
        for (TTouche k : touches) EXPECT_TRUE(ToucheSplash(t.jeu, k));
        EXPECT_EQ(t.jeu.options.langue, langue);
        EXPECT_FALSE(t.jeu.splash.visible);
        EXPECT_TRUE(t.jeu.fenetre.visible);
    }
}
