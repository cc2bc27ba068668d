/*
 * Lays out the statistics window from top to bottom: a grid of panels whose place and look follow
 * from row and column, then the score chart, then three buttons. It also names the window's one
 * timer and lists it in minuteries.
 */
#include "ui/etat_statistiques.h"

#include <string>

#include "ui/couleurs.h"
#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

namespace {

constexpr std::int64_t TITRE = 0x00E9BF81, NIVEAU = 0x0094EBEB, TOTAL = 0x00E2E27E;
constexpr int GAUCHE = 12, LARGEUR_NIVEAU = 110, LARGEUR = 64, HAUT = 10, HAUTEUR_TITRE = 44, HAUTEUR = 22;

std::string NomCellule(int r, int c) { return "celluleStats" + std::to_string(r) + "_" + std::to_string(c); }

}  // namespace

TEtatStatistiques::TEtatStatistiques() {
    nom = "frmStatistiques";
    design = {0, 0, 640, 490};
    couleur = 0x00808080;
    for (int r = 0; r < NB_NIVEAUX + 2; ++r)
        for (int c = 0; c < NB_COLONNES_STATS; ++c) {
            // The level column is wider than the others, so the figures count from its right edge:
            // column 1 starts at 12 + 110 + 2 = 124 and column 8 at 124 + 7 * 64 = 572, ending at
            // 634 in a window 640 wide.
            const int gauche = c == 0 ? GAUCHE : GAUCHE + LARGEUR_NIVEAU + 2 + (c - 1) * LARGEUR;
            const int haut = r == 0 ? HAUT : HAUT + HAUTEUR_TITRE + 2 + (r - 1) * HAUTEUR;
            const TRect g{gauche, haut, c == 0 ? LARGEUR_NIVEAU : LARGEUR - 2, r == 0 ? HAUTEUR_TITRE : HAUTEUR - 2};
            auto& x = DeclarerControle(controles, cellules[r][c], NomCellule(r, c), TGenre::Panel, g, nullptr);
            x.visible = !(r == 0 && c == 0);
            // The order of the tests matters: the first column is tried before the last row, so
            // the name cell of the totals row keeps the NIVEAU colour and only its figures take
            // TOTAL.
            x.couleur = r == 0 ? TITRE : c == 0 ? NIVEAU : r == NB_NIVEAUX + 1 ? TOTAL : ARGENT;
            x.biseau = TBiseau::Releve;
            x.taillePolice = r == 0 ? 11 : 13;
            x.retourALaLigne = r == 0;
            x.gras = r == 0 || c == 0 || r == NB_NIVEAUX + 1;
        }
    auto& k = DeclarerControle(controles, courbeScore, "courbeScore", TGenre::Courbe, {GAUCHE, 196, 616, 236}, nullptr);
    k.visible = true;
    k.couleur = 0x00FFFFFF;
    k.couleurTexte = 0x00800000;
    k.taillePolice = 12;
    DeclarerBoutonTexte(controles, buttonImprimerStats, "buttonImprimerStats", {GAUCHE, 446, 170, 32},
                        "Times New Roman", 17);
    DeclarerBoutonTexte(controles, buttonRemettreAZero, "buttonRemettreAZero", {235, 446, 170, 32}, "Times New Roman",
                        17);
    DeclarerBoutonTexte(controles, panelStatsOk, "panelStatsOk", {458, 446, 170, 32}, "Times New Roman", 17).caption =
        "OK";
    TimerApresLangue.nom = "TimerApresLangue";
    TimerApresLangue.intervalle = 1;
    // The list holds the address of a member, so it is valid only while this object stays in
    // place.
    minuteries = {&TimerApresLangue};
}

}  // namespace quarvel
