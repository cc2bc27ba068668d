#include "partie/memoire/carnet.h"

#include <set>
#include <utility>

#include "partie/fenetres/fenetre_statistiques.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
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
                                               "SBStatistiques"};
    if (e.genre == TGenreEntree::Touche && e.code == static_cast<int>(TTouche::F11)) return true;
    return noms.count(e.nom) > 0;
}

}  // namespace

TCarnet::TCarnet(TJeu& jeu, IFichiers& fichiers, THorlogeJournal& horloge, TPlateformeRelais* plateforme,
                 TMagasinRelais* magasin)
    : jeu_(jeu), fichiers_(fichiers), horloge_(horloge), plateforme_(plateforme), magasin_(magasin) {}

TCarnet::~TCarnet() {
    if (jeu_.reflexion == &reflexion_) jeu_.reflexion = reflexion_.reelle;
}

void TCarnet::TReflexionJournal::Lancer(std::function<void()> calcul, std::function<void()> appliquer) {
    if (carnet_.rejeu_) {
        calcul_ = std::move(calcul);
        appliquer_ = std::move(appliquer);
        return;
    }
    reelle->Lancer(std::move(calcul), [&carnet = carnet_, appliquer = std::move(appliquer)] {
        const TEntree e{TGenreEntree::Reflexion, carnet.jeu_.fenetre.nom, {}, carnet.jeu_.siegeReflexion};
        carnet.Entrer(e, [&] {
            appliquer();
            return true;
        });
    });
}

void TCarnet::TReflexionJournal::Annuler() {
    calcul_ = appliquer_ = nullptr;
    carnet_.choixInternes_.clear();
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

void TCarnet::TReflexionJournal::Relancer() {
    if (appliquer_) Lancer(std::exchange(calcul_, nullptr), std::exchange(appliquer_, nullptr));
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
    // 2. The statistics window and what opens it.
    CreerFenetreStatistiques(jeu_);
    f.menuStatistiques.surClic = [this] { Montrer(); };
    f.SBStatistiques.surClic = [this] { Montrer(); };
    s.buttonRemettreAZero.surClic = [this] { RemettreAZero(); };
    s.TimerApresLangue.surTick = [this] {
        jeu_.fStatistiques.TimerApresLangue.Arreter();
        ApresLangue();
    };
    // 3. The language chosen, the main window is shown: then the rest.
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
    // 4. Every input of the deal, the choices thought over, and the journal
    //    written as the window closes, before its timers are stopped.
    reflexion_.reelle = jeu_.reflexion;
    jeu_.reflexion = &reflexion_;
    Envelopper(f);
    Envelopper(jeu_.fPoignee);
    f.surFermeture = [this, h = std::move(f.surFermeture)] {
        if (ouvert_) EcrireJournalFichier();
        if (h) h();
    };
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
        if (!rejeu_ && e.genre == TGenreEntree::Reflexion) choixInternes_.push_back(e.code);
        action();
        return;
    }
    ++profondeur_;
    const TDepartDonne avant = PrendreDepart(jeu_);
    const std::uint64_t empreinteAvant = ouvert_ ? EmpreinteDonne(jeu_) : 0;
    horloge_.lues.clear();
    const bool finieAvant = DonneFinie(jeu_.donne);
    std::vector<TPosition> exterieurs = std::exchange(choixInternes_, {});
    const bool garder = action();
    const std::vector<TPosition> internes = std::exchange(choixInternes_, std::move(exterieurs));
    --profondeur_;
    if (garder) Noter(e, avant, horloge_.lues.size(), finieAvant, internes, empreinteAvant);
}

