#include "ai/choix.h"

#include <algorithm>
#include <cassert>

#include "game/donne.h"
#include "game/jeu_carte.h"

namespace quarvel {

TContexteChoix::TContexteChoix(TDonne& d, TSuivi& su, TEtatChoix& e, THasard& h, const TOptionsChoix& o,
                               std::int32_t poig, TPosition siege)
    : donne(d), suivi(su), etat(e), hasard(h), options(o), poignee(poig), s(siege), jouables(d.jouables[siege]) {
    niveau = o.niveau;
    preneur = d.preneur;
    entame = d.entame;
    defenseur1 = PositionSuivante(preneur);
    defenseur2 = PositionSuivante(defenseur1);
    defenseur3 = PositionSuivante(defenseur2);
    rangDansPli = (s - entame) + 1;
    if (rangDansPli < 1) rangDansPli += 4;
    gagnantProvisoire = rangDansPli == 1 ? entame : GagnantProvisoire(d, s);
    // The slot that would take the trick for the taker's side.
    if (s != preneur && gagnantProvisoire != preneur) {
        cartePrenante = DEFENSE_GAGNANTE;
    } else if (s == preneur && rangDansPli == 1) {
        cartePrenante = NB_CARTES_MAIN;  // the taker leads: its last slot stands for any
    } else {
        cartePrenante = AUCUNE_PRENANTE;
        const TCarte& gagnante = d.pliEnCours[gagnantProvisoire];
        for (int k = NB_CARTES_MAIN; k >= 1; --k)
            if (Jouable(k) && PrendLePli(d.mains[s][k], gagnante)) {
                cartePrenante = k;
                break;
            }
    }
}

std::int32_t TContexteChoix::Detenteur(TCouleur c, std::int32_t r) const {
    if (c >= PIQUE && c <= CARREAU && r >= 1 && r <= 14) return suivi.detenteur[c][r];
    if (c != ATOUT || r < 0 || r > 21) return -1;
    if (r == 0) return suivi.siegeExcuse;
    if (r == 1) return suivi.siegePetit;
    return suivi.detenteurAtout[r];
}

int TContexteChoix::Emplacement(TCouleur c, std::int32_t r) const {
    if (Detenteur(c, r) != s) return -1;
    int k = 0;
    if (c != ATOUT) k = suivi.emplacementCarte[c][r];
    else if (r == 0) k = suivi.emplacementExcuse;
    else if (r == 1) k = suivi.emplacementPetit;
    else k = suivi.emplacementAtout[r];
    if (k < 1 || k > NB_CARTES_MAIN) return -1;
    const TCarte& carte = donne.mains[s][k];
    // The tracking names the slot; a slot holding another card would retain the wrong one.
    assert(carte.couleur == c && carte.rang == r);
    return carte.couleur == c && carte.rang == r && carte.enMain ? k : -1;
}

int TContexteChoix::NbJouables() const { return quarvel::NbJouables(jouables); }

bool TContexteChoix::RetenirCarte(int k) {
    if (!Jouable(k)) return false;
    for (int i = 1; i <= NB_CARTES_MAIN; ++i)
        if (i != k) jouables[i] = 0;
    etat.carteRetenue = true;
    return true;
}

void TContexteChoix::EviterCouleur(TCouleur c) {
    bool autre = false;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (Jouable(k) && donne.mains[s][k].couleur != c) autre = true;
    if (!autre) return;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (Jouable(k) && donne.mains[s][k].couleur == c) jouables[k] = 0;
}

void TContexteChoix::EviterCarte(TCouleur c, std::int32_t r) {
    // The tracking knows the slot: most cards a rule strikes off are not in the hand.
    const int cible = Emplacement(c, r);
    if (!Jouable(cible)) return;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (k != cible && Jouable(k)) {
            jouables[cible] = 0;
            return;
        }
}

bool TContexteChoix::JoueApres(TPosition x) const {
    if (x == s) return false;
    switch (rangDansPli) {
        case 1: return true;
        case 2: return x != PositionPrecedente(s);
        case 3: return x == PositionSuivante(s);
        default: return false;
    }
}

std::int32_t TContexteChoix::AtoutsMaitres(TPosition o) const {
    std::int32_t r = suivi.atoutMaxDehors[o];
    if (r < 1) return 0;
    const auto& lieu = suivi.lieuAtout[o];
    std::int32_t n = 0;
    do {
        while (lieu[r] == HORS_JEU && r >= 2) --r;
        if (lieu[r] != o) break;
        ++n;
        --r;
    } while (r > 1);
    return n;
}

int TContexteChoix::PlusPetiteCarte() const {
    int meilleur = -1;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = donne.mains[s][k];
        if (Jouable(k) && carte.couleur != ATOUT && (meilleur == -1 || carte.rang < donne.mains[s][meilleur].rang))
            meilleur = k;
    }
    return meilleur;
}

