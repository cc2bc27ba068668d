// State of the main window TfrmQuarvel: every control, menu item and timer,
// by the names the game procedures use.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/controles.h"

namespace quarvel {

struct TEtatQuarvel : TFenetre {
    // The window opens maximised.
    bool maximise = true;
    // Full screen, toggled by F11, in place of the maximised window.
    bool pleinEcran = false;

    // The table
    TControle TableRonde;
    std::array<TControle, 5> CadrePreneur;   // [1..4]
    std::array<TControle, 5> CarteTable;     // [1..4]
    std::array<TControle, 7> CarteChien;     // [1..6]
    std::array<TControle, 25> Carte3D;       // [1..24]
    int carteConseillee = 0;                 // the hand slot raised by the card advice, 0 none
    std::array<TControle, 5> PanelDec;       // [1..4]
    std::array<TControle, 5> panelScoreTotal;// [1..4]
    TControle PanelLancement;

    // Bid bar
    TControle BarreEnchere, ButtonPasse, ButtonPrise, ButtonGarde, ButtonGardeSans, ButtonGardeContre, evMaMain;

    // Discard and handful
    TControle PanelConfirmeEcart;
    TControle PanelPoignee, PanelPoigneeSimple, PanelPoigneeDouble, PanelPoigneeTriple, PanelPoigneeAucune;

    // Result of the deal
    TControle PanelResultat, PanelTexteResultat, PanelVoirMains, PanelVoirPlis, PanelScoreDetaille,
        panelRejouerDonne, PanelPanelNewPartie;

    // Running points of the deal in progress
    TControle PanneauScores, nPointsAttaque, nBoutsPreneur, nContrat, nBoutsDefense, nPointsDefense;
    TControle PanelPreneur, PanelEnchere;

    // Deductions panel
    TControle PanelDeductions, PanelInfoDeductions, PanelAtoutMax, Panel21, PanelPetit, PanelExcuse, PanelAtExt;
    TControle ImagePique, ImageCoeur, ImageTrefle, ImageCarreau;
    std::array<std::array<TControle, 5>, 5> celluleHonneur;  // [suit 1..4][1 R, 2 D, 3 C, 4 V]
    std::array<TControle, 5> celluleCompte;                   // [suit 1..4]

    // Tool bar and information bar
    TControle PanelBarreOutils, SBNewGame, SBGameAgain, SBVoirDeductions, SBVoirScoresGlobaux, SBStatistiques, SBAide;
    TControle panelBarreInfo, info;

    // Timers
    TMinuterie TimerEnchere, TimerEntreCarte, TimerTransition;

    // Menu bar, in order
    TMenuItem menuQuarvel, menuNewGame, menuGameAgain, menuInitScores;
    TMenuItem menuLevel, menuDebutant, menuAmateur, menuBon, menuPro, menuExpert, menuOptionNiveauAdaptatif;
    TMenuItem menuVitesses, menuJeuDeLaCarte, menuInstantane, menuRapide, menuNormal, menuLent, menuEscargot,
        menuAttenteEntreChaquePli, menuClickObligatoire, menuUneSeconde, menuDeuxSecondes, menuCinqSecondes;
    TMenuItem menuForce, menuForceNormale, menuForcePrise, menuForceGarde, menuForceGardeSans,
        menuForceGardeContre, menuForceDefense, menuAtLeast;
    TMenuItem menuVoir, menuScoresGlobaux, menuStatistiques, menuConseilEnch, menuConseilCarte, menuPointsPartieEnCours, menuDeductions,
        menuBarreOutils, menuBarreInfo;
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

private:
    std::vector<std::unique_ptr<TMenuItem>> separateurs_;
};

}  // namespace quarvel
