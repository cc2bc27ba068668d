// The review windows and the handful window on their records: the score
// sheet's rows, the replay of all tricks on the driver's virtual clock, the
// four hands with the discard framed, and the handful declaration.
#include <gtest/gtest.h>

#include "contract/poignee.h"
#include "contract/score.h"
#include "fixture.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/mains.h"
#include "partie/fenetres/pli_precedent.h"
#include "partie/fenetres/score_detaille.h"
#include "partie/fenetres/tous_plis.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "partie/table/score_partie.h"
#include "ui/disposition.h"
#include "ui/reglages.h"

using namespace quarvel;
using quarvel::test::DonnerMain;
using quarvel::test::JeuDeTest;

namespace {

// Every window created on a 1024 x 768 screen, the texts in French.
struct Vues : ::testing::Test {
    // The members are built in the order they are declared at the foot of the struct: t first,
    // then pilote. Creer can therefore prepare t.jeu inside pilote's initialiser, and the driver
    // receives a game whose windows, texts and options are already in place. Swapping the two
    // declarations would hand Creer a game not yet constructed.
    explicit Vues(std::int64_t horloge = 3'000'000) : t(horloge), pilote(Creer(t.jeu)) {}
    // Static because it runs while the fixture is still being built; it touches nothing but the
    // game passed in, and returns it so that the call can stand in the initialiser list.
    static TJeu& Creer(TJeu& jeu) {
        // The windows come before the texts, since ChargerTextes writes captions and hints on
        // their controls, and the language is set before the texts are chosen.
        BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}, .toutesLesFenetres = true});
        jeu.options.langue = TLangue::Francais;
        ChargerTextes(jeu);
        // Both options are written in the record before AppliquerOptions, so that one call takes
        // them into account.
        jeu.options.optionVitesseJeuDeLaCarte = 5;
        jeu.options.optionAttenteEntreChaquePli = 0;
        AppliquerOptions(jeu);
        return jeu;
    }
    // A deal played to its end by the driver.
    void JouerJusquaLaFin() {
        // A deal may end without being played, so up to thirty attempts are made. With numeroPli
        // at 0 no trick has begun and a new deal is asked for; otherwise the deal under way is
        // carried on to its end.
        for (int n = 0; n < 30 && !DonneFinie(d()); ++n)
            if (d().numeroPli == 0 || DonneFinie(d())) pilote.NouvelleDonneJouee();
            else pilote.JouerDonne();
        // After the eighteenth trick the trick number stands one past the last, at 19.
        ASSERT_EQ(d().numeroPli, 19);
    }
    // This and the two accessors below return references into the game's own records, so a test
    // that writes d().preneur changes what the windows will read.
    TDonne& d() { return t.jeu.donne; }
    TEtatTable& table() { return t.jeu.table; }
    TEtatTousPlis& plis() { return t.jeu.fTousPlis; }
    // The 72 images are 18 tricks of 4 seats, numbered from 1: seat s of trick k is image 4 * (k -
    // 1) + s, so seat 3 of trick 2 is image 7.
    int ImagesVisibles() {
        int n = 0;
        for (int i = 1; i <= 72; ++i) n += plis().imagePli[i].visible ? 1 : 0;
        return n;
    }
    // There is one frame for each trick, also numbered from 1. Together with the image count it
    // tells how far a replay has gone: 5 images go with 2 frames.
    int CadresVisibles() {
        int n = 0;
        for (int k = 1; k <= NB_PLIS; ++k) n += plis().cadrePli[k].visible ? 1 : 0;
        return n;
    }
    // Reads the score back from the text shown to the user. The number starts three characters
    // after the start of " : ", and std::stoi keeps the sign and stops at the first character that
    // is not a digit: " : -168" gives -168. A text with no number there makes it throw, which
    // fails the test.
    int ValeurResultat() {
        const std::string& texte = t.jeu.fenetre.PanelTexteResultat.caption;
        return std::stoi(texte.substr(texte.find(" : ") + 3));
    }

    // Must stay above pilote, whose initialiser uses t.jeu.
    JeuDeTest t;
    TPilote pilote;
};

// ---------------------------------------------------------------- score sheet

struct CasFeuille {
    // One finished deal and the sheet expected for it.
    const char* nom;
    TEnchere contrat;
    // demiPoints counts half points, so that 45.5 is held as 91. petitAuBout is 0 for none, 1 for
    // a bonus to the taker and 2 for one against; poignee is the handful's level, 0 to 3, worth 0,
    // 20, 30 or 40 in the column.
    int demiPoints, pointsAFaire, petitAuBout, poignee;
    // The column top to bottom; "" for a hidden row.
    std::vector<std::string> colonne;
};

// Takes the game from Vues and the case from WithParamInterface, since Vues is a plain fixture
// without a parameter.
class FeuilleScore : public Vues, public ::testing::WithParamInterface<CasFeuille> {};

