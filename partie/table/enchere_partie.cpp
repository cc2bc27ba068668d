#include "partie/table/enchere_partie.h"

#include "ai/expert.h"
#include "contract/enchere.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/sieges/reflexion_expert.h"
#include "ui/disposition.h"

namespace quarvel {

namespace {

const std::string& NomEnchere(const TJeu& jeu, TEnchere e) { return jeu.textes.nomsEncheres[e]; }

// A seat's bubble shows its bid, in large type for a bid, small for a pass.
void MontrerBulle(TJeu& jeu, TPosition s) {
    const TEnchere e = jeu.donne.encheres[s];
    auto& bulle = jeu.fenetre.PanelDec[s];
    bulle.caption = NomEnchere(jeu, e);
    bulle.taillePolice = TaillePoints(jeu.echelle, e == PASSE ? 10 : 14);
    bulle.visible = true;
}

// The bar of the user's bid: the bids that can still beat the best one, and
// the advice.
void MontrerBarre(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const TEnchere meilleure = jeu.contrat.meilleureEnchere;
    f.ButtonPasse.visible = true;
    f.ButtonPrise.visible = meilleure < PRISE;
    f.ButtonGarde.visible = meilleure < GARDE;
    f.ButtonGardeSans.visible = meilleure < GARDE_SANS;
    f.ButtonGardeContre.visible = meilleure < GARDE_CONTRE;
    f.BarreEnchere.visible = true;
    // The advice button's caption and the information bar.
    MontrerConseilEnchere(jeu);
    if (f.evMaMain.visible) f.focus = &f.evMaMain;
}

void CacherBarre(TJeu& jeu) {
    auto& f = jeu.fenetre;
    f.BarreEnchere.visible = false;
    if (f.focus == &f.evMaMain) f.focus = nullptr;
    // An advice still being thought over is of no more use.
    EffacerConseils(jeu);
}

// The next seat speaks, or the round is over and the game waits for a click.
void EnchereSuivante(TJeu& jeu, TPosition s) {
    if (++jeu.contrat.nbEncheres < 4) {
        DemanderEnchere(jeu, PositionSuivante(s));
        return;
    }
    MessageInfo(jeu, "msgCliquezPourContinuer");
    jeu.table.suite = TSuite::Attendue;
}

}  // namespace

void DemanderEnchere(TJeu& jeu, TPosition s) {
    const auto& d = jeu.donne;
    // 1-2. A seat bids its evaluation when it beats the best bid, else
    // passes; Expert bids by its own search.
    const bool expert = s != d.positionHumain && NiveauDuSiege(jeu, s) == NIVEAU_EXPERT;
    // Expert's bid comes when its thinking does.
    if (expert && ReflechirEnchere(jeu, s)) return;
    EnchereFaite(jeu, s, expert ? EnchereExpert(jeu, s) : jeu.contrat.evaluations[s]);
}

void EnchereFaite(TJeu& jeu, TPosition s, TEnchere e) {
    auto& d = jeu.donne;
    auto& meilleure = jeu.contrat.meilleureEnchere;
    d.encheres[s] = EnchereSelonEvaluation(e, meilleure);
    if (d.encheres[s] != PASSE && s != d.positionHumain) meilleure = d.encheres[s];
    // 1. The user's bid waits for a button; the advice is the bid just computed.
    if (s == d.positionHumain) {
        MontrerBarre(jeu);
        return;
    }
    // 2. A computer's bid appears one timer tick later.
    jeu.table.enchereEnAttente = s;
    jeu.fenetre.TimerEnchere.Demarrer();
}

void TimerEnchereTimer(TJeu& jeu) {
    // 1. One tick only.
    jeu.fenetre.TimerEnchere.Arreter();
    // 2. Show the pending bid in its seat's bubble.
    const TPosition s = jeu.table.enchereEnAttente;
    MontrerBulle(jeu, s);
    // 3. The next seat bids, or the auction ends.
    EnchereSuivante(jeu, s);
}

void AnnoncerEnchere(TJeu& jeu, int code) {
    auto& d = jeu.donne;
    // 1. Only a bid code, and only while the user is to bid.
    if (code < PASSE || code > GARDE_CONTRE || !jeu.fenetre.BarreEnchere.visible) return;
    // 2. A bid must beat the best one: the bar stays for another choice.
    if (code != PASSE && code <= jeu.contrat.meilleureEnchere) {
        MessageInfo(jeu, "msgMeilleureEnchere");
        return;
    }
    // 3. The user's pass leaves the best bid as it was.
    CacherBarre(jeu);
    d.encheres[d.positionHumain] = code;
    if (code != PASSE) jeu.contrat.meilleureEnchere = code;
    MontrerBulle(jeu, d.positionHumain);
    // 4. The seat after the user bids, or the auction ends.
    EnchereSuivante(jeu, d.positionHumain);
}

void evMaMainClick(TJeu& jeu) {
    // At Expert, Expert's bid once thought over; below, the evaluation's.
    const TEnchere e = NiveauDuSiege(jeu, jeu.donne.positionHumain) == NIVEAU_EXPERT
                           ? jeu.fenetre.enchereConseillee
                           : jeu.donne.encheres[jeu.donne.positionHumain];
    AnnoncerEnchere(jeu, e);
}

TPosition DeterminerPreneur(TJeu& jeu) {
    auto& d = jeu.donne;
    // 1-3. The highest bid takes; four passes throw the deal in (no taker).
    const TPosition preneur = PreneurDesEncheres(d, d.contrat);
    jeu.fenetre.PanelEnchere.caption = NomEnchere(jeu, d.contrat);
    return preneur;
}

}  // namespace quarvel
