// What the controls say to assistive technology, as the game names them:
// the cards by their names in both languages, the honour cells of the
// deductions by the card they stand for, the symbol buttons by what they do.
#include <gtest/gtest.h>

#include "fixture.h"
#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/textes_partie.h"

namespace quarvel::test {
namespace {

TEST(NomCarte, EveryKindOfCardInBothLanguages) {
    const struct {
        const char* carte;
        const char* francais;
        const char* anglais;
    } cas[] = {{"1P", "As de pique", "Ace of spades"},
               {"2C", "2 de cœur", "2 of hearts"},
               {"10T", "10 de trèfle", "10 of clubs"},
               {"VK", "Valet de carreau", "Jack of diamonds"},
               {"CP", "Cavalier de pique", "Knight of spades"},
               {"DC", "Dame de cœur", "Queen of hearts"},
               {"RT", "Roi de trèfle", "King of clubs"},
               {"T1", "Atout 1", "Trump 1"},
               {"T21", "Atout 21", "Trump 21"},
               {"EX", "Excuse", "Fool"}};
    for (const auto& c : cas) {
        EXPECT_EQ(NomCarte(Carte(c.carte), TLangue::Francais), c.francais) << c.carte;
        EXPECT_EQ(NomCarte(Carte(c.carte), TLangue::Anglais), c.anglais) << c.carte;
        EXPECT_EQ(NomCarte(Carte(c.carte), TLangue::Aucune), "") << c.carte;
    }
    // No card, or a rank no suit has: no name.
    for (const TCarte& c : {TCarte{}, TCarte{5, AUCUNE, true}, TCarte{0, PIQUE, true}, TCarte{15, COEUR, true}})
        EXPECT_EQ(NomCarte(c, TLangue::Francais), "") << c.rang << " " << c.couleur;
}

TEST(NomCarte, PictureNamesGiveTheirCards) {
    EXPECT_EQ(CarteDeImage("COEUR14"), Carte("RC"));
    EXPECT_EQ(CarteDeImage("PIQUE1"), Carte("1P"));
    EXPECT_EQ(CarteDeImage("CARREAU11"), Carte("VK"));
    EXPECT_EQ(CarteDeImage("ATOUT1"), Carte("T1"));
    EXPECT_EQ(CarteDeImage("ATOUT21"), Carte("T21"));
    EXPECT_EQ(CarteDeImage("ATOUT22"), Carte("EX"));
    for (const char* autre : {"COEUR15", "COEUR0", "ATOUT23", "sb_scores", ""})
        EXPECT_EQ(CarteDeImage(autre).couleur, AUCUNE) << autre;
}

// The sixteen honour cells of the deductions panel, the suit by the cell's
// tens and the honour by its units, and the symbol buttons of the views.
TEST(NomAccessible, HonourCellsAndSymbolButtons) {
    JeuDeTest t;
    BrancherJeu(t.jeu, {.ecran = TEcran{1024, 768, 96}, .toutesLesFenetres = true});
    const char* const couleurs[] = {"", "pique", "cœur", "trèfle", "carreau"};
    const char* const honneurs[] = {"", "Roi", "Dame", "Cavalier", "Valet"};
    const char* const suits[] = {"", "spades", "hearts", "clubs", "diamonds"};
    const char* const honours[] = {"", "King", "Queen", "Knight", "Jack"};
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        t.jeu.options.langue = langue;
        ChargerTextes(t.jeu);
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= 4; ++j) {
                const TControle& c = t.jeu.fenetre.celluleHonneur[k][j];
                const std::string attendu = langue == TLangue::Francais
                                                ? std::string(honneurs[j]) + " de " + couleurs[k]
                                                : std::string(honours[j]) + " of " + suits[k];
                EXPECT_EQ(NomAccessible(t.jeu, t.jeu.fenetre, c), attendu) << c.nom;
            }
        const bool fr = langue == TLangue::Francais;
        const auto& p = t.jeu.fTousPlis;
        EXPECT_EQ(NomAccessible(t.jeu, p, p.PanelEffacer), fr ? "Effacer les plis" : "Clear the tricks");
        EXPECT_EQ(NomAccessible(t.jeu, p, p.panelEnArriere), fr ? "Pli précédent" : "Previous trick");
        EXPECT_EQ(NomAccessible(t.jeu, p, p.panelLecture), fr ? "Rejouer les plis" : "Replay the tricks");
        EXPECT_EQ(NomAccessible(t.jeu, p, p.PanelPasApas), fr ? "Pli suivant" : "Next trick");
        EXPECT_EQ(NomAccessible(t.jeu, p, p.PanelVoirTout), fr ? "Voir tous les plis" : "See all the tricks");
        EXPECT_EQ(NomAccessible(t.jeu, p, p.SBColor), fr ? "Couleur du fond" : "Background colour");
        EXPECT_EQ(NomAccessible(t.jeu, t.jeu.fenetre, t.jeu.fenetre.SBNewGame), fr ? "Nouvelle partie" : "New deal");
    }
}

}  // namespace
}  // namespace quarvel::test
