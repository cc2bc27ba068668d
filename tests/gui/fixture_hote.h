// Every window of the program on one host, on a fresh game with a fixed
// clock, at the size of a 1024 x 768 screen; the language is French.
#pragma once

#include <QtTest>
#include <memory>

#include "game/contexte.h"
#include "ui/disposition.h"
#include "ui/magasin.h"
#include "ui/qt/fenetres.h"
#include "ui/qt/polices.h"

namespace quarvel::test {

struct BancHote {
    explicit BancHote(std::int64_t departHorloge = 1000, TEcran ecran = {1024, 768, 96})
        : horloge(departHorloge), jeu(horloge, plateforme, magasin) {
        qt::InstallerPolices();
        CalculerEchelles(jeu, ecran);
        fenetres = qt::CreerFenetres(jeu, plateforme);
        hote = fenetres.hote.get();
        principale = fenetres.frmQuarvel.get();
    }
    // The French button of the start-up window: the main window opens.
    void Francais() { QTest::mouseClick(fenetres.frmSplash->Widget("PanelStartFrench"), Qt::LeftButton); }

    HorlogePasAPas horloge;
    qt::PlateformeQt plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    qt::TFenetres fenetres;
    qt::Hote* hote = nullptr;
    qt::TfrmQuarvel* principale = nullptr;
};

}  // namespace quarvel::test
