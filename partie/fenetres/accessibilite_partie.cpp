/*
 * Gives a control its role and its name in words, in French or English, for accessibility. The
 * name comes from the first source that applies, the most specific first: the card in its picture,
 * its own name in a table or with a number at the end, its place in a grid, and at last its hint
 * and caption. Cards go through CarteDeImage, which reads the picture's name, then NomCarte, which
 * words it. Nothing here changes the game or the windows.
 */
#include "partie/fenetres/accessibilite_partie.h"

#include <array>
#include <string_view>

#include "partie/jeu.h"
#include "ui/etat_historique.h"
#include "ui/etat_statistiques.h"

namespace quarvel {

namespace {

// One wording in both languages. The views point at string literals, which last for the whole run.
struct TPaire {
    std::string_view francais, anglais;
};

// A language other than these two gives an empty string, which Avec then drops together with its
// separator.
std::string Choisir(TLangue langue, const TPaire& p) {
    if (langue == TLangue::Francais) return std::string(p.francais);
    if (langue == TLangue::Anglais) return std::string(p.anglais);
    return {};
}

// [suit 1..4]
constexpr TPaire couleurs[] = {
    {"", ""}, {"pique", "spades"}, {"cœur", "hearts"}, {"trèfle", "clubs"}, {"carreau", "diamonds"}};
// Capitalised, because here the suit is the whole name; the table above serves inside a card's
// name.
constexpr TPaire nomsCouleurs[] = {
    {"", ""}, {"Pique", "Spades"}, {"Cœur", "Hearts"}, {"Trèfle", "Clubs"}, {"Carreau", "Diamonds"}};
// [rank 1..14]; 2..10 say their number.
constexpr TPaire rangs[] = {{"", ""},
                            {"As", "Ace"},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"", ""},
                            {"Valet", "Jack"},
                            {"Cavalier", "Knight"},
                            {"Dame", "Queen"},
                            {"Roi", "King"}};

// The panels that hold others, by what they show.
struct TPanneau {
    // Compared exactly with the control's nom, capitals included.
    std::string_view nom;
    TPaire texte;
};
// clang-format off
constexpr TPanneau panneaux[] = {
    {"TableRonde", {"Table de jeu", "Game table"}},
    {"BarreEnchere", {"Enchères", "Bids"}},
    {"PanelPoignee", {"Poignée", "Handful"}},
    {"PanelResultat", {"Résultat de la donne", "Result of the deal"}},
    {"PanneauScores", {"Points de la donne en cours", "Scores of the current deal"}},
    {"PanelDeductions", {"Déductions", "Deductions"}},
    {"PanelBarreOutils", {"Barre d'outils", "Toolbar"}},
    {"panelBarreInfo", {"Barre d'information", "Information bar"}},
    {"FrameSplash", {"QUARVEL 99", "QUARVEL 99"}},
};
// clang-format on
// The buttons that show only a picture.
// clang-format off
constexpr TPanneau symboles[] = {
    {"SBColor", {"Couleur du fond", "Background colour"}},
    {"PanelEffacer", {"Effacer les plis", "Clear the tricks"}},
    {"panelEnArriere", {"Pli précédent", "Previous trick"}},
    {"panelLecture", {"Rejouer les plis", "Replay the tricks"}},
    {"PanelPasApas", {"Pli suivant", "Next trick"}},
    {"PanelVoirTout", {"Voir tous les plis", "See all the tricks"}},
};
// clang-format on
constexpr TPaire chien = {"Chien", "Dog"};
// Appended straight to a card's name, hence the leading comma and space: "Roi de pique, conseillée
// par l'Expert".
constexpr TPaire conseillee = {", conseillée par l'Expert", ", advised by Expert"};
constexpr TPaire scoreGlobal = {"Score global", "Global score"};
constexpr TPaire preneur = {"Preneur", "Taker"};
constexpr TPaire choisi = {" (choisie)", " (chosen)"};

// The table's length is deduced from the argument, so a row can be added without touching a count.
// The pointer returned leads into the table itself; null means the name is not there.
template <std::size_t N> const TPanneau* Chercher(const TPanneau (&table)[N], std::string_view nom) {
    for (const TPanneau& p : table)
        if (p.nom == nom) return &p;
    return nullptr;
}
const TPanneau* Panneau(std::string_view nom) { return Chercher(panneaux, nom); }

// "Nom : valeur" in French, "Name: value" in English.
std::string Avec(TLangue langue, const std::string& nom, const std::string& valeur) {
    // With one side empty the other stands alone, without a dangling colon.
    if (nom.empty()) return valeur;
    if (valeur.empty()) return nom;
    return nom + (langue == TLangue::Francais ? " : " : ": ") + valeur;
}

// Drops the ampersand that marks a shortcut letter and keeps one of a doubled pair: "&Jouer" gives
// "Jouer", "A && B" gives "A & B".
std::string SansEsperluette(std::string s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != '&' || (i + 1 < s.size() && s[i + 1] == '&')) r += s[i];
    return r;
}

