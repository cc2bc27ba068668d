#include "partie/memoire/reglages_partie.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/sieges/conseil_carte.h"
#include "partie/sieges/reflexion_expert.h"
#include "ui/magasin.h"
#include "ui/textes.h"

namespace quarvel {

namespace {

int Largeur(TGenreValeur g) { return g == TGenreValeur::Binaire1 ? 1 : 4; }

// ---- The store's own errors, told in the language of the moment (in both
// before a choice: the store is read before the user picks one).

void Signaler(TJeu& jeu, const std::string& fr, const std::string& en) {
    const TLangue langue = jeu.options.langue;
    const std::string texte = langue == TLangue::Francais ? fr : langue == TLangue::Anglais ? en : fr + "\n\n" + en;
    jeu.plateforme.MessageInfo(titreProduit, texte);
}

// What a failed save says, for the settings and for each file beside them.
struct TSujetEcriture {
    const char *fr, *en;                // what could not be saved
    const char *dossierFr, *dossierEn;  // its folder is read-only
    const char *fichierFr, *fichierEn;  // its file could not be written
    const char *suiteFr, *suiteEn;      // the game goes on
};

constexpr TSujetEcriture sujetReglages{"Les réglages n'ont pas pu être enregistrés : ",
                                       "The settings could not be saved: ",
                                       "leur dossier est en lecture seule.",
                                       "their folder is read-only.",
                                       "leur fichier n'a pas pu être écrit.",
                                       "their file could not be written.",
                                       "Le jeu continue et les enregistrera dès que possible.",
                                       "The game goes on and will save them as soon as it can."};
constexpr TSujetEcriture sujetStatistiques{"Les statistiques n'ont pas pu être enregistrées : ",
                                           "The statistics could not be saved: ",
                                           sujetReglages.dossierFr,
                                           sujetReglages.dossierEn,
                                           sujetReglages.fichierFr,
                                           sujetReglages.fichierEn,
                                           sujetReglages.suiteFr,
                                           sujetReglages.suiteEn};
constexpr TSujetEcriture sujetJournal{"La donne en cours n'a pas pu être enregistrée : ",
                                      "The deal in progress could not be saved: ",
                                      "son dossier est en lecture seule.",
                                      "its folder is read-only.",
                                      "son fichier n'a pas pu être écrit.",
                                      "its file could not be written.",
                                      "Le jeu continue et l'enregistrera dès que possible.",
                                      "The game goes on and will save it as soon as it can."};
constexpr TSujetEcriture sujetHistorique{"L'historique des donnes n'a pas pu être enregistré : ",
                                         "The deal history could not be saved: ",
                                         sujetJournal.dossierFr,
                                         sujetJournal.dossierEn,
                                         sujetJournal.fichierFr,
                                         sujetJournal.fichierEn,
                                         sujetJournal.suiteFr,
                                         sujetJournal.suiteEn};

// The folder on a line of its own: a path is not to be broken.
void SignalerEcriture(TJeu& jeu, const TEchecEcriture& echec, const TSujetEcriture& sujet = sujetReglages) {
    std::string fr = sujet.fr, en = sujet.en;
    switch (echec.raison) {
        case TRaisonEchec::PlusDePlace:
            fr += "il n'y a plus de place sur le disque.";
            en += "there is no space left on the disk.";
            break;
        case TRaisonEchec::LectureSeule:
            fr += sujet.dossierFr;
            en += sujet.dossierEn;
            break;
        case TRaisonEchec::Autre:
            fr += sujet.fichierFr;
            en += sujet.fichierEn;
            break;
    }
    const std::string entre = echec.dossier.empty() ? " " : "\n" + echec.dossier + "\n";
    Signaler(jeu, fr + entre + sujet.suiteFr, en + entre + sujet.suiteEn);
}

// Control characters of a damaged line are shown as escapes, and a long
// line is cut.
std::string Montrer(const std::string& ligne) {
    constexpr std::size_t montres = 32;
    static const char hexa[] = "0123456789abcdef";
    std::string m;
    for (std::size_t k = 0; k < ligne.size() && k < montres; ++k) {
        const auto c = static_cast<unsigned char>(ligne[k]);
        if (c < 0x20 || c == 0x7F) m += std::string("\\x") + hexa[c >> 4] + hexa[c & 15];
        else m += static_cast<char>(c);
    }
    return ligne.size() > montres ? m + "..." : m;
}

// A long list is cut: the box must stay readable.
std::string ListeNoms(const std::vector<std::string>& noms, std::size_t total) {
    constexpr std::size_t montres = 8;
    std::string liste;
    for (std::size_t i = 0; i < noms.size() && i < montres; ++i) liste += (i ? ", \"" : "\"") + Montrer(noms[i]) + "\"";
    if (total > montres) liste += " (+" + std::to_string(total - montres) + ")";
    return liste;
}

// The values that took a valid value, then the lines that held none.
void SignalerAbimees(TJeu& jeu, const std::vector<std::string>& noms, const std::vector<std::string>& lignes,
                     std::size_t nbLignes, bool neuf) {
    std::string fr, en;
    if (!noms.empty()) {
        const std::string liste = ListeNoms(noms, noms.size());
        fr = "Des réglages enregistrés étaient abîmés et reprennent une valeur correcte : " + liste + ".";
        en = "Some stored settings were damaged and were given a valid value: " + liste + ".";
    }
    if (nbLignes > 0) {
        const std::string liste = ListeNoms(lignes, nbLignes);
        fr += std::string(fr.empty() ? "" : " ") + "Lignes abîmées des réglages enregistrés : " + liste + ".";
        en += std::string(en.empty() ? "" : " ") + "Damaged lines of the stored settings: " + liste + ".";
        if (neuf) {
            fr += " Aucun réglage n'a pu être lu : le jeu reprend les réglages par défaut.";
            en += " No setting could be read: the game starts from the default settings.";
        } else if (noms.empty()) {
            fr += " Tous les réglages ont été lus.";
            en += " Every setting was read.";
        }
    }
    Signaler(jeu, fr + " Une copie des réglages abîmés a été gardée.",
             en + " A copy of the damaged settings was kept.");
}

void SignalerIllisible(TJeu& jeu) {
    Signaler(jeu, "Les réglages enregistrés ne peuvent pas être lus : le jeu reprend les réglages par défaut.",
             "The stored settings cannot be read: the game starts from the default settings.");
}

// In binary units, rounded, as a file manager shows it.
std::string Taille(std::uint64_t octets, bool francais) {
    static const char* const fr[] = {"o", "ko", "Mo", "Go", "To", "Po"};
    static const char* const en[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    int unite = 0;
    double x = static_cast<double>(octets);
    while (x >= 1024 && unite < 5) {
        x /= 1024;
        ++unite;
    }
    return std::to_string(std::llround(x)) + " " + (francais ? fr : en)[unite];
}

void SignalerTropGrand(TJeu& jeu, std::uint64_t octets) {
    Signaler(jeu,
             "Les réglages enregistrés sont abîmés : leur fichier fait " + Taille(octets, true) +
                 ", bien plus que ce que le jeu écrit. Il n'a pas été lu et le jeu reprend les réglages par défaut. "
                 "Le fichier est gardé tel quel à côté.",
             "The stored settings are damaged: their file holds " + Taille(octets, false) +
                 ", far more than the game writes. It was not read and the game starts from the default settings. "
                 "The file is kept as it was beside them.");
}

// ---- Reading and writing one value

// A shorter value replaces only the low-order bytes of the field.
std::uint32_t PoserOctetsBas(std::uint32_t champ, const std::vector<std::uint8_t>& octets) {
    for (std::size_t k = 0; k < octets.size() && k < 4; ++k) {
        const unsigned decalage = 8u * static_cast<unsigned>(k);
        champ = (champ & ~(0xFFu << decalage)) | (static_cast<std::uint32_t>(octets[k]) << decalage);
    }
    return champ;
}

enum class TIssue { Absente, Lue, Abimee };

// A number outside its codes is damage; a running score is clamped instead
// (and still told, as it was not what the store held).
TIssue Borner(const TValeurStockee& v, std::uint32_t& brut) {
    if (!v.plage) return TIssue::Lue;
    const std::int64_t x =
        v.signe ? static_cast<std::int64_t>(static_cast<std::int32_t>(brut)) : static_cast<std::int64_t>(brut);
    if (x >= v.plage->minimum && x <= v.plage->maximum) return TIssue::Lue;
    if (!v.plage->borner) return TIssue::Abimee;
    const std::int64_t borne = x < v.plage->minimum ? v.plage->minimum : v.plage->maximum;
    brut = static_cast<std::uint32_t>(static_cast<std::int32_t>(borne));
    return TIssue::Abimee;
}

// A damaged value takes its default; the read goes on with the next one.
TIssue LireValeur(TJeu& jeu, const TValeurStockee& v) {
    const TChamp champ = v.champ(jeu.options);
    if (v.genre == TGenreValeur::Texte) {
        std::string texte;
        const TLecture l = jeu.magasin.LireTexte(v.nom, texte);
        if (l == TLecture::MauvaisType || l == TLecture::TropLongue) {
            RemettreDefaut(jeu.options, v);
            return TIssue::Abimee;
        }
        // An absent name reads as empty.
        *std::get<std::string*>(champ) = l == TLecture::Ok ? texte : std::string();
        return l == TLecture::Ok ? TIssue::Lue : TIssue::Absente;
    }
    std::vector<std::uint8_t> octets;
    const TLecture l = jeu.magasin.LireBinaire(v.nom, static_cast<std::size_t>(Largeur(v.genre)), octets);
    if (l == TLecture::Absente) return TIssue::Absente;
    if (l != TLecture::Ok || octets.size() > static_cast<std::size_t>(Largeur(v.genre))) {
        RemettreDefaut(jeu.options, v);
        return TIssue::Abimee;
    }
    std::uint32_t brut = 0;
    if (auto* b = std::get_if<std::uint8_t*>(&champ)) brut = PoserOctetsBas(**b, octets);
    else brut = PoserOctetsBas(*std::get<std::uint32_t*>(champ), octets);
    const TIssue issue = Borner(v, brut);
    if (issue == TIssue::Abimee && !v.plage->borner) {
        RemettreDefaut(jeu.options, v);
        return issue;
    }
    if (auto* b = std::get_if<std::uint8_t*>(&champ)) **b = static_cast<std::uint8_t>(brut);
    else *std::get<std::uint32_t*>(champ) = brut;
    return issue;
}

// `octets` is room the caller keeps from value to value: a save writes
// every value after every deal.
void EcrireValeur(TJeu& jeu, const TValeurStockee& v, std::vector<std::uint8_t>& octets) {
    const TChamp champ = v.champ(jeu.options);
    switch (v.genre) {
        case TGenreValeur::Texte: jeu.magasin.EcrireTexte(v.nom, *std::get<std::string*>(champ)); break;
        case TGenreValeur::Binaire1:
            octets.assign(1, *std::get<std::uint8_t*>(champ));
            jeu.magasin.EcrireBinaire(v.nom, octets);
            break;
        case TGenreValeur::Binaire4: {
            const std::uint32_t x = *std::get<std::uint32_t*>(champ);
            octets = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                      static_cast<std::uint8_t>(x >> 16), static_cast<std::uint8_t>(x >> 24)};
            jeu.magasin.EcrireBinaire(v.nom, octets);
            break;
        }
    }
}

// ---- Showing the record

// The item of `code` checked, the others of its group cleared; a code
// outside the group marks nothing.
void CocherGroupe(TEtatQuarvel& f, std::span<const TChoix> groupe, std::int32_t code) {
    for (const TChoix& c : groupe) (f.*c.item).checked = c.code == code;
}

const TChoix* Trouver(std::span<const TChoix> groupe, std::int32_t code) {
    for (const TChoix& c : groupe)
        if (c.code == code) return &c;
    return nullptr;
}

// Both the interval and the marks are left as they were for an unknown code.
void CocherAvecMinuterie(TEtatQuarvel& f, std::span<const TChoix> groupe, std::int32_t code, TMinuterie& timer) {
    const TChoix* c = Trouver(groupe, code);
    if (!c) return;
    CocherGroupe(f, groupe, code);
    if (c->intervalle != 0) timer.intervalle = c->intervalle;
}

void AppliquerEtSauver(TJeu& jeu) {
    AppliquerOptions(jeu);
    SauverOptions(jeu);
}

}  // namespace

void ChargerOptions(TJeu& jeu) {
    auto& o = jeu.options;
    // 1. A store that exists but cannot be read reads as empty.
    const bool lisible = jeu.magasin.Ouvrir();
    const bool premiere = !o.lue;
    o.lue = true;
    const TDommages dommages = jeu.magasin.Dommages();
    std::vector<std::string> lignes = dommages.lignes;
    std::size_t nbLignes = dommages.nbLignes;
    // 2-3. Every value is read; a damaged one takes its default alone.
    const auto& table = ValeursStockees();
    std::vector<TIssue> issues;
    int presentes = 0;
    bool absentes = false, manquantes = false, abimee = false;
    for (const TValeurStockee& v : table) {
        issues.push_back(LireValeur(jeu, v));
        if (issues.back() != TIssue::Absente && !v.marqueur) ++presentes;
        if (issues.back() == TIssue::Absente && !v.marqueur) {
            manquantes = true;
            if (!v.recente) absentes = true;
        }
        if (issues.back() == TIssue::Abimee) abimee = true;
    }
    // 4. Only a store holding none of its values (the marker aside: alone,
    //    it holds nothing to keep) is new. A marker lost or unreadable (a
    //    file cut short loses it first: it sorts last) keeps every other
    //    value, and is written back with the next save.
    const bool neuf = presentes == 0;
    if (!neuf && o.verif != 1) {
        issues.front() = TIssue::Abimee;
        abimee = true;
        o.verif = 1;
    }
    if (!neuf && manquantes) {
        // Names the game does not know beside a value it misses are most
        // likely that value's name, damaged; beside a whole store they are
        // another program's values, left alone.
        std::set<std::string> connus;
        for (const TValeurStockee& v : table) connus.insert(v.nom);
        for (std::string& nom : jeu.magasin.Noms()) {
            if (connus.count(nom)) continue;
            if (lignes.size() < 32) lignes.push_back(std::move(nom));
            ++nbLignes;
        }
        // Every save writes every value: one missing from a store that
        // holds the others lost its line (cut, dropped, or run into the
        // line before), and takes its default, as a damaged value does.
        // Only a value newer than the store may be missing unharmed, and
        // then only from a store that shows no damage. Read again in the
        // same run, the store's missing value keeps the one already held.
        const bool endommage = abimee || nbLignes > 0 || absentes;
        for (std::size_t k = 0; k < table.size(); ++k)
            if (issues[k] == TIssue::Absente && !table[k].marqueur && (!table[k].recente || endommage) &&
                (premiere || abimee || nbLignes > 0)) {
                RemettreDefaut(o, table[k]);
                issues[k] = TIssue::Abimee;
            }
    }
    std::vector<std::string> abimees;
    for (std::size_t k = 0; k < table.size(); ++k)
        if (issues[k] == TIssue::Abimee) abimees.push_back(table[k].nom);
    // Told once per run, however many windows read the store; the damaged
    // store is kept aside before any save writes over it.
    if (!o.lectureSignalee && (!lisible || dommages.tropGrand || !abimees.empty() || nbLignes > 0)) {
        o.lectureSignalee = true;
        if (!lisible) {
            SignalerIllisible(jeu);
        } else {
            jeu.magasin.GarderCopieAbimee();
            if (dommages.tropGrand) SignalerTropGrand(jeu, dommages.tropGrand);
            else SignalerAbimees(jeu, abimees, lignes, nbLignes, neuf);
        }
    }
    if (neuf) {
        o.verif = 1;
        OptionsParDefaut(jeu);
    }
    // 5. Show the settings just read.
    AppliquerOptions(jeu);
}

void SauverOptions(TJeu& jeu) {
    jeu.magasin.Ouvrir();
    std::vector<std::uint8_t> octets;
    octets.reserve(4);
    for (const TValeurStockee& v : ValeursStockees()) EcrireValeur(jeu, v, octets);
    // The whole record lands at once or not at all. A failure is told once
    // and the game goes on with the record it has, saving it silently at
    // every change until a save works again.
    TEchecEcriture echec;
    if (jeu.magasin.Valider(echec)) {
        jeu.options.ecritureSignalee = false;
        return;
    }
    if (jeu.options.ecritureSignalee) return;
    jeu.options.ecritureSignalee = true;
    SignalerEcriture(jeu, echec);
}

void SignalerEcritureFichier(TJeu& jeu, const TEchecEcriture& echec, TFichierCarnet fichier) {
    SignalerEcriture(jeu, echec,
                     fichier == TFichierCarnet::Journal      ? sujetJournal
                     : fichier == TFichierCarnet::Historique ? sujetHistorique
                                                             : sujetStatistiques);
}

void OptionsParDefaut(TJeu& jeu) {
    for (const TValeurStockee& v : ValeursStockees())
        if (!v.marqueur) RemettreDefaut(jeu.options, v);
    SauverOptions(jeu);
}

void AppliquerOptions(TJeu& jeu) {
    auto& f = jeu.fenetre;
    auto& o = jeu.options;
    // 1. The colours of the window and the table.
    f.couleur = o.optionCouleurFondEcran;
    f.TableRonde.couleur = o.optionCouleurTableRonde;
    // 2. The forced strength and the level, one item checked in each.
    CocherGroupe(f, choixForce, o.optionForceMain);
    CocherGroupe(f, choixNiveau, o.niveau);
    // 3. Every check item, and the control it shows.
    for (const TBascule& b : bascules) {
        const bool active = o.*b.champ != 0;
        (f.*b.item).checked = active;
        if (b.montre) (f.*b.montre).visible = active;
    }
    // 4. The deductions panel, from the menu and the tool bar alike.
    f.PanelDeductions.visible = f.SBVoirDeductions.presse = f.menuDeductions.checked =
        o.optionVisibiliteDeductions != 0;
    // 5. The pace of the cards, with the card-play timer's interval.
    CocherAvecMinuterie(f, choixVitesse, o.optionVitesseJeuDeLaCarte, f.TimerEntreCarte);
    // 6. The pause after a trick; "Click obligatoire" waits for a click.
    o.attenteAutomatique = o.optionAttenteEntreChaquePli != 0;
    CocherAvecMinuterie(f, choixAttente, o.optionAttenteEntreChaquePli, f.TimerTransition);
    // 7. The advice of the moment comes or goes at once with its setting,
    //    and the bid's follows the level.
    RafraichirConseils(jeu);
}

void ChangerNiveau(TJeu& jeu, int n) {
    // 1. Not while the tricks are being played: the former mark stays.
    if (jeu.donne.numeroPli != 0 && !DonneFinie(jeu.donne)) {
        MessageBoite(jeu, "msgChangementNiveau");
        return;
    }
    // 2. Take the new level, check it in the menu and store it.
    jeu.options.niveau = n;
    AppliquerEtSauver(jeu);
    // A bid being thought over is asked again at the new level.
    ReprendreReflexion(jeu);
}

void BasculerDeductions(TJeu& jeu) {
    auto& v = jeu.options.optionVisibiliteDeductions;
    v = v ? 0 : 1;
    AppliquerEtSauver(jeu);
}

void ReglerOption(TJeu& jeu, std::int32_t TOptions::*champ, std::int32_t code) {
    jeu.options.*champ = code;
    AppliquerEtSauver(jeu);
}

void BasculerOption(TJeu& jeu, const TBascule& b) {
    std::uint8_t& champ = jeu.options.*b.champ;
    if (b.selonCoche) {
        TMenuItem& item = jeu.fenetre.*b.item;
        item.checked = !item.checked;
        champ = item.checked ? 1 : 0;
    } else {
        champ = champ ? 0 : 1;
    }
    AppliquerEtSauver(jeu);
}

void ChoisirCouleurOption(TJeu& jeu, std::int64_t actuelle, std::uint32_t TOptions::*champ, std::int64_t* fond) {
    std::uint32_t choisie = 0;
    if (jeu.plateforme.ChoisirCouleur(static_cast<std::uint32_t>(actuelle), choisie)) {
        jeu.options.*champ = choisie;
        if (fond) *fond = choisie;
    }
    AppliquerEtSauver(jeu);
}

void ChoisirCouleurFondEcran(TJeu& jeu) {
    ChoisirCouleurOption(jeu, jeu.fenetre.couleur, &TOptions::optionCouleurFondEcran);
}

void ChoisirCouleurTableRonde(TJeu& jeu) {
    ChoisirCouleurOption(jeu, jeu.fenetre.TableRonde.couleur, &TOptions::optionCouleurTableRonde);
}

}  // namespace quarvel
