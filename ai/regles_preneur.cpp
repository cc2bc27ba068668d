// Rules for the taker's leads: drawing trumps, developing his long suit,
// setting up ruffs, hiding bare Kings; and three that guard any leader's
// honours.
#include "ai/regles.h"

namespace quarvel::regles {

namespace {

bool PreneurEntame(const TContexteChoix& c) { return c.s == c.preneur && c.Entame(); }

// The defenders that the taker does not know to be out of trumps.
int DefenseursAvecAtouts(const TContexteChoix& c) {
    int t = 3;
    for (TPosition d : {c.defenseur1, c.defenseur2, c.defenseur3}) t -= c.suivi.sansAtout[c.preneur][d] == 1 ? 1 : 0;
    return t;
}

// The taker's long suit when he leads and still holds a card of it, else AUCUNE.
TCouleur LongueEnMain(const TContexteChoix& c) {
    if (!PreneurEntame(c)) return AUCUNE;
    const TCouleur l = c.suivi.couleurLongue[c.preneur];
    return c.suivi.nbCartes[c.preneur][l] > 0 ? l : AUCUNE;
}

// The taker knows he still holds card (couleur, rang).
bool PreneurSeSaitTenir(const TContexteChoix& c, TCouleur couleur, std::int32_t rang) {
    return c.suivi.lieuCarte[c.preneur][couleur][rang] == c.preneur;
}

// Retains the first card of `couleur`, ranks tried in the order of `rangs`,
// that s holds: the search stops at that card even if it is not playable.
using TRangs = std::array<std::int32_t, 10>;
bool RetenirPremiereTenue(TContexteChoix& c, TCouleur couleur, const TRangs& rangs) {
    for (std::int32_t r : rangs)
        if (c.Tient(couleur, r)) return c.RetenirCarte(couleur, r);
    return false;
}

// Rules 45 and 46: any leader keeps back `rang` of a suit he holds while the
// card above it (`garde`) is still to be played.
void EviterSousHonneurDehors(TContexteChoix& c, std::int32_t rang, std::int32_t garde) {
    if (!c.Entame()) return;
    const TCouleur j = c.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const TCouleur x = CouleurDepuis(j, i);
        if (c.Tient(x, rang) && c.suivi.detenteur[x][garde] != HORS_JEU) c.EviterCarte(x, rang);
    }
}

}  // namespace

// Rule 10. His master trumps cover every trump out: drawing them makes his other cards safe.
void Regle10(TContexteChoix& c) {
    if (!PreneurEntame(c)) return;
    const TPosition p = c.preneur;
    const std::int32_t m = c.AtoutsMaitres(p);
    const std::int32_t n = c.suivi.atoutsDehors[p];
    if (n <= 0 || n > m) return;
    const std::int32_t nb = c.suivi.nbAtouts[p];
    if (!(nb > 1 || (nb == 1 && c.HasardDe(100) < 30))) return;
    c.RetenirCarte(c.PremierJouable(EstAtoutVrai));
}