// No deal is played: the result is written straight into the records, FinDeDonne works out the
// score from them, and the click opens the sheet. The third case runs 60 - 36 = 24, + 10 = 34, +
// 25 = 59, X 4 = 236, + 30 = 266, X 3 = 798.
TEST_P(FeuilleScore, WritesEveryFigureOfTheScore) {
    const CasFeuille& c = GetParam();
    // Seat 2 is the one the sheet must name "EST" further down.
    d().preneur = 2;
    d().boutsPreneur = 2;
    d().contrat = c.contrat;
    d().demiPointsPreneur = c.demiPoints;
    d().pointsAFaire = c.pointsAFaire;
    d().petitAuBout = static_cast<TPetitAuBout>(c.petitAuBout);
    t.jeu.contrat.poignee = c.poignee;
    // Comes after every field above: values written later would not be in the score it settles.
    FinDeDonne(t.jeu);
    PanelScoreDetailleClick(t.jeu);
    auto& f = t.jeu.fScoreDetaille;
    EXPECT_TRUE(f.visible);
    // Same order as the strings of colonne, top to bottom; a row added here needs a string at the
    // same place in each case.
    const std::vector<TControle*> lignes = {
        &f.panelPointsRealises,     &f.panelContrat,           &f.panelAuDessusContrat,
        &f.panelSensPrimePetit,     &f.panelPrimePetit,        &f.panelScoreApresPetit,
        &f.panelSigneGain,          &f.panelConstContrat,      &f.panelScoreTmp,
        &f.panelCoefficientEnchere, &f.panelScoreApresEnchere, &f.panelSensPoignee,
        &f.panelValeurPoignee,      &f.panelScoreApresPoignee, &f.panelScoreFinalPreneur};
    // Stops the test before the loop can index past the end of the shorter list.
    ASSERT_EQ(lignes.size(), c.colonne.size());
    for (size_t i = 0; i < lignes.size(); ++i) {
        SCOPED_TRACE(lignes[i]->nom);
        // An empty string stands for a hidden row, whose caption is then left unchecked.
        EXPECT_EQ(lignes[i]->visible, !c.colonne[i].empty());
        if (!c.colonne[i].empty()) {
            EXPECT_EQ(lignes[i]->caption, c.colonne[i]);
        }
    }
    // These labels and equal signs are not in the column, but come and go with the bonus they
    // belong to, whichever side it goes to.
    EXPECT_EQ(f.panelDefPrimePetit.visible, c.petitAuBout != 0);
    EXPECT_EQ(f.panelEgal2.visible, c.petitAuBout != 0);
    EXPECT_EQ(f.panelDefPrimePoignee.visible, c.poignee != 0);
    EXPECT_EQ(f.panelEgal5.visible, c.poignee != 0);
    EXPECT_EQ(f.cardinalPreneur.caption, "EST");
    EXPECT_EQ(f.panelNbBouts.caption, "2");
    // The bottom line is the result text's value.
    EXPECT_EQ(std::stoi(f.panelScoreFinalPreneur.caption), ValeurResultat());
    // The same figure is reached by three paths: the last row of the sheet, the result text of the
    // main window and the score function.
    EXPECT_EQ(std::stoi(f.panelScoreFinalPreneur.caption), ScorePreneur(t.jeu));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Vues, FeuilleScore,
    ::testing::Values(
        // 45.5 points round to 46: 46, 41, 5, +25 = 30, X 2 = 60, X 3 = 180.
        CasFeuille{"GardeSansPetitNiPoignee", GARDE, 91, 41, 0, 0,
                   {"46", "41", "5", "", "", "", "+", "25", "30", "2", "60", "", "", "", "180"}},
        // A failed PRISE: every sign is a minus, the handful's too.
        CasFeuille{"PriseChuteePetitPerduPoignee", PRISE, 101, 51, 2, 1,
                   {"50", "51", "-1", "-", "10", "-11", "-", "25", "-36", "1", "-36", "-", "20", "-56", "-168"}},
        CasFeuille{"GardeSansPetitAuBoutDoublePoignee", GARDE_SANS, 120, 36, 1, 2,
                   {"60", "36", "24", "+", "10", "34", "+", "25", "59", "4", "236", "+", "30", "266", "798"}},
        CasFeuille{"GardeContreTriplePoignee", GARDE_CONTRE, 112, 56, 0, 3,
                   {"56", "56", "0", "", "", "", "+", "25", "25", "6", "150", "+", "40", "190", "570"}}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST_F(Vues, SheetBottomLineIsTheResultTextOverManyDeals) {
    // The driver declines handfuls unless told otherwise, and the sheet's handful rows would then
    // stay out of the comparison.
    pilote.declarerPoignee = true;
    t.jeu.options.optionForceMain = 6;  // strong hands: handfuls come up
    AppliquerOptions(t.jeu);
    bool poignee = false;
    for (int n = 0; n < 12; ++n) {
        pilote.NouvelleDonneJouee();
        // A deal that ended without being played has no score to compare.
        if (!DonneFinie(d())) continue;
        poignee = poignee || t.jeu.contrat.poignee > 0;
        RemplirScoreDetaille(t.jeu);
        EXPECT_EQ(std::stoi(t.jeu.fScoreDetaille.panelScoreFinalPreneur.caption), ValeurResultat());
    }
    // Makes sure that at least one of the finished deals had a handful; without it the loop could
    // pass with those rows never filled.
    EXPECT_TRUE(poignee);
}

// ---------------------------------------------------------------- previous trick and all tricks

TEST_F(Vues, PreviousTrickAfterTheEndShowsTheEighteenth) {
    // At the end numeroPli is 19, so the trick before the current one is the eighteenth, the last
    // one played.
    JouerJusquaLaFin();
    menuPreviousTrickClick(t.jeu);
    const auto& f = t.jeu.fPliPrecedent;
    EXPECT_TRUE(f.visible);
    // The history keeps the slot of the card in each seat's hand, not the card itself. A played
    // card stays in its slot, so its face can still be looked up in mains.
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(f.cardPreviousTrick[s].image, NomImageCarte(d().mains[s][d().historiquePlis[18].emplacement[s]]));
    // Centred on the 1024 x 768 screen.
    EXPECT_EQ(f.geometrie.gauche * 2 + f.geometrie.largeur, 1024);
}

TEST_F(Vues, AllTricksOpenFullyShownWithFramesByLeader) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    EXPECT_TRUE(plis().visible);
    // etapeRejeu is the place in play order of the next card to show. It is 1 here although
    // everything is visible, so that the first press of play starts from the first card.
    EXPECT_EQ(plis().etapeRejeu, 1);
    EXPECT_EQ(ImagesVisibles(), 72);
    EXPECT_EQ(CadresVisibles(), 18);
    EXPECT_EQ(t.jeu.fTousPlis.focus, &plis().PanelPasApas);
    // A hand has as many cards as there are tricks, so k runs over the tricks.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TPli& pli = d().historiquePlis[k];
        SCOPED_TRACE(k);
        // ordreDeJeu turns a place in play order into an image number. The images of a trick lie
        // by seat, while play starts with the leader: for trick 3 led by seat 2, place 9 must give
        // image 10.
        EXPECT_EQ(plis().ordreDeJeu[4 * (k - 1) + 1], 4 * (k - 1) + pli.entame);
        // The border has one colour when the taker led the trick and another when a defender did.
        EXPECT_EQ(plis().cadrePli[k].couleurBord, pli.entame == d().preneur ? 0x0000FF00 : 0x00FF0000);
        const TRect& i = plis().imagePli[4 * (k - 1) + pli.entame].geometrie;
        // The frame is placed from the leader's card, 3 pixels outside it to the left and above.
        EXPECT_EQ(plis().cadrePli[k].geometrie.gauche, i.gauche - 3);
        EXPECT_EQ(plis().cadrePli[k].geometrie.haut, i.haut - 3);
        for (int s = 1; s <= 4; ++s) {
            const auto& image = plis().imagePli[4 * (k - 1) + s];
            EXPECT_EQ(image.image, NomImageCarte(d().mains[s][pli.emplacement[s]]));
            EXPECT_FALSE(image.imageNaturelle);  // the card whole, shrunk
            EXPECT_EQ(image.geometrie.largeur, 38);
            EXPECT_EQ(image.geometrie.hauteur, 64);
        }
    }
}

