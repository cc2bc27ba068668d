// --tournoi: a duplicate match between two levels at seat 1. Each deal is
// dealt once and played twice from the same cards and dog, as a replay
// deals them: once with seat 1 at level A, once at level B, the three other
// seats at level C. The paired differences of seat 1's scores tell which
// level plays better, with far less noise than two separate runs.
//
// The deals are cut into blocks whose number depends only on the number of
// deals; each block is played in order by its own pair of games, with its
// own clock and its own learnt frequencies starting at the defaults. The
// threads share out whole blocks, so the figures never depend on --fils.
#include "tournoi.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "ai/processeurs.h"
#include "commun.h"
#include "contract/score.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/score_partie.h"
#include "ui/reglages.h"

namespace quarvel::sim {

namespace {

constexpr int kBlocsMax = 16;
// Blocks start their clocks this far apart, so that they deal other cards.
constexpr std::int64_t kEcartHorloges = 7'919'113;

// One side of the duplicate: a game of its own, on a stepping clock.
struct TBras {
    TBras(const TLigneCommande& l, std::int64_t depart, int niveauSud, int adversaires)
        : horloge(depart), jeu(horloge, plateforme, magasin) {
        OptionsParDefaut(jeu);
        TLigneCommande table = l;
        // A thrown-in deal would leave nothing to compare.
        table.auMoinsUnePrise = true;
        table.niveau = adversaires;
        PreparerTable(jeu, table);
        jeu.niveauxSieges = {0, niveauSud, adversaires, adversaires, adversaires};
        pilote = std::make_unique<TPilote>(jeu);
    }
    HorlogePasAPas horloge;
    PlateformeMuette plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    std::unique_ptr<TPilote> pilote;
};

// Seat 1's share of the deal just played, as the running scores count it.
int ScoreSud(const TJeu& jeu) {
    const int r = ScorePreneur(jeu);
    return jeu.donne.preneur == 1 ? r : -(r / 3);
}

// Plays one arm of the deal dealt; false when the deal did not end.
bool JouerBras(TBras& bras, bool apprendre, TResultatDonne& res, int i) {
    const auto frequences = bras.jeu.options.frequences;
    if (bras.pilote->JouerDonne() != TFinDonne::Jouee) return false;
    if (!apprendre) bras.jeu.options.frequences = frequences;
    res.score[i] = ScoreSud(bras.jeu);
    res.gagne[i] = (bras.jeu.donne.preneur == 1) == (ScorePreneur(bras.jeu) > 0);
    res.preneur[i] = bras.jeu.donne.preneur;
    res.contrat[i] = bras.jeu.donne.contrat;
    return true;
}

void JouerBloc(const TLigneCommande& l, int bloc, int premiere, int fin, std::vector<TResultatDonne>& resultats) {
    const std::int64_t depart = (l.horloge + bloc * kEcartHorloges) % HorlogePasAPas::kJour;
    // Both arms read the same clock: B's replay must not deal other cards.
    auto a = std::make_unique<TBras>(l, depart, l.niveauA, l.adversaires);
    auto b = std::make_unique<TBras>(l, depart, l.niveauB, l.adversairesB);
    bool dejaDistribuee = false;
    for (int k = premiere; k < fin; ++k) {
        // A deals; B replays A's cards from the same seat and the same random state.
        if (!dejaDistribuee) NouvelleDonne(a->jeu, false);
        dejaDistribuee = false;
        b->jeu.ordreSauve = a->jeu.ordreSauve;
        b->jeu.paquetPret = true;
        b->jeu.contrat.echangeDonne = a->jeu.contrat.echangeDonne;
        b->jeu.donne.premierAParler = a->jeu.donne.premierAParler;
        NouvelleDonne(b->jeu, true);
        b->jeu.hasard.graine = a->jeu.hasard.graine;
        TResultatDonne& res = resultats[k];
        // Four passes (a level that may pass a taking hand) score nothing for
        // that side, and deal A's next hand at once.
        const bool jouee = JouerBras(*a, !l.sansApprentissage, res, 0);
        const bool jeteeA = !jouee && a->jeu.donne.numeroPli == 0;
        if (jeteeA) {
            dejaDistribuee = true;
            res.score[0] = 0;
        }
        if (!jouee && !jeteeA) continue;
        // A deal thrown in has neither taker nor contract.
        if (jeteeA) res.preneur[0] = res.contrat[0] = 0;
        const bool joueeB = JouerBras(*b, !l.sansApprentissage, res, 1);
        const bool jeteeB = !joueeB && b->jeu.donne.numeroPli == 0;
        if (jeteeB) res.score[1] = res.preneur[1] = res.contrat[1] = 0;
        res.joue = joueeB || jeteeB;
    }
}

struct TStat {
    double moyenne = 0, ecartType = 0;
};

TStat Statistique(const std::vector<double>& v) {
    TStat s;
    if (v.empty()) return s;
    for (double x : v) s.moyenne += x;
    s.moyenne /= static_cast<double>(v.size());
    if (v.size() > 1) {
        double somme = 0;
        for (double x : v) somme += (x - s.moyenne) * (x - s.moyenne);
        s.ecartType = std::sqrt(somme / static_cast<double>(v.size() - 1));
    }
    return s;
}

}  // namespace

std::vector<TResultatDonne> JouerTournoi(const TLigneCommande& l) {
    const int n = l.nombre;
    std::vector<TResultatDonne> resultats(static_cast<std::size_t>(n));
    const int blocs = std::min(kBlocsMax, n);
    std::atomic<int> suivant{0};
    auto travailler = [&] {
        for (int bloc = suivant++; bloc < blocs; bloc = suivant++)
            JouerBloc(l, bloc, static_cast<int>(static_cast<std::int64_t>(n) * bloc / blocs),
                      static_cast<int>(static_cast<std::int64_t>(n) * (bloc + 1) / blocs), resultats);
    };
    std::vector<std::thread> fils;
    const int nbFils = l.fils != 0 ? l.fils : ProcesseursDisponibles();
    for (int f = 1; f < std::min(nbFils, blocs); ++f) fils.emplace_back(travailler);
    travailler();
    for (auto& f : fils) f.join();
    return resultats;
}

std::string LigneDonne(int numero, const TResultatDonne& r) {
    char tampon[256];
    std::snprintf(tampon, sizeof tampon,
                  "{\"donne\": %d, \"preneurs\": [%d, %d], \"contrats\": [%d, %d], \"scores\": [%d, %d]}", numero,
                  r.preneur[0], r.preneur[1], r.contrat[0], r.contrat[1], r.score[0], r.score[1]);
    return tampon;
}

int LancerTournoi(const TLigneCommande& ligne) {
    TLigneCommande l = ligne;
    if (!l.horlogeFixee) l.horloge = HorlogeSysteme().MillisecondesDepuisMinuitUTC();
    const int n = l.nombre;
    const std::vector<TResultatDonne> resultats = JouerTournoi(l);

    std::array<std::vector<double>, 2> scores;
    std::array<int, 2> gagnees{};
    std::vector<double> ecarts;
    for (int k = 0; k < n; ++k) {
        const TResultatDonne& r = resultats[static_cast<std::size_t>(k)];
        if (!r.joue) continue;
        for (int i = 0; i < 2; ++i) {
            scores[i].push_back(r.score[i]);
            gagnees[i] += r.gagne[i] ? 1 : 0;
        }
        ecarts.push_back(r.score[0] - r.score[1]);
        if (l.json) std::printf("%s\n", LigneDonne(k + 1, r).c_str());
    }
    const auto jouees = static_cast<double>(ecarts.size());
    const TStat a = Statistique(scores[0]), b = Statistique(scores[1]), d = Statistique(ecarts);
    const double demi = jouees > 1 ? 1.96 * d.ecartType / std::sqrt(jouees) : 0.0;
    const double reussiteA = jouees > 0 ? gagnees[0] / jouees : 0.0;
    const double reussiteB = jouees > 0 ? gagnees[1] / jouees : 0.0;
    if (l.json) {
        std::printf(
            "{\"tournoi\": {\"niveaux\": [%d, %d], \"adversaires\": [%d, %d], \"donnes\": %d, \"resultats\": "
            "[{\"niveau\": %d, \"moyenne\": %.3f, \"reussite\": %.4f}, {\"niveau\": %d, \"moyenne\": %.3f, "
            "\"reussite\": %.4f}], \"difference\": {\"moyenne\": %.3f, \"bas\": %.3f, \"haut\": %.3f}}}\n",
            l.niveauA, l.niveauB, l.adversaires, l.adversairesB, static_cast<int>(jouees), l.niveauA, a.moyenne,
            reussiteA, l.niveauB, b.moyenne, reussiteB, d.moyenne, d.moyenne - demi, d.moyenne + demi);
    } else {
        if (l.adversaires == l.adversairesB)
            std::printf("tournoi: siege 1 au niveau %d puis %d, adversaires au niveau %d, %d donnes jouees\n",
                        l.niveauA, l.niveauB, l.adversaires, static_cast<int>(jouees));
        else
            std::printf("tournoi: siege 1 au niveau %d contre %d puis au niveau %d contre %d, %d donnes jouees\n",
                        l.niveauA, l.adversaires, l.niveauB, l.adversairesB, static_cast<int>(jouees));
        std::printf("niveau %d: %.2f points par donne, camp gagnant %.1f %%\n", l.niveauA, a.moyenne, 100 * reussiteA);
        std::printf("niveau %d: %.2f points par donne, camp gagnant %.1f %%\n", l.niveauB, b.moyenne, 100 * reussiteB);
        std::printf("difference %d - %d: %.2f points par donne, intervalle a 95 %%: [%.2f, %.2f]\n", l.niveauA,
                    l.niveauB, d.moyenne, d.moyenne - demi, d.moyenne + demi);
    }
    return static_cast<int>(jouees) == n ? 0 : 1;
}

}  // namespace quarvel::sim
