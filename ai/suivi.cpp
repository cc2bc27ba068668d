#include "ai/suivi.h"

#include <bit>
#include <cassert>

#include "ai/choix.h"
#include "game/donne.h"
#include "game/hasard.h"

namespace quarvel {

namespace {

bool EstCouleurPlaine(TCouleur c) { return c >= PIQUE && c <= CARREAU; }

constexpr unsigned TOUS_OBSERVATEURS = 0b11110;  // bit o for the observer o
void Deduire(TSuivi& su, unsigned couleurs, bool atouts, unsigned observateurs = TOUS_OBSERVATEURS,
             bool sixPossibles = true);

// Whether observer o counts a card of that place as known.
bool Connue(std::int32_t lieu, TPosition o) { return lieu == HORS_JEU || lieu == o || lieu == LIEU_ECART; }

// The strength test of a computer taker's hand: trumps, oudlers and the
// honours of his long suit.
bool CalculerPreneurFort(const TDonne& d, const TSuivi& su) {
    const TPosition p = d.preneur;
    const auto& main = d.mains[p];
    const std::int32_t nbAtouts = su.nbAtouts[p];
    // T: the eight highest trumps lead the sorted hand.
    int t = 0;
    for (int k = 1; k <= 8; ++k) {
        const std::int32_t r = main[k].rang;
        if (r >= 10 && r <= 14) t += 1;
        else if (r >= 15 && r <= 20) t += 2;
        else if (r == 21) t += 5;
    }
    if (nbAtouts > 8) t += 2 * (nbAtouts - 8);
    // B.
    int b = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (main[k].couleur == ATOUT && EstBout(main[k])) ++b;
    // H.
    const TCouleur longue = su.couleurLongue[p];
    int h = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (main[k].couleur != longue) continue;
        switch (main[k].rang) {
            case VALET: h += 1; break;
            case CAVALIER: h += 2; break;
            case DAME: h += 3; break;
            case ROI: h += 5; break;
            default: break;
        }
    }
    const std::int32_t longueur = su.nbCartesInitial[p][longue];
    if (longueur > 5) h += longueur - 5;
    return t > 10 && ((b < 2 && h > 5) || (b == 2 && h > 8) || nbAtouts > 9);
}

}  // namespace

