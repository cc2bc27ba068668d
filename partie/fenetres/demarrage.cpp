#include "partie/fenetres/demarrage.h"

#include "partie/fenetres/fenetre_poignee.h"
#include "partie/fenetres/splash.h"

#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "ui/disposition.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

void CreerFenetrePrincipale(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto& d = jeu.donne;
    // 1. Start-up layout; the program wires the controls to their handlers.
    DisposerFenetre(jeu.fenetre, jeu.echelle);
    f.caption = "QUARVEL 99";
    // 2. No all-pass deal dealt yet.
    jeu.contrat.nbDonnesPasse = 0;
    // 3. Settings, then the texts, then the settings shown over them.
    ChargerOptions(jeu);
    ChargerTextes(jeu);
    AppliquerOptions(jeu);
    // 4. The stored background colour; no previous trick to show.
    f.couleur = jeu.options.optionCouleurFondEcran;
    f.menuPreviousTrick.enabled = false;
    // 5. Initial deal state: the first deal of a run is bid first by seat 4
    //    (the pack, jeuDeCartes, is a constant table).
    d.donneRejouee = false;
    jeu.table.humainPeutJouer = false;
    jeu.table.chienAffiche = false;
    jeu.table.scoresVisibles = false;
    for (int s = 1; s <= 4; ++s) d.pliEnCours[s].couleur = AUCUNE;
    d.positionHumain = 1;
    d.premierAParler = 3;
    jeu.choix.etatRegles.fill(1);
    // 6. The settings applied once more, over the initial deal state.
    AppliquerOptions(jeu);
}

void CreerToutesFenetres(TJeu& jeu) {
    CreerFenetreSplash(jeu);
    CreerFenetrePoignee(jeu);
    CreerFenetrePrincipale(jeu);
    CreerFenetresVues(jeu);
}

void DemanderQuitter(TJeu& jeu) {
    // 1-2. Ask first; No leaves everything as it was.
    if (!jeu.plateforme.Confirmer(titreProduit, Message(jeu, "msgQuitter"))) return;
    // 3. Yes: say goodbye, then close the program.
    jeu.plateforme.MessageInfo(titreProduit, Message(jeu, "msgABientot"));
    jeu.plateforme.FermerApplication();
}

void Quitter(TJeu& jeu) {
    SauverOptions(jeu);
    DemanderQuitter(jeu);
}

void FermerFenetrePrincipale(TJeu& jeu) {
    auto& f = jeu.fenetre;
    for (TMinuterie* t : {&f.TimerEnchere, &f.TimerEntreCarte, &f.TimerTransition}) t->Arreter();
    SauverOptions(jeu);
}

}  // namespace quarvel
