// The help pages tell the game as the user sees it: every menu item, tool
// bar button and window button by the label it bears in the page's
// language; and both pages say the same things, section for section.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "partie/fenetres/textes_partie.h"
#include "ui/etat_quarvel.h"
#include "ui/textes.h"

namespace quarvel {
namespace {

std::string LirePage(TLangue langue) {
    const std::string chemin = std::string(QUARVEL_AIDE_SOURCES) + NomFichierAide(langue);
    std::ifstream f(chemin, std::ios::binary);
    EXPECT_TRUE(f) << chemin;
    std::ostringstream texte;
    texte << f.rdbuf();
    return texte.str();
}

// A menu caption as the menu shows it, without the access letter's mark.
std::string SansMarque(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

bool Contient(const std::string& page, const std::string& texte) { return page.find(texte) != std::string::npos; }

// Each menu of the bar is a heading of "the menus"; each of its items, and
// each item of a submenu, is named in bold.
void VerifierMenu(const std::string& page, const TMenuItem& m, bool barre) {
    if (m.nom == "-") return;
    const std::string nom = SansMarque(m.caption);
    ASSERT_FALSE(nom.empty()) << m.nom;
    const std::string attendu = barre ? "<h3>" + nom + "</h3>" : "<b>" + nom + "</b>";
    EXPECT_TRUE(Contient(page, attendu)) << m.nom << ": " << attendu;
    for (const TMenuItem* enfant : m.enfants) VerifierMenu(page, *enfant, false);
}

class PageAide : public ::testing::TestWithParam<TLangue> {};

TEST_P(PageAide, NommeChaqueCommandeCommeLeJeuLaMontre) {
    test::JeuDeTest t;
    auto& jeu = t.jeu;
    test::CreerFenetreBranchee(jeu);
    jeu.options.langue = GetParam();
    ChargerTextes(jeu);
    const std::string page = LirePage(GetParam());
    ASSERT_FALSE(page.empty());

    for (const TMenuItem* m : jeu.fenetre.barreMenus) VerifierMenu(page, *m, true);
    // The tool bar's buttons by their hints, the names the user reads.
    for (const auto& l : boutonsOutils) {
        const std::string& bulle = (jeu.fenetre.*l.membre).hint;
        ASSERT_FALSE(bulle.empty()) << l.nom;
        EXPECT_TRUE(Contient(page, "<b>" + bulle + "</b>")) << l.nom << ": " << bulle;
    }
    // The buttons of every window by their captions (the pictured ones bear
    // none).
    for (TFenetre* fenetre : jeu.Fenetres())
        for (const TControle* c : fenetre->controles) {
            if (c->genre != TGenre::Bouton || c->caption.empty()) continue;
            EXPECT_TRUE(Contient(page, c->caption)) << fenetre->nom << "." << c->nom << ": " << c->caption;
        }
}

INSTANTIATE_TEST_SUITE_P(Langues, PageAide, ::testing::Values(TLangue::Francais, TLangue::Anglais),
                         [](const auto& i) { return i.param == TLangue::Francais ? "francais" : "anglais"; });

// The tags that shape a page: headings with their anchors, paragraphs, list
// items, rows, bold names and keys.
std::vector<std::string> Squelette(const std::string& page) {
    static const std::regex balise(R"(<(h[1-3]|p|ul|ol|li|table|tr|b|span)\b[^>]*>)");
    std::vector<std::string> s;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), balise); it != std::sregex_iterator(); ++it)
        s.push_back(it->str());
    return s;
}

std::set<std::string> Captures(const std::string& page, const std::regex& motif) {
    std::set<std::string> s;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), motif); it != std::sregex_iterator(); ++it)
        s.insert((*it)[1].str());
    return s;
}

// What one page tells, the other tells too, in the same place: a section,
// a paragraph or a list item added to one language only is caught. Every
// link of the contents leads to a section of its own page.
TEST(PagesAide, LesDeuxLanguesDisentLesMemesChoses) {
    const std::string fr = LirePage(TLangue::Francais), en = LirePage(TLangue::Anglais);
    ASSERT_FALSE(fr.empty());
    ASSERT_FALSE(en.empty());
    EXPECT_EQ(Squelette(fr), Squelette(en));

    const std::regex lien(R"(href="#([^"]+)\")"), cible(R"(id="([^"]+)\")");
    for (const std::string* page : {&fr, &en}) {
        const std::set<std::string> liens = Captures(*page, lien), cibles = Captures(*page, cible);
        EXPECT_FALSE(liens.empty());
        EXPECT_EQ(liens, cibles);
    }
}

}  // namespace
}  // namespace quarvel
