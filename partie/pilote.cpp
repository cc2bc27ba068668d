#include "partie/pilote.h"

#include <algorithm>
#include <set>

#include "ai/choix.h"
#include "ai/expert_enchere.h"
#include "contract/chien.h"
#include "partie/enchere.h"
#include "contract/poignee.h"
#include "partie/jeu.h"
#include "partie/chien.h"
#include "partie/jeu_carte.h"
#include "partie/ordinateur.h"
#include "partie/poignee.h"
#include "partie/nouvelle_donne.h"
#include "partie/sequenceur.h"
#include "partie/textes.h"

namespace quarvel {

TPilote::TPilote(TJeu& jeu) : jeu_(jeu) {
    jeu.verifierDonne = true;
    for (TFenetre* f : jeu.Fenetres())
        for (TMinuterie* m : f->minuteries) echeances_.push_back({m, m->armements, 0});
}

// A timer started (or restarted) since the last look is due one interval
// from now.
void TPilote::NoterArmements() {
    for (auto& e : echeances_) {
        if (e.minuterie->armements == e.armements) continue;
        e.armements = e.minuterie->armements;
        e.echeance = maintenant + e.minuterie->intervalle;
    }
}

bool TPilote::Pas() {
    auto& d = jeu_.donne;
    NoterArmements();
    ++nbPas;
    // Whatever input comes next may throw the deal in.
    if (PhaseDonne(d) == TPhase::EnchereFinie && surFinEnchere) surFinEnchere(jeu_);
    // 1. The next due timer.
    TEcheance* prochaine = nullptr;
    for (auto& e : echeances_)
        if (e.minuterie->actif && (!prochaine || e.echeance < prochaine->echeance)) prochaine = &e;
    if (prochaine) {
        maintenant = std::max(maintenant, prochaine->echeance);
        TMinuterie& m = *prochaine->minuterie;
        if (m.surTick) m.surTick(jeu_);
        else m.Arreter();
        // A timer its handler neither stopped nor restarted ticks again
        // one interval later (the replay timer of the all-tricks view).
        if (m.actif && m.armements == prochaine->armements) prochaine->echeance = maintenant + m.intervalle;
        return true;
    }
    // 2. Seat 1's turn.
    if (ActionHumain()) return true;
    // 3. A pending continue, as a click on the table.
    const TPhase phase = PhaseDonne(d);
    if (phase == TPhase::EnchereFinie || phase == TPhase::ChienAffiche || phase == TPhase::PretAJouer ||
        phase == TPhase::PliFini) {
        Continuer(jeu_);
        return true;
    }
    return false;
}

bool TPilote::ActionHumain() {
    auto& d = jeu_.donne;
    auto& f = jeu_.fenetre;
    const TPosition h = d.positionHumain;
    // The bid the advice button makes.
    if (f.BarreEnchere.visible) {
        // At Expert, the bid Expert advises.
        if (NiveauDuSiege(jeu_, h) == NIVEAU_EXPERT) AnnoncerEnchere(jeu_, ConseilEnchereExpert(jeu_, h));
        else evMaMainClick(jeu_);
        return true;
    }
    // The offer is declined unless asked otherwise: then the highest
    // handful the hand allows, its cards by the lazy button.
    if (jeu_.contrat.propositionPoignee) {
        if (!declarerPoignee) {
            PanelPoigneeAucuneClick(jeu_);
            return true;
        }
        const int n = NombreAtoutsPoignee(jeu_);
        int niveau = 1;
        while (niveau < 3 && n >= cartesPoignee[niveau + 1]) ++niveau;
        ChoisirNiveauPoignee(jeu_, niveau);
        PanelBoutonParesseuxClick(jeu_);
        PanelOkPoigneeClick(jeu_);
        return true;
    }
    if (d.ecartEnCours) {
        FaireEcart();
        return true;
    }
    if (HumainPeutJouer(jeu_)) {
        JeuHumain(jeu_, EmplacementOrdinateur(jeu_, h));
        return true;
    }
    return false;
}

// The discard the computer would make, chosen card by card in the row the
// window shows, then confirmed.
void TPilote::FaireEcart() {
    const auto ecart = CartesEcartOrdinateur(jeu_);
    std::set<std::string> choisies;
    for (int j = 1; j <= 6; ++j) choisies.insert(NomImageCarte(ecart[j]));
    // Cards selected by earlier clicks are released first.
    const auto& selection = jeu_.contrat.selectionEcart;
    for (bool choisir : {false, true})
        for (int p = 1; p <= 24; ++p) {
            const auto& c = jeu_.fenetre.Carte3D[p];
            const bool voulue = c.visible && choisies.count(c.image) > 0;
            if (voulue == choisir && selection[p] != voulue) JeuHumain(jeu_, p);
        }
    if (jeu_.fenetre.PanelConfirmeEcart.surClic) jeu_.fenetre.PanelConfirmeEcart.surClic(jeu_);
}

TFinDonne TPilote::JouerDonne(int pasMax) {
    auto& d = jeu_.donne;
    for (int n = 0; n < pasMax; ++n) {
        const bool enchereFinie = PhaseDonne(d) == TPhase::EnchereFinie;
        if (!Pas()) return d.numeroPli == 19 ? TFinDonne::Jouee : TFinDonne::Bloquee;
        // The continue after four passes deals the next hand at once.
        if (enchereFinie && PhaseDonne(d) == TPhase::Enchere) return TFinDonne::Jetee;
    }
    return TFinDonne::Bloquee;
}

TFinDonne TPilote::NouvelleDonneJouee() {
    NouvelleDonne(jeu_, false);
    return JouerDonne();
}

std::string VerifierInvariants(const TJeu& jeu) {
    std::string erreurs = VerifierDonne(jeu.donne);
    int somme = 0;
    for (int s = 1; s <= 4; ++s) somme += jeu.options.scoresTotaux[s];
    if (somme != 0) erreurs += "scores globaux " + std::to_string(somme) + "; ";
    return erreurs;
}

}  // namespace quarvel
