// Creation of the main window's state, in the order the game relies on,
// and the end of the program.
#pragma once

namespace quarvel {

struct TJeu;

// FormCreate of the main window. The Qt side makes the picture loader
// before calling this.
void CreerFenetrePrincipale(TJeu& jeu);

// Every window's creation handler, in the order the program creates them:
// start-up, handful, main window, then the four review windows. For the
// runs without a screen; the Qt program interleaves its windows.
void CreerToutesFenetres(TJeu& jeu);

// Asks for confirmation, says goodbye and ends the program; No leaves
// everything as it was.
void DemanderQuitter(TJeu& jeu);
// menuQuit: the settings are saved before the question.
void Quitter(TJeu& jeu);
// The main window closed by its close button: no question, the deal in
// progress is abandoned (its timers stopped, nothing of it scored) and the
// settings and running scores are saved as the quit command saves them.
void FermerFenetrePrincipale(TJeu& jeu);

}  // namespace quarvel
