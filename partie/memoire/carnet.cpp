#include "partie/memoire/carnet.h"

#include <set>
#include <utility>

#include "partie/fenetres/fenetre_historique.h"
#include "partie/fenetres/fenetre_statistiques.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/table/chien_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/fichiers.h"
#include "ui/reglages.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

// Inputs that change nothing of the deal, or reach outside the game (help,
// boxes, colour choosers, printing): never replayed.
// Far above what the game writes: anything larger is not its file.
constexpr std::size_t TAILLE_MAX_FICHIER = std::size_t{64} << 20;

bool Exclue(const TEntree& e) {
    static const std::set<std::string> noms = {"menuQuit",       "menuSommaire",         "SBAide",
                                               "menuApropos",    "menuCouleurFondEcran", "menuCouleurTableRonde",
                                               "menuInitScores", "menuPreviousTrick",    "PanelVoirMains",
                                               "PanelVoirPlis",  "PanelScoreDetaille",   "menuStatistiques",
                                               "SBStatistiques", "menuHistorique",       "menuAnnulerCoup",
                                               "SBAnnulerCoup"};
    if (e.genre == TGenreEntree::Touche && e.code == static_cast<int>(TTouche::F11)) return true;
    return noms.count(e.nom) > 0;
}

// What an advice just shown showed, against the record before it, as its
// entry's code: a card's slot 1..18, 100 + a bid, or minus the six row
// places of a discard, five bits each; 0 nothing.
constexpr int CODE_ENCHERE = 100;

int CodeConseil(const TJeu& jeu, const TConseilsDonne& avant) {
    const TConseilsDonne& c = jeu.conseilsDonne;
    if (c.enchere != avant.enchere) return CODE_ENCHERE + c.enchere;
    if (c.ecart != avant.ecart) {
        int code = 0;
        for (int j = NB_CARTES_CHIEN; j >= 1; --j) {
            int p = 1;
            while (p < NB_CARTES_RANGEE && !(CarteDeLaRangee(jeu, p) == c.ecart[j])) ++p;
            code = code * 32 + p;
        }
        return -code;
    }
    for (std::size_t t = 1; t <= NB_PLIS; ++t)
        if (c.cartes[t] != avant.cartes[t]) return c.cartes[t];
    return 0;
}

// The advice an entry's code tells of, in the record, as if it had been
// shown again.
void NoterConseil(TJeu& jeu, int code) {
    TConseilsDonne& c = jeu.conseilsDonne;
    if (code >= 1 && code <= NB_CARTES_MAIN && jeu.donne.numeroPli >= 1 && jeu.donne.numeroPli <= NB_PLIS) {
        c.cartes[static_cast<std::size_t>(jeu.donne.numeroPli)] = code;
    } else if (code >= CODE_ENCHERE + PASSE && code <= CODE_ENCHERE + GARDE_CONTRE) {
        c.enchere = code - CODE_ENCHERE;
    } else if (code < 0) {
        TChien ecart{};
        for (int j = 1, reste = -code; j <= NB_CARTES_CHIEN; ++j, reste /= 32) {
            const int p = reste % 32;
            if (p < 1 || p > NB_CARTES_RANGEE) return;
            ecart[j] = CarteDeLaRangee(jeu, p);
        }
        c.ecart = ecart;
    }
}

// Inputs that read the advice shown: a key (the mark starts from the
// raised card, the bid bar's ring takes the advice button once it is
// usable), and the advice button.
bool LitLeConseil(const TEntree& e) {
    return e.genre == TGenreEntree::Touche || (e.genre == TGenreEntree::Clic && e.nom == "evMaMain");
}

// An input after entry n reads the advice that came there, before the next
// advice came.
bool ConseilLu(const std::vector<TEntree>& entrees, std::size_t n) {
    for (std::size_t m = n + 1; m < entrees.size() && entrees[m].genre != TGenreEntree::Conseil; ++m)
        if (LitLeConseil(entrees[m])) return true;
    return false;
}

}  // namespace

TCarnet::TCarnet(TJeu& jeu, IFichiers& fichiers, THorlogeJournal& horloge, TPlateformeRelais* plateforme,
                 TMagasinRelais* magasin)
    : jeu_(jeu), fichiers_(fichiers), horloge_(horloge), plateforme_(plateforme), magasin_(magasin) {}

