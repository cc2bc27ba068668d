// --donnes N: N whole deals through the driver, the user's seat played by
// the computer's own choices; one JSON line per deal dealt with --json,
// thrown-in deals included.
#include <chrono>
#include <cstdio>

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

// Both bounds are included, and `premier` is 1 for the tables by seat, whose slot 0 is not used.
// An empty range gives [].
template <class T> std::string JsonEntiers(const T& valeurs, int premier, int dernier) {
    std::string s = "[";
    for (int i = premier; i <= dernier; ++i) s += (i > premier ? "," : "") + std::to_string(valeurs[i]);
    return s + ']';
}

// One deal as it stands: played to its end, or thrown in (then `jetee`,
// and the deal is the one the auction saw).
std::string JsonDonne(const TJeu& jeu, const TDonne& d, const TEtatContrat& contrat, int numero, bool jetee) {
    // The deal comes from `d` and `contrat` rather than from `jeu`, because after a thrown-in deal
    // the game already holds the next one.
    std::string s = "{\"donne\": " + std::to_string(numero) +
                    ", \"premierAParler\": " + std::to_string(d.premierAParler) + ", \"mains\": [";
    for (int p = 1; p <= 4; ++p) s += (p > 1 ? "," : "") + JsonCartes(d.mainsInitiales[p], NB_CARTES_MAIN);
    s += "], \"chien\": " + JsonCartes(d.chienInitial, 6);
    s += ", \"evaluations\": " + JsonEntiers(contrat.evaluations, 1, 4);
    s += ", \"encheres\": " + JsonEntiers(d.encheres, 1, 4);
    // From here on a thrown-in deal writes 0 for what only a played deal has, and an empty list of
    // tricks, so that both kinds of line carry the same keys.
    s += ", \"preneur\": " + std::to_string(jetee ? 0 : d.preneur);
    s += ", \"contrat\": " + std::to_string(jetee ? 0 : d.contrat);
    s += ", \"ecart\": " + JsonCartes(d.chien, NB_CARTES_CHIEN) + ", \"plis\": [";
    if (!jetee)
        for (int p = 1; p <= NB_PLIS; ++p) {
            // A trick records for each seat the slot of the hand that was played, not the card:
            // emplacement[3] = 5 means the card in mains[3][5]. The hands must therefore still be
            // in the order they had during play. Slot 0 of `cartes` stays unused, as JsonCartes
            // reads from 1.
            const TPli& pli = d.historiquePlis[p];
            std::array<TCarte, 5> cartes{};
            for (int siege = 1; siege <= 4; ++siege) cartes[siege] = d.mains[siege][pli.emplacement[siege]];
            s += std::string(p > 1 ? "," : "") + "{\"entame\": " + std::to_string(pli.entame) +
                 ", \"cartes\": " + JsonCartes(cartes, 4) + "}";
        }
    s += "], \"demiPointsPreneur\": " + std::to_string(jetee ? 0 : d.demiPointsPreneur);
    s += ", \"demiPointsDefense\": " + std::to_string(jetee ? 0 : d.demiPointsDefense);
    s += ", \"boutsPreneur\": " + std::to_string(jetee ? 0 : d.boutsPreneur);
    s += ", \"pointsAFaire\": " + std::to_string(jetee ? 0 : d.pointsAFaire);
    s += ", \"petitAuBout\": " + std::to_string(jetee ? 0 : static_cast<int>(d.petitAuBout));
    s += ", \"poignee\": " + std::to_string(contrat.poignee);
    s += ", \"score\": " + std::to_string(jetee ? 0 : ScorePreneur(jeu));
    s += ", \"scoresTotaux\": " + JsonEntiers(jeu.options.scoresTotaux, 1, 4) + ", \"regles\": [";
    bool premiere = true;
    for (int i = 1; i <= jeu.choix.nbJournal; ++i) {
        const auto [regle, siege] = jeu.choix.journalRegles[i];
        s += std::string(premiere ? "" : ",") + "[" + std::to_string(regle) + "," + std::to_string(siege) + "]";
        premiere = false;
    }
    return s + "]}";
}

