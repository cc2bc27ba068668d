// Play from the keyboard, on the records: the focus of the bid bar and of
// the start-up window, the mark of the discard and of the card play, the
// handful window, the result panel and the review windows, and the keys
// that leave the game alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aides_jeu.h"
#include "contract/chien.h"
#include "contract/poignee.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/mains.h"
#include "partie/fenetres/pli_precedent.h"
#include "partie/fenetres/score_detaille.h"
#include "partie/fenetres/splash.h"
#include "partie/fenetres/tous_plis.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/chien_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/poignee_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/etat_splash.h"
#include "ui/reglages.h"
#include "ui/textes.h"

using namespace quarvel;

namespace {

struct Partie {
    Partie() : t(30'000'000) { test::PreparerFenetre(t.jeu); }
    TJeu& jeu() { return t.jeu; }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
    const TDonne& d() { return t.jeu.donne; }
    const TEtatTable& table() { return t.jeu.table; }
    bool Touche(TTouche k) { return ToucheFenetrePrincipale(t.jeu, k); }
    // The next running timer ticks; false when none runs.
    bool Tick() {
        for (TMinuterie* m : f().minuteries)
            if (m->actif) {
                m->surTick();
                return true;
            }
        return false;
    }
    // Ticks until `fini`; false if the timers stop first.
    template <class F> bool Jusqua(F fini) {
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
        ASSERT_TRUE(table().ecartEnCours);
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
    const std::vector<Cas> cas = {{TTouche::Droite, "ButtonPasse"},       {TTouche::Droite, "ButtonGarde"},
                                  {TTouche::Gauche, "ButtonPasse"},       {TTouche::Gauche, "evMaMain"},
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
    // The mark gives way to the button's frame and comes back where it was.
    const int marquee = CarteMarquee(p.jeu());
    EXPECT_TRUE(p.Touche(TTouche::Tab));
    EXPECT_EQ(p.f().focus, &p.f().PanelConfirmeEcart);
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    EXPECT_TRUE(p.Touche(TTouche::TabArriere));
    EXPECT_EQ(p.f().focus, nullptr);
    EXPECT_EQ(CarteMarquee(p.jeu()), marquee);
    // An arrow leaves the button too, the mark moving on from its card.
    EXPECT_TRUE(p.Touche(TTouche::Tab));
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    EXPECT_TRUE(p.Touche(TTouche::Gauche));
    EXPECT_EQ(p.f().focus, nullptr);
    EXPECT_EQ(CarteMarquee(p.jeu()), marquee == 1 ? 24 : marquee - 1);
    EXPECT_TRUE(p.Touche(TTouche::Tab));
    EXPECT_TRUE(p.Touche(TTouche::Entree));
    EXPECT_FALSE(p.table().ecartEnCours);
    EXPECT_EQ(p.f().focus, nullptr);
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);
    int chien = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) chien += p.d().mains[SUD][k].enMain ? 1 : 0;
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
    ASSERT_TRUE(p.Jusqua([&] { return p.table().humainPeutJouer && !p.f().TimerEntreCarte.actif; }));
    std::vector<int> jouables;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (p.d().jouables[SUD][k] == 1) jouables.push_back(k);
    ASSERT_FALSE(jouables.empty());
    EXPECT_EQ(CarteMarquee(p.jeu()), 0);  // the mouse player sees no mark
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
    EXPECT_TRUE(p.d().nbCartesPli == joueesAvant + 1 || p.table().pliAffiche);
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
    for (const auto& [touches, langue] : std::vector<std::pair<std::vector<TTouche>, TLangue>>{
             {{TTouche::Entree}, TLangue::Francais},
             {{TTouche::Droite, TTouche::Entree}, TLangue::Anglais},
             {{TTouche::Tab, TTouche::Gauche, TTouche::Entree}, TLangue::Francais},
             {{TTouche::Gauche, TTouche::Espace}, TLangue::Anglais}}) {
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

TEST(Clavier, TheMarkStartsOnTheCardTheAdviceRaised) {
    Partie p;
    p.VersEcart();
    auto& e = p.jeu().contrat;
    for (int k = 1; k <= 24 && e.nbCartesEcart < 6; ++k)
        if (p.f().Carte3D[k].curseur == TCurseur::Main) ChoisirCarteEcart(p.jeu(), k);
    ValiderEcart(p.jeu());
    p.jeu().options.optionProposePoignee = false;
    p.jeu().options.optionConseilCarte = 1;
    Continuer(p.jeu());
    ASSERT_TRUE(p.Jusqua([&] { return p.table().humainPeutJouer && !p.f().TimerEntreCarte.actif; }));
    const int conseillee = p.f().carteConseillee;
    ASSERT_NE(conseillee, 0);
    std::vector<int> jouables;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (p.d().jouables[SUD][k] == 1) jouables.push_back(k);
    const auto ici = std::find(jouables.begin(), jouables.end(), conseillee);
    ASSERT_NE(ici, jouables.end());
    const int suivante = ici + 1 == jouables.end() ? jouables.front() : *(ici + 1);
    // Either arrow first marks the advised card; the next one moves on from it.
    for (TTouche premiere : {TTouche::Gauche, TTouche::Droite}) {
        EffacerMarque(p.jeu());
        EXPECT_TRUE(p.Touche(premiere));
        EXPECT_EQ(CarteMarquee(p.jeu()), conseillee);
    }
    EXPECT_TRUE(p.Touche(TTouche::Droite));
    EXPECT_EQ(CarteMarquee(p.jeu()), suivante);
}

namespace {

// Every window of the program, wired, in French, on a 1024 x 768 screen,
// with a driver that plays seat 1 as the computer would.
struct ClavierFenetres : ::testing::Test {
    ClavierFenetres() : t(5'000'000), pilote(Creer(t.jeu)) {}
    static TJeu& Creer(TJeu& jeu) {
        BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}, .toutesLesFenetres = true});
        jeu.options.langue = TLangue::Francais;
        ChargerTextes(jeu);
        jeu.options.optionVitesseJeuDeLaCarte = 5;
        jeu.options.optionAttenteEntreChaquePli = 0;
        AppliquerOptions(jeu);
        return jeu;
    }
    void JouerJusquaLaFin() {
        for (int n = 0; n < 30 && !DonneFinie(d()); ++n) pilote.NouvelleDonneJouee();
        ASSERT_EQ(d().numeroPli, 19);
    }
    TDonne& d() { return t.jeu.donne; }
    TEtatTable& table() { return t.jeu.table; }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
    TEtatPoignee& p() { return t.jeu.fPoignee; }
    test::JeuDeTest t;
    TPilote pilote;
};

}  // namespace