void InitialiserSuivi(const TDonne& d, TSuivi& su, THasard& h) {
    const TPosition preneur = d.preneur;
    // 1. The memory of the deal starts blank.
    su.hauteurCouleur.fill(14);
    su.cavalierSousRoi = false;
    su.motifAtout = false;
    su.appelAtout = false;
    su.siegeImpair = -1;
    su.petitCoupe = -1;
    su.entamePreneur1 = -1;
    su.entamePreneur2 = -1;
    su.derniereEntamePreneur = -1;
    su.couleursEntameesPreneur.fill(false);
    su.listeEntamesPreneur.fill(-1);
    su.atoutsJoues = 0;
    su.entameAFaire.fill(true);
    su.etatCouleur.fill(1);

    // 2. The Petit and the Excuse.
    su.siegePetit = su.siegeExcuse = -1;
    su.emplacementPetit = su.emplacementExcuse = 0;
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            const TCarte& c = d.mains[s][i];
            if (!c.enMain) continue;
            if (EstPetit(c)) su.siegePetit = s, su.emplacementPetit = i;
            if (EstExcuse(c)) su.siegeExcuse = s, su.emplacementExcuse = i;
        }

    // 3, 4. Trumps and suit lengths.
    for (int s = 1; s <= 4; ++s) {
        std::int32_t atouts = 0;
        ParCouleur<std::int32_t> longueurs{};
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            const TCarte& c = d.mains[s][i];
            if (!c.enMain) continue;
            if (EstAtoutVrai(c)) ++atouts;
            else if (EstCouleurPlaine(c.couleur)) ++longueurs[c.couleur];
        }
        su.nbAtouts[s] = su.nbAtoutsInitial[s] = atouts;
        su.atoutsDehors[s] = 21 - atouts;
        su.nbCartes[s] = su.nbCartesInitial[s] = longueurs;
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) su.cartesDehors[s][c] = 14 - longueurs[c];
        su.cartesDehors[s][ATOUT] = 0;
    }

    // 5. Each seat knows its own voids.
    su.coupe = {};
    su.sansAtout = {};
    for (int s = 1; s <= 4; ++s) {
        for (TCouleur c = PIQUE; c <= CARREAU; ++c)
            if (su.nbCartes[s][c] == 0) su.coupe[s][s][c] = 1;
        if (su.nbAtouts[s] == 0) su.sansAtout[s][s] = 1;
    }

    // 6. The long suit: equal lengths keep the suit met first from a random start.
    for (int s = 1; s <= 4; ++s) {
        const TCouleur r = h.HasardDe(4);
        TCouleur longue = r;
        for (int i = 1; i <= 3; ++i) {
            const TCouleur c = (r - 1 + i) % 4 + 1;
            if (su.nbCartesInitial[s][c] > su.nbCartesInitial[s][longue]) longue = c;
        }
        su.couleurLongue[s] = longue;
    }

    // 7. A bare King of the taker's.
    su.roiSec.fill(0);
    if (preneur >= 1 && preneur <= 4)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            const TCarte& c = d.mains[preneur][i];
            if (c.enMain && EstCouleurPlaine(c.couleur) && c.rang == ROI && su.nbCartes[preneur][c.couleur] == 1)
                su.roiSec[c.couleur] = 1;
        }

    // 8. Where every card really is.
    for (auto& couleur : su.detenteur) couleur.fill(-1);
    for (auto& couleur : su.emplacementCarte) couleur.fill(0);
    su.detenteurAtout.fill(-1);
    su.emplacementAtout.fill(0);
    for (int s = 1; s <= 4; ++s)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            const TCarte& c = d.mains[s][i];
            if (!c.enMain) continue;
            if (c.couleur == ATOUT && c.rang >= 2) {
                su.detenteurAtout[c.rang] = s;
                su.emplacementAtout[c.rang] = i;
            } else if (EstCouleurPlaine(c.couleur)) {
                su.detenteur[c.couleur][c.rang] = s;
                su.emplacementCarte[c.couleur][c.rang] = i;
            }
        }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
        const TCarte& c = d.chien[j];
        if (c.couleur == ATOUT && c.rang >= 2) su.detenteurAtout[c.rang] = 0;
        else if (EstCouleurPlaine(c.couleur)) su.detenteur[c.couleur][c.rang] = 0;
    }

    // 9. What the shown dog told everybody.
    su.roiAuChien.fill(0);
    if (d.contrat <= GARDE)
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            const TCarte& c = d.chienInitial[j];
            if (EstCouleurPlaine(c.couleur) && c.rang == ROI) su.roiAuChien[c.couleur] = 1;
        }
    su.atoutsAuChien = -1;
    if (d.chienMontre) {
        su.atoutsAuChien = 0;
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) su.atoutsAuChien += EstAtoutVrai(d.chienInitial[j]) ? 1 : 0;
    }

    // 10. Whether a computer taker holds a strong hand.
    su.preneurFort = false;
    if (preneur >= 1 && preneur <= 4 && preneur != d.positionHumain && su.siegePetit != preneur &&
        su.nbAtouts[preneur] > 7)
        su.preneurFort = CalculerPreneurFort(d, su);

    // 11. What each observer knows from its own hand.
    for (auto& o : su.lieuCarte)
        for (auto& c : o) c.fill(LIEU_INCONNU);
    for (auto& o : su.lieuAtout) o.fill(LIEU_INCONNU);
    for (auto& o : su.possibles)
        for (auto& x : o) x.fill(TOUS_RANGS);
    su.ecartConnu.fill(false);
    for (int o = 1; o <= 4; ++o)
        for (int i = 1; i <= NB_CARTES_MAIN; ++i) {
            const TCarte& c = d.mains[o][i];
            if (!c.enMain) continue;
            if (c.couleur == ATOUT) {
                su.lieuAtout[o][c.rang] = o;
            } else if (EstCouleurPlaine(c.couleur)) {
                su.lieuCarte[o][c.couleur][c.rang] = o;
                for (int x = 1; x <= 4; ++x)
                    if (x != o) su.Exclure(o, x, c.couleur, c.rang);
            }
        }
    // The taker knows his discard, and everybody saw the dog he took in.
    if (d.contrat <= GARDE && preneur >= 1 && preneur <= 4) {
        su.ecartConnu[preneur] = true;
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            const TCarte& c = d.chien[j];
            if (!EstCouleurPlaine(c.couleur)) continue;
            su.cartesDehors[preneur][c.couleur] -= 1;
            su.lieuCarte[preneur][c.couleur][c.rang] = HORS_JEU;
            for (int x = 1; x <= 4; ++x)
                if (x != preneur) su.Exclure(preneur, x, c.couleur, c.rang);
        }
        for (int j = 1; j <= NB_CARTES_CHIEN; ++j) {
            const TCarte& c = d.chienInitial[j];
            if (!EstCouleurPlaine(c.couleur)) continue;
            for (int o = 1; o <= 4; ++o)
                for (int x = 1; x <= 4; ++x)
                    if (o != preneur && x != preneur) su.Exclure(o, x, c.couleur, c.rang);
        }
    }

    // 12. Place by elimination what each observer can now tell.
    DeduireLieux(su);
    // 13. The highest trump each observer still sees out.
    for (int o = 1; o <= 4; ++o) su.atoutMaxDehors[o] = AtoutMaxDehors(su, o);
    assert(ContradictionSuivi(su).empty());
}

