// Every window of the program on one host, on a fresh game with a fixed
// clock, at the size of a 1024 x 768 screen. The game's boxes and colour
// chooser are answered by the test; printing goes to the Qt platform.
#pragma once

#include <QtTest>
#include <memory>

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "qt/fenetres.h"
#include "qt/polices.h"
#include "ui/disposition.h"
#include "ui/magasin.h"

namespace quarvel::test {

class PlateformeEssai final : public IPlateforme {
public:
    void MessageInfo(const std::string&, const std::string& texte) override { messages.push_back(texte); }
    bool Confirmer(const std::string&, const std::string&) override { return true; }
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override {
        couleurProposee = initiale;
        if (!couleurConfirmee) return false;
        choisie = couleurChoisie;
        return true;
    }
    bool OuvrirAide(const std::string&) override { return true; }
    TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) override {
        return qt.ImprimerFenetre(fenetre, cible, document);
    }
    void FermerApplication() override {}
    void Sablier(bool) override {}

    qt::PlateformeQt qt;
    std::vector<std::string> messages;
    bool couleurConfirmee = false;
    std::uint32_t couleurChoisie = 0, couleurProposee = 0;
};

struct BancHote {
    explicit BancHote(std::int64_t departHorloge = 1000, TEcran ecran = {1024, 768, 96})
        : horloge(departHorloge), jeu(horloge, plateforme, magasin) {
        qt::InstallerPolices();
        CalculerEchelles(jeu.echelle, ecran);
        fenetres = qt::CreerFenetres(jeu, plateforme.qt);
        hote = fenetres.hote.get();
        principale = fenetres.frmQuarvel.get();
    }
    // The French button of the start-up window: the main window opens.
    void Francais() { QTest::mouseClick(fenetres.frmSplash->Widget("PanelStartFrench"), Qt::LeftButton); }

    HorlogePasAPas horloge;
    PlateformeEssai plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    qt::TFenetres fenetres;
    qt::Hote* hote = nullptr;
    qt::TfrmQuarvel* principale = nullptr;
};

}  // namespace quarvel::test
