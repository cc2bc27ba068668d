#include "ui/textes.h"

#include "game/contexte.h"

namespace quarvel {

namespace {

struct TMessage {
    std::string_view cle, francais, anglais;
};

// Messages chosen at the moment they are shown.
constexpr TMessage messages[] = {
    {"msgChangementNiveau", "Vous ne pouvez pas changer de niveau en pleine partie !",
     "You can only change level at the beginning of a new deal !"},
    {"msgExcuseInterdite", "Vous ne pouvez pas sélectionner l'Excuse !", "You can't choose the Fool !"},
    {"msgScoresNonComptes",
     "Les points n'ont pas été comptabilisés dans les scores globaux car cette donne a été rejouée ou redémarrée !",
     "Because you replayed or restarted this deal, global scores didn't change !"},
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
    {"msgInitialiserScores", "Voulez-vous réellement remettre les scores à 0 ?", "Do you really want to initialize scores ?"},
    {"msgQuitter", "Voulez-vous vraiment arrêter ?", "Do you really want to quit ?"},
    {"msgABientot", "A bientôt !!!", "See you !!!"},
};

}  // namespace

std::string Message(const TJeu& jeu, std::string_view cle) {
    const int langue = jeu.options.langue;
    if (langue != 1 && langue != 2) return {};
    for (const auto& m : messages)
        if (m.cle == cle) return std::string(langue == 1 ? m.francais : m.anglais);
    return {};
}

void MessageInfo(TJeu& jeu, std::string_view cle) {
    if (jeu.options.langue != 1 && jeu.options.langue != 2) return;
    jeu.fenetre.info.caption = Message(jeu, cle);
}

void MessageBoite(TJeu& jeu, std::string_view cle) {
    if (jeu.options.langue != 1 && jeu.options.langue != 2) return;
    jeu.plateforme.MessageInfo(titreProduit, Message(jeu, cle));
}

}  // namespace quarvel
