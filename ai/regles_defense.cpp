// Rules for the defenders' leads: which suits to open or avoid, the trump signal, making the taker ruff.
#include "ai/regles.h"

namespace quarvel::regles {

namespace {

// A random start suit; every suit scan of this family begins with one.
TCouleur TirerCouleur(TContexteChoix& c) { return static_cast<TCouleur>(c.HasardDe(4)); }

bool DefenseurEntame(const TContexteChoix& c) { return c.Defenseur() && c.Entame(); }

int CartesAuChien(const TContexteChoix& c, TCouleur u) {
    int n = 0;
    for (int i = 1; i <= NB_CARTES_CHIEN; ++i) n += c.donne.chienInitial[i].couleur == u ? 1 : 0;
    return n;
}

// Shared body of rules 52 and 53: a short defender signals with a low even
// trump, a long one with his lowest odd trump and marks himself the signaller.
void SignalAtout(TContexteChoix& c) {
    int k;
    if (c.suivi.nbAtoutsInitial[c.s] < 7) {
        k = c.PlusPetitAtoutPair();
        if (k != -1 && c.donne.mains[c.s][k].rang > 12) k = -1;
    } else {
        k = c.PlusPetitAtoutImpair();
        if (k != -1) c.suivi.siegeImpair = c.s;
    }
    if (k != -1 && c.RetenirCarte(k)) c.suivi.appelAtout = true;
}

}  // namespace

// Rule 5. Against GARDE SANS or GARDE CONTRE the Kings must make at once, unless
// too few trumps would leave the King to be ruffed later: then keep off its suit.
void Regle5(TContexteChoix& c) {
    if (!c.Defenseur() || c.donne.contrat <= GARDE) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 1; i <= 4 && !c.etat.carteRetenue; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (!c.Tient(u, ROI)) continue;
        if (c.suivi.nbAtoutsInitial[c.s] < 5) c.EviterCouleur(u);
        else c.RetenirCarte(u, ROI);
    }
}

// Rule 9. The user showed a handful of trumps: a short defender, or the one who
// must protect the Petit, does not lead into them.
void Regle9(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.preneur != c.donne.positionHumain || c.poignee <= 0) return;
    if (c.suivi.nbAtoutsInitial[c.s] < 7 || c.Tient(ATOUT, 1)) c.EviterCouleur(ATOUT);
}

// Rule 38. Once the taker has no trump left, lead what he lacks,
// or cash a master card; keep the trumps for later.
void Regle38(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    if (c.suivi.atoutsDehors[c.s] != 0 && c.suivi.sansAtout[c.s][c.preneur] != 1) return;
    TCouleur j = TirerCouleur(c);
    TCouleur x = AUCUNE;
    for (int i = 0; i < 4 && x == AUCUNE; ++i)
        if (c.suivi.coupe[c.s][c.preneur][CouleurDepuis(j, i)] == 1) x = CouleurDepuis(j, i);
    // 1. A suit the taker lacks: only its cards stay playable.
    if (x != AUCUNE && c.suivi.nbCartes[c.s][x] > 0) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
            const TCarte& carte = c.donne.mains[c.s][k];
            if (carte.couleur != x) c.EviterCarte(carte.couleur, carte.rang);
        }
        return;
    }
    // 2. Otherwise the master card of a suit, from a second random start.
    j = TirerCouleur(c);
    for (int i = 1; i <= 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        const std::int32_t h = c.suivi.hauteurCouleur[u];
        if (h > 0 && c.Tient(u, h)) {
            c.RetenirCarte(u, h);
            return;
        }
    }
    // 3. Nothing to lead for the taker's voids: mostly spare the trumps.
    if (c.HasardDe(100) < 95) c.EviterCouleur(ATOUT);
}

// Rule 39. The taker spent his Petit on a ruff: draw his trumps while he is short.
void Regle39(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.petitCoupe != 0) return;
    if (c.HasardDe(100) >= 80) return;
    if (c.PremierJouable([](const TCarte& carte) { return EstAtoutVrai(carte); }) == -1) return;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& carte = c.donne.mains[c.s][k];
        if (c.Jouable(k) && !EstAtoutVrai(carte)) c.EviterCarte(carte.couleur, carte.rang);
    }
}

