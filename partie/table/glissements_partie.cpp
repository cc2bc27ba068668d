/*
 * Turns card moves into glides: each image already has its final geometry, and Glisser is given
 * the rectangle it starts from. A card dropped on the table goes from DeposerCarte through its
 * click to JeuHumain and JouerCarte, then back here to GlisserCarteJouee, with origineDepot
 * carrying the drop point across that path. RamasserPli hands a finished trick to the
 * CarteRamassee images, which TimerRamassage hides when the glide time is over.
 */
#include "partie/table/glissements_partie.h"

#include "partie/jeu.h"
#include "partie/table/jeu_carte_partie.h"
#include "ui/glissements.h"

namespace quarvel {

namespace {

int Duree(const TJeu& jeu) { return DureeGlissement(jeu.fenetre.TimerEntreCarte.intervalle); }

// Where a seat's cards come from and go to: beyond its table card, toward
// its side of the table (the user's hand below).
TRect CoteDuSiege(const TJeu& jeu, TPosition s) {
    TRect c = jeu.fenetre.CarteTable[s].geometrie;
    switch (s) {
        case 1: c.haut += c.hauteur * 3 / 2; break;
        case 2: c.gauche += c.largeur * 2; break;
        case 3: c.haut -= c.hauteur * 3 / 2; break;
        case 4: c.gauche -= c.largeur * 2; break;
        default: break;
    }
    return c;
}

// A trick taken shrinks as it reaches its winner.
TRect Reduit(const TRect& r) {
    // The centre is kept: a 100 by 150 card becomes 60 by 90, moved 20 right and 30 down.
    const int l = r.largeur * 3 / 5, h = r.hauteur * 3 / 5;
    return {r.gauche + (r.largeur - l) / 2, r.haut + (r.hauteur - h) / 2, l, h};
}

// The centre of `r` within the table's ellipse.
bool SurLaTable(const TJeu& jeu, const TRect& r) {
    const TRect& t = jeu.fenetre.TableRonde.geometrie;
    // A table without size would make the divisions below divide by zero.
    if (t.largeur <= 0 || t.hauteur <= 0) return false;
    // Offsets from the table's centre in half-widths and half-heights, so the ellipse becomes the
    // unit circle: 0 is the centre, 1 the edge.
    const double x = (r.gauche + r.largeur / 2.0 - (t.gauche + t.largeur / 2.0)) / (t.largeur / 2.0);
    const double y = (r.haut + r.hauteur / 2.0 - (t.haut + t.hauteur / 2.0)) / (t.hauteur / 2.0);
    return x * x + y * y <= 1;
}

}  // namespace

void GlisserCarteJouee(TJeu& jeu, TPosition s, int k) {
    auto& f = jeu.fenetre;
    TRect depuis = CoteDuSiege(jeu, s);
    if (s == jeu.donne.positionHumain)
        depuis = f.origineDepot.largeur > 0 ? f.origineDepot : f.Carte3D[k >= 1 && k <= 24 ? k : 1].geometrie;
    // Used once, or the next card clicked would start from an old drop point.
    f.origineDepot = {};
    Glisser(f.CarteTable[s], depuis, Duree(jeu));
}

void RamasserPli(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const int duree = Duree(jeu);
    const TPosition gagnant = jeu.donne.entame;
    // The trick's winner is read from entame; with no glide time nothing is shown and the timer is
    // not started.
    if (duree == 0 || gagnant < 1 || gagnant > 4) return;
    const TRect vers = Reduit(CoteDuSiege(jeu, gagnant));
    for (int s = 1; s <= 4; ++s) {
        const TControle& carte = f.CarteTable[s];
        auto& ramassee = f.CarteRamassee[s];
        ramassee.visible = carte.visible;
        if (!carte.visible) continue;
        ramassee.image = carte.image;
        ramassee.geometrie = vers;
        Glisser(ramassee, carte.geometrie, duree);
    }
    f.TimerRamassage.intervalle = duree;
    f.TimerRamassage.Demarrer();
}

void TimerRamassageTimer(TJeu& jeu) {
    auto& f = jeu.fenetre;
    f.TimerRamassage.Arreter();
    for (int s = 1; s <= 4; ++s) f.CarteRamassee[s].visible = false;
}

void ArreterGlissements(TJeu& jeu) {
    TimerRamassageTimer(jeu);
    jeu.fenetre.origineDepot = {};
    MarquerGlissables(jeu, false);
}

void MarquerGlissables(TJeu& jeu, bool tour) {
    const auto& d = jeu.donne;
    const TPosition h = d.positionHumain;
    // The bound on k comes before the reads of jouables and mains, so places past the hand are
    // simply unmarked.
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k)
        jeu.fenetre.Carte3D[k].glissable = tour && k <= NB_CARTES_MAIN && d.jouables[h][k] == 1 && d.mains[h][k].enMain;
}

void DeposerCarte(TJeu& jeu, int k, int gauche, int haut) {
    auto& f = jeu.fenetre;
    if (k < 1 || k > NB_CARTES_RANGEE) return;
    auto& carte = f.Carte3D[k];
    const TRect lachee{gauche, haut, carte.geometrie.largeur, carte.geometrie.hauteur};
    const auto& d = jeu.donne;
    const TPosition h = d.positionHumain;
    const bool jouable = k <= NB_CARTES_MAIN && HumainPeutJouer(jeu) && d.jouables[h][k] == 1 && d.mains[h][k].enMain;
    if (jouable && SurLaTable(jeu, lachee)) {
        // Played through the card's own click, so that whatever watches the
        // clicks (the journal of the deal) sees it as one.
        f.origineDepot = lachee;
        if (carte.surClic) carte.surClic();
        else JeuHumain(jeu, k);
        f.origineDepot = {};
        // JouerCarte hides a card once played; one still visible was not, and glides back.
        if (!carte.visible) return;
    }
    Glisser(carte, lachee, GLISSEMENT_RETOUR);
}

}  // namespace quarvel
