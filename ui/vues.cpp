/*
 * Each helper passes the caller's control through DeclarerControle, then sets visibility, look and
 * hand cursor on the returned reference, which the caller gets back for further changes.
 */
#include "ui/vues.h"

namespace quarvel {

TControle& DeclarerBoutonCouleur(std::vector<TControle*>& controles, TControle& c, TRect design) {
    // The name is fixed, so two colour buttons declared in one list would both be SBColor.
    auto& x = DeclarerControle(controles, c, "SBColor", TGenre::BoutonOutil, design, nullptr);
    x.visible = true;
    x.image = "sb_couleur";
    x.curseur = TCurseur::Main;
    return x;
}

TControle& DeclarerBoutonTexte(std::vector<TControle*>& controles, TControle& c, const char* nom, TRect design,
                               const char* police, int taille) {
    auto& x = DeclarerControle(controles, c, nom, TGenre::Bouton, design, nullptr);
    x.visible = true;
    x.police = police;
    x.taillePolice = taille;
    x.curseur = TCurseur::Main;
    return x;
}

}  // namespace quarvel