// Every card of the review windows whole, on any screen: the tricks inside
// the window's margins and above its buttons, none over another trick; the
// hands inside their panels, the dog above its label. The roundings of some
// screens (1280 x 800 cut the last card of each row, 1280 x 1024 the second
// row), or more pixels per inch, used to take them past.
TEST(VuesCartesEntieres, EveryCardWholeOnAnyScreen) {
    // The fixture is not used here because it fixes the screen at 1024 x 768; each turn builds a
    // game of its own.
    for (const TEcran ecran :
         {TEcran{640, 480, 96}, TEcran{800, 600, 96}, TEcran{1024, 768, 96}, TEcran{1280, 800, 96},
          TEcran{1280, 1024, 96}, TEcran{1366, 768, 96}, TEcran{1920, 1080, 96}, TEcran{1920, 1200, 96},
          TEcran{2560, 1440, 144}, TEcran{1024, 768, 120}, TEcran{3840, 2160, 192}, TEcran{1600, 1200, 96}}) {
        SCOPED_TRACE(std::to_string(ecran.largeur) + "x" + std::to_string(ecran.hauteur) + "@" +
                     std::to_string(ecran.pixelsParPouce));
        JeuDeTest t;
        // The scales come first, since the windows are laid out with them when they are created.
        CalculerEchelles(t.jeu.echelle, ecran);
        CreerToutesFenetres(t.jeu);
        // Edges may touch the zone's edges. Empty rectangles are refused, as a card of zero width
        // would otherwise count as lying inside.
        auto dedans = [](const TRect& c, const TRect& zone) {
            return c.largeur > 0 && c.hauteur > 0 && c.gauche >= zone.gauche && c.haut >= zone.haut &&
                   c.gauche + c.largeur <= zone.gauche + zone.largeur && c.haut + c.hauteur <= zone.haut + zone.hauteur;
        };
        const auto& plis = t.jeu.fTousPlis;
        // The zone stops at the top of the print button, so a card reaching down into the row of
        // buttons fails.
        const TRect zone = {0, 0, plis.geometrie.largeur, plis.buttonImprimerPlis.geometrie.haut};
        for (int t1 = 1; t1 <= NB_PLIS; ++t1)
            for (int s = 1; s <= 4; ++s) {
                // imagePli is one flat list, while hands and dog below are held by seat or panel
                // and card.
                const TControle& c = plis.imagePli[4 * (t1 - 1) + s];
                EXPECT_FALSE(c.imageNaturelle);
                EXPECT_TRUE(dedans(c.geometrie, zone)) << "trick " << t1 << " seat " << s;
                // No card of another trick over it.
                for (int t2 = t1 + 1; t2 <= NB_PLIS; ++t2)
                    for (int x = 1; x <= 4; ++x) {
                        // Starting from t1 + 1 compares each pair of tricks once. Cards of one
                        // same trick are not compared with each other.
                        const TRect a = c.geometrie, b = plis.imagePli[4 * (t2 - 1) + x].geometrie;
                        // The strict signs let neighbours touch: a card at 0 of width 38 and
                        // another at 38 do not cross, since 38 < 38 is false.
                        const bool croise = a.gauche < b.gauche + b.largeur && b.gauche < a.gauche + a.largeur &&
                                            a.haut < b.haut + b.hauteur && b.haut < a.haut + a.hauteur;
                        EXPECT_FALSE(croise) << "tricks " << t1 << " and " << t2;
                    }
            }
        auto& mains = t.jeu.fMains;
        for (int s = 1; s <= 4; ++s) {
            // The cards' coordinates count from the corner of their panel, so of the panel only
            // the size matters and the zone starts at 0, 0.
            const TRect p = mains.PanelMain(s).geometrie;
            for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
                const TControle& c = mains.carteMain[s][i];
                EXPECT_FALSE(c.imageNaturelle);
                EXPECT_TRUE(dedans(c.geometrie, {0, 0, p.largeur, p.hauteur})) << "seat " << s << " card " << i;
            }
        }
        // Panel 1 holds the dog before the discard, panel 2 the one after it. The cards of both
        // must end above the top of PanelChien.
        for (int p = 1; p <= 2; ++p) {
            const TControle& panneau = p == 1 ? mains.PanelChienAvantEcart : mains.PanelChienApresEcart;
            for (int j = 1; j <= 6; ++j)
                EXPECT_TRUE(dedans(mains.carteChien[p][j].geometrie,
                                   {0, 0, panneau.geometrie.largeur, mains.PanelChien.geometrie.haut}))
                    << "dog " << p << " card " << j;
        }
    }
}

