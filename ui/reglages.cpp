/*
 * Builds the ordered table of stored settings, where an entry ties a name to a kind, a default, an
 * optional range and a function that finds the field in whatever TOptions it is given. Small
 * makers fill in one entry each, Construire lines them up, and ValeursStockees hands out the
 * single table. RemettreDefaut writes a default through the same accessor. Ranges are only
 * recorded here; nothing in this code checks a value against them.
 */
#include "ui/reglages.h"

#include <algorithm>
#include <span>

namespace quarvel {

namespace {

// ---- The table of stored values

// Booleans are written 0 or 1; any other byte is damage.
constexpr TPlage booleen{0, 1};
// The top byte must be zero: 0x00FFFFFF is the last code accepted, 0x01000000 is already out of
// range.
constexpr TPlage couleur{0, 0x00FFFFFF};
// Far from the 32-bit limit, so that a deal's points added to a running
// score can never overflow.
constexpr std::int64_t SCORE_LIMITE = 1'000'000'000;

// Leaves the flags unset and the range empty, which puts no limit on the value; the callers add
// what their kind needs.
TValeurStockee Valeur(std::string nom, TGenreValeur genre, std::function<TChamp(TOptions&)> champ, std::uint32_t defaut,
                      std::string defautTexte = {}) {
    TValeurStockee v;
    v.nom = std::move(nom);
    v.genre = genre;
    v.champ = std::move(champ);
    v.defaut = defaut;
    v.defautTexte = std::move(defautTexte);
    return v;
}

TValeurStockee Octet(std::string nom, std::uint8_t TOptions::*champ, std::uint32_t defaut) {
    TValeurStockee v = Valeur(
        std::move(nom), TGenreValeur::Binaire1, [champ](TOptions& o) -> TChamp { return &(o.*champ); }, defaut);
    v.plage = booleen;
    return v;
}

// The accessor is a function, not a member pointer, so that it can also reach array elements,
// which a member pointer cannot name.
TValeurStockee Entier(std::string nom, std::function<std::int32_t&(TOptions&)> champ, std::uint32_t defaut,
                      std::optional<TPlage> plage = std::nullopt) {
    // A 4-byte value is the field's bytes: signed fields are read and
    // written through their unsigned twin, which may alias them.
    TValeurStockee v = Valeur(
        std::move(nom), TGenreValeur::Binaire4,
        [champ = std::move(champ)](TOptions& o) -> TChamp { return reinterpret_cast<std::uint32_t*>(&champ(o)); },
        defaut);
    v.signe = true;
    v.plage = plage;
    return v;
}

TValeurStockee Couleur(std::string nom, std::uint32_t TOptions::*champ, std::uint32_t defaut) {
    TValeurStockee v = Valeur(
        std::move(nom), TGenreValeur::Binaire4, [champ](TOptions& o) -> TChamp { return &(o.*champ); }, defaut);
    v.plage = couleur;
    return v;
}

// The numeric default 0 is a filler: for a string field RemettreDefaut reads only defautTexte.
TValeurStockee Texte(std::string nom, std::function<std::string&(TOptions&)> champ, std::string defaut) {
    return Valeur(
        std::move(nom), TGenreValeur::Texte, [champ = std::move(champ)](TOptions& o) -> TChamp { return &champ(o); }, 0,
        std::move(defaut));
}

// Turns a member pointer into a plain function that Entier can take, with the member fixed at
// compile time.
template <std::int32_t TOptions::*champ> std::int32_t& Membre(TOptions& o) { return o.*champ; }

// The order of the push_back calls is the order of the table, so a new entry placed in the middle
// shifts those after it.
std::vector<TValeurStockee> Construire() {
    std::vector<TValeurStockee> t;
    TValeurStockee verif = Octet("verif", &TOptions::verif, 0);
    verif.marqueur = true;
    t.push_back(std::move(verif));
    // The level belongs to the choices' part of TOptions, which Membre's
    // template argument cannot name.
    t.push_back(Entier(
        "niveau", [](TOptions& o) -> std::int32_t& { return o.niveau; }, 4, TPlage{1, 5}));  // 5 is Expert
    t.push_back(Couleur("optionCouleurFondEcran", &TOptions::optionCouleurFondEcran, 0x00404000));
    t.push_back(Couleur("optionCouleurTableRonde", &TOptions::optionCouleurTableRonde, 0x00008000));
    t.push_back(Couleur("optionCouleurFondEcranPlis", &TOptions::optionCouleurFondEcranPlis, 0x00808080));
    t.push_back(Couleur("optionCouleurFondEcranMains", &TOptions::optionCouleurFondEcranMains, 0x00808080));
    t.push_back(Couleur("optionCouleurFondEcranScores", &TOptions::optionCouleurFondEcranScores, 0x00808080));
    t.push_back(Entier("optionForceMain", Membre<&TOptions::optionForceMain>, 2, TPlage{1, 6}));
    t.push_back(Entier("optionVitesseJeuDeLaCarte", Membre<&TOptions::optionVitesseJeuDeLaCarte>, 3, TPlage{1, 5}));
    t.push_back(Entier("optionAttenteEntreChaquePli", Membre<&TOptions::optionAttenteEntreChaquePli>, 2, TPlage{0, 3}));
    t.push_back(Octet("optionVisibiliteConseilEnchere", &TOptions::optionVisibiliteConseilEnchere, 1));
    t.push_back(Octet("optionVisibilitePointsPartieEnCours", &TOptions::optionVisibilitePointsPartieEnCours, 1));
    t.push_back(Octet("optionVisibiliteDeductions", &TOptions::optionVisibiliteDeductions, 1));
    t.push_back(Octet("optionAuMoinsUneMainDePrise", &TOptions::optionAuMoinsUneMainDePrise, 0));
    t.push_back(Octet("optionProposePoignee", &TOptions::optionProposePoignee, 1));
    t.push_back(Octet("optionBarreOutils", &TOptions::optionBarreOutils, 1));
    t.push_back(Octet("optionBarreInfo", &TOptions::optionBarreInfo, 1));
    t.push_back(Octet("optionNiveauAdaptatif", &TOptions::optionNiveauAdaptatif, 1));
    // This entry and the next have no range, so the table rules out no 32-bit number for them.
    t.push_back(Entier("optionNbDonnesChallenge", Membre<&TOptions::optionNbDonnesChallenge>, 12));
    t.push_back(Entier("optionRepartitionDonne", Membre<&TOptions::optionRepartitionDonne>, 3));
    // The high-score table cell by cell, the score then the name.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            // Row 2, column 3 gives "23", hence highScoreChallenge23 and nomHighScoreChallenge23.
            // One digit for each index keeps the names distinct.
            const std::string rc = std::to_string(r) + std::to_string(c);
            // The indices are captured by value because the accessors outlive the loops. They
            // start at 1, as do the array elements used.
            t.push_back(Entier(
                "highScoreChallenge" + rc, [r, c](TOptions& o) -> std::int32_t& { return o.highScores[r][c]; }, 300));
            t.push_back(Texte(
                "nomHighScoreChallenge" + rc, [r, c](TOptions& o) -> std::string& { return o.nomsHighScores[r][c]; },
                "Ambrin"));
        }
    for (int i = 1; i <= NB_FREQUENCES; ++i)
        t.push_back(Entier(
            "fr" + std::to_string(i), [i](TOptions& o) -> std::int32_t& { return o.frequences[i]; }, 100,
            TPlage{60, 150}));
    // These totals are clamped instead of reset: 1,500,000,000 is to become 1,000,000,000, not the
    // default 0.
    for (int p = 1; p <= 4; ++p)
        t.push_back(Entier(
            "scoreTotal" + std::to_string(p), [p](TOptions& o) -> std::int32_t& { return o.scoresTotaux[p]; }, 0,
            TPlage{-SCORE_LIMITE, SCORE_LIMITE, true}));
    // Added after the first 148: a store written before it lacks it and
    // keeps the advice off.
    t.push_back(Octet("optionConseilCarte", &TOptions::optionConseilCarte, 0));
    // Marks the entry just pushed, so this line must stay directly after that push_back.
    t.back().recente = true;
    return t;
}

}  // namespace

// The type held by the variant picks the default to write. The marqueur flag is not looked at, so
// a caller that must spare the marker has to skip it. The cast to a byte loses nothing, since the
// byte defaults in the table are 0 or 1.
void RemettreDefaut(TOptions& o, const TValeurStockee& v) {
    const TChamp champ = v.champ(o);
    if (auto* t = std::get_if<std::string*>(&champ)) **t = v.defautTexte;
    else if (auto* b = std::get_if<std::uint8_t*>(&champ)) **b = static_cast<std::uint8_t>(v.defaut);
    else *std::get<std::uint32_t*>(champ) = v.defaut;
}

// Built once, at the first call; the reference stays valid until the program's static objects are
// destroyed.
const std::vector<TValeurStockee>& ValeursStockees() {
    static const std::vector<TValeurStockee> table = Construire();
    return table;
}

}  // namespace quarvel
