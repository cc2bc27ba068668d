// The simulator's command line: one mode, its own options only, values in
// their bounds; the usage lists for each mode exactly its options.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ai/expert.h"
#include "tools/sim/ligne_commande.h"

using namespace quarvel::sim;

namespace {

// Feeds argument lists to the simulator's command-line parser and checks the chosen mode, the
// exact error text or the fields filled in. A table of rows runs through one parameterized test,
// and Lire puts the program name in front of each list. Plain tests then look at stored values,
// the usage and help texts, and a small option table built here. That table borrows two readers
// from Options() by index, so it depends on the order of the real table. Error and usage strings
// are compared whole, so rewording a message means changing its expected text here too.
struct TCas {
    const char* nom;
    std::vector<const char*> arguments;
    const char* erreur;  // nullptr when the line is good
    // Left out of the rows that expect an error, since the mode is compared on good lines alone.
    TMode mode = ModeAucun;
};

// The list is taken by value, so putting the name in front leaves the caller's row as it was.
bool Lire(std::span<const TOption> options, std::vector<const char*> arguments, TLigneCommande& l,
          std::string& erreur) {
    // The parser takes the argc/argv form, whose slot 0 is the program name: {"--help"} is passed
    // as two entries, and an empty list as one, which must give "no mode given".
    arguments.insert(arguments.begin(), "quarvel-sim");
    return LireLigneCommande(options, static_cast<int>(arguments.size()), arguments.data(), l, erreur);
}

// Binds TCas as the parameter type and adds no setup. Its cases run under the instantiation's
// prefix, as Cas/LigneCommande, apart from the plain TEST cases that share the suite name without
// using this class.
class LigneCommande : public ::testing::TestWithParam<TCas> {};

TEST_P(LigneCommande, UnModeEtSesOptions) {
    const TCas& c = GetParam();
    TLigneCommande l;
    std::string erreur;
    const bool bonne = Lire(Options(), c.arguments, l, erreur);
    // A row with an error text must be refused with exactly that text: "--donnes 3 --donnes 4" has
    // to give "--donnes given twice", not just any failure.
    if (c.erreur) {
        EXPECT_FALSE(bonne);
        EXPECT_EQ(erreur, c.erreur);
    } else {
        // The parser's own message is printed when a line that should pass is refused.
        EXPECT_TRUE(bonne) << erreur;
        EXPECT_EQ(l.mode, c.mode);
    }
}

// clang-format off
const TCas kCas[] = {
    {"generer", {"--generer", "5", "--force", "6", "--json"}, nullptr, ModeGenerer},
    {"donnes", {"--niveau", "4", "--donnes", "3", "--horloge", "0", "--au-moins-une-prise"}, nullptr, ModeDonnes},
    {"meme_mode_deux_fois", {"--donnes", "3", "--donnes", "4"}, "--donnes given twice"},
    {"option_deux_fois", {"--donnes", "3", "--niveau", "2", "--niveau", "3"}, "--niveau given twice"},
    {"interrupteur_deux_fois", {"--generer", "3", "--json", "--json"}, "--json given twice"},
    {"aide_deux_fois", {"--help", "--help"}, "--help given twice"},
    {"aide", {"--help"}, nullptr, ModeAide},
    {"version", {"--version"}, nullptr, ModeVersion},
    {"deux_modes", {"--donnes", "5", "--generer", "5"}, "two modes at once: --donnes and --generer"},
    {"aide_et_mode", {"--generer", "5", "--help"}, "two modes at once: --generer and --help"},
    {"niveau_hors_des_donnes", {"--generer", "5", "--niveau", "2"}, "--niveau does not apply to --generer"},
    {"option_avec_l_aide", {"--help", "--json"}, "--json does not apply to --help"},
    {"sans_mode", {"--json"}, "no mode given"},
    {"rien", {}, "no mode given"},
    {"inconnue", {"--donnes", "5", "--vite"}, "unknown argument --vite"},
    {"hors_bornes", {"--donnes", "5", "--niveau", "6"}, "--niveau expects a number from 1 to 5"},
    {"pas_un_nombre", {"--generer", "5x"}, "--generer expects a number from 1 to 100000000"},
    {"valeur_manquante", {"--generer"}, "--generer expects N"},
    {"tournoi", {"--tournoi", "--niveaux", "4,1", "--donnes", "20", "--fils", "2"}, nullptr, ModeTournoi},
    {"tournoi_sans_niveaux", {"--tournoi", "--donnes", "20"}, "--tournoi needs --niveaux A,B and --donnes N"},
    {"niveaux_mal_ecrits", {"--tournoi", "--niveaux", "4", "--donnes", "2"}, "--niveaux expects two levels A,B from 1 to 5"},
    {"fils_des_donnes", {"--donnes", "5", "--niveau", "5", "--fils", "2"}, nullptr, ModeDonnes},
    {"fils_hors_du_jeu", {"--generer", "5", "--fils", "2"}, "--fils does not apply to --generer"},
    {"tournoi_apres_donnes", {"--donnes", "10", "--niveaux", "2,3", "--tournoi"}, nullptr, ModeTournoi},
    {"niveau_hors_du_tournoi", {"--tournoi", "--donnes", "5", "--niveaux", "1,2", "--niveau", "2"}, "--niveau does not apply to --tournoi"},
    {"niveaux_hors_du_tournoi", {"--donnes", "5", "--niveaux", "1,2"}, "--niveaux does not apply to --donnes"},
    {"tournoi_et_generer", {"--tournoi", "--generer", "5"}, "two modes at once: --tournoi and --generer"},
    {"niveaux_hors_bornes", {"--tournoi", "--niveaux", "1,6"}, "--niveaux expects two levels A,B from 1 to 5"},
    {"adversaires_deux_niveaux", {"--tournoi", "--niveaux", "4,4", "--donnes", "2", "--adversaires", "4,5"}, nullptr, ModeTournoi},
    {"adversaires_hors_bornes", {"--tournoi", "--niveaux", "4,4", "--donnes", "2", "--adversaires", "4,6"}, "--adversaires expects a level C or two levels C,D from 1 to 5"},
    {"adversaires_mal_ecrits", {"--tournoi", "--niveaux", "4,4", "--donnes", "2", "--adversaires", "4,"}, "--adversaires expects a level C or two levels C,D from 1 to 5"},
    {"voyant", {"--tournoi", "--niveaux", "5,4", "--donnes", "2", "--voyant"}, nullptr, ModeTournoi},
    {"voyant_hors_du_tournoi", {"--donnes", "5", "--niveau", "5", "--voyant"}, "--voyant does not apply to --donnes"},
    {"horloge_d_un_jour", {"--generer", "1", "--horloge", "86400000"}, "--horloge expects a number from 0 to 86399999"},
};
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, LigneCommande, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

TEST(LigneCommande, LesValeursArriventDansLesChamps) {
    TLigneCommande l;
    std::string erreur;
    // Stops the test on a refusal, because the field checks below mean nothing after a failed
    // read.
    ASSERT_TRUE(
        Lire(Options(),
             {"--donnes", "12", "--niveau", "3", "--force", "5", "--horloge", "42", "--au-moins-une-prise", "--json"},
             l, erreur))
        << erreur;
    EXPECT_EQ(l.nombre, 12);
    EXPECT_EQ(l.niveau, 3);
    EXPECT_EQ(l.force, 5);
    // 0 is an accepted --horloge value, so a flag of its own tells that a time was given.
    EXPECT_TRUE(l.horlogeFixee);
    EXPECT_EQ(l.horloge, 42);
    EXPECT_TRUE(l.auMoinsUnePrise);
    EXPECT_TRUE(l.json);
}

// One opponents' level serves both arms; two give each arm its own.
TEST(LigneCommande, LesAdversairesDeChaqueBras) {
    // "3" must fill both fields with 3, while "5,1" shows that the pair keeps its written order
    // and is not sorted.
    for (const auto& [texte, c, d] : {std::tuple{"3", 3, 3}, std::tuple{"4,5", 4, 5}, std::tuple{"5,1", 5, 1}}) {
        // Made anew in each round, so a level left by the previous text cannot satisfy the checks.
        TLigneCommande l;
        std::string erreur;
        ASSERT_TRUE(
            Lire(Options(), {"--tournoi", "--niveaux", "4,4", "--donnes", "2", "--adversaires", texte}, l, erreur))
            << erreur;
        EXPECT_EQ(l.adversaires, c) << texte;
        EXPECT_EQ(l.adversairesB, d) << texte;
    }
}

// Pins the line breaks and indentation as well as the options. An option serving several modes is
// listed under each of them, as --json is under three.
TEST(LigneCommande, LUsageDonneAChaqueModeSesOptions) {
    EXPECT_EQ(Usage(),
              "usage: quarvel-sim --generer N [--force 1..6] [--au-moins-une-prise]\n"
              "                   [--horloge MS] [--json]\n"
              "       quarvel-sim --donnes N [--niveau 1..5] [--budget N] [--fils N]\n"
              "                   [--force 1..6] [--au-moins-une-prise] [--poignee]\n"
              "                   [--horloge MS] [--json]\n"
              "       quarvel-sim --tournoi [--donnes N] [--niveaux A,B] [--adversaires C[,D]]\n"
              "                   [--budget N] [--fils N] [--sans-apprentissage] [--voyant]\n"
              "                   [--force 1..6] [--horloge MS] [--json]\n"
              "       quarvel-sim --help\n"
              "       quarvel-sim --version\n");
}

// The help tells the budget Expert really plays with when none is given.
TEST(LigneCommande, LAideDonneLeBudgetParDefaut) {
    const std::string aide = Aide();
    // The leading newline ties the match to the start of a line, and + 1 steps past it. When
    // nothing is found, npos + 1 wraps round to 0, which is what the next check catches.
    const auto ligne = aide.find("\n  --budget N") + 1;
    ASSERT_NE(ligne, 0u);
    const std::string texte = aide.substr(ligne, aide.find('\n', ligne) - ligne);
    // Built from the constant itself, so the help cannot drift from it; the closing parenthesis
    // keeps a longer number with the same first digits from matching.
    EXPECT_NE(texte.find("(default " + std::to_string(quarvel::BUDGET_EXPERT_DEFAUT) + ")"), std::string::npos)
        << texte;
    EXPECT_EQ(TLigneCommande{}.budget, 0) << "0 stands for Expert's own default";
}

// A mode option that also applies to another mode (a count of deals for a
// mode that plays several series, say) is a plain option of that mode when
// both are given, and still a mode of its own alone.
bool LireSerie(std::string_view texte, TLigneCommande& l, std::string& attendu) {
    // Borrows the json field to hold the result. "non" returns false, and the text put in attendu
    // ends the message: "--serie expects oui".
    l.json = texte == "oui";
    attendu = "oui";
    return l.json;
}
// Modes are combined as bits in the table's masks, so this one needs a bit that the other modes
// there do not use.
constexpr TMode kSeries = static_cast<TMode>(1u << 8);
// clang-format off
const TOption kTable[] = {
    {"--donnes", "N", ModeDonnes, ModeDonnes | kSeries, Options()[1].lire, ""},
    {"--series", "", kSeries, kSeries, [](std::string_view, TLigneCommande&, std::string&) { return true; }, ""},
    {"--generer", "N", ModeGenerer, ModeGenerer, Options()[0].lire, ""},
    {"--serie", "oui", ModeAucun, kSeries, LireSerie, ""},
};
// clang-format on

TEST(LigneCommande, UneOptionDeModeSertUnAutreMode) {
    TLigneCommande l;
    std::string erreur;
    // --donnes comes first yet does not become the mode: its mask includes kSeries, so it yields
    // to --series and still stores its 7.
    ASSERT_TRUE(Lire(kTable, {"--donnes", "7", "--series", "--serie", "oui"}, l, erreur)) << erreur;
    EXPECT_EQ(l.mode, kSeries);
    EXPECT_EQ(l.nombre, 7);
    // The same l is read into again, so the mode must go from kSeries back to ModeDonnes.
    ASSERT_TRUE(Lire(kTable, {"--donnes", "7"}, l, erreur)) << erreur;
    EXPECT_EQ(l.mode, ModeDonnes);
    // Without --series, --donnes is the mode again, and the mask of --serie does not include it.
    EXPECT_FALSE(Lire(kTable, {"--donnes", "7", "--serie", "oui"}, l, erreur));
    EXPECT_EQ(erreur, "--serie does not apply to --donnes");
    EXPECT_FALSE(Lire(kTable, {"--series", "--serie", "non"}, l, erreur));
    EXPECT_EQ(erreur, "--serie expects oui");
    // Neither mask includes the other's mode, so neither can become a plain option and the two
    // clash.
    EXPECT_FALSE(Lire(kTable, {"--series", "--generer", "2"}, l, erreur));
    EXPECT_EQ(erreur, "two modes at once: --series and --generer");
    // --donnes shows twice, as a mode and as an option in brackets under --series; --serie, whose
    // own mode is ModeAucun, gets no line of its own.
    EXPECT_EQ(Usage(kTable),
              "usage: quarvel-sim --donnes N\n"
              "       quarvel-sim --series [--donnes N] [--serie oui]\n"
              "       quarvel-sim --generer N\n");
}

}  // namespace
