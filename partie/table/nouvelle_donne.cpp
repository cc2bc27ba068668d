#include "partie/table/nouvelle_donne.h"

#include "contract/score.h"
#include "game/distribution.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/distribution_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/generateur.h"
#include "partie/table/glissements_partie.h"
#include "partie/table/score_partie.h"

namespace quarvel {

void NouvelleDonne(TJeu& jeu, bool rejouer) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;

    // 1. A deal abandoned midway leaves no trace in the learning log, nor
    // its pending choice in the new deal; a review being computed gives the
    // new deal's computer seats their CPUs back.
    AnnulerReflexion(jeu);
    AnnulerRevue(jeu);
    jeu.conseilsDonne = {};
    d.donneRejouee = rejouer;
    d.coupRepris = false;
    jeu.choix.ViderJournal();
    // 2. The replay button: pressed for a replay, released for a new deal;
    //    the running scores may be shown, the start button gone.
    f.SBGameAgain.enabled = true;
    f.SBGameAgain.presse = rejouer;
    f.menuScoresGlobaux.enabled = f.SBVoirScoresGlobaux.enabled = true;
    // 3. No dog shown yet; the start button goes.
    d.chienMontre = false;
    f.PanelLancement.visible = false;
    // 4. No handful, no offer; fresh per-deal flags of the card tracking.
    jeu.contrat.poignee = 0;
    jeu.contrat.propositionPoignee = false;
    // 5. No taker, no contract, no bid yet.
    d.preneur = 0;
    d.contrat = 0;
    for (int s = 1; s <= 4; ++s) d.encheres[s] = PAS_ENCORE;
    jeu.contrat.meilleureEnchere = 0;
    // 6. The generator may take a while with a forced strength.
    f.curseur = TCurseur::Sablier;
    jeu.plateforme.Sablier(true);
    // 7. Clear the flags and counts of the abandoned deal.
    jeu.table.chienAffiche = false;
    jeu.table.pliAffiche = false;
    jeu.table.humainPeutJouer = false;  // the user's turn of the abandoned deal is over
    d.boutsPreneur = 0;
    d.boutsDefense = 0;
    // The whole card of the last trick goes, not its suit only: a run
    // started afresh never saw it, and the journal's digest reads it all.
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s] = TCarte{};
    jeu.table.suite = TSuite::Aucune;
    jeu.table.ecartEnCours = false;
    d.atoutMaxPli = 0;
    // 8. A replay keeps the same first seat.
    if (!rejouer) d.premierAParler = PositionSuivante(d.premierAParler);
    // 9. The first bidder leads the first trick, which starts empty.
    d.entame = d.premierAParler;
    d.joueurCourant = d.premierAParler;
    d.nbCartesPli = 0;
    // 10. The card tracking's per-deal flags, and no points yet.
    NouvelleDonneSuivi(jeu.suivi);
    d.demiPointsPreneur = 0;
    d.demiPointsDefense = 0;
    // 11. Clear the table and the review windows.
    ViderTable(jeu);
    // 12. Deal candidates until one is accepted.
    GenererDonne(jeu);
    // 13. Sort the hands and the dog; lay out the user's hand.
    TrierMains(jeu);
    TrierChien(jeu);
    AfficherMain(jeu);
    // 14. There is now a deal to replay.
    f.menuGameAgain.enabled = true;
    f.SBGameAgain.enabled = true;
    // 15. Before the first trick, and no bid made yet.
    d.numeroPli = 0;
    jeu.contrat.nbEncheres = 0;
    // 16. The default cursor back.
    f.curseur = TCurseur::Defaut;
    jeu.plateforme.Sablier(false);
    // 17. Start the auction.
    DemanderEnchere(jeu, d.premierAParler);
}

void ViderTable(TJeu& jeu) {
    auto& f = jeu.fenetre;
    EffacerConseils(jeu);
    // The review windows of the last deal.
    MasquerVues(jeu);
    // The deductions panel starts empty until the first refresh.
    f.PanelAtoutMax.caption.clear();
    f.PanelAtExt.caption.clear();
    f.Panel21.visible = f.PanelPetit.visible = f.PanelExcuse.visible = false;
    for (int k = 1; k <= 4; ++k) {
        for (int j = 1; j <= 4; ++j) f.celluleHonneur[k][j].visible = false;
        f.celluleCompte[k].caption.clear();
    }
    f.menuPreviousTrick.enabled = false;
    f.PanelPreneur.visible = f.PanelEnchere.visible = false;
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) f.Carte3D[k].visible = false;
    for (int c = 1; c <= NB_CARTES_CHIEN; ++c) f.CarteChien[c].visible = false;
    f.BarreEnchere.visible = false;
    f.focus = nullptr;
    f.PanelConfirmeEcart.visible = false;
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) {
        f.Carte3D[k].curseur = TCurseur::NonAutorise;
        f.Carte3D[k].enabled = false;
        f.Carte3D[k].marque = false;
    }
    jeu.table.scoresVisibles = true;
    BasculerScoresGlobaux(jeu);
    f.TimerEntreCarte.Arreter();
    f.TimerEnchere.Arreter();
    // A pause after a trick of the abandoned deal must not act as a
    // continue of the new one.
    f.TimerTransition.Arreter();
    f.PanelResultat.visible = f.PanelPoignee.visible = f.TableRonde.visible = false;
    for (int s = 1; s <= 4; ++s) f.CarteTable[s].visible = false;
    ArreterGlissements(jeu);
    for (int s = 1; s <= 4; ++s) f.CadrePreneur[s].visible = false;
    for (auto* c : {&f.nPointsAttaque, &f.nPointsDefense, &f.nBoutsPreneur, &f.nBoutsDefense, &f.PanelEnchere,
                    &f.nContrat, &f.PanelPreneur})
        c->caption.clear();
    for (int s = 1; s <= 4; ++s) f.PanelDec[s].visible = false;
}

}  // namespace quarvel
