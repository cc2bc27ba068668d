/*
 * Declares the controls of the all-tricks window: the card images and trick frames, the row of
 * replay buttons, then the review's frames, text band and progress bar. Images and frames get an
 * empty rectangle here, so their places must be set before they can be seen. Two timers are set
 * up, one ticking ten times as often as the other.
 */
#include "ui/etat_tous_plis.h"

#include "ui/couleurs.h"
#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

namespace {
// Step buttons: a symbol drawn as a picture.
TControle& Symbole(TEtatTousPlis& f, TControle& c, const char* nom, TRect g, const char* image) {
    auto& x = DeclarerBoutonTexte(f.controles, c, nom, g, "MS Sans Serif", 19);
    x.image = image;
    return x;
}
}  // namespace

TEtatTousPlis::TEtatTousPlis() {
    nom = "frmTousPlis";
    design = {0, 0, 712, 403};
    couleur = 0x006C6C6C;
    // Slot 0 stays unused, so that trick t and seat s give 4(t-1)+s directly: trick 2, seat 3 is
    // image 7, and trick 18, seat 4 is image 72.
    for (int i = 1; i <= 72; ++i)
        DeclarerControle(controles, imagePli[i], "imagePli" + std::to_string(i), TGenre::Image, {}, nullptr);
    for (int t = 1; t <= NB_PLIS; ++t) {
        auto& c = DeclarerControle(controles, cadrePli[t], "cadrePli" + std::to_string(t), TGenre::Cadre, {}, nullptr);
        c.epaisseurBord = 2;
        c.couleurBord = CADRE_PLI_DEFENSE;
    }
    DeclarerBoutonTexte(controles, buttonImprimerPlis, "buttonImprimerPlis", {7, 357, 120, 32}, "Times New Roman", 19);
    DeclarerBoutonCouleur(controles, SBColor, {130, 362, 22, 22});
    Symbole(*this, PanelEffacer, "PanelEffacer", {270, 357, 32, 32}, "sym_effacer");
    Symbole(*this, panelEnArriere, "panelEnArriere", {301, 357, 32, 32}, "sym_arriere");
    Symbole(*this, panelLecture, "panelLecture", {334, 357, 32, 32}, "sym_lecture");
    Symbole(*this, PanelPasApas, "PanelPasApas", {367, 357, 32, 32}, "sym_pasapas");
    Symbole(*this, PanelVoirTout, "PanelVoirTout", {398, 357, 39, 32}, "sym_voirtout");
    DeclarerBoutonTexte(controles, buttonRevue, "buttonRevue", {441, 357, 134, 32}, "Times New Roman", 12);
    DeclarerBoutonTexte(controles, PanelPlisOk, "PanelPlisOk", {579, 357, 120, 32}, "MS Sans Serif", 21).caption = "OK";
    // cadreRevue is sized by the cards of a hand but filled by trick, which holds because a seat
    // plays one card to each trick.
    for (int t = 1; t <= NB_PLIS; ++t) {
        auto& c =
            DeclarerControle(controles, cadreRevue[t], "cadreRevue" + std::to_string(t), TGenre::Cadre, {}, nullptr);
        c.epaisseurBord = 2;
        c.couleurBord = CADRE_REVUE;
    }
    // The band starts at 397, below the buttons that end at 389, and its 96 pixels reach 493. That
    // is past the design height of 403, so it fits only once the window has grown by
    // HAUTEUR_BANDE_REVUE, to 507.
    auto& bande = DeclarerControle(controles, PanelRevue, "PanelRevue", TGenre::Label,
                                   {7, 397, 698, HAUTEUR_BANDE_REVUE - 8}, nullptr);
    bande.couleur = 0x00E4DABA;
    bande.couleurTexte = 0x00000000;
    bande.police = "Times New Roman";
    bande.taillePolice = 13;
    bande.retourALaLigne = true;
    bande.aGauche = true;
    bande.biseau = TBiseau::Creux;
    auto& barre = DeclarerControle(controles, barreRevue, "barreRevue", TGenre::Panel,
                                   {10, HAUTEUR_BANDE_REVUE - 40, 678, 18}, &PanelRevue);
    barre.couleur = ARGENT;
    barre.biseau = TBiseau::Creux;
    // The filled part starts with no width, so the bar shows as empty. Inset by 2 in a bar 678
    // wide, it is full at 674.
    auto& faite =
        DeclarerControle(controles, barreRevueFaite, "barreRevueFaite", TGenre::Panel, {2, 2, 0, 14}, &barreRevue);
    faite.couleur = BLEU;
    timerTousPlis.nom = "timerTousPlis";
    timerTousPlis.intervalle = 1000;
    timerRevue.nom = "timerRevue";
    timerRevue.intervalle = 100;
    minuteries = {&timerTousPlis, &timerRevue};
}

}  // namespace quarvel
