#include "partie/fenetres/textes_partie.h"

#include <array>

#include "partie/jeu.h"

namespace quarvel {

void ChargerTextes(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto& t = jeu.textes;
    const TLangue langue = jeu.options.langue;
    const bool choisie = LangueChoisie(langue);
    // 1. The two texts of the quit dialog.
    if (choisie) {
        t.msgQuitter = Message(jeu, "msgQuitter");
        t.msgABientot = Message(jeu, "msgABientot");
    }
    // 2. The first menu reads the same in both languages.
    f.menuQuarvel.caption = "&Quarvel";
    // 3. The help of the language, beside the program.
    if (choisie) t.fichierAide = t.dossierProgramme + NomFichierAide(langue);
    // 4. The main window's title, the same in both languages.
    f.caption = titreProduit;
    // 5. Hints, secondary windows, text tables, menus and buttons.
    if (choisie) ChargerTables(t, f, jeu.Fenetres(), langue);
    // 6. The bid buttons carry the bid names, empty before a choice.
    for (int e = 0; e <= 4; ++e) (f.*boutonsEnchere[e].membre).caption = choisie ? t.nomsEncheres[e] : std::string();
}

void AfficherAide(TJeu& jeu) {
    const std::vector<std::string> places = PlacesAide(jeu.textes);
    if (places.empty()) return;
    for (const std::string& p : places)
        if (jeu.plateforme.OuvrirAide(p)) return;
    // Nowhere: a box rather than an empty window.
    std::string texte = Message(jeu, "msgAideIntrouvable");
    for (const std::string& p : places) texte += "\n" + p;
    jeu.plateforme.MessageInfo(titreProduit, texte);
}

std::string Message(const TJeu& jeu, std::string_view cle) { return Message(jeu.options.langue, cle); }

void MessageInfo(TJeu& jeu, std::string_view cle) {
    if (!LangueChoisie(jeu.options.langue)) return;
    jeu.fenetre.info.caption = Message(jeu, cle);
}

void MessageBoite(TJeu& jeu, std::string_view cle) {
    if (!LangueChoisie(jeu.options.langue)) return;
    jeu.plateforme.MessageInfo(titreProduit, Message(jeu, cle));
}

}  // namespace quarvel