// Rule 11. No trump out: lose the trick he must lose while he can still ruff, else cash a master card.
void Regle11(TContexteChoix& c) {
    if (!PreneurEntame(c)) return;
    const TPosition p = c.preneur;
    const auto& su = c.suivi;
    if (su.atoutsDehors[p] != 0) return;
    // 1. Give up a trick in a suit whose top card is out.
    if (su.nbAtouts[p] >= 1) {
        const TCouleur j = c.HasardDe(4);
        TCouleur x = AUCUNE;
        for (int i = 1; i <= 4 && x == AUCUNE; ++i) {
            const TCouleur y = CouleurDepuis(j, i);
            const std::int32_t h = su.hauteurCouleur[y];
            if (h >= 1 && !c.Tient(p, y, h)) x = y;
        }
        if (x != AUCUNE && su.nbCartes[p][x] >= 1) {
            if (c.Tient(x, VALET) || c.Tient(x, CAVALIER) || c.Tient(x, DAME) || c.Tient(x, ROI)) {
                RetenirPremiereTenue(c, x, TRangs{10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
            } else {
                const std::int32_t t = c.HasardDe(10);
                TRangs rangs{};
                for (int i = 0; i < 10; ++i) rangs[i] = (t + i) % 10 + 1;
                RetenirPremiereTenue(c, x, rangs);
            }
        }
    }
    if (c.etat.carteRetenue) return;
    // 2. Cash the top card of a suit.
    const TCouleur j = c.HasardDe(4);
    for (int i = 1; i <= 4; ++i) {
        const TCouleur y = CouleurDepuis(j, i);
        const std::int32_t h = su.hauteurCouleur[y];
        if (h >= 1 && c.Tient(p, y, h)) {
            c.RetenirCarte(y, h);
            return;
        }
    }
}

// Rule 22. A strong taker draws trumps when his masters suffice, else leads a middle trump to hunt the Petit.
void Regle22(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    if (!su.preneurFort || !PreneurEntame(c) || su.siegePetit == HORS_JEU) return;
    // 1. Two defenders without trumps and more trumps out than his own: the last defender keeps them.
    if (DefenseursAvecAtouts(c) == 1 && su.atoutsDehors[p] > su.nbAtouts[p]) return;
    // 2. Draw trumps from the top when his master run is long enough for the trumps out.
    const std::int32_t haut = su.atoutMaxDehors[p];
    if (haut > 1 && su.detenteurAtout[haut] == p) {
        const std::int32_t m = c.AtoutsMaitres(p);
        const std::int32_t n = su.atoutsDehors[p];
        const bool assez = (n >= 1 && n <= 6 && m >= 1) || (n >= 7 && n <= 9 && m >= 2) ||
                           (n >= 10 && n <= 11 && m >= 3) || (n >= 12 && n <= 13 && m >= 4);
        if (assez) {
            if (su.nbAtouts[p] >= 1) c.RetenirCarte(c.PremierJouable(EstAtoutVrai));
            return;
        }
    }
    // 3. Otherwise a trump two thirds down his playable trumps; with fewer than three, none.
    int t = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) t += c.Jouable(k) && EstAtoutVrai(c.donne.mains[p][k]) ? 1 : 0;
    if (t < 3) return;
    const int rang = (2 * t + 1) / 3;
    for (int k = 1, vu = 0; k <= NB_CARTES_MAIN; ++k)
        if (c.Jouable(k) && ++vu == rang) {
            c.RetenirCarte(k);
            return;
        }
}

// Rule 42. A long-trump taker with the Petit opens with a middle trump, keeping his top ones.
void Regle42(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    if (c.s != p || su.nbAtoutsInitial[p] <= 8 || c.donne.boutsPreneur >= 2) return;
    if (!su.entameAFaire[p] || su.siegePetit != p) return;
    const TCouleur l = su.couleurLongue[p];
    int longues = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) longues += c.Jouable(k) && c.donne.mains[p][k].couleur == l ? 1 : 0;
    if (longues <= 4) return;
    if (!PreneurSeSaitTenir(c, l, ROI) && !(PreneurSeSaitTenir(c, l, DAME) && PreneurSeSaitTenir(c, l, CAVALIER)))
        return;
    if (su.nbAtouts[p] <= 6) return;
    // His sixth card of suit 0 as dealt; played cards count, so it may no longer be in hand.
    const TMain& main = c.donne.mains[p];
    for (int k = 1, vu = 0; k <= NB_CARTES_MAIN; ++k)
        if (main[k].couleur == ATOUT && main[k].rang >= 1 && ++vu == 6) {
            c.RetenirCarte(k);
            return;
        }
}

// Rule 43. First lead with a long suit headed by the King: a small singleton sets up ruffs.
void Regle43(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    if (!PreneurEntame(c) || !su.entameAFaire[p]) return;
    const TCouleur l = su.couleurLongue[p];
    if (su.nbCartesInitial[p][l] <= 4 || !PreneurSeSaitTenir(c, l, ROI)) return;
    const TCouleur j = c.HasardDe(4);
    TCouleur x = AUCUNE;
    for (int i = 0; i < 4 && x == AUCUNE; ++i)
        if (su.nbCartesInitial[p][CouleurDepuis(j, i)] == 1) x = CouleurDepuis(j, i);
    if (x == AUCUNE || c.HasardDe(2) + 6 > su.nbAtoutsInitial[p]) return;
    const TMain& main = c.donne.mains[p];
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (main[k].couleur == x && main[k].rang < VALET) {
            c.RetenirCarte(k);
            return;
        }
}

