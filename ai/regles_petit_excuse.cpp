// Rules for the Petit and the Excuse: the defence hunts the Petit, its
// holder saves it or brings it home; the Excuse never wins and is lost in
// the last trick.
#include "ai/regles.h"

namespace quarvel::regles {

namespace {

bool PetitJoue(const TContexteChoix& c) { return c.Detenteur(ATOUT, 1) == HORS_JEU; }

void RetenirPetit(TContexteChoix& c) { c.RetenirCarte(ATOUT, 1); }
void RetenirExcuse(TContexteChoix& c) { c.RetenirCarte(ATOUT, 0); }

}  // namespace

// Rule 1. Kept to the last trick the Excuse changes camp: play it at trick 17.
void Regle1(TContexteChoix& c) {
    if (!c.Tient(c.s, ATOUT, 0) || c.donne.numeroPli != NB_PLIS - 1) return;
    RetenirExcuse(c);
}

// Rule 2. The Petit falling is the taker's chance to win it: the Excuse would waste the trick.
void Regle2(TContexteChoix& c) {
    if (c.s != c.preneur || !c.Tient(c.s, ATOUT, 0) || c.rangDansPli <= 1 || !c.suivi.petitJouePli) return;
    c.EviterCarte(ATOUT, 0);
}

// Rule 3. A Petit led is a Petit offered to every higher trump.
void Regle3(TContexteChoix& c) {
    if (!c.Entame() || !c.Tient(c.s, ATOUT, 1)) return;
    c.EviterCarte(ATOUT, 1);
}

// Rule 4. A trump lead by the Petit's holder only draws the trumps that protect it.
void Regle4(TContexteChoix& c) {
    if (!c.Defenseur() || !c.Entame() || !c.Tient(c.s, ATOUT, 1)) return;
    c.EviterCouleur(ATOUT);
}

// Rule 6. A defender keeps his Excuse to escape a trick the taker will take later.
void Regle6(TContexteChoix& c) {
    if (!c.Defenseur() || !c.JoueApres(c.preneur)) return;
    if (c.rangDansPli != 2 && c.rangDansPli != 3) return;
    if (!c.Tient(c.s, ATOUT, 0) || c.Tient(c.s, ATOUT, 1)) return;
    c.EviterCarte(ATOUT, 0);
}

// Rule 7. The Petit is on the table before him: the taker takes it with the top trump.
void Regle7(TContexteChoix& c) {
    if (c.s != c.preneur || (c.rangDansPli != 2 && c.rangDansPli != 3)) return;
    const bool petitEntame = EstPetit(c.CarteEntame());
    const bool petitEnSecond = c.rangDansPli == 3 && EstPetit(c.CarteDe(PositionSuivante(c.entame)));
    if (!petitEntame && !petitEnSecond) return;
    const std::int32_t t = c.suivi.atoutMaxDehors[c.preneur];
    if (t <= 1 || c.suivi.detenteurAtout[t] != c.preneur) return;
    c.RetenirCarte(ATOUT, t);
}

// Rule 8. Only the Petit is left among the trumps out: a trump lead brings it down.
void Regle8(TContexteChoix& c) {
    if (!c.Entame()) return;
    if (c.suivi.nbAtouts[c.s] + c.suivi.atoutsJoues != 20) return;
    if (c.Tient(c.s, ATOUT, 1) || PetitJoue(c)) return;
    if (c.s != c.preneur && c.suivi.sansAtout[c.s][c.preneur] == 1) return;
    c.RetenirCarte(c.PremierJouable(EstAtoutVrai));
}

// Rule 23. Under the taker's low trump lead a partner can still overtrump: the Petit may escape now.
void Regle23(TContexteChoix& c) {
    const auto& su = c.suivi;
    if (!c.Defenseur() || (c.rangDansPli != 2 && c.rangDansPli != 3)) return;
    if (!c.Tient(c.s, ATOUT, 1) || c.entame != c.preneur) return;
    const TCarte& entame = c.CarteEntame();
    if (!EstAtoutVrai(entame) || entame.rang > 17) return;
    int dehors = 0;
    for (std::int32_t r = entame.rang + 1; r <= 21; ++r) dehors += su.detenteurAtout[r] != HORS_JEU ? 1 : 0;
    if (dehors <= 3) return;
    const bool partenaireAtout = c.rangDansPli == 2
                                     ? su.sansAtout[c.s][c.defenseur2] == 0 || su.sansAtout[c.s][c.defenseur3] == 0
                                     : su.sansAtout[c.s][c.defenseur3] == 0;
    if (!partenaireAtout) return;
    RetenirPetit(c);
}

// Rule 25. Holding every trump left, the Petit waits for the last trick, where nothing can take it.
void Regle25(TContexteChoix& c) {
    const auto& su = c.suivi;
    if (su.nbAtouts[c.s] + su.atoutsJoues != 21) return;
    if (NB_PLIS + 1 - c.donne.numeroPli != su.nbAtouts[c.s]) return;
    if (!c.Tient(c.s, ATOUT, 1)) return;
    c.EviterCarte(ATOUT, 1);
}

// Rule 26. With no trump left in the defence the taker's Petit is safe: keep it for the end.
void Regle26(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    if (c.s != p) return;
    if (su.sansAtout[p][c.defenseur1] != 1 || su.sansAtout[p][c.defenseur2] != 1 || su.sansAtout[p][c.defenseur3] != 1)
        return;
    if (!c.Tient(p, ATOUT, 1)) return;
    c.EviterCarte(ATOUT, 1);
}

// Rule 27. The taker has played, or the taker plays last: a trick the Petit's side can win saves it.
void Regle27(TContexteChoix& c) {
    if (!c.Tient(c.s, ATOUT, 1)) return;
    const int pos = c.rangDansPli;
    const bool apresPreneur = (c.s == c.preneur && pos == 4) || (c.s == c.defenseur1 && pos != 1) ||
                              (c.s == c.defenseur2 && (pos == 3 || pos == 4)) || (c.s == c.defenseur3 && pos == 4);
    if (!apresPreneur || c.cartePrenante == AUCUNE_PRENANTE) return;
    RetenirPetit(c);
}

// Rule 28. The top trump led makes the taker's Petit fall or spends his guards.
void Regle28(TContexteChoix& c) {
    if (!c.Defenseur() || !c.Entame()) return;
    if (PetitJoue(c) || c.Tient(c.s, ATOUT, 1)) return;
    const std::int32_t t = c.suivi.atoutMaxDehors[c.s];
    if (t <= 1 || c.suivi.detenteurAtout[t] != c.s) return;
    c.RetenirCarte(ATOUT, t);
}

// Rule 29. A partner holds the trick with the top trump: the Petit goes under it safely.
void Regle29(TContexteChoix& c) {
    if (!c.Defenseur() || !c.Tient(c.s, ATOUT, 1)) return;
    const std::int32_t t = c.suivi.atoutMaxDehors[c.s];
    if (t <= 2) return;
    for (TPosition d : {c.defenseur1, c.defenseur2, c.defenseur3}) {
        const TCarte& carte = c.CarteDe(d);
        if (EstAtoutVrai(carte) && carte.rang == t) {
            RetenirPetit(c);
            return;
        }
    }
}

// Rule 30. Short of trumps, the Petit's holder wins with a high trump while he can.
void Regle30(TContexteChoix& c) {
    const auto& su = c.suivi;
    if (!c.Tient(c.s, ATOUT, 1) || !c.Defenseur() || c.Entame()) return;
    if (su.nbAtoutsInitial[c.s] >= 7 || su.nbAtouts[c.s] <= 1) return;
    c.RetenirCarte(c.PremierJouable([](const TCarte& k) { return k.couleur == ATOUT && k.rang > 9; }));
}

// Rule 31. The first round of a suit he lacks is the taker's safest ruff with the Petit.
void Regle31(TContexteChoix& c) {
    const auto& su = c.suivi;
    const TPosition p = c.preneur;
    if (c.s != p || c.Entame() || !c.Tient(p, ATOUT, 1) || su.nbAtoutsInitial[p] >= 9) return;
    const TCouleur couleur = c.CouleurEntame();
    if (couleur <= ATOUT || su.etatCouleur[couleur] != 2 || su.nbCartesInitial[p][couleur] != 0) return;
    RetenirPetit(c);
}

// Rule 32. A defender with the Petit spends his highest trump first to guard it.
void Regle32(TContexteChoix& c) {
    if (!c.Defenseur() || !c.Tient(c.s, ATOUT, 1)) return;
    if (c.entame == c.preneur && c.suivi.nbAtoutsInitial[c.s] >= 6) return;
    // His top trump among the cards he began with: once it is gone the rule has done its work.
    const TMain& main = c.donne.mains[c.s];
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (main[k].couleur == ATOUT && main[k].rang >= 2) {
            c.RetenirCarte(k);
            return;
        }
}

// Rule 33. The taker plays next: the Excuse is worth more against his later tricks.
void Regle33(TContexteChoix& c) {
    if (!c.Defenseur() || !c.Tient(c.s, ATOUT, 0)) return;
    if (PositionSuivante(c.s) != c.preneur || c.rangDansPli >= 4) return;
    c.EviterCarte(ATOUT, 0);
}

// Rule 34. The taker led his Excuse: make him ruff in a suit he lacks.
void Regle34(TContexteChoix& c) {
    const TPosition p = c.preneur;
    if (c.entame != p || !EstExcuse(c.CarteDe(p))) return;
    const TCouleur j = c.HasardDe(4);
    for (int i = 0; i < 4; ++i) {
        const TCouleur x = CouleurDepuis(j, i);
        if (c.suivi.coupe[c.s][p][x] != 1) continue;
        c.RetenirCarte(c.PremierJouable([x](const TCarte& k) { return k.couleur == x; }));
        return;
    }
}

// Rule 35. Led next to the taker, the Excuse gives him the trick's lead for nothing.
void Regle35(TContexteChoix& c) {
    if (!c.Entame() || !c.Tient(c.s, ATOUT, 0)) return;
    if (c.s != c.preneur && PositionSuivante(c.s) != c.preneur) return;
    c.EviterCarte(ATOUT, 0);
}

// Rule 36. The Petit is safe or gone: the taker spares a trump on a trump lead.
void Regle36(TContexteChoix& c) {
    if (!c.Tient(c.s, ATOUT, 0) || c.s != c.preneur || c.Entame()) return;
    if (!c.Tient(c.preneur, ATOUT, 1) && !PetitJoue(c)) return;
    if (c.CouleurEntame() != ATOUT) return;
    RetenirExcuse(c);
}

// Rule 37. A trick he cannot win costs nothing with the Excuse.
void Regle37(TContexteChoix& c) {
    if (!c.Tient(c.s, ATOUT, 0) || c.Entame() || c.cartePrenante != AUCUNE_PRENANTE) return;
    if (c.Defenseur() && (c.HasardDe(100) >= 40 || c.donne.numeroPli <= 8)) return;
    RetenirExcuse(c);
}

}  // namespace quarvel::regles
