#include "contract/chien.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "ai/choix.h"
#include "ai/expert_enchere.h"
#include "game/arrondi.h"
#include "game/contexte.h"
#include "game/distribution.h"
#include "game/reflexion_expert.h"
#include "game/sequenceur.h"
#include "game/suivi_jeu.h"
#include "ui/conseil_carte.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

// Trumps, the Excuse and kings never go to the discard.
bool Ecartable(const TCarte& c) { return c.couleur != ATOUT && c.rang != ROI; }

// The taker's 18 cards and the 6 dog cards in one sorted row [1..24];
// origine[p] is the hand slot (1..18) or 18 + the dog slot of each card.
struct TRangee {
    std::array<TCarte, 25> cartes{};
    std::array<std::int32_t, 25> origine{};
};

TRangee Fusionner(const TDonne& d, TPosition preneur) {
    TRangee r;
    int p = 1;
    for (int k = 1; k <= 18; ++k, ++p) {
        r.cartes[p] = d.mains[preneur][k];
        r.origine[p] = k;
    }
    for (int j = 1; j <= 6; ++j, ++p) {
        r.cartes[p] = d.chien[j];
        r.origine[p] = 18 + j;
    }
    // The order of a sorted hand (all 24 cards differ).
    for (int i = 2; i <= 24; ++i)
        for (int j = i; j > 1 && VientAvant(r.cartes[j], r.cartes[j - 1]); --j) {
            std::swap(r.cartes[j], r.cartes[j - 1]);
            std::swap(r.origine[j], r.origine[j - 1]);
        }
    return r;
}

// Where each discarded card was dealt: its slot in the taker's initial hand,
// or 18 + its place in the initial dog.
void RemplirOrigineEcart(TJeu& jeu) {
    const auto& d = jeu.donne;
    for (int i = 1; i <= 6; ++i) {
        const TCarte& c = d.chien[i];
        std::int32_t origine = -1;
        for (int k = 1; k <= 18 && origine < 0; ++k)
            if (d.mainsInitiales[d.preneur][k] == c) origine = k;
        for (int j = 1; j <= 6 && origine < 0; ++j)
            if (d.chienInitial[j] == c) origine = 18 + j;
        jeu.contrat.origineEcart[i] = origine;
    }
}

// Writes the kept cards back into the taker's hand and the chosen ones into
// the dog, both in row order so they stay sorted. Any other count than six
// would write past the dog or the hand: it is a fault of the caller, and
// outside debug builds the deal is left as it was.
bool Repartir(TJeu& jeu, const TRangee& r, const std::array<bool, 25>& choisi) {
    const auto nbChoisis = std::count(choisi.begin() + 1, choisi.end(), true);
    assert(nbChoisis == 6 && "a discard is six cards");
    if (nbChoisis != 6) return false;
    auto& d = jeu.donne;
    int k = 1, j = 1;
    for (int p = 1; p <= 24; ++p) {
        TCarte c = r.cartes[p];
        c.enMain = true;
        if (choisi[p])
            d.chien[j++] = c;
        else
            d.mains[d.preneur][k++] = c;
    }
    return true;
}

int SuitRotation(int depart, int i) { return (depart - 1 + i) % 4 + 1; }

}  // namespace