TEST_F(Vues, ReplayTicksOnTheVirtualClockAndPlayTwicePauses) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    // The first press clears the view and shows the first card at once.
    LectureRejeuClick(t.jeu);
    // One card is out and the step points at the second. While a replay runs, the number of
    // visible images is the step less one.
    EXPECT_EQ(plis().etapeRejeu, 2);
    EXPECT_EQ(ImagesVisibles(), 1);
    EXPECT_TRUE(plis().imagePli[plis().ordreDeJeu[1]].visible);
    // Taken after the first card, which needs no tick, so that the difference covers the three
    // ticks alone.
    const std::int64_t debut = pilote.maintenant;
    for (int n = 1; n <= 3; ++n) ASSERT_TRUE(pilote.Pas());
    // Three ticks of 1000 each. They show cards 2, 3 and 4, which complete the first trick: step
    // 5, still a single frame.
    EXPECT_EQ(pilote.maintenant - debut, 3000);
    EXPECT_EQ(plis().etapeRejeu, 5);
    EXPECT_EQ(CadresVisibles(), 1);
    ASSERT_TRUE(pilote.Pas());
    EXPECT_EQ(CadresVisibles(), 2);  // the second trick's frame with its first card
    // Pressed again: the replay stops where it is.
    LectureRejeuClick(t.jeu);
    EXPECT_FALSE(plis().timerTousPlis.actif);
    // With the replay's timer stopped the driver finds nothing left to run and Pas returns false;
    // the step stays at 6.
    EXPECT_FALSE(pilote.Pas());
    EXPECT_EQ(plis().etapeRejeu, 6);
    // And again: it goes on from the next card.
    LectureRejeuClick(t.jeu);
    // Resuming shows a card at once, as the first press did, but without clearing: five cards
    // become six.
    EXPECT_EQ(plis().etapeRejeu, 7);
    EXPECT_EQ(ImagesVisibles(), 6);
    // To the end, where the timer stops by itself.
    while (pilote.Pas()) {}
    // One past the last card: 73 tells a replay that has reached its end from one about to show
    // card 72.
    EXPECT_EQ(plis().etapeRejeu, 73);
    EXPECT_EQ(ImagesVisibles(), 72);
    EXPECT_FALSE(plis().timerTousPlis.actif);
}

// Opening the window leaves the step at 1, while the show-all button puts it at 73; this is why
// the button is pressed here before stepping back.
TEST_F(Vues, StepBackFromTheFullViewLeavesTheFrame) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    PanelVoirToutClick(t.jeu);
    EXPECT_EQ(plis().etapeRejeu, 73);
    panelEnArriereClick(t.jeu);
    EXPECT_EQ(plis().etapeRejeu, 72);
    // Going back from 73 to 72 hides the card at place 72. The frame of trick 18 stays, as the
    // trick's other three cards are still shown.
    EXPECT_FALSE(plis().imagePli[plis().ordreDeJeu[72]].visible);
    EXPECT_TRUE(plis().cadrePli[18].visible);
    EXPECT_EQ(ImagesVisibles(), 71);
}

// The frame goes with the first card of its trick, so taking back that card must take the frame
// too.
TEST_F(Vues, StepBackAtTheFirstCardHidesItAndItsFrame) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    AvancerRejeu(t.jeu);
    ASSERT_EQ(plis().etapeRejeu, 2);
    panelEnArriereClick(t.jeu);
    EXPECT_EQ(plis().etapeRejeu, 1);
    EXPECT_EQ(ImagesVisibles(), 0);
    EXPECT_EQ(CadresVisibles(), 0);
    // At step 1 there is nothing to take back: the step must not fall to 0, which is no place in
    // ordreDeJeu's play order.
    panelEnArriereClick(t.jeu);
    EXPECT_EQ(plis().etapeRejeu, 1);
}

TEST_F(Vues, ShowAllThenOneStepShowsTheFirstCardOnly) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    // The replay is started first so that the show-all button has a running timer to stop.
    LectureRejeuClick(t.jeu);
    PanelVoirToutClick(t.jeu);
    EXPECT_FALSE(plis().timerTousPlis.actif);
    EXPECT_EQ(ImagesVisibles(), 72);
    // From step 73 an advance starts over: the full view is cleared and the first card shown
    // alone.
    AvancerRejeu(t.jeu);
    EXPECT_EQ(ImagesVisibles(), 1);
    EXPECT_EQ(CadresVisibles(), 1);
    EXPECT_TRUE(plis().imagePli[4 * 0 + d().historiquePlis[1].entame].visible);
    EXPECT_TRUE(plis().cadrePli[1].visible);
}

// The press and one tick bring the step to 3. Clearing hides both cards and returns the step to 1
// without touching the timer, so the next tick shows the first card and leaves the step at 2.
TEST_F(Vues, ClearKeepsARunningReplayFromTheFirstCard) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    LectureRejeuClick(t.jeu);
    ASSERT_TRUE(pilote.Pas());
    PanelEffacerClick(t.jeu);
    EXPECT_EQ(ImagesVisibles(), 0);
    EXPECT_TRUE(plis().timerTousPlis.actif);
    ASSERT_TRUE(pilote.Pas());
    EXPECT_EQ(plis().etapeRejeu, 2);
    EXPECT_EQ(ImagesVisibles(), 1);
}

// The views show the cards and score of the deal just ended, so none may stay open over the next
// one. The replay is left running on purpose: its timer must stop as well as its window close.
TEST_F(Vues, ANewDealHidesEveryViewAndStopsTheReplay) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    LectureRejeuClick(t.jeu);
    PanelVoirMainsClick(t.jeu);
    PanelScoreDetailleClick(t.jeu);
    menuPreviousTrickClick(t.jeu);
    NouvelleDonne(t.jeu, false);
    EXPECT_FALSE(plis().visible);
    EXPECT_FALSE(plis().timerTousPlis.actif);
    EXPECT_FALSE(t.jeu.fMains.visible);
    EXPECT_FALSE(t.jeu.fScoreDetaille.visible);
    EXPECT_FALSE(t.jeu.fPliPrecedent.visible);
}

