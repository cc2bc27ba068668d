#include "partie/fenetres/mains.h"

#include <algorithm>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/disposition.h"
#include "ui/etat_mains.h"

namespace quarvel {

void CreerFenetreMains(TJeu& jeu) {
    auto& f = jeu.fMains;
    EchelonnerFenetre(jeu.echelle, f);
    f.couleur = jeu.options.optionCouleurFondEcranMains;
    // The card images and frames, from the two scale factors.
    const double ex = jeu.echelle.echelleX, ey = jeu.echelle.echelleY;
    int w = Arrondi(30 * ex), h = Arrondi(50 * ey);
    const int gx = Arrondi(2 * ex), gy = Arrondi(2 * ey);
    // Every card whole: nine across a hand panel and two rows down it, six
    // across a dog panel above its label, the cards shrunk alike where the
    // roundings of a screen would take them past.
    const TRect main = f.PanelMainSud.geometrie, chien = f.PanelChienAvantEcart.geometrie;
    const double k = std::min({1.0, double(main.largeur - 9 * gx) / (9 * w), double(main.hauteur - 2 * gy) / (2 * h),
                               double(chien.largeur - 6 * gx) / (6 * w), double(f.PanelChien.geometrie.haut - gy) / h});
    if (k < 1) {
        w = static_cast<int>(w * k);
        h = static_cast<int>(h * k);
    }
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i)
            f.carteMain[s][i].geometrie =
                i <= 9 ? TRect{i * gx + (i - 1) * w, gy, w, h} : TRect{(i - 9) * gx + (i - 10) * w, 2 * gy + h, w, h};
    for (int p = 1; p <= 2; ++p)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) f.carteChien[p][j].geometrie = {j * gx + (j - 1) * w, gy, w, h};
    for (int k = 1; k <= NB_CARTES_CHIEN; ++k)
        f.cadreEcart[k].geometrie = {0, 0, w + Arrondi(4 * ex), h + Arrondi(4 * ey)};
    f.PanelMainsOK.surClic = [&jeu] { jeu.fMains.visible = false; };
    f.buttonImprimerMains.surClic = Lier(jeu, buttonImprimerMainsClick);
    f.SBColor.surClic = [&jeu] { ChoisirCouleurVue(jeu, jeu.fMains, &TOptions::optionCouleurFondEcranMains); };
}

void PreparerQuatreMains(TJeu& jeu) { PreparerQuatreMains(jeu, jeu.donne, jeu.contrat.origineEcart); }

void PreparerQuatreMains(TJeu& jeu, const TDonne& d, const std::array<std::int32_t, 7>& origineEcart) {
    auto& f = jeu.fMains;
    const TPosition t = d.preneur;
    const int l = Arrondi(5 * jeu.echelle.echelleX);
    // 1. No discard frame until the discard is placed below.
    for (int k = 1; k <= NB_CARTES_CHIEN; ++k) f.cadreEcart[k].visible = false;
    // 2. The dog beside the taker's hand, the discard on the other side.
    auto& avant = f.PanelChienAvantEcart.geometrie;
    auto& apres = f.PanelChienApresEcart.geometrie;
    if (t >= 1 && t <= 4) {
        const TRect p = f.PanelMain(t).geometrie;
        if (t == 1 || t == 3) {
            avant.gauche = p.gauche - avant.largeur - l;
            avant.haut = p.haut + Arrondi((p.hauteur - avant.hauteur) * 0.5);
            apres.gauche = p.gauche + p.largeur + l;
            apres.haut = avant.haut;
        } else {
            avant.haut = p.haut - avant.hauteur - l;
            avant.gauche = t == 2 ? p.gauche + p.largeur - avant.largeur : p.gauche;
            apres.haut = p.haut + p.hauteur + l;
            apres.gauche = avant.gauche;
        }
    }
    // 3. The hands as dealt.
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) f.carteMain[s][i].image = NomImageCarte(d.mainsInitiales[s][i]);
    // 4. The dog as dealt.
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) f.carteChien[1][j].image = NomImageCarte(d.chienInitial[j]);
    f.PanelChienApresEcart.visible = false;
    // 5. The taker took the dog: the discard, and where each card came from.
    if (t < 1 || t > 4 || (d.contrat != PRISE && d.contrat != GARDE)) return;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) f.carteChien[2][j].image = NomImageCarte(d.chien[j]);
    f.PanelChienApresEcart.visible = true;
    const int marge = Arrondi(2 * jeu.echelle.echelleX);
    for (int k = 1; k <= NB_CARTES_CHIEN; ++k) {
        const int o = origineEcart[k];
        if (o < 1 || o > NB_CARTES_RANGEE) continue;
        const TControle& image = o > NB_CARTES_MAIN ? f.carteChien[1][o - NB_CARTES_MAIN] : f.carteMain[t][o];
        const TRect& panneau = image.parent->geometrie;
        // The horizontal factor for both margins.
        auto& c = f.cadreEcart[k];
        c.geometrie.gauche = panneau.gauche + image.geometrie.gauche - marge;
        c.geometrie.haut = panneau.haut + image.geometrie.haut - marge;
        c.visible = true;
    }
}

void MontrerQuatreMains(TJeu& jeu, const TDonne& d, const std::array<std::int32_t, 7>& origineEcart) {
    PreparerQuatreMains(jeu, d, origineEcart);
    CentrerFenetre(jeu.echelle, jeu.fMains);
    jeu.fMains.focus = &jeu.fMains.PanelMainsOK;
    jeu.fMains.visible = true;
    jeu.fMains.Activer();
}

void PanelVoirMainsClick(TJeu& jeu) { MontrerQuatreMains(jeu, jeu.donne, jeu.contrat.origineEcart); }

// The content into (300, 300)-(2400, 1575).
void buttonImprimerMainsClick(TJeu& jeu) { ImprimerVue(jeu, jeu.fMains, {300, 300, 2100, 1275}, "docMains"); }

}  // namespace quarvel
