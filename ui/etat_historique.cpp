/*
 * Builds the history window's fixed layout on construction: a grid of cells under a title row,
 * page buttons to its right, and a legend, a position label and a row of buttons below. Positions
 * are in design units and follow from a few constants. The column loop carries a running right
 * edge, and the controls declared after it are measured from that edge. No deal is read here, and
 * the rows of deals start hidden.
 */
#include "ui/etat_historique.h"

#include <string>

#include "ui/couleurs.h"
#include "ui/vues.h"

namespace quarvel {

namespace {

constexpr std::int64_t TITRE = 0x00E9BF81, LIGNE = 0x00F0F0F0;
constexpr int GAUCHE = 12, HAUT = 10, HAUTEUR_TITRE = 28, HAUTEUR = 22, ECART = 2;
// One width per column, in the order of TColonneHistorique. A column added without its width would
// get zero, the value that fills the rest of the array.
constexpr std::array<int, NB_COLONNES_HISTORIQUE> largeurs = {136, 86, 86, 130, 86, 100};

std::string NomCellule(int r, int c) { return "celluleHistorique" + std::to_string(r) + "_" + std::to_string(c); }

}  // namespace

TEtatHistorique::TEtatHistorique() {
    nom = "frmHistorique";
    design = {0, 0, 690, 448};
    couleur = 0x00808080;
    int droite = GAUCHE;
    // Columns start at 12, then 12 + 136 + 2 = 150, and so on. After the loop droite is 648, one
    // ECART past the last cell.
    for (int c = 0; c < NB_COLONNES_HISTORIQUE; ++c) {
        const int gauche = droite;
        droite += largeurs[c] + ECART;
        for (int r = 0; r <= NB_LIGNES_HISTORIQUE; ++r) {
            // Row 1 starts at 10 + 28 + 2 = 40 and row 15 at 40 + 14 * 22 = 348. The step of 22
            // includes the gap, so a cell is 20 high.
            const int haut = r == 0 ? HAUT : HAUT + HAUTEUR_TITRE + ECART + (r - 1) * HAUTEUR;
            const TRect g{gauche, haut, largeurs[c], r == 0 ? HAUTEUR_TITRE : HAUTEUR - ECART};
            auto& x = DeclarerControle(controles, cellules[r][c], NomCellule(r, c), TGenre::Panel, g, nullptr);
            x.visible = r == 0;
            x.couleur = r == 0 ? TITRE : LIGNE;
            x.biseau = r == 0 ? TBiseau::Releve : TBiseau::Aucun;
            x.taillePolice = 12;
            x.gras = r == 0;
            x.curseur = TCurseur::Main;
        }
    }
    const int basLignes = HAUT + HAUTEUR_TITRE + ECART + NB_LIGNES_HISTORIQUE * HAUTEUR;
    auto& vide = DeclarerControle(controles, panelHistoriqueVide, "panelHistoriqueVide", TGenre::Label,
                                  {GAUCHE, HAUT + HAUTEUR_TITRE + ECART, droite - GAUCHE - ECART, 120}, nullptr);
    vide.couleurTexte = 0x00FFFFFF;
    vide.taillePolice = 15;
    vide.retourALaLigne = true;
    // 330 / 2 - 2 = 163: the upper button runs from 40 to 203, the lower from 205 to 368, level
    // with the bottom of row 15.
    const int hauteurPage = (basLignes - (HAUT + HAUTEUR_TITRE + ECART)) / 2 - ECART;
    DeclarerBoutonTexte(controles, buttonPageHaut, "buttonPageHaut",
                        {droite + 4, HAUT + HAUTEUR_TITRE + ECART, 26, hauteurPage}, "MS Sans Serif", 14)
        .caption = "\xE2\x96\xB2";  // black up-pointing triangle
    DeclarerBoutonTexte(controles, buttonPageBas, "buttonPageBas",
                        {droite + 4, HAUT + HAUTEUR_TITRE + 2 * ECART + hauteurPage, 26, hauteurPage}, "MS Sans Serif",
                        14)
        .caption = "\xE2\x96\xBC";  // black down-pointing triangle
    auto& legende = DeclarerControle(controles, panelNonComptee, "panelNonComptee", TGenre::Label,
                                     {GAUCHE, basLignes + 4, 480, 20}, nullptr);
    legende.visible = true;
    legende.aGauche = true;
    legende.couleurTexte = 0x00FFFFFF;
    auto& position = DeclarerControle(controles, panelPosition, "panelPosition", TGenre::Label,
                                      {droite - 150, basLignes + 4, 148, 20}, nullptr);
    position.visible = true;
    position.couleurTexte = 0x00FFFFFF;
    // Each button as wide as its longer caption asks, the row as wide as
    // the rows above with the page buttons.
    struct TBouton {
        TControle* c;
        const char* nom;
        int largeur;
    };
    const std::array<TBouton, 5> boutons = {{
        {&buttonScoresHistorique, "buttonScoresHistorique", 126},
        {&buttonPlisHistorique, "buttonPlisHistorique", 140},
        {&buttonMainsHistorique, "buttonMainsHistorique", 140},
        {&buttonRejouerHistorique, "buttonRejouerHistorique", 160},
        {&panelHistoriqueOk, "panelHistoriqueOk", 84},
    }};
    // The widths add up to 650 and the four gaps to 16, so the row ends at 678, the right edge of
    // the page buttons.
    int gauche = GAUCHE;
    for (const TBouton& b : boutons) {
        DeclarerBoutonTexte(controles, *b.c, b.nom, {gauche, basLignes + 34, b.largeur, 32}, "Times New Roman", 13);
        gauche += b.largeur + 4;
    }
    panelHistoriqueOk.caption = "OK";
}

}  // namespace quarvel