// Rule 45. A Dame led while her King is out falls to it.
void Regle45(TContexteChoix& c) { EviterSousHonneurDehors(c, DAME, ROI); }

// Rule 46. A Cavalier led while the Dame is out falls to it.
void Regle46(TContexteChoix& c) { EviterSousHonneurDehors(c, CAVALIER, DAME); }

// Rule 47. Honours of his long suit and trumps in control: the long suit can wait.
void Regle47(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    const TCouleur l = LongueEnMain(c);
    if (l == AUCUNE || su.atoutsInconnus[p] > su.nbAtouts[p]) return;
    if (!PreneurSeSaitTenir(c, l, VALET) && !PreneurSeSaitTenir(c, l, CAVALIER) && !PreneurSeSaitTenir(c, l, DAME) &&
        !PreneurSeSaitTenir(c, l, ROI))
        return;
    c.etat.etatRegles[48] = 0;
    c.etat.etatRegles[49] = 0;
}

// Rule 48. Before a defender ruffs it, cash the long suit from the top: the King, the Dame when
// the suit and the trumps allow, else his highest small card.
void Regle48(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    const TCouleur l = LongueEnMain(c);
    if (l == AUCUNE) return;
    if (su.coupeCouleurLongue && DefenseursAvecAtouts(c) != 0) return;
    const std::int32_t u = su.nbCartesInitial[p][l];
    const std::int32_t a = su.nbAtoutsInitial[p];
    const bool dameAdmise =
        !su.cavalierSousRoi && (u <= 5 || (u == 6 && a < 10) || (u == 7 && a < 8) || (u == 8 && a < 7));
    const TMain& main = c.donne.mains[p];
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        if (!c.Jouable(k) || main[k].couleur != l) continue;
        const std::int32_t r = main[k].rang;
        if (r == ROI || r <= 10 || (r == DAME && dameAdmise)) {
            c.RetenirCarte(k);
            return;
        }
    }
}

// Rule 49. Once the long suit is ruffed, or trumps are still out, lead it low.
void Regle49(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TCouleur l = LongueEnMain(c);
    if (l == AUCUNE) return;
    if (!su.coupeCouleurLongue && DefenseursAvecAtouts(c) == 0) return;
    c.RetenirCarte(c.DernierJouable([l](const TCarte& k) { return k.couleur == l; }));
}

// Rule 62. A Cavalier led into a fresh suit without the Dame falls to the Dame.
void Regle62(TContexteChoix& c) {
    if (!c.Entame()) return;
    const TCouleur j = c.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const TCouleur x = CouleurDepuis(j, i);
        if (c.suivi.etatCouleur[x] != 0 && !c.Tient(x, DAME)) c.EviterCarte(x, CAVALIER);
    }
}

// Rule 65. The King of a long fresh suit wins the first round before anyone is void.
void Regle65(TContexteChoix& c) {
    if (!PreneurEntame(c)) return;
    const TPosition p = c.preneur;
    const TCouleur j = c.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const TCouleur x = CouleurDepuis(j, i);
        const std::int32_t n = c.suivi.nbCartes[p][x];
        if (c.suivi.etatCouleur[x] != 0 && c.Tient(x, ROI) && n >= 5 && n <= 9) {
            c.RetenirCarte(x, ROI);
            return;
        }
    }
}

// Rule 66. A bare King led gives the suit away; keep it to win a trick later.
void Regle66(TContexteChoix& c) {
    if (!PreneurEntame(c)) return;
    if (c.suivi.siegePetit == c.preneur && DefenseursAvecAtouts(c) == 0) return;
    for (TCouleur x = PIQUE; x <= CARREAU; ++x)
        if (c.suivi.roiSec[x] == 1) c.EviterCarte(x, ROI);
}

}  // namespace quarvel::regles
