// The settings as the game keeps them: loaded from and saved to the store,
// shown on the main window, and the menu commands that change them.
#pragma once

#include <cstdint>

#include "ui/reglages.h"

namespace quarvel {

struct TJeu;
struct TEchecEcriture;

// Reads the store into the record (writing the defaults on a fresh store),
// then shows it. A damaged value or line costs that value or line alone:
// the value takes its default and the user is told once per run.
void ChargerOptions(TJeu& jeu);
// Writes every stored value, whatever changed. A failure is told once,
// then again only after a save that worked.
void SauverOptions(TJeu& jeu);
// The game's files beside the store, as a failed write names them.
enum class TFichierCarnet { Statistiques, Journal, Historique };
// A failed write of one of them, told as the store tells its own: why, the
// folder, and that the game goes on.
void SignalerEcritureFichier(TJeu& jeu, const TEchecEcriture& echec, TFichierCarnet fichier);
// Every stored field but the marker to its default, then saves.
void OptionsParDefaut(TJeu& jeu);
// Shows the record on the main window; changes no field but attenteAutomatique.
void AppliquerOptions(TJeu& jeu);
// The one way to change the level: refused while a deal is being played.
void ChangerNiveau(TJeu& jeu, int n);
void BasculerDeductions(TJeu& jeu);

// The settings commands: change the field, AppliquerOptions, SauverOptions.
void ReglerOption(TJeu& jeu, std::int32_t TOptions::*champ, std::int32_t code);
void BasculerOption(TJeu& jeu, const TBascule& b);
// Colour chooser preset to `actuelle`; on confirmation the colour goes to
// `champ` and, when given, to the background `fond` of a secondary window
// at once. Apply and save follow whether it was confirmed or cancelled.
void ChoisirCouleurOption(TJeu& jeu, std::int64_t actuelle, std::uint32_t TOptions::*champ,
                          std::int64_t* fond = nullptr);
void ChoisirCouleurFondEcran(TJeu& jeu);
void ChoisirCouleurTableRonde(TJeu& jeu);

}  // namespace quarvel
