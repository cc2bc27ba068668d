#include "partie/pilote.h"

#include <algorithm>
#include <set>

#include "ai/choix.h"
#include "ai/expert_enchere.h"
#include "contract/chien.h"
#include "contract/poignee.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/ordinateur.h"
#include "partie/table/chien_partie.h"
#include "partie/table/enchere_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie/table/poignee_partie.h"
#include "partie/table/sequenceur.h"
#include "ui/disposition.h"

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
    if (PhaseDonne(d, jeu_.table) == TPhase::EnchereFinie && surFinEnchere) surFinEnchere(jeu_);
    // 1. The next due timer.
    TEcheance* prochaine = nullptr;
    for (auto& e : echeances_)
        if (e.minuterie->actif && (!prochaine || e.echeance < prochaine->echeance)) prochaine = &e;
    if (prochaine) {
        maintenant = std::max(maintenant, prochaine->echeance);
        TMinuterie& m = *prochaine->minuterie;
        if (m.surTick) m.surTick();
        else m.Arreter();
        // A timer its handler neither stopped nor restarted ticks again
        // one interval later (the replay timer of the all-tricks view).
        if (m.actif && m.armements == prochaine->armements) prochaine->echeance = maintenant + m.intervalle;
        return true;
    }
    // 2. Seat 1's turn.
    if (ActionHumain()) return true;
    // 3. A pending continue, as a click on the table.
    const TPhase phase = PhaseDonne(d, jeu_.table);
    if (phase == TPhase::EnchereFinie || phase == TPhase::ChienAffiche || phase == TPhase::PretAJouer ||
        phase == TPhase::PliFini) {
        if (jeu_.fenetre.FormClick) jeu_.fenetre.FormClick();
        else Continuer(jeu_);
        return true;
    }
    return false;
}

namespace {

// Seat 1 acts through the control's own handler when the window is wired,
// so that whatever watches the inputs sees it as a click.
void Cliquer(TJeu& jeu, const TControle& c, void (*direct)(TJeu&)) {
    if (c.surClic) c.surClic();
    else direct(jeu);
}

}  // namespace

bool TPilote::ActionHumain() {
    auto& d = jeu_.donne;
    auto& f = jeu_.fenetre;
    auto& p = jeu_.fPoignee;
    const TPosition h = d.positionHumain;
    // The bid the advice button makes.
    if (f.BarreEnchere.visible) {
        // At Expert, the button of the bid Expert advises (on the advice
        // button when it shows it); else the advice.
        if (NiveauDuSiege(jeu_, h) == NIVEAU_EXPERT) {
            const TEnchere e = f.enchereConseillee >= PASSE ? f.enchereConseillee : ConseilEnchereExpert(jeu_, h);
            const TControle& bouton = f.*boutonsEnchere[e].membre;
            if (bouton.surClic) bouton.surClic();
            else AnnoncerEnchere(jeu_, e);
        } else {
            Cliquer(jeu_, f.evMaMain, evMaMainClick);
        }
        return true;
    }
    // The offer is declined unless asked otherwise: then the highest
    // handful the hand allows, its cards by the lazy button.
    if (jeu_.contrat.propositionPoignee) {
        if (!declarerPoignee) {
            Cliquer(jeu_, f.PanelPoigneeAucune, PanelPoigneeAucuneClick);
            return true;
        }
        const int n = NombreAtoutsPoignee(jeu_);
        int niveau = 1;
        while (niveau < 3 && n >= cartesPoignee[niveau + 1]) ++niveau;
        const TControle& bouton = f.*boutonsPoignee[niveau - 1].membre;
        if (bouton.surClic) bouton.surClic();
        else ChoisirNiveauPoignee(jeu_, niveau);
        Cliquer(jeu_, p.PanelBoutonParesseux, PanelBoutonParesseuxClick);
        Cliquer(jeu_, p.PanelOkPoignee, PanelOkPoigneeClick);
        return true;
    }
    if (jeu_.table.ecartEnCours) {
        FaireEcart();
        return true;
    }
    if (HumainPeutJouer(jeu_)) {
        int k = 0;
        if (premiereJouable) {
            for (int j = NB_CARTES_MAIN; j >= 1; --j)
                if (d.jouables[h][j] == 1 && d.mains[h][j].enMain) k = j;
        } else {
            k = EmplacementOrdinateur(jeu_, h);
        }
        if (f.Carte3D[k].surClic) f.Carte3D[k].surClic();
        else JeuHumain(jeu_, k);
        return true;
    }
    return false;
}

namespace {

// The control `nom` of `f` as a window shows it: visible with every
// parent, enabled, with a handler.
TControle* ControleVisible(TFenetre& f, const std::string& nom) {
    TControle* c = f.Controle(nom);
    if (!c || !c->enabled) return nullptr;
    for (const TControle* x = c; x; x = x->parent)
        if (!x->visible) return nullptr;
    return c;
}

TMenuItem* Commande(TEtatQuarvel& f, const std::string& nom) {
    TMenuItem* m = f.Menu(nom);
    return m && m->enabled && m->visible && m->surClic ? m : nullptr;
}

}  // namespace

