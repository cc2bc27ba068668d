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
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "partie/table/score_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

void BrancherReglages(TEtatQuarvel& f) {
    for (const TChoix& c : choixNiveau) (f.*c.item).surClic = [n = c.code](TJeu& j) { ChangerNiveau(j, n); };
    auto brancherGroupe = [&f](std::span<const TChoix> groupe, std::int32_t TOptions::*champ) {
        for (const TChoix& c : groupe)
            (f.*c.item).surClic = [champ, n = c.code](TJeu& j) { ReglerOption(j, champ, n); };
    };
    brancherGroupe(choixForce, &TOptions::optionForceMain);
    brancherGroupe(choixVitesse, &TOptions::optionVitesseJeuDeLaCarte);
    brancherGroupe(choixAttente, &TOptions::optionAttenteEntreChaquePli);
    for (const TBascule& b : bascules) (f.*b.item).surClic = [&b](TJeu& j) { BasculerOption(j, b); };

    f.menuDeductions.surClic = BasculerDeductions;
    f.SBVoirDeductions.surClic = BasculerDeductions;
    f.menuCouleurFondEcran.surClic = ChoisirCouleurFondEcran;
    f.menuCouleurTableRonde.surClic = ChoisirCouleurTableRonde;
}

}  // namespace

void BrancherFenetre(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto nouvelle = [](TJeu& j) { NouvelleDonne(j, false); };
    auto rejouer = [](TJeu& j) { NouvelleDonne(j, true); };

    // New deal and replay
    f.PanelLancement.surClic = nouvelle;
    f.menuNewGame.surClic = nouvelle;
    f.SBNewGame.surClic = nouvelle;
    f.PanelPanelNewPartie.surClic = nouvelle;
    f.menuGameAgain.surClic = rejouer;
    f.SBGameAgain.surClic = rejouer;
    f.panelRejouerDonne.surClic = rejouer;

    // Every input that means "go on"; the space bar is the only key.
    f.FormClick = Continuer;
    f.TableRonde.surEnfoncer = Continuer;
    for (int s = 1; s <= 4; ++s) f.PanelDec[s].surClic = Continuer;
    f.FormKeyPress = [](TJeu& j, char c) {
        if (c == ' ') Continuer(j);
    };
    // Bids, discard and card play from the keyboard, and F11.
    f.FormKeyDown = ToucheFenetrePrincipale;

    // The card play
    f.TimerEntreCarte.surTick = TourDeJeu;
    f.TimerTransition.surTick = TimerTransitionTimer;
    for (int k = 1; k <= 24; ++k) f.Carte3D[k].surClic = [k](TJeu& j) { JeuHumain(j, k); };
    for (int c = 1; c <= 6; ++c) f.CarteChien[c].surClic = PasserChien;
    f.PanelConfirmeEcart.surClic = ValiderEcart;

    // Auction: the bid bar, the advice and the pace of the computer bids
    for (int code = PASSE; code <= GARDE_CONTRE; ++code)
        (f.*boutonsEnchere[code].membre).surClic = [code](TJeu& j) { AnnoncerEnchere(j, code); };
    f.evMaMain.surClic = evMaMainClick;
    f.TimerEnchere.surTick = TimerEnchereTimer;
    f.TimerReflexion.surTick = TimerReflexionTimer;

    BrancherReglages(f);

    // The handful offer
    for (int niveau = 1; niveau <= 3; ++niveau)
        (f.*boutonsPoignee[niveau - 1].membre).surClic = [niveau](TJeu& j) { ChoisirNiveauPoignee(j, niveau); };
    f.PanelPoigneeAucune.surClic = PanelPoigneeAucuneClick;

    // Running scores
    f.menuScoresGlobaux.surClic = BasculerScoresGlobaux;
    f.SBVoirScoresGlobaux.surClic = BasculerScoresGlobaux;
    for (int s = 1; s <= 4; ++s) f.panelScoreTotal[s].surClic = BasculerScoresGlobaux;
    f.menuInitScores.surClic = InitialiserScores;

    // Help, about and quit
    f.menuSommaire.surClic = AfficherAide;
    f.SBAide.surClic = AfficherAide;
    f.menuApropos.surClic = [](TJeu& j) { j.plateforme.MessageInfo(titreProduit, titreProduit); };
    f.menuQuit.surClic = Quitter;
    f.surFermeture = FermerFenetrePrincipale;
}

}  // namespace quarvel
