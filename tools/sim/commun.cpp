/*
 * Builds the game a simulator run plays on and the figures it prints at the end. TSimulation makes
 * a TJeu on the clock the command line chose; PreparerTable then wires that game and puts the
 * command line's settings on it again. TMesures gathers one pair of figures per deal, and Resume
 * sorts copies of them to read its percentiles. A zero level or budget means that none was given,
 * and the game keeps its own value.
 */
#include "commun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "ui/disposition.h"
#include "ui/reglages.h"

namespace quarvel::sim {

namespace {

// Nearest-rank percentile of a sorted list.
template <class T> T Centile(const std::vector<T>& tries, double p) {
    if (tries.empty()) return T{};
    // Ranks count from 1, hence the final - 1. With 10 values, p 0.5 gives rank 5, the lower of
    // the two middle ones, and p 0.99 gives ceil(9.9) = 10, the largest.
    const auto rang = static_cast<std::size_t>(std::ceil(p * static_cast<double>(tries.size())));
    return tries[std::clamp<std::size_t>(rang, 1, tries.size()) - 1];
}

// The parameters turn the int percentiles into doubles before the variadic call, where an int
// under %.0f would be undefined behaviour.
std::string Format(const char* f, double a, double b, double c, double d, double e, double g, double h) {
    char tampon[512];
    std::snprintf(tampon, sizeof tampon, f, a, b, c, d, e, g, h);
    return tampon;
}

}  // namespace

TSimulation::TSimulation(const TLigneCommande& l) {
    if (l.horlogeFixee) horloge_ = std::make_unique<HorlogePasAPas>(l.horloge);
    else horloge_ = std::make_unique<HorlogeSysteme>();
    // Declared last in the class, jeu_ is destroyed before the clock, platform and store it is
    // given here.
    jeu_ = std::make_unique<TJeu>(*horloge_, plateforme_, magasin_);
    // The defaults land in the store in memory, never in the user's.
    OptionsParDefaut(*jeu_);
    jeu_->options.optionForceMain = l.force;
    jeu_->options.optionAuMoinsUneMainDePrise = l.auMoinsUnePrise ? 1 : 0;
    if (l.niveau != 0) jeu_->options.niveau = l.niveau;
}

void PreparerTable(TJeu& jeu, const TLigneCommande& l) {
    BrancherJeu(jeu);
    jeu.options.optionForceMain = l.force;
    jeu.options.optionAuMoinsUneMainDePrise = l.auMoinsUnePrise ? 1 : 0;
    if (l.niveau != 0) jeu.options.niveau = l.niveau;
    if (l.budget != 0) jeu.reglagesExpert.budget = l.budget;
    if (l.voyant) jeu.reglagesExpert.voyant = jeu.donne.positionHumain;
    AppliquerOptions(jeu);
}

std::string Cadence(double parSeconde) {
    // 0.25 has exponent -1 and gets 3 decimals, 12.34 has exponent 1 and gets one. Zero skips the
    // logarithm, which would be minus infinity, and reads 0.00.
    const int chiffres = parSeconde > 0 ? static_cast<int>(std::floor(std::log10(parSeconde))) : 0;
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%.*f", std::max(1, 2 - chiffres), parSeconde);
    return tampon;
}

void TMesures::Ajouter(int candidats, double ms) {
    candidats_.push_back(candidats);
    ms_.push_back(ms);
}

std::string TMesures::Resume(bool json) const {
    auto c = candidats_;
    auto m = ms_;
    std::sort(c.begin(), c.end());
    std::sort(m.begin(), m.end());
    const double total = std::accumulate(c.begin(), c.end(), 0.0);
    const double secondes = std::accumulate(m.begin(), m.end(), 0.0) / 1000.0;
    const double parSeconde = secondes > 0 ? total / secondes : 0.0;
    const char* f = json ? "{\"resume\": {\"donnes\": %.0f, \"candidats\": %.0f, \"candidats_par_seconde\": %.0f, "
                           "\"candidats_mediane\": %.0f, \"candidats_p99\": %.0f, \"ms_mediane\": %.4f, "
                           "\"ms_p99\": %.4f}}"
                         : "resume: %.0f donnes, %.0f candidats, %.0f candidats/s; candidats par donne: "
                           "mediane %.0f, p99 %.0f; ms par donne: mediane %.4f, p99 %.4f";
    return Format(f, static_cast<double>(c.size()), total, parSeconde, Centile(c, 0.5), Centile(c, 0.99),
                  Centile(m, 0.5), Centile(m, 0.99));
}

}  // namespace quarvel::sim
