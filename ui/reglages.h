// The settings table: what is stored, in which order, with which kind and
// default, and the menu items that stand for each setting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/etat_quarvel.h"
#include "ui/options.h"

namespace quarvel {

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
    bool marqueur = false;  // "verif": the defaults leave it alone
    bool recente = false;   // added after the first version: a store may lack it unharmed
    bool signe = false;     // a 4-byte value read as a signed integer
    std::optional<TPlage> plage;
};

// The stored values, in the order they are read and written: the 148 of the
// first version, then the card advice.
const std::vector<TValeurStockee>& ValeursStockees();
// The field of one stored value to its default.
void RemettreDefaut(TOptions& o, const TValeurStockee& v);

// A menu item standing for one code of a setting (and, for the timers,
// the interval that goes with it).
struct TChoix {
    TMenuItem TEtatQuarvel::*item;
    std::int32_t code;
    int intervalle = 0;
};
inline constexpr TChoix choixNiveau[] = {{&TEtatQuarvel::menuDebutant, 1},
                                         {&TEtatQuarvel::menuAmateur, 2},
                                         {&TEtatQuarvel::menuBon, 3},
                                         {&TEtatQuarvel::menuPro, 4},
                                         {&TEtatQuarvel::menuExpert, 5}};
inline constexpr TChoix choixForce[] = {
    {&TEtatQuarvel::menuForceDefense, 1},   {&TEtatQuarvel::menuForceNormale, 2},
    {&TEtatQuarvel::menuForcePrise, 3},     {&TEtatQuarvel::menuForceGarde, 4},
    {&TEtatQuarvel::menuForceGardeSans, 5}, {&TEtatQuarvel::menuForceGardeContre, 6}};
inline constexpr TChoix choixVitesse[] = {{&TEtatQuarvel::menuEscargot, 1, 1000},
                                          {&TEtatQuarvel::menuLent, 2, 400},
                                          {&TEtatQuarvel::menuNormal, 3, 200},
                                          {&TEtatQuarvel::menuRapide, 4, 100},
                                          {&TEtatQuarvel::menuInstantane, 5, 1}};
// Code 0 waits for a click: no interval.
inline constexpr TChoix choixAttente[] = {{&TEtatQuarvel::menuClickObligatoire, 0},
                                          {&TEtatQuarvel::menuUneSeconde, 1, 1000},
                                          {&TEtatQuarvel::menuDeuxSecondes, 2, 2000},
                                          {&TEtatQuarvel::menuCinqSecondes, 3, 5000}};

// A check item that toggles a byte setting.
struct TBascule {
    TMenuItem TEtatQuarvel::*item;
    std::uint8_t TOptions::*champ;
    // The new value is the opposite of the item's check mark rather than
    // of the field.
    bool selonCoche = false;
    // The control shown while the setting is on, if any.
    TControle TEtatQuarvel::*montre = nullptr;
};
// The menu's check items and what they show: the menu and AppliquerOptions
// both walk this table.
inline constexpr TBascule bascules[] = {
    {&TEtatQuarvel::menuOptionNiveauAdaptatif, &TOptions::optionNiveauAdaptatif},
    {&TEtatQuarvel::menuAtLeast, &TOptions::optionAuMoinsUneMainDePrise},
    {&TEtatQuarvel::menuConseilEnch, &TOptions::optionVisibiliteConseilEnchere, false, &TEtatQuarvel::evMaMain},
    {&TEtatQuarvel::menuConseilCarte, &TOptions::optionConseilCarte},
    {&TEtatQuarvel::menuPointsPartieEnCours, &TOptions::optionVisibilitePointsPartieEnCours, false,
     &TEtatQuarvel::PanneauScores},
    {&TEtatQuarvel::menuProposerPoignee, &TOptions::optionProposePoignee, true},
    {&TEtatQuarvel::menuBarreOutils, &TOptions::optionBarreOutils, true, &TEtatQuarvel::PanelBarreOutils},
    {&TEtatQuarvel::menuBarreInfo, &TOptions::optionBarreInfo, true, &TEtatQuarvel::panelBarreInfo}};

}  // namespace quarvel
