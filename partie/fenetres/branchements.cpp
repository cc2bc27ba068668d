/*
 * Gives the main window's controls, menu items, timers and keys the closures that run the game's
 * procedures. BrancherFenetre is the entry point and calls BrancherReglages for the settings,
 * which are wired from tables of choices. The closures hold the TJeu by reference and read its
 * state when they run, so it must stay in place as long as the handlers are in use. Controls that
 * ask for the same thing share one procedure, and the keyboard code presses a button through the
 * same surClic.
 */
#include "partie/fenetres/branchements.h"

#include <span>

#include "contract/chien.h"
#include "contract/poignee.h"
#include "contract/score.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/chien_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/glissements_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "partie/table/score_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

// The tables name a member of the window for each item, so `f.*c.item` is the control itself, and
// a new table entry is wired without a change here.
void BrancherReglages(TJeu& jeu) {
    auto& f = jeu.fenetre;
    for (const TChoix& c : choixNiveau) (f.*c.item).surClic = [&jeu, n = c.code] { ChangerNiveau(jeu, n); };
    // One helper serves three groups: champ says which field of TOptions the group sets, and each
    // item keeps its own code. Capturing f by reference is enough because the helper runs only
    // during this call; the stored handlers keep jeu, champ and n.
    auto brancherGroupe = [&jeu, &f](std::span<const TChoix> groupe, std::int32_t TOptions::*champ) {
        for (const TChoix& c : groupe) (f.*c.item).surClic = [&jeu, champ, n = c.code] { ReglerOption(jeu, champ, n); };
    };
    brancherGroupe(choixForce, &TOptions::optionForceMain);
    brancherGroupe(choixVitesse, &TOptions::optionVitesseJeuDeLaCarte);
    brancherGroupe(choixAttente, &TOptions::optionAttenteEntreChaquePli);
    // This closure keeps a reference to the table's row, not a copy, so the rows of bascules must
    // live as long as the handlers.
    for (const TBascule& b : bascules) (f.*b.item).surClic = [&jeu, &b] { BasculerOption(jeu, b); };

    f.menuDeductions.surClic = Lier(jeu, BasculerDeductions);
    f.SBVoirDeductions.surClic = Lier(jeu, BasculerDeductions);
    f.menuCouleurFondEcran.surClic = Lier(jeu, ChoisirCouleurFondEcran);
    f.menuCouleurTableRonde.surClic = Lier(jeu, ChoisirCouleurTableRonde);
}

}  // namespace

void BrancherFenetre(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto nouvelle = [&jeu] { NouvelleDonne(jeu, false); };
    auto rejouer = [&jeu] { NouvelleDonne(jeu, true); };

    // New deal and replay
    f.PanelLancement.surClic = nouvelle;
    f.menuNewGame.surClic = nouvelle;
    f.SBNewGame.surClic = nouvelle;
    f.PanelPanelNewPartie.surClic = nouvelle;
    f.menuGameAgain.surClic = rejouer;
    f.SBGameAgain.surClic = rejouer;
    f.panelRejouerDonne.surClic = rejouer;

    // Every input that means "go on"; the space bar is the only key.
    f.FormClick = Lier(jeu, Continuer);
    f.TableRonde.surEnfoncer = Lier(jeu, Continuer);
    for (int s = 1; s <= 4; ++s) f.PanelDec[s].surClic = Lier(jeu, Continuer);
    f.FormKeyPress = [&jeu](char c) {
        if (c == ' ') Continuer(jeu);
    };
    // Bids, discard and card play from the keyboard, and F11.
    f.FormKeyDown = Lier(jeu, ToucheFenetrePrincipale);

    // The card play
    f.TimerEntreCarte.surTick = Lier(jeu, TourDeJeu);
    f.TimerTransition.surTick = Lier(jeu, TimerTransitionTimer);
    // k is copied into each closure, as the loop variable is gone when a card is clicked. Cards
    // count from 1; CartesMain in the keyboard code skips entry 0 in the same way.
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) {
        f.Carte3D[k].surClic = [&jeu, k] { JeuHumain(jeu, k); };
        f.Carte3D[k].surDeposer = [&jeu, k](int gauche, int haut) { DeposerCarte(jeu, k, gauche, haut); };
    }
    f.TimerRamassage.surTick = Lier(jeu, TimerRamassageTimer);
    // No card number is passed: a click on any of these cards runs the same PasserChien.
    for (int c = 1; c <= NB_CARTES_CHIEN; ++c) f.CarteChien[c].surClic = Lier(jeu, PasserChien);
    f.PanelConfirmeEcart.surClic = Lier(jeu, ValiderEcart);

    // Auction: the bid bar, the advice and the pace of the computer bids
    for (int code = PASSE; code <= GARDE_CONTRE; ++code)
        (f.*boutonsEnchere[code].membre).surClic = [&jeu, code] { AnnoncerEnchere(jeu, code); };
    f.evMaMain.surClic = Lier(jeu, evMaMainClick);
    f.TimerEnchere.surTick = Lier(jeu, TimerEnchereTimer);
    f.TimerReflexion.surTick = Lier(jeu, TimerReflexionTimer);

    BrancherReglages(jeu);

    // The handful offer
    for (int niveau = 1; niveau <= 3; ++niveau)
        (f.*boutonsPoignee[niveau - 1].membre).surClic = [&jeu, niveau] { ChoisirNiveauPoignee(jeu, niveau); };
    f.PanelPoigneeAucune.surClic = Lier(jeu, PanelPoigneeAucuneClick);

    // Running scores
    f.menuScoresGlobaux.surClic = Lier(jeu, BasculerScoresGlobaux);
    f.SBVoirScoresGlobaux.surClic = Lier(jeu, BasculerScoresGlobaux);
    for (int s = 1; s <= 4; ++s) f.panelScoreTotal[s].surClic = Lier(jeu, BasculerScoresGlobaux);
    f.menuInitScores.surClic = Lier(jeu, InitialiserScores);

    // Help, about and quit
    f.menuSommaire.surClic = Lier(jeu, AfficherAide);
    f.SBAide.surClic = Lier(jeu, AfficherAide);
    f.menuApropos.surClic = [&jeu] { jeu.plateforme.MessageInfo(titreProduit, titreProduit); };
    f.menuQuit.surClic = Lier(jeu, Quitter);
    // Closing the window saves without a question, whereas menuQuit goes through Quitter, which
    // saves and then asks for confirmation.
    f.surFermeture = Lier(jeu, FermerFenetrePrincipale);
}

}  // namespace quarvel
