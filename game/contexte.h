// The one game: every long-lived record of a run, and the seams to the
// outside world. Tests and the simulator make a fresh one per case.
#pragma once

#include <array>
#include <vector>

#include "ai/choix.h"
#include "ai/expert.h"
#include "ai/suivi.h"
#include "contract/contrat.h"
#include "game/donne.h"
#include "game/hasard.h"
#include "ui/etat_mains.h"
#include "ui/etat_pli_precedent.h"
#include "ui/etat_poignee.h"
#include "ui/etat_quarvel.h"
#include "ui/etat_score_detaille.h"
#include "ui/etat_splash.h"
#include "ui/etat_statistiques.h"
#include "ui/etat_tous_plis.h"
#include "game/options.h"
#include "ui/plateforme.h"
#include "ui/textes.h"

namespace quarvel {

class IMagasin;

struct TJeu {
    TJeu(IHorloge& h, IPlateforme& p, IMagasin& m) : horloge(h), plateforme(p), magasin(m) {}
    TJeu(const TJeu&) = delete;
    TJeu& operator=(const TJeu&) = delete;

    TDonne donne;
    TSuivi suivi;
    TEtatChoix choix;
    // Levels per seat for the simulator's tournaments; 0 plays at the
    // settings' level. The game never sets them.
    ParSiege<std::int32_t> niveauxSieges{};
    // Samples and threads of an Expert choice (the simulator's --budget).
    TReglagesExpert reglagesExpert;
    TOptions options;
    TEtatContrat contrat;
    TTextes textes;

    // Random source and the pack that lives on from deal to deal
    THasard hasard;
    std::array<std::int32_t, NB_CARTES + 1> paquet{};
    std::array<std::int32_t, NB_CARTES + 1> ordreSauve{};
    bool paquetPret = false;

    // Scale of the 800 x 600 design to the screen
    TEcran ecran;
    double echelleX = 1.0, echelleY = 1.0;
    double facteur = 1.0;     // M / 800, for every position, size and font
    int decalageX = 0;        // centres the design on screens wider than 4:3

    TEtatSplash splash;       // the start-up window, where the language is chosen
    TEtatPoignee fPoignee;    // the handful window
    TEtatQuarvel fenetre;     // the main window
    TEtatPliPrecedent fPliPrecedent;
    TEtatMains fMains;
    TEtatScoreDetaille fScoreDetaille;
    TEtatTousPlis fTousPlis;
    TEtatStatistiques fStatistiques;

    // Every window record, in the order the windows are created.
    std::vector<TFenetre*> Fenetres() {
        return {&splash, &fPoignee, &fenetre, &fPliPrecedent, &fMains, &fScoreDetaille, &fTousPlis, &fStatistiques};
    }

    IHorloge& horloge;
    IPlateforme& plateforme;
    IMagasin& magasin;
};

}  // namespace quarvel
