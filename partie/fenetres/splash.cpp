#include "partie/fenetres/splash.h"

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "ui/disposition.h"
#include "ui/etat_splash.h"
#include "ui/reglages.h"

namespace quarvel {

namespace {

// Both buttons: the language of the run, its texts on every window and the
// settings applied, then the main window in place of this one.
void ChoisirLangue(TJeu& jeu, TLangue langue) {
    // 1. The language of the run.
    jeu.options.langue = langue;
    // 2. Its texts on every window.
    ChargerTextes(jeu);
    // 3. The settings over them.
    AppliquerOptions(jeu);
    // 4. The language window closes.
    jeu.splash.visible = false;
    // 5. The main window opens maximised.
    jeu.fenetre.visible = true;
}

}  // namespace

void CreerFenetreSplash(TJeu& jeu) {
    auto& s = jeu.splash;
    // 1. Scaled like the main window, centred on the screen.
    EchelonnerFenetre(jeu.echelle, s);
    // 2. The product's title.
    s.lblCompanyProduct.caption = titreProduit;
    // 3. One button per language.
    s.PanelStartFrench.surClic = Lier(jeu, PanelStartFrenchClick);
    s.PanelStartEnglish.surClic = Lier(jeu, PanelStartEnglishClick);
    // The keys choose too: Enter takes the French version at once.
    s.FormKeyDown = Lier(jeu, ToucheSplash);
    s.focus = &s.PanelStartFrench;
}

void PanelStartFrenchClick(TJeu& jeu) { ChoisirLangue(jeu, TLangue::Francais); }
void PanelStartEnglishClick(TJeu& jeu) { ChoisirLangue(jeu, TLangue::Anglais); }

}  // namespace quarvel
