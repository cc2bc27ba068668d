// State of the main window TfrmQuarvel: every control, menu item and timer,
// by the names the game procedures use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/cartes.h"
#include "ui/controles.h"

namespace quarvel {

struct TEtatQuarvel : TFenetre {
    // The window opens maximised.
    bool maximise = true;
    // Full screen, toggled by F11, in place of the maximised window.
    bool pleinEcran = false;

    // The table
    TControle TableRonde;
    std::array<TControle, 5> CadrePreneur;  // [1..4]
    std::array<TControle, 5> CarteTable;    // [1..4]
    // The cards of a trick gliding to its winner as the table is cleared,
    // until TimerRamassage says they are gone.
    std::array<TControle, 5> CarteRamassee;                 // [1..4]
    std::array<TControle, NB_CARTES_CHIEN + 1> CarteChien;  // [1..6]
    std::array<TControle, NB_CARTES_RANGEE + 1> Carte3D;    // [1..24]
    int carteConseillee = 0;                                // the hand slot raised by the card advice, 0 none
    // At Expert, the bid the advice button makes once Expert has thought it
    // over; -1 while it thinks, or below Expert, where the evaluation advises.
    std::int32_t enchereConseillee = -1;
    // What the advice of the moment was asked with: switched on or not, at
    // Expert or below, the advice button shown or not; a change of any
    // shows it anew.
    bool conseilActif = false, conseilExpert = false, conseilBouton = false;
    std::array<TControle, 5> PanelDec;         // [1..4]
    std::array<TControle, 5> panelScoreTotal;  // [1..4]
    TControle PanelLancement;

    // Bid bar
    TControle BarreEnchere, ButtonPasse, ButtonPrise, ButtonGarde, ButtonGardeSans, ButtonGardeContre, evMaMain;

    // Discard and handful
    TControle PanelConfirmeEcart;
    TControle PanelPoignee, PanelPoigneeSimple, PanelPoigneeDouble, PanelPoigneeTriple, PanelPoigneeAucune;

    // Result of the deal
    TControle PanelResultat, PanelTexteResultat, PanelVoirMains, PanelVoirPlis, PanelScoreDetaille, panelRejouerDonne,
        PanelPanelNewPartie;

    // Running points of the deal in progress
    TControle PanneauScores, nPointsAttaque, nBoutsPreneur, nContrat, nBoutsDefense, nPointsDefense;
    TControle PanelPreneur, PanelEnchere;

    // Deductions panel
    TControle PanelDeductions, PanelInfoDeductions, PanelAtoutMax, Panel21, PanelPetit, PanelExcuse, PanelAtExt;
    TControle ImagePique, ImageCoeur, ImageTrefle, ImageCarreau;
    std::array<std::array<TControle, 5>, 5> celluleHonneur;  // [suit 1..4][1 R, 2 D, 3 C, 4 V]
    std::array<TControle, 5> celluleCompte;                  // [suit 1..4]

    // Tool bar and information bar
    TControle PanelBarreOutils, SBNewGame, SBGameAgain, SBAnnulerCoup, SBVoirDeductions, SBVoirScoresGlobaux,
        SBStatistiques, SBAide;
    TControle panelBarreInfo, info;

    // Timers
    TMinuterie TimerEnchere, TimerEntreCarte, TimerTransition;
    TMinuterie TimerReflexion;  // a computer seat thinks longer than the pace's wait
    TMinuterie TimerRamassage;  // the end of the trick's glide to its winner
    // Where the card being played was let go when dragged onto the table,
    // from which it glides to its place; empty for a card clicked.
    TRect origineDepot;

    // Menu bar, in order
    TMenuItem menuQuarvel, menuNewGame, menuGameAgain, menuAnnulerCoup, menuInitScores;
    TMenuItem menuLevel, menuDebutant, menuAmateur, menuBon, menuPro, menuExpert, menuOptionNiveauAdaptatif;
    TMenuItem menuVitesses, menuJeuDeLaCarte, menuInstantane, menuRapide, menuNormal, menuLent, menuEscargot,
        menuAttenteEntreChaquePli, menuClickObligatoire, menuUneSeconde, menuDeuxSecondes, menuCinqSecondes;
    TMenuItem menuForce, menuForceNormale, menuForcePrise, menuForceGarde, menuForceGardeSans, menuForceGardeContre,
        menuForceDefense, menuAtLeast;
    TMenuItem menuVoir, menuScoresGlobaux, menuStatistiques, menuHistorique, menuConseilEnch, menuConseilCarte,
        menuPointsPartieEnCours, menuDeductions, menuBarreOutils, menuBarreInfo;
    TMenuItem menuOptions, menuProposerPoignee, menuPreviousTrick, menuCouleurFondEcran, menuCouleurTableRonde;
    TMenuItem menuAide, menuSommaire, menuApropos;
    TMenuItem menuQuit;

    // The top-level menus in order.
    std::vector<TMenuItem*> barreMenus;