// Each view's OK button closes it, and only it.
TEST_F(Vues, EachViewsOkButtonClosesIt) {
    JouerJusquaLaFin();
    PanelVoirPlisClick(t.jeu);
    PanelVoirMainsClick(t.jeu);
    PanelScoreDetailleClick(t.jeu);
    menuPreviousTrickClick(t.jeu);
    // Pairs each window with the button that closes it; the loop closes them in this order.
    const struct {
        TFenetre* fenetre;
        TControle* ok;
    } vues[] = {{&t.jeu.fScoreDetaille, &t.jeu.fScoreDetaille.panelFeuilleScore},
                {&t.jeu.fMains, &t.jeu.fMains.PanelMainsOK},
                {&t.jeu.fTousPlis, &t.jeu.fTousPlis.PanelPlisOk},
                {&t.jeu.fPliPrecedent, &t.jeu.fPliPrecedent.ButtonOkPreviousTrick}};
    for (std::size_t i = 0; i < std::size(vues); ++i) {
        ASSERT_TRUE(vues[i].fenetre->visible) << vues[i].fenetre->nom;
        // The handler is checked before it is called, so a button left unconnected is reported by
        // name.
        ASSERT_TRUE(vues[i].ok->surClic) << vues[i].ok->nom;
        vues[i].ok->surClic();
        EXPECT_FALSE(vues[i].fenetre->visible) << vues[i].fenetre->nom;
        // Starts after i because the windows before it are already closed; those after it must
        // still be open.
        for (std::size_t j = i + 1; j < std::size(vues); ++j)
            EXPECT_TRUE(vues[j].fenetre->visible) << vues[j].fenetre->nom;
    }
}

TEST_F(Vues, PrintButtonsSendTheirRectangles) {
    JouerJusquaLaFin();
    // No view has been opened: printing does not need its window on the screen.
    buttonImprimerPlisClick(t.jeu);
    buttonImprimerMainsClick(t.jeu);
    buttonImprimerClick(t.jeu);
    // A reference, so the lists seen through it grow with each print that follows.
    const auto& p = t.plateforme;
    ASSERT_EQ(p.impressions, (std::vector<std::string>{"frmTousPlis", "frmMains", "frmScoreDetaille"}));
    // Each to its own rectangle of the page, every edge of it.
    const auto rectangle = [&](std::size_t i) {
        // Writing the four edges as one string compares them together and shows the whole
        // rectangle when one is wrong.
        const TRect& r = p.ciblesImpression[i];
        return std::to_string(r.gauche) + " " + std::to_string(r.haut) + " " + std::to_string(r.largeur) + " " +
               std::to_string(r.hauteur);
    };
    EXPECT_EQ(rectangle(0), "500 500 2000 1280");
    EXPECT_EQ(rectangle(1), "300 300 2100 1275");
    EXPECT_EQ(rectangle(2), "500 500 2000 1600");
    // Each names its document in the chosen language.
    EXPECT_EQ(p.documents, (std::vector<std::string>{"Tous-les-plis", "Les-quatre-mains", "Score-détaillé"}));
    t.jeu.options.langue = TLangue::Anglais;
    buttonImprimerPlisClick(t.jeu);
    buttonImprimerMainsClick(t.jeu);
    buttonImprimerClick(t.jeu);
    // The list keeps the three French names at its head, so the English ones are read from the
    // fourth.
    EXPECT_EQ(std::vector<std::string>(p.documents.begin() + 3, p.documents.end()),
              (std::vector<std::string>{"All-tricks", "Four-hands", "Score-sheet"}));
    // The messages checked below are the French ones.
    t.jeu.options.langue = TLangue::Francais;
    // The six prints so far went to the printer, which calls for no message.
    EXPECT_TRUE(p.messages.empty());
    // A PDF in place of a printer is told; a failed print too.
    t.plateforme.impression = {true, "/tmp/x/TousPlis.pdf"};
    // A success that carries a path means the page went to a file, and the message gives that
    // path; the result set after it is a plain failure.
    buttonImprimerPlisClick(t.jeu);
    t.plateforme.impression = {false, {}};
    buttonImprimerPlisClick(t.jeu);
    ASSERT_EQ(p.messages.size(), 2u);
    // The path on a line of its own, whole.
    EXPECT_EQ(p.messages[0], "Aucune imprimante : la page a été enregistrée dans le fichier :\n/tmp/x/TousPlis.pdf");
    EXPECT_EQ(p.messages[1], "L'impression a échoué.");
}

TEST_F(Vues, ColourButtonStoresTheColourOnlyWhenConfirmed) {
    auto& f = t.jeu.fTousPlis;
    const std::int64_t avant = f.couleur;
    // Nothing has been confirmed yet: the dialog is offered the window's present colour, and
    // closing it must leave that colour alone.
    f.SBColor.surClic();
    EXPECT_EQ(t.plateforme.couleurProposee, avant);
    EXPECT_EQ(f.couleur, avant);
    t.plateforme.couleurConfirmee = true;
    t.plateforme.couleurChoisie = 0x00123456;
    f.SBColor.surClic();
    EXPECT_EQ(f.couleur, 0x00123456);
    EXPECT_EQ(t.jeu.options.optionCouleurFondEcranPlis, 0x00123456u);
    std::vector<std::uint8_t> stocke;
    // The choice is written to the store by the click itself, under the option's own name, as four
    // bytes with the lowest first: 0x00123456 becomes 56 34 12 00.
    ASSERT_EQ(t.magasin.LireBinaire("optionCouleurFondEcranPlis", stocke), TLecture::Ok);
    EXPECT_EQ(stocke, (std::vector<std::uint8_t>{0x56, 0x34, 0x12, 0}));
}

// ---------------------------------------------------------------- four hands

struct CasMains {
    // The seat decides where the dog lies, the contract whether there is a discard to show.
    TPosition preneur;
    TEnchere contrat;
};

class QuatreMains : public Vues, public ::testing::WithParamInterface<CasMains> {};

