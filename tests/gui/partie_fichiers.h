// One run of the game on the real files of a folder and a memory store:
// every window, the carnet over their inputs, the French button pressed (a
// deal left in progress is offered, and taken); seat 1 plays the driver's
// choices.
#pragma once

#include <QString>
#include <memory>

#include "core/fixture.h"
#include "partie/memoire/carnet.h"
#include "partie/pilote.h"
#include "qt/fichiers_qt.h"
#include "ui/relais.h"

namespace quarvel::test {

struct PartieFichiers {
    explicit PartieFichiers(const QString& dossier, std::int64_t depart = 9000)
        : fichiers(dossier + "/QUARVEL 99.ini"),
          horloge(depart),
          ecoute(horloge),
          jeu(ecoute, plateforme, magasin),
          carnet(jeu, fichiers, ecoute) {
        BrancherJeu(jeu, {.ecran = std::nullopt, .toutesLesFenetres = true});
        carnet.Brancher();
        pilote = std::make_unique<TPilote>(jeu);
        pilote->premiereJouable = true;
        jeu.splash.PanelStartFrench.surClic();
        pilote->Pas();
    }
    bool JouerDonne() {
        for (int n = 0; n < 20000 && !DonneFinie(jeu.donne); ++n)
            if (!pilote->Pas()) break;
        return DonneFinie(jeu.donne);
    }

    qt::FichiersQt fichiers;
    HorlogePasAPas horloge;
    THorlogeJournal ecoute;
    PlateformeFactice plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    TCarnet carnet;
    std::unique_ptr<TPilote> pilote;
};

}  // namespace quarvel::test
