/*
 * Fills Qt's process-wide font substitution table from a fixed list of pairs; Qt turns to it when
 * a requested family is not installed.
 */
#include "qt/polices.h"

#include <QFont>

namespace quarvel::qt {

void InstallerPolices() {
    struct Substitution {
        const char* nom;
        const char* libre;
    };
    static constexpr Substitution substitutions[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Comic Sans MS", "Comic Neue"},      {"Symbol", "DejaVu Sans"},
        {"Wingdings", "DejaVu Sans"},         {"Wingdings 3", "DejaVu Sans"},
        {"Webdings", "DejaVu Sans"},
    };
    // A QFont already matched keeps its old font, so the table must be filled before windows
    // create theirs.
    for (const auto& s : substitutions) QFont::insertSubstitution(s.nom, s.libre);
}

}  // namespace quarvel::qt
