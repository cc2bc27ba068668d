// Every window of the program on one host, the carnet over its inputs and
// its files in a real folder, as the program makes them; the deals played at
// the fastest pace.
#pragma once

#include <QtTest>
#include <memory>

#include "fixture_hote.h"
#include "partie/memoire/carnet.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "qt/fichiers_qt.h"
#include "ui/relais.h"

namespace quarvel::test {

struct BancCarnet {
    explicit BancCarnet(const QString& dossier, std::int64_t depart = 5'000'000, bool anglais = false)
        : horloge(depart), ecoute(horloge), jeu(ecoute, plateforme, magasin), fichiers(dossier + "/QUARVEL 99.ini") {
        qt::InstallerPolices();
        CalculerEchelles(jeu.echelle, {1024, 768, 96});
        fenetres = qt::CreerFenetres(jeu, plateforme.qt);
        carnet = std::make_unique<TCarnet>(jeu, fichiers, ecoute);
        carnet->Brancher();
        QTest::mouseClick(fenetres.frmSplash->Widget(anglais ? "PanelStartEnglish" : "PanelStartFrench"),
                          Qt::LeftButton);
        jeu.options.optionVitesseJeuDeLaCarte = 5;
        jeu.options.optionAttenteEntreChaquePli = 0;
        AppliquerOptions(jeu);
        // The timer that tells what was found at start.
        TPilote(jeu).Pas();
        fenetres.hote->Rafraichir();
    }
    // A deal from the start button to its end.
    void JouerUneDonne() {
        QTest::mouseClick(fenetres.frmQuarvel->Widget("PanelLancement"), Qt::LeftButton);
        TPilote pilote(jeu);
        for (int n = 0; n < 20 && !DonneFinie(jeu.donne); ++n) pilote.JouerDonne();
        fenetres.hote->Rafraichir();
    }

    HorlogePasAPas horloge;
    THorlogeJournal ecoute;
    PlateformeEssai plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    qt::FichiersQt fichiers;
    qt::TFenetres fenetres;
    std::unique_ptr<TCarnet> carnet;
};

}  // namespace quarvel::test