namespace {
template <class F> int PlusPetitAtoutSi(const TContexteChoix& c, F garder) {
    int meilleur = -1;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = c.donne.mains[c.s][k];
        if (c.Jouable(k) && carte.couleur == ATOUT && garder(carte.rang) &&
            (meilleur == -1 || carte.rang < c.donne.mains[c.s][meilleur].rang))
            meilleur = k;
    }
    return meilleur;
}
}  // namespace

int TContexteChoix::PlusPetitAtout() const {
    return PlusPetitAtoutSi(*this, [](int r) { return r > 1; });
}
int TContexteChoix::PlusPetitAtoutImpair() const {
    return PlusPetitAtoutSi(*this, [](int r) { return r > 2 && r % 2 == 1; });
}
int TContexteChoix::PlusPetitAtoutPair() const {
    return PlusPetitAtoutSi(*this, [](int r) { return r > 1 && r % 2 == 0; });
}

int TContexteChoix::PlusGrandHonneur() const {
    int meilleur = -1;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = donne.mains[s][k];
        if (Jouable(k) && carte.couleur != ATOUT && carte.rang > 10 &&
            (meilleur == -1 || carte.rang > donne.mains[s][meilleur].rang))
            meilleur = k;
    }
    return meilleur;
}

int TContexteChoix::RoiGarde(TCouleur c) const {
    int roi = -1, dessous = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = donne.mains[s][k];
        if (!Jouable(k) || carte.couleur != c) continue;
        if (carte.rang == ROI) roi = k;
        else ++dessous;
    }
    return dessous >= 2 ? roi : -1;
}

int TContexteChoix::PetiteDeLongue(TCouleur c) const {
    bool honneur = false;
    int n = 0, petite = -1;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = donne.mains[s][k];
        if (!Jouable(k) || carte.couleur != c) continue;
        ++n;
        if (carte.rang == ROI || carte.rang == DAME) honneur = true;
        if (carte.rang < 5 && (petite == -1 || carte.rang < donne.mains[s][petite].rang)) petite = k;
    }
    return honneur && n > 4 ? petite : -1;
}

std::int32_t TContexteChoix::LongueurCouleur(TCouleur c) const {
    std::int32_t n = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += donne.mains[s][k].couleur == c ? 1 : 0;
    return n;
}

bool TContexteChoix::HonneurVoisin(TCouleur c, std::int32_t r) const {
    switch (r) {
        case VALET: return Tient(c, CAVALIER);
        case CAVALIER: return Tient(c, VALET) || Tient(c, DAME);
        case DAME: return Tient(c, CAVALIER) || Tient(c, ROI);
        case ROI: return Tient(c, DAME);
        default: return false;
    }
}

bool NiveauPermet(const TRegle& regle, std::int32_t niveau) {
    switch (regle.porte) {
        case TPorte::Toujours: return true;
        case TPorte::HorsNiveau1: return niveau != 1;
        case TPorte::DesLe: return niveau >= regle.niveau;
    }
    return true;
}

namespace {
// Every rule may be tried at the start of a choice.
constexpr auto TOUTES_ESSAYABLES = [] {
    std::array<std::int32_t, NB_ETATS_REGLES + 1> etats{};
    etats.fill(1);
    return etats;
}();
}  // namespace

bool RegleActive(TContexteChoix& c, int n) {
    if (c.etat.etatRegles[n] != 1 || c.etat.carteRetenue) return false;
    if (!c.options.optionNiveauAdaptatif || !c.etat.regleAleatoire[n]) return true;
    return c.HasardDe(100) <= c.options.frequences[n];
}

void ChoisirCarte(TContexteChoix& c) {
    auto& e = c.etat;
    // 1. A fresh choice.
    e.etatRegles = TOUTES_ESSAYABLES;
    e.regleAleatoire.fill(false);
    e.carteRetenue = false;
    // 2. The rules in their order; the first that retains a card ends the choice.
    for (const TRegle& regle : tableRegles) {
        const int n = regle.numero;
        if (!NiveauPermet(regle, c.niveau)) e.etatRegles[n] = 0;
        if (regle.adaptative) e.regleAleatoire[n] = true;
        // Switched off by its level or by an earlier rule: no precondition
        // to test and no adaptive draw to make.
        if (e.etatRegles[n] != 1) continue;
        if (regle.prealable && !regle.prealable(c)) continue;
        if (!RegleActive(c, n)) continue;
        regle.appliquer(c);
        if (!e.carteRetenue) continue;
        // NoterRegle: one log entry per retaining choice.
        e.etatRegles[n] = 2;
        if (e.nbJournal < static_cast<int>(e.journalRegles.size()) - 1)
            e.journalRegles[++e.nbJournal] = TEntreeJournal{n, c.s};
        break;
    }
    assert(c.NbJouables() >= 1);
}

}  // namespace quarvel
