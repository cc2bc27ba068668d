// The simulator's command line: one table of options, each naming the modes
// it applies to. A new mode is a row that chooses it plus the rows of its
// options; the usage, the help and every check follow from the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quarvel::sim {

// One bit per mode, so that an option can name several.
enum TMode : unsigned {
    ModeAucun = 0,
    ModeAide = 1u << 0,
    ModeVersion = 1u << 1,
    ModeGenerer = 1u << 2,
    ModeDonnes = 1u << 3,
    ModeTournoi = 1u << 4,
};

struct TLigneCommande {
    TMode mode = ModeAucun;
    int nombre = 0;  // N of the mode
    int force = 2;   // optionForceMain
    int niveau = 0;  // 1..5 (5 Expert), 0 the default level
    bool auMoinsUnePrise = false;
    bool poignee = false;  // seat 1 declares the highest handful it may
    bool horlogeFixee = false;
    std::int64_t horloge = 0;  // ms after midnight of the first reading
    bool json = false;
    // --tournoi
    int niveauA = 0, niveauB = 0;    // --niveaux A,B: seat 1's two levels
    int adversaires = 4;             // --adversaires C[,D]: the other seats' level with A
    int adversairesB = 4;            // and with B (C when D is not given)
    int fils = 0;                    // --fils N: threads, 0 the CPUs the process may use
    bool sansApprentissage = false;  // the frequencies stay as they start
    int budget = 0;                  // --budget N: Expert's samples per choice, 0 its default
    bool voyant = false;             // --voyant: seat 1 at Expert sees every hand and the dog
};

// An option that chooses a mode also applies to it. When it applies to
// another mode as well and that mode is chosen beside it, it is a plain
// option of that mode and chooses nothing.
struct TOption {
    std::string_view nom;     // "--niveau"
    std::string_view valeur;  // its value in the usage ("1..4"); empty for a switch
    TMode choisit;            // the mode it chooses, or ModeAucun
    unsigned modes;           // the modes it applies to
    // Reads the value that follows the option (nothing for a switch) into
    // the command line; false, with what was expected, when it is not valid.
    bool (*lire)(std::string_view texte, TLigneCommande& l, std::string& attendu);
    std::string_view aide;  // its line in --help
};

// The simulator's options, modes first, in the order of the usage.
std::span<const TOption> Options();

// false with a message on a bad command line: an unknown option, a bad
// value, no mode or two, an option that does not apply to the mode.
bool LireLigneCommande(std::span<const TOption> options, int argc, const char* const* argv, TLigneCommande& l,
                       std::string& erreur);
bool LireLigneCommande(int argc, const char* const* argv, TLigneCommande& l, std::string& erreur);

// One line per mode with the options that apply to it.
std::string Usage(std::span<const TOption> options);
std::string Usage();
// The usage, then one line per option.
std::string Aide();

}  // namespace quarvel::sim