    // Spacing computed with the layout (hand, dog, discard).
    int gaucheMain = 0, pasMain = 0, hautMain = 0;
    int largeurCarte = 0, hauteurCarte = 0;

    TEtatQuarvel();
    TMenuItem* Menu(const std::string& nom);
    // The take-back's menu item and tool-bar arrow, enabled or not.
    void MontrerAnnulerCoup(bool possible);

private:
    std::vector<std::unique_ptr<TMenuItem>> separateurs_;
};

// A control of the main window declared by a table row: the member, its
// name and its design rectangle, together so they cannot drift apart; the
// picture, for the rows that carry one.
struct TLigneControle {
    TControle TEtatQuarvel::*membre;
    const char* nom;
    TRect design;
    const char* image = "";
};

// The bid buttons, in bid order PASSE .. GARDE CONTRE, on the bid bar.
inline constexpr std::array<TLigneControle, 5> boutonsEnchere = {{
    {&TEtatQuarvel::ButtonPasse, "ButtonPasse", {5, 5, 110, 21}},
    {&TEtatQuarvel::ButtonPrise, "ButtonPrise", {117, 5, 110, 21}},
    {&TEtatQuarvel::ButtonGarde, "ButtonGarde", {229, 5, 110, 21}},
    {&TEtatQuarvel::ButtonGardeSans, "ButtonGardeSans", {341, 5, 110, 21}},
    {&TEtatQuarvel::ButtonGardeContre, "ButtonGardeContre", {453, 5, 110, 21}},
}};
// The handful offer: simple, double, triple, then none.
inline constexpr std::array<TLigneControle, 4> boutonsPoignee = {{
    {&TEtatQuarvel::PanelPoigneeSimple, "PanelPoigneeSimple", {7, 9, 156, 34}},
    {&TEtatQuarvel::PanelPoigneeDouble, "PanelPoigneeDouble", {7, 49, 156, 34}},
    {&TEtatQuarvel::PanelPoigneeTriple, "PanelPoigneeTriple", {7, 89, 156, 34}},
    {&TEtatQuarvel::PanelPoigneeAucune, "PanelPoigneeAucune", {7, 129, 156, 34}},
}};
// The result panel's buttons, left to right.
inline constexpr std::array<TLigneControle, 5> boutonsResultat = {{
    {&TEtatQuarvel::PanelVoirMains, "PanelVoirMains", {4, 88, 150, 25}},
    {&TEtatQuarvel::PanelVoirPlis, "PanelVoirPlis", {156, 88, 150, 25}},
    {&TEtatQuarvel::PanelScoreDetaille, "PanelScoreDetaille", {309, 88, 150, 25}},
    {&TEtatQuarvel::panelRejouerDonne, "panelRejouerDonne", {462, 88, 155, 25}},
    {&TEtatQuarvel::PanelPanelNewPartie, "PanelPanelNewPartie", {620, 88, 167, 25}},
}};
// The suit pictures of the deductions panel, spades to diamonds.
inline constexpr std::array<TLigneControle, 4> imagesCouleurs = {{
    {&TEtatQuarvel::ImagePique, "ImagePique", {7, 54, 30, 30}, "suit_pique"},
    {&TEtatQuarvel::ImageCoeur, "ImageCoeur", {39, 54, 30, 30}, "suit_coeur"},
    {&TEtatQuarvel::ImageTrefle, "ImageTrefle", {71, 54, 30, 30}, "suit_trefle"},
    {&TEtatQuarvel::ImageCarreau, "ImageCarreau", {103, 54, 30, 30}, "suit_carreau"},
}};
// The controls of such a list, in its order.
template <std::size_t N> std::vector<TControle*> Membres(TEtatQuarvel& f, const std::array<TLigneControle, N>& liste) {
    std::vector<TControle*> v;
    v.reserve(N);
    for (const TLigneControle& l : liste) v.push_back(&(f.*l.membre));
    return v;
}

// The tool bar, top to bottom.
inline constexpr std::array<TLigneControle, 7> boutonsOutils = {{
    {&TEtatQuarvel::SBNewGame, "SBNewGame", {5, 4, 22, 22}, "sb_newgame"},
    {&TEtatQuarvel::SBGameAgain, "SBGameAgain", {5, 26, 22, 22}, "sb_gameagain"},
    {&TEtatQuarvel::SBAnnulerCoup, "SBAnnulerCoup", {5, 48, 22, 22}, "sb_annuler"},
    {&TEtatQuarvel::SBVoirDeductions, "SBVoirDeductions", {5, 70, 22, 22}},
    {&TEtatQuarvel::SBVoirScoresGlobaux, "SBVoirScoresGlobaux", {5, 92, 22, 22}, "sb_scores"},
    {&TEtatQuarvel::SBStatistiques, "SBStatistiques", {5, 114, 22, 22}, "sb_stats"},
    {&TEtatQuarvel::SBAide, "SBAide", {5, 136, 22, 22}, "sb_aide"},
}};

}  // namespace quarvel
