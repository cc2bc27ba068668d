// The texts follow the language chosen on the start-up window, and nothing
// of the game speaks before the choice.
#include <gtest/gtest.h>

#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/splash.h"
#include "partie/fenetres/textes_partie.h"
#include "ui/disposition.h"
#include "ui/etat_splash.h"
#include "ui/symboles.h"
#include "ui/textes.h"

namespace quarvel {
namespace {

std::string Langue(TLangue langue, std::string_view francais, std::string_view anglais) {
    return std::string(langue == TLangue::Francais ? francais : anglais);
}

// Every row of every table reaches its control, menu item or window, in the
// language of the moment; choosing the other language rewrites all of them.
void VerifierTables(TJeu& jeu, TLangue langue) {
    const TTablesTextes t = TablesTextes();
    for (const auto& b : t.bulles) {
        const TControle* c = jeu.fenetre.Controle(std::string(b.cle));
        ASSERT_NE(c, nullptr) << b.cle;
        EXPECT_EQ(c->hint, Langue(langue, b.francais, b.anglais)) << b.cle;
    }
    for (const auto& x : t.captions) {
        const TControle* c = jeu.fenetre.Controle(std::string(x.cle));
        ASSERT_NE(c, nullptr) << x.cle;
        EXPECT_EQ(c->caption, Langue(langue, x.francais, x.anglais)) << x.cle;
    }
    for (const auto& m : t.menus) {
        const TMenuItem* item = jeu.fenetre.Menu(std::string(m.cle));
        ASSERT_NE(item, nullptr) << m.cle;
        EXPECT_EQ(item->caption, Langue(langue, m.francais, m.anglais)) << m.cle;
    }
    for (const auto& f : t.fenetres)
        EXPECT_EQ(jeu.textes.Fenetre(f.fenetre, f.controle), Langue(langue, f.francais, f.anglais))
            << f.fenetre << "." << f.controle;
}

TEST(Textes, ChangerDeLangueReecritToutesLesTables) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    test::CreerFenetreBranchee(jeu);
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais, TLangue::Francais}) {
        SCOPED_TRACE(static_cast<int>(langue));
        jeu.options.langue = langue;
        ChargerTextes(jeu);
        VerifierTables(jeu, langue);
    }
}

// Spot checks against the wording the user reads, including the suit hints
// of the count cells made at run time.
TEST(Textes, TextesDesDeuxLangues) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    auto& f = jeu.fenetre;
    jeu.textes.dossierProgramme = "/opt/quarvel/";
    test::CreerFenetreBranchee(jeu);

    jeu.options.langue = TLangue::Francais;
    ChargerTextes(jeu);
    EXPECT_EQ(f.celluleCompte[1].hint, "Nombre de piques restant dehors");
    EXPECT_EQ(f.celluleCompte[2].hint, "Nombre de coeurs restant dehors");
    EXPECT_EQ(f.celluleCompte[3].hint, "Nombre de trèfles restant dehors");
    EXPECT_EQ(f.celluleCompte[4].hint, "Nombre de carreaux restant dehors");
    EXPECT_EQ(f.PanelLancement.caption, "Cliquez ici pour commencer à jouer !");
    EXPECT_EQ(f.ButtonGardeContre.caption, "GARDE CONTRE");
    EXPECT_EQ(jeu.textes.nomsPositions[1], "SUD");
    EXPECT_EQ(jeu.textes.msgQuitter, "Voulez-vous vraiment arrêter ?");
    EXPECT_EQ(jeu.textes.fichierAide, "/opt/quarvel/quarvelfr.html");
    EXPECT_EQ(jeu.textes.Fenetre("TfrmTousPlis"), "Voici les 18 plis de la partie !");
    EXPECT_EQ(jeu.textes.Fenetre("TfrmScoreDetaille", "panelPreneur"), "PRENEUR");

    jeu.options.langue = TLangue::Anglais;
    ChargerTextes(jeu);
    EXPECT_EQ(f.celluleCompte[1].hint, "Number of Spades outside");
    EXPECT_EQ(f.celluleCompte[2].hint, "Number of Hearts outside");
    EXPECT_EQ(f.celluleCompte[3].hint, "Number of Clubs outside");
    EXPECT_EQ(f.celluleCompte[4].hint, "Number of Diamonds outside");
    EXPECT_EQ(f.PanelLancement.caption, "Click here to start playing !");
    EXPECT_EQ(f.menuVoir.caption, "Sho&w/Hide");
    EXPECT_EQ(f.menuQuarvel.caption, "&Quarvel");
    EXPECT_EQ(f.ButtonPasse.caption, "PASS");
    EXPECT_EQ(jeu.textes.nomsPositions[4], "WEST");
    EXPECT_EQ(jeu.textes.nomsEncheres[3], "GUARD WITHOUT");
    EXPECT_EQ(jeu.textes.motConseil, "Advice");
    EXPECT_EQ(jeu.textes.msgABientot, "See you !!!");
    EXPECT_EQ(jeu.textes.fichierAide, "/opt/quarvel/quarvelus.html");
    EXPECT_EQ(jeu.textes.Fenetre("TfrmMains", "PanelEcart"), "THE DISCARD");
    EXPECT_EQ(jeu.textes.Fenetre("TfrmMains", "inconnu"), "");
    EXPECT_EQ(f.caption, "QUARVEL 99");
}