// A deal is played for its cards, then the taker and contract are overwritten, so that each seat
// and contract can be tried without waiting for a deal that brings them. This must precede the
// click, which lays out the window from them.
TEST_P(QuatreMains, DogBesideTheTakerAndTheDiscardFramedWhereItCameFrom) {
    const CasMains c = GetParam();
    JouerJusquaLaFin();
    d().preneur = c.preneur;
    d().contrat = c.contrat;
    // Two discarded cards from the dog (places 1 and 4), four from the hand.
    t.jeu.contrat.origineEcart = {0, 19, 3, 22, 7, 11, 18};
    PanelVoirMainsClick(t.jeu);
    auto& f = t.jeu.fMains;
    EXPECT_TRUE(f.visible);
    // The three panels share the window's coordinates, so they can be compared directly.
    const TRect p = f.PanelMain(c.preneur).geometrie, avant = f.PanelChienAvantEcart.geometrie,
                apres = f.PanelChienApresEcart.geometrie;
    const int l = 6;  // Round(5 x 1.28)
    // For seats 1 and 3 the dog stands left of the hand and the discard right of it, both centred
    // on its height. For seats 2 and 4 they go above and below.
    if (c.preneur == 1 || c.preneur == 3) {
        EXPECT_EQ(avant.gauche, p.gauche - avant.largeur - l);
        EXPECT_EQ(avant.haut, p.haut + Arrondi((p.hauteur - avant.hauteur) * 0.5));
        EXPECT_EQ(apres.gauche, p.gauche + p.largeur + l);
        EXPECT_EQ(apres.haut, avant.haut);
    } else {
        EXPECT_EQ(avant.haut, p.haut - avant.hauteur - l);
        // Seat 2 lines up the right edges, seat 4 the left ones.
        EXPECT_EQ(avant.gauche, c.preneur == 2 ? p.gauche + p.largeur - avant.largeur : p.gauche);
        EXPECT_EQ(apres.haut, p.haut + p.hauteur + l);
        EXPECT_EQ(apres.gauche, avant.gauche);
    }
    // The hands are those first dealt, before the dog was taken up and before any card was played.
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i)
            EXPECT_EQ(f.carteMain[s][i].image, NomImageCarte(d().mainsInitiales[s][i]));
    // The first panel shows the dog as dealt; the second, checked further down, what lies there
    // after the discard.
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(f.carteChien[1][j].image, NomImageCarte(d().chienInitial[j]));
    // With the two higher contracts the dog is not taken up, so there is no discard: its panel and
    // the six frames stay hidden and the rest of the test does not apply.
    const bool ecart = c.contrat == PRISE || c.contrat == GARDE;
    EXPECT_EQ(f.PanelChienApresEcart.visible, ecart);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.cadreEcart[k].visible, ecart);
    if (!ecart) return;
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(f.carteChien[2][j].image, NomImageCarte(d().chien[j]));
    // Frame 1 around dog image 1, frame 2 around hand image 3 of the taker,
    // both 3 pixels out (Round(2 x 1.28)) in window coordinates.
    const TRect c1 = f.cadreEcart[1].geometrie, c2 = f.cadreEcart[2].geometrie;
    // Origins 1 to 18 are hand images and 19 to 24 dog images: 19 - 18 = 1 is the first dog card,
    // and 3 the third of the hand. Frames belong to the window and cards to a panel, so the
    // panel's corner is added.
    EXPECT_EQ(c1.gauche, avant.gauche + f.carteChien[1][1].geometrie.gauche - 3);
    EXPECT_EQ(c1.haut, avant.haut + f.carteChien[1][1].geometrie.haut - 3);
    EXPECT_EQ(c2.gauche, p.gauche + f.carteMain[c.preneur][3].geometrie.gauche - 3);
    EXPECT_EQ(c2.haut, p.haut + f.carteMain[c.preneur][3].geometrie.haut - 3);
    // The card is 38 x 64. Of the 5 extra pixels each way, 3 lie to the left or above and 2 to the
    // right or below.
    EXPECT_EQ(c1.largeur, 43);
    EXPECT_EQ(c1.hauteur, 69);
    // Hand image 11 starts the second row.
    EXPECT_EQ(f.carteMain[c.preneur][11].geometrie.gauche, 2 * 3 + 38);
    // 70 is a margin of 3, the first row's 64 and a gap of 3. Across, 44 is 3 + 38 + 3, one card
    // in from the left: the second row has 8 cards against 10 in the first and is centred under
    // it.
    EXPECT_EQ(f.carteMain[c.preneur][11].geometrie.haut, 2 * 3 + 64);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Vues, QuatreMains,
                         ::testing::Values(CasMains{1, GARDE}, CasMains{2, PRISE}, CasMains{3, GARDE},
                                           CasMains{4, PRISE}, CasMains{1, GARDE_SANS}, CasMains{2, GARDE_CONTRE}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters, digits and
                             // underscores, so the numbers are used: seat 1 with GARDE, which is
                             // 2, gives "Preneur1Contrat2".
                             return "Preneur" + std::to_string(info.param.preneur) + "Contrat" +
                                    std::to_string(info.param.contrat);
                         });
// clang-format on

// ---------------------------------------------------------------- handful

struct Poignee : Vues {
    // The user's hand, sorted as the game sorts it: trumps first, highest
    // first, the Excuse last among them. The deal is at the user's first turn.
    void Main(const std::string& cartes) {
        // The deal comes first because it would overwrite the hand and the state set below it.
        NouvelleDonne(t.jeu, false);
        DonnerMain(d().mains[1], cartes);
        d().numeroPli = 1;
        d().joueurCourant = 1;
        // Puts the table where it stands when the user is about to play the first card, the moment
        // at which a handful may be offered.
        table().humainPeutJouer = true;
        t.jeu.options.optionProposePoignee = 1;
    }
    TEtatPoignee& p() { return t.jeu.fPoignee; }
    TEtatQuarvel& f() { return t.jeu.fenetre; }
};

