#include "partie/fenetres/clavier.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "contract/chien.h"
#include "contract/poignee.h"
#include "game/jeu_carte.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/table/chien_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/poignee_partie.h"

namespace quarvel {

namespace {

// Shown on the window: the control and every parent of it visible.
bool Montre(const TControle& c) {
    for (const TControle* p = &c; p; p = p->parent)
        if (!p->visible) return false;
    return true;
}

bool Utilisable(const TControle& c) { return Montre(c) && c.enabled && c.surClic; }

// The focus to the next usable control of `anneau` in direction `sens`,
// round the ends; from outside the ring the first (or last) one.
bool DeplacerFocus(TFenetre& f, const std::vector<TControle*>& anneau, int sens) {
    const int n = static_cast<int>(anneau.size());
    const auto ici = std::find(anneau.begin(), anneau.end(), f.focus);
    const int i = ici == anneau.end() ? (sens > 0 ? -1 : n) : static_cast<int>(ici - anneau.begin());
    for (int pas = 1; pas <= n; ++pas) {
        const int j = ((i + sens * pas) % n + n) % n;
        if (Utilisable(*anneau[j])) {
            f.focus = anneau[j];
            return true;
        }
    }
    return false;
}

// Enter on the focused control: as a click on it.
bool PresserFocus(TFenetre& f) {
    if (!f.focus || !Utilisable(*f.focus)) return false;
    const auto clic = f.focus->surClic;
    clic();
    // A button that its click hid (the bid bar, the handful offer) lets the focus go.
    if (f.focus && !Montre(*f.focus)) f.focus = nullptr;
    return true;
}

int Sens(TTouche t) {
    switch (t) {
        case TTouche::Gauche:
        case TTouche::TabArriere: return -1;
        case TTouche::Droite:
        case TTouche::Tab: return 1;
        default: return 0;
    }
}

// As the window's own close: its close handler, or simply hidden.
void FermerFenetre(TFenetre& f) {
    if (f.surFermeture) {
        const auto fermer = f.surFermeture;
        fermer();
    } else {
        f.visible = false;
    }
}

// ---------------------------------------------------------------- the mark

// A row of cards the mark walks: every card of it, shown or not.
using TCartes = std::span<TControle>;

TCartes CartesMain(TEtatQuarvel& f) { return TCartes(f.Carte3D).subspan(1); }

TControle* Marquee(TCartes cartes) {
    for (TControle& c : cartes)
        if (c.marque) return &c;
    return nullptr;
}

void Marquer(TCartes cartes, const TControle* m) {
    for (TControle& c : cartes) c.marque = &c == m;
}

std::vector<TControle*> Montrees(TCartes cartes) {
    std::vector<TControle*> v;
    for (TControle& c : cartes)
        if (Montre(c)) v.push_back(&c);
    return v;
}

// The cards left to right on the screen.
void TrierParLaGauche(std::vector<TControle*>& cartes) {
    std::stable_sort(cartes.begin(), cartes.end(),
                     [](const TControle* a, const TControle* b) { return a->geometrie.gauche < b->geometrie.gauche; });
}

// The mark to the next of `candidats` along the row; from no mark, the
// card at that end.
bool DeplacerMarque(TCartes cartes, std::vector<TControle*> candidats, int sens) {
    if (candidats.empty()) return false;
    TrierParLaGauche(candidats);
    const int n = static_cast<int>(candidats.size());
    const auto ici = std::find(candidats.begin(), candidats.end(), Marquee(cartes));
    int j = 0;
    if (ici == candidats.end()) j = sens > 0 ? 0 : n - 1;
    else j = ((static_cast<int>(ici - candidats.begin()) + sens) % n + n) % n;
    Marquer(cartes, candidats[j]);
    return true;
}

// A row of cards followed by buttons (the discard, the handful window):
// the focus is either on one of the buttons, its frame drawn, or on the
// cards, the mark drawn; never both.

bool SurLesBoutons(const TFenetre& f, const std::vector<TControle*>& boutons) {
    return std::find(boutons.begin(), boutons.end(), f.focus) != boutons.end();
}

// The focused button, when it can still be pressed.
TControle* BoutonFocus(const TFenetre& f, const std::vector<TControle*>& boutons) {
    return SurLesBoutons(f, boutons) && Utilisable(*f.focus) ? f.focus : nullptr;
}

// The focus leaves the buttons: the mark comes back on the card it left.
void QuitterBoutons(TFenetre& f, TCartes cartes, const std::vector<TControle*>& boutons) {
    if (!SurLesBoutons(f, boutons)) return;
    f.focus = nullptr;
    if (f.marqueCachee && Montre(*f.marqueCachee)) Marquer(cartes, f.marqueCachee);
    f.marqueCachee = nullptr;
}

// Tab: from the cards to the first button that can be pressed, along them,
// and from the last back to the cards, where the mark comes back (on the
// first card when there was none). Nowhere to go without a usable button.
bool TabRangee(TFenetre& f, TCartes cartes, const std::vector<TControle*>& boutons, int sens) {
    std::vector<TControle*> utilisables;
    for (TControle* b : boutons)
        if (Utilisable(*b)) utilisables.push_back(b);
    const int n = static_cast<int>(utilisables.size());
    const auto ici = std::find(utilisables.begin(), utilisables.end(), f.focus);
    const int i = ici == utilisables.end() ? -1 : static_cast<int>(ici - utilisables.begin());
    if (i < 0 && n == 0) return false;
    const int j = i < 0 ? (sens > 0 ? 0 : n - 1) : i + sens;
    if (j < 0 || j >= n) {
        QuitterBoutons(f, cartes, boutons);
        if (!Marquee(cartes)) {
            std::vector<TControle*> montrees = Montrees(cartes);
            TrierParLaGauche(montrees);
            if (!montrees.empty()) Marquer(cartes, montrees.front());
        }
        return true;
    }
    // From the cards: the mark gives way to the button's frame. A button
    // that vanished under the focus had hidden it already.
    if (!SurLesBoutons(f, boutons)) f.marqueCachee = Marquee(cartes);
    Marquer(cartes, nullptr);
    f.focus = utilisables[j];
    return true;
}

// ---------------------------------------------------------------- main window

bool EnchereAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::Entree) return PresserFocus(f);
    const int sens = Sens(t);
    if (sens == 0) return false;
    std::vector<TControle*> anneau = Membres(f, boutonsEnchere);
    anneau.push_back(&f.evMaMain);
    return DeplacerFocus(f, anneau, sens);
}