TCarnet::~TCarnet() {
    if (jeu_.reflexion == &reflexion_) jeu_.reflexion = reflexion_.reelle;
    if (jeu_.conseil == &conseil_) jeu_.conseil = conseil_.reelle;
}

void TCarnet::TReflexionJournal::Lancer(std::function<void()> calcul, std::function<void()> appliquer) {
    const bool conseil = genre_ == TGenreEntree::Conseil;
    if (carnet_.rejeu_) {
        calcul_ = std::move(calcul);
        appliquer_ = std::move(appliquer);
        return;
    }
    // An advice's entry holds what it showed (CodeConseil), so that a replay
    // that need not think it over still hands it to the review.
    reelle->Lancer(std::move(calcul), [&carnet = carnet_, genre = genre_, conseil, appliquer = std::move(appliquer)] {
        TEntree e{genre, carnet.jeu_.fenetre.nom, {}, conseil ? 0 : carnet.jeu_.siegeReflexion};
        carnet.Entrer(e, [&] {
            const TConseilsDonne avant = carnet.jeu_.conseilsDonne;
            appliquer();
            if (conseil) e.code = CodeConseil(carnet.jeu_, avant);
            return true;
        });
    });
}

void TCarnet::TReflexionJournal::Annuler() {
    calcul_ = appliquer_ = nullptr;
    std::erase_if(carnet_.choixInternes_, [this](const TEntree& e) { return e.genre == genre_; });
    reelle->Annuler();
}

bool TCarnet::TReflexionJournal::EnCours() const { return carnet_.rejeu_ ? appliquer_ != nullptr : reelle->EnCours(); }

bool TCarnet::TReflexionJournal::AppliquerEnAttente() {
    if (!appliquer_) return false;
    const auto calcul = std::exchange(calcul_, nullptr);
    const auto appliquer = std::exchange(appliquer_, nullptr);
    calcul();
    appliquer();
    return true;
}

void TCarnet::TReflexionJournal::Relancer(IReflexion& vers) {
    if (appliquer_) vers.Lancer(std::exchange(calcul_, nullptr), std::exchange(appliquer_, nullptr));
}

void TCarnet::Brancher() {
    auto& f = jeu_.fenetre;
    auto& s = jeu_.fStatistiques;
    // 1. The statistics; a damaged file (or anything that is no file of
    //    the game's) is kept aside whole, and told once the language is known.
    std::string contenu;
    const TEtatFichier etat = fichiers_.Lire(fichierStatistiques, TAILLE_MAX_FICHIER, contenu);
    if (etat == TEtatFichier::Abime || (etat == TEtatFichier::Lu && !LireStatistiques(contenu, statistiques_))) {
        statistiques_ = {};
        statistiquesAbimees_ = true;
        fichiers_.Garder(fichierStatistiques);
    }
    // 2. The history, the same way, but what of it is whole is kept, and
    //    written back at once beside the damaged file.
    historiqueAbime_ = LireHistoriqueFichier();
    // 3. The statistics and history windows and what opens them; a deal of
    //    the history played again starts a journal as any deal dealt.
    CreerFenetreStatistiques(jeu_);
    CreerFenetreHistorique(jeu_, historique_);
    f.menuHistorique.surClic = [this] { MontrerHistorique(jeu_, historique_); };
    Envelopper(jeu_.fHistorique.buttonRejouerHistorique.surClic,
               {TGenreEntree::Clic, jeu_.fHistorique.nom, jeu_.fHistorique.buttonRejouerHistorique.nom});
    f.menuStatistiques.surClic = [this] { Montrer(); };
    f.SBStatistiques.surClic = [this] { Montrer(); };
    s.buttonRemettreAZero.surClic = [this] { RemettreAZero(); };
    s.TimerApresLangue.surTick = [this] {
        jeu_.fStatistiques.TimerApresLangue.Arreter();
        ApresLangue();
    };
    // 4. The language chosen, the main window is shown: then the rest.
    auto& splash = jeu_.splash;
    auto apresChoix = [&j = jeu_] {
        if (!j.splash.visible && j.fenetre.visible) j.fStatistiques.TimerApresLangue.Demarrer();
    };
    for (TControle* c : {&splash.PanelStartFrench, &splash.PanelStartEnglish})
        if (c->surClic)
            c->surClic = [h = std::move(c->surClic), apresChoix] {
                h();
                apresChoix();
            };
    if (splash.FormKeyDown)
        splash.FormKeyDown = [h = std::move(splash.FormKeyDown), apresChoix](TTouche t) {
            const bool pris = h(t);
            apresChoix();
            return pris;
        };
    // 5. Every input of the deal, the choices thought over, and the journal
    //    written as the window closes, before its timers are stopped.
    reflexion_.reelle = jeu_.reflexion;
    jeu_.reflexion = &reflexion_;
    conseil_.reelle = jeu_.conseil;
    jeu_.conseil = &conseil_;
    Envelopper(f);
    Envelopper(jeu_.fPoignee);
    f.surFermeture = [this, h = std::move(f.surFermeture)] {
        if (ouvert_) EcrireJournalFichier();
        if (h) h();
    };
    // 6. The take-back, which rewrites the journal rather than adding to it.
    f.menuAnnulerCoup.surClic = [this] { AnnulerCoup(); };
    f.SBAnnulerCoup.surClic = [this] { AnnulerCoup(); };
    MontrerAnnulation();
}

