// Rules for following a trick: keeping or giving honours, trumping, taking the taker's honours.
//
// Each rule tests its conditions in their order and stops at the first that
// fails; a draw is made only once the conditions before it hold, since one
// draw more or less changes every later card of the deal.
#include "ai/regles.h"

namespace quarvel::regles {

namespace {

// Plain suits the taker has played so far.
int CouleursJoueesPreneur(const TSuivi& su) {
    int n = 0;
    for (TCouleur j = PIQUE; j <= CARREAU; ++j) n += su.couleursJoueesPreneur[j] ? 1 : 0;
    return n;
}

// The card x has put on the table is there (not an empty place) and is not of suit 0.
bool CarteCouleur(const TCarte& carte) { return carte.couleur != ATOUT && carte.couleur != AUCUNE; }

bool ValetOuCavalier(const TCarte& carte) { return carte.rang == VALET || carte.rang == CAVALIER; }

// Rules 69 and 70: the lowest plain card, else the lowest trump above the Petit.
void JouerBas(TContexteChoix& c) {
    int k = c.PlusPetiteCarte();
    if (k == -1) k = c.PlusPetitAtout();
    c.RetenirCarte(k);
}

// Rules 19 to 21: a partner opens a new suit and the taker has still to play.
bool OuvertureDefense(const TContexteChoix& c) {
    const TCouleur couleur = c.CouleurEntame();
    return c.Defenseur() && c.entame != c.preneur && !c.Entame() && c.JoueApres(c.preneur) && couleur > 0 &&
           c.suivi.etatCouleur[couleur] == 2;
}

}  // namespace

// Rule 12. A partner already wins the taker's lead: the master honour of the suit is worth more later.
void Regle12(TContexteChoix& c) {
    if (!c.Defenseur() || c.rangDansPli < 3 || c.entame != c.preneur || c.cartePrenante != DEFENSE_GAGNANTE) return;
    if (c.HasardDe(100) >= 90) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur == ATOUT) return;
    const std::int32_t h = c.suivi.hauteurCouleur[couleur];
    if (c.suivi.coupe[c.s][c.preneur][couleur] != 0 || h < VALET || c.HonneurVoisin(couleur, h) ||
        c.suivi.cartesDehors[c.s][couleur] == 0)
        return;
    c.EviterCarte(couleur, h);
}

// Rule 13. The taker wins and has played: take his card, with an honour when possible, for its points.
void Regle13(TContexteChoix& c) {
    const TCouleur couleur = c.CouleurEntame();
    if (couleur == ATOUT || c.JoueApres(c.preneur) || c.s == c.preneur) return;
    const TCarte& prise = c.CarteDe(c.preneur);
    const int pos = c.rangDansPli;
    const bool enFin = prise.couleur != ATOUT && (pos == 3 || pos == 4);
    // pos > 1 comes first: when s leads there is no led suit to count.
    if (!enFin && !(pos > 1 && c.suivi.cartesDehors[c.s][couleur] <= 1)) return;
    if (c.cartePrenante == AUCUNE_PRENANTE || c.gagnantProvisoire != c.preneur) return;
    int k = c.PlusGrandHonneur();
    if (k == -1)
        k = c.DernierJouable(
            [&](const TCarte& carte) { return carte.couleur == prise.couleur && carte.rang > prise.rang; });
    c.RetenirCarte(k);
}

// Rule 14. The taker and s both lack the suit of a partner's lead: trump high so the taker must overtrump dearly.
void Regle14(TContexteChoix& c) {
    if (!c.Defenseur() || c.Entame() || c.entame == c.preneur) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur == ATOUT) return;
    if (c.suivi.coupe[c.s][c.preneur][couleur] != 1 || c.suivi.coupe[c.s][c.s][couleur] != 1) return;
    if (!(c.s == c.defenseur3 || (c.s == c.defenseur2 && c.rangDansPli == 2))) return;
    c.RetenirCarte(c.PremierJouable([](const TCarte& carte) { return EstAtoutVrai(carte) && carte.rang > 1; }));
}

