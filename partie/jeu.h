// The one game: every long-lived record of a run, and the seams to the
// outside world. Tests and the simulator make a fresh one per case. This is
// the top room of the core: the rules below it (game/, contract/, ai/) take
// only the records they need, never TJeu, and only partie/ writes windows.
#pragma once

#include <array>
#include <vector>

#include "ai/choix.h"
#include "ai/expert.h"
#include "ai/suivi.h"
#include "contract/contrat.h"
#include "game/donne.h"
#include "game/hasard.h"
#include "partie/fenetres/revue_partie.h"
#include "partie/sieges/reflexion.h"
#include "partie/table/etat_table.h"
#include "ui/disposition.h"
#include "ui/etat_historique.h"
#include "ui/etat_mains.h"
#include "ui/etat_pli_precedent.h"
#include "ui/etat_poignee.h"
#include "ui/etat_quarvel.h"
#include "ui/etat_score_detaille.h"
#include "ui/etat_splash.h"
#include "ui/etat_statistiques.h"
#include "ui/etat_tous_plis.h"
#include "ui/options.h"
#include "ui/plateforme.h"
#include "ui/textes.h"

namespace quarvel {

class IMagasin;

struct TJeu {
    TJeu(IHorloge& h, IPlateforme& p, IMagasin& m) : horloge(h), plateforme(p), magasin(m) {}
    TJeu(const TJeu&) = delete;
    TJeu& operator=(const TJeu&) = delete;

    TDonne donne;
    // The table as the sequencer and the windows leave it, beside the deal.
    TEtatTable table;
    TSuivi suivi;
    TEtatChoix choix;
    // Levels per seat for the simulator's tournaments; 0 plays at the
    // settings' level. The game never sets them.
    ParSiege<std::int32_t> niveauxSieges{};
    // Samples and threads of an Expert choice (the simulator's --budget).
    TReglagesExpert reglagesExpert;
    // Where Expert's choices are thought over: at once, or off the
    // interface thread in the program; the seat whose choice is pending.
    ReflexionImmediate reflexionImmediate;
    IReflexion* reflexion = &reflexionImmediate;
    TPosition siegeReflexion = 0;
    // Where the advice to the user is thought over: apart from the seats'
    // choices, so that dropping the one never drops the other.
    ReflexionImmediate conseilImmediat;
    IReflexion* conseil = &conseilImmediat;
    // Expert's review of a finished deal, computed through its own
    // IReflexion (off the interface thread in the program), with its own
    // samples and threads.
    IReflexion* reflexionRevue = &reflexionImmediate;
    TReglagesRevue reglagesRevue;
    TEtatRevue revue;
    // What the advice showed the user in the deal in progress, for the review.
    TConseilsDonne conseilsDonne;
    TOptions options;
    TEtatContrat contrat;
    TTextes textes;

    // Random source and the pack that lives on from deal to deal
    THasard hasard;
    std::array<std::int32_t, NB_CARTES + 1> paquet{};
    std::array<std::int32_t, NB_CARTES + 1> ordreSauve{};
    bool paquetPret = false;

    // Debug builds check the whole deal after every card and every trick
    // (VerifierTable) where the deal is a real one: the program and the
    // headless driver set it; fixtures holding a few cards leave it off.
    bool verifierDonne = false;

    // Scale of the 800 x 600 design to the screen
    TEchelle echelle;

    TEtatSplash splash;     // the start-up window, where the language is chosen
    TEtatPoignee fPoignee;  // the handful window
    TEtatQuarvel fenetre;   // the main window
    TEtatPliPrecedent fPliPrecedent;
    TEtatMains fMains;
    TEtatScoreDetaille fScoreDetaille;
    TEtatTousPlis fTousPlis;
    TEtatStatistiques fStatistiques;
    TEtatHistorique fHistorique;

    // Every window record, in the order the windows are created.
    std::vector<TFenetre*> Fenetres() {
        return {&splash,         &fPoignee,  &fenetre,       &fPliPrecedent, &fMains,
                &fScoreDetaille, &fTousPlis, &fStatistiques, &fHistorique};
    }

    IHorloge& horloge;
    IPlateforme& plateforme;
    IMagasin& magasin;
};

}  // namespace quarvel