void MontrerChien(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    // 1.
    jeu.contrat.origineEcart.fill(-1);
    // 2. The two highest contracts leave the dog face down.
    if (d.contrat == GARDE_SANS || d.contrat == GARDE_CONTRE) {
        InitialiserSuivi(jeu);
        d.etatSuite = 1;
        return;
    }
    // 3. Lay the dog out in a row across the table.
    d.chienMontre = true;
    const int largeurClient = jeu.ecran.largeur - 2 * jeu.decalageX;
    const int milieu = f.TableRonde.geometrie.haut + f.TableRonde.geometrie.hauteur / 2;
    for (int i = 1; i <= 6; ++i) {
        auto& c = f.CarteChien[i];
        c.geometrie.gauche = jeu.decalageX + Arrondi(largeurClient / 3.0) + (i - 1) * Arrondi(40 * jeu.echelleX);
        c.geometrie.haut = milieu + Arrondi(jeu.hasard.HasardDe(3) * jeu.echelleY);
        c.image = NomImageCarte(d.chien[i]);
        c.curseur = TCurseur::Defaut;
        c.visible = true;
    }
    MessageInfo(jeu, "msgVoiciLeChien");
    for (int k = 1; k <= 18; ++k) f.Carte3D[k].curseur = TCurseur::NonAutorise;
    d.chienAffiche = true;
}

void PasserChien(TJeu& jeu) {
    auto& d = jeu.donne;
    if (!d.chienAffiche || d.ecartEnCours) return;
    d.chienAffiche = false;
    // The table comes back, the taker's frame with it, in place of the dog.
    jeu.fenetre.TableRonde.visible = true;
    jeu.fenetre.CadrePreneur[d.preneur].visible = true;
    for (int i = 1; i <= 6; ++i) jeu.fenetre.CarteChien[i].visible = false;
    if (d.preneur == d.positionHumain) {
        d.etatSuite = 0;
        d.ecartEnCours = true;
        PreparerEcart(jeu);
    } else if (!ReflechirEcart(jeu)) {
        EcartOrdinateur(jeu);
        d.etatSuite = 1;
        Continuer(jeu);
    }
}

void PreparerEcart(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    auto& e = jeu.contrat;
    // 1.
    const TRangee r = Fusionner(d, d.positionHumain);
    // 2. 24 cards in one row, closer together than the hand.
    const int gauche = Arrondi(20 * jeu.echelleX) + jeu.decalageX;
    const int pas = Arrondi(30 * jeu.echelleX);
    const int haut = Arrondi(10 * jeu.echelleY) + f.BarreEnchere.geometrie.haut + f.BarreEnchere.geometrie.hauteur;
    for (int p = 1; p <= 24; ++p) {
        auto& c = f.Carte3D[p];
        c.geometrie.gauche = gauche + (p - 1) * pas;
        c.geometrie.haut = haut - jeu.hasard.HasardDe(3);
        c.image = NomImageCarte(r.cartes[p]);
        c.visible = true;
        c.enabled = true;
        e.positionEcart[p] = r.origine[p];
    }
    // 3.
    e.selectionEcart.fill(false);
    e.nbCartesEcart = 0;
    // 4. The cursor tells which cards may go to the discard.
    for (int p = 1; p <= 24; ++p)
        f.Carte3D[p].curseur = Ecartable(r.cartes[p]) ? TCurseur::Main : TCurseur::NonAutorise;
    // 5.
    MessageInfo(jeu, "msgCliquezSixCartes");
    MontrerConseilEcart(jeu);
}

namespace {
const TCarte& CarteDeLaRangee(const TJeu& jeu, int p) {
    const int o = jeu.contrat.positionEcart[p];
    return o <= 18 ? jeu.donne.mains[jeu.donne.positionHumain][o] : jeu.donne.chien[o - 18];
}
}  // namespace

void ChoisirCarteEcart(TJeu& jeu, int p) {
    auto& e = jeu.contrat;
    auto& f = jeu.fenetre;
    if (!jeu.donne.ecartEnCours || p < 1 || p > 24) return;
    const int leve = Arrondi(20 * jeu.echelleY);
    // 1.
    if (!Ecartable(CarteDeLaRangee(jeu, p))) {
        if (e.nbCartesEcart == 6) f.PanelConfirmeEcart.visible = true;
        return;
    }
    auto& image = f.Carte3D[p];
    if (e.selectionEcart[p]) {
        // 2.
        e.selectionEcart[p] = false;
        image.geometrie.haut += leve;
        --e.nbCartesEcart;
        f.PanelConfirmeEcart.visible = false;
    } else if (e.nbCartesEcart < 6) {
        // 3.
        e.selectionEcart[p] = true;
        image.geometrie.haut -= leve;
        ++e.nbCartesEcart;
        if (e.nbCartesEcart == 6) f.PanelConfirmeEcart.visible = true;
    } else {
        // 4.
        f.PanelConfirmeEcart.visible = true;
    }
}