// Rule 15. The taker has followed with an honour and cannot answer: overtake it to win its points.
void Regle15(TContexteChoix& c) {
    if (!c.Defenseur() || c.JoueApres(c.preneur)) return;
    const TCarte& prise = c.CarteDe(c.preneur);
    const TCouleur couleur = c.CouleurEntame();
    if (!CarteCouleur(prise) || prise.couleur != couleur) return;
    // Held first, then the draw, then the card: no draw for an honour s lacks.
    auto tenter = [&](std::int32_t rang, std::int32_t seuil) {
        return c.Tient(couleur, rang) && c.HasardDe(100) < seuil && c.RetenirCarte(couleur, rang);
    };
    switch (prise.rang) {
        case VALET:
            if (tenter(ROI, 70) || tenter(DAME, 80)) return;
            tenter(CAVALIER, 80);
            break;
        case CAVALIER:
            if (tenter(ROI, 98)) return;
            tenter(DAME, 98);
            break;
        case DAME:
            if (c.Tient(couleur, ROI)) c.RetenirCarte(couleur, ROI);
            break;
        default: break;
    }
}

// Rule 16. Only one plain suit is still unopened and the taker has shown three: its honours are his target.
void Regle16(TContexteChoix& c) {
    const TSuivi& su = c.suivi;
    if (!c.Defenseur() || !c.JoueApres(c.preneur)) return;
    int fermees = 0;
    TCouleur x = AUCUNE;
    for (TCouleur j = PIQUE; j <= CARREAU; ++j) {
        if (su.etatCouleur[j] == 0) ++fermees;
        if (su.etatCouleur[j] == 1 || su.etatCouleur[j] == 2) x = j;
    }
    if (fermees != 3 || x == AUCUNE) return;
    if (CouleursJoueesPreneur(su) != 3 || c.donne.contrat > GARDE) return;
    if (!c.Entame() && c.CouleurEntame() != x) return;
    for (std::int32_t v : {ROI, DAME, CAVALIER, VALET}) c.EviterCarte(x, v);
}

// Rule 17. A defender has shown a Valet or Cavalier and the suit is still long: the taker takes it with his King or
// Dame.
void Regle17(TContexteChoix& c) {
    const int pos = c.rangDansPli;
    if (c.s != c.preneur || pos == 1 || c.cartePrenante == AUCUNE_PRENANTE) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur == ATOUT) return;
    // The rank alone is compared, whatever the suit of that card.
    const bool honneur =
        ValetOuCavalier(c.CarteEntame()) || (pos == 3 && ValetOuCavalier(c.CarteDe(c.defenseur3))) ||
        (pos == 4 && (ValetOuCavalier(c.CarteDe(c.defenseur3)) || ValetOuCavalier(c.CarteDe(c.defenseur2))));
    if (!honneur || c.suivi.cartesDehors[c.preneur][couleur] <= 5) return;
    if (c.Tient(couleur, ROI)) c.RetenirCarte(couleur, ROI);
    else if (c.Tient(couleur, DAME)) c.RetenirCarte(couleur, DAME);
}

// Rule 18. The taker leads low in a suit he opened first: head a sequence, or keep a lone King from him.
void Regle18(TContexteChoix& c) {
    if (!c.Defenseur() || c.entame != c.preneur || c.Entame()) return;
    const TCarte& prise = c.CarteDe(c.preneur);
    if (!CarteCouleur(prise) || prise.rang >= VALET) return;
    const TCouleur x = prise.couleur;
    if (c.suivi.listeEntamesPreneur[1] != x && c.suivi.listeEntamesPreneur[2] != x) return;
    std::int32_t v = 0;
    if (c.Tient(x, ROI) && c.Tient(x, DAME)) v = ROI;
    if (c.Tient(x, DAME) && c.Tient(x, CAVALIER)) v = DAME;
    if (c.Tient(x, CAVALIER) && c.Tient(x, VALET)) v = CAVALIER;
    if (v != 0) {
        c.RetenirCarte(x, v);
        return;
    }
    const TCouleur couleur = c.CouleurEntame();
    if (c.rangDansPli == 2 || c.gagnantProvisoire != c.preneur) c.EviterCarte(couleur, ROI);
}