// Before the choice, or with a code that is neither French nor English, only
// the language-neutral texts are set and no message reaches the user.
class AvantLeChoix : public ::testing::TestWithParam<int> {};

TEST_P(AvantLeChoix, RienNeParle) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    auto& f = jeu.fenetre;
    jeu.options.langue = static_cast<TLangue>(GetParam());
    test::CreerFenetreBranchee(jeu);
    ChargerTextes(jeu);

    EXPECT_EQ(f.caption, "QUARVEL 99");
    EXPECT_EQ(f.menuQuarvel.caption, "&Quarvel");
    for (const TControle* b :
         {&f.ButtonPasse, &f.ButtonPrise, &f.ButtonGarde, &f.ButtonGardeSans, &f.ButtonGardeContre})
        EXPECT_EQ(b->caption, "") << b->nom;
    EXPECT_EQ(f.menuNewGame.caption, "");
    EXPECT_EQ(f.celluleCompte[1].hint, "");
    EXPECT_EQ(jeu.textes.fichierAide, "");
    EXPECT_EQ(jeu.textes.msgQuitter, "");

    f.info.caption = "avant";
    for (const auto& m : TablesTextes().messages) {
        EXPECT_EQ(Message(jeu, m.cle), "") << m.cle;
        MessageInfo(jeu, m.cle);
        MessageBoite(jeu, m.cle);
    }
    EXPECT_EQ(f.info.caption, "avant");
    EXPECT_TRUE(t.plateforme.messages.empty());

    AfficherAide(jeu);
    EXPECT_TRUE(t.plateforme.aides.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Langues, AvantLeChoix, ::testing::Values(0, 3, -1),
                         [](const auto& info) { return "langue" + std::to_string(info.index); });
// clang-format on

TEST(Textes, MessagesDuMomentDansLaLangueChoisie) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    for (TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        jeu.options.langue = langue;
        for (const auto& m : TablesTextes().messages)
            EXPECT_EQ(Message(jeu, m.cle), Langue(langue, m.francais, m.anglais));
    }
    jeu.options.langue = TLangue::Francais;
    MessageInfo(jeu, "msgAVousDeJouer");
    EXPECT_EQ(jeu.fenetre.info.caption, "A vous de jouer !");
    jeu.options.langue = TLangue::Anglais;
    MessageBoite(jeu, "msgExcuseInterdite");
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0], "You can't choose the Fool !");
    EXPECT_EQ(t.plateforme.titres[0], "QUARVEL 99");
}