// double_ and triple are read only when offre is true. The underscore is there because double is a
// C++ keyword.
struct CasOffre {
    const char* nom;
    std::string main;
    bool offre, double_, triple;
};
// Inherits Main and the shortcuts from Poignee, and the case from WithParamInterface.
class OffrePoignee : public Poignee, public ::testing::WithParamInterface<CasOffre> {};

// The levels open at 10, 13 and 15 trumps, the Excuse counting as one: nine trumps offer nothing,
// nine and the Excuse a single handful, twelve and the Excuse a double.
TEST_P(OffrePoignee, OffersTheLevelsTheHandAllows) {
    const CasOffre& c = GetParam();
    Main(c.main);
    ProposerPoignee(t.jeu);
    EXPECT_EQ(f().PanelPoignee.visible, c.offre);
    // The flag marks an offer waiting for its answer and must agree with the panel.
    EXPECT_EQ(t.jeu.contrat.propositionPoignee, c.offre);
    if (!c.offre) return;
    EXPECT_TRUE(f().PanelPoigneeSimple.visible);
    EXPECT_TRUE(f().PanelPoigneeAucune.visible);
    EXPECT_EQ(f().PanelPoigneeDouble.visible, c.double_);
    EXPECT_EQ(f().PanelPoigneeTriple.visible, c.triple);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Vues, OffrePoignee,
    ::testing::Values(
        CasOffre{"NeufAtoutsSansExcuse", "T21 T20 T19 T18 T17 T16 T15 T14 T13 RP DP CP VP 10P 9P 8P 7P 6P", false, false, false},
        CasOffre{"NeufAtoutsEtExcuse", "T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP DP CP VP 10P 9P 8P 7P", true, false, false},
        CasOffre{"Douze", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 RP DP CP VP 10P 9P", true, false, false},
        CasOffre{"Treize", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 EX DP CP VP 10P 9P", true, true, false},
        CasOffre{"Quinze", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 T8 EX VP 10P 9P", true, true,
                 true}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST_F(Poignee, NoOfferWithTheSettingOffOrAfterTheFirstTrick) {
    // Twelve trumps are enough for an offer, so its absence can come only from the setting, then
    // from the trick number.
    Main("T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 RP DP CP VP 10P 9P");
    t.jeu.options.optionProposePoignee = 0;
    ProposerPoignee(t.jeu);
    EXPECT_FALSE(f().PanelPoignee.visible);
    EXPECT_FALSE(t.jeu.contrat.propositionPoignee);
    t.jeu.options.optionProposePoignee = 1;
    d().numeroPli = 2;
    ProposerPoignee(t.jeu);
    EXPECT_FALSE(f().PanelPoignee.visible);
}

TEST_F(Poignee, NineTrumpsAndTheExcuseTheExcuseIsTenthAndTheLazyButtonTakesAll) {
    Main("T21 T20 T19 T18 T17 T16 T15 T14 T13 EX RP DP CP VP 10P 9P 8P 7P");
    ProposerPoignee(t.jeu);
    f().PanelPoigneeSimple.surClic();
    // The level is recorded as soon as it is chosen, before any card is picked; cancelling has to
    // put it back to 0.
    EXPECT_EQ(t.jeu.contrat.poignee, 1);
    EXPECT_FALSE(f().PanelPoignee.visible);
    EXPECT_TRUE(p().visible);
    // The main window is disabled while the handful window is open, and enabled again when that
    // one closes.
    EXPECT_FALSE(f().enabled);
    // u = 19 at 1.28: 19 x 29 + 115, centred.
    EXPECT_EQ(p().geometrie.largeur, 19 * 29 + 115);
    // The width is 551 + 115 = 666, which leaves 179 on each side.
    EXPECT_EQ(p().geometrie.gauche, (1024 - p().geometrie.largeur) / 2);
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        SCOPED_TRACE(k);
        // The ten trumps leave the hand on the table for the handful window; slots 11 to 18 stay
        // where they were.
        EXPECT_EQ(f().Carte3D[k].visible, k > 10);
        EXPECT_EQ(p().CartePoignee[k].visible, k <= 10);
        if (k > 10) continue;
        EXPECT_EQ(p().CartePoignee[k].image, NomImageCarte(d().mains[1][k]));
        // One card every three units of 19: the first at 19, the second at 76, the tenth at 532.
        EXPECT_EQ(p().CartePoignee[k].geometrie.gauche, 19 * (3 * k - 2));
        // The height may vary by up to 4 pixels from card to card, so a range is checked and not a
        // value.
        EXPECT_GE(p().CartePoignee[k].geometrie.haut, 38);
        EXPECT_LE(p().CartePoignee[k].geometrie.haut, 38 + 4);
    }
    EXPECT_FALSE(p().PanelOkPoignee.visible);
    // A click while the offer waits plays nothing.
    JeuHumain(t.jeu, 12);
    EXPECT_TRUE(d().mains[1][12].enMain);

    // Kept before the click, because each card has its own height and the rise of 19 is measured
    // from it.
    const int haut = p().CartePoignee[10].geometrie.haut;
    p().CartePoignee[10].surClic();
    EXPECT_TRUE(t.jeu.table.selectionPoignee[10]);
    EXPECT_EQ(p().CartePoignee[10].geometrie.haut, haut - 19);
    // With nine other trumps the Excuse is needed to make ten, so picking it brings no refusal.
    EXPECT_TRUE(t.plateforme.messages.empty());
    p().PanelBoutonParesseux.surClic();
    // The card picked by hand is counted once: 10, not 11, which is what lets OK appear.
    EXPECT_EQ(t.jeu.table.nbCartesPoignee, 10);
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(t.jeu.table.selectionPoignee[k]);
    EXPECT_EQ(p().CartePoignee[10].geometrie.haut, haut - 19);  // raised once, not twice
    EXPECT_TRUE(p().PanelOkPoignee.visible);
    p().PanelOkPoignee.surClic();
    EXPECT_FALSE(p().visible);
    EXPECT_TRUE(f().enabled);
    EXPECT_FALSE(t.jeu.contrat.propositionPoignee);
    EXPECT_EQ(t.jeu.contrat.poignee, 1);
    // The trumps come back to the hand on the table: declaring shows cards, it does not play them.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_TRUE(f().Carte3D[k].visible);
}

// Ten trumps make the handful without the Excuse, which may then not be shown. The click on it
// changes neither the selection nor the count, and the user is told why.
TEST_F(Poignee, TenTrumpsAndTheExcuseTheEleventhIsRefused) {
    Main("T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 EX RP DP CP VP 10P 9P 8P");
    ProposerPoignee(t.jeu);
    ChoisirNiveauPoignee(t.jeu, 1);
    EXPECT_TRUE(p().CartePoignee[11].visible);
    p().CartePoignee[11].surClic();
    EXPECT_FALSE(t.jeu.table.selectionPoignee[11]);
    EXPECT_EQ(t.jeu.table.nbCartesPoignee, 0);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0], "Vous ne pouvez pas sélectionner l'Excuse !");
    // Ten trumps picked one by one show OK; an eleventh card hides it.
    for (int k = 1; k <= 10; ++k) p().CartePoignee[k].surClic();
    EXPECT_TRUE(p().PanelOkPoignee.visible);
    // A second click on a picked card puts it back: the count falls from 10 to 9, short of the
    // level chosen, and OK disappears.
    p().CartePoignee[3].surClic();
    EXPECT_FALSE(p().PanelOkPoignee.visible);
    EXPECT_EQ(t.jeu.table.nbCartesPoignee, 9);
}

TEST_F(Poignee, CancelLeavesTheDealWithoutAHandful) {
    Main("T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 T8 EX VP 10P 9P");
    ProposerPoignee(t.jeu);
    f().PanelPoigneeTriple.surClic();
    // The triple handful is already recorded at this point, so the 0 expected after the cancel
    // shows that it was withdrawn.
    EXPECT_EQ(t.jeu.contrat.poignee, 3);
    p().PanelAnnulerPoignee.surClic();
    EXPECT_EQ(t.jeu.contrat.poignee, 0);
    EXPECT_FALSE(p().visible);
    EXPECT_TRUE(f().enabled);
    EXPECT_FALSE(t.jeu.contrat.propositionPoignee);
    EXPECT_FALSE(f().PanelPoignee.visible);
}

TEST_F(Poignee, DeclineHidesTheOffer) {
    Main("T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 RP DP CP VP 10P 9P");
    ProposerPoignee(t.jeu);
    // Declining clears the waiting flag as well as the panel, without opening the handful window.
    f().PanelPoigneeAucune.surClic();
    EXPECT_FALSE(f().PanelPoignee.visible);
    EXPECT_FALSE(t.jeu.contrat.propositionPoignee);
    EXPECT_EQ(t.jeu.contrat.poignee, 0);
}

// The offer comes from the sequencer at the user's first turn; the driver
// declines it unless asked, then declares the highest handful the hand
// allows. A played card keeps its slot, so the count at the end is the
// count at the offer.
TEST_F(Vues, TheDriverDeclinesOrDeclaresTheHighestHandful) {
    t.jeu.options.optionForceMain = 6;
    AppliquerOptions(t.jeu);
    // Both passes use the same game and driver, the refusals first.
    for (bool declarer : {false, true}) {
        pilote.declarerPoignee = declarer;
        int offertes = 0;
        for (int n = 0; n < 15; ++n) {
            // A deal not played to its end had no first turn at which to offer a handful.
            if (pilote.NouvelleDonneJouee() != TFinDonne::Jouee) continue;
            const int atouts = NombreAtoutsPoignee(t.jeu);
            // Tested from the highest level down, so that 14 trumps give 2 and 15 give 3.
            const int niveau = atouts >= 15 ? 3 : atouts >= 13 ? 2 : atouts >= 10 ? 1 : 0;
            offertes += niveau > 0 ? 1 : 0;
            EXPECT_EQ(t.jeu.contrat.poignee, declarer ? niveau : 0);
            // Answered either way, the offer must leave no flag set and the main window enabled,
            // or the user could not go on playing.
            EXPECT_FALSE(t.jeu.contrat.propositionPoignee);
            EXPECT_TRUE(t.jeu.fenetre.enabled);
        }
        // Without a single hand of ten trumps, a level of 0 would be right in both passes and the
        // test would prove nothing.
        EXPECT_GT(offertes, 0);
    }
}

}  // namespace

