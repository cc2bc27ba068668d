// The chain of steps of a deal, driven by clicks and three timers.
#pragma once

namespace quarvel {

struct TJeu;

void Continuer(TJeu& jeu);
void LancerJeu(TJeu& jeu);
void TourDeJeu(TJeu& jeu);  // handler of TimerEntreCarte
void TimerTransitionTimer(TJeu& jeu);

}  // namespace quarvel
