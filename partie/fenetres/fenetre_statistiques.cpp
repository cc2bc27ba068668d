#include "partie/fenetres/fenetre_statistiques.h"

#include <cstdio>
#include <string>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/fenetres_vues.h"
#include "partie/jeu.h"
#include "ui/disposition.h"

namespace quarvel {

namespace {

// "12,5" in French, "12.5" in English.
std::string Decimal(double v, TLangue langue) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.1f", v);
    std::string s = tampon;
    if (langue == TLangue::Francais)
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

}  // namespace

void CreerFenetreStatistiques(TJeu& jeu) {
    auto& f = jeu.fStatistiques;
    EchelonnerFenetre(jeu.echelle, f);
    f.couleur = jeu.options.optionCouleurFondEcranScores;
    f.panelStatsOk.surClic = [&jeu] { jeu.fStatistiques.visible = false; };
    f.buttonImprimerStats.surClic = Lier(jeu, ImprimerStatistiques);
    // Its buttons from the keyboard, as the review windows'; Escape closes it.
    f.FormKeyDown = [&f](TTouche t) { return ToucheVue(f, t); };
}

void RemplirStatistiques(TJeu& jeu, const TStatistiques& s) {
    auto& f = jeu.fStatistiques;
    const TLangue langue = jeu.options.langue;
    for (int r = 1; r <= NB_NIVEAUX + 1; ++r) {
        const TCompteurs& c = s.parNiveau[r == NB_NIVEAUX + 1 ? 0 : r];
        auto& ligne = f.cellules[r];
        const bool vide = c.donnes == 0;
        auto ecrire = [&](int colonne, const std::string& texte) { ligne[colonne].caption = vide ? "-" : texte; };
        ligne[1].caption = std::to_string(c.donnes);
        ecrire(2, std::to_string(c.prises));
        ecrire(3, std::to_string(c.faits));
        ecrire(4, Decimal(Moyenne(c), langue));
        ecrire(5, std::to_string(c.meilleure));
        ecrire(6, std::to_string(c.pire));
        ecrire(7, std::to_string(c.serie));
        ecrire(8, std::to_string(c.serieMax));
    }
    f.courbeScore.points = s.courbe;
}

void MontrerStatistiques(TJeu& jeu, const TStatistiques& s) {
    RemplirStatistiques(jeu, s);
    CentrerFenetre(jeu.echelle, jeu.fStatistiques);
    jeu.fStatistiques.focus = &jeu.fStatistiques.panelStatsOk;
    jeu.fStatistiques.visible = true;
    jeu.fStatistiques.Activer();
}

void ImprimerStatistiques(TJeu& jeu) { ImprimerVue(jeu, jeu.fStatistiques, {500, 500, 2000, 1530}, "docStatistiques"); }

}  // namespace quarvel