void NoterCarteJouee(const TDonne& d, TSuivi& su, const TEtatChoix& e, TPosition s, int k) {
    const TCarte& c = d.mains[s][k];
    const std::int32_t r = c.rang;
    const TCouleur u = c.couleur;
    const TRaisonJeu& q = d.raisonsJeu[s][k];
    const TPosition l = d.entame;
    const TPosition p = d.preneur;
    const bool atout = EstAtoutVrai(c);
    const bool coupeOuDefausse = q.code == 1 || q.code == 4;

    // 1. A trump played well under, or well over, the trump just before it.
    if (s != l && EstAtoutVrai(d.pliEnCours[l]) && atout) {
        const TCarte& avant = d.pliEnCours[PositionPrecedente(s)];
        if (EstAtoutVrai(avant)) {
            const std::int32_t rp = avant.rang;
            if ((rp > r && rp - r <= 6) || (r > rp && r - rp >= 6)) su.motifAtout = true;
        }
    }
    // 2. The Petit played ends its hunt (no call for trumps, no pattern); the Excuse is out of play.
    if (EstPetit(c)) {
        su.petitJouePli = true;
        su.appelAtout = false;
        su.siegePetit = HORS_JEU;
        su.motifAtout = false;
    }
    if (EstExcuse(c)) su.siegeExcuse = HORS_JEU;
    // 3. The plain suits the taker has played.
    if (s == p && u != ATOUT) su.couleursJoueesPreneur[u] = true;
    // 4. Leading a suit already marked rewrites the last entry of the list.
    if (s == p && s == l) {
        su.derniereEntamePreneur = u;
        if (u != ATOUT) {
            su.couleursEntameesPreneur[u] = true;
            int n = 0;
            for (TCouleur x = PIQUE; x <= CARREAU; ++x) n += su.couleursEntameesPreneur[x] ? 1 : 0;
            su.listeEntamesPreneur[n] = u;
        }
    }
    // 5. One card fewer of the suit outside every other seat's hand.
    if (u != ATOUT)
        for (int o = 1; o <= 4; ++o)
            if (o != s) su.cartesDehors[o][u] -= 1;
    // 6. The Knight of the taker's long suit dropped under his King.
    if (s != p && u == su.couleurLongue[p] && r == CAVALIER && l == p && d.pliEnCours[p].couleur == u &&
        d.pliEnCours[p].rang == ROI)
        su.cavalierSousRoi = true;
    // 7. A defender's first lead of an odd trump calls for trumps.
    if (s == l && su.entameAFaire[s]) {
        su.entameAFaire[s] = false;
        if (s != p && u == ATOUT && r % 2 == 1) {
            su.siegeImpair = s;
            su.appelAtout = true;
        }
    }
    // 8. A suit opened in this trick.
    if (u != ATOUT && su.etatCouleur[u] == 1) su.etatCouleur[u] = 2;
    // 9. Trumps played so far, the Excuse not counted.
    if (atout) su.atoutsJoues += 1;
    // 10. Trumping or discarding shows a void to everybody.
    if (coupeOuDefausse)
        for (int o = 1; o <= 4; ++o) su.coupe[o][s][q.couleur] = 1;
    // 11. The seat itself knows when it plays its last card of a suit.
    if (u != ATOUT && --su.nbCartes[s][u] == 0) su.coupe[s][s][u] = 1;
    // 12. A defender trumped the taker's long suit.
    if (s != p && q.code == 1 && su.couleurLongue[p] == d.couleurDemandee) su.coupeCouleurLongue = true;
    // 13. Discarding when a trump was due shows there is none left.
    if (q.code == 4 || q.code == 5)
        for (int o = 1; o <= 4; ++o) su.sansAtout[o][s] = 1;
    // 14. The seat's last trump: it knows it has none left.
    if (atout && --su.nbAtouts[s] == 0) su.sansAtout[s][s] = 1;
    // 15. The taker trumped with the Petit.
    if (s == p && EstPetit(c) && q.code == 1) su.petitCoupe = 0;
    // 16. The suits of the taker's first two plain leads.
    if (s == p && u != ATOUT && q.code == 0) {
        if (su.entamePreneur1 == -1) su.entamePreneur1 = u;
        else if (su.entamePreneur2 == -1) su.entamePreneur2 = u;
    }
    // 17. Rule 39 has had its chance once a trump is led after the Petit ruff.
    if (su.petitCoupe == 0 && s == l && atout && e.etatRegles[39] == 1) su.petitCoupe = -1;
    // 18. The card's true place is now out of play; a King played is no longer bare.
    if (u == ATOUT && r >= 2) su.detenteurAtout[r] = HORS_JEU;
    if (u != ATOUT) {
        su.detenteur[u][r] = HORS_JEU;
        if (r == ROI) su.roiSec[u] = 0;
    }
    // 19. Out of play for everybody; a void excludes the seat from the suit.
    // DeduireLieux's counts follow here: only this card's place changed.
    for (int o = 1; o <= 4; ++o) {
        if (u == ATOUT) {
            if (r >= 1 && !Connue(su.lieuAtout[o][r], o)) su.atoutsInconnus[o] -= 1;
            su.lieuAtout[o][r] = HORS_JEU;
        } else {
            if (!Connue(su.lieuCarte[o][u][r], o)) su.cartesInconnues[o][u] -= 1;
            su.lieuCarte[o][u][r] = HORS_JEU;
            for (int x = 1; x <= 4; ++x) su.Exclure(o, x, u, r);
        }
    }
    // Of the card's own suit only its rank changed, and that card is now out
    // of play for everybody: nothing new can be placed there, and its count
    // moved above. A void shown changes every rank of the suit led, for the
    // observers that did not know it yet: every other one already stands
    // where elimination leaves it.
    unsigned changees = 0, observateurs = 0;
    if (coupeOuDefausse && EstCouleurPlaine(d.couleurDemandee)) {
        for (int o = 1; o <= 4; ++o) {
            auto& possibles = su.possibles[o][s][d.couleurDemandee];
            if (o != s && possibles != 0) observateurs |= 1u << o;
            possibles = 0;
        }
        changees |= 1u << d.couleurDemandee;
    }
    // 20. Over the suits this card changed. Every card played is out of play
    // for every observer: past the sixth card of the deal none can come to
    // count six, it counts more.
    const int joues = (d.numeroPli - 1) * 4 + d.nbCartesPli + 1;
    Deduire(su, changees, false, observateurs, joues <= NB_CARTES_CHIEN);
    // 21. One trump fewer outside every other seat's hand.
    if (atout)
        for (int o = 1; o <= 4; ++o)
            if (o != s) su.atoutsDehors[o] -= 1;
    assert(ContradictionSuivi(su).empty());
}