// Rule 19. A partner opens low: a short Dame goes up before the taker, who may hold the King.
void Regle19(TContexteChoix& c) {
    if (c.HasardDe(100) >= 80) return;
    if (!OuvertureDefense(c)) return;
    const TCouleur couleur = c.CouleurEntame();
    if (c.RangEntame() >= 6 || c.LongueurCouleur(couleur) >= 4 || !c.Tient(couleur, DAME) ||
        c.suivi.roiAuChien[couleur] != 0)
        return;
    c.RetenirCarte(couleur, DAME);
}

// Rule 20. A partner opens a new suit: a King from a short suit is cashed before the taker can trump it.
void Regle20(TContexteChoix& c) {
    if (!OuvertureDefense(c)) return;
    const TCouleur couleur = c.CouleurEntame();
    const std::int32_t n = c.LongueurCouleur(couleur);
    if (!((n < 4 && c.HasardDe(100) < 60) || (n == 4 && c.HasardDe(100) < 40))) return;
    if (!c.Tient(couleur, ROI)) return;
    c.RetenirCarte(couleur, ROI);
}

// Rule 21. A partner opens high: a Dame without the King would fall to the taker's King.
void Regle21(TContexteChoix& c) {
    if (!OuvertureDefense(c)) return;
    const TCouleur couleur = c.CouleurEntame();
    if (c.RangEntame() <= 5 || !c.Tient(couleur, DAME) || c.Tient(couleur, ROI)) return;
    c.EviterCarte(couleur, DAME);
}

// Tested before rule 24's gate, so that a seat with trumps makes no adaptive draw for it.
bool Prealable24(const TContexteChoix& c) {
    return c.rangDansPli > 1 && c.suivi.sansAtout[c.s][c.s] == 1 && !EstExcuse(c.CarteEntame());
}