bool TCarnet::LireHistoriqueFichier() {
    std::string contenu;
    const TEtatFichier etat = fichiers_.Lire(fichierHistorique, TAILLE_MAX_HISTORIQUE, contenu);
    if (etat == TEtatFichier::Absent || (etat == TEtatFichier::Lu && LireHistorique(contenu, historique_)))
        return false;
    if (etat == TEtatFichier::Abime) historique_ = {};
    fichiers_.Garder(fichierHistorique);
    TEchecEcriture echec;
    if (!historique_.donnes.empty()) fichiers_.Ecrire(fichierHistorique, EcrireHistorique(historique_), echec);
    return true;
}

void TCarnet::Envelopper(std::function<void()>& h, TEntree e) {
    if (!h) return;
    h = [this, h = std::move(h), e = std::move(e)] {
        Entrer(e, [&] {
            h();
            return true;
        });
    };
}

void TCarnet::Envelopper(TFenetre& f) {
    using G = TGenreEntree;
    for (TControle* c : f.controles) {
        Envelopper(c->surClic, {G::Clic, f.nom, c->nom});
        Envelopper(c->surEnfoncer, {G::Enfoncer, f.nom, c->nom});
        Envelopper(c->surDoubleClic, {G::DoubleClic, f.nom, c->nom});
    }
    for (TMinuterie* m : f.minuteries) Envelopper(m->surTick, {G::Tick, f.nom, m->nom});
    Envelopper(f.FormClick, {G::Fond, f.nom, {}, 0});
    if (f.FormKeyPress)
        f.FormKeyPress = [this, h = std::move(f.FormKeyPress), nom = f.nom](char c) {
            Entrer({G::Caractere, nom, {}, static_cast<unsigned char>(c)}, [&] {
                h(c);
                return true;
            });
        };
    // A key of no use changes nothing: it is not kept.
    if (f.FormKeyDown)
        f.FormKeyDown = [this, h = std::move(f.FormKeyDown), nom = f.nom](TTouche t) {
            bool pris = false;
            Entrer({G::Touche, nom, {}, static_cast<int>(t)}, [&] { return pris = h(t); });
            return pris;
        };
    if (&f != &jeu_.fenetre) return;
    std::vector<TMenuItem*> pile(jeu_.fenetre.barreMenus.begin(), jeu_.fenetre.barreMenus.end());
    while (!pile.empty()) {
        TMenuItem* m = pile.back();
        pile.pop_back();
        Envelopper(m->surClic, {G::Menu, f.nom, m->nom});
        pile.insert(pile.end(), m->enfants.begin(), m->enfants.end());
    }
}