// Rule 40. A partner signalled with an odd trump: return his trump lead with
// the lowest trump, so the Petit is hunted.
void Regle40(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.siegeImpair == -1 || c.Tient(ATOUT, 1)) return;
    if (c.suivi.motifAtout || !c.suivi.appelAtout) return;
    const int k = c.PlusPetitAtout();
    if (k != -1) c.RetenirCarte(k);
}

// Rule 41. The taker's last led suit is his to develop: do not help him.
void Regle41(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.derniereEntamePreneur <= 0) return;
    c.EviterCouleur(c.suivi.derniereEntamePreneur);
}

// Rule 50. A suit the dog was full of is short around the table: the taker
// would ruff it or win it.
void Regle50(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 1; i <= 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.etatCouleur[u] == 1 && CartesAuChien(c, u) > 2) c.EviterCouleur(u);
    }
}

// Rule 51. Leading from a doubleton with King or Dame bares the honour.
void Regle51(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 1; i <= 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.nbCartes[c.s][u] == 2 && (c.Tient(u, ROI) || c.Tient(u, DAME))) c.EviterCouleur(u);
    }
}

// Rule 52. Against GARDE SANS or GARDE CONTRE the defenders start the trump
// signal early, to hunt the Petit.
void Regle52(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.donne.contrat <= GARDE) return;
    const bool tente = (c.donne.contrat == GARDE_SANS && c.HasardDe(100) < 80) ||
                       (c.donne.contrat == GARDE_CONTRE && c.HasardDe(100) < 30);
    if (tente) SignalAtout(c);
}

// Rule 53. The dog showed few trumps, so the taker is not long: a first lead
// of a low trump tells the partners to draw them.
void Regle53(TContexteChoix& c) {
    if (c.Tient(ATOUT, 1) || !DefenseurEntame(c) || !c.suivi.entameAFaire[c.s]) return;
    if (c.suivi.siegeImpair != -1 || c.suivi.motifAtout) return;
    if (c.suivi.atoutsAuChien != 0 && c.suivi.atoutsAuChien != 1) return;
    SignalAtout(c);
}

// Rule 54. A dog rich in trumps made the taker long: keep the trumps and open
// the long suit, from the top of a sequence or from below.
void Regle54(TContexteChoix& c) {
    if (!DefenseurEntame(c) || !c.suivi.entameAFaire[c.s] || c.suivi.siegeImpair != -1) return;
    if (c.suivi.atoutsAuChien <= 1) return;
    c.EviterCouleur(ATOUT);
    const TCouleur l = c.suivi.couleurLongue[c.s];
    const bool roi = c.Tient(l, ROI), dame = c.Tient(l, DAME);
    auto petite = [l](const TCarte& k) { return k.couleur == l && k.rang >= 1 && k.rang <= 5; };
    auto haute = [l](const TCarte& k) { return k.couleur == l && k.rang > 5; };
    auto sousValet = [l](const TCarte& k) { return k.couleur == l && k.rang < VALET; };
    auto retenir = [&c](int k) {
        if (!c.etat.carteRetenue && k != -1) c.RetenirCarte(k);
    };
    if (c.suivi.nbAtoutsInitial[c.s] < 6) {
        // Short in trumps: lead the suit from below, or from its top when it has King and Dame.
        if (c.suivi.lieuCarte[c.s][l][ROI] == c.s && c.suivi.lieuCarte[c.s][l][DAME] == c.s)
            retenir(c.PremierJouable(petite));
        if (!roi && !dame) retenir(c.DernierJouable(haute));
        return;
    }
    if (roi != dame) retenir(c.PremierJouable(petite));
    if (roi && dame && !c.etat.carteRetenue) c.RetenirCarte(l, ROI);
    if (dame && c.Tient(l, CAVALIER) && !c.etat.carteRetenue) c.RetenirCarte(l, CAVALIER);
    if (!roi && !dame) retenir(c.PremierJouable(sousValet));
}