// Rule 24. A defender without trumps discards: honours to a partner who wins, kept when the taker would take them.
void Regle24(TContexteChoix& c) {
    if (!c.Defenseur() || !Prealable24(c)) return;
    const TSuivi& su = c.suivi;
    const TPosition s = c.s, preneur = c.preneur;
    const int pos = c.rangDansPli;
    const TCouleur couleur = c.CouleurEntame();
    const std::int32_t r = c.RangEntame();
    const TCarte& prise = c.CarteDe(preneur);
    const bool preneurApres = c.JoueApres(preneur);
    const bool preneurEntame = c.entame == preneur;
    const std::int32_t plisRestants = NB_PLIS + 1 - c.donne.numeroPli;
    bool donner = false, ouvert = true;
    auto decider = [&](bool d) {
        donner = d;
        ouvert = false;
    };

    // 1. A partner has just played the top trump still out: the trick is ours.
    for (TPosition d : {c.defenseur1, c.defenseur2, c.defenseur3}) {
        const TCarte& carte = c.CarteDe(d);
        if (EstAtoutVrai(carte) && carte.rang == su.atoutMaxDehors[s]) decider(true);
    }
    // 2. A partner wins and the taker has already played.
    if (c.cartePrenante == DEFENSE_GAGNANTE && !preneurApres) decider(true);
    // 3. The taker, still to play, lacks the suit: give only if he cannot trump either.
    if (ouvert && preneurApres && (pos == 2 || pos == 3) && couleur != ATOUT && su.coupe[s][preneur][couleur] == 1)
        decider(su.sansAtout[s][preneur] == 1);
    // 4. The taker leads trumps and they outlast the tricks: a partner may still hold a higher one.
    if (ouvert && preneurEntame && (pos == 2 || pos == 3) && couleur == ATOUT && r != 0 &&
        plisRestants <= su.atoutsDehors[s]) {
        for (std::int32_t t = r + 1; t <= 21; ++t)
            if (su.detenteurAtout[t] != HORS_JEU) {
                decider(true);
                break;
            }
    }
    // 5. The taker has played and a partner follows: judge by the led card and the taker's card.
    if (ouvert && !preneurApres && pos != 4) {
        const std::int32_t h = couleur == ATOUT ? -1 : su.hauteurCouleur[couleur];
        const bool sansLaCouleur =
            c.PremierJouable([&](const TCarte& carte) { return carte.couleur == couleur; }) == -1;
        if (sansLaCouleur) {
            const bool simple = couleur != ATOUT;
            // 5.1 The taker leads the master card.
            if (preneurEntame && simple && r == h) decider(plisRestants <= su.atoutsDehors[s]);
            // 5.2 The taker leads below the master card.
            if (ouvert && preneurEntame && simple && r < h) {
                const std::int32_t dehors = su.cartesDehors[s][couleur];
                if (dehors < 3 && plisRestants < su.atoutsDehors[s]) decider(true);
                if ((c.cartePrenante != DEFENSE_GAGNANTE && (pos == 2 || pos == 3) &&
                     (dehors > 4 || plisRestants < dehors)) ||
                    plisRestants < su.atoutsDehors[s])
                    decider(true);
            }
            // 5.3 to 5.7 A partner leads; the taker's card decides.
            if (ouvert && !preneurEntame && simple && r == h && EstAtoutVrai(prise)) decider(false);
            if (ouvert && !preneurEntame && simple && r == h && CarteCouleur(prise)) decider(true);
            if (ouvert && !preneurEntame && simple && r < h && CarteCouleur(prise) && prise.rang == h) decider(false);
            if (ouvert && !preneurEntame && simple && r < h && CarteCouleur(prise) && prise.rang < h) decider(true);
            if (ouvert && !preneurEntame && simple && r < h && prise.couleur == ATOUT) donner = false;
        }
    }

    if (donner) {
        // Give: first an honour of a suit the taker lacks, from a drawn suit
        // on. Only the first such honour held is tried: when it cannot be
        // played, the next rank is looked at, not a later suit.
        for (std::int32_t v : {ROI, DAME, CAVALIER, VALET}) {
            TCouleur j = c.HasardDe(4);
            if (su.coupe[s][preneur][j] != 1) continue;
            for (int i = 0; i < 4; ++i, j = CouleurDepuis(j, 1)) {
                if (!c.Tient(j, v)) continue;
                if (c.RetenirCarte(j, v)) return;
                break;
            }
        }
        // Then any honour, but not the master card of a suit still unopened
        // while the taker has shown fewer than three suits.
        const bool preneurCache = CouleursJoueesPreneur(su) < 3 && c.donne.contrat <= GARDE;
        for (std::int32_t v : {ROI, DAME, CAVALIER, VALET}) {
            TCouleur j = c.HasardDe(4);
            for (int i = 0; i < 4; ++i, j = CouleurDepuis(j, 1)) {
                const bool garder = su.hauteurCouleur[j] == v && su.etatCouleur[j] == 1 && preneurCache;
                if (!garder && c.Tient(j, v) && c.RetenirCarte(j, v)) return;
            }
        }
        return;
    }
    // Keep: strike off the honours, Kings first, from one drawn suit; the
    // steps 1, 2, 3, 4 visit the four suits for each rank.
    TCouleur j = c.HasardDe(4);
    for (std::int32_t v : {ROI, DAME, CAVALIER, VALET})
        for (int i = 1; i <= 4; ++i) {
            c.EviterCarte(j, v);
            j += i;
            if (j > CARREAU) j -= 4;
        }
}

// Rule 44. The taker second, void in a plain suit a defender can still follow: trump high so the third seat cannot
// overtrump.
void Regle44(TContexteChoix& c) {
    if (c.HasardDe(100) >= 60) return;
    const TSuivi& su = c.suivi;
    const TPosition p = c.preneur;
    if (c.s != p || c.rangDansPli != 2) return;
    if (su.sansAtout[p][c.defenseur1] != 0 && su.sansAtout[p][c.defenseur2] != 0) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur < PIQUE || su.nbCartes[p][couleur] != 0 || su.cartesInconnues[p][couleur] >= 5) return;
    if (su.lieuCarte[p][couleur][DAME] == HORS_JEU && su.lieuCarte[p][couleur][ROI] == HORS_JEU) return;
    if (su.sansAtout[p][p] != 0) return;
    c.RetenirCarte(c.PremierJouable([](const TCarte& carte) { return carte.couleur == ATOUT; }));
}

