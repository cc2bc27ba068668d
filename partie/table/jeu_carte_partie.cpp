#include "partie/table/jeu_carte_partie.h"

#include <cassert>
#include <string>

#include "ai/coup.h"
#include "contract/chien.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/chien_partie.h"
#include "partie/table/glissements_partie.h"
#include "partie/table/score_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/deductions.h"

namespace quarvel {

namespace {

// Debug builds check the deal after every card and every trick.
void VerifierEnDebug([[maybe_unused]] const TJeu& jeu) {
    assert(!jeu.verifierDonne || VerifierTable(jeu.donne, jeu.table).empty());
}

}  // namespace

void CartesJouables(TJeu& jeu, TPosition s) {
    auto& d = jeu.donne;
    CartesJouables(d, s);
    // The user's card cursors follow the playable row; those cards may be
    // dragged onto the table too.
    if (s == d.positionHumain) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k)
            jeu.fenetre.Carte3D[k].curseur = d.jouables[s][k] == 1 ? TCurseur::Main : TCurseur::NonAutorise;
        MarquerGlissables(jeu, true);
    }
}

bool HumainPeutJouer(const TJeu& jeu) {
    const auto& d = jeu.donne;
    return jeu.table.humainPeutJouer && d.joueurCourant == d.positionHumain &&
           PhaseDonne(d, jeu.table) == TPhase::PliEnCours && !jeu.contrat.propositionPoignee;
}

void JouerCarte(TJeu& jeu, TPosition s, int k) {
    auto& d = jeu.donne;
    // 1. History, tracking, the card on the trick, and the deductions panel.
    JouerCoup(d, jeu.suivi, jeu.choix, s, k);
    AfficherDeductions(jeu.fenetre, jeu.suivi, d.positionHumain);
    VerifierEnDebug(jeu);
    // 2, 3. What the window shows of it.
    if (s == d.positionHumain) jeu.fenetre.Carte3D[k].visible = false;
    AfficherCarteTable(jeu, s, k);
}

void AfficherCarteTable(TJeu& jeu, TPosition s, int k) {
    auto& image = jeu.fenetre.CarteTable[s];
    image.visible = true;
    image.image = NomImageCarte(jeu.donne.mains[s][k]);
    GlisserCarteJouee(jeu, s, k);
}

void JeuHumain(TJeu& jeu, int k) {
    auto& d = jeu.donne;
    // 1. A pending continue comes first.
    if (jeu.table.suite == TSuite::Attendue) {
        Continuer(jeu);
        return;
    }
    // 2. During the discard, a click chooses a card for it.
    if (jeu.table.ecartEnCours) {
        ChoisirCarteEcart(jeu, k);
        return;
    }
    // 3. Anything else is ignored; the cursor already told.
    const TPosition h = d.positionHumain;
    if (!HumainPeutJouer(jeu)) return;
    if (k < 1 || k > NB_CARTES_MAIN || d.jouables[h][k] != 1 || !d.mains[h][k].enMain) return;
    // 4. The turn is spent: until the next tick gives it back, a click must
    // not play on with the playable cards of this turn.
    jeu.table.humainPeutJouer = false;
    MarquerGlissables(jeu, false);
    EffacerConseilCarte(jeu);
    JouerCarte(jeu, h, k);
    CompterCarte(jeu);
}

void CompterCarte(TJeu& jeu) {
    // JouerCoup counted the card and passed the turn.
    if (jeu.donne.nbCartesPli == 4) FinDuPli(jeu);
    else LancerJeu(jeu);
}

void JeuOrdinateur(TJeu& jeu, TPosition s) {
    const int k = EmplacementOrdinateur(jeu, s);
    if (k != 0) JouerCarte(jeu, s, k);
}

void FinDuPli(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    // 1. The winner takes the trick; the tracking learns of it. The table
    //    waits for a continue.
    FermerPliSuivi(d, jeu.suivi);
    jeu.table.suite = TSuite::Attendue;
    VerifierEnDebug(jeu);
    const bool dernier = DonneFinie(d);
    // 2. A previous trick now exists.
    if (d.numeroPli == 2) f.menuPreviousTrick.enabled = true;
    // 3. The running points of both sides.
    f.nPointsAttaque.caption = std::to_string(d.demiPointsPreneur / 2);
    f.nPointsDefense.caption = std::to_string(d.demiPointsDefense / 2);
    // 4. The oudlers, and the points to make once all three are known.
    f.nBoutsPreneur.caption = std::to_string(d.boutsPreneur);
    f.nBoutsDefense.caption = std::to_string(d.boutsDefense);
    if (d.boutsPreneur + d.boutsDefense == 3) f.nContrat.caption = std::to_string(d.pointsAFaire);
    // 5. The prompt to go on.
    if (!dernier) MessageInfo(jeu, "msgCliquezPourContinuer");
    // 6. The deductions panel follows only the tricks that leave cards to
    //    play; after the last, the deal is scored.
    if (!dernier) AfficherDeductions(f, jeu.suivi, d.positionHumain);
    if (dernier) FinDeDonne(jeu);
    // 7. The trick stays on the table, for a click or the pause.
    jeu.table.pliAffiche = true;
    if (jeu.options.attenteAutomatique && !dernier) f.TimerTransition.Demarrer();
}

}  // namespace quarvel