bool EcartAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    const TCartes cartes = CartesMain(f);
    const std::vector<TControle*> boutons = {&f.PanelConfirmeEcart};
    switch (t) {
        case TTouche::Tab:
        case TTouche::TabArriere: return TabRangee(f, cartes, boutons, Sens(t));
        case TTouche::Entree:
            if (BoutonFocus(f, boutons)) {
                f.focus = f.marqueCachee = nullptr;
                EffacerMarque(jeu);
                ValiderEcart(jeu);
                return true;
            } else if (const int p = CarteMarquee(jeu); p != 0) {
                ChoisirCarteEcart(jeu, p);
                return true;
            }
            return false;
        case TTouche::Gauche:
        case TTouche::Droite:
            QuitterBoutons(f, cartes, boutons);
            return DeplacerMarque(cartes, Montrees(cartes), Sens(t));
        default: return false;
    }
}

// The handful offer: its buttons shown, as the auction's.
bool PoigneeAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::Entree) return PresserFocus(f);
    const int sens = Sens(t);
    return sens != 0 && DeplacerFocus(f, Membres(f, boutonsPoignee), sens);
}

// The result panel: its five buttons, left to right.
std::vector<TControle*> BoutonsResultat(TEtatQuarvel& f) {
    return {&f.PanelVoirMains, &f.PanelVoirPlis, &f.PanelScoreDetaille, &f.panelRejouerDonne, &f.PanelPanelNewPartie};
}

bool ResultatAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::Entree) return PresserFocus(f);
    const int sens = Sens(t);
    return sens != 0 && DeplacerFocus(f, BoutonsResultat(f), sens);
}

