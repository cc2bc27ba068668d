// The history: the last finished deals, oldest first, and their file. Each
// deal is one line with its own check sum, so that a damaged line costs that
// deal alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contract/donne_jouee.h"

namespace quarvel {

inline constexpr std::size_t NB_DONNES_HISTORIQUE = 1000;
// Far above a thousand deals (under 400 bytes each): a larger file is not
// the history.
inline constexpr std::size_t TAILLE_MAX_HISTORIQUE = 1024 * 1024;
inline const std::string fichierHistorique = "historique.txt";

// What the history window shows of a deal besides its record, worked out
// once by the rules.
struct TResumeDonne {
    TPosition preneur = 0;
    TEnchere contrat = 0;
    bool fait = false;
    std::int32_t score = 0;  // the user's (ScoreDuJoueur)
    bool operator==(const TResumeDonne&) const = default;
};
TResumeDonne Resumer(const TDonneJouee& d);

struct THistorique {
    std::vector<TDonneJouee> donnes;    // oldest first
    std::vector<TResumeDonne> resumes;  // one per deal, in the same order
    bool operator==(const THistorique&) const = default;
};

// The deal goes last; beyond the limit the oldest goes.
void GarderDansHistorique(THistorique& h, TDonneJouee d);

// The file's text: its first line names it and its version, then one line
// per deal.
std::string EcrireHistorique(const THistorique& h);
// Every whole deal of `texte` into `h`; false when anything of it was
// damaged or foreign: another first line, a line cut short or changed, a
// deal the rules refuse, more deals than the limit (the last ones are kept).
bool LireHistorique(std::string_view texte, THistorique& h);

// A card number 1..78 in two letters, rank then suit: "RC" the King of
// hearts, "XP" the ten of spades, "21" a trump, "EX" the Excuse. 0 for a
// code that is no card.
std::string CodeCarte(std::int32_t numero);
std::int32_t CarteDuCode(std::string_view code);

}  // namespace quarvel