namespace {

// Every text of the secondary windows lands on a window or control of the
// record that bears its name, in both languages.
TEST(TextesVues, EveryWindowTextHasItsControl) {
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        // A new game for each language, so that no caption left by the first can satisfy the
        // second.
        JeuDeTest t;
        CalculerEchelles(t.jeu.echelle, TEcran{1024, 768, 96});
        CreerToutesFenetres(t.jeu);
        t.jeu.options.langue = langue;
        // Called once the windows exist, since the texts are written on their controls.
        ChargerTextes(t.jeu);
        for (const auto& x : TablesTextes().fenetres) {
            SCOPED_TRACE(std::string(x.fenetre) + "." + std::string(x.controle));
            // The table names a window by its type, "TfrmMains", and the record by "frmMains": the
            // search adds the T. A row that matches no window leaves the pointer null and fails
            // below.
            TFenetre* fenetre = nullptr;
            for (TFenetre* f : t.jeu.Fenetres())
                if ("T" + f->nom == x.fenetre) fenetre = f;
            ASSERT_NE(fenetre, nullptr);
            const std::string attendu(langue == TLangue::Francais ? x.francais : x.anglais);
            // A row without a control name gives the title of the window itself.
            if (x.controle.empty()) {
                EXPECT_EQ(fenetre->caption, attendu);
            } else {
                const TControle* c = fenetre->Controle(x.controle);
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(c->caption, attendu);
            }
        }
    }
}

}  // namespace
