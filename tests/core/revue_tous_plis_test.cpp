// Expert's review in the all-tricks window, on its record: the button, the
// band with the costliest decisions, the frames that follow the replay, the
// progress of a review computed away, its cancelling, and the lines in both
// languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "fixture.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/fenetres/tous_plis.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/disposition.h"

using namespace quarvel;
using quarvel::test::Carte;
using quarvel::test::JeuDeTest;

namespace {

// A review held back as a thread would hold it: computed, then applied,
// each when the test says.
class ReflexionRetenue final : public IReflexion {
public:
    void Lancer(std::function<void()> c, std::function<void()> a) override {
        calcul = std::move(c);
        appliquer = std::move(a);
        ++lancees;
    }
    void Annuler() override {
        annulee = true;
        calcul = appliquer = nullptr;
    }
    bool EnCours() const override { return static_cast<bool>(appliquer); }
    std::function<void()> calcul, appliquer;
    int lancees = 0;
    bool annulee = false;
};

struct RevueVue : ::testing::Test {
    RevueVue() : t(52'000'000), pilote(t.jeu) {
        auto& j = t.jeu;
        BrancherJeu(j, {.ecran = TEcran{1024, 768, 96}, .toutesLesFenetres = true});
        j.options.langue = TLangue::Francais;
        ChargerTextes(j);
        j.options.optionVitesseJeuDeLaCarte = 5;
        j.options.niveau = 4;
        AppliquerOptions(j);
        j.reglagesRevue = {4, 1};
    }
    void JouerJusquaLaFin() {
        for (int n = 0; n < 30 && !DonneFinie(t.jeu.donne); ++n) pilote.NouvelleDonneJouee();
        ASSERT_EQ(t.jeu.donne.numeroPli, 19);
    }
    TEtatTousPlis& plis() { return t.jeu.fTousPlis; }
    void Ouvrir() { t.jeu.fenetre.PanelVoirPlis.surClic(); }
    void Cliquer(TControle& c) { c.surClic(); }
    int HauteurSansBande() const { return Arrondi(t.jeu.fTousPlis.design.hauteur * t.jeu.echelle.facteur); }
    // The review asked for after a deal, held back by `retenue`.
    void DemanderRetenue(ReflexionRetenue& retenue) {
        t.jeu.reflexionRevue = &retenue;
        JouerJusquaLaFin();
        Ouvrir();
        Cliquer(plis().buttonRevue);
    }
    int CadresRevueVisibles() {
        int n = 0;
        for (int k = 1; k <= NB_PLIS; ++k) n += plis().cadreRevue[k].visible ? 1 : 0;
        return n;
    }