// Totals of a run. `donnes` counts the thrown-in deals too, so it equals `jetees` plus the sum of
// `jouees`, and the rate per second covers both kinds.
struct TBilan {
    int donnes = 0, jetees = 0;
    std::array<int, 5> jouees{}, reussies{};  // by contract
    double secondes = 0;

    std::string Texte(bool json) const {
        static constexpr std::array<const char*, 5> noms = {"", "PRISE", "GARDE", "GARDE SANS", "GARDE CONTRE"};
        const double parSeconde = secondes > 0 ? donnes / secondes : 0.0;
        if (json) {
            std::string s = "{\"resume\": {\"donnes\": " + std::to_string(donnes) +
                            ", \"jetees\": " + std::to_string(jetees) + ", \"contrats\": {";
            // Each pair is deals made, then deals played: [3, 10] is 3 made out of 10.
            for (int c = 1; c <= 4; ++c)
                s += std::string(c > 1 ? ", " : "") + "\"" + noms[c] + "\": [" + std::to_string(reussies[c]) + ", " +
                     std::to_string(jouees[c]) + "]";
            return s + "}, \"donnes_par_seconde\": " + Cadence(parSeconde) + "}}";
        }
        std::string s = "donnes: " + std::to_string(donnes) + "\njetees: " + std::to_string(jetees) + "\n";
        for (int c = 1; c <= 4; ++c)
            s += std::string("reussies ") + noms[c] + ": " + std::to_string(reussies[c]) + " sur " +
                 std::to_string(jouees[c]) + "\n";
        return s + "donnes par seconde: " + Cadence(parSeconde);
    }
};

}  // namespace

int LancerDonnes(const TLigneCommande& l) {
    TSimulation sim(l);
    TJeu& jeu = sim.jeu();
    PreparerTable(jeu, l);
    // Zero means that no thread count was given.
    jeu.reglagesExpert.fils = l.fils != 0 ? l.fils : ProcesseursDisponibles();

    TPilote pilote(jeu);
    pilote.declarerPoignee = l.poignee;
    TDonne enchere;
    TEtatContrat contratEnchere;
    // Copies the deal and its contract when the auction ends. If everyone passes, the next deal
    // has replaced this one by the time JouerDonne returns, and the copy is what the JSON line is
    // written from.
    pilote.surFinEnchere = [&](const TJeu& j) {
        enchere = j.donne;
        contratEnchere = j.contrat;
    };
    TBilan bilan;
    const auto debut = std::chrono::steady_clock::now();
    // Deals the first hand. The clock is already running, so this deal is timed like the following
    // ones.
    jeu.fenetre.PanelLancement.surClic();
    // `nombre` counts deals dealt, not deals played: 10 with 2 thrown in leaves 8 in `jouees`.
    for (int k = 1; k <= l.nombre; ++k) {
        const TFinDonne fin = pilote.JouerDonne();
        ++bilan.donnes;
        // A stuck deal ends the run with status 1 and no summary; the JSON lines already printed
        // stand.
        if (fin == TFinDonne::Bloquee) {
            std::fprintf(stderr, "quarvel-sim: deal %d is stuck\n", k);
            return 1;
        }
        if (fin == TFinDonne::Jetee) {
            ++bilan.jetees;
            if (l.json) std::puts(JsonDonne(jeu, enchere, contratEnchere, k, true).c_str());
            continue;  // the next deal is already dealt
        }
        const auto& d = jeu.donne;
        ++bilan.jouees[d.contrat];
        // A score of exactly zero counts as played but not as made.
        if (ScorePreneur(jeu) > 0) ++bilan.reussies[d.contrat];
        if (l.json) std::puts(JsonDonne(jeu, d, jeu.contrat, k, false).c_str());
        // No click after the last deal, which would deal a hand nobody plays.
        if (k < l.nombre) jeu.fenetre.PanelPanelNewPartie.surClic();
    }
    bilan.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    std::puts(bilan.Texte(l.json).c_str());
    return 0;
}

}  // namespace quarvel::sim