// The handful window, as the discard: the mark among its cards, Tab on to
// its buttons and back, and at no moment the mark and a button's focus both.
TEST_F(ClavierFenetres, TheHandfulWindowsKeysPickTheCardsAndReachItsButtons) {
    NouvelleDonne(t.jeu, false);
    test::DonnerMain(d().mains[1], "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP DP CP VP 10P 9P 8P 7P");
    d().numeroPli = 1;
    d().joueurCourant = 1;
    table().humainPeutJouer = true;
    t.jeu.options.optionProposePoignee = 1;
    ProposerPoignee(t.jeu);
    // The level from the main window's keys.
    ASSERT_TRUE(f().PanelPoignee.visible);
    EXPECT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Droite));
    EXPECT_EQ(f().focus, &f().PanelPoigneeSimple);
    EXPECT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Entree));
    ASSERT_TRUE(p().visible);
    ASSERT_TRUE(p().FormKeyDown);
    auto& c = t.jeu.contrat;
    struct Cas {
        TTouche touche;
        int marque;         // the marked card, 0 none
        const char* focus;  // the focused button, "-" none
        int selection;      // cards selected after the key
    };
    const std::vector<Cas> cas = {
        {TTouche::Droite, 1, "-", 0},
        {TTouche::Gauche, 10, "-", 0},  // round the end of the ten cards
        {TTouche::Entree, 10, "-", 1},
        {TTouche::Espace, 10, "-", 0},  // the Excuse as tenth card, and back
        {TTouche::Gauche, 9, "-", 0},
        {TTouche::Espace, 9, "-", 1},
        {TTouche::Tab, 0, "PanelBoutonParesseux", 1},
        {TTouche::Tab, 0, "PanelAnnulerPoignee", 1},  // OK not shown yet
        {TTouche::Tab, 9, "-", 1},                    // back to the card it left
        {TTouche::TabArriere, 0, "PanelAnnulerPoignee", 1},
        {TTouche::TabArriere, 0, "PanelBoutonParesseux", 1},
        {TTouche::Entree, 0, "PanelBoutonParesseux", 10},  // the lazy button: OK shows
        {TTouche::Tab, 0, "PanelOkPoignee", 10},
        {TTouche::Droite, 10, "-", 10},  // an arrow leaves the buttons
        {TTouche::TabArriere, 0, "PanelAnnulerPoignee", 10},
        {TTouche::TabArriere, 0, "PanelOkPoignee", 10},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(static_cast<int>(&k - cas.data()));
        EXPECT_TRUE(p().FormKeyDown(k.touche));
        int marques = 0, marquee = 0;
        for (int j = 1; j <= NB_CARTES_MAIN; ++j)
            if (p().CartePoignee[j].marque) ++marques, marquee = j;
        EXPECT_LE(marques, 1);
        EXPECT_EQ(marquee, k.marque);
        EXPECT_STREQ(NomFocus(p()), k.focus);
        EXPECT_EQ(t.jeu.table.nbCartesPoignee, k.selection);
    }
    // Enter on OK declares the handful and gives the game back.
    EXPECT_TRUE(p().FormKeyDown(TTouche::Entree));
    EXPECT_FALSE(p().visible);
    EXPECT_EQ(c.poignee, 1);
    EXPECT_FALSE(c.propositionPoignee);
    EXPECT_TRUE(f().enabled);
}