void TCarnet::Entrer(const TEntree& e, const std::function<bool()>& action) {
    // An input inside another (a key that clicks a button) is part of it;
    // a replayed input is already in the journal. A tick inside another
    // input came while a box of that input was open: it is kept on its own,
    // as the box is not shown again when the deal is replayed.
    if (rejeu_ || (profondeur_ > 0 && e.genre != TGenreEntree::Tick)) {
        // A seat's choice before what it sets off; an advice once it holds
        // what it showed.
        const bool interne = !rejeu_ && (e.genre == TGenreEntree::Reflexion || e.genre == TGenreEntree::Conseil);
        if (interne && e.genre == TGenreEntree::Reflexion) choixInternes_.push_back(e);
        action();
        if (interne && e.genre == TGenreEntree::Conseil) choixInternes_.push_back(e);
        return;
    }
    ++profondeur_;
    const TDepartDonne avant = PrendreDepart(jeu_);
    const std::uint64_t empreinteAvant = ouvert_ ? EmpreinteDonne(jeu_) : 0;
    const TEtatJoueur joueur = EtatJoueur(jeu_);
    horloge_.lues.clear();
    const bool finieAvant = DonneFinie(jeu_.donne);
    std::vector<TEntree> exterieurs = std::exchange(choixInternes_, {});
    const bool garder = action();
    const std::vector<TEntree> internes = std::exchange(choixInternes_, std::move(exterieurs));
    --profondeur_;
    if (garder) Noter(e, avant, joueur, horloge_.lues.size(), finieAvant, internes, empreinteAvant);
    MontrerAnnulation();
}

void TCarnet::Noter(const TEntree& e, const TDepartDonne& avant, const TEtatJoueur& joueur, std::size_t lues,
                    bool finieAvant, const std::vector<TEntree>& internes, std::uint64_t empreinteAvant) {
    const auto& d = jeu_.donne;
    // The choices applied inside the input, each replayed as its own entry.
    auto noterInternes = [&] { journal_.entrees.insert(journal_.entrees.end(), internes.begin(), internes.end()); };
    // Only the dealing reads the clock: this input dealt a new deal (a
    // start, a replay, or the next deal after four passes), which the
    // journal starts from.
    if (lues > 0) {
        journal_ = {};
        journal_.depart = avant;
        // A replay deals the order saved as the input left it, from its
        // first bidder: a deal of the history sets them before dealing.
        journal_.depart.rejouee = d.donneRejouee;
        if (d.donneRejouee) {
            journal_.depart.ordreSauve = jeu_.ordreSauve;
            journal_.depart.premierAParler = d.premierAParler;
            journal_.depart.echangeDonne = jeu_.contrat.echangeDonne;
        }
        journal_.lectures = horloge_.lues;
        noterInternes();
        ouvert_ = true;
        coups_.Commencer(EtatJoueur(jeu_), journal_.entrees.size());
        fichierSuivi_ = false;
        EcrireJournalFichier();
        return;
    }
    if (!ouvert_) return;
    if (DonneFinie(d) && !finieAvant) {
        FinDeDonne();
        return;
    }
    if (Exclue(e)) return;
    // The choices applied inside the input come after it in the journal.
    coups_.Suivre(joueur, EtatJoueur(jeu_), journal_.entrees.size(), 1 + internes.size());
    journal_.entrees.push_back(e);
    noterInternes();
    // An input that changed nothing of the deal (a mark moved, an advice
    // shown) leaves it as the file has it: the next input that changes the
    // deal writes them all. A tick or a computer's choice that changed it
    // is written at once, so that a run stopped at the user's turn comes
    // back there, not at the user's last move.
    if (EmpreinteDonne(jeu_) != empreinteAvant) EcrireJournalFichier();
}

