/*
 * Keeps running totals of finished deals and turns them to and from a text with a check sum.
 * NoterDonne counts a deal in the overall entry 0 and in its level's entry, then adds a point to
 * the curve. EcrireStatistiques writes the fields in the order LireStatistiques reads them, so the
 * two must change together. Reading also rechecks the relations that counting keeps, and refuses a
 * text that breaks one.
 */
#include "ui/statistiques.h"

#include <algorithm>
#include <sstream>

#include "ui/fichiers.h"

namespace quarvel {

namespace {

constexpr const char* kEntete = "QUARVEL 99 statistiques 1";

void Compter(TCompteurs& c, const TDonneFinie& d) {
    // The first deal sets both bounds, or a first score of -40 would leave the best at 0; hence
    // the test before donnes goes up.
    c.meilleure = c.donnes == 0 ? d.score : std::max(c.meilleure, d.score);
    c.pire = c.donnes == 0 ? d.score : std::min(c.pire, d.score);
    ++c.donnes;
    c.total += d.score;
    if (!d.prise) return;
    // Only the user's own contracts make or break a run.
    ++c.prises;
    if (d.fait) {
        ++c.faits;
        // With serie and serieMax both at 2, one more contract made brings both to 3; a failed one
        // then resets serie alone.
        c.serieMax = std::max(c.serieMax, ++c.serie);
    } else {
        c.serie = 0;
    }
}

bool Coherents(const TCompteurs& c) {
    return c.donnes >= 0 && c.prises >= 0 && c.prises <= c.donnes && c.faits >= 0 && c.faits <= c.prises &&
           c.serie >= 0 && c.serie <= c.serieMax && c.serieMax <= c.faits && c.pire <= c.meilleure &&
           (c.donnes > 0 || (c.total == 0 && c.meilleure == 0 && c.pire == 0));
}

}  // namespace

void NoterDonne(TStatistiques& s, const TDonneFinie& d) {
    Compter(s.parNiveau[0], d);
    if (d.niveau >= 1 && d.niveau <= NB_NIVEAUX) Compter(s.parNiveau[d.niveau], d);
    s.courbe.push_back(d.cumul);
    // One point comes in per call, so dropping one, the oldest, is enough: 301 back to 300.
    if (s.courbe.size() > NB_POINTS_COURBE) s.courbe.erase(s.courbe.begin());
}

double Moyenne(const TCompteurs& c) { return c.donnes == 0 ? 0.0 : static_cast<double>(c.total) / c.donnes; }

std::string EcrireStatistiques(const TStatistiques& s) {
    std::ostringstream o;
    for (int n = 0; n <= NB_NIVEAUX; ++n) {
        const TCompteurs& c = s.parNiveau[n];
        o << "niveau " << n << " " << c.donnes << " " << c.prises << " " << c.faits << " " << c.total << " "
          << c.meilleure << " " << c.pire << " " << c.serie << " " << c.serieMax << "\n";
    }
    o << "courbe " << s.courbe.size();
    for (std::int32_t v : s.courbe) o << " " << v;
    o << "\n";
    return Signer(kEntete, o.str());
}

bool LireStatistiques(const std::string& texte, TStatistiques& s) {
    s = {};
    std::string corps;
    if (!Verifier(texte, kEntete, corps)) return false;
    std::istringstream in(corps);
    std::string mot;
    TStatistiques lu;
    for (int n = 0; n <= NB_NIVEAUX; ++n) {
        TCompteurs& c = lu.parNiveau[n];
        int numero = -1;
        if (!(in >> mot >> numero >> c.donnes >> c.prises >> c.faits >> c.total >> c.meilleure >> c.pire >> c.serie >>
              c.serieMax) ||
            mot != "niveau" || numero != n || !Coherents(c))
            return false;
    }
    std::size_t n = 0;
    // The count is checked before the resize, so a damaged one cannot ask for a huge allocation.
    if (!(in >> mot >> n) || mot != "courbe" || n > NB_POINTS_COURBE) return false;
    lu.courbe.resize(n);
    for (auto& v : lu.courbe)
        if (!(in >> v)) return false;
    if (in >> mot) return false;
    // The levels add up to the whole.
    TCompteurs somme;
    for (int k = 1; k <= NB_NIVEAUX; ++k) {
        somme.donnes += lu.parNiveau[k].donnes;
        somme.prises += lu.parNiveau[k].prises;
        somme.faits += lu.parNiveau[k].faits;
        somme.total += lu.parNiveau[k].total;
    }
    const TCompteurs& tout = lu.parNiveau[0];
    // Runs, best and worst scores do not add up across levels, so they stay out of this test.
    if (somme.donnes != tout.donnes || somme.prises != tout.prises || somme.faits != tout.faits ||
        somme.total != tout.total || lu.courbe.size() > static_cast<std::size_t>(tout.donnes))
        return false;
    s = std::move(lu);
    return true;
}

}  // namespace quarvel