TEST_F(ClavierFenetres, EscapeCancelsTheHandfulAndTheNextOpeningShowsNoOldMark) {
    NouvelleDonne(t.jeu, false);
    test::DonnerMain(d().mains[1], "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 EX DP CP VP 10P 9P");
    d().numeroPli = 1;
    t.jeu.options.optionProposePoignee = 1;
    ProposerPoignee(t.jeu);
    ChoisirNiveauPoignee(t.jeu, 2);
    ASSERT_TRUE(p().FormKeyDown);
    CartePoigneeClick(t.jeu, 3);
    ASSERT_TRUE(t.jeu.table.selectionPoignee[3]);
    p().FormKeyDown(TTouche::Droite);
    p().FormKeyDown(TTouche::Tab);
    EXPECT_EQ(p().focus, &p().PanelBoutonParesseux);
    EXPECT_TRUE(p().FormKeyDown(TTouche::Echap));
    EXPECT_FALSE(p().visible);
    EXPECT_EQ(t.jeu.contrat.poignee, 0);
    EXPECT_TRUE(f().enabled);
    // Opened again (as a test may): neither the mark nor the focus is left over.
    ChoisirNiveauPoignee(t.jeu, 1);
    EXPECT_EQ(p().focus, nullptr);
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) EXPECT_FALSE(p().CartePoignee[j].marque);
    // Nor the card picked before Escape: the count starts from nothing.
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) EXPECT_FALSE(t.jeu.table.selectionPoignee[j]) << j;
    EXPECT_EQ(t.jeu.table.nbCartesPoignee, 0);
    EXPECT_TRUE(p().FormKeyDown(TTouche::TabArriere));
    EXPECT_EQ(p().focus, &p().PanelAnnulerPoignee);
}

// At the deal's end the score sheet's button holds the focus; the arrows
// and Tab go round the five buttons, Enter opens what the focused one does.
TEST_F(ClavierFenetres, TheResultPanelsButtonsTakeTheFocusAndEnter) {
    JouerJusquaLaFin();
    ASSERT_TRUE(f().PanelResultat.visible);
    EXPECT_STREQ(NomFocus(f()), "PanelScoreDetaille");
    const std::vector<std::pair<TTouche, const char*>> cas = {
        {TTouche::Droite, "panelRejouerDonne"}, {TTouche::Tab, "PanelPanelNewPartie"},
        {TTouche::Droite, "PanelVoirMains"},    {TTouche::TabArriere, "PanelPanelNewPartie"},
        {TTouche::Gauche, "panelRejouerDonne"}, {TTouche::Gauche, "PanelScoreDetaille"},
        {TTouche::Gauche, "PanelVoirPlis"}};
    for (const auto& [touche, focus] : cas) {
        EXPECT_TRUE(ToucheFenetrePrincipale(t.jeu, touche));
        EXPECT_STREQ(NomFocus(f()), focus);
    }
    struct Vue {
        const char* bouton;
        TFenetre* fenetre;
    };
    for (const Vue& v : {Vue{"PanelVoirPlis", &t.jeu.fTousPlis}, Vue{"PanelVoirMains", &t.jeu.fMains},
                         Vue{"PanelScoreDetaille", &t.jeu.fScoreDetaille}}) {
        SCOPED_TRACE(v.bouton);
        f().focus = f().Controle(v.bouton);
        EXPECT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Entree));
        EXPECT_TRUE(v.fenetre->visible);
    }
    // NEW DEAL: a deal begins, the panel and its focus gone.
    f().focus = &f().PanelPanelNewPartie;
    EXPECT_TRUE(ToucheFenetrePrincipale(t.jeu, TTouche::Entree));
    EXPECT_FALSE(f().PanelResultat.visible);
    EXPECT_EQ(d().numeroPli, 0);
    EXPECT_NE(f().focus, &f().PanelPanelNewPartie);
}

