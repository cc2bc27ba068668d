// Whole deals through the driver, and a monkey at the controls: the
// invariants hold after every input, and every card played was legal.
#include <gtest/gtest.h>

#include <random>

#include "aides_jeu.h"
#include "partie/pilote.h"

using namespace quarvel;
using quarvel::test::JeuDeTest;

namespace {

// An independent statement of the rules of play: may seat s, in the trick
// as it stood in `d`, play the card `c`?
bool CarteLegale(const TDonne& d, TPosition s, const TCarte& c) {
    if (EstExcuse(c)) return true;
    std::vector<TCarte> table;
    for (int i = 0; i < d.nbCartesPli; ++i) table.push_back(d.pliEnCours[(d.entame - 1 + i) % 4 + 1]);
    const TCarte* entame = nullptr;
    int atoutMax = 0;
    for (const auto& t : table) {
        if (!entame && !EstExcuse(t)) entame = &t;
        if (EstAtoutVrai(t)) atoutMax = std::max(atoutMax, t.rang);
    }
    if (!entame) return true;
    bool aLaCouleur = false, aAtout = false, peutMonter = false;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& m = d.mains[s][k];
        if (!m.enMain) continue;
        aLaCouleur |= entame->couleur != ATOUT && m.couleur == entame->couleur;
        aAtout |= EstAtoutVrai(m);
        peutMonter |= EstAtoutVrai(m) && m.rang > atoutMax;
    }
    if (aLaCouleur) return c.couleur == entame->couleur;
    if (!aAtout) return true;
    if (!EstAtoutVrai(c)) return false;
    return !peutMonter || c.rang > atoutMax;
}

// The card a step put on the table, checked against the state before it.
void VerifierCartesJouees(const TDonne& avant, const TDonne& apres) {
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            if (avant.mains[s][k].enMain && !apres.mains[s][k].enMain && avant.mains[s][k] == apres.mains[s][k]) {
                ASSERT_TRUE(CarteLegale(avant, s, avant.mains[s][k]))
                    << "seat " << s << " played " << NomImageCarte(avant.mains[s][k]);
            }
}

// At the end of a deal every card was played once, in the history.
void VerifierFinDeDonne(const TJeu& jeu) {
    const auto& d = jeu.donne;
    ASSERT_EQ(d.numeroPli, 19);
    for (int s = 1; s <= 4; ++s) {
        std::array<int, 19> fois{};
        for (int p = 1; p <= NB_PLIS; ++p) ++fois[d.historiquePlis[p].emplacement[s]];
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            EXPECT_FALSE(d.mains[s][k].enMain);
            EXPECT_EQ(fois[k], 1) << "seat " << s << " slot " << k;
        }
    }
    EXPECT_EQ(d.demiPointsPreneur + d.demiPointsDefense, DEMI_POINTS_PAQUET);
    EXPECT_EQ(d.boutsPreneur + d.boutsDefense, 3);
    EXPECT_TRUE(jeu.fenetre.PanelResultat.visible);
}

struct Allure {
    int carte, attente;
};

class Simulation : public ::testing::TestWithParam<Allure> {};