// The number at the end of a control's name: "CarteTable3" is 3.
int Numero(const std::string& nom, std::string_view prefixe) {
    // 0 stands for no match, so callers accept only 1 and up. At least one digit must follow the
    // prefix: "CarteTable" alone gives 0.
    if (nom.size() <= prefixe.size() || nom.compare(0, prefixe.size(), prefixe) != 0) return 0;
    int n = 0;
    for (std::size_t i = prefixe.size(); i < nom.size(); ++i) {
        // One character that is not a digit rejects the whole name, so a longer name sharing the
        // prefix is not mistaken for a numbered one.
        if (nom[i] < '0' || nom[i] > '9') return 0;
        n = n * 10 + (nom[i] - '0');
    }
    return n;
}

bool Cliquable(const TControle& c) { return c.surClic || c.surEnfoncer || c.surDoubleClic; }

}  // namespace

// Trumps are settled first, since their ranks run past the King and would fail the range test for
// plain suits.
std::string NomCarte(const TCarte& c, TLangue langue) {
    if (langue != TLangue::Francais && langue != TLangue::Anglais) return {};
    if (c.couleur == ATOUT) {
        if (EstExcuse(c)) return langue == TLangue::Francais ? "Excuse" : "Fool";
        return (langue == TLangue::Francais ? "Atout " : "Trump ") + std::to_string(c.rang);
    }
    // Keeps both table lookups below in bounds; a card with no valid suit or rank has an empty
    // name.
    if (c.couleur < PIQUE || c.couleur > CARREAU || c.rang < 1 || c.rang > ROI) return {};
    const std::string rang = c.rang >= 2 && c.rang <= 10 ? std::to_string(c.rang) : Choisir(langue, rangs[c.rang]);
    const std::string couleur = Choisir(langue, couleurs[c.couleur]);
    if (langue == TLangue::Anglais) return rang + " of " + couleur;
    // "As de pique", "Dame de cœur".
    return rang + " de " + couleur;
}

// The inverse of a picture's name: "CARREAU14" is the King of diamonds, "PIQUE15" no card. The
// words stand in the order of the suit numbers, so the index found is the suit itself.
TCarte CarteDeImage(const std::string& image) {
    static const std::array<std::string_view, 5> mots = {"ATOUT", "PIQUE", "COEUR", "TREFLE", "CARREAU"};
    for (int k = 0; k <= CARREAU; ++k) {
        const int rang = Numero(image, mots[k]);
        const int plus = k == ATOUT ? 22 : ROI;
        if (rang < 1 || rang > plus) continue;
        // The pictures number the Excuse 22, while the card itself is a trump of rank 0.
        if (k == ATOUT && rang == 22) return {0, ATOUT, true};
        return {rang, static_cast<TCouleur>(k), true};
    }
    return {};
}

// The names are tested before the kind: a panel that holds others would otherwise pass for a text
// or a button.
TRoleAccessible RoleAccessible(const TControle& c) {
    if (c.nom == "info") return TRoleAccessible::BarreEtat;
    if (Panneau(c.nom)) return TRoleAccessible::Panneau;
    switch (c.genre) {
        case TGenre::Bouton:
        case TGenre::BoutonOutil: return TRoleAccessible::Bouton;
        case TGenre::Groupe: return TRoleAccessible::Groupe;
        case TGenre::Courbe: return TRoleAccessible::Graphique;
        case TGenre::Image:
        case TGenre::Ellipse:
        case TGenre::Rectangle:
        // A picture or shape with a mouse handler acts as a button, without one it is only an
        // image; panels and labels below fall back to text in the same way.
        case TGenre::Cadre: return Cliquable(c) ? TRoleAccessible::Bouton : TRoleAccessible::Image;
        case TGenre::Panel:
        case TGenre::Label: return Cliquable(c) ? TRoleAccessible::Bouton : TRoleAccessible::Texte;
    }
    return TRoleAccessible::Texte;
}

