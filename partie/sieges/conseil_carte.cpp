#include "partie/sieges/conseil_carte.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "ai/expert.h"
#include "game/arrondi.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/chien_partie.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

// As high as a card chosen for the discard stands.
int Levee(const TJeu& jeu) { return Arrondi(20 * jeu.echelle.echelleY); }

// The user has a card to play, the handful offer answered or not.
bool TourDuJoueur(const TJeu& jeu) {
    const auto& d = jeu.donne;
    return jeu.table.humainPeutJouer && d.joueurCourant == d.positionHumain &&
           PhaseDonne(d, jeu.table) == TPhase::PliEnCours;
}

bool ConseilActif(const TJeu& jeu) { return jeu.options.optionConseilCarte != 0; }

// At Expert the advice button makes Expert's bid; below, the evaluation's.
bool EnchereDeLExpert(const TJeu& jeu) { return NiveauDuSiege(jeu, jeu.donne.positionHumain) == NIVEAU_EXPERT; }

// What the advice of the moment is asked with, so that a change of any
// shows it anew.
void NoterDemande(TJeu& jeu) {
    auto& f = jeu.fenetre;
    f.conseilActif = ConseilActif(jeu);
    f.conseilExpert = EnchereDeLExpert(jeu);
    f.conseilBouton = f.evMaMain.visible;
}

// The advice goes to the advice seam, which cancels any advice pending; the
// result comes back to `appliquer` on the interface thread, which checks
// that its moment is still there.
template <class R> void Penser(TJeu& jeu, std::function<R()> calcul, void (*appliquer)(TJeu&, const R&)) {
    auto resultat = std::make_shared<R>();
    jeu.conseil->Lancer([resultat, calcul = std::move(calcul)] { *resultat = calcul(); },
                        [&jeu, resultat, appliquer] { appliquer(jeu, *resultat); });
}

void EffacerMarquesEcart(TJeu& jeu) {
    for (int p = 1; p <= NB_CARTES_RANGEE; ++p) jeu.fenetre.Carte3D[p].conseil = false;
}

}  // namespace

void MontrerConseilCarte(TJeu& jeu) {
    EffacerConseilCarte(jeu);
    NoterDemande(jeu);
    if (!TourDuJoueur(jeu)) return;
    MessageInfo(jeu, "msgAVousDeJouer");
    if (!ConseilActif(jeu)) return;
    Penser<int>(jeu, CalculConseilExpert(jeu, jeu.donne.positionHumain), [](TJeu& j, const int& k) {
        auto& f = j.fenetre;
        if (!ConseilActif(j) || !TourDuJoueur(j) || k < 1 || k > NB_CARTES_MAIN || f.carteConseillee != 0) return;
        f.Carte3D[k].geometrie.haut -= Levee(j);
        f.carteConseillee = k;
        j.conseilsDonne.cartes[static_cast<std::size_t>(j.donne.numeroPli)] = k;
        MessageInfo(j, "msgConseilCarte");
    });
}

void EffacerConseilCarte(TJeu& jeu) {
    jeu.conseil->Annuler();
    auto& f = jeu.fenetre;
    const int k = f.carteConseillee;
    if (k < 1 || k > NB_CARTES_MAIN) return;
    f.Carte3D[k].geometrie.haut += Levee(jeu);
    f.carteConseillee = 0;
}

void MontrerConseilEnchere(TJeu& jeu) {
    auto& f = jeu.fenetre;
    const auto& d = jeu.donne;
    jeu.conseil->Annuler();
    NoterDemande(jeu);
    // 1. Below Expert the button makes the bid the evaluation gives, held in
    //    the seat's entry; at Expert it waits for Expert's.
    const bool expert = EnchereDeLExpert(jeu);
    f.enchereConseillee = PAS_ENCORE;
    f.evMaMain.enabled = !expert;
    f.evMaMain.caption = jeu.textes.motConseil + ": " +
                         (expert ? std::string("...") : jeu.textes.nomsEncheres[d.encheres[d.positionHumain]]);
    MessageInfo(jeu, "msgCliquezEnchere");
    // 2. Expert thinks when the button or the information bar shows its bid.
    const bool surLeBouton = expert && f.evMaMain.visible;
    const bool surLaBarre = ConseilActif(jeu) && !Message(jeu, "msgConseilEnchere").empty();
    if (!surLeBouton && !surLaBarre) {
        f.evMaMain.enabled = true;
        return;
    }
    Penser<TEnchere>(jeu, CalculConseilEnchereExpert(jeu, d.positionHumain), [](TJeu& j, const TEnchere& e) {
        auto& f = j.fenetre;
        if (!f.BarreEnchere.visible || e < PASSE || e > GARDE_CONTRE) return;
        // 3. The same bid on the button and on the information bar, and in
        //    the review.
        const std::string& nom = j.textes.nomsEncheres[e];
        if (EnchereDeLExpert(j) || ConseilActif(j)) j.conseilsDonne.enchere = e;
        if (EnchereDeLExpert(j)) {
            f.enchereConseillee = e;
            f.evMaMain.caption = j.textes.motConseil + ": " + nom;
            f.evMaMain.enabled = true;
        }
        if (ConseilActif(j)) f.info.caption += " " + Message(j, "msgConseilEnchere") + nom;
    });
}

void MontrerConseilEcart(TJeu& jeu) {
    jeu.conseil->Annuler();
    EffacerMarquesEcart(jeu);
    NoterDemande(jeu);
    if (!jeu.table.ecartEnCours) return;
    MessageInfo(jeu, "msgCliquezSixCartes");
    if (!ConseilActif(jeu)) return;
    Penser<TChien>(jeu, CalculConseilEcartExpert(jeu), [](TJeu& j, const TChien& ecart) {
        if (!ConseilActif(j) || !j.table.ecartEnCours) return;
        j.conseilsDonne.ecart = ecart;
        for (int p = 1; p <= NB_CARTES_RANGEE; ++p)
            j.fenetre.Carte3D[p].conseil =
                std::find(ecart.begin() + 1, ecart.end(), CarteDeLaRangee(j, p)) != ecart.end();
        MessageInfo(j, "msgConseilEcart");
    });
}

void EffacerConseils(TJeu& jeu) {
    EffacerConseilCarte(jeu);
    EffacerMarquesEcart(jeu);
    jeu.fenetre.enchereConseillee = PAS_ENCORE;
}

void RafraichirConseils(TJeu& jeu) {
    const auto& f = jeu.fenetre;
    if (f.conseilActif == ConseilActif(jeu) && f.conseilExpert == EnchereDeLExpert(jeu) &&
        f.conseilBouton == f.evMaMain.visible)
        return;
    if (f.BarreEnchere.visible) MontrerConseilEnchere(jeu);
    else if (jeu.table.ecartEnCours) MontrerConseilEcart(jeu);
    else if (TourDuJoueur(jeu)) MontrerConseilCarte(jeu);
    else NoterDemande(jeu);
}

}  // namespace quarvel
