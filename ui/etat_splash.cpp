/*
 * Lays out the start-up window: a group box and, inside it, the logo, the title label and one
 * button for each of the two languages.
 */
#include "ui/etat_splash.h"

#include "ui/disposition.h"
#include "ui/reglages.h"

namespace quarvel {

TEtatSplash::TEtatSplash() {
    nom = "frmSplash";
    design = {0, 0, 421, 307};
    couleur = 0x008BA930;
    // The parameters nom and design hide the window's members of the same names, so inside the
    // lambda they mean the control's.
    auto ajouter = [this](TControle& c, const char* nom, TGenre genre, TRect design, TControle* parent) -> TControle& {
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
    // Each tuple holds a pointer, so the copy taken by the loop still reaches the member. The
    // buttons span 19 to 195 and 212 to 388, within the frame's width of 401.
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

}  // namespace quarvel