bool JeuAuClavier(TJeu& jeu, TTouche t) {
    const auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    const TPosition h = d.positionHumain;
    if (!HumainPeutJouer(jeu)) return false;
    auto jouable = [&](int k) {
        return k >= 1 && k <= NB_CARTES_MAIN && d.jouables[h][k] == 1 && d.mains[h][k].enMain && Montre(f.Carte3D[k]);
    };
    if (t == TTouche::Entree) {
        const int k = CarteMarquee(jeu);
        if (!jouable(k)) return false;
        EffacerMarque(jeu);
        JeuHumain(jeu, k);
        return true;
    }
    if (t != TTouche::Gauche && t != TTouche::Droite) return false;
    // The mark appears on the card the advice raised, whichever the arrow.
    if (CarteMarquee(jeu) == 0 && jouable(f.carteConseillee)) {
        Marquer(CartesMain(f), &f.Carte3D[f.carteConseillee]);
        return true;
    }
    std::vector<TControle*> cartes;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (jouable(k)) cartes.push_back(&f.Carte3D[k]);
    return DeplacerMarque(CartesMain(f), std::move(cartes), Sens(t));
}

}  // namespace

int CarteMarquee(const TJeu& jeu) {
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k)
        if (jeu.fenetre.Carte3D[k].marque) return k;
    return 0;
}

void EffacerMarque(TJeu& jeu) { Marquer(CartesMain(jeu.fenetre), nullptr); }

bool ToucheSplash(TJeu& jeu, TTouche t) {
    auto& s = jeu.splash;
    if (t == TTouche::Entree || t == TTouche::Espace) return PresserFocus(s);
    const int sens = Sens(t);
    return sens != 0 && DeplacerFocus(s, {&s.PanelStartFrench, &s.PanelStartEnglish}, sens);
}

bool ToucheFenetrePrincipale(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::F11) {
        f.pleinEcran = !f.pleinEcran;
        return true;
    }
    // The space bar means continue, whatever holds the focus.
    if (t == TTouche::Espace) return false;
    if (Montre(f.BarreEnchere)) return EnchereAuClavier(jeu, t);
    if (PhaseDonne(jeu.donne, jeu.table) == TPhase::Ecart) return EcartAuClavier(jeu, t);
    if (Montre(f.PanelPoignee)) return PoigneeAuClavier(jeu, t);
    if (Montre(f.PanelResultat)) return ResultatAuClavier(jeu, t);
    // Before the first deal, Enter is the start button's click.
    if (t == TTouche::Entree && Utilisable(f.PanelLancement)) {
        const auto clic = f.PanelLancement.surClic;
        clic();
        return true;
    }
    return JeuAuClavier(jeu, t);
}

void FocusResultat(TJeu& jeu) {
    auto& f = jeu.fenetre;
    f.focus = nullptr;
    if (Utilisable(f.PanelScoreDetaille)) f.focus = &f.PanelScoreDetaille;
    else DeplacerFocus(f, BoutonsResultat(f), 1);
}

bool ToucheFenetrePoignee(TJeu& jeu, TTouche t) {
    auto& p = jeu.fPoignee;
    const TCartes cartes = TCartes(p.CartePoignee).subspan(1);
    const std::vector<TControle*> boutons = {&p.PanelBoutonParesseux, &p.PanelOkPoignee, &p.PanelAnnulerPoignee};
    switch (t) {
        case TTouche::Echap: FermerFenetre(p); return true;
        case TTouche::Tab:
        case TTouche::TabArriere: return TabRangee(p, cartes, boutons, Sens(t));
        case TTouche::Gauche:
        case TTouche::Droite:
            QuitterBoutons(p, cartes, boutons);
            return DeplacerMarque(cartes, Montrees(cartes), Sens(t));
        case TTouche::Entree:
        case TTouche::Espace:
            if (BoutonFocus(p, boutons)) return PresserFocus(p);
            if (const TControle* m = Marquee(cartes); m && Montre(*m)) {
                CartePoigneeClick(jeu, static_cast<int>(m - p.CartePoignee.data()));
                return true;
            }
            return false;
        default: return false;
    }
}

bool ToucheVue(TFenetre& f, TTouche t) {
    if (t == TTouche::Echap) {
        FermerFenetre(f);
        return true;
    }
    if (t == TTouche::Entree || t == TTouche::Espace) return PresserFocus(f);
    const int sens = Sens(t);
    if (sens == 0) return false;
    std::vector<TControle*> boutons;
    for (TControle* c : f.controles)
        if (c->genre == TGenre::Bouton || c->genre == TGenre::BoutonOutil) boutons.push_back(c);
    return DeplacerFocus(f, boutons, sens);
}

}  // namespace quarvel
