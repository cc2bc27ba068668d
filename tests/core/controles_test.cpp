// A window record stands alone: made, wired to closures and driven from the
// keyboard with no game behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "partie/fenetres/clavier.h"
#include "ui/etat_mains.h"
#include "ui/etat_pli_precedent.h"

namespace quarvel {
namespace {

std::string NomFocus(const TFenetre& f) { return f.focus ? f.focus->nom : std::string(); }

TEST(FenetreSeule, TheRecordDeclaresItsControlsInOrderAndFindsThemByName) {
    TEtatPliPrecedent f;
    ASSERT_EQ(f.controles.size(), 5u);
    EXPECT_EQ(f.controles[0]->nom, "cardPreviousTrick1");
    EXPECT_EQ(f.controles[4], &f.ButtonOkPreviousTrick);
    EXPECT_EQ(f.Controle("cardPreviousTrick3"), &f.cardPreviousTrick[3]);
    EXPECT_EQ(f.Controle("absent"), nullptr);
    // A handler is a closure of whoever wires the record.
    int clics = 0;
    f.ButtonOkPreviousTrick.surClic = [&clics] { ++clics; };
    f.ButtonOkPreviousTrick.surClic();
    EXPECT_EQ(clics, 1);
}

// The keys of a review window need only the record: Tab walks its buttons
// in the order they were made (OK, colour, print), skipping a hidden one; Enter presses the focused one;
// Escape runs its close, or hides it when it has none.
TEST(FenetreSeule, AReviewWindowsKeysWorkOnTheRecordAlone) {
    TEtatMains f;
    for (TControle* c : f.controles) c->visible = true;
    f.visible = true;
    std::vector<std::string> pressees;
    for (TControle* b : {&f.SBColor, &f.buttonImprimerMains, &f.PanelMainsOK})
        b->surClic = [&pressees, b] { pressees.push_back(b->nom); };
    f.buttonImprimerMains.visible = false;

    EXPECT_TRUE(ToucheVue(f, TTouche::Tab));
    EXPECT_EQ(NomFocus(f), "PanelMainsOK");
    EXPECT_TRUE(ToucheVue(f, TTouche::Tab));
    EXPECT_EQ(NomFocus(f), "SBColor");
    EXPECT_TRUE(ToucheVue(f, TTouche::Tab));  // round the end
    EXPECT_EQ(NomFocus(f), "PanelMainsOK");
    EXPECT_TRUE(ToucheVue(f, TTouche::TabArriere));
    EXPECT_EQ(NomFocus(f), "SBColor");
    EXPECT_TRUE(ToucheVue(f, TTouche::Entree));
    EXPECT_EQ(pressees, std::vector<std::string>{"SBColor"});
    EXPECT_FALSE(ToucheVue(f, TTouche::F11));

    EXPECT_TRUE(ToucheVue(f, TTouche::Echap));
    EXPECT_FALSE(f.visible);
    int fermetures = 0;
    f.visible = true;
    f.surFermeture = [&fermetures] { ++fermetures; };
    EXPECT_TRUE(ToucheVue(f, TTouche::Echap));
    EXPECT_EQ(fermetures, 1);
    EXPECT_TRUE(f.visible);  // its close decides
}

}  // namespace
}  // namespace quarvel
