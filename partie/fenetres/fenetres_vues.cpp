#include "partie/fenetres/fenetres_vues.h"

#include <initializer_list>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/mains.h"
#include "partie/fenetres/pli_precedent.h"
#include "partie/fenetres/score_detaille.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/fenetres/tous_plis.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "ui/etat_mains.h"
#include "ui/etat_pli_precedent.h"
#include "ui/etat_score_detaille.h"
#include "ui/etat_tous_plis.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

void ChoisirCouleurVue(TJeu& jeu, TFenetre& f, std::uint32_t TOptions::*champ) {
    // The button latches down and up at each click.
    if (TControle* b = f.Controle("SBColor")) b->presse = !b->presse;
    ChoisirCouleurOption(jeu, f.couleur, champ, &f.couleur);
}

void ImprimerVue(TJeu& jeu, const TFenetre& f, const TRect& cible, std::string_view document) {
    const TImpression r = jeu.plateforme.ImprimerFenetre(f, cible, Message(jeu, document));
    if (!r.reussie) MessageBoite(jeu, "msgImpressionEchouee");
    else if (!r.fichier.empty() && LangueChoisie(jeu.options.langue))
        // The path on a line of its own, so that the box does not break it.
        jeu.plateforme.MessageInfo(titreProduit, Message(jeu, "msgImpressionFichier") + "\n" + r.fichier);
}

void CreerFenetresVues(TJeu& jeu) {
    auto& f = jeu.fenetre;
    // In the order of creation: previous trick, four hands, score sheet, all tricks.
    CreerFenetrePliPrecedent(jeu);
    CreerFenetreMains(jeu);
    CreerFenetreScoreDetaille(jeu);
    CreerFenetreTousPlis(jeu);
    f.menuPreviousTrick.surClic = Lier(jeu, menuPreviousTrickClick);
    f.PanelVoirMains.surClic = Lier(jeu, PanelVoirMainsClick);
    f.PanelVoirPlis.surClic = Lier(jeu, PanelVoirPlisClick);
    f.PanelScoreDetaille.surClic = Lier(jeu, PanelScoreDetailleClick);
    // Their buttons from the keyboard too; Escape closes them.
    for (TFenetre* vue :
         std::initializer_list<TFenetre*>{&jeu.fPliPrecedent, &jeu.fMains, &jeu.fScoreDetaille, &jeu.fTousPlis})
        vue->FormKeyDown = [vue](TTouche t) { return ToucheVue(*vue, t); };
    // The windows exist: their buttons on the result panel work.
    for (TControle* vue : {&f.PanelVoirMains, &f.PanelVoirPlis, &f.PanelScoreDetaille}) {
        vue->enabled = true;
        vue->curseur = TCurseur::Main;
    }
}

void MasquerVues(TJeu& jeu) {
    FermerTousPlis(jeu);
    jeu.fMains.visible = false;
    jeu.fPliPrecedent.visible = false;
    jeu.fScoreDetaille.visible = false;
}

}  // namespace quarvel