// Rule 64. The taker still to play can trump: do not hand him a King or a Dame in a suit he lacks.
void Regle64(TContexteChoix& c) {
    const TPosition p = c.preneur;
    if (!c.Defenseur() || !c.JoueApres(p) || c.suivi.sansAtout[c.s][p] != 0) return;
    TCouleur j = c.HasardDe(4);
    for (int i = 0; i < 4; ++i, j = CouleurDepuis(j, 1))
        if (c.suivi.coupe[c.s][p][j] == 1) {
            c.EviterCarte(j, ROI);
            c.EviterCarte(j, DAME);
        }
}

// Rule 67. The taker follows with a guarded King when the defenders still to play must follow too.
void Regle67(TContexteChoix& c) {
    const TPosition p = c.preneur;
    const int pos = c.rangDansPli;
    if (c.cartePrenante == AUCUNE_PRENANTE || c.s != p || pos == 1) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur < PIQUE) return;
    const int k = c.RoiGarde(couleur);
    if (k == -1) return;
    const auto& coupe = c.suivi.coupe[p];
    if ((pos == 2 && coupe[c.defenseur1][couleur] == 0 && coupe[c.defenseur2][couleur] == 0) ||
        (pos == 3 && coupe[c.defenseur1][couleur] == 0))
        c.RetenirCarte(k);
}

// Rule 69. The taker wins and s cannot beat him: lose as little as possible.
void Regle69(TContexteChoix& c) {
    if (c.gagnantProvisoire != c.preneur) return;
    const int pos = c.rangDansPli;
    const bool place =
        ((c.s == c.defenseur1 || c.s == c.defenseur2) && (pos == 3 || pos == 4)) || (c.s == c.defenseur3 && pos == 4);
    if (!place || c.cartePrenante != AUCUNE_PRENANTE) return;
    JouerBas(c);
}

// Rule 70. The first defender on the taker's lead, or the taker himself, cannot beat: play low.
void Regle70(TContexteChoix& c) {
    const int pos = c.rangDansPli;
    if (!((c.s == c.defenseur1 && pos == 2) || (c.s == c.preneur && pos >= 2))) return;
    if (c.cartePrenante != AUCUNE_PRENANTE) return;
    JouerBas(c);
}

// Rule 72. The first defender leads trumps and the taker plays last: overtrump as high as possible.
void Regle72(TContexteChoix& c) {
    if (c.rangDansPli != 3 || c.entame != c.defenseur1 || c.CouleurEntame() != ATOUT) return;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (c.Jouable(k) && c.donne.raisonsJeu[c.s][k].code == 2) {
            c.RetenirCarte(k);
            return;
        }
}

// Rule 73. Following with trumps: spend the smallest, never the Petit or the Excuse.
void Regle73(TContexteChoix& c) {
    const int pos = c.rangDansPli;
    if (pos == 1 || (pos == 2 && EstExcuse(c.CarteEntame()))) return;
    const int k = c.PlusPetitAtout();
    if (k == -1) return;
    c.RetenirCarte(k);
}

// Rule 74. The taker has played and s can beat him: take with an honour, a small trump, or the winning card.
void Regle74(TContexteChoix& c) {
    const int g = c.cartePrenante;
    if (g == AUCUNE_PRENANTE || g == DEFENSE_GAGNANTE) return;
    const int pos = c.rangDansPli;
    if (!((c.s == c.defenseur1 && pos != 1) || (c.s == c.defenseur2 && (pos == 3 || pos == 4)) ||
          ((c.s == c.defenseur3 || c.s == c.preneur) && pos == 4)))
        return;
    int k = c.PlusGrandHonneur();
    if (k == -1) k = c.PlusPetitAtout();
    if (k == -1) k = g;
    c.RetenirCarte(k);
}

}  // namespace quarvel::regles