    JeuDeTest t;
    TPilote pilote;
};

// Opened, the window offers the review; asked for, the review tells the
// decisions that cost most, dearest first, frames the cards among them, and
// the window grows to hold it. Its figures are those of the deal alone.
TEST_F(RevueVue, TheButtonTellsTheCostliestDecisionsAndFramesTheirCards) {
    JouerJusquaLaFin();
    Ouvrir();
    EXPECT_TRUE(plis().buttonRevue.visible);
    EXPECT_TRUE(plis().buttonRevue.enabled);
    EXPECT_EQ(plis().buttonRevue.caption, "REVUE DE L'EXPERT");
    EXPECT_FALSE(plis().PanelRevue.visible);
    EXPECT_EQ(plis().geometrie.hauteur, HauteurSansBande());

    const std::uint32_t graine = t.jeu.hasard.graine;
    Cliquer(plis().buttonRevue);
    EXPECT_EQ(t.jeu.hasard.graine, graine) << "the game's generator is not drawn from";
    ASSERT_TRUE(plis().PanelRevue.visible);
    EXPECT_FALSE(plis().barreRevue.visible);
    EXPECT_GT(plis().geometrie.hauteur, HauteurSansBande());
    EXPECT_FALSE(plis().buttonRevue.enabled) << "done once per deal";

    const TRevue attendue = RevoirDonne(DonneJouee(t.jeu), t.jeu.reglagesRevue);
    std::string lignes;
    std::array<bool, 19> marques{};
    for (int i : DecisionsCouteuses(attendue, NB_LIGNES_REVUE)) {
        const TDecision& x = attendue.decisions[static_cast<size_t>(i)];
        lignes += "\n" + TexteDecision(t.jeu, x);
        if (x.genre == TGenreDecision::Carte) marques[x.pli] = true;
    }
    ASSERT_FALSE(lignes.empty()) << "pick a deal with a mistake to tell";
    EXPECT_EQ(plis().PanelRevue.caption, "Ce que l'Expert aurait fait autrement, le plus coûteux d'abord :" + lignes);
    for (int k = 1; k <= NB_PLIS; ++k) EXPECT_EQ(plis().cadreRevue[k].visible, marques[k]) << "trick " << k;
}

// A deal where nothing cost enough is told so, and nothing is framed.
TEST_F(RevueVue, NothingToTellIsSaid) {
    JouerJusquaLaFin();
    Ouvrir();
    Cliquer(plis().buttonRevue);
    for (TDecision& x : t.jeu.revue.revue.decisions) x.gain = std::min(x.gain, SEUIL_REVUE - 0.5);
    MontrerRevueDe(t.jeu, t.jeu.revue.donne);
    EXPECT_EQ(plis().PanelRevue.caption,
              "Rien à redire : selon l'Expert, aucun de vos choix ne vous a coûté 4 points ou plus.");
    EXPECT_EQ(CadresRevueVisibles(), 0);
}

// The frames follow the user's cards through the replay: gone when the
// view clears, back with the card, gone again when it steps back over it.
TEST_F(RevueVue, FramesFollowTheReplay) {
    JouerJusquaLaFin();
    Ouvrir();
    Cliquer(plis().buttonRevue);
    const int marques = CadresRevueVisibles();
    ASSERT_GT(marques, 0);
    int premier = 0;
    for (int k = 18; k >= 1; --k)
        if (plis().cadreRevue[k].visible) premier = k;
    Cliquer(plis().PanelEffacer);
    EXPECT_EQ(CadresRevueVisibles(), 0);
    // Step to the user's card of the first trick framed.
    while (!plis().imagePli[4 * (premier - 1) + 1].visible) AvancerRejeu(t.jeu);
    EXPECT_TRUE(plis().cadreRevue[premier].visible);
    EXPECT_EQ(CadresRevueVisibles(), 1);
    Cliquer(plis().panelEnArriere);
    EXPECT_FALSE(plis().cadreRevue[premier].visible);
    Cliquer(plis().PanelVoirTout);
    EXPECT_EQ(CadresRevueVisibles(), marques);
}

// Reopened on the same deal the review is shown again at once; the next
// deal starts with none, and the window at its own height.
TEST_F(RevueVue, KeptForItsDealOnly) {
    ReflexionRetenue retenue;
    JouerJusquaLaFin();
    Ouvrir();
    Cliquer(plis().buttonRevue);
    const std::string lignes = plis().PanelRevue.caption;
    FermerTousPlis(t.jeu);
    t.jeu.reflexionRevue = &retenue;
    Ouvrir();
    EXPECT_EQ(plis().PanelRevue.caption, lignes);
    EXPECT_TRUE(plis().PanelRevue.visible);
    EXPECT_EQ(retenue.lancees, 0) << "nothing computed again";
    t.jeu.reflexionRevue = &t.jeu.reflexionImmediate;
    pilote.NouvelleDonneJouee();
    JouerJusquaLaFin();
    Ouvrir();
    EXPECT_FALSE(plis().PanelRevue.visible);
    EXPECT_EQ(plis().geometrie.hauteur, HauteurSansBande());
    EXPECT_TRUE(plis().buttonRevue.enabled);
}

// While the review is computed away the band says so with a progress bar
// that follows it, and the button cancels; a cancelled review shows
// nothing, even should its thread finish afterwards.
TEST_F(RevueVue, ProgressWhileComputedAndNothingLeftOfACancel) {
    ReflexionRetenue retenue;
    DemanderRetenue(retenue);
    ASSERT_EQ(retenue.lancees, 1);
    EXPECT_TRUE(plis().PanelRevue.visible);
    EXPECT_EQ(plis().PanelRevue.caption, "L'Expert revoit votre jeu...");
    EXPECT_TRUE(plis().barreRevue.visible);
    EXPECT_EQ(plis().barreRevueFaite.geometrie.largeur, 0);
    EXPECT_EQ(plis().buttonRevue.caption, "ANNULER");
    EXPECT_TRUE(plis().timerRevue.actif);
    // The thread done, the bar is full at the next tick.
    auto calcul = retenue.calcul;
    auto appliquer = retenue.appliquer;
    calcul();
    plis().timerRevue.surTick();
    EXPECT_EQ(plis().barreRevueFaite.geometrie.largeur, plis().barreRevue.geometrie.largeur - 4);
    // Cancelled before it was applied: as if never asked.
    Cliquer(plis().buttonRevue);
    EXPECT_TRUE(retenue.annulee);
    EXPECT_FALSE(plis().PanelRevue.visible);
    EXPECT_FALSE(plis().timerRevue.actif);
    EXPECT_EQ(plis().buttonRevue.caption, "REVUE DE L'EXPERT");
    appliquer();
    EXPECT_FALSE(plis().PanelRevue.visible);
    EXPECT_EQ(CadresRevueVisibles(), 0);
    EXPECT_EQ(plis().geometrie.hauteur, HauteurSansBande());
}

// A cancel reaches the computing thread, which stops at its next decision
// and leaves nothing to apply; a new deal cancels as the button does.
TEST_F(RevueVue, ACancelStopsTheThreadAndANewDealCancels) {
    ReflexionRetenue retenue;
    DemanderRetenue(retenue);
    auto avancement = t.jeu.revue.enCours;
    auto calcul = retenue.calcul;
    auto appliquer = retenue.appliquer;
    NouvelleDonne(t.jeu, false);
    EXPECT_TRUE(retenue.annulee);
    EXPECT_TRUE(avancement->arret);
    calcul();
    EXPECT_EQ(avancement->faites, 1) << "stopped after the decision it was weighing";
    appliquer();
    EXPECT_FALSE(t.jeu.revue.revueFaite);
    EXPECT_FALSE(plis().PanelRevue.visible);
}

// Each kind of decision told in both languages, the card with its article.
TEST(RevueTextes, EachDecisionInBothLanguages) {
    JeuDeTest t;
    auto& j = t.jeu;
    CalculerEchelles(j.echelle, TEcran{});
    CreerToutesFenetres(j);
    const auto carte = [](const char* c, int pli, double gain) {
        TDecision x;
        x.carteExpert = Carte(c);
        x.pli = pli;
        x.gain = gain;
        return x;
    };
    TDecision garde;
    garde.genre = TGenreDecision::Enchere;
    garde.enchereExpert = GARDE;
    garde.gain = 31.4;
    TDecision passe = garde;
    passe.enchereExpert = PASSE;
    TDecision ecart;
    ecart.genre = TGenreDecision::Ecart;
    ecart.gain = 8.5;
    ecart.ecart = {TCarte{}, Carte("VC"), Carte("2T"), Carte("3T"), Carte("4T"), Carte("5T"), Carte("6T")};
    ecart.ecartExpert = {TCarte{}, Carte("2P"), Carte("3P"), Carte("3T"), Carte("4T"), Carte("5T"), Carte("6T")};
    TDecision poignee;
    poignee.genre = TGenreDecision::Poignee;
    poignee.poigneeExpert = 2;
    poignee.gain = 19.6;
    TDecision sansPoignee = poignee;
    sansPoignee.poigneeExpert = 0;
    struct Cas {
        TDecision x;
        const char *francais, *anglais;
    };
    const Cas cas[] = {
        {carte("RC", 5, 23.6), "Pli 5 — L'Expert aurait joué le Roi de cœur : environ +24 points",
         "Trick 5 — Expert would have played the King of hearts: about +24 points"},
        {carte("DP", 12, 4.0), "Pli 12 — L'Expert aurait joué la Dame de pique : environ +4 points",
         "Trick 12 — Expert would have played the Queen of spades: about +4 points"},
        {carte("1K", 1, 6.2), "Pli 1 — L'Expert aurait joué l'As de carreau : environ +6 points",
         "Trick 1 — Expert would have played the Ace of diamonds: about +6 points"},
        {carte("EX", 18, 9), "Pli 18 — L'Expert aurait joué l'Excuse : environ +9 points",
         "Trick 18 — Expert would have played the Fool: about +9 points"},
        {carte("T21", 3, 40), "Pli 3 — L'Expert aurait joué l'Atout 21 : environ +40 points",
         "Trick 3 — Expert would have played the Trump 21: about +40 points"},
        {carte("7T", 7, 5), "Pli 7 — L'Expert aurait joué le 7 de trèfle : environ +5 points",
         "Trick 7 — Expert would have played the 7 of clubs: about +5 points"},
        {garde, "L'Expert aurait annoncé GARDE : environ +31 points", "Expert would have bid GUARD: about +31 points"},
        {passe, "L'Expert aurait passé : environ +31 points", "Expert would have passed: about +31 points"},
        {ecart,
         "L'Expert aurait écarté le 2 de pique et le 3 de pique au lieu du Valet de cœur et du 2 de trèfle : "
         "environ +9 points",
         "Expert would have discarded the 2 of spades and the 3 of spades instead of the Jack of hearts and the 2 of "
         "clubs: about +9 points"},
        {poignee, "L'Expert aurait déclaré une poignée double : environ +20 points",
         "Expert would have declared a double handful: about +20 points"},
        {sansPoignee, "L'Expert n'aurait pas déclaré de poignée : environ +20 points",
         "Expert would not have declared a handful: about +20 points"},
    };
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        j.options.langue = langue;
        ChargerTextes(j);
        for (const Cas& c : cas) EXPECT_EQ(TexteDecision(j, c.x), langue == TLangue::Francais ? c.francais : c.anglais);
    }
}

}  // namespace