void ValiderEcart(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    auto& e = jeu.contrat;
    f.PanelConfirmeEcart.visible = false;
    if (!d.ecartEnCours || e.nbCartesEcart != 6) return;
    // 2. The new hand and dog first: a selection that is not six cards
    //    changes nothing, the cards on the table included.
    TRangee r;
    for (int p = 1; p <= 24; ++p) r.cartes[p] = CarteDeLaRangee(jeu, p);
    if (!Repartir(jeu, r, e.selectionEcart)) return;
    // 1.
    for (int p = 1; p <= 24; ++p) f.Carte3D[p].visible = false;
    // 3.
    RemplirOrigineEcart(jeu);
    // 4.
    InitialiserSuivi(jeu);
    AfficherMain(jeu);
    d.ecartEnCours = false;
    d.etatSuite = 1;
    Continuer(jeu);
}

namespace {

// The computer taker's choice of six cards in its sorted row of 24.
std::array<bool, 25> ChoixEcartOrdinateur(THasard& h, const TRangee& r) {
    std::array<bool, 25> choisi{};
    int nbChoisis = 0;
    auto choisir = [&](int p) {
        if (!choisi[p] && nbChoisis < 6) {
            choisi[p] = true;
            ++nbChoisis;
        }
    };
    // Per plain suit: cards other than the king, and which honours the pool holds.
    std::array<int, 5> sansRoi{}, total{};
    std::array<std::array<bool, 15>, 5> tient{};
    for (int p = 1; p <= 24; ++p) {
        const TCarte& c = r.cartes[p];
        if (c.couleur == ATOUT) continue;
        ++total[c.couleur];
        if (c.rang != ROI) ++sansRoi[c.couleur];
        tient[c.couleur][c.rang] = true;
    }

    // 1. The suit to cut (shortest without king, not holding queen and knight)
    // and the long suit.
    int coupe = 0, longue = 0, plusCourte = 100, plusLongue = -100;
    const int depart1 = h.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const int s = SuitRotation(depart1, i);
        const int n = sansRoi[s];
        if (n < plusCourte && n >= 1 && !tient[s][ROI] && !(tient[s][DAME] && tient[s][CAVALIER])) {
            coupe = s;
            plusCourte = n;
        }
        if (n > plusLongue) {
            longue = s;
            plusLongue = n;
        }
    }
    // 2.
    if (coupe != 0)
        for (int p = 1; p <= 24; ++p)
            if (r.cartes[p].couleur == coupe && r.cartes[p].rang != ROI) choisir(p);
    // 3.
    int atouts = 0, bouts = 0;
    bool excuse = false;
    for (int p = 1; p <= 24; ++p) {
        const TCarte& c = r.cartes[p];
        if (EstAtoutVrai(c)) ++atouts;
        if (EstBout(c)) ++bouts;
        if (EstExcuse(c)) excuse = true;
    }
    // 4. A strong trump hand can afford to cut a second suit.
    bool secondeTrouvee = false;
    if (coupe != 0 && nbChoisis < 6 && ((atouts >= 8 && bouts >= 2) || atouts >= 9)) {
        const int depart = h.HasardDe(4);
        for (int i = 0; i < 4 && !secondeTrouvee; ++i) {
            const int s = SuitRotation(depart, i);
            if (s == coupe) continue;
            if (total[s] <= 6 - nbChoisis && !tient[s][ROI]) {
                secondeTrouvee = true;
                for (int p = 1; p <= 24; ++p)
                    if (r.cartes[p].couleur == s) choisir(p);
            }
        }
    }
    // 5. A lone honour is better in the discard than caught by a king.
    if (!(secondeTrouvee && nbChoisis == 6)) {
        const int depart = h.HasardDe(4);
        for (int i = 0; i < 4 && nbChoisis < 6; ++i) {
            const int s = SuitRotation(depart, i);
            const bool roi = tient[s][ROI], dame = tient[s][DAME], cav = tient[s][CAVALIER], val = tient[s][VALET];
            auto position = [&](int rang) {
                for (int p = 1; p <= 24; ++p)
                    if (r.cartes[p].couleur == s && r.cartes[p].rang == rang) return p;
                return 0;
            };
            if (dame && !roi && !cav && !val) {
                const int p = position(DAME);
                if (!choisi[p] && (!excuse || h.HasardDe(100) >= 10)) choisir(p);
            } else if (cav && !roi && !dame && !val) {
                const int p = position(CAVALIER);
                if (!choisi[p] && h.HasardDe(100) < 90) choisir(p);
            } else if (val && !roi && !dame && !cav) {
                const int p = position(VALET);
                if (!choisi[p] && h.HasardDe(100) < 70) choisir(p);
            }
        }
    }
    // 6. Fill from outside the long suit, going down from a random place.
    int p = h.HasardDe(24);
    for (int i = 0; i < 24 && nbChoisis < 6; ++i, p = p == 1 ? 24 : p - 1) {
        const TCarte& c = r.cartes[p];
        if (!choisi[p] && Ecartable(c) && c.couleur != longue) choisir(p);
    }
    // 7. Then from anywhere, if need be.
    for (int q = 24; q >= 1 && nbChoisis < 6; --q)
        if (!choisi[q] && Ecartable(r.cartes[q])) choisir(q);
    return choisi;
}

}  // namespace

