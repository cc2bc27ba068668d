#include "partie/table/chien_partie.h"

#include "ai/expert.h"
#include "contract/chien.h"
#include "game/arrondi.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/ordinateur.h"
#include "partie/sieges/reflexion_expert.h"
#include "partie/table/distribution_partie.h"
#include "partie/table/sequenceur.h"
#include "partie/table/suivi_jeu.h"

namespace quarvel {

void MontrerChien(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    // 1. No discard yet for the four-hands view to mark.
    jeu.contrat.origineEcart.fill(-1);
    // 2. The two highest contracts leave the dog face down.
    if (d.contrat == GARDE_SANS || d.contrat == GARDE_CONTRE) {
        InitialiserSuivi(jeu);
        jeu.table.suite = TSuite::Attendue;
        return;
    }
    // 3. Lay the dog out in a row across the table.
    d.chienMontre = true;
    const int largeurClient = jeu.echelle.ecran.largeur - 2 * jeu.echelle.decalageX;
    const int milieu = f.TableRonde.geometrie.haut + f.TableRonde.geometrie.hauteur / 2;
    for (int i = 1; i <= NB_CARTES_CHIEN; ++i) {
        auto& c = f.CarteChien[i];
        c.geometrie.gauche =
            jeu.echelle.decalageX + Arrondi(largeurClient / 3.0) + (i - 1) * Arrondi(40 * jeu.echelle.echelleX);
        c.geometrie.haut = milieu + Arrondi(jeu.hasard.HasardDe(3) * jeu.echelle.echelleY);
        c.image = NomImageCarte(d.chien[i]);
        c.curseur = TCurseur::Defaut;
        c.visible = true;
    }
    MessageInfo(jeu, "msgVoiciLeChien");
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) f.Carte3D[k].curseur = TCurseur::NonAutorise;
    jeu.table.chienAffiche = true;
}

void PasserChien(TJeu& jeu) {
    auto& d = jeu.donne;
    if (!jeu.table.chienAffiche || jeu.table.ecartEnCours) return;
    jeu.table.chienAffiche = false;
    // The table comes back, the taker's frame with it, in place of the dog.
    jeu.fenetre.TableRonde.visible = true;
    jeu.fenetre.CadrePreneur[d.preneur].visible = true;
    for (int i = 1; i <= NB_CARTES_CHIEN; ++i) jeu.fenetre.CarteChien[i].visible = false;
    if (d.preneur == d.positionHumain) {
        jeu.table.suite = TSuite::Aucune;
        jeu.table.ecartEnCours = true;
        PreparerEcart(jeu);
    } else if (!ReflechirEcart(jeu)) {
        EcartOrdinateur(jeu);
        jeu.table.suite = TSuite::Attendue;
        Continuer(jeu);
    }
}

void PreparerEcart(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    auto& e = jeu.contrat;
    // 1. The user's hand and the dog in one sorted row of 24.
    const TRangee r = Fusionner(d, d.positionHumain);
    // 2. 24 cards in one row, closer together than the hand.
    const int gauche = Arrondi(20 * jeu.echelle.echelleX) + jeu.echelle.decalageX;
    const int pas = Arrondi(30 * jeu.echelle.echelleX);
    const int haut =
        Arrondi(10 * jeu.echelle.echelleY) + f.BarreEnchere.geometrie.haut + f.BarreEnchere.geometrie.hauteur;
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) {
        auto& c = f.Carte3D[p];
        c.geometrie.gauche = gauche + (p - 1) * pas;
        c.geometrie.haut = haut - jeu.hasard.HasardDe(3);
        c.image = NomImageCarte(r.cartes[p]);
        c.visible = true;
        c.enabled = true;
        e.positionEcart[p] = r.origine[p];
    }
    // 3. Nothing selected yet.
    e.selectionEcart.fill(false);
    e.nbCartesEcart = 0;
    // 4. The cursor tells which cards may go to the discard.
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
        f.Carte3D[p].curseur = Ecartable(r.cartes[p]) ? TCurseur::Main : TCurseur::NonAutorise;
    // 5. Ask for six cards, with Expert's advice when it is on.
    MontrerConseilEcart(jeu);
}

