/*
 * Builds the score sheet window as a fixed table of panels, its rows running from the points made
 * down to the final score. One lambda makes a raised, visible panel, and three others call it to
 * place a value, an operator or a wrapped label in its own column. Each returns the control, so a
 * row that needs another colour, caption or place changes it after the call. The figures start
 * empty, except the constants 10 and 25.
 */
#include "ui/etat_score_detaille.h"

#include <array>
#include <string>
#include "ui/couleurs.h"
#include "ui/disposition.h"
#include "ui/vues.h"

namespace quarvel {

namespace {
constexpr std::int64_t VALEUR = 0x00E2E27E, DONNEE = 0x00E9BF81, PETIT = 0x00BEF277, POIGNEE = 0x009EE783,
                       FINAL = 0x008080FF, OPERATEUR = 0x0094EBEB;
// Left edges of the three columns. An operator 36 wide ends at 136 and a value 99 wide at 245, so
// neither reaches the next column.
constexpr int OP = 100, VAL = 146, LIB = 250;
}  // namespace

TEtatScoreDetaille::TEtatScoreDetaille() {
    nom = "frmScoreDetaille";
    design = {0, 0, 634, 508};
    couleur = 0x00808080;
    auto panneau = [this](TControle& c, const char* n, TRect g, std::int64_t fond, const char* texte = "",
                          int taille = 27) -> TControle& {
        auto& x = DeclarerControle(controles, c, n, TGenre::Panel, g, nullptr);
        x.visible = true;
        x.couleur = fond;
        x.caption = texte;
        x.police = "Times New Roman";
        x.taillePolice = taille;
        x.biseau = TBiseau::Releve;
        return x;
    };
    auto valeur = [&](TControle& c, const char* n, int haut, std::int64_t fond = VALEUR) -> TControle& {
        return panneau(c, n, {VAL, haut, 99, 40}, fond);
    };
    // gauche leaves the OP column only on the row at 322, where two panels stand before the equals
    // sign: at 17 and 59 they end at 53 and 95, short of 100.
    auto operateur = [&](TControle& c, const char* n, int haut, const char* texte, std::int64_t fond = OPERATEUR,
                         int gauche = OP) -> TControle& {
        return panneau(c, n, {gauche, haut, 36, 40}, fond, texte);
    };
    auto libelle = [&](TControle& c, const char* n, int haut, int hauteur = 40) -> TControle& {
        auto& x = panneau(c, n, {LIB, haut, 130, hauteur}, ARGENT, "", 16);
        x.retourALaLigne = true;
        return x;
    };

    valeur(panelPointsRealises, "panelPointsRealises", 12);
    libelle(panelPoints, "panelPoints", 12);
    operateur(panelMoins, "panelMoins", 57, "-");
    valeur(panelContrat, "panelContrat", 57, DONNEE);
    libelle(panelDefContrat, "panelDefContrat", 57);
    operateur(panelEgal1, "panelEgal1", 103, "=");
    valeur(panelAuDessusContrat, "panelAuDessusContrat", 103);
    operateur(panelSensPrimePetit, "panelSensPrimePetit", 148, "+", PETIT);
    valeur(panelPrimePetit, "panelPrimePetit", 148, PETIT).caption = "10";
    // At 85 high the label spans two rows: from 148 it ends at 233, just above the row at 234. The
    // colour set after the call replaces the ARGENT given by libelle.
    libelle(panelDefPrimePetit, "panelDefPrimePetit", 148, 85).couleur = PETIT;
    operateur(panelEgal2, "panelEgal2", 191, "=");
    valeur(panelScoreApresPetit, "panelScoreApresPetit", 191);
    operateur(panelSigneGain, "panelSigneGain", 234, "+");
    valeur(panelConstContrat, "panelConstContrat", 234, ARGENT).caption = "25";
    operateur(panelEgal3, "panelEgal3", 277, "=");
    valeur(panelScoreTmp, "panelScoreTmp", 277);
    operateur(panelX, "panelX", 322, "X", OPERATEUR, 17);
    operateur(panelCoefficientEnchere, "panelCoefficientEnchere", 322, "", DONNEE, 59);
    operateur(panelEgal4, "panelEgal4", 322, "=");
    valeur(panelScoreApresEnchere, "panelScoreApresEnchere", 322);
    operateur(panelSensPoignee, "panelSensPoignee", 366, "+", POIGNEE);
    valeur(panelValeurPoignee, "panelValeurPoignee", 366, POIGNEE);
    libelle(panelDefPrimePoignee, "panelDefPrimePoignee", 366, 85).couleur = POIGNEE;
    operateur(panelEgal5, "panelEgal5", 411, "=");
    valeur(panelScoreApresPoignee, "panelScoreApresPoignee", 411);
    panneau(panelX3, "panelX3", {17, 454, 120, 40}, OPERATEUR, "X 3 =");
    panneau(panelScoreFinalPreneur, "panelScoreFinalPreneur", {147, 454, 99, 40}, FINAL);

    // libelle places its panel in the label column, 130 wide, so the two right-hand labels are
    // moved to 498 after the call and narrowed to 120 by the loop below, to line up with the
    // panels under them.
    libelle(panelDefNbBouts, "panelDefNbBouts", 14).design.gauche = 498;
    panneau(panelNbBouts, "panelNbBouts", {498, 56, 120, 40}, DONNEE);
    libelle(panelPreneur, "panelPreneur", 146).design.gauche = 498;
    panneau(cardinalPreneur, "cardinalPreneur", {498, 188, 120, 40}, DONNEE, "", 21);
    for (TControle* c : {&panelDefNbBouts, &panelPreneur}) c->design.largeur = 120;

    DeclarerBoutonCouleur(controles, SBColor, {542, 310, 22, 22});
    DeclarerBoutonTexte(controles, buttonImprimer, "buttonImprimer", {484, 410, 136, 33}, "Times New Roman", 19);
    DeclarerBoutonTexte(controles, panelFeuilleScore, "panelFeuilleScore", {484, 460, 136, 33}, "Times New Roman", 19)
        .caption = "OK";
}

}  // namespace quarvel
