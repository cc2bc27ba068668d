// What the game keeps of itself beside the settings store: the statistics
// of the deals played, the history of the last deals and the journal of the
// deal in progress. The carnet
// watches every input of the main and handful windows; it is made once,
// after the windows are wired, and lives as long as the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "partie/memoire/coups_joueur.h"
#include "partie/memoire/journal_donne.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/sieges/reflexion.h"
#include "ui/historique.h"
#include "ui/relais.h"
#include "ui/statistiques.h"

namespace quarvel {

class IFichiers;
struct TEchecEcriture;

class TCarnet {
public:
    // `horloge` is the game's clock; the relays, when given, are the game's
    // platform and store, silenced while a deal is replayed.
    TCarnet(TJeu& jeu, IFichiers& fichiers, THorlogeJournal& horloge, TPlateformeRelais* plateforme = nullptr,
            TMagasinRelais* magasin = nullptr);
    TCarnet(const TCarnet&) = delete;
    TCarnet& operator=(const TCarnet&) = delete;
    ~TCarnet();

    // Reads the statistics and the history, wires their windows, menu items
    // and tool button, and wraps every input of the main and handful
    // windows.
    void Brancher();
    // Once the language is chosen: a damaged statistics or history file is
    // told, and a deal left in progress is offered; run by the statistics
    // window's timer just after the main window opens.
    void ApresLangue();
    // Replays the journal read at start: true when the table is back where
    // it was; otherwise a new deal is dealt and the user told so.
    bool Reprendre(const TJournalDonne& j);

    // The statistics window from the menu or the tool bar; and its reset.
    void Montrer();
    void RemettreAZero();

    // Ctrl+Z, the menu item and the tool button: the user's last bid,
    // discard, handful or card is taken back with the computer seats'
    // answers to it, the deal replayed in silence up to where the user was
    // asked for it. In a deal that still counts, the user is asked first:
    // a deal with a move taken back counts no more than a replay.
    void AnnulerCoup();
    bool PeutAnnulerCoup() const;

    const TStatistiques& statistiques() const { return statistiques_; }
    const THistorique& historique() const { return historique_; }
    // The journal of the deal in progress, when one is open.
    const TJournalDonne* journal() const { return ouvert_ ? &journal_ : nullptr; }

private:
    // One of the game's thinking seams as the journal sees it: the computer
    // seats' (entries `reflexion`) or the advice's (entries `conseil`). A
    // choice applied on its own, after its thread, is an input of the
    // journal; one applied inside the input that asked for it is noted just
    // after that input. While a deal is replayed a choice is held for its
    // entry, whichever way it was applied when the journal was written.
    class TReflexionJournal final : public IReflexion {
    public:
        TReflexionJournal(TCarnet& carnet, TGenreEntree genre) : carnet_(carnet), genre_(genre) {}
        void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override;
        void Annuler() override;
        bool EnCours() const override;
        // While replaying: a choice is held.
        bool Tenu() const { return appliquer_ != nullptr; }
        // The choice held, computed and applied now; false when none is.
        bool AppliquerEnAttente();
        // After a replay, the choice still held goes to `vers`: this seam,
        // or the one the game has.
        void Relancer(IReflexion& vers);

        IReflexion* reelle = nullptr;

    private:
        TCarnet& carnet_;
        TGenreEntree genre_;
        std::function<void()> calcul_, appliquer_;  // while replaying
    };

    void Envelopper(TFenetre& f);
    void Envelopper(std::function<void()>& h, TEntree e);
    void Entrer(const TEntree& e, const std::function<bool()>& action);
    void Noter(const TEntree& e, const TDepartDonne& avant, const TEtatJoueur& joueur, std::size_t lues,
               bool finieAvant, const std::vector<TEntree>& internes, std::uint64_t empreinteAvant);
    // The deal of `j` dealt and played again in silence, the user's
    // decisions followed on the way; true when it went as the journal says
    // (and, when asked, came to its digest). `rejouees_` then holds its
    // entries as this version writes them, with the advice's.
    bool Rejouer(const TJournalDonne& j, bool verifierEmpreinte);
    // After a replay that failed: a new deal from where the run stood, the
    // journal kept aside.
    void Abandonner(const TDepartDonne& depart);
    // The take-back's menu item and tool button follow what can be taken back.
    void MontrerAnnulation();
    // The history read at start; true when what stood at its name was not
    // a whole history (then set aside, its whole deals written back).
    bool LireHistoriqueFichier();
    void FinDeDonne();
    void EcrireJournalFichier();
    void EcrireStatistiquesFichier();
    void Signaler(bool ecrit, const TEchecEcriture& echec, TFichierCarnet fichier);

    TJeu& jeu_;
    IFichiers& fichiers_;
    THorlogeJournal& horloge_;
    TPlateformeRelais* plateforme_;
    TMagasinRelais* magasin_;

    TStatistiques statistiques_;
    bool statistiquesAbimees_ = false;                             // found damaged at start, not yet told
    bool statistiquesSignalees_ = false, journalSignale_ = false;  // a failed write told
    THistorique historique_;
    bool historiqueAbime_ = false, historiqueSignale_ = false;
    TJournalDonne journal_;
    TCoupsJoueur coups_;
    bool ouvert_ = false;
    // The journal's file as last written: true while it is known to hold
    // the first entreesFichier_ entries in tailleFichier_ bytes, its last
    // block ending with sommeFichier_.
    bool fichierSuivi_ = false;
    std::size_t entreesFichier_ = 0, tailleFichier_ = 0;
    std::uint64_t sommeFichier_ = 0;
    bool rejeu_ = false;
    int profondeur_ = 0;
    // Choices applied inside the input in progress, as their entries.
    std::vector<TEntree> choixInternes_;
    std::vector<TEntree> rejouees_;
    TReflexionJournal reflexion_{*this, TGenreEntree::Reflexion}, conseil_{*this, TGenreEntree::Conseil};
};

}  // namespace quarvel
