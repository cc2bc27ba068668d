// The record of past deals, per level and in all, with the user's running
// score after each of the last deals for the chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarvel {

inline constexpr int NB_NIVEAUX = 5;                  // Débutant .. Expert
inline constexpr std::size_t NB_POINTS_COURBE = 300;  // the chart's last deals
inline const std::string fichierStatistiques = "statistiques.txt";

struct TCompteurs {
    std::int32_t donnes = 0;               // deals played to the end and counted
    std::int32_t prises = 0;               // taken by the user
    std::int32_t faits = 0;                // taken by the user and made
    std::int64_t total = 0;                // the user's scores added up
    std::int32_t meilleure = 0, pire = 0;  // the user's best and worst deal
    std::int32_t serie = 0;                // contracts made in a row by the user, now
    std::int32_t serieMax = 0;             // and at the longest
    bool operator==(const TCompteurs&) const = default;
};

struct TStatistiques {
    std::array<TCompteurs, NB_NIVEAUX + 1> parNiveau{};  // [1..5], [0] in all
    std::vector<std::int32_t> courbe;                    // the user's running score, oldest first
    bool operator==(const TStatistiques&) const = default;
};

// One finished deal as the user saw it.
struct TDonneFinie {
    int niveau = 1;
    bool prise = false;      // the user was the taker
    bool fait = false;       // the contract was made
    std::int32_t score = 0;  // what the deal added to the user's running score
    std::int32_t cumul = 0;  // the user's running score after it
};

void NoterDonne(TStatistiques& s, const TDonneFinie& d);
// The mean score per deal, 0 before any.
double Moyenne(const TCompteurs& c);

// The file's text, with a check sum; Lire is false for anything damaged,
// foreign or out of range, and then leaves `s` empty.
std::string EcrireStatistiques(const TStatistiques& s);
bool LireStatistiques(const std::string& texte, TStatistiques& s);

}  // namespace quarvel