std::array<TCarte, 7> EcartSelonRegles(const TDonne& d, TPosition preneur, THasard& h) {
    const TRangee r = Fusionner(d, preneur);
    const auto choisi = ChoixEcartOrdinateur(h, r);
    std::array<TCarte, 7> ecart{};
    int j = 1;
    for (int p = 1; p <= 24; ++p)
        if (choisi[p]) ecart[j++] = r.cartes[p];
    return ecart;
}

std::array<TCarte, 7> CartesEcartOrdinateur(TJeu& jeu) {
    // Expert chooses its discard by its own search.
    if (NiveauDuSiege(jeu, jeu.donne.preneur) == NIVEAU_EXPERT) return EcartExpert(jeu);
    return EcartSelonRegles(jeu.donne, jeu.donne.preneur, jeu.hasard);
}

namespace {
void Ecarter(TJeu& jeu, const TRangee& r, const std::array<bool, 25>& choisi) {
    // 8.
    if (!Repartir(jeu, r, choisi)) return;
    RemplirOrigineEcart(jeu);
    InitialiserSuivi(jeu);
}
}  // namespace

void EcartOrdinateur(TJeu& jeu) {
    if (NiveauDuSiege(jeu, jeu.donne.preneur) == NIVEAU_EXPERT) {
        FaireEcartOrdinateur(jeu, EcartExpert(jeu));
        return;
    }
    const TRangee r = Fusionner(jeu.donne, jeu.donne.preneur);
    Ecarter(jeu, r, ChoixEcartOrdinateur(jeu.hasard, r));
}

void FaireEcartOrdinateur(TJeu& jeu, const std::array<TCarte, 7>& ecart) {
    const TRangee r = Fusionner(jeu.donne, jeu.donne.preneur);
    std::array<bool, 25> choisi{};
    for (int p = 1; p <= 24; ++p)
        for (int j = 1; j <= 6; ++j) choisi[p] = choisi[p] || r.cartes[p] == ecart[j];
    Ecarter(jeu, r, choisi);
}

}  // namespace quarvel
