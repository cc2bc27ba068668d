// Expert's review in the all-tricks window: asked for by its button,
// computed away from the interface thread with a progress bar, cancelled by
// the same button, and told in the band below the buttons, each card it
// tells of framed in the tricks. A review finished is kept with the deal it
// is of, so the window shows it again whenever it shows that deal.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ai/revue.h"

namespace quarvel {

struct TJeu;

// At most this many decisions are told, the dearest first.
inline constexpr int NB_LIGNES_REVUE = 5;

// Shared with the thread that computes: how far it is, and whether to stop.
struct TAvancementRevue {
    std::atomic<int> faites{0};
    std::atomic<int> total{0};
    std::atomic<bool> arret{false};
};

struct TEtatRevue {
    TDonneARevoir donne;  // the deal the all-tricks window shows
    std::uint64_t empreinte = 0;
    // The last review finished, and the deal it is of.
    TRevue revue;
    std::uint64_t empreinteRevue = 0;
    bool revueFaite = false;
    // The review being computed, and the deal it is of.
    std::shared_ptr<TAvancementRevue> enCours;
    std::uint64_t empreinteEnCours = 0;
};

// The deal the all-tricks window is about to show, as the review reads it:
// the one just played (its handful, whether one was offered, its level).
TDonneARevoir DonneJouee(const TJeu& jeu);
// The window shows `donne`: its review when there is one, or the state of
// the one being computed for it; otherwise no band.
void MontrerRevueDe(TJeu& jeu, const TDonneARevoir& donne);
// buttonRevue: starts the review of the deal shown, or cancels it.
void buttonRevueClick(TJeu& jeu);
// The progress bar follows the thread.
void timerRevueTimer(TJeu& jeu);
// A new deal, a replay, quitting: the review being computed is dropped,
// and nothing of it is shown.
void AnnulerRevue(TJeu& jeu);
// The frames of the review follow the cards of the replay.
void SuivreCadresRevue(TJeu& jeu);

// One decision as the band tells it, in the language of the moment:
// "L'Expert aurait joué le Roi de cœur : environ +24 points".
std::string TexteDecision(const TJeu& jeu, const TDecision& x);

}  // namespace quarvel
