#include "ui/etat_splash.h"

#include "game/contexte.h"
#include "ui/clavier.h"
#include "ui/disposition.h"
#include "ui/reglages.h"

namespace quarvel {

TEtatSplash::TEtatSplash() {
    nom = "frmSplash";
    design = {0, 0, 421, 307};
    couleur = 0x008BA930;
    auto ajouter = [this](TControle& c, const char* nom, TGenre genre, TRect design,
                          TControle* parent) -> TControle& {
        auto& x = DeclarerControle(controles, c, nom, genre, design, parent);
        x.visible = true;
        return x;
    };
    ajouter(FrameSplash, "FrameSplash", TGenre::Groupe, {12, 8, 401, 251}, nullptr);
    ajouter(ImgLogo, "ImgLogo", TGenre::Image, {10, 14, 32, 32}, &FrameSplash).image = "logo";
    // The label sizes to its text: wide enough for the title at 32 pixels.
    auto& l = ajouter(lblCompanyProduct, "lblCompanyProduct", TGenre::Label, {53, 15, 330, 37}, &FrameSplash);
    l.police = "Times New Roman";
    l.taillePolice = 32;
    l.aGauche = true;
    for (auto [c, nom, gauche, caption] :
         {std::tuple{&PanelStartFrench, "PanelStartFrench", 19, "Version française"},
          std::tuple{&PanelStartEnglish, "PanelStartEnglish", 212, "English version"}}) {
        auto& b = ajouter(*c, nom, TGenre::Bouton, {gauche, 206, 176, 30}, &FrameSplash);
        b.caption = caption;
        b.police = "Times New Roman";
        b.taillePolice = 16;
        b.gras = true;
        b.curseur = TCurseur::Main;
    }
}

namespace {

// Both buttons: the language of the run, its texts on every window and the
// settings applied, then the main window in place of this one.
void ChoisirLangue(TJeu& jeu, int langue) {
    // 1.
    jeu.options.langue = langue;
    // 2.
    ChargerTextes(jeu);
    // 3.
    AppliquerOptions(jeu);
    // 4.
    jeu.splash.visible = false;
    // 5. The main window opens maximised.
    jeu.fenetre.visible = true;
}

}  // namespace

void CreerFenetreSplash(TJeu& jeu) {
    auto& s = jeu.splash;
    // 1. Scaled like the main window, centred on the screen.
    EchelonnerFenetre(jeu, s);
    // 2.
    s.lblCompanyProduct.caption = titreProduit;
    // 3.
    s.PanelStartFrench.surClic = PanelStartFrenchClick;
    s.PanelStartEnglish.surClic = PanelStartEnglishClick;
    // The keys choose too: Enter takes the French version at once.
    s.FormKeyDown = ToucheSplash;
    s.focus = &s.PanelStartFrench;
}

void PanelStartFrenchClick(TJeu& jeu) { ChoisirLangue(jeu, 1); }
void PanelStartEnglishClick(TJeu& jeu) { ChoisirLangue(jeu, 2); }

}  // namespace quarvel