// c must be the control inside f, not a copy: the advised card and the grid cells are recognised
// by their address.
std::string NomAccessible(const TJeu& jeu, const TFenetre& f, const TControle& c) {
    const TLangue langue = jeu.options.langue;
    const auto& positions = jeu.textes.nomsPositions;
    // 1. A card by its name; on the table with the seat that played it.
    if (const TCarte carte = CarteDeImage(c.image); carte.couleur != AUCUNE) {
        const std::string nom = NomCarte(carte, langue);
        if (const int s = Numero(c.nom, "CarteTable"); s >= 1 && s <= 4) return Avec(langue, positions[s], nom);
        if (Numero(c.nom, "CarteChien") >= 1) return Avec(langue, Choisir(langue, chien), nom);
        // What the eye sees of the advice: the card raised, the discard's mark.
        const int k = jeu.fenetre.carteConseillee;
        // Two marks count: the control's own flag, and the slot that MontrerConseilCarte raised in
        // the main window. The range is tested before the slot is used as an index.
        const bool conseil =
            c.conseil || (&f == &jeu.fenetre && k >= 1 && k <= NB_CARTES_MAIN && &c == &jeu.fenetre.Carte3D[k]);
        return conseil ? nom + Choisir(langue, conseillee) : nom;
    }
    // 2. The panels that hold others, by what they show.
    if (const TPanneau* p = Panneau(c.nom)) return Choisir(langue, p->texte);
    // 3. A seat's bid bubble, its running score, the taker's frame.
    if (const int s = Numero(c.nom, "PanelDec"); s >= 1 && s <= 4) return Avec(langue, positions[s], c.caption);
    if (const int s = Numero(c.nom, "panelScoreTotal"); s >= 1 && s <= 4)
        return Avec(langue, Choisir(langue, scoreGlobal) + " " + positions[s], c.caption);
    if (const int s = Numero(c.nom, "CadrePreneur"); s >= 1 && s <= 4)
        return Avec(langue, Choisir(langue, preneur), positions[s]);
    // 4. The honours of the deductions panel, by the card they stand for;
    //    the suit pictures by their suit.
    if (const int n = Numero(c.nom, "celluleHonneur"); n >= 11 && n <= 44) {
        static constexpr int honneurs[] = {0, ROI, DAME, CAVALIER, VALET};
        // Tens give the suit, units the honour: celluleHonneur23 has k = 2 and j = 3, the Knight
        // of hearts. Units outside 1..4 fall through to the later rules.
        const int k = n / 10, j = n % 10;
        if (j >= 1 && j <= 4) return NomCarte({honneurs[j], static_cast<TCouleur>(k), true}, langue);
    }
    for (int k = 1; k <= 4; ++k) {
        static constexpr std::string_view images[] = {"", "suit_pique", "suit_coeur", "suit_trefle", "suit_carreau"};
        if (c.image == images[k]) return Choisir(langue, nomsCouleurs[k]);
    }
    // 5. A figure of the statistics by its level and its column.
    if (&f == &jeu.fStatistiques) {
        // Row 0 holds the column headings and column 0 the row labels, so both loops start at 1
        // and a figure reads as "row, column: value". The headings themselves go on to the caption
        // rule.
        const auto& s = jeu.fStatistiques;
        for (int r = 1; r < NB_NIVEAUX + 2; ++r)
            for (int k = 1; k < NB_COLONNES_STATS; ++k)
                if (&s.cellules[r][k] == &c)
                    return Avec(langue, s.cellules[r][0].caption + ", " + s.cellules[0][k].caption, c.caption);
    }
    // 6. A deal of the history by its column, as its title says without the
    //    mark of the order; the chosen row says so.
    if (&f == &jeu.fHistorique) {
        const auto& h = jeu.fHistorique;
        for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r)
            for (int k = 0; k < NB_COLONNES_HISTORIQUE; ++k)
                if (&h.cellules[r][k] == &c) {
                    const std::string titre = jeu.textes.Fenetre("TfrmHistorique", h.cellules[0][k].nom);
                    // premiere is the deal on the first row shown: with premiere at 5, row 3 shows
                    // deal 7, and it is that number which is compared with choisie.
                    const bool choisie = h.premiere + r - 1 == h.choisie;
                    // Only the first column says that the row is chosen, so the word is not
                    // repeated along the row.
                    return Avec(langue, titre, c.caption) + (choisie && k == 0 ? Choisir(langue, choisi) : "");
                }
    }
    // 7. A tool button by its hint; anything else by its caption, with the
    //    hint that says what the figure is.
    const std::string caption = SansEsperluette(c.caption);
    // The picture table is a last resort: a hint or a caption, when there is one, wins over it.
    if (c.hint.empty() && caption.empty())
        if (const TPanneau* p = Chercher(symboles, c.nom)) return Choisir(langue, p->texte);
    // The hint replaces a tool button's caption, whereas other controls get both, as "hint:
    // caption".
    if (c.genre == TGenre::BoutonOutil) return c.hint.empty() ? caption : c.hint;
    return Avec(langue, c.hint, caption);
}

}  // namespace quarvel