void TCarnet::FinDeDonne() {
    const auto& d = jeu_.donne;
    ouvert_ = false;
    fichierSuivi_ = false;
    fichiers_.Effacer(fichierJournal);
    MontrerAnnulation();
    // 1. Every deal played to its end goes to the history, counted or not.
    TDonneJouee gardee = GarderDonne(d, jeu_.contrat.poignee);
    gardee.date = horloge_.DateLocale();
    gardee.niveau = jeu_.options.niveau;
    gardee.poigneeProposee = jeu_.options.optionProposePoignee != 0;
    gardee.comptee = !d.donneRejouee && !d.coupRepris;
    GarderDansHistorique(historique_, std::move(gardee));
    TEchecEcriture echecHistorique;
    const bool historique = fichiers_.Ecrire(fichierHistorique, EcrireHistorique(historique_), echecHistorique);
    if (jeu_.fHistorique.visible) RemplirHistorique(jeu_, historique_);
    // 2. A replay, or a deal with a move taken back, is counted nowhere
    //    else, as in the running scores.
    if (!d.donneRejouee && !d.coupRepris) {
        const int r = jeu_.contrat.score.final;
        const bool prise = d.preneur == d.positionHumain;
        NoterDonne(statistiques_, {jeu_.options.niveau, prise, jeu_.contrat.score.fait, prise ? r : -(r / 3),
                                   jeu_.options.scoresTotaux[d.positionHumain]});
        EcrireStatistiquesFichier();
        if (jeu_.fStatistiques.visible) RemplirStatistiques(jeu_, statistiques_);
    }
    // 3. The history's failure is told as the statistics' is, but not twice
    //    for one cause in one moment (a full disc).
    const bool dejaDit = !historique && statistiquesSignalees_ && !d.donneRejouee && !d.coupRepris;
    if (dejaDit) historiqueSignale_ = true;
    else Signaler(historique, echecHistorique, TFichierCarnet::Historique);
}

// The inputs since the last write are added at the end of the file, which
// a kill at any moment leaves whole but for a last block cut short, that
// the next read leaves out. The whole text is written again (through a
// temporary file, without waiting for the disk: the journal is worth a
// deal, not a stalled click) at a new deal, after a restart, and whenever
// the file is not known to be as the carnet left it.
void TCarnet::EcrireJournalFichier() {
    const auto& entrees = journal_.entrees;
    if (fichierSuivi_ && entreesFichier_ == entrees.size()) return;
    journal_.empreinte = EmpreinteDonne(jeu_);
    TEchecEcriture echec;
    bool ecrit = false;
    if (fichierSuivi_) {
        std::uint64_t somme = sommeFichier_;
        const std::string bloc = BlocJournal(entrees, entreesFichier_, journal_.empreinte, somme);
        ecrit = fichiers_.Ajouter(fichierJournal, tailleFichier_, bloc, echec);
        if (ecrit) {
            tailleFichier_ += bloc.size();
            sommeFichier_ = somme;
        }
    }
    if (!ecrit) {
        const std::string texte = EcrireJournal(journal_, &sommeFichier_);
        ecrit = fichiers_.Ecrire(fichierJournal, texte, echec, false);
        tailleFichier_ = texte.size();
    }
    fichierSuivi_ = ecrit;
    entreesFichier_ = entrees.size();
    // The deal goes on whether or not its journal could be written.
    Signaler(ecrit, echec, TFichierCarnet::Journal);
}

void TCarnet::EcrireStatistiquesFichier() {
    TEchecEcriture echec;
    Signaler(fichiers_.Ecrire(fichierStatistiques, EcrireStatistiques(statistiques_), echec), echec,
             TFichierCarnet::Statistiques);
}

// A failed write is told once, and again only after one has worked since:
// the game goes on and writes the file again at the next occasion.
void TCarnet::Signaler(bool ecrit, const TEchecEcriture& echec, TFichierCarnet fichier) {
    bool& signale = fichier == TFichierCarnet::Journal      ? journalSignale_
                    : fichier == TFichierCarnet::Historique ? historiqueSignale_
                                                            : statistiquesSignalees_;
    if (ecrit || signale) {
        signale = signale && !ecrit;
        return;
    }
    signale = true;
    SignalerEcritureFichier(jeu_, echec, fichier);
}

void TCarnet::ApresLangue() {
    // 1. A damaged statistics or history file, each told once.
    if (statistiquesAbimees_) {
        statistiquesAbimees_ = false;
        MessageBoite(jeu_, "msgStatistiquesAbimees");
    }
    if (historiqueAbime_) {
        historiqueAbime_ = false;
        MessageBoite(jeu_, "msgHistoriqueAbime");
    }
    // 2. A deal left in progress: offered when whole, else a new deal; a
    //    damaged journal is kept aside whole.
    std::string contenu;
    const TEtatFichier etat = fichiers_.Lire(fichierJournal, TAILLE_MAX_FICHIER, contenu);
    if (etat == TEtatFichier::Absent) return;
    TJournalDonne j;
    if (etat == TEtatFichier::Abime || !LireJournal(contenu, j)) {
        fichiers_.Garder(fichierJournal);
        MessageBoite(jeu_, "msgRepriseImpossible");
        jeu_.fenetre.PanelLancement.surClic();
        return;
    }
    if (!jeu_.plateforme.Confirmer(titreProduit, Message(jeu_, "msgReprendreDonne"))) {
        fichiers_.Effacer(fichierJournal);
        return;
    }
    Reprendre(j);
}

