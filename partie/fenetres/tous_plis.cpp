#include "partie/fenetres/tous_plis.h"

#include <algorithm>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/disposition.h"
#include "ui/etat_tous_plis.h"

namespace quarvel {

namespace {

void MontrerTout(TJeu& jeu, bool visible) {
    auto& f = jeu.fTousPlis;
    for (int i = 1; i <= 72; ++i) f.imagePli[i].visible = visible;
    for (int t = 1; t <= NB_PLIS; ++t) f.cadrePli[t].visible = visible;
    SuivreCadresRevue(jeu);
}

}  // namespace

void CreerFenetreTousPlis(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    EchelonnerFenetre(jeu.echelle, f);
    f.couleur = jeu.options.optionCouleurFondEcranPlis;
    // The images and frames, from the two scale factors.
    const double ex = jeu.echelle.echelleX, ey = jeu.echelle.echelleY;
    int w = Arrondi(30 * ex), h = Arrondi(50 * ey);
    const int gy = Arrondi(3 * ey), gx = Arrondi(5 * ex), m = Arrondi(6 * ex);
    // Every card whole: the 18 tricks within the window's margins and above
    // its buttons, the cards shrunk alike where the roundings of a screen
    // would take them past (six tricks of three cards and their gaps across,
    // three rows of two cards and a half down).
    const double k = std::min({1.0, double(f.geometrie.largeur - 2 * m - 32 * gx) / (18 * w),
                               double(f.buttonImprimerPlis.geometrie.haut - 2 * m - 9 * gy) / (6 * h)});
    if (k < 1) {
        w = static_cast<int>(w * k);
        h = static_cast<int>(h * k);
    }
    for (int t = 1; t <= NB_PLIS; ++t) {
        const int rangee = (t - 1) / 6 + 1, colonne = (t - 1) % 6 + 1;
        const int x = m + (colonne - 1) * (3 * w + 6 * gx), y = m + (rangee - 1) * (2 * h + 4 * gy);
        const int milieu = Arrondi((h + gy) * 0.5);
        const std::array<TRect, 5> places = {TRect{},
                                             {x + w + gx, y + h + gy, w, h},
                                             {x + 2 * w + 2 * gx, y + milieu, w, h},
                                             {x + w + gx, y, w, h},
                                             {x, y + milieu, w, h}};
        for (int s = 1; s <= 4; ++s) f.imagePli[4 * (t - 1) + s].geometrie = places[s];
        f.cadrePli[t].geometrie = {0, 0, w + Arrondi(4 * ex), h + Arrondi(4 * ey)};
        // The review's frame around the user's card, outside the leader's.
        const TRect& sud = places[1];
        f.cadreRevue[t].geometrie = {sud.gauche - Arrondi(4 * ex), sud.haut - Arrondi(4 * ey), w + Arrondi(8 * ex),
                                     h + Arrondi(8 * ey)};
    }
    f.etapeRejeu = 73;
    f.PanelEffacer.surClic = Lier(jeu, PanelEffacerClick);
    f.panelEnArriere.surClic = Lier(jeu, panelEnArriereClick);
    f.panelLecture.surClic = Lier(jeu, LectureRejeuClick);
    f.PanelPasApas.surClic = Lier(jeu, LectureRejeuClick);
    f.PanelVoirTout.surClic = Lier(jeu, PanelVoirToutClick);
    f.PanelPlisOk.surClic = Lier(jeu, FermerTousPlis);
    f.surFermeture = Lier(jeu, FermerTousPlis);
    f.buttonImprimerPlis.surClic = Lier(jeu, buttonImprimerPlisClick);
    f.timerTousPlis.surTick = Lier(jeu, timerTousPlisTimer);
    f.buttonRevue.surClic = Lier(jeu, buttonRevueClick);
    f.timerRevue.surTick = Lier(jeu, timerRevueTimer);
    f.SBColor.surClic = [&jeu] { ChoisirCouleurVue(jeu, jeu.fTousPlis, &TOptions::optionCouleurFondEcranPlis); };
}

void PreparerTousPlis(TJeu& jeu) { PreparerTousPlis(jeu, jeu.donne); }

void PreparerTousPlis(TJeu& jeu, const TDonne& d) {
    auto& f = jeu.fTousPlis;
    // 1. The step-by-step replay starts from the first card.
    f.etapeRejeu = 1;
    for (int t = 1; t <= NB_PLIS; ++t) {
        const TPli& pli = d.historiquePlis[t];
        const TPosition chef = pli.entame >= 1 && pli.entame <= 4 ? pli.entame : 1;
        // 2. The seats in the order they played, from the leader.
        for (int n = 1; n <= 4; ++n) f.ordreDeJeu[4 * (t - 1) + n] = 4 * (t - 1) + (chef - 1 + n - 1) % 4 + 1;
        // 3. The frame around the leader's card: green for the taker.
        const TRect& g = f.imagePli[4 * (t - 1) + chef].geometrie;
        auto& cadre = f.cadrePli[t];
        cadre.geometrie.gauche = g.gauche - Arrondi(2 * jeu.echelle.echelleX);
        cadre.geometrie.haut = g.haut - Arrondi(2 * jeu.echelle.echelleY);
        cadre.couleurBord = chef == d.preneur ? CADRE_PLI_PRENEUR : CADRE_PLI_DEFENSE;
        // 4. Each seat's card in the trick.
        for (int s = 1; s <= 4; ++s) {
            const int k = pli.emplacement[s];
            f.imagePli[4 * (t - 1) + s].image =
                k >= 1 && k <= NB_CARTES_MAIN ? NomImageCarte(d.mains[s][k]) : std::string();
        }
    }
    // 5. The view opens with every trick shown.
    MontrerTout(jeu, true);
}

void AvancerRejeu(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    // 1-2. From the full view, or after the last card, the view clears.
    if (f.etapeRejeu == 1) MontrerTout(jeu, false);
    if (f.etapeRejeu >= 73) {
        MontrerTout(jeu, false);
        f.etapeRejeu = 1;
    }
    // 3. A trick's frame comes with its first card, the review's with the
    //    user's card.
    f.imagePli[f.ordreDeJeu[f.etapeRejeu]].visible = true;
    f.cadrePli[(f.etapeRejeu + 3) / 4].visible = true;
    SuivreCadresRevue(jeu);
    // 4. The next card at the next step.
    ++f.etapeRejeu;
}

void MontrerTousPlis(TJeu& jeu, const TDonneARevoir& donne) {
    auto& f = jeu.fTousPlis;
    f.timerTousPlis.Arreter();
    PreparerTousPlis(jeu, donne.donne);
    MontrerRevueDe(jeu, donne);
    CentrerFenetre(jeu.echelle, f);
    f.focus = &f.PanelPasApas;
    f.visible = true;
    f.Activer();
}

void PanelVoirPlisClick(TJeu& jeu) { MontrerTousPlis(jeu, DonneJouee(jeu)); }

void LectureRejeuClick(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    if (f.timerTousPlis.actif) {
        f.timerTousPlis.Arreter();
        return;
    }
    f.timerTousPlis.Demarrer();
    AvancerRejeu(jeu);
}

void timerTousPlisTimer(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    AvancerRejeu(jeu);
    if (f.etapeRejeu >= 73) f.timerTousPlis.Arreter();
}

void panelEnArriereClick(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    if (f.etapeRejeu > 1) --f.etapeRejeu;
    f.imagePli[f.ordreDeJeu[f.etapeRejeu]].visible = false;
    // The frame goes with the trick's first card.
    if (f.etapeRejeu % 4 == 1) f.cadrePli[(f.etapeRejeu + 3) / 4].visible = false;
    SuivreCadresRevue(jeu);
}

// A running replay keeps running, from the first card.
void PanelEffacerClick(TJeu& jeu) {
    MontrerTout(jeu, false);
    jeu.fTousPlis.etapeRejeu = 1;
}

void PanelVoirToutClick(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    MontrerTout(jeu, true);
    f.etapeRejeu = 73;
    f.timerTousPlis.Arreter();
}

void FermerTousPlis(TJeu& jeu) {
    jeu.fTousPlis.timerTousPlis.Arreter();
    jeu.fTousPlis.visible = false;
}

// The content into (500, 500)-(2500, 1780).
void buttonImprimerPlisClick(TJeu& jeu) { ImprimerVue(jeu, jeu.fTousPlis, {500, 500, 2000, 1280}, "docTousPlis"); }

}  // namespace quarvel