bool TPilote::Appliquer(const TEntree& e) {
    TFenetre* f = nullptr;
    for (TFenetre* x : jeu_.Fenetres())
        if (x->nom == e.fenetre) f = x;
    if (!f || !f->visible || !f->enabled) return false;
    NoterArmements();
    ++nbPas;
    switch (e.genre) {
        case TGenreEntree::Clic:
        case TGenreEntree::Enfoncer:
        case TGenreEntree::DoubleClic: {
            TControle* c = ControleVisible(*f, e.nom);
            if (!c) return false;
            auto& h = e.genre == TGenreEntree::Clic       ? c->surClic
                      : e.genre == TGenreEntree::Enfoncer ? c->surEnfoncer
                                                          : c->surDoubleClic;
            if (!h) return false;
            h();
            return true;
        }
        case TGenreEntree::Menu: {
            TMenuItem* m = f == &jeu_.fenetre ? Commande(jeu_.fenetre, e.nom) : nullptr;
            if (!m) return false;
            m->surClic();
            return true;
        }
        case TGenreEntree::Fond:
            if (!f->FormClick) return false;
            f->FormClick();
            return true;
        case TGenreEntree::Caractere:
            if (!f->FormKeyPress || e.code < 1 || e.code > 127) return false;
            f->FormKeyPress(static_cast<char>(e.code));
            return true;
        case TGenreEntree::Touche:
            if (!f->FormKeyDown || e.code < 0 || e.code >= static_cast<int>(TTouche::Nombre)) return false;
            f->FormKeyDown(static_cast<TTouche>(e.code));
            return true;
        case TGenreEntree::Tick:
            for (auto& x : echeances_) {
                TMinuterie& m = *x.minuterie;
                if (m.nom != e.nom || !m.actif || !m.surTick) continue;
                // The virtual clock moves to the tick, as Pas would.
                maintenant = std::max(maintenant, x.echeance);
                m.surTick();
                if (m.actif && m.armements == x.armements) x.echeance = maintenant + m.intervalle;
                return true;
            }
            return false;
        case TGenreEntree::Reflexion:
        case TGenreEntree::Conseil: return false;
    }
    return false;
}

// The discard the computer would make, chosen card by card in the row the
// window shows, then confirmed.
void TPilote::FaireEcart() {
    const std::uint32_t graine = jeu_.hasard.graine;
    const auto ecart = CartesEcartOrdinateur(jeu_);
    if (premiereJouable) jeu_.hasard.graine = graine;
    std::set<std::string> choisies;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) choisies.insert(NomImageCarte(ecart[j]));
    // Cards selected by earlier clicks are released first.
    const auto& selection = jeu_.contrat.selectionEcart;
    for (bool choisir : {false, true})
        for (int p = 1; p <= NB_CARTES_RANGEE; ++p) {
            const auto& c = jeu_.fenetre.Carte3D[p];
            const bool voulue = c.visible && choisies.count(c.image) > 0;
            if (voulue != choisir || selection[p] == voulue) continue;
            if (c.surClic) c.surClic();
            else JeuHumain(jeu_, p);
        }
    if (jeu_.fenetre.PanelConfirmeEcart.surClic) jeu_.fenetre.PanelConfirmeEcart.surClic();
}

TFinDonne TPilote::JouerDonne(int pasMax) {
    auto& d = jeu_.donne;
    for (int n = 0; n < pasMax; ++n) {
        const bool enchereFinie = PhaseDonne(d, jeu_.table) == TPhase::EnchereFinie;
        if (!Pas()) return DonneFinie(d) ? TFinDonne::Jouee : TFinDonne::Bloquee;
        // The continue after four passes deals the next hand at once.
        if (enchereFinie && PhaseDonne(d, jeu_.table) == TPhase::Enchere) return TFinDonne::Jetee;
    }
    return TFinDonne::Bloquee;
}

TFinDonne TPilote::NouvelleDonneJouee() {
    NouvelleDonne(jeu_, false);
    return JouerDonne();
}

void BrancherJeu(TJeu& jeu, const TBranchement& b) {
    if (b.ecran) CalculerEchelles(jeu.echelle, *b.ecran);
    if (b.toutesLesFenetres) CreerToutesFenetres(jeu);
    else CreerFenetrePrincipale(jeu);
    BrancherFenetre(jeu);
}

std::string VerifierInvariants(const TJeu& jeu) {
    std::string erreurs = VerifierTable(jeu.donne, jeu.table);
    int somme = 0;
    for (int s = 1; s <= 4; ++s) somme += jeu.options.scoresTotaux[s];
    if (somme != 0) erreurs += "scores globaux " + std::to_string(somme) + "; ";
    return erreurs;
}

}  // namespace quarvel
