/*
 * Holds the game's wording in French and English as constant tables and hands out one side of them
 * according to a TLangue. ChargerTables pushes the chosen side into the controls and menu items of
 * the main window, the secondary windows and the TTextes record; TTextes::Fenetre later reads back
 * from that record, so it finds nothing until ChargerTables has run. Message works straight from
 * its table at each call and keeps no state. Rows are tied to controls and messages by name alone,
 * and a name that matches nothing is passed over silently. NomFichierAide and PlacesAide deal
 * separately with the help file.
 */
#include "ui/textes.h"

#include "ui/etat_quarvel.h"

namespace quarvel {

namespace {

// Messages chosen at the moment they are shown.
// clang-format off
constexpr TTexte messages[] = {
    {"msgChangementNiveau", "Vous ne pouvez pas changer de niveau en pleine partie !",
     "You can only change level at the beginning of a new deal !"},
    {"msgExcuseInterdite", "Vous ne pouvez pas sélectionner l'Excuse !", "You can't choose the Fool !"},
    {"msgScoresNonComptes",
     "Les points n'ont pas été comptabilisés dans les scores globaux car cette donne a été rejouée ou redémarrée !",
     "Because you replayed or restarted this deal, global scores didn't change !"},
    {"msgScoresNonComptesCoupRepris",
     "Les points n'ont pas été comptabilisés dans les scores globaux car un coup de cette donne a été annulé !",
     "Because a move of this deal was taken back, global scores didn't change !"},
    {"msgAnnulerCoup",
     "Une donne où un coup est annulé ne compte ni dans les scores globaux ni dans les statistiques. Voulez-vous "
     "annuler votre dernier coup ?",
     "A deal with a move taken back counts neither in the global scores nor in the statistics. Do you want to take "
     "back your last move ?"},
    {"msgResultatPreneur", "Résultat du Preneur : ", "Result for the Taker : "},
    {"msgPoints", " points.", " points."},
    {"msgPreneurGagne", "Bravo, vous avez gagné contre la Défense !", "Bravo, you won against this so weak Defense !"},
    {"msgPreneurChute", "AIIIIE, la Défense vous a fait chuter !", "OWWWW, you lose against the Defense"},
    {"msgDefenseGagne", "Bravo, votre Défense a fait chuter le Preneur !", "Bravo to you and the Defense !"},
    {"msgDefensePerd", "Aie, vous n'avez pas pu faire chuter le Preneur...", "OWW, you Defense was not very good..."},
    {"msgCliquezPourContinuer", "Cliquez n'importe où pour continuer à jouer... !", "Click anywhere to go on playing..."},
    {"msgCliquezSixCartes", "Cliquez sur 6 cartes pour constituer l'écart", "Click on 6 cards to make the discard"},
    {"msgVoiciLeChien", "Et voici le Chien ! A présent, cliquez pour continuer à jouer...",
     "Here is the Dog ! And now, please click anywhere to go on playing..."},
    {"msgMeilleureEnchere", "Vous devez faire une meilleure enchère ou passer !", "Make a better bid or pass !"},
    {"msgCliquezEnchere", "Cliquez sur l'enchère que vous désirez annoncer !", "Click on the bid you want to do."},
    {"msgAVousDeJouer", "A vous de jouer !", "Play !"},
    {"msgDonneTerminee", "La donne est terminée ! Cliquez sur NOUVELLE DONNE (ou F2) pour continuer à jouer...",
     "The deal is over ! Click on NEW DEAL (or F2) to go on playing..."},
    {"msgConseilCarte", "A vous de jouer ! L'Expert jouerait la carte levée.", "Play ! Expert would play the raised card."},
    {"msgConseilEnchere", "L'Expert annoncerait : ", "Expert would bid: "},
    {"msgReflechit", " réfléchit...", " is thinking..."},
    {"msgJoue", " joue...", " is playing..."},
    {"msgConseilEcart", "Cliquez sur 6 cartes pour constituer l'écart. L'Expert écarterait les cartes marquées d'une étoile.",
     "Click on 6 cards to make the discard. Expert would put aside the cards marked with a star."},
    {"msgInitialiserScores", "Voulez-vous réellement remettre les scores à 0 ?", "Do you really want to initialize scores ?"},
    {"msgQuitter", "Voulez-vous vraiment arrêter ?", "Do you really want to quit ?"},
    {"msgABientot", "A bientôt !!!", "See you !!!"},
    {"msgAideIntrouvable", "Le fichier d'aide est introuvable :", "The help file cannot be found:"},
    // Where no printer is installed the page is written as a PDF file.
    {"msgImpressionFichier", "Aucune imprimante : la page a été enregistrée dans le fichier :",
     "No printer: the page was saved in the file:"},
    {"msgImpressionEchouee", "L'impression a échoué.", "Printing failed."},
    // The names of the printed views, for the files where no printer is.
    {"docTousPlis", "Tous-les-plis", "All-tricks"},
    {"docMains", "Les-quatre-mains", "Four-hands"},
    {"docScoreDetaille", "Score-détaillé", "Score-sheet"},
    {"docStatistiques", "Statistiques", "Statistics"},
    {"msgReprendreDonne", "Une donne était en cours à la dernière fermeture de Quarvel. Voulez-vous la reprendre ?",
     "A deal was in progress when Quarvel was last closed. Do you want to go on with it ?"},
    {"msgRepriseImpossible", "La donne en cours n'a pas pu être reprise : une nouvelle donne commence !",
     "The deal in progress could not be restored: a new deal begins !"},
    {"msgStatistiquesAbimees",
     "Le fichier des statistiques est abîmé : les statistiques repartent de zéro. Il est gardé tel quel à côté.",
     "The statistics file is damaged: the statistics start again from zero. It is kept as it was beside them."},
    {"msgRemettreStatistiques", "Voulez-vous réellement effacer toutes les statistiques ?",
     "Do you really want to clear all the statistics ?"},
    {"msgContratFait", "Réussi", "Made"},
    {"msgContratChute", "Chuté", "Down"},
    {"msgHistoriqueAbime",
     "Le fichier de l'historique des donnes est abîmé : seules les donnes restées intactes ont été gardées.",
     "The file of the deal history is damaged: only the deals that were still whole are kept."},
    // Expert's review in the all-tricks window: each line is composed, as
    // "Pli 5 — L'Expert aurait joué le Roi de cœur : environ +24 points".
    {"msgRevueEnCours", "L'Expert revoit votre jeu...", "Expert is reviewing your play..."},
    {"msgRevueTitre", "Ce que l'Expert aurait fait autrement, le plus coûteux d'abord :",
     "What Expert would have done otherwise, the dearest first:"},
    {"msgRevueAnnuler", "ANNULER", "CANCEL"},
    {"msgRevuePli", "Pli ", "Trick "},
    {"msgRevueTiret", " — ", " — "},
    {"msgRevueCarte", "L'Expert aurait joué ", "Expert would have played "},
    {"msgRevueEnchere", "L'Expert aurait annoncé ", "Expert would have bid "},
    {"msgRevuePasse", "L'Expert aurait passé", "Expert would have passed"},
    {"msgRevueEcart", "L'Expert aurait écarté ", "Expert would have discarded "},
    // " au lieu " takes "du", "de la" or "de l'" before each card.
    {"msgRevueAuLieuDe", " au lieu ", " instead of "},
    {"msgRevueEt", " et ", " and "},
    {"msgRevuePoignee", "L'Expert aurait déclaré ", "Expert would have declared "},
    {"msgRevuePoigneeSimple", "une poignée simple", "a single handful"},
    {"msgRevuePoigneeDouble", "une poignée double", "a double handful"},
    {"msgRevuePoigneeTriple", "une poignée triple", "a triple handful"},
    {"msgRevueSansPoignee", "L'Expert n'aurait pas déclaré de poignée", "Expert would not have declared a handful"},
    {"msgRevueEnviron", " : environ +", ": about +"},
    {"msgRevuePoints", " points", " points"},
    {"msgRevueRien", "Rien à redire : selon l'Expert, aucun de vos choix ne vous a coûté ",
     "Well played: by Expert's reckoning, none of your choices cost you "},
    {"msgRevueRienFin", " points ou plus.", " points or more."},
};
// clang-format on

// Hints of the main window, shown as tool tips. The four count cells of the
// deductions panel are made at run time and named celluleCompte1..4.
// clang-format off
constexpr TTexte bulles[] = {
    {"PanelPreneur", "Position du Preneur", "Position of the Taker"},
    {"PanelEnchere", "Enchère du Preneur", "Bid of the Taker"},
    {"nPointsAttaque", "Points du Preneur", "Taker score"},
    {"nBoutsPreneur", "Nombre de bouts du Preneur", "Oudlers number of Taker"},
    {"nContrat", "Contrat à réaliser (nombre de points)", "Contract (number of points to get)"},
    {"nBoutsDefense", "Nombre de bouts en Défense", "Oudlers number of Defense"},
    {"nPointsDefense", "Points de la Défense", "Defense score"},
    {"PanelAtoutMax", "Atout maximal pas encore joué", "Maximal Trump"},
    {"PanelAtExt", "Nombre d'atouts restant dehors", "Trumps number outside your hand"},
    {"celluleCompte1", "Nombre de piques restant dehors", "Number of Spades outside"},
    {"celluleCompte2", "Nombre de coeurs restant dehors", "Number of Hearts outside"},
    {"celluleCompte3", "Nombre de trèfles restant dehors", "Number of Clubs outside"},
    {"celluleCompte4", "Nombre de carreaux restant dehors", "Number of Diamonds outside"},
    {"SBNewGame", "Nouvelle partie", "New deal"},
    {"SBGameAgain", "Redémarrer la partie", "Re-start the deal"},
    {"SBAnnulerCoup", "Annuler le dernier coup (Ctrl+Z)", "Take back the last move (Ctrl+Z)"},
    {"SBVoirScoresGlobaux", "Scores globaux", "Global scores"},
    {"SBVoirDeductions", "Déductions", "Deductions"},
    {"SBStatistiques", "Statistiques", "Statistics"},
    {"SBAide", "Aide de Quarvel", "Quarvel Help"},
};
// clang-format on

// Captions of the secondary windows; an empty control is the window itself.
// clang-format off
constexpr TTexteFenetre fenetres[] = {
    {"TfrmPoignee", "", "Sélectionnez les cartes à mettre dans la Poignée !", "Choose cards to create your Poignée !"},
    {"TfrmPoignee", "PanelBoutonParesseux", "Bouton paresseux...", "Lazy button..."},
    {"TfrmPoignee", "PanelAnnulerPoignee", "Annuler la Poignée !", "Cancel the Poignée !"},
    {"TfrmPliPrecedent", "", "Voici le pli précédent...", "Here is the previous trick..."},
    {"TfrmTousPlis", "", "Voici les 18 plis de la partie !", "Here are the 18 tricks of the deal !"},
    {"TfrmTousPlis", "buttonImprimerPlis", "IMPRIMER", "PRINT"},
    {"TfrmTousPlis", "buttonRevue", "REVUE DE L'EXPERT", "EXPERT'S REVIEW"},
    {"TfrmMains", "", "Les 4 mains et le chien...", "The 4 hands and the dog..."},
    {"TfrmMains", "PanelChien", "LE CHIEN", "THE DOG"},
    {"TfrmMains", "PanelEcart", "L'ECART", "THE DISCARD"},
    {"TfrmMains", "buttonImprimerMains", "IMPRIMER", "PRINT"},
    {"TfrmScoreDetaille", "", "Score détaillé de la partie", "Score of this deal"},
    {"TfrmScoreDetaille", "panelPreneur", "PRENEUR", "TAKER"},
    {"TfrmScoreDetaille", "panelPoints", "Points réalisés", "Points"},
    {"TfrmScoreDetaille", "panelDefContrat", "CONTRAT", "CONTRACT"},
    {"TfrmScoreDetaille", "panelDefPrimePetit", "Prime du Petit au bout", "Bonus : Petit in the last trick"},
    {"TfrmScoreDetaille", "panelDefNbBouts", "Nombre de BOUTS", "Oudlers nubmer"},
    {"TfrmScoreDetaille", "panelDefPrimePoignee", "Prime de Poignée", "Bonus of Poignee"},
    {"TfrmScoreDetaille", "buttonImprimer", "IMPRIMER", "PRINT"},
    {"TfrmStatistiques", "", "Vos statistiques", "Your statistics"},
    {"TfrmStatistiques", "celluleStats0_1", "Donnes jouées", "Deals played"},
    {"TfrmStatistiques", "celluleStats0_2", "Donnes prises", "Deals taken"},
    {"TfrmStatistiques", "celluleStats0_3", "Contrats réussis", "Contracts made"},
    {"TfrmStatistiques", "celluleStats0_4", "Moyenne par donne", "Mean per deal"},
    {"TfrmStatistiques", "celluleStats0_5", "Meilleure donne", "Best deal"},
    {"TfrmStatistiques", "celluleStats0_6", "Pire donne", "Worst deal"},
    {"TfrmStatistiques", "celluleStats0_7", "Série en cours", "Current run"},
    {"TfrmStatistiques", "celluleStats0_8", "Plus longue série", "Longest run"},
    {"TfrmStatistiques", "celluleStats1_0", "Débutant", "Beginner"},
    {"TfrmStatistiques", "celluleStats2_0", "Amateur", "Medium"},
    {"TfrmStatistiques", "celluleStats3_0", "Bon", "Advanced"},
    {"TfrmStatistiques", "celluleStats4_0", "Pro", "Pro"},
    {"TfrmStatistiques", "celluleStats5_0", "Expert", "Expert"},
    {"TfrmStatistiques", "celluleStats6_0", "TOUS NIVEAUX", "ALL LEVELS"},
    {"TfrmStatistiques", "courbeScore", "Votre score global au fil des dernières donnes",
     "Your global score over the last deals"},
    {"TfrmStatistiques", "buttonImprimerStats", "IMPRIMER", "PRINT"},
    {"TfrmStatistiques", "buttonRemettreAZero", "EFFACER", "CLEAR"},
    {"TfrmHistorique", "", "Historique des donnes", "Deal history"},
    {"TfrmHistorique", "celluleHistorique0_0", "Date", "Date"},
    {"TfrmHistorique", "celluleHistorique0_1", "Niveau", "Level"},
    {"TfrmHistorique", "celluleHistorique0_2", "Preneur", "Taker"},
    {"TfrmHistorique", "celluleHistorique0_3", "Contrat", "Contract"},
    {"TfrmHistorique", "celluleHistorique0_4", "Résultat", "Result"},
    {"TfrmHistorique", "celluleHistorique0_5", "Votre score", "Your score"},
    {"TfrmHistorique", "panelHistoriqueVide",
     "Aucune donne terminée pour l'instant : chaque donne jouée jusqu'au bout viendra ici.",
     "No deal finished yet: every deal played to its end will come here."},
    {"TfrmHistorique", "panelNonComptee", "(entre parenthèses) : donne non comptée, rejouée ou avec un coup annulé",
     "(in brackets): not counted, a deal played again or with a move taken back"},
    {"TfrmHistorique", "buttonScoresHistorique", "SCORES", "SCORES"},
    {"TfrmHistorique", "buttonPlisHistorique", "VOIR LES 18 PLIS", "SEE TRICKS"},
    {"TfrmHistorique", "buttonMainsHistorique", "VOIR LES MAINS", "SEE HANDS"},
    {"TfrmHistorique", "buttonRejouerHistorique", "REJOUER LA DONNE", "PLAY IT AGAIN"},
};
// clang-format on

// Menu captions of the main window; "&" marks the access letter.
// clang-format off
constexpr TTexte menus[] = {
    {"menuNewGame", "&Nouvelle partie", "&New deal"},
    {"menuGameAgain", "&Redémarrer la partie", "&Re-start the deal"},
    {"menuAnnulerCoup", "&Annuler le dernier coup", "&Take back the last move"},
    {"menuInitScores", "&Initialiser les scores", "&Init scores"},
    {"menuQuit", "&Quitter", "&Quit"},
    {"menuVoir", "&Voir/Cacher", "Sho&w/Hide"},
    {"menuScoresGlobaux", "Les &Scores globaux", "&Global scores"},
    {"menuStatistiques", "Les S&tatistiques", "Stat&istics"},
    {"menuHistorique", "L'&Historique des donnes", "Deal &History"},
    {"menuConseilEnch", "Le &Conseil d'enchère", "Bid &Advice"},
    {"menuConseilCarte", "Conseil de c&arte (Expert)", "Ca&rd Advice (Expert)"},
    {"menuPointsPartieEnCours", "Les &Points de la partie en cours", "&Scores of current deal"},
    {"menuDeductions", "&Déductions", "&Deductions"},
    {"menuPreviousTrick", "&Le pli précédent", "&Previous trick"},
    {"menuLevel", "&Niveau", "&Level"},
    {"menuDebutant", "&Débutant", "&Beginner"},
    {"menuAmateur", "&Amateur", "&Medium"},
    {"menuBon", "&Bon", "&Advanced"},
    {"menuPro", "&Pro", "&Pro"},
    {"menuExpert", "&Expert", "&Expert"},
    {"menuOptionNiveauAdaptatif", "Adap&tatif", "A&daptative"},
    {"menuForce", "&Force de votre main", "&Strenght of Your Hand"},
    {"menuForceNormale", "&Normale (aléatoire)", "&Normal (random)"},
    {"menuForcePrise", "&Prise", "&Take"},
    {"menuForceGarde", "&Garde", "&Guard"},
    {"menuForceGardeSans", "Garde &Sans", "Guard &Without"},
    {"menuForceGardeContre", "Garde &Contre", "Guard &Against"},
    {"menuForceDefense", "&Défense (faible)", "&Defense (weak)"},
    {"menuAtLeast", "&Au moins une main quelconque de PRISE !", "&At least a hand TAKING !"},
    {"menuVitesses", "Vitesse&s", "&Speeds"},
    {"menuJeuDeLaCarte", "&Jeu de la carte", "&Card throw"},
    {"menuInstantane", "&Instantané", "&Very quick"},
    {"menuRapide", "&Rapide", "&Quick"},
    {"menuNormal", "&Normal", "&Normal"},
    {"menuLent", "&Lent", "&Slow"},
    {"menuEscargot", "&Escargot", "&Very slow"},
    {"menuAttenteEntreChaquePli", "&Attente entre chaque pli", "&Laps time between each trick:"},
    {"menuCinqSecondes", "&Cinq secondes", "&Five seconds"},
    {"menuDeuxSecondes", "&Deux secondes", "&Two seconds"},
    {"menuUneSeconde", "&Une seconde", "&One second"},
    {"menuClickObligatoire", "Click &Obligatoire", "&Mandatory click"},
    {"menuOptions", "&Options", "&Options"},
    {"menuCouleurFondEcran", "&Couleur du fond d'écran", "&Background color"},
    {"menuProposerPoignee", "&Proposer l'annonce des Poignées", "&Automatic announce of Poignées"},
    {"menuCouleurTableRonde", "Couleur de la table de jeu", "&Color of the table"},
    {"menuBarreOutils", "&Barre d'outils", "&Toolbar"},
    {"menuBarreInfo", "B&arre d'information", "Infobar"},
    {"menuAide", "&Aide", "&Help"},
    {"menuSommaire", "&Sommaire", "&Contents"},
    {"menuApropos", "&à-propos", "&About"},
};
// clang-format on

// Captions of the main window's buttons and panels.
// clang-format off
constexpr TTexte captions[] = {
    {"PanelInfoDeductions", "Déductions", "Deductions"},
    {"PanelLancement", "Cliquez ici pour commencer à jouer !", "Click here to start playing !"},
    {"PanelPoigneeSimple", "Poignée SIMPLE", "SINGLE POIGNEE"},
    {"PanelPoigneeDouble", "Poignée DOUBLE", "DOUBLE POIGNEE"},
    {"PanelPoigneeTriple", "Poignée TRIPLE", "TRIPLE POIGNEE"},
    {"PanelPoigneeAucune", "Aucune", "NO ONE !"},
    {"PanelConfirmeEcart", "Accepter cet écart", "Confirm discard"},
    {"PanelPanelNewPartie", "NOUVELLE DONNE", "NEW DEAL"},
    {"panelRejouerDonne", "REJOUER LA DONNE", "SAME DEAL"},
    {"PanelVoirMains", "VOIR LES MAINS", "SEE HANDS"},
    {"PanelScoreDetaille", "SCORES", "SCORES"},
    {"PanelVoirPlis", "VOIR LES 18 PLIS", "SEE TRICKS"},
};
// clang-format on

// The text tables, indexed by seat 1..4 and by bid 0..4.
struct TPaire {
    // Views of string literals, which live as long as the program, so a pair owns nothing and can
    // be constexpr. The order is French, then English, as in TTexte; a row filled the other way
    // round would still compile and swap the languages.
    std::string_view francais, anglais;
};
// Row 0 is a filler that lets the seat number serve directly as the index: positions[3] is NORD /
// NORTH. ChargerTables starts at seat 1 and never reads the filler.
constexpr TPaire positions[] = {{"", ""}, {"SUD", "SOUTH"}, {"EST", "EAST"}, {"NORD", "NORTH"}, {"OUEST", "WEST"}};
// Here row 0 is a real entry, the pass, so the table is read from 0. The place of a row is its bid
// number: encheres[3] is GARDE SANS / GUARD WITHOUT. Moving a row would give the bids wrong names
// with no error from the compiler.
constexpr TPaire encheres[] = {{"PASSE", "PASS"},
                               {"PRISE", "TAKE"},
                               {"GARDE", "GUARD"},
                               {"GARDE SANS", "GUARD WITHOUT"},
                               {"GARDE CONTRE", "GUARD AGAINST"}};
// A single pair and not a table, since it has no number or key to be found by; ChargerTables puts
// the chosen word in motConseil.
constexpr TPaire conseil = {"Conseil", "Advice"};

// The one place where a language picks its side of a row. Only Francais is tested, so every other
// value yields the English text, including one that stands for no choice yet. A caller that must
// stay silent before a choice has to check that itself, as Message does.
std::string Choisir(TLangue langue, std::string_view francais, std::string_view anglais) {
    // The result is a copy that the caller owns, so it can be stored in a caption or a map without
    // depending on the tables.
    return std::string(langue == TLangue::Francais ? francais : anglais);
}

// Builds the key of the map TTextes::fenetres. ChargerTables writes with it and TTextes::Fenetre
// searches with it, so a change of format here reaches both sides at once. "TfrmMains" with
// "PanelChien" gives "TfrmMains.PanelChien"; "TfrmMains" with an empty control gives "TfrmMains".
std::string CleFenetre(std::string_view fenetre, std::string_view controle) {
    std::string cle(fenetre);
    // The dot is added only with a control name, so the window's own caption is kept under the
    // bare window name and cannot be confused with that of one of its controls.
    if (!controle.empty()) cle.append(".").append(controle);
    return cle;
}

}  // namespace

// Can be called again to change language: each text is assigned over the previous one, and nothing
// is appended. The language should already be chosen, as no check is made here and Choisir would
// fill everything in English. Controls must exist before the call, since those not found are
// skipped. The last parameter but one has another name than in the header, because calling it
// `fenetres` would hide the table of that name that the loops below read.
void ChargerTables(TTextes& t, TEtatQuarvel& f, std::span<TFenetre* const> fenetresSecondaires, TLangue langue) {
    // A control that cannot be found is left out without any message. This matters for
    // celluleCompte1..4, which are made at run time: if they do not exist yet when this loop runs,
    // they get their hints only from a later call.
    for (const auto& b : bulles)
        if (TControle* c = f.Controle(std::string(b.cle))) c->hint = Choisir(langue, b.francais, b.anglais);
    // Every row goes into the map, whether or not its window is among those passed in, so Fenetre
    // can answer for a window that is not in the span. The assignment through [] replaces the text
    // left by an earlier call; two rows with the same window and control would leave the later
    // one.
    for (const auto& x : fenetres)
        t.fenetres[CleFenetre(x.fenetre, x.controle)] = Choisir(langue, x.francais, x.anglais);
    // Starts at 1 to match the filler row of the table; nomsPositions[0] is not touched.
    for (int s = 1; s <= 4; ++s) t.nomsPositions[s] = Choisir(langue, positions[s].francais, positions[s].anglais);
    // Starts at 0, unlike the seats, because a pass has a name too. The five rows fill the five
    // places of nomsEncheres exactly, so one more bid would need the array in TTextes, the table
    // and this bound changed together.
    for (int e = 0; e <= 4; ++e) t.nomsEncheres[e] = Choisir(langue, encheres[e].francais, encheres[e].anglais);
    t.motConseil = Choisir(langue, conseil.francais, conseil.anglais);
    // The "&" is copied with the caption, so the access letter changes with the language: menuVoir
    // is "&Voir/Cacher" in French but "Sho&w/Hide" in English. Two items of the same menu should
    // therefore be checked for a clash in each language separately.
    for (const auto& m : menus)
        if (TMenuItem* item = f.Menu(std::string(m.cle))) item->caption = Choisir(langue, m.francais, m.anglais);
    // Uses the same lookup as the hints but sets another field, so a control named in both tables
    // would keep both its texts.
    for (const auto& c : captions)
        if (TControle* x = f.Controle(std::string(c.cle))) x->caption = Choisir(langue, c.francais, c.anglais);
    // The secondary windows, by class name ("TfrmMains" for frmMains).
    for (TFenetre* fenetre : fenetresSecondaires) {
        // The main window may be part of the span. It has had its texts from the loops above, so
        // it is passed over here. The pointers themselves are not tested: a null one would be
        // dereferenced on the next line.
        if (fenetre == &f) continue;
        // The table names windows by class, the window object carries its own name, and the two
        // differ by the leading "T": "frmMains" becomes "TfrmMains". The comparison below is
        // exact, including upper and lower case, so a window whose name does not follow this
        // pattern keeps its captions as they were.
        const std::string classe = "T" + fenetre->nom;
        for (const auto& x : fenetres) {
            // The table is scanned whole for each window, so the rows of one window need not stand
            // together.
            if (x.fenetre != classe) continue;
            // Chosen again from the table and not read from the map filled above; both come from
            // the same row and the same language, so they agree.
            const std::string texte = Choisir(langue, x.francais, x.anglais);
            // An empty control name means the title of the window itself. For "TfrmMains", the row
            // with "" sets the window's caption and the row with "PanelChien" sets that control to
            // LE CHIEN or THE DOG. A control the window does not have is skipped, and the other
            // rows still apply.
            if (x.controle.empty()) fenetre->caption = texte;
            else if (TControle* c = fenetre->Controle(x.controle)) c->caption = texte;
        }
    }
}

// Returns a reference into the map, not a copy. It stays valid as long as the entry does, and
// since ChargerTables assigns to existing entries in place, a reference kept across a change of
// language shows the new text. Inside this method `fenetres` is the member map, which hides the
// table of the same name above.
const std::string& TTextes::Fenetre(std::string_view fenetre, std::string_view controle) const {
    // Static because a reference to it is returned: an ordinary local string would be gone by the
    // time the caller read it.
    static const std::string vide;
    // Searches without inserting, so asking for an unknown name does not add an empty entry to the
    // map.
    const auto it = fenetres.find(CleFenetre(fenetre, controle));
    // Both sides are const strings that outlive the call, so no temporary is made. Putting a
    // literal in place of `vide` would create one, and the reference returned would dangle.
    return it == fenetres.end() ? vide : it->second;
}

// Gives the bare file name, with no folder. Each language is tested by name instead of going
// through Choisir, which would answer with the English file for a value that is neither language.
std::string NomFichierAide(TLangue langue) {
    if (langue == TLangue::Francais) return "quarvelfr.html";
    if (langue == TLangue::Anglais) return "quarvelus.html";
    return {};
}

// Only composes paths and does not look at the disk, so the caller has to try them in turn. With
// fichierAide "/jeu/quarvelfr.html" and dossierAide "/aide/", the result is "/jeu/quarvelfr.html",
// then "/aide/quarvelfr.html".
std::vector<std::string> PlacesAide(const TTextes& t) {
    // No help file has been set, so there is no name to look for; going on would offer an empty
    // path and the bare folder as places.
    if (t.fichierAide.empty()) return {};
    std::vector<std::string> places = {t.fichierAide};
    // Keeps what follows the last '/': in "/jeu/quarvelfr.html" it is at 4, so the name starts at
    // 5. Without any '/', rfind gives npos, and npos + 1 wraps to 0, which keeps the whole string.
    // The folder is joined as it stands, so it must end with '/'. When it is empty, the first
    // place is the only one.
    if (!t.dossierAide.empty()) places.push_back(t.dossierAide + t.fichierAide.substr(t.fichierAide.rfind('/') + 1));
    return places;
}

// The order must follow the members of TTablesTextes. The first four have the same type, so
// exchanging two of them would compile and quietly give out the wrong table. The spans point at
// constants of this unit and stay valid for the whole run. The seat names, the bid names and the
// word for advice are not among them.
TTablesTextes TablesTextes() { return {messages, bulles, captions, menus, fenetres}; }

// Many messages are fragments to be joined by the caller, so the spaces at their ends are part of
// the text and are returned untouched: "msgRevuePli" in English is "Trick ", ready for a number.
std::string Message(TLangue langue, std::string_view cle) {
    // Needed because Choisir would otherwise return English before the user has chosen a language.
    if (!LangueChoisie(langue)) return {};
    // The first row with the key wins, so a second one with the same key would never be shown. The
    // comparison is exact, on the whole key.
    for (const auto& m : messages)
        if (m.cle == cle) return Choisir(langue, m.francais, m.anglais);
    // An unknown key gives the same empty string as a language not yet chosen, so a misspelt key
    // shows up only as a blank message.
    return {};
}

}  // namespace quarvel
