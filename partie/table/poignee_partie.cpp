#include "partie/table/poignee_partie.h"

#include "contract/poignee.h"
#include "game/arrondi.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"

namespace quarvel {

namespace {

// The layout unit of the window: 15 pixels at the design scale.
int Unite(const TJeu& jeu) { return Arrondi(15 * jeu.echelle.facteur); }

// Selecting raises a card by one unit, releasing lowers it back.
void Basculer(TJeu& jeu, int k) {
    auto& t = jeu.table;
    auto& image = jeu.fPoignee.CartePoignee[k];
    const int u = Unite(jeu);
    t.selectionPoignee[k] = !t.selectionPoignee[k];
    image.geometrie.haut += t.selectionPoignee[k] ? -u : u;
    t.nbCartesPoignee += t.selectionPoignee[k] ? 1 : -1;
}

// Closing, whatever the answer: the main window takes the game back.
void FermerPoignee(TJeu& jeu) {
    auto& f = jeu.fenetre;
    jeu.contrat.propositionPoignee = false;
    jeu.fPoignee.visible = false;
    f.enabled = true;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) f.Carte3D[k].visible = true;
    f.Activer();
}

}  // namespace

int NombreAtoutsPoignee(const TJeu& jeu) { return NombreAtoutsPoignee(jeu.donne.mains[jeu.donne.positionHumain]); }

void ProposerPoignee(TJeu& jeu) {
    auto& f = jeu.fenetre;
    // 1. Only during the first trick, and only when the setting asks for it.
    if (jeu.donne.numeroPli != 1 || !jeu.options.optionProposePoignee) return;
    // 2. The offer is pending while the user's trump-suit cards are counted.
    jeu.contrat.propositionPoignee = true;
    const int n = NombreAtoutsPoignee(jeu);
    // 3. Too few for a simple handful: no offer.
    if (n < cartesPoignee[1]) {
        jeu.contrat.propositionPoignee = false;
        return;
    }
    // 4. The simple handful and the refusal are always offered.
    f.PanelPoigneeDouble.visible = n >= cartesPoignee[2];
    f.PanelPoigneeTriple.visible = n >= cartesPoignee[3];
    f.PanelPoignee.visible = true;
}

void PanelPoigneeAucuneClick(TJeu& jeu) {
    jeu.contrat.propositionPoignee = false;
    jeu.fenetre.PanelPoignee.visible = false;
}

void ChoisirNiveauPoignee(TJeu& jeu, std::int32_t niveau) {
    auto& f = jeu.fenetre;
    auto& p = jeu.fPoignee;
    auto& c = jeu.contrat;
    // 1. The level chosen counts at once; the offer goes.
    c.poignee = niveau;
    f.PanelPoignee.visible = false;
    // 2. The trump-suit cards leave the hand for the window.
    const int n = NombreAtoutsPoignee(jeu);
    for (int k = 1; k <= n; ++k) f.Carte3D[k].visible = false;
    f.enabled = false;
    // 3. As wide as the fan, centred; never off the left of the screen.
    const int u = Unite(jeu);
    p.geometrie.largeur = u * (3 * n - 1) + p.CartePoignee[1].geometrie.largeur;
    CentrerFenetre(jeu.echelle, p);
    if (p.geometrie.gauche < 0) p.geometrie.gauche = 0;
    // 4. A slightly jumbled fan: each card up to a quarter unit lower.
    for (int j = 1; j <= NB_CARTES_MAIN; ++j) {
        auto& image = p.CartePoignee[j];
        image.visible = j <= n;
        if (j > n) continue;
        image.image = NomImageCarte(jeu.donne.mains[jeu.donne.positionHumain][j]);
        image.geometrie.gauche = u * (3 * j - 2);
        image.geometrie.haut = 2 * u + jeu.hasard.Hasard(u / 4 + 1);
    }
    // 5. Nothing selected yet, and no keyboard mark or focus left from an
    //    earlier opening; show the window.
    for (TControle& image : p.CartePoignee) image.marque = false;
    p.focus = p.marqueCachee = nullptr;
    jeu.table.selectionPoignee.fill(false);
    jeu.table.nbCartesPoignee = 0;
    p.PanelOkPoignee.visible = false;
    p.visible = true;
}

void CartePoigneeClick(TJeu& jeu, int k) {
    auto& c = jeu.contrat;
    if (k < 1 || k > NB_CARTES_MAIN || c.poignee < 1 || c.poignee > 3 || !jeu.fPoignee.visible) return;
    const int aMontrer = cartesPoignee[c.poignee];
    // 1-2. The Excuse only when the trumps alone are one short.
    if (!EstExcuse(jeu.donne.mains[jeu.donne.positionHumain][k]) || k == aMontrer) {
        Basculer(jeu, k);
    } else {
        MessageBoite(jeu, "msgExcuseInterdite");
        return;
    }
    // 3. Exactly the number to show, no more.
    jeu.fPoignee.PanelOkPoignee.visible = jeu.table.nbCartesPoignee == aMontrer;
}

// Selected cards beyond the number to show stay raised.
void PanelBoutonParesseuxClick(TJeu& jeu) {
    auto& c = jeu.contrat;
    if (c.poignee < 1 || c.poignee > 3) return;
    const int aMontrer = cartesPoignee[c.poignee];
    for (int k = 1; k <= aMontrer; ++k)
        if (!jeu.table.selectionPoignee[k]) Basculer(jeu, k);
    jeu.table.nbCartesPoignee = aMontrer;
    jeu.fPoignee.PanelOkPoignee.visible = true;
}

void PanelOkPoigneeClick(TJeu& jeu) { FermerPoignee(jeu); }

void PanelAnnulerPoigneeClick(TJeu& jeu) {
    jeu.contrat.poignee = 0;
    FermerPoignee(jeu);
}

}  // namespace quarvel