// Thousands of deals: the natural auction and every contract forced on
// every seat in turn, so GARDE SANS, GARDE CONTRE and the user's discard
// all come up.
TEST_P(Simulation, InvariantsHoldOverThousandsOfDeals) {
    JeuDeTest t(12'345'678);
    test::PreparerFenetre(t.jeu, GetParam().carte, GetParam().attente);
    TPilote pilote(t.jeu);
    int jouees = 0;
    for (int n = 0; n < 2000; ++n) {
        NouvelleDonne(t.jeu, n % 7 == 3);
        if (n % 3 != 0) test::ForcerContrat(t.jeu, n % 4 + 1, (n / 4) % 4 + 1);
        for (int pas = 0;; ++pas) {
            ASSERT_LT(pas, 2000) << "deal " << n << " stuck";
            const TDonne avant = t.jeu.donne;
            const bool enchereFinie = avant.numeroPli == 0 && t.jeu.table.suite == TSuite::Attendue;
            if (!pilote.Pas()) break;
            if (enchereFinie && t.jeu.donne.numeroPli == 0) break;  // thrown in
            VerifierCartesJouees(avant, t.jeu.donne);
            const std::string erreurs = VerifierInvariants(t.jeu);
            ASSERT_EQ(erreurs, "") << "deal " << n << " step " << pas;
        }
        if (DonneFinie(t.jeu.donne)) {
            VerifierFinDeDonne(t.jeu);
            ++jouees;
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(jouees, 1300);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Allures, Simulation, ::testing::Values(Allure{1, 0}, Allure{200, 2000}),
                         [](const auto& info) {
                             return "Carte" + std::to_string(info.param.carte) + "Attente" +
                                    std::to_string(info.param.attente);
                         });
// clang-format on

// At every level (0: a store that never held one), the cards are legal, the
// log gains at most one entry per card, naming the seat that played it, and
// the learnt frequencies stay within their bounds.
class Niveaux : public ::testing::TestWithParam<int> {};

TEST_P(Niveaux, RulesKeepThePlayLegalAndTheLogTrue) {
    JeuDeTest t(33'000'000 + GetParam());
    test::PreparerFenetre(t.jeu);
    t.jeu.options.niveau = GetParam();
    t.jeu.options.optionAuMoinsUneMainDePrise = 1;
    TPilote pilote(t.jeu);
    const auto& journal = t.jeu.choix;
    int entrees = 0;
    for (int n = 0; n < 600; ++n) {
        NouvelleDonne(t.jeu, false);
        if (n % 2 == 1) test::ForcerContrat(t.jeu, n % 4 + 1, (n / 2) % 4 + 1);
        for (int pas = 0;; ++pas) {
            ASSERT_LT(pas, 2000) << "deal " << n << " stuck";
            const TDonne avant = t.jeu.donne;
            const int nbAvant = journal.nbJournal;
            if (!pilote.Pas()) break;
            VerifierCartesJouees(avant, t.jeu.donne);
            if (journal.nbJournal == nbAvant) continue;
            ASSERT_EQ(journal.nbJournal, nbAvant + 1) << "deal " << n;
            const TEntreeJournal e = journal.journalRegles[journal.nbJournal];
            EXPECT_TRUE(e.regle >= 1 && e.regle <= NB_REGLES && e.regle != 47) << e.regle;
            ASSERT_TRUE(e.siege >= 1 && e.siege <= 4);
            int jouees = 0;
            for (int k = 1; k <= NB_CARTES_MAIN; ++k)
                jouees += avant.mains[e.siege][k].enMain && !t.jeu.donne.mains[e.siege][k].enMain ? 1 : 0;
            EXPECT_EQ(jouees, 1) << "rule " << e.regle << " logged for seat " << e.siege << " in deal " << n;
            ++entrees;
        }
        ASSERT_EQ(t.jeu.donne.numeroPli, 19) << "deal " << n;
        for (int r = 1; r <= NB_FREQUENCES; ++r) {
            ASSERT_GE(t.jeu.options.frequences[r], 60);
            ASSERT_LE(t.jeu.options.frequences[r], 150);
        }
        if (HasFatalFailure()) return;
    }
    // Rules do retain cards at every level.
    EXPECT_GT(entrees, 600);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Regles, Niveaux, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "Niveau" + std::to_string(info.param); });
// clang-format on

// Random input in every phase: clicks on whatever is shown, keys, menu
// commands, timer ticks, new deals and replays at any moment. Nothing
// breaks, and the driver can always take the deal to its end.
TEST(Singe, RandomInputNeverBreaksTheDeal) {
    JeuDeTest t(40'000'000);
    test::PreparerFenetre(t.jeu, 1, 1000);
    t.plateforme.reponseOui = false;  // the quit command is answered No
    // The level menu may pick Expert (or its card advice): a couple of
    // samples per choice keep it in play without making the run long.
    t.jeu.reglagesExpert.budget = 2;
    auto& f = t.jeu.fenetre;
    TPilote pilote(t.jeu);
    std::mt19937 alea(20261218);
    auto tirer = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };

    std::vector<TMenuItem*> menus;
    std::function<void(TMenuItem*)> ramasser = [&](TMenuItem* m) {
        if (m->surClic) menus.push_back(m);
        for (auto* e : m->enfants) ramasser(e);
    };
    for (auto* m : f.barreMenus) ramasser(m);

    f.PanelLancement.surClic();
    int donnesFinies = 0;
    for (int n = 0; n < 30000; ++n) {
        const TDonne avant = t.jeu.donne;
        switch (tirer(8)) {
            case 0: {  // any shown, enabled control
                std::vector<TControle*> cibles;
                for (auto* c : f.controles) {
                    bool montre = c->visible && c->enabled;
                    for (auto* p = c->parent; p && montre; p = p->parent) montre = p->visible;
                    if (montre && (c->surClic || c->surEnfoncer)) cibles.push_back(c);
                }
                if (cibles.empty()) break;
                auto* c = cibles[tirer(static_cast<int>(cibles.size()))];
                if (c->surClic) c->surClic();
                else c->surEnfoncer();
                break;
            }
            case 1: f.FormClick(); break;
            case 2: f.FormKeyPress(" a\r\x1b"[tirer(4)]); break;
            case 3: {
                auto* m = menus[tirer(static_cast<int>(menus.size()))];
                if (m->enabled && m->visible) m->surClic();
                break;
            }
            case 4:
                for (auto* m : f.minuteries)
                    if (m->actif && tirer(2) == 0) {
                        m->surTick();
                        break;
                    }
                break;
            case 5:
                if (tirer(50) == 0) NouvelleDonne(t.jeu, tirer(2) == 0);
                break;
            default: pilote.Pas(); break;
        }
        VerifierCartesJouees(avant, t.jeu.donne);
        ASSERT_EQ(VerifierInvariants(t.jeu), "") << "input " << n;
        // Now and then the driver must be able to finish the deal.
        if (n % 500 == 499) {
            const TFinDonne fin = pilote.JouerDonne();
            const auto& d = t.jeu.donne;
            ASSERT_NE(fin, TFinDonne::Bloquee)
                << "input " << n << " pli " << d.numeroPli << " suite " << static_cast<int>(t.jeu.table.suite)
                << " chien " << t.jeu.table.chienAffiche << " ecart " << t.jeu.table.ecartEnCours << " humain "
                << t.jeu.table.humainPeutJouer << " joueur " << d.joueurCourant << " cartes " << d.nbCartesPli
                << " barre " << f.BarreEnchere.visible << " encheres " << t.jeu.contrat.nbEncheres << " pliAffiche "
                << t.jeu.table.pliAffiche;
            ASSERT_EQ(VerifierInvariants(t.jeu), "");
            if (fin == TFinDonne::Jouee) {
                VerifierFinDeDonne(t.jeu);
                ++donnesFinies;
            }
            NouvelleDonne(t.jeu, false);
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(donnesFinies, 10);
    EXPECT_FALSE(t.plateforme.ferme);
}

}  // namespace
