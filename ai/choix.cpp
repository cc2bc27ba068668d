#include "ai/choix.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>

#include "game/donne.h"
#include "game/jeu_carte.h"

namespace quarvel {

namespace {
std::uint32_t EnBits(const TJouables& rangee) {
    std::uint32_t m = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        m |= static_cast<std::uint32_t>(rangee[static_cast<std::size_t>(k)] == 1) << k;
    return m;
}
}  // namespace

TContexteChoix::TContexteChoix(TDonne& d, TSuivi& su, TEtatChoix& e, THasard& h, const TOptionsChoix& o,
                               std::int32_t poig, TPosition siege)
    : TContexteChoix(d, su, e, h, o, poig, siege, EnBits(d.jouables[siege])) {}

TContexteChoix::TContexteChoix(TDonne& d, TSuivi& su, TEtatChoix& e, THasard& h, const TOptionsChoix& o,
                               std::int32_t poig, TPosition siege, std::uint32_t jouablesEnBits)
    : donne(d),
      suivi(su),
      etat(e),
      hasard(h),
      options(o),
      poignee(poig),
      s(siege),
      jouables(d.jouables[siege]),
      masqueJouables(jouablesEnBits) {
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
        cartePrenante = DernierJouable([&](const TCarte& carte) { return PrendLePli(carte, gagnante); });
    }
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

bool TContexteChoix::RetenirCarte(int k) {
    if (!Jouable(k)) return false;
    for (std::uint32_t m = masqueJouables & ~(1u << k); m != 0; m &= m - 1) jouables[std::countr_zero(m)] = 0;
    masqueJouables = 1u << k;
    etat.carteRetenue = true;
    return true;
}

void TContexteChoix::EviterCouleur(TCouleur c) {
    std::uint32_t couleur = 0;
    for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        couleur |= static_cast<std::uint32_t>(donne.mains[s][k].couleur == c) << k;
    }
    // Nothing else playable: the suit stays.
    if (couleur == masqueJouables) return;
    for (std::uint32_t m = couleur; m != 0; m &= m - 1) jouables[std::countr_zero(m)] = 0;
    masqueJouables &= ~couleur;
}

void TContexteChoix::EviterCarte(TCouleur c, std::int32_t r) {
    // The tracking knows the slot: most cards a rule strikes off are not in the hand.
    const int cible = Emplacement(c, r);
    if (!Jouable(cible) || masqueJouables == 1u << cible) return;
    jouables[cible] = 0;
    masqueJouables &= ~(1u << cible);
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
    for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        const TCarte& carte = donne.mains[s][k];
        if (carte.couleur != ATOUT && (meilleur == -1 || carte.rang < donne.mains[s][meilleur].rang)) meilleur = k;
    }
    return meilleur;
}