void TCarnet::Noter(const TEntree& e, const TDepartDonne& avant, std::size_t lues, bool finieAvant,
                    const std::vector<TPosition>& internes, std::uint64_t empreinteAvant) {
    const auto& d = jeu_.donne;
    // The choices applied inside the input, each replayed as its own entry.
    auto noterInternes = [&] {
        for (TPosition s : internes) journal_.entrees.push_back({TGenreEntree::Reflexion, jeu_.fenetre.nom, {}, s});
    };
    // Only the dealing reads the clock: this input dealt a new deal (a
    // start, a replay, or the next deal after four passes), which the
    // journal starts from.
    if (lues > 0) {
        journal_ = {};
        journal_.depart = avant;
        journal_.depart.rejouee = d.donneRejouee;
        journal_.lectures = horloge_.lues;
        noterInternes();
        ouvert_ = true;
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
    journal_.entrees.push_back(e);
    noterInternes();
    // Ticks and choices follow from what came before, and an input that
    // changed nothing of the deal leaves it as the file has it: the next
    // input that changes the deal writes them all.
    if (e.genre != TGenreEntree::Tick && e.genre != TGenreEntree::Reflexion && EmpreinteDonne(jeu_) != empreinteAvant)
        EcrireJournalFichier();
}

void TCarnet::FinDeDonne() {
    const auto& d = jeu_.donne;
    ouvert_ = false;
    fichierSuivi_ = false;
    fichiers_.Effacer(fichierJournal);
    // A replay is counted nowhere, as in the running scores.
    if (d.donneRejouee) return;
    const int r = jeu_.contrat.score.final;
    const bool prise = d.preneur == d.positionHumain;
    NoterDonne(statistiques_, {jeu_.options.niveau, prise, jeu_.contrat.score.fait, prise ? r : -(r / 3),
                               jeu_.options.scoresTotaux[d.positionHumain]});
    EcrireStatistiquesFichier();
    if (jeu_.fStatistiques.visible) RemplirStatistiques(jeu_, statistiques_);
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
    bool& signale = fichier == TFichierCarnet::Journal ? journalSignale_ : statistiquesSignalees_;
    if (ecrit || signale) {
        signale = signale && !ecrit;
        return;
    }
    signale = true;
    SignalerEcritureFichier(jeu_, echec, fichier);
}

void TCarnet::ApresLangue() {
    // 1. A damaged statistics file, told once.
    if (statistiquesAbimees_) {
        statistiquesAbimees_ = false;
        MessageBoite(jeu_, "msgStatistiquesAbimees");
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
    const TOptions optionsLues = jeu_.options;
    // 1. In silence, from the settings the deal started with.
    rejeu_ = true;
    if (plateforme_) plateforme_->muette = true;
    if (magasin_) magasin_->muet = true;
    RemettreOptions(jeu_.options, j.depart.options);
    AppliquerOptions(jeu_);
    // 2. The same dealing, from the same pack and the same clock readings.
    RemettreDepart(jeu_, j.depart);
    horloge_.rendues = &j.lectures;
    horloge_.prochaine = 0;
    NouvelleDonne(jeu_, j.depart.rejouee);
    bool ok = horloge_.prochaine == j.lectures.size();
    // 3. Every input again, as it came; the deal must not end on the way.
    TPilote pilote(jeu_);
    for (const TEntree& e : j.entrees) {
        if (!ok) break;
        const bool applique = e.genre == TGenreEntree::Reflexion
                                  ? jeu_.siegeReflexion == e.code && reflexion_.AppliquerEnAttente()
                                  : pilote.Appliquer(e);
        ok = !Exclue(e) && applique && !DonneFinie(jeu_.donne);
    }
    ok = ok && horloge_.prochaine == j.lectures.size() && EmpreinteDonne(jeu_) == j.empreinte;
    horloge_.rendues = nullptr;
    horloge_.lues.clear();
    if (plateforme_) plateforme_->muette = false;
    if (magasin_) magasin_->muet = false;
    rejeu_ = false;
    // 4. The settings as stored, the running scores untouched.
    jeu_.options = optionsLues;
    AppliquerOptions(jeu_);
    if (ok) {
        journal_ = j;
        ouvert_ = true;
        // Written whole again, without a block a kill may have cut short.
        fichierSuivi_ = false;
        EcrireJournalFichier();
        // A choice being thought over when the run stopped is thought again.
        reflexion_.Relancer();
        return true;
    }
    // 5. Not the deal it was: a new one from where the run started; the
    //    journal is kept aside.
    reflexion_.Annuler();
    RemettreDepart(jeu_, avantRejeu);
    fichiers_.Garder(fichierJournal);
    ouvert_ = false;
    MessageBoite(jeu_, "msgRepriseImpossible");
    jeu_.fenetre.PanelLancement.surClic();
    return false;
}

void TCarnet::Montrer() { MontrerStatistiques(jeu_, statistiques_); }

void TCarnet::RemettreAZero() {
    if (!jeu_.plateforme.Confirmer(titreProduit, Message(jeu_, "msgRemettreStatistiques"))) return;
    statistiques_ = {};
    EcrireStatistiquesFichier();
    RemplirStatistiques(jeu_, statistiques_);
}

}  // namespace quarvel
