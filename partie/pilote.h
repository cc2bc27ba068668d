// A headless player of whole deals: it drives the same procedures as the
// window, fires the timers of every window on a virtual clock and
// gives seat 1 the computer's own choices. Tests, the simulator and the
// benchmarks use it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/plateforme.h"

namespace quarvel {

struct TJeu;
struct TMinuterie;

enum class TFinDonne { Jouee, Jetee, Bloquee };

// One input of a window, as the journal of the deal in progress keeps it:
// a click, press or double click on a control, a menu command, a click on
// the window's background, a character or a key, a timer's tick, a
// computer seat's choice thought over off the interface thread and applied
// on its own (its code the seat), or Expert's advice to the user coming
// back the same way (which raises the card the keyboard's mark starts
// from). The journal replays the last two, not the driver.
enum class TGenreEntree { Clic, Enfoncer, DoubleClic, Menu, Fond, Caractere, Touche, Tick, Reflexion, Conseil };
struct TEntree {
    TGenreEntree genre = TGenreEntree::Clic;
    std::string fenetre;  // "frmQuarvel"
    std::string nom;      // the control, menu item or timer; empty otherwise
    int code = 0;         // the character or the TTouche
    bool operator==(const TEntree&) const = default;
};

class TPilote {
public:
    explicit TPilote(TJeu& jeu);

    // One step: the next due timer fires; else seat 1 acts when it has the
    // turn; else a pending continue is given as a click. False when there
    // is nothing left to do (the deal is over, or it is stuck).
    bool Pas();
    // Plays the deal in progress to its end: Jouee after the 18th trick,
    // Jetee when four passes threw it in (the next deal is then dealt),
    // Bloquee when no step can move it on.
    TFinDonne JouerDonne(int pasMax = 100000);
    // Deals a new hand as the start button does, then plays it.
    TFinDonne NouvelleDonneJouee();
    // Gives one recorded input to its handler, as the window would: false,
    // with nothing done, when it could not happen now (a hidden or disabled
    // control, a stopped timer, an unknown name).
    bool Appliquer(const TEntree& e);

    // Called before each step while the finished auction waits for its
    // continue: the deal is still whole, even when it is about to be thrown in.
    std::function<void(const TJeu&)> surFinEnchere;
    // Seat 1 declares the highest handful it may when offered one; by
    // default it declines, as a user who never declares.
    bool declarerPoignee = false;
    // Seat 1 plays its first playable card rather than the computer's
    // choice, and its discard's choice leaves the random source as it found
    // it: its turns draw nothing, as a user's clicks draw nothing.
    bool premiereJouable = false;

    std::int64_t maintenant = 0;  // virtual clock, ms
    std::int64_t nbPas = 0;

private:
    struct TEcheance {
        TMinuterie* minuterie = nullptr;
        std::uint64_t armements = 0;
        std::int64_t echeance = 0;
    };
    void NoterArmements();
    bool ActionHumain();
    void FaireEcart();

    TJeu& jeu_;
    std::vector<TEcheance> echeances_;
};

// How a game made away from the program's windows is wired: the screen its
// layout is scaled to (none: the design's own scale, as a fresh TEchelle
// has it), and whether every window's record is made or the main window's
// alone.
struct TBranchement {
    std::optional<TEcran> ecran = TEcran{};
    bool toutesLesFenetres = false;
};
// The one way tests, the simulator and the benchmarks make a game to drive:
// the layout scaled, the windows' records made and their controls bound to
// the game, as the program does; the settings are the caller's to apply.
void BrancherJeu(TJeu& jeu, const TBranchement& b = {});

// Everything that must hold at any moment between two inputs: the 78 cards
// each in one place, the hand sizes, the half points and oudlers counted so
// far. Empty when all holds, else what is wrong.
std::string VerifierInvariants(const TJeu& jeu);

}  // namespace quarvel