namespace {

constexpr unsigned TOUTES_COULEURS = 0b11110;  // bit c for the plain suit c

// DeduireLieux over the suits of `couleurs` for the observers of
// `observateurs` (and the trump count when `atouts`). A place found by
// elimination depends only on that card's own entries and on the observer's
// ecartConnu, so after one full pass only the suits whose entries have
// changed since can give anything new, and every suit for an observer that
// has just come to count the discard as known; `sixPossibles` false when no
// observer can have come to six cards out of play.
void Deduire(TSuivi& su, unsigned couleurs, bool atouts, unsigned observateurs, bool sixPossibles) {
    // Most cards show no new void, once every observer counts the discard as known.
    const bool ecartsConnus =
        !sixPossibles || (su.ecartConnu[1] && su.ecartConnu[2] && su.ecartConnu[3] && su.ecartConnu[4]);
    if (ecartsConnus && (couleurs == 0 || observateurs == 0) && !atouts) return;
    unsigned nouveaux = 0;  // the observers that have just come to count it
    for (int o = 1; o <= 4 && sixPossibles; ++o) {
        // 1. Six cards out of play: the observer counts the discard as
        // known. The count only grows, so once true it need not be made again.
        if (su.ecartConnu[o]) continue;
        // Unrolled: every card of the first tricks counts them, for every observer.
        int horsJeu = 0;
        for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
#pragma GCC unroll 15
            for (const std::int32_t lieu : su.lieuCarte[o][c]) horsJeu += lieu == HORS_JEU ? 1 : 0;
        }
#pragma GCC unroll 22
        for (const std::int32_t lieu : su.lieuAtout[o]) horsJeu += lieu == HORS_JEU ? 1 : 0;
        if (horsJeu == 6) {
            su.ecartConnu[o] = true;
            nouveaux |= 1u << o;
        }
    }
    for (unsigned suites = (nouveaux != 0 ? TOUTES_COULEURS : couleurs) & TOUTES_COULEURS; suites != 0;
         suites &= suites - 1) {
        const TCouleur c = std::countr_zero(suites);
        const unsigned pour = ((couleurs >> c) & 1u ? observateurs : 0) | nouveaux;
        for (unsigned vus = pour & TOUS_OBSERVATEURS; vus != 0; vus &= vus - 1) {
            const int o = std::countr_zero(vus);
            auto& lieu = su.lieuCarte[o][c];
            auto& possibles = su.possibles[o];
            std::uint32_t inconnues = 0;
            for (int r = 1; r <= 14; ++r) inconnues |= static_cast<std::uint32_t>(lieu[r] == LIEU_INCONNU) << r;
            // 2. A plain card that the other seats cannot hold, but one: the
            // three others' bits, rank by rank.
            if (inconnues != 0) {
                std::uint32_t ou = 0, deux = 0;  // one seat or more may hold it, two or more
                for (int x = 1; x <= 4; ++x) {
                    if (x == o) continue;
                    const std::uint32_t p = possibles[x][c];
                    deux |= ou & p;
                    ou |= p;
                }
                const std::uint32_t personne = inconnues & ~ou;
                const std::uint32_t seul = su.ecartConnu[o] ? inconnues & ou & ~deux : 0;
                for (std::uint32_t m = personne; m != 0; m &= m - 1) lieu[std::countr_zero(m)] = LIEU_ECART;
                for (int x = 1; x <= 4; ++x) {
                    const std::uint32_t p = possibles[x][c];
                    if (x != o) {
                        for (std::uint32_t m = seul & p; m != 0; m &= m - 1) lieu[std::countr_zero(m)] = x;
                    }
                    // Each card placed stays possible only where it was placed.
                    const std::uint32_t ici = x != o ? seul & p : 0;
                    possibles[x][c] = static_cast<std::uint16_t>(p & ~(personne | (seul & ~ici)));
                }
            }
            // 3. What of the suit is still unknown to this observer.
            int connues = 0;
            for (int r = 1; r <= 14; ++r) connues += Connue(lieu[r], o) ? 1 : 0;
            su.cartesInconnues[o][c] = 14 - connues;
        }
    }
    if (!atouts) return;
    for (int o = 1; o <= 4; ++o) {
        // 4. The same count for trumps, which have no elimination.
        int connus = 0;
        for (int r = 1; r <= 21; ++r) connus += Connue(su.lieuAtout[o][r], o) ? 1 : 0;
        su.atoutsInconnus[o] = 21 - connus;
    }
}

}  // namespace

