// A fresh game with fake seams; the cards in their compact notation
// (cartes_notees.h).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cartes_notees.h"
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

}  // namespace quarvel::test
