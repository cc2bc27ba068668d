#include "partie/table/sequenceur.h"

#include "contract/chien.h"
#include "contract/poignee.h"
#include "game/arrondi.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/chien_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/glissements_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"

namespace quarvel {

namespace {

// Check 1: a completed trick leaves the table (the last one stays under the
// result panel).
void DebarrasserPli(TJeu& jeu) {
    auto& d = jeu.donne;
    if (!jeu.table.pliAffiche) return;
    jeu.table.pliAffiche = false;
    if (!DonneFinie(d)) {
        RamasserPli(jeu);
        for (int s = 1; s <= 4; ++s) jeu.fenetre.CarteTable[s].visible = false;
    }
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s].couleur = AUCUNE;
}

// The taker's frame around the taker's table card, and the taker's colour
// on the running points and the contract panels.
void AnnoncerPreneur(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    const TPosition t = d.preneur;
    for (int s = 1; s <= 4; ++s) f.PanelDec[s].visible = false;
    auto& cadre = f.CadrePreneur[t];
    cadre.geometrie.gauche = f.CarteTable[t].geometrie.gauche - Arrondi(5 * jeu.echelle.echelleX);
    cadre.geometrie.haut = f.CarteTable[t].geometrie.haut - Arrondi(5 * jeu.echelle.echelleY);
    for (auto* c : {&f.nPointsAttaque, &f.nBoutsPreneur, &f.nContrat, &f.PanelEnchere, &f.PanelPreneur})
        c->couleur = cadre.couleur;
    f.PanelPreneur.caption = jeu.textes.nomsPositions[t];
    f.PanelEnchere.caption = jeu.textes.nomsEncheres[d.encheres[t]];
    f.PanelPreneur.visible = f.PanelEnchere.visible = true;
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) f.Carte3D[k].enabled = true;
    MontrerChien(jeu);
}

void MontrerTable(TJeu& jeu) {
    jeu.fenetre.TableRonde.visible = true;
    if (jeu.donne.preneur >= 1) jeu.fenetre.CadrePreneur[jeu.donne.preneur].visible = true;
}

// Check 2: the continue that a finished auction or trick waits for.
void Poursuivre(TJeu& jeu) {
    auto& d = jeu.donne;
    if (jeu.table.suite != TSuite::Attendue || jeu.table.ecartEnCours) return;
    jeu.table.suite = TSuite::Aucune;
    if (d.numeroPli == 0) {
        d.numeroPli = 1;
        d.preneur = DeterminerPreneur(jeu);
        // Four passes: nothing is scored, the next deal is dealt at once.
        if (d.preneur == 0) NouvelleDonne(jeu, false);
        else AnnoncerPreneur(jeu);
        return;
    }
    // After the last trick the line that says the deal is over stays.
    if (!DonneFinie(d)) jeu.fenetre.info.caption.clear();
    MontrerTable(jeu);
    LancerJeu(jeu);
}

// Check 3: the dog leaves the table for the discard.
void RetirerChien(TJeu& jeu) {
    if (jeu.table.chienAffiche && jeu.table.suite == TSuite::Chien) PasserChien(jeu);
}

}  // namespace

void Continuer(TJeu& jeu) {
    auto& t = jeu.table;
    // 1. A finished trick leaves the table.
    jeu.fenetre.TimerTransition.Arreter();
    DebarrasserPli(jeu);
    // 2. The continue that a finished auction or trick waits for.
    Poursuivre(jeu);
    // 3. The dog leaves the table for the discard.
    RetirerChien(jeu);
    // 4. The dog just laid out waits for the next continue.
    if (t.chienAffiche && t.suite == TSuite::Aucune) t.suite = TSuite::Chien;
}

void LancerJeu(TJeu& jeu) {
    // While the computers play, the information bar says whose turn it is
    // (and who thinks, when that takes longer than the pace).
    const auto& d = jeu.donne;
    if (d.numeroPli >= 1 && d.numeroPli <= NB_PLIS && d.nbCartesPli < 4 && d.joueurCourant != d.positionHumain &&
        LangueChoisie(jeu.options.langue))
        jeu.fenetre.info.caption = jeu.textes.nomsPositions[d.joueurCourant] + Message(jeu, "msgJoue");
    jeu.fenetre.TimerEntreCarte.Demarrer();
}

void TourDeJeu(TJeu& jeu) {
    auto& d = jeu.donne;
    // 1. One card per tick, and none outside the tricks.
    jeu.fenetre.TimerEntreCarte.Arreter();
    if (d.numeroPli > NB_PLIS || d.numeroPli < 1) return;
    // 2. What the seat to play may play.
    const TPosition s = d.joueurCourant;
    CartesJouables(jeu, s);
    // 3. A computer seat plays, and the next card comes one interval later.
    if (s != d.positionHumain) {
        jeu.table.humainPeutJouer = false;
        // Expert's card is played when its thinking comes back.
        if (ReflechirCarte(jeu, s)) return;
        JeuOrdinateur(jeu, s);
        CompterCarte(jeu);
        return;
    }
    // 4. The user's turn: the deal waits for a click on a playable card.
    MessageInfo(jeu, "msgAVousDeJouer");
    jeu.table.humainPeutJouer = true;
    MontrerConseilCarte(jeu);
    ProposerPoignee(jeu);
}

void TimerTransitionTimer(TJeu& jeu) {
    jeu.fenetre.TimerTransition.Arreter();
    Continuer(jeu);
}

}  // namespace quarvel