// The start-up window at 1024 x 768: scaled by 1.28 like the main window and
// centred; a language button loads the texts and swaps the windows.
TEST(Splash, EchelleEtChoixDeLaLangue) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    auto& s = jeu.splash;
    BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}, .toutesLesFenetres = true});

    EXPECT_EQ(s.geometrie.largeur, 539);
    EXPECT_EQ(s.geometrie.hauteur, 393);
    EXPECT_EQ(s.geometrie.gauche, (1024 - 539) / 2);
    EXPECT_EQ(s.geometrie.haut, (768 - 393) / 2);
    EXPECT_EQ(s.PanelStartEnglish.geometrie.gauche, 271);   // 212 x 1.28
    EXPECT_EQ(s.PanelStartEnglish.geometrie.largeur, 225);  // 176 x 1.28
    EXPECT_EQ(s.PanelStartEnglish.taillePolice, 20);
    EXPECT_EQ(s.lblCompanyProduct.taillePolice, 41);
    EXPECT_EQ(s.lblCompanyProduct.caption, "QUARVEL 99");
    EXPECT_EQ(s.PanelStartFrench.caption, "Version française");
    EXPECT_EQ(s.PanelStartEnglish.caption, "English version");
    EXPECT_FALSE(jeu.fenetre.visible);

    // The settings are applied with the texts: a change of the record since
    // the main window's creation reaches the window.
    jeu.options.optionCouleurFondEcran = 0x00123456;
    s.visible = true;
    s.PanelStartEnglish.surClic();
    EXPECT_EQ(jeu.fenetre.couleur, 0x00123456);
    EXPECT_EQ(jeu.options.langue, TLangue::Anglais);
    EXPECT_FALSE(s.visible);
    EXPECT_TRUE(jeu.fenetre.visible);
    EXPECT_EQ(jeu.fenetre.PanelLancement.caption, "Click here to start playing !");
    AfficherAide(jeu);
    ASSERT_EQ(t.plateforme.aides.size(), 1u);
    EXPECT_EQ(t.plateforme.aides[0], "quarvelus.html");
}

// The help is opened from beside the program, else from where the game is
// installed; when neither can be read a box names both places, in the
// language of the game, and no help window opens.
struct TCasAide {
    const char* nom;
    TLangue langue;
    std::vector<std::string> absentes;
    std::string dossierAide;
    std::vector<std::string> ouvertes;
    std::string boite;  // empty when no box
};

class Aide : public ::testing::TestWithParam<TCasAide> {};

TEST_P(Aide, TrouveeOuSignalee) {
    const TCasAide& c = GetParam();
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    jeu.textes.dossierProgramme = "/build/";
    jeu.textes.dossierAide = c.dossierAide;
    test::CreerFenetreBranchee(jeu);
    jeu.options.langue = c.langue;
    ChargerTextes(jeu);
    t.plateforme.aidesAbsentes = {c.absentes.begin(), c.absentes.end()};
    jeu.fenetre.menuSommaire.surClic();
    EXPECT_EQ(t.plateforme.aides, c.ouvertes);
    if (c.boite.empty()) {
        EXPECT_TRUE(t.plateforme.messages.empty());
    } else {
        ASSERT_EQ(t.plateforme.messages, std::vector<std::string>{c.boite});
        EXPECT_EQ(t.plateforme.titres, std::vector<std::string>{"QUARVEL 99"});
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cas, Aide,
    ::testing::Values(
        TCasAide{"a_cote", TLangue::Francais, {}, "/usr/share/quarvel/", {"/build/quarvelfr.html"}, ""},
        TCasAide{"installee", TLangue::Anglais, {"/build/quarvelus.html"}, "/usr/share/quarvel/", {"/usr/share/quarvel/quarvelus.html"},
                 ""},
        TCasAide{"nulle_part",
                 TLangue::Francais,
                 {"/build/quarvelfr.html", "/usr/share/quarvel/quarvelfr.html"},
                 "/usr/share/quarvel/",
                 {},
                 "Le fichier d'aide est introuvable :\n/build/quarvelfr.html\n/usr/share/quarvel/quarvelfr.html"},
        TCasAide{"sans_dossier_installe", TLangue::Anglais, {"/build/quarvelus.html"}, "", {},
                 "The help file cannot be found:\n/build/quarvelus.html"}),
    [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// The symbol-font captions of the design come out as Unicode symbols.
TEST(Symboles, CaracteresDesPolicesSymboles) {
    EXPECT_EQ(CaractereSymbole("Symbol", 'D'), "Δ");
    for (auto [police, c] : {std::pair{"Wingdings", 'x'},
                             {"Wingdings", '\xE7'},
                             {"Wingdings", '\xE8'},
                             {"Wingdings 3", 'u'},
                             {"Webdings", ':'}})
        EXPECT_GT(static_cast<unsigned char>(CaractereSymbole(police, c)[0]), 0x7F) << police << " " << c;
    EXPECT_EQ(CaractereSymbole("Times New Roman", 'x'), "x");
}

}  // namespace
}  // namespace quarvel
