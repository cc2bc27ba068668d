// The settings: their store, how the main window shows them, and the menu
// commands that change them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/etat_quarvel.h"
#include "game/options.h"

namespace quarvel {

struct TJeu;

// One value of the store. The table of them is the one place that says
// what is stored, in which order, with which kind and default: loading,
// saving and the defaults all walk it.
enum class TGenreValeur { Binaire1, Binaire4, Texte };
using TChamp = std::variant<std::uint8_t*, std::uint32_t*, std::string*>;

// The codes a stored number may hold; a value read outside them is damaged
// and takes its default, unless it is clamped into them.
struct TPlage {
    std::int64_t minimum, maximum;
    bool borner = false;
};

struct TValeurStockee {
    std::string nom;
    TGenreValeur genre = TGenreValeur::Binaire4;
    std::function<TChamp(TOptions&)> champ;
    std::uint32_t defaut = 0;
    std::string defautTexte;
    bool marqueur = false;   // "verif": the defaults leave it alone
    bool recente = false;    // added after the first version: a store may lack it unharmed
    bool signe = false;      // a 4-byte value read as a signed integer
    std::optional<TPlage> plage;
};

// The stored values, in the order they are read and written: the 148 of the
// first version, then the card advice.
const std::vector<TValeurStockee>& ValeursStockees();
// The field of one stored value to its default.
void RemettreDefaut(TOptions& o, const TValeurStockee& v);

// Reads the store into the record (writing the defaults on a fresh store),
// then shows it. A damaged value or line costs that value or line alone:
// the value takes its default and the user is told once per run.
void ChargerOptions(TJeu& jeu);
// Writes every stored value, whatever changed. A failure is told once,
// then again only after a save that worked.
void SauverOptions(TJeu& jeu);
// Every stored field but the marker to its default, then saves.
void OptionsParDefaut(TJeu& jeu);
// Shows the record on the main window; changes no field but attenteAutomatique.
void AppliquerOptions(TJeu& jeu);
// The one way to change the level: refused while a deal is being played.
void ChangerNiveau(TJeu& jeu, int n);
void BasculerDeductions(TJeu& jeu);

// A menu item standing for one code of a setting (and, for the timers,
// the interval that goes with it).
struct TChoix {
    TMenuItem TEtatQuarvel::*item;
    std::int32_t code;
    int intervalle = 0;
};
inline constexpr TChoix choixNiveau[] = {
    {&TEtatQuarvel::menuDebutant, 1}, {&TEtatQuarvel::menuAmateur, 2},
    {&TEtatQuarvel::menuBon, 3}, {&TEtatQuarvel::menuPro, 4}, {&TEtatQuarvel::menuExpert, 5}};
inline constexpr TChoix choixForce[] = {
    {&TEtatQuarvel::menuForceDefense, 1},   {&TEtatQuarvel::menuForceNormale, 2},
    {&TEtatQuarvel::menuForcePrise, 3},     {&TEtatQuarvel::menuForceGarde, 4},
    {&TEtatQuarvel::menuForceGardeSans, 5}, {&TEtatQuarvel::menuForceGardeContre, 6}};
inline constexpr TChoix choixVitesse[] = {
    {&TEtatQuarvel::menuEscargot, 1, 1000}, {&TEtatQuarvel::menuLent, 2, 400},
    {&TEtatQuarvel::menuNormal, 3, 200},    {&TEtatQuarvel::menuRapide, 4, 100},
    {&TEtatQuarvel::menuInstantane, 5, 1}};
// Code 0 waits for a click: no interval.
inline constexpr TChoix choixAttente[] = {
    {&TEtatQuarvel::menuClickObligatoire, 0}, {&TEtatQuarvel::menuUneSeconde, 1, 1000},
    {&TEtatQuarvel::menuDeuxSecondes, 2, 2000}, {&TEtatQuarvel::menuCinqSecondes, 3, 5000}};

// A check item that toggles a byte setting.
struct TBascule {
    TMenuItem TEtatQuarvel::*item;
    std::uint8_t TOptions::*champ;
    // The new value is the opposite of the item's check mark rather than
    // of the field.
    bool selonCoche = false;
};
inline constexpr TBascule bascules[] = {
    {&TEtatQuarvel::menuOptionNiveauAdaptatif, &TOptions::optionNiveauAdaptatif},
    {&TEtatQuarvel::menuAtLeast, &TOptions::optionAuMoinsUneMainDePrise},
    {&TEtatQuarvel::menuConseilEnch, &TOptions::optionVisibiliteConseilEnchere},
    {&TEtatQuarvel::menuConseilCarte, &TOptions::optionConseilCarte},
    {&TEtatQuarvel::menuPointsPartieEnCours, &TOptions::optionVisibilitePointsPartieEnCours},
    {&TEtatQuarvel::menuProposerPoignee, &TOptions::optionProposePoignee, true},
    {&TEtatQuarvel::menuBarreOutils, &TOptions::optionBarreOutils, true},
    {&TEtatQuarvel::menuBarreInfo, &TOptions::optionBarreInfo, true}};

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
