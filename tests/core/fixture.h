// A fresh game with fake seams, and a compact notation for cards:
// "T21" trump 21, "T1" the Petit, "EX" the Excuse, "RP" king of spades,
// "DC" queen of hearts, "CT" knight of clubs, "VK" jack of diamonds,
// "7P" seven of spades (suits P, C, T, K).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/pilote.h"
#include "ui/magasin.h"

namespace quarvel::test {

class PlateformeFactice final : public IPlateforme {
public:
    void MessageInfo(const std::string& titre, const std::string& texte) override {
        messages.push_back(texte);
        titres.push_back(titre);
        // What happens while the box is open (a timer of the game ticking).
        if (pendantMessage) pendantMessage();
    }
    bool Confirmer(const std::string& titre, const std::string& texte) override {
        questions.push_back(texte);
        titres.push_back(titre);
        return reponseOui;
    }
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override {
        couleurProposee = initiale;
        if (!couleurConfirmee) return false;
        choisie = couleurChoisie;
        return true;
    }
    bool OuvrirAide(const std::string& fichier) override {
        if (aidesAbsentes.contains(fichier)) return false;
        aides.push_back(fichier);
        return true;
    }
    TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) override {
        impressions.push_back(fenetre.nom);
        ciblesImpression.push_back(cible);
        documents.push_back(document);
        return impression;
    }
    void FermerApplication() override { ferme = true; }
    void Sablier(bool actif) override { sabliers += actif ? 1 : 0; }

    std::vector<std::string> messages, questions, titres, aides, impressions, documents;
    std::function<void()> pendantMessage;
    std::vector<TRect> ciblesImpression;
    TImpression impression{true, {}};
    std::set<std::string> aidesAbsentes;  // help files that cannot be read
    bool reponseOui = true;
    bool couleurConfirmee = false;
    std::uint32_t couleurChoisie = 0, couleurProposee = 0;
    bool ferme = false;
    int sabliers = 0;
};

struct JeuDeTest {
    explicit JeuDeTest(std::int64_t departHorloge = 0) : horloge(departHorloge), jeu(horloge, plateforme, magasin) {}
    HorlogePasAPas horloge;
    PlateformeFactice plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
};

// The main window's FormCreate, then its controls wired to the game, as the
// program does.
inline void CreerFenetreBranchee(TJeu& jeu) { BrancherJeu(jeu, {.ecran = std::nullopt}); }

inline TCarte Carte(const std::string& s) {
    if (s == "EX") return {0, ATOUT, true};
    if (s[0] == 'T') return {std::stoi(s.substr(1)), ATOUT, true};
    const std::string suits = "PCTK";
    const TCouleur couleur = static_cast<TCouleur>(suits.find(s.back()) + 1);
    const std::string r = s.substr(0, s.size() - 1);
    int rang = 0;
    if (r == "R") rang = ROI;
    else if (r == "D") rang = DAME;
    else if (r == "C") rang = CAVALIER;
    else if (r == "V") rang = VALET;
    else rang = std::stoi(r);
    return {rang, couleur, true};
}

// A card in the same notation ("T21", "EX", "RP", "10C"); "-" for no card.
inline std::string Notation(const TCarte& c) {
    if (c.couleur == AUCUNE) return "-";
    if (c.couleur == ATOUT) return c.rang == 0 ? "EX" : "T" + std::to_string(c.rang);
    const std::string rang = c.rang == ROI        ? "R"
                             : c.rang == DAME     ? "D"
                             : c.rang == CAVALIER ? "C"
                             : c.rang == VALET    ? "V"
                                                  : std::to_string(c.rang);
    return rang + "PCTK"[c.couleur - 1];
}

// Fills a hand from a blank-separated list; unnamed slots stay empty.
inline void DonnerMain(TMain& main, const std::string& cartes) {
    main = {};
    size_t k = 1, pos = 0;
    while (pos < cartes.size() && k <= 18) {
        const size_t fin = cartes.find(' ', pos);
        const std::string mot = cartes.substr(pos, fin == std::string::npos ? std::string::npos : fin - pos);
        if (!mot.empty()) main[k++] = Carte(mot);
        if (fin == std::string::npos) break;
        pos = fin + 1;
    }
}

}  // namespace quarvel::test
