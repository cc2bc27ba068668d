/*
 * Launches a computer seat's choice of card, bid or discard as a background computation and plays
 * the result when it comes back. The three Reflechir functions settle on the calling side whether
 * to launch, draw the seed and copy what the computation reads, then hand over to Lancer. Lancer
 * records the seat in siegeReflexion and starts TimerReflexion, whose handler shows the thinking
 * message. Both are reset either when the result is applied or by AnnulerReflexion.
 */
#include "partie/sieges/reflexion_expert.h"

#include <algorithm>
#include <memory>

#include "ai/choix.h"
#include "ai/expert.h"
#include "ai/expert_enchere.h"
#include "contract/chien.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/chien_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/sequenceur.h"

namespace quarvel {

namespace {

// The choice goes to the IReflexion; while it is away, the seat is known and
// the thinking timer runs at the pace's wait.
template <class TResultat> void Lancer(TJeu& jeu, TPosition s, std::function<TResultat()> calcul,
                                       std::function<void(TJeu&, TResultat)> appliquer) {
    // The two closures share ownership of the result: one fills it, the other reads it afterwards,
    // when this call may long have returned.
    auto resultat = std::make_shared<TResultat>();
    // Set before the launch, because a synchronous IReflexion applies the result inside the call
    // and resets the seat to 0; set afterwards, it would stay stale.
    jeu.siegeReflexion = s;
    jeu.reflexion->Lancer([resultat, calcul = std::move(calcul)] { *resultat = calcul(); },
                          [&jeu, s, resultat, appliquer = std::move(appliquer)] {
                              auto& f = jeu.fenetre;
                              // The thinking state is cleared before appliquer runs, so that a new
                              // choice launched from there keeps its own timer and seat.
                              f.TimerReflexion.Arreter();
                              jeu.siegeReflexion = 0;
                              // Only the thinking message is wiped; any other caption put up
                              // meanwhile stays.
                              if (f.info.caption == jeu.textes.nomsPositions[s] + Message(jeu, "msgReflechit"))
                                  f.info.caption.clear();
                              appliquer(jeu, *resultat);
                          });
    if (!jeu.reflexion->EnCours()) return;
    jeu.fenetre.TimerReflexion.intervalle = std::max(1, jeu.fenetre.TimerEntreCarte.intervalle);
    jeu.fenetre.TimerReflexion.Demarrer();
}

}  // namespace

bool ReflechirCarte(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    if (NiveauDuSiege(jeu, s) != NIVEAU_EXPERT) return false;
    // A forced card returns before the draw, leaving the generator untouched.
    if (NbJouables(d.jouables[s]) <= 1) return false;
    const std::uint32_t graine = jeu.hasard.TirerGraine();
    Lancer<int>(
        jeu, s,
        [d = jeu.donne, suivi = jeu.suivi, options = jeu.options, poignee = jeu.contrat.poignee, s, graine,
         reglages = ReglagesExpert(jeu)] {
            return ChoisirCarteExpert(d, suivi, options, poignee, s, graine, reglages);
        },
        [s](TJeu& j, int k) {
            if (k == 0) return;
            JouerCarte(j, s, k);
            CompterCarte(j);
        });
    return true;
}

bool ReflechirEnchere(TJeu& jeu, TPosition s) {
    std::array<TEnchere, 5> candidats{};
    const TEnchere meilleure = jeu.contrat.meilleureEnchere;
    if (CandidatsEnchere(EvaluerMain(jeu.donne.mains[s]), meilleure, candidats) == 1) return false;
    const std::uint32_t graine = jeu.hasard.TirerGraine();
    Lancer<TEnchere>(
        jeu, s,
        [d = jeu.donne, options = jeu.options, s, meilleure, graine, reglages = ReglagesExpert(jeu)] {
            return ChoisirEnchereExpert(d, options, s, meilleure, graine, reglages);
        },
        [s](TJeu& j, TEnchere e) { EnchereFaite(j, s, e); });
    return true;
}

bool ReflechirEcart(TJeu& jeu) {
    const TPosition s = jeu.donne.preneur;
    if (NiveauDuSiege(jeu, s) != NIVEAU_EXPERT) return false;
    const std::uint32_t graine = jeu.hasard.TirerGraine();
    Lancer<TChien>(
        jeu, s,
        [d = jeu.donne, options = jeu.options, graine, reglages = ReglagesExpert(jeu)] {
            return ChoisirEcartExpert(d, options, graine, reglages);
        },
        [](TJeu& j, const TChien& ecart) {
            FaireEcartOrdinateur(j, ecart);
            // Same order as PasserChien's direct path: the discard, then suite, then Continuer.
            j.table.suite = TSuite::Attendue;
            Continuer(j);
        });
    return true;
}

void AnnulerReflexion(TJeu& jeu) {
    // A cancelled choice never reaches the cleanup in Lancer, so the timer and seat are reset
    // here.
    jeu.reflexion->Annuler();
    jeu.conseil->Annuler();
    jeu.fenetre.TimerReflexion.Arreter();
    jeu.siegeReflexion = 0;
}

void ReprendreReflexion(TJeu& jeu) {
    // Copied first, since AnnulerReflexion sets siegeReflexion to 0 before the bid is asked again.
    const TPosition s = jeu.siegeReflexion;
    if (!jeu.reflexion->EnCours() || jeu.donne.numeroPli != 0 || s < 1 || s > 4) return;
    AnnulerReflexion(jeu);
    DemanderEnchere(jeu, s);
}

void TimerReflexionTimer(TJeu& jeu) {
    jeu.fenetre.TimerReflexion.Arreter();
    const TPosition s = jeu.siegeReflexion;
    if (!jeu.reflexion->EnCours() || s < 1 || s > 4) return;
    const std::string texte = Message(jeu, "msgReflechit");
    if (!texte.empty()) jeu.fenetre.info.caption = jeu.textes.nomsPositions[s] + texte;
}

}  // namespace quarvel