const TCarte& CarteDeLaRangee(const TJeu& jeu, int p) {
    const int o = jeu.contrat.positionEcart[p];
    return o <= NB_CARTES_MAIN ? jeu.donne.mains[jeu.donne.positionHumain][o] : jeu.donne.chien[o - NB_CARTES_MAIN];
}

void ChoisirCarteEcart(TJeu& jeu, int p) {
    auto& e = jeu.contrat;
    auto& f = jeu.fenetre;
    if (!jeu.table.ecartEnCours || p < 1 || p > NB_CARTES_RANGEE) return;
    const int leve = Arrondi(20 * jeu.echelle.echelleY);
    // 1. Trumps, the Excuse and Kings cannot be chosen; with six chosen, the click shows the confirmation.
    if (!Ecartable(CarteDeLaRangee(jeu, p))) {
        if (e.nbCartesEcart == NB_CARTES_CHIEN) f.PanelConfirmeEcart.visible = true;
        return;
    }
    auto& image = f.Carte3D[p];
    if (e.selectionEcart[p]) {
        // 2. Release a selected card: it drops back, and the confirmation goes.
        e.selectionEcart[p] = false;
        image.geometrie.haut += leve;
        --e.nbCartesEcart;
        f.PanelConfirmeEcart.visible = false;
    } else if (e.nbCartesEcart < NB_CARTES_CHIEN) {
        // 3. Select it: it rises; the sixth one asks for confirmation.
        e.selectionEcart[p] = true;
        image.geometrie.haut -= leve;
        ++e.nbCartesEcart;
        if (e.nbCartesEcart == NB_CARTES_CHIEN) f.PanelConfirmeEcart.visible = true;
    } else {
        // 4. Six already selected: only ask for confirmation.
        f.PanelConfirmeEcart.visible = true;
    }
}

void ValiderEcart(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    auto& e = jeu.contrat;
    f.PanelConfirmeEcart.visible = false;
    if (!jeu.table.ecartEnCours || e.nbCartesEcart != NB_CARTES_CHIEN) return;
    // 1. The new hand and dog first: a selection that is not six cards
    //    changes nothing, the cards on the table included.
    TRangee r;
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) r.cartes[p] = CarteDeLaRangee(jeu, p);
    if (!Repartir(d, r, e.selectionEcart)) return;
    // 2. Hide the row of 24, and the advice's marks.
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) f.Carte3D[p].visible = false;
    EffacerConseils(jeu);
    // 3. Where each discarded card came from.
    jeu.contrat.origineEcart = OrigineEcart(d);
    // 4. Fresh card tracking, the new hand shown, then on to the first trick.
    InitialiserSuivi(jeu);
    AfficherMain(jeu);
    jeu.table.ecartEnCours = false;
    jeu.table.suite = TSuite::Attendue;
    Continuer(jeu);
}

TChien CartesEcartOrdinateur(TJeu& jeu) {
    // Expert chooses its discard by its own search.
    if (NiveauDuSiege(jeu, jeu.donne.preneur) == NIVEAU_EXPERT) return EcartExpert(jeu);
    return EcartSelonRegles(jeu.donne, jeu.donne.preneur, jeu.hasard);
}

namespace {

// The discard made: where its cards came from, and the tracking starts.
void EcartFait(TJeu& jeu) {
    jeu.contrat.origineEcart = OrigineEcart(jeu.donne);
    InitialiserSuivi(jeu);
}

}  // namespace

void EcartOrdinateur(TJeu& jeu) {
    if (NiveauDuSiege(jeu, jeu.donne.preneur) == NIVEAU_EXPERT) {
        FaireEcartOrdinateur(jeu, EcartExpert(jeu));
        return;
    }
    if (EcartOrdinateur(jeu.donne, jeu.hasard)) EcartFait(jeu);
}

void FaireEcartOrdinateur(TJeu& jeu, const TChien& ecart) {
    if (FaireEcart(jeu.donne, ecart)) EcartFait(jeu);
}

}  // namespace quarvel
