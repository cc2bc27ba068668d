/*
 * Builds the main window's starting state: table, cards, panels, tool bar, timers and menus, with
 * what cannot be used before the first deal greyed out. The constructor declares a panel before
 * the controls it holds, and gives a group its common look in a loop or lambda before changing
 * single members, so those changes must stay after it. Several groups of buttons come from tables
 * that pair a member pointer with a name and a design rectangle. Timers, menu items and the menu
 * bar are linked by raw pointers to members of this same object, so a copied window would still
 * point into the old one. Afterwards Menu finds an item by name, and MontrerAnnulerCoup switches
 * the two undo controls together.
 */
#include "ui/etat_quarvel.h"

#include "ui/couleurs.h"

namespace quarvel {

namespace {
// Seat colours of the bid bubbles, running-score panels and taker frames.
constexpr std::array<std::int64_t, 5> couleurSiege = {0, 0x00F3D79C, 0x00EFD2FD, 0x0093FDF0, 0x00A8FBAE};
}  // namespace

TEtatQuarvel::TEtatQuarvel() {
    nom = "frmQuarvel";
    couleur = 0x00404000;
    design = {0, 0, 800, 534};
    // Inside this lambda nom and design are the control's own and hide the window's members of the
    // same names. Without a parent the control is placed directly on the window.
    auto ajouter = [this](TControle& c, const std::string& nom, TGenre genre, TRect design,
                          TControle* parent = nullptr) -> TControle& {
        return DeclarerControle(controles, c, nom, genre, design, parent);
    };
    // Card places by seat: bottom, right, top, left. Entry 0 is a filler so that the seat number
    // is the index.
    const std::array<TRect, 5> placeTable = {
        TRect{}, {347, 179, 90, 150}, {446, 94, 90, 150}, {347, 20, 90, 150}, {246, 94, 90, 150}};

    ajouter(TableRonde, "TableRonde", TGenre::Ellipse, {215, 6, 352, 341}).couleur = 0x00008000;
    // The frame sticks out 5 on each side of the 90 x 150 card. Seat 1's card at 347, 179 gives a
    // frame at 342, 174 of 100 x 160.
    for (int s = 1; s <= 4; ++s)
        ajouter(CadrePreneur[s], "CadrePreneur" + std::to_string(s), TGenre::Rectangle,
                {placeTable[s].gauche - 5, placeTable[s].haut - 5, 100, 160})
            .couleur = couleurSiege[s];
    for (int s = 1; s <= 4; ++s) ajouter(CarteTable[s], "CarteTable" + std::to_string(s), TGenre::Image, placeTable[s]);
    // These images lie exactly over the CarteTable ones, seat for seat, as both take their
    // rectangle from placeTable.
    for (int s = 1; s <= 4; ++s)
        ajouter(CarteRamassee[s], "CarteRamassee" + std::to_string(s), TGenre::Image, placeTable[s]);
    // The dog's cards have only a size here; the corner 0, 0 is a placeholder until they are laid
    // out.
    for (int d = 1; d <= NB_CARTES_CHIEN; ++d)
        ajouter(CarteChien[d], "CarteChien" + std::to_string(d), TGenre::Image, {0, 0, 90, 150});
    for (int k = 1; k <= NB_CARTES_RANGEE; ++k) {
        auto& c = ajouter(Carte3D[k], "Carte3D" + std::to_string(k), TGenre::Image, {0, 0, 90, 150});
        // The row starts disabled and its cursor says so. Code that enables a card has to change
        // the cursor as well, since they are separate fields.
        c.curseur = TCurseur::NonAutorise;
        c.enabled = false;
        c.traversableInactif = true;
    }
    // The bubbles, like the score panels below, share the seat colours with the taker frames. They
    // get a size here but no position yet.
    for (int s = 1; s <= 4; ++s) {
        auto& c = ajouter(PanelDec[s], "PanelDec" + std::to_string(s), TGenre::Panel, {0, 0, 180, 50});
        c.couleur = couleurSiege[s];
        c.police = "Times New Roman";
        c.taillePolice = 13;
        c.biseau = TBiseau::Creux;
    }
    for (int s = 1; s <= 4; ++s) {
        auto& c = ajouter(panelScoreTotal[s], "panelScoreTotal" + std::to_string(s), TGenre::Panel, {0, 0, 173, 43});
        c.couleur = couleurSiege[s];
        c.police = "Times New Roman";
        c.taillePolice = 21;
        c.curseur = TCurseur::Main;
    }

    ajouter(BarreEnchere, "BarreEnchere", TGenre::Panel, {108, 282, 567, 58}).couleur = 0x00804000;
    {
        // Each table entry names a member of this class, and this->*l.membre turns it into this
        // window's own control. The rectangles are relative to BarreEnchere.
        for (const auto& l : boutonsEnchere)
            ajouter(this->*l.membre, l.nom, TGenre::Bouton, l.design, &BarreEnchere).visible = true;
        ajouter(evMaMain, "evMaMain", TGenre::Bouton, {5, 28, 558, 26}, &BarreEnchere).visible = true;
    }
    // Its rectangle lies within that of BarreEnchere, 299 to 485 inside 108 to 675 and 296 to 325
    // inside 282 to 340, yet its parent is the window. It can therefore be shown without the bar.
    ajouter(PanelConfirmeEcart, "PanelConfirmeEcart", TGenre::Bouton, {299, 296, 186, 29}).curseur = TCurseur::Main;

    {
        auto& p = ajouter(PanelPoignee, "PanelPoignee", TGenre::Panel, {313, 200, 168, 170});
        p.couleur = 0x00808000;
        p.biseau = TBiseau::Creux;
        // These choices are panels, not TGenre::Bouton controls, so the raised bevel and the hand
        // cursor that make them look clickable are set by hand.
        for (const auto& l : boutonsPoignee) {
            auto& b = ajouter(this->*l.membre, l.nom, TGenre::Panel, l.design, &PanelPoignee);
            b.visible = true;
            b.biseau = TBiseau::Releve;
            b.couleur = ARGENT;
            b.curseur = TCurseur::Main;
        }
    }

    {
        // The panel ends at 381 + 118 = 499, just above the information bar at 506. The text
        // inside stops at 83, which leaves the last 35 for the buttons.
        auto& r = ajouter(PanelResultat, "PanelResultat", TGenre::Panel, {2, 381, 793, 118});
        r.couleur = 0x00804000;
        r.couleurTexte = JAUNE;
        r.police = "Times New Roman";
        r.taillePolice = 13;
        auto& t = ajouter(PanelTexteResultat, "PanelTexteResultat", TGenre::Label, {6, 5, 781, 78}, &PanelResultat);
        t.visible = true;
        t.couleur = 0x00E4DABA;
        t.couleurTexte = 0x00804000;
        t.police = "Times New Roman";
        t.taillePolice = 27;
        t.retourALaLigne = true;
        for (const auto& l : boutonsResultat) {
            auto& b = ajouter(this->*l.membre, l.nom, TGenre::Bouton, l.design, &PanelResultat);
            b.visible = true;
            b.police = "Times New Roman";
            b.taillePolice = 13;
            b.gras = true;
            b.curseur = TCurseur::Main;
        }
        // Set after the loop, which gives its buttons size 13 and would overwrite a larger size
        // set earlier.
        PanelPanelNewPartie.taillePolice = 16;
        PanelPanelNewPartie.couleurTexte = 0x008080FF;
        // The review windows do not exist yet: their buttons show greyed
        // rather than do nothing when clicked.
        for (TControle* vue : {&PanelVoirMains, &PanelVoirPlis, &PanelScoreDetaille}) {
            // Disabling does not touch the cursor, so the hand given in the loop above is taken
            // back too.
            vue->enabled = false;
            vue->curseur = TCurseur::Defaut;
        }
    }

    {
        auto& p = ajouter(PanneauScores, "PanneauScores", TGenre::Panel, {730, 4, 63, 149});
        p.couleur = 0x00408000;
        // Gives the five cells their common look. It captures by reference, which is sound because
        // it is called only within this block.
        auto point = [&](TControle& c, const char* nom, TRect g, int taille) {
            auto& x = ajouter(c, nom, TGenre::Panel, g, &PanneauScores);
            x.visible = true;
            x.couleur = ARGENT;
            x.police = "Times New Roman";
            x.taillePolice = taille;
            x.biseau = TBiseau::Creux;
        };
        point(nPointsAttaque, "nPointsAttaque", {13, 5, 35, 27}, 19);
        point(nBoutsPreneur, "nBoutsPreneur", {20, 34, 21, 20}, 11);
        point(nContrat, "nContrat", {5, 60, 53, 28}, 27);
        // The contract cell departs from the look that point has just given it, so these two lines
        // must follow the call.
        nContrat.couleur = 0x00BAF788;
        nContrat.biseau = TBiseau::DoubleCreux;
        point(nBoutsDefense, "nBoutsDefense", {21, 94, 21, 20}, 11);
        point(nPointsDefense, "nPointsDefense", {15, 116, 35, 26}, 19);
    }
    // Comparing addresses picks the name and place of each panel. They sit side by side: 518 + 75
    // = 593, then 596 to 726, short of PanneauScores at 730.
    for (auto* c : {&PanelPreneur, &PanelEnchere}) {
        ajouter(*c, c == &PanelPreneur ? "PanelPreneur" : "PanelEnchere", TGenre::Panel,
                c == &PanelPreneur ? TRect{518, 5, 75, 18} : TRect{596, 5, 130, 18});
        c->couleur = 0x00EDB785;
        c->gras = true;
    }

    {
        auto& d = ajouter(PanelDeductions, "PanelDeductions", TGenre::Panel, {3, 5, 140, 260});
        d.couleur = 0x00408000;
        // Makes one cell of the panel. Visibility is a parameter because some cells are shown from
        // the start and others wait for something to report.
        auto cellule = [&](TControle& c, const char* nom, TRect g, std::int64_t couleur, int taille,
                           const char* caption, bool visible) {
            auto& x = ajouter(c, nom, TGenre::Panel, g, &PanelDeductions);
            x.couleur = couleur;
            x.police = "Times New Roman";
            x.taillePolice = taille;
            x.gras = true;
            x.caption = caption;
            x.visible = visible;
            x.biseau = TBiseau::Creux;
        };
        cellule(PanelInfoDeductions, "PanelInfoDeductions", {4, 5, 132, 21}, 0x0094CD6D, 11, "", true);
        // Undoes the Times New Roman and the bold that cellule gives, for this line of text only.
        PanelInfoDeductions.police = "MS Sans Serif";
        PanelInfoDeductions.gras = false;
        cellule(PanelAtoutMax, "PanelAtoutMax", {4, 29, 23, 21}, 0x00FF8080, 16, "", true);
        // The three cells with a fixed caption, 21, 1 and Exc, start hidden, so showing one is the
        // message. The cells at either end start visible but blank, and it is their caption that
        // changes.
        cellule(Panel21, "Panel21", {30, 29, 25, 21}, 0x0089C5F5, 16, "21", false);
        cellule(PanelPetit, "PanelPetit", {57, 29, 25, 21}, 0x0089C5F5, 16, "1", false);
        cellule(PanelExcuse, "PanelExcuse", {84, 29, 25, 21}, 0x0089C5F5, 13, "Exc", false);
        cellule(PanelAtExt, "PanelAtExt", {111, 29, 24, 21}, 0x00FF8080, 16, "", true);
        for (const auto& l : imagesCouleurs) {
            auto& im = ajouter(this->*l.membre, l.nom, TGenre::Image, l.design, &PanelDeductions);
            im.visible = true;
            im.image = l.image;
        }
        // The honour and count cells are made at run time under each suit
        // picture; their geometry comes with the layout.
        static const char* const initiales[] = {"", "R", "D", "C", "V"};
        // k is the suit and j the honour, both from 1. The captions are the French initials of
        // king, queen, knight and jack, with an empty entry 0 to keep j as the index.
        for (int k = 1; k <= 4; ++k) {
            for (int j = 1; j <= 4; ++j) {
                // Suit 3, honour 2 becomes celluleHonneur32 with caption D. Two digits without a
                // separator stay unambiguous as long as both indices are below 10.
                auto& c =
                    ajouter(celluleHonneur[k][j], std::string("celluleHonneur") + std::to_string(k) + std::to_string(j),
                            TGenre::Panel, {}, &PanelDeductions);
                c.couleur = ARGENT;
                c.taillePolice = 12;
                c.caption = initiales[j];
                c.biseau = TBiseau::Creux;
            }
            auto& n =
                ajouter(celluleCompte[k], "celluleCompte" + std::to_string(k), TGenre::Panel, {}, &PanelDeductions);
            n.couleur = 0x009FE485;
            n.taillePolice = 12;
            n.biseau = TBiseau::Creux;
            // The count cell is visible from the start, while the honour cells above are not
            // switched on here.
            n.visible = true;
        }
    }

    {
        auto& b = ajouter(PanelBarreOutils, "PanelBarreOutils", TGenre::Panel, {746, 160, 31, 163});
        b.couleur = ARGENT;
        b.biseau = TBiseau::Releve;
        // Tool buttons carry a picture from the table. The changes to single buttons below rely on
        // this loop having run.
        for (const auto& l : boutonsOutils) {
            auto& x = ajouter(this->*l.membre, l.nom, TGenre::BoutonOutil, l.design, &PanelBarreOutils);
            x.visible = true;
            x.image = l.image;
            x.curseur = TCurseur::Main;
        }
        // Greyed together with its menu twin menuGameAgain further down; the two have separate
        // enabled fields and must be changed as a pair.
        SBGameAgain.enabled = false;
        // The running scores stand around the table, which the start
        // button covers: they come with the first deal.
        SBVoirScoresGlobaux.enabled = false;
        SBVoirDeductions.caption = "\xCE\x94";  // capital delta
        SBVoirDeductions.gras = true;
        SBVoirDeductions.taillePolice = 16;
    }

    // Placed on the window itself, from 205 to 576 across, wider than the round table beneath it
    // (215 to 567).
    ajouter(PanelLancement, "PanelLancement", TGenre::Bouton, {205, 106, 371, 127});
    PanelLancement.visible = true;
    PanelLancement.police = "Times New Roman";
    PanelLancement.taillePolice = 21;
    PanelLancement.curseur = TCurseur::Main;
    // The two escaped bytes are an a with a grave accent in UTF-8. The space right after them
    // matters: a hex escape swallows any hex digit that follows it.
    PanelLancement.caption = "Cliquez ici pour commencer \xC3\xA0 jouer !";

    {
        auto& b = ajouter(panelBarreInfo, "panelBarreInfo", TGenre::Panel, {0, 506, 800, 28});
        // The bar's design already touches the bottom edge, 506 + 28 = 534, the height of the
        // window's design.
        b.alignBas = true;
        b.biseau = TBiseau::Creux;
        b.couleur = ARGENT;
        auto& i = ajouter(info, "info", TGenre::Label, {2, 2, 795, 23}, &panelBarreInfo);
        i.visible = true;
        i.police = "Comic Sans MS";
        i.taillePolice = 15;
        i.gras = true;
        i.couleurTexte = BLEU;
        i.couleur = ARGENT;
        i.retourALaLigne = true;
    }

    // Timers
    TimerEnchere.nom = "TimerEnchere";
    // The only interval fixed here; the other four timers are just named.
    TimerEnchere.intervalle = 10;
    TimerEntreCarte.nom = "TimerEntreCarte";
    TimerTransition.nom = "TimerTransition";
    TimerReflexion.nom = "TimerReflexion";
    TimerRamassage.nom = "TimerRamassage";
    // The list holds addresses of members and owns nothing. A new timer has to be added here to be
    // reached through it.
    minuteries = {&TimerEnchere, &TimerEntreCarte, &TimerTransition, &TimerReflexion, &TimerRamassage};

    // Menu bar
    auto item = [](TMenuItem& m, const char* nom, const char* raccourci = "", int groupe = 0) -> TMenuItem& {
        m.nom = nom;
        m.raccourci = raccourci;
        m.groupeRadio = groupe;
        return m;
    };
    // Separators have no member of their own, so separateurs_ owns them. Each is allocated
    // separately, so the pointer handed out stays valid when the vector grows.
    auto regle = [this]() -> TMenuItem* {
        separateurs_.push_back(std::make_unique<TMenuItem>());
        separateurs_.back()->nom = "-";
        return separateurs_.back().get();
    };
    item(menuQuarvel, "menuQuarvel").enfants = {
        &item(menuNewGame, "menuNewGame", "F2"), &item(menuGameAgain, "menuGameAgain", "F3"),
        &item(menuAnnulerCoup, "menuAnnulerCoup", "Ctrl+Z"), regle(), &item(menuInitScores, "menuInitScores", "F4")};
    menuGameAgain.enabled = false;
    // Nothing to take back before the user's first move.
    MontrerAnnulerCoup(false);
    // Items with the same group number are alternatives: 1 for the level, 2 for the speed of play,
    // 3 for the wait between tricks, 4 for the forced contract. The adaptive level has no group,
    // so it is independent of the five levels.
    item(menuLevel, "menuLevel").enfants = {&item(menuDebutant, "menuDebutant", "", 1),
                                            &item(menuAmateur, "menuAmateur", "", 1),
                                            &item(menuBon, "menuBon", "", 1),
                                            &item(menuPro, "menuPro", "", 1),
                                            &item(menuExpert, "menuExpert", "", 1),
                                            regle(),
                                            &item(menuOptionNiveauAdaptatif, "menuOptionNiveauAdaptatif")};
    item(menuJeuDeLaCarte, "menuJeuDeLaCarte").enfants = {
        &item(menuInstantane, "menuInstantane", "", 2), &item(menuRapide, "menuRapide", "", 2),
        &item(menuNormal, "menuNormal", "", 2), &item(menuLent, "menuLent", "", 2),
        &item(menuEscargot, "menuEscargot", "", 2)};
    // The separator only divides the list to the eye: the item above it is in group 3 with the
    // three delays below.
    item(menuAttenteEntreChaquePli, "menuAttenteEntreChaquePli").enfants = {
        &item(menuClickObligatoire, "menuClickObligatoire", "", 3), regle(),
        &item(menuUneSeconde, "menuUneSeconde", "", 3), &item(menuDeuxSecondes, "menuDeuxSecondes", "", 3),
        &item(menuCinqSecondes, "menuCinqSecondes", "", 3)};
    // Both submenus were named and filled just above, so only their addresses are needed here.
    item(menuVitesses, "menuVitesses").enfants = {&menuJeuDeLaCarte, &menuAttenteEntreChaquePli};
    item(menuForce, "menuForce").enfants = {&item(menuForceNormale, "menuForceNormale", "", 4),
                                            regle(),
                                            &item(menuForcePrise, "menuForcePrise", "", 4),
                                            &item(menuForceGarde, "menuForceGarde", "", 4),
                                            &item(menuForceGardeSans, "menuForceGardeSans", "", 4),
                                            &item(menuForceGardeContre, "menuForceGardeContre", "", 4),
                                            regle(),
                                            &item(menuForceDefense, "menuForceDefense", "", 4),
                                            regle(),
                                            &item(menuAtLeast, "menuAtLeast")};
    item(menuVoir, "menuVoir").enfants = {&item(menuScoresGlobaux, "menuScoresGlobaux", "F5"),
                                          &item(menuStatistiques, "menuStatistiques"),
                                          &item(menuHistorique, "menuHistorique"),
                                          &item(menuConseilEnch, "menuConseilEnch", "F6"),
                                          &item(menuConseilCarte, "menuConseilCarte"),
                                          &item(menuPointsPartieEnCours, "menuPointsPartieEnCours", "F7"),
                                          &item(menuDeductions, "menuDeductions", "F8"),
                                          regle(),
                                          &item(menuBarreOutils, "menuBarreOutils"),
                                          &item(menuBarreInfo, "menuBarreInfo")};
    // Matches SBVoirScoresGlobaux, greyed in the tool bar for the same reason.
    menuScoresGlobaux.enabled = false;
    item(menuOptions, "menuOptions").enfants = {
        &item(menuProposerPoignee, "menuProposerPoignee"),   regle(),
        &item(menuPreviousTrick, "menuPreviousTrick"),       regle(),
        &item(menuCouleurFondEcran, "menuCouleurFondEcran"), &item(menuCouleurTableRonde, "menuCouleurTableRonde")};
    menuPreviousTrick.enabled = false;
    item(menuAide, "menuAide").enfants = {&item(menuSommaire, "menuSommaire", "F1"), &item(menuApropos, "menuApropos")};
    item(menuQuit, "menuQuit", "F9");
    // Left to right as on the bar. menuQuit has no children and stands there as a command of its
    // own.
    barreMenus = {&menuQuarvel, &menuLevel, &menuVitesses, &menuForce, &menuVoir, &menuOptions, &menuAide, &menuQuit};
}

// Searches the whole menu tree, submenus included, with a stack instead of recursion. Since the
// last entry is taken first, menuQuit is looked at before menuAide and its children. The name must
// match exactly, and an unknown one gives nullptr, which callers must check. Separators all share
// the name "-", so that name does not identify one of them. The item returned still belongs to the
// window.
TMenuItem* TEtatQuarvel::Menu(const std::string& nomItem) {
    std::vector<TMenuItem*> pile(barreMenus.begin(), barreMenus.end());
    while (!pile.empty()) {
        TMenuItem* m = pile.back();
        pile.pop_back();
        if (m->nom == nomItem) return m;
        // Children go on the stack whatever their depth: menuRapide is reached through
        // menuVitesses, then menuJeuDeLaCarte.
        pile.insert(pile.end(), m->enfants.begin(), m->enfants.end());
    }
    return nullptr;
}

// Keeps the menu item, the tool button and its cursor in step, so the undo state should be changed
// through here and not on one control alone. The constructor calls it after the tool buttons are
// made, because their loop sets the hand cursor.
void TEtatQuarvel::MontrerAnnulerCoup(bool possible) {
    menuAnnulerCoup.enabled = possible;
    SBAnnulerCoup.enabled = possible;
    SBAnnulerCoup.curseur = possible ? TCurseur::Main : TCurseur::Defaut;
}

}  // namespace quarvel
