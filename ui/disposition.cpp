#include "ui/disposition.h"

#include <algorithm>
#include <cmath>

#include "ui/etat_quarvel.h"

namespace quarvel {

void CalculerEchelles(TEchelle& e, const TEcran& ecran) {
    e.ecran = ecran;
    double largeurUtile = ecran.largeur;
    if (ecran.largeur * 3 > ecran.hauteur * 4) largeurUtile = ecran.hauteur * 4.0 / 3.0;
    e.echelleX = largeurUtile * 0.00125;
    e.echelleY = ecran.hauteur / 600.0;
    const int ppp = ecran.pixelsParPouce > 0 ? ecran.pixelsParPouce : 96;
    const int m = static_cast<int>(largeurUtile * 96.0 / ppp);
    e.facteur = m / 800.0;
    e.decalageX = static_cast<int>((ecran.largeur - largeurUtile) / 2.0);
}

int TaillePoints(const TEchelle& e, int points) {
    const int ppp = e.ecran.pixelsParPouce > 0 ? e.ecran.pixelsParPouce : 96;
    return Arrondi(points * ppp / 72.0);
}

TRect Echelonner(const TRect& d, double f) {
    return {Arrondi(d.gauche * f), Arrondi(d.haut * f), Arrondi(d.largeur * f), Arrondi(d.hauteur * f)};
}

void EchelonnerControle(TControle& c, double f) {
    c.geometrie = Echelonner(c.design, f);
    c.taillePolice = Arrondi(c.taillePolice * f);
}

void CentrerFenetre(const TEchelle& e, TFenetre& f) {
    f.geometrie.gauche = (e.ecran.largeur - f.geometrie.largeur) / 2;
    f.geometrie.haut = (e.ecran.hauteur - f.geometrie.hauteur) / 2;
}

void EchelonnerFenetre(const TEchelle& e, TFenetre& f) {
    f.geometrie = Echelonner(f.design, e.facteur);
    CentrerFenetre(e, f);
    for (TControle* c : f.controles) EchelonnerControle(*c, e.facteur);
}

namespace {

// Centres a panel on a table card.
void CentrerSur(TControle& panneau, const TControle& carte) {
    panneau.geometrie.gauche =
        carte.geometrie.gauche - Arrondi((panneau.geometrie.largeur - carte.geometrie.largeur) * 0.5);
    panneau.geometrie.haut =
        carte.geometrie.haut - Arrondi((panneau.geometrie.hauteur - carte.geometrie.hauteur) * 0.5);
}
}  // namespace

void DisposerFenetre(TEtatQuarvel& f, const TEchelle& e) {
    const double ex = e.echelleX, ey = e.echelleY;

    // 1. Every position, size and font by M/800.
    for (TControle* c : f.controles) {
        EchelonnerControle(*c, e.facteur);
        // The design is centred on a screen wider than 4:3; what lies on a
        // bar stretched across the whole width moves with it.
        if (!c->alignBas && (!c->parent || c->parent->alignBas)) c->geometrie.gauche += e.decalageX;
    }

    f.largeurCarte = Arrondi(90 * ex);
    f.hauteurCarte = Arrondi(150 * ey);
    auto tailleCarte = [&](TControle& c) {
        c.geometrie.largeur = f.largeurCarte;
        c.geometrie.hauteur = f.hauteurCarte;
    };

    // 2. Honour and count cells under each suit picture.
    const std::array<TControle*, 5> images = {nullptr, &f.ImagePique, &f.ImageCoeur, &f.ImageTrefle, &f.ImageCarreau};
    const int ecart = Arrondi(3 * ex);
    for (int k = 1; k <= 4; ++k) {
        const TRect im = images[k]->geometrie;
        for (int j = 1; j <= 4; ++j) {
            auto& g = f.celluleHonneur[k][j].geometrie;
            g = {im.gauche, im.haut + j * (im.hauteur + ecart), im.largeur, im.hauteur};
            f.celluleHonneur[k][j].taillePolice = TaillePoints(e, 12);  // a size in points, like the bubbles
        }
        const TRect v = f.celluleHonneur[k][4].geometrie;
        f.celluleCompte[k].geometrie = {v.gauche, v.haut + v.hauteur + ecart, v.largeur, v.hauteur};
        f.celluleCompte[k].taillePolice = TaillePoints(e, 12);
    }

    // 3. Card images at card size; frames, bubbles and score panels around the table cards.
    for (int s = 1; s <= 4; ++s) tailleCarte(f.CarteTable[s]);
    for (int s = 1; s <= 4; ++s) tailleCarte(f.CarteRamassee[s]);
    for (int d = 1; d <= NB_CARTES_CHIEN; ++d) tailleCarte(f.CarteChien[d]);
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) tailleCarte(f.Carte3D[k]);
    for (int s = 1; s <= 4; ++s) {
        const TControle& carte = f.CarteTable[s];
        auto& cadre = f.CadrePreneur[s].geometrie;
        cadre.largeur = carte.geometrie.largeur + Arrondi(10 * ex);
        cadre.hauteur = carte.geometrie.hauteur + Arrondi(10 * ey);
        cadre.gauche = carte.geometrie.gauche - Arrondi(5 * ex);
        cadre.haut = carte.geometrie.haut - Arrondi(5 * ey);
        CentrerSur(f.PanelDec[s], carte);
        CentrerSur(f.panelScoreTotal[s], carte);
    }

    // 4. Spacing of the hand: along the line below the bid bar.
    f.gaucheMain = Arrondi(20 * ex) + e.decalageX;
    f.pasMain = Arrondi(40 * ex);
    f.hautMain = Arrondi(10 * ey) + f.BarreEnchere.geometrie.haut + f.BarreEnchere.geometrie.hauteur;

    // 5. The client area never smaller than the design laid out on it, its
    //    margins included, nor than the hand above the information bar: a
    //    screen taller than 4:3 has taller cards than the design.
    const int basMain = f.hautMain + Arrondi(3 * ey) + f.hauteurCarte;
    f.geometrie = {0, 0, 2 * e.decalageX + Arrondi(f.design.largeur * e.facteur),
                   std::max(Arrondi(f.design.hauteur * e.facteur), basMain + f.panelBarreInfo.geometrie.hauteur)};
}

}  // namespace quarvel