bool TCarnet::Reprendre(const TJournalDonne& j) {
    const TDepartDonne avantRejeu = PrendreDepart(jeu_);
    if (Rejouer(j, true)) {
        journal_ = j;
        journal_.entrees = std::move(rejouees_);
        journal_.version = VERSION_JOURNAL;
        ouvert_ = true;
        // Written whole again, without a block a kill may have cut short.
        fichierSuivi_ = false;
        EcrireJournalFichier();
        // A choice being thought over when the run stopped is thought again,
        // and the advice of the moment.
        reflexion_.Relancer(reflexion_);
        conseil_.Relancer(*jeu_.conseil);
        MontrerAnnulation();
        return true;
    }
    Abandonner(avantRejeu);
    return false;
}

bool TCarnet::Rejouer(const TJournalDonne& j, bool verifierEmpreinte) {
    const TOptions optionsLues = jeu_.options;
    // 1. In silence, from the settings the deal started with. An advice of
    //    the moment left goes; the replay's go through the journal's seam,
    //    held, and are thought over only where an input reads them (a key,
    //    the advice button), not at every moment the replay goes through.
    rejeu_ = true;
    jeu_.conseil->Annuler();
    conseil_.Annuler();
    IReflexion* const conseil = std::exchange(jeu_.conseil, &conseil_);
    if (plateforme_) plateforme_->muette = true;
    if (magasin_) magasin_->muet = true;
    RemettreOptions(jeu_.options, j.depart.options);
    AppliquerOptions(jeu_);
    // 2. The same dealing, from the same pack and the same clock readings.
    RemettreDepart(jeu_, j.depart);
    horloge_.rendues = &j.lectures;
    horloge_.prochaine = 0;
    NouvelleDonne(jeu_, j.depart.rejouee);
    coups_.Commencer(EtatJoueur(jeu_));
    bool ok = horloge_.prochaine == j.lectures.size();
    // 3. Every input again, as it came, a choice thought over when its entry
    //    comes, the user's decisions followed; the deal must not end on the
    //    way. The entries are kept as this version writes them: a journal
    //    without the advice's takes the advice held as come before an input
    //    that reads it, and notes it there.
    TPilote pilote(jeu_);
    rejouees_.clear();
    const bool conseilsNotes = j.version >= 3;
    for (std::size_t n = 0; ok && n < j.entrees.size(); ++n) {
        const TEntree& e = j.entrees[n];
        if (!conseilsNotes && LitLeConseil(e)) {
            const TEtatJoueur avant = EtatJoueur(jeu_);
            if (conseil_.AppliquerEnAttente()) {
                rejouees_.push_back({TGenreEntree::Conseil, jeu_.fenetre.nom, {}, 0});
                coups_.Suivre(avant, EtatJoueur(jeu_), rejouees_.size() - 1);
            }
        }
        const TEtatJoueur avant = EtatJoueur(jeu_);
        rejouees_.push_back(e);
        bool applique = false;
        switch (e.genre) {
            case TGenreEntree::Reflexion:
                applique = jeu_.siegeReflexion == e.code && reflexion_.AppliquerEnAttente();
                break;
            case TGenreEntree::Conseil:
                applique = conseilsNotes && conseil_.Tenu();
                if (applique && ConseilLu(j.entrees, n)) conseil_.AppliquerEnAttente();
                else if (applique) NoterConseil(jeu_, e.code);
                break;
            default: applique = pilote.Appliquer(e);
        }
        ok = !Exclue(e) && applique && !DonneFinie(jeu_.donne);
        coups_.Suivre(avant, EtatJoueur(jeu_), rejouees_.size() - 1);
    }
    jeu_.donne.coupRepris = j.coupRepris;
    ok = ok && horloge_.prochaine == j.lectures.size() &&
         (!verifierEmpreinte || EmpreinteDonne(jeu_, j.version) == j.empreinte);
    horloge_.rendues = nullptr;
    horloge_.lues.clear();
    if (plateforme_) plateforme_->muette = false;
    if (magasin_) magasin_->muet = false;
    rejeu_ = false;
    // 4. The settings as stored, the running scores untouched; the advice
    //    still held waits for the caller to give it to the game's seam.
    jeu_.options = optionsLues;
    AppliquerOptions(jeu_);
    jeu_.conseil = conseil;
    return ok;
}