void DeduireLieux(TSuivi& su) { Deduire(su, TOUTES_COULEURS, true); }

void FinDePliSuivi(const TDonne& d, TSuivi& su) {
    // 1. A suit opened in this trick now counts as opened earlier.
    for (auto& etat : su.etatCouleur)
        if (etat == 2) etat = 0;
    // 2. Nothing is refreshed after the last trick.
    if (DonneFinie(d)) return;
    const TPosition h = d.positionHumain;
    for (TCouleur c = PIQUE; c <= CARREAU; ++c) {
        su.hauteurCouleur[c] = -1;
        for (int r = 14; r >= 1; --r)
            if (su.lieuCarte[h][c][r] != HORS_JEU) {
                su.hauteurCouleur[c] = r;
                break;
            }
    }
    for (int o = 1; o <= 4; ++o) su.atoutMaxDehors[o] = AtoutMaxDehors(su, o);
}

void NouvelleDonneSuivi(TSuivi& suivi) {
    suivi.couleursJoueesPreneur = {};
    suivi.coupeCouleurLongue = false;
    suivi.petitJouePli = false;
}

std::int32_t AtoutMaxDehors(const TSuivi& suivi, TPosition o) {
    for (int r = 21; r >= 1; --r)
        if (suivi.lieuAtout[o][r] != HORS_JEU) return r;
    return -1;
}

