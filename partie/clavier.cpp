#include "partie/clavier.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "contract/chien.h"
#include "partie/jeu.h"
#include "game/jeu_carte.h"
#include "partie/chien.h"
#include "partie/jeu_carte.h"
#include "partie/textes.h"
#include "partie/jeu_carte.h"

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
bool PresserFocus(TJeu& jeu, TFenetre& f) {
    if (!f.focus || !Utilisable(*f.focus)) return false;
    const auto clic = f.focus->surClic;
    clic(jeu);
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

void Marquer(TEtatQuarvel& f, int k) {
    for (int i = 1; i <= 24; ++i) f.Carte3D[i].marque = i == k;
}

// The mark to the next card of `cartes` (slots) along the row, left to
// right on the screen; from no mark, the first card at that end.
bool DeplacerMarque(TJeu& jeu, std::vector<int> cartes, int sens) {
    auto& f = jeu.fenetre;
    if (cartes.empty()) return false;
    std::stable_sort(cartes.begin(), cartes.end(), [&f](int a, int b) {
        return f.Carte3D[a].geometrie.gauche < f.Carte3D[b].geometrie.gauche;
    });
    const int n = static_cast<int>(cartes.size());
    const auto ici = std::find(cartes.begin(), cartes.end(), CarteMarquee(jeu));
    int j = 0;
    if (ici == cartes.end()) j = sens > 0 ? 0 : n - 1;
    else j = ((static_cast<int>(ici - cartes.begin()) + sens) % n + n) % n;
    Marquer(f, cartes[j]);
    return true;
}

bool EnchereAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::Entree) return PresserFocus(jeu, f);
    const int sens = Sens(t);
    if (sens == 0) return false;
    std::vector<TControle*> anneau;
    for (const auto& l : boutonsEnchere) anneau.push_back(&(f.*l.membre));
    anneau.push_back(&f.evMaMain);
    return DeplacerFocus(f, anneau, sens);
}

bool EcartAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    const bool surConfirme = f.focus == &f.PanelConfirmeEcart && Montre(f.PanelConfirmeEcart);
    switch (t) {
        case TTouche::Tab:
        case TTouche::TabArriere:
            // Between the row of cards and the confirm button, once it shows.
            if (surConfirme) f.focus = nullptr;
            else if (Utilisable(f.PanelConfirmeEcart)) f.focus = &f.PanelConfirmeEcart;
            else return false;
            return true;
        case TTouche::Entree:
            if (surConfirme) {
                f.focus = nullptr;
                EffacerMarque(jeu);
                ValiderEcart(jeu);
                return true;
            } else if (const int p = CarteMarquee(jeu); p != 0) {
                ChoisirCarteEcart(jeu, p);
                return true;
            }
            return false;
        case TTouche::Gauche:
        case TTouche::Droite: {
            if (surConfirme) f.focus = nullptr;
            std::vector<int> cartes;
            for (int p = 1; p <= 24; ++p)
                if (Montre(f.Carte3D[p])) cartes.push_back(p);
            return DeplacerMarque(jeu, std::move(cartes), Sens(t));
        }
        default: return false;
    }
}

// The handful offer: its buttons shown, as the auction's.
bool PoigneeAuClavier(TJeu& jeu, TTouche t) {
    auto& f = jeu.fenetre;
    if (t == TTouche::Entree) return PresserFocus(jeu, f);
    const int sens = Sens(t);
    std::vector<TControle*> anneau;
    for (const auto& l : boutonsPoignee) anneau.push_back(&(f.*l.membre));
    return sens != 0 && DeplacerFocus(f, anneau, sens);
}

bool JeuAuClavier(TJeu& jeu, TTouche t) {
    const auto& d = jeu.donne;
    const TPosition h = d.positionHumain;
    if (!HumainPeutJouer(jeu)) return false;
    auto jouable = [&](int k) {
        return k >= 1 && k <= 18 && d.jouables[h][k] == 1 && d.mains[h][k].enMain && Montre(jeu.fenetre.Carte3D[k]);
    };
    if (t == TTouche::Entree) {
        const int k = CarteMarquee(jeu);
        if (!jouable(k)) return false;
        EffacerMarque(jeu);
        JeuHumain(jeu, k);
        return true;
    }
    if (t != TTouche::Gauche && t != TTouche::Droite) return false;
    std::vector<int> cartes;
    for (int k = 1; k <= 18; ++k)
        if (jouable(k)) cartes.push_back(k);
    return DeplacerMarque(jeu, std::move(cartes), Sens(t));
}

}  // namespace

int CarteMarquee(const TJeu& jeu) {
    for (int k = 1; k <= 24; ++k)
        if (jeu.fenetre.Carte3D[k].marque) return k;
    return 0;
}

void EffacerMarque(TJeu& jeu) { Marquer(jeu.fenetre, 0); }

bool ToucheSplash(TJeu& jeu, TTouche t) {
    auto& s = jeu.splash;
    if (t == TTouche::Entree || t == TTouche::Espace) return PresserFocus(jeu, s);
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
    if (PhaseDonne(jeu.donne) == TPhase::Ecart) return EcartAuClavier(jeu, t);
    if (Montre(f.PanelPoignee)) return PoigneeAuClavier(jeu, t);
    // Before the first deal, Enter is the start button's click.
    if (t == TTouche::Entree && Utilisable(f.PanelLancement)) {
        const auto clic = f.PanelLancement.surClic;
        clic(jeu);
        return true;
    }
    return JeuAuClavier(jeu, t);
}

}  // namespace quarvel