// Rule 55. A low card of a long suit headed by an honour sets the suit up
// without giving the honour away.
void Regle55(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 0; i < 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.etatCouleur[u] == 0) continue;
        const int k = c.PetiteDeLongue(u);
        if (k != -1 && c.RetenirCarte(k)) return;
    }
}

// Rule 56. Make the taker ruff: every trump he spends is one less against the
// defence. The seat nearer the taker's right tries it less often.
void Regle56(TContexteChoix& c) {
    if (!c.Entame()) return;
    const bool tente = (c.s == c.defenseur1 && c.HasardDe(100) < 90) || (c.s == c.defenseur2 && c.HasardDe(100) < 80) ||
                       (c.s == c.defenseur3 && c.HasardDe(100) < 70);
    if (!tente) return;
    const TCouleur j = TirerCouleur(c);
    TCouleur x = AUCUNE;
    for (int i = 0; i < 4; ++i)
        if (c.suivi.coupe[c.s][c.preneur][CouleurDepuis(j, i)] == 1) x = CouleurDepuis(j, i);
    if (x == AUCUNE) return;
    const int k = c.DernierJouable([x](const TCarte& carte) { return carte.couleur == x && carte.rang < CAVALIER; });
    if (k != -1) c.RetenirCarte(k);
}

// Rule 57. A King the taker took from the dog still rules its suit.
void Regle57(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 1; i <= 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.roiAuChien[u] == 1 && c.suivi.detenteur[u][ROI] != HORS_JEU) c.EviterCouleur(u);
    }
}

// Rule 58. The taker led trumps to draw them: do not finish his work, unless
// holding the top trump.
void Regle58(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.derniereEntamePreneur != ATOUT) return;
    const std::int32_t haut = c.suivi.atoutMaxDehors[c.s];
    if (haut > 1 && !c.Tient(ATOUT, haut)) c.EviterCouleur(ATOUT);
}

// Rule 59. Without a partner's signal a trump lead mostly helps the taker.
void Regle59(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.appelAtout) return;
    if (c.HasardDe(100) >= 80) return;
    const std::int32_t haut = c.suivi.atoutMaxDehors[c.s];
    if (haut > 1 && !c.Tient(ATOUT, haut)) c.EviterCouleur(ATOUT);
}

// Rule 60. Opening a suit with its King or Dame lets the taker win it cheaply.
void Regle60(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 0; i < 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.etatCouleur[u] == 0) continue;
        if (c.donne.contrat <= GARDE) c.EviterCarte(u, ROI);
        c.EviterCarte(u, DAME);
    }
}

// Rule 61. The taker ruffs his voids: King and Dame led there are lost.
void Regle61(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 0; i < 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.coupe[c.s][c.preneur][u] != 1) continue;
        c.EviterCarte(u, ROI);
        c.EviterCarte(u, DAME);
    }
}

// Rule 63. Small cards of a new suit without King or Dame only open it for
// the taker.
void Regle63(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    const TCouleur j = TirerCouleur(c);
    for (int i = 0; i < 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.etatCouleur[u] == 0 || c.Tient(u, ROI) || c.Tient(u, DAME)) continue;
        for (std::int32_t r = 1; r <= 5; ++r) c.EviterCarte(u, r);
    }
}

// Rule 68. The signalling defender would have to spend a trump on his voids,
// which he keeps for the Petit hunt.
void Regle68(TContexteChoix& c) {
    if (!DefenseurEntame(c) || c.suivi.siegeImpair == -1) return;
    const TPosition signal = c.suivi.siegeImpair;
    const TCouleur j = TirerCouleur(c);
    for (int i = 0; i < 4; ++i) {
        const TCouleur u = CouleurDepuis(j, i);
        if (c.suivi.coupe[c.s][signal][u] == 1) c.EviterCouleur(u);
    }
}

// Rule 71. The taker's first two plain suits are his strength.
void Regle71(TContexteChoix& c) {
    if (!DefenseurEntame(c)) return;
    if (c.suivi.entamePreneur1 != -1) c.EviterCouleur(c.suivi.entamePreneur1);
    if (c.suivi.entamePreneur2 != -1) c.EviterCouleur(c.suivi.entamePreneur2);
}

}  // namespace quarvel::regles
