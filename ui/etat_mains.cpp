/*
 * Sets up the four-hands window: one panel per seat around the middle, two panels for the dog and
 * the discard, and the card images inside them. Panels are declared first, then the labels and
 * cards that take them as parents. The cards and the yellow frames get empty rectangles here, so
 * their geometry has to be set before they can be seen.
 */
#include "ui/etat_mains.h"

#include "ui/couleurs.h"
#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

namespace {
constexpr std::int64_t FOND_PANNEAU = 0x00404000;
}  // namespace

// Seats run 1 south, 2 east, 3 north, 4 west. South is also the default, so a number outside 1 to
// 4 gives the south panel rather than an error.
TControle& TEtatMains::PanelMain(int s) {
    switch (s) {
        case 2: return PanelMainEst;
        case 3: return PanelMainNord;
        case 4: return PanelMainOuest;
        default: return PanelMainSud;
    }
}

TEtatMains::TEtatMains() {
    nom = "frmMains";
    design = {0, 0, 791, 398};
    couleur = 0x00808080;
    auto panneau = [this](TControle& c, const char* n, TRect g) -> TControle& {
        auto& x = DeclarerControle(controles, c, n, TGenre::Panel, g, nullptr);
        x.visible = true;
        x.couleur = FOND_PANNEAU;
        return x;
    };
    panneau(PanelMainNord, "PanelMainNord", {253, 6, 290, 106});
    panneau(PanelMainOuest, "PanelMainOuest", {3, 145, 290, 106});
    panneau(PanelMainEst, "PanelMainEst", {496, 146, 290, 106});
    panneau(PanelMainSud, "PanelMainSud", {253, 285, 290, 106});
    panneau(PanelChienAvantEcart, "PanelChienAvantEcart", {47, 50, 194, 86});
    panneau(PanelChienApresEcart, "PanelChienApresEcart", {48, 254, 194, 86});
    // Both labels use one rectangle, relative to their panel: from 58 to 83 in a panel 86 high,
    // which leaves the upper part for the cards.
    for (auto [l, n, p] : {std::tuple{&PanelChien, "PanelChien", &PanelChienAvantEcart},
                           std::tuple{&PanelEcart, "PanelEcart", &PanelChienApresEcart}}) {
        auto& x = DeclarerControle(controles, *l, n, TGenre::Label, {3, 58, 189, 25}, p);
        x.visible = true;
        x.couleur = ARGENT;
        x.biseau = TBiseau::Creux;
        x.taillePolice = 16;
    }
    // Seats and slots count from 1, and entry 0 of each array is left undeclared. PanelMain picks
    // the parent, so a card belongs to its seat's panel.
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            auto& c =
                DeclarerControle(controles, carteMain[s][i], "carteMain" + std::to_string(s) + "_" + std::to_string(i),
                                 TGenre::Image, {}, &PanelMain(s));
            c.visible = true;
        }
    for (int p = 1; p <= 2; ++p)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            auto& c = DeclarerControle(controles, carteChien[p][j],
                                       "carteChien" + std::to_string(p) + "_" + std::to_string(j), TGenre::Image, {},
                                       p == 1 ? &PanelChienAvantEcart : &PanelChienApresEcart);
            c.visible = true;
        }
    DeclarerBoutonTexte(controles, PanelMainsOK, "PanelMainsOK", {329, 134, 131, 41}, "Times New Roman", 21).caption =
        "OK";
    // Top to bottom, the order Tab follows.
    DeclarerBoutonCouleur(controles, SBColor, {384, 188, 22, 22});
    DeclarerBoutonTexte(controles, buttonImprimerMains, "buttonImprimerMains", {329, 222, 131, 41}, "Times New Roman",
                        21);
    // Unlike the cards, the frames are not made visible here.
    for (int k = 1; k <= NB_CARTES_CHIEN; ++k) {
        auto& c =
            DeclarerControle(controles, cadreEcart[k], "cadreEcart" + std::to_string(k), TGenre::Cadre, {}, nullptr);
        c.couleurBord = JAUNE;
        c.epaisseurBord = 2;
    }
}

}  // namespace quarvel