std::string ContradictionSuivi(const TSuivi& su) {
    auto ou = [](int o, TCouleur c, int r) {
        return "observer " + std::to_string(o) + ", suit " + std::to_string(c) + ", rank " + std::to_string(r);
    };
    auto main = [](std::int32_t x) { return x >= 1 && x <= 4; };
    for (int o = 1; o <= 4; ++o) {
        for (TCouleur c = PIQUE; c <= CARREAU; ++c)
            for (int r = 1; r <= 14; ++r) {
                const std::int32_t vrai = su.detenteur[c][r];
                const std::int32_t lieu = su.lieuCarte[o][c][r];
                bool faux = false;
                if (lieu == o) faux = vrai != o;
                // Elimination counts only the other hands: a card it places
                // with a seat may lie in the discard.
                else if (main(lieu)) faux = main(vrai) ? vrai != lieu : vrai == HORS_JEU;
                else if (lieu == LIEU_ECART) faux = main(vrai) || vrai == HORS_JEU;
                else if (lieu == HORS_JEU) faux = vrai != HORS_JEU && vrai != 0;
                if (faux)
                    return ou(o, c, r) + ": known at " + std::to_string(lieu) + ", held by " + std::to_string(vrai);
                for (int x = 1; x <= 4; ++x)
                    if (x != o && !su.Possible(o, x, c, r) && vrai == x)
                        return ou(o, c, r) + ": seat " + std::to_string(x) + " excluded but holds it";
            }
        for (int r = 0; r <= 21; ++r) {
            const std::int32_t vrai = r == 0 ? su.siegeExcuse : r == 1 ? su.siegePetit : su.detenteurAtout[r];
            const std::int32_t lieu = su.lieuAtout[o][r];
            if ((lieu == o && vrai != o) || (lieu == HORS_JEU && vrai != HORS_JEU))
                return ou(o, ATOUT, r) + ": known at " + std::to_string(lieu) + ", held by " + std::to_string(vrai);
        }
    }
    return {};
}

}  // namespace quarvel