void TCarnet::Abandonner(const TDepartDonne& depart) {
    // Not the deal it was: a new one from where the run stood.
    reflexion_.Annuler();
    conseil_.Annuler();
    RemettreDepart(jeu_, depart);
    fichiers_.Garder(fichierJournal);
    ouvert_ = false;
    MessageBoite(jeu_, "msgRepriseImpossible");
    jeu_.fenetre.PanelLancement.surClic();
}

bool TCarnet::PeutAnnulerCoup() const { return ouvert_ && !rejeu_ && !coups_.Vide() && !DonneFinie(jeu_.donne); }

void TCarnet::AnnulerCoup() {
    if (!PeutAnnulerCoup()) return;
    const auto& d = jeu_.donne;
    // 1. A deal that still counts would count no more: asked first.
    if (!d.donneRejouee && !d.coupRepris && !jeu_.plateforme.Confirmer(titreProduit, Message(jeu_, "msgAnnulerCoup")))
        return;
    // 2. The deal again, up to where the user was asked for that decision.
    jeu_.plateforme.Sablier(true);
    TJournalDonne j = journal_;
    j.entrees.resize(coups_.Dernier());
    j.coupRepris = true;
    const TDepartDonne avant = PrendreDepart(jeu_);
    const TConseilsDonne conseils = jeu_.conseilsDonne;
    const bool repris = Rejouer(j, false);
    // 3. Should it not go as before, the deal as it stood; failing that too,
    //    a new deal.
    const bool ok = repris || Rejouer(journal_, true);
    jeu_.plateforme.Sablier(false);
    if (!ok) {
        Abandonner(avant);
        return;
    }
    // 4. The journal as the deal now stands, so that a restart comes back
    //    to it; a choice left waiting (none, as the user is to play) goes on.
    if (repris) {
        journal_ = std::move(j);
        journal_.entrees = std::move(rejouees_);
        journal_.version = VERSION_JOURNAL;
    }
    // 5. The advice shown for the decisions before it stays the review's:
    //    the replay thought over only the advice its inputs read.
    auto& c = jeu_.conseilsDonne;
    const auto& donne = jeu_.donne;
    if (c.enchere == PAS_ENCORE && donne.encheres[donne.positionHumain] != PAS_ENCORE) c.enchere = conseils.enchere;
    if (c.ecart[1].couleur == AUCUNE && donne.numeroPli >= 1) c.ecart = conseils.ecart;
    for (int t = 1; t < donne.numeroPli && t <= NB_PLIS; ++t)
        if (c.cartes[static_cast<std::size_t>(t)] == 0)
            c.cartes[static_cast<std::size_t>(t)] = conseils.cartes[static_cast<std::size_t>(t)];
    fichierSuivi_ = false;
    reflexion_.Relancer(reflexion_);
    conseil_.Relancer(*jeu_.conseil);
    EcrireJournalFichier();
    MontrerAnnulation();
}

void TCarnet::MontrerAnnulation() { jeu_.fenetre.MontrerAnnulerCoup(PeutAnnulerCoup()); }

void TCarnet::Montrer() { MontrerStatistiques(jeu_, statistiques_); }

void TCarnet::RemettreAZero() {
    if (!jeu_.plateforme.Confirmer(titreProduit, Message(jeu_, "msgRemettreStatistiques"))) return;
    statistiques_ = {};
    EcrireStatistiquesFichier();
    RemplirStatistiques(jeu_, statistiques_);
}

}  // namespace quarvel