namespace {
template <class F> int PlusPetitAtoutSi(const TContexteChoix& c, F garder) {
    int meilleur = -1;
    for (std::uint32_t m = c.masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        const TCarte& carte = c.donne.mains[c.s][k];
        if (carte.couleur == ATOUT && garder(carte.rang) &&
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
    for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        const TCarte& carte = donne.mains[s][k];
        if (carte.couleur != ATOUT && carte.rang > 10 && (meilleur == -1 || carte.rang > donne.mains[s][meilleur].rang))
            meilleur = k;
    }
    return meilleur;
}

int TContexteChoix::RoiGarde(TCouleur c) const {
    int roi = -1, dessous = 0;
    for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        const TCarte& carte = donne.mains[s][k];
        if (carte.couleur != c) continue;
        if (carte.rang == ROI) roi = k;
        else ++dessous;
    }
    return dessous >= 2 ? roi : -1;
}

int TContexteChoix::PetiteDeLongue(TCouleur c) const {
    bool honneur = false;
    int n = 0, petite = -1;
    for (std::uint32_t m = masqueJouables; m != 0; m &= m - 1) {
        const int k = std::countr_zero(m);
        const TCarte& carte = donne.mains[s][k];
        if (carte.couleur != c) continue;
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

// One step of a walk: a rule of the table, by its place, and whether it may
// act here; a rule that cannot act is left in the walk for its adaptive
// draw alone.
struct TPas {
    std::int8_t place = 0;
    bool agit = false;
};

// A walk worked out once for a level, a situation and the adaptive option:
// the steps it takes in the table's order, and the places of the rules the
// level switches off.
struct TParcours {
    std::array<TPas, NB_REGLES> pas{};
    int nbPas = 0;
    std::array<std::int8_t, NB_REGLES> eteintes{};
    int nbEteintes = 0;
};

TParcours ParcoursDu(std::int32_t niveau, int situation, bool adaptatif) {
    TParcours p;
    for (int i = 0; i < NB_REGLES; ++i) {
        const TRegle& regle = tableRegles[static_cast<std::size_t>(i)];
        if (!NiveauPermet(regle, niveau)) {
            p.eteintes[static_cast<std::size_t>(p.nbEteintes++)] = static_cast<std::int8_t>(i);
            continue;
        }
        const bool agit = ((regle.quand >> situation) & 1u) != 0;
        // Nothing to do at all: neither the rule nor a draw for it.
        if (!agit && !(adaptatif && regle.adaptative)) continue;
        p.pas[static_cast<std::size_t>(p.nbPas++)] = TPas{static_cast<std::int8_t>(i), agit};
    }
    return p;
}

// The levels a game may have (0 for a store without one) are kept ready.
constexpr int NIVEAUX_PRETS = 6;
constexpr int NB_SITUATIONS = 16;
const TParcours& ParcoursPret(std::int32_t niveau, int situation, bool adaptatif) {
    static const auto prets = [] {
        auto v = std::make_unique<std::array<TParcours, NIVEAUX_PRETS * NB_SITUATIONS * 2>>();
        for (int n = 0; n < NIVEAUX_PRETS; ++n)
            for (int u = 0; u < NB_SITUATIONS; ++u)
                for (int a = 0; a < 2; ++a)
                    (*v)[static_cast<std::size_t>((n * NB_SITUATIONS + u) * 2 + a)] = ParcoursDu(n, u, a != 0);
        return v;
    }();
    return (*prets)[static_cast<std::size_t>((niveau * NB_SITUATIONS + situation) * 2 + (adaptatif ? 1 : 0))];
}

}  // namespace

int SituationDe(const TContexteChoix& c) {
    return (c.Entame() ? 1 : 0) | (c.Defenseur() ? 2 : 0) | (c.Tient(ATOUT, 0) ? 4 : 0) | (c.Tient(ATOUT, 1) ? 8 : 0);
}

void ChoisirCarte(TContexteChoix& c) {
    auto& e = c.etat;
    // 1. A fresh choice.
    e.etatRegles = TOUTES_ESSAYABLES;
    e.carteRetenue = false;
    const bool adaptatif = c.options.optionNiveauAdaptatif != 0;
    const int situation = SituationDe(c);
    std::optional<TParcours> autre;
    if (c.niveau < 0 || c.niveau >= NIVEAUX_PRETS) autre = ParcoursDu(c.niveau, situation, adaptatif);
    const TParcours& parcours = autre ? *autre : ParcoursPret(c.niveau, situation, adaptatif);
    // 2. The rules in their order; the first that retains a card ends the choice.
    int arret = NB_REGLES;
    for (int j = 0; j < parcours.nbPas; ++j) {
        const TPas pas = parcours.pas[static_cast<std::size_t>(j)];
        const TRegle& regle = tableRegles[static_cast<std::size_t>(pas.place)];
        // Switched off by an earlier rule: no precondition to test and no
        // adaptive draw to make.
        if (e.etatRegles[regle.numero] != 1) continue;
        if (regle.prealable && !regle.prealable(c)) continue;
        if (!RegleActive(c, regle) || !pas.agit) continue;
        regle.appliquer(c);
        if (e.carteRetenue) {
            arret = pas.place;
            break;
        }
    }
    // 3. The rules the level switched off, among those the walk went past.
    for (int j = 0; j < parcours.nbEteintes && parcours.eteintes[static_cast<std::size_t>(j)] < arret; ++j)
        e.etatRegles[tableRegles[static_cast<std::size_t>(parcours.eteintes[static_cast<std::size_t>(j)])].numero] = 0;
    // 4. NoterRegle: one log entry per retaining choice.
    if (arret < NB_REGLES) {
        const int n = tableRegles[static_cast<std::size_t>(arret)].numero;
        e.etatRegles[n] = 2;
        if (e.nbJournal < static_cast<int>(e.journalRegles.size()) - 1)
            e.journalRegles[++e.nbJournal] = TEntreeJournal{n, c.s};
    }
    assert(c.NbJouables() >= 1);
}

}  // namespace quarvel