// Each review window opens with its OK (or step) button focused; Tab goes
// through its buttons in their order; Escape closes it as its own close does.
TEST_F(ClavierFenetres, TheReviewWindowsKeysReachTheirButtonsAndEscapeClosesThem) {
    JouerJusquaLaFin();
    struct Vue {
        const char* nom;
        TFenetre* fenetre;
        std::function<void()> ouvrir;
        std::vector<const char*> tabs;  // the focus after each Tab from the opening
    };
    auto& j = t.jeu;
    const std::vector<Vue> vues = {
        {"previous trick", &j.fPliPrecedent, [&j] { menuPreviousTrickClick(j); }, {"ButtonOkPreviousTrick"}},
        {"hands", &j.fMains, f().PanelVoirMains.surClic, {"SBColor", "buttonImprimerMains", "PanelMainsOK"}},
        {"score sheet",
         &j.fScoreDetaille,
         f().PanelScoreDetaille.surClic,
         {"SBColor", "buttonImprimer", "panelFeuilleScore"}},
        {"all tricks",
         &j.fTousPlis,
         f().PanelVoirPlis.surClic,
         {"PanelVoirTout", "buttonRevue", "PanelPlisOk", "buttonImprimerPlis", "SBColor", "PanelEffacer",
          "panelEnArriere", "panelLecture", "PanelPasApas"}},
    };
    for (const Vue& v : vues) {
        SCOPED_TRACE(v.nom);
        ASSERT_TRUE(v.fenetre->FormKeyDown);
        v.ouvrir();
        ASSERT_TRUE(v.fenetre->visible);
        const std::string ouverture = NomFocus(*v.fenetre);
        EXPECT_EQ(ouverture, v.tabs.back());
        for (const char* focus : v.tabs) {
            EXPECT_TRUE(v.fenetre->FormKeyDown(TTouche::Tab));
            EXPECT_STREQ(NomFocus(*v.fenetre), focus);
        }
        EXPECT_TRUE(v.fenetre->FormKeyDown(TTouche::Echap));
        EXPECT_FALSE(v.fenetre->visible);
    }
    // The replay running: Enter on the step button starts it, Escape stops it with the window.
    PanelVoirPlisClick(j);
    EXPECT_TRUE(j.fTousPlis.FormKeyDown(TTouche::Entree));
    EXPECT_TRUE(j.fTousPlis.timerTousPlis.actif);
    EXPECT_TRUE(j.fTousPlis.FormKeyDown(TTouche::Echap));
    EXPECT_FALSE(j.fTousPlis.visible);
    EXPECT_FALSE(j.fTousPlis.timerTousPlis.actif);
    // Escape leaves the main window alone.
    EXPECT_FALSE(ToucheFenetrePrincipale(j, TTouche::Echap));
    EXPECT_TRUE(f().PanelResultat.visible);
}

// At the deal's end the information bar says so, in both languages, and a
// continue leaves the line there.
TEST_F(ClavierFenetres, TheInformationBarSaysTheDealIsOver) {
    for (const auto& [langue, ligne] : std::vector<std::pair<TLangue, std::string>>{
             {TLangue::Francais,
              "La donne est terminée ! Cliquez sur NOUVELLE DONNE (ou F2) pour continuer à jouer..."},
             {TLangue::Anglais, "The deal is over ! Click on NEW DEAL (or F2) to go on playing..."}}) {
        SCOPED_TRACE(static_cast<int>(langue));
        t.jeu.options.langue = langue;
        ChargerTextes(t.jeu);
        t.jeu.options.optionConseilCarte = langue == TLangue::Anglais;  // the advice line gives way too
        t.jeu.reglagesExpert.budget = 4;                                // the advice's card does not matter here
        JouerJusquaLaFin();
        EXPECT_EQ(f().info.caption, ligne);
        Continuer(t.jeu);
        EXPECT_EQ(f().info.caption, ligne);
        // The next deal's auction has its own line.
        NouvelleDonne(t.jeu, false);
    }
}
