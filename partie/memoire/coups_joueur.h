// The user's decisions in the deal in progress, each by the number of the
// journal's inputs that came before the user was asked for it: taking one
// back replays the deal up to there, where the user has to decide again.
#pragma once

#include <cstddef>
#include <vector>

#include "game/cartes.h"

namespace quarvel {

struct TJeu;

// What the user is asked for, and what the user has done, at one moment.
struct TEtatJoueur {
    bool attend = false;  // the deal waits for a decision of the user's
    TEnchere enchere = PAS_ENCORE;
    int cartesJouees = 0;
    bool ecart = false;         // the user's discard is being chosen
    bool offrePoignee = false;  // a handful is offered to the user
};
TEtatJoueur EtatJoueur(const TJeu& jeu);

class TCoupsJoueur {
public:
    // A deal just dealt; `n` entries of the journal came with the dealing
    // (choices thought over inside it).
    void Commencer(const TEtatJoueur& e, std::size_t n = 0);
    // After an input of the journal, the `n`-th (from 0), which with the
    // choices applied inside it makes `largeur` entries: what it changed.
    void Suivre(const TEtatJoueur& avant, const TEtatJoueur& apres, std::size_t n, std::size_t largeur = 1);

    bool Vide() const { return points_.empty(); }
    // Inputs to keep to take back the last decision.
    std::size_t Dernier() const { return points_.back(); }
    std::size_t Nombre() const { return points_.size(); }

private:
    static constexpr std::size_t kAucun = static_cast<std::size_t>(-1);
    std::vector<std::size_t> points_;
    std::size_t debutAttente_ = kAucun;  // inputs before the wait in progress
};

}  // namespace quarvel
