// What each control says to assistive technology: its role and its name in
// the chosen language. The cards by their names ("Roi de cœur", "King of
// hearts", "Atout 21", "Excuse"), buttons by their captions, panels by what
// they show; the Qt host hands these to the accessibility interface.
#pragma once

#include <string>

#include "game/cartes.h"
#include "ui/controles.h"
#include "ui/langue.h"
#include "ui/noms_accessibles.h"

namespace quarvel {

struct TJeu;

enum class TRoleAccessible { Bouton, Texte, Image, Panneau, Groupe, BarreEtat, Graphique };

// The name of a card; empty for no card or before a language is chosen.
std::string NomCarte(const TCarte& c, TLangue langue);
// The card a picture name ("COEUR14", "ATOUT22") shows; no card for others.
TCarte CarteDeImage(const std::string& image);

TRoleAccessible RoleAccessible(const TControle& c);
std::string NomAccessible(const TJeu& jeu, const TFenetre& f, const TControle& c);

// The names of a game's controls, as the host asks for them.
class TNomsAccessiblesJeu final : public INomsAccessibles {
public:
    explicit TNomsAccessiblesJeu(const TJeu& jeu) : jeu_(jeu) {}
    std::string NomAccessible(const TFenetre& f, const TControle& c) const override {
        return quarvel::NomAccessible(jeu_, f, c);
    }

private:
    const TJeu& jeu_;
};

}  // namespace quarvel
