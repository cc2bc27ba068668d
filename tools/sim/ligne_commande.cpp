/*
 * Turns the command line into a TLigneCommande from one table, kOptions, which gives each option
 * its name, value, chosen mode, the modes it applies to, its reader and its help text.
 * LireLigneCommande works in three passes: it reads the values into the structure, settles on one
 * mode, then checks every option against that mode. Usage and Aide are written from the same
 * table, so a new row is parsed and documented at once. On failure `erreur` holds the message and
 * the structure may be partly filled.
 */
#include "ligne_commande.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <vector>

#include "game/hasard.h"

namespace quarvel::sim {

namespace {

// A whole number from min to max written into the field.
template <auto champ, std::int64_t min, std::int64_t max>
bool Nombre(std::string_view texte, TLigneCommande& l, std::string& attendu) {
    // from_chars takes no leading space or plus sign, and the end pointer must reach the end of
    // the text, so "12x" and an empty value are both refused. The range is tested on 64 bits
    // before the cast, so min and max must fit the type of the field.
    std::int64_t v = 0;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (r.ec != std::errc() || r.ptr != texte.data() + texte.size() || v < min || v > max) {
        attendu = "a number from " + std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    l.*champ = static_cast<std::remove_reference_t<decltype(l.*champ)>>(v);
    return true;
}

// The field is a template argument, so one body gives every switch a reader with the signature the
// table wants. It ignores the text and cannot fail.
template <auto champ> bool Interrupteur(std::string_view, TLigneCommande& l, std::string&) {
    l.*champ = true;
    return true;
}

// For options whose whole effect is the mode they choose: there is no value to store.
bool Rien(std::string_view, TLigneCommande&, std::string&) { return true; }

bool Horloge(std::string_view texte, TLigneCommande& l, std::string& attendu) {
    // Midnight is 0, a valid start, so a zero cannot stand for "no clock given" and a flag of its
    // own is needed.
    l.horlogeFixee = true;
    return Nombre<&TLigneCommande::horloge, 0, HorlogePasAPas::kJour - 1>(texte, l, attendu);
}

// --niveaux A,B: two levels from 1 to 4.
bool Niveaux(std::string_view texte, TLigneCommande& l, std::string& attendu) {
    attendu = "two levels A,B from 1 to 5";
    const auto virgule = texte.find(',');
    if (virgule == std::string_view::npos) return false;
    // The message of each half is dropped, so that the user reads the form of the whole value.
    // "3,4,5" fails too: the second half is "4,5", which is not a number to its end.
    std::string rien;
    return Nombre<&TLigneCommande::niveauA, 1, 5>(texte.substr(0, virgule), l, rien) &&
           Nombre<&TLigneCommande::niveauB, 1, 5>(texte.substr(virgule + 1), l, rien);
}

// --adversaires C or C,D: the other seats' level with A, and with B when it
// differs, so that seat 1 against two tables is one paired match.
bool Adversaires(std::string_view texte, TLigneCommande& l, std::string& attendu) {
    attendu = "a level C or two levels C,D from 1 to 5";
    const auto virgule = texte.find(',');
    std::string rien;
    // Without a comma `virgule` is npos and substr takes the whole text: "4" sets both levels to
    // 4, "4,5" sets 4 and 5, and "4," fails on its empty second half.
    if (!Nombre<&TLigneCommande::adversaires, 1, 5>(texte.substr(0, virgule), l, rien)) return false;
    if (virgule == std::string_view::npos) {
        l.adversairesB = l.adversaires;
        return true;
    }
    return Nombre<&TLigneCommande::adversairesB, 1, 5>(texte.substr(virgule + 1), l, rien);
}

// Modes are bits, so that one mask can list all those an option applies to.
constexpr unsigned kJeu = ModeGenerer | ModeDonnes;
constexpr unsigned kTous = kJeu | ModeTournoi;

// clang-format off
constexpr TOption kOptions[] = {
    {"--generer", "N", ModeGenerer, ModeGenerer, Nombre<&TLigneCommande::nombre, 1, 100'000'000>,
     "N deals from the deal generator, no auction nor play"},
    {"--donnes", "N", ModeDonnes, ModeDonnes | ModeTournoi, Nombre<&TLigneCommande::nombre, 1, 100'000'000>,
     "N whole deals, every seat played by the computer"},
    {"--tournoi", "", ModeTournoi, ModeTournoi, Rien,
     "a duplicate match: each deal played twice, seat 1 at levels A then B"},
    {"--help", "", ModeAide, ModeAide, Rien, "this help"},
    {"--version", "", ModeVersion, ModeVersion, Rien, "the version"},
    {"--niveau", "1..5", ModeAucun, ModeDonnes, Nombre<&TLigneCommande::niveau, 1, 5>,
     "the computer players' strength, 5 Expert (default: the game's)"},
    {"--niveaux", "A,B", ModeAucun, ModeTournoi, Niveaux, "seat 1's two levels in a match"},
    {"--adversaires", "C[,D]", ModeAucun, ModeTournoi, Adversaires,
     "the other seats' level in a match (default 4), D with B"},
    {"--budget", "N", ModeAucun, ModeDonnes | ModeTournoi, Nombre<&TLigneCommande::budget, 1, 100'000>,
     "Expert's samples per choice (default 256)"},
    {"--fils", "N", ModeAucun, ModeDonnes | ModeTournoi, Nombre<&TLigneCommande::fils, 1, 256>,
     "threads of Expert or of a match (default: the CPUs it may use); the figures do not depend on it"},
    {"--sans-apprentissage", "", ModeAucun, ModeTournoi, Interrupteur<&TLigneCommande::sansApprentissage>,
     "the learnt frequencies stay at their defaults in a match"},
    {"--voyant", "", ModeAucun, ModeTournoi, Interrupteur<&TLigneCommande::voyant>,
     "seat 1 at Expert sees every hand and the dog: what the hidden cards cost it"},
    {"--force", "1..6", ModeAucun, kTous, Nombre<&TLigneCommande::force, 1, 6>,
     "forced strength of seat 1's hand (default 2)"},
    {"--au-moins-une-prise", "", ModeAucun, kJeu, Interrupteur<&TLigneCommande::auMoinsUnePrise>,
     "refuse deals where nobody can bid"},
    {"--poignee", "", ModeAucun, ModeDonnes, Interrupteur<&TLigneCommande::poignee>,
     "seat 1 declares the highest handful it may"},
    {"--horloge", "MS", ModeAucun, kTous, Horloge,
     "clock from MS ms after midnight, +1 ms a reading"},
    {"--json", "", ModeAucun, kTous, Interrupteur<&TLigneCommande::json>, "one JSON line per deal"},
};
// clang-format on

const TOption* Chercher(std::span<const TOption> options, std::string_view nom) {
    // Names match in full only, with no abbreviation and no "--name=value". The pointer leads into
    // the table itself, which lets the caller recognise a repeated option by comparing pointers.
    for (const TOption& o : options)
        if (o.nom == nom) return &o;
    return nullptr;
}

// The option that chose `mode` on this command line (for the messages).
const TOption* QuiChoisit(const std::vector<const TOption*>& donnees, TMode mode) {
    for (const TOption* o : donnees)
        if (o->choisit == mode) return o;
    return nullptr;
}

}  // namespace

std::span<const TOption> Options() { return kOptions; }

bool LireLigneCommande(std::span<const TOption> options, int argc, const char* const* argv, TLigneCommande& l,
                       std::string& erreur) {
    // 1. Every argument is an option of the table, with its value if it takes one.
    std::vector<const TOption*> donnees;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const TOption* o = Chercher(options, a);
        if (!o) {
            erreur = "unknown argument " + std::string(a);
            return false;
        }
        // The second value would silently win over the first.
        if (std::find(donnees.begin(), donnees.end(), o) != donnees.end()) {
            erreur = std::string(a) + " given twice";
            return false;
        }
        std::string attendu;
        const bool avecValeur = !o->valeur.empty();
        // Must come before the value is read below, which moves `i` on to the next argument.
        if (avecValeur && i + 1 >= argc) {
            erreur = std::string(a) + " expects " + std::string(o->valeur);
            return false;
        }
        // The next argument is taken as the value whatever it looks like: "--budget --json" fails
        // as a bad number, not as a missing one.
        if (!o->lire(avecValeur ? std::string_view(argv[++i]) : std::string_view(), l, attendu)) {
            erreur = std::string(a) + " expects " + attendu;
            return false;
        }
        donnees.push_back(o);
    }
    // 2. One mode. An option that also applies to another chosen mode is an
    //    option of that mode.
    std::vector<const TOption*> choix;
    for (const TOption* o : donnees) {
        // Options that choose no mode have no say here, and a mode already kept is not kept twice.
        if (o->choisit == ModeAucun || QuiChoisit(choix, o->choisit)) continue;
        // In "--tournoi --niveaux 3,4 --donnes 100", --donnes also applies to a match and gives
        // way, while --tournoi does not apply to --donnes and stays. With --generer and --donnes
        // neither gives way, which is the error below. Two modes that each listed the other would
        // both give way and leave none.
        bool cede = false;
        for (const TOption* autre : donnees)
            cede |= autre->choisit != ModeAucun && autre->choisit != o->choisit && (o->modes & autre->choisit);
        if (!cede) choix.push_back(o);
    }
    if (choix.empty()) {
        erreur = "no mode given";
        return false;
    }
    if (choix.size() > 1) {
        erreur = "two modes at once: " + std::string(choix[0]->nom) + " and " + std::string(choix[1]->nom);
        return false;
    }
    l.mode = choix[0]->choisit;
    // The readers refuse 0, so 0 can mean "not given". Testing niveauA is enough, since Niveaux
    // sets both levels or fails.
    if (l.mode == ModeTournoi && (l.niveauA == 0 || l.nombre == 0)) {
        erreur = "--tournoi needs --niveaux A,B and --donnes N";
        return false;
    }
    // 3. Every option applies to that mode.
    for (const TOption* o : donnees)
        if (!(o->modes & l.mode)) {
            // For example --poignee with --generer, which plays no cards, or --json with --help.
            erreur = std::string(o->nom) + " does not apply to " + std::string(choix[0]->nom);
            return false;
        }
    return true;
}

bool LireLigneCommande(int argc, const char* const* argv, TLigneCommande& l, std::string& erreur) {
    return LireLigneCommande(Options(), argc, argv, l, erreur);
}

std::string Usage(std::span<const TOption> options) {
    constexpr std::string_view debut = "usage: ", programme = "quarvel-sim";
    // 7 + 11 + 1 = 19 spaces, the column of the first option.
    const std::string retrait(debut.size() + programme.size() + 1, ' ');
    std::string s;
    for (const TOption& mode : options) {
        if (mode.choisit == ModeAucun) continue;
        std::string ligne = std::string(s.empty() ? debut : std::string_view("       ")) + std::string(programme);
        auto ajouter = [&](std::string morceau) {
            // Wraps before a piece that would take the line past 79 characters. The new line
            // starts with 18 spaces, because the space put before each piece makes the nineteenth.
            if (ligne.size() + 1 + morceau.size() > 79) {
                s += ligne + '\n';
                ligne = retrait.substr(1);
            }
            ligne += ' ' + morceau;
        };
        ajouter(std::string(mode.nom) + (mode.valeur.empty() ? "" : " " + std::string(mode.valeur)));
        for (const TOption& o : options)
            if (&o != &mode && (o.modes & mode.choisit))
                ajouter('[' + std::string(o.nom) + (o.valeur.empty() ? "" : " " + std::string(o.valeur)) + ']');
        s += ligne + '\n';
    }
    return s;
}

std::string Usage() { return Usage(Options()); }

std::string Aide() {
    std::string s = Usage() +
                    "\nPlays the game's core without a window, with settings held in memory:\n"
                    "your settings and running scores are never touched.\n\n";
    for (const TOption& o : Options()) {
        std::string gauche = "  " + std::string(o.nom) + (o.valeur.empty() ? "" : " " + std::string(o.valeur));
        // Help texts start at column 24: "  --json", 8 characters, gets 16 spaces. A longer left
        // side still keeps one space before its text.
        gauche.resize(std::max<std::size_t>(gauche.size() + 1, 24), ' ');
        s += gauche + std::string(o.aide) + '\n';
    }
    return s;
}

}  // namespace quarvel::sim
