#include "partie/reglages.h"

#include <algorithm>
#include <span>

#include "partie/conseil_carte.h"
#include "partie/jeu.h"
#include "ui/magasin.h"
#include "ui/textes.h"
#include "partie/textes.h"
#include "partie/reflexion_expert.h"

namespace quarvel {

namespace {

int Largeur(TGenreValeur g) { return g == TGenreValeur::Binaire1 ? 1 : 4; }

// ---- The store's own errors, told in the language of the moment (in both
// before a choice: the store is read before the user picks one).

void Signaler(TJeu& jeu, const std::string& fr, const std::string& en) {
    const int langue = jeu.options.langue;
    const std::string texte = langue == 1 ? fr : langue == 2 ? en : fr + "\n\n" + en;
    jeu.plateforme.MessageInfo(titreProduit, texte);
}

void SignalerEcriture(TJeu& jeu, const std::string& nom) {
    const std::string v = "\"" + nom + "\"";
    Signaler(jeu, "Impossible d'enregistrer la valeur " + v + " : les réglages n'ont pas été enregistrés.",
             "The setting " + v + " could not be written: the settings were not saved.");
}

// A long list is cut: the box must stay readable.
std::string ListeNoms(const std::vector<std::string>& noms) {
    constexpr std::size_t montres = 8;
    std::string liste;
    for (std::size_t i = 0; i < noms.size() && i < montres; ++i) liste += (i ? ", \"" : "\"") + noms[i] + "\"";
    if (noms.size() > montres) liste += " (+" + std::to_string(noms.size() - montres) + ")";
    return liste;
}

void SignalerAbimees(TJeu& jeu, const std::vector<std::string>& noms) {
    const std::string liste = ListeNoms(noms);
    Signaler(jeu,
             "Des réglages enregistrés étaient abîmés et reprennent une valeur correcte : " + liste +
                 ". Une copie des réglages abîmés a été gardée.",
             "Some stored settings were damaged and were given a valid value: " + liste +
                 ". A copy of the damaged settings was kept.");
}

void SignalerIllisible(TJeu& jeu) {
    Signaler(jeu, "Les réglages enregistrés ne peuvent pas être lus : le jeu reprend les réglages par défaut.",
             "The stored settings cannot be read: the game starts from the default settings.");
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
    const std::int64_t x = v.signe ? static_cast<std::int64_t>(static_cast<std::int32_t>(brut))
                                   : static_cast<std::int64_t>(brut);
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

void EcrireValeur(TJeu& jeu, const TValeurStockee& v) {
    const TChamp champ = v.champ(jeu.options);
    switch (v.genre) {
        case TGenreValeur::Texte:
            jeu.magasin.EcrireTexte(v.nom, *std::get<std::string*>(champ));
            break;
        case TGenreValeur::Binaire1:
            jeu.magasin.EcrireBinaire(v.nom, {*std::get<std::uint8_t*>(champ)});
            break;
        case TGenreValeur::Binaire4: {
            const std::uint32_t x = *std::get<std::uint32_t*>(champ);
            jeu.magasin.EcrireBinaire(v.nom, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8),
                                              static_cast<std::uint8_t>(x >> 16), static_cast<std::uint8_t>(x >> 24)});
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
    // 2-3. Every value is read; a damaged one takes its default alone.
    int presentes = 0;
    std::vector<std::string> abimees;
    for (const TValeurStockee& v : ValeursStockees()) {
        const TIssue issue = LireValeur(jeu, v);
        if (issue != TIssue::Absente && !v.marqueur) ++presentes;
        if (issue == TIssue::Abimee) abimees.push_back(v.nom);
    }
    // 4. Only a store holding none of its values (the marker aside: alone,
    //    it holds nothing to keep) is new. A marker lost or unreadable (a
    //    file cut short loses it first: it sorts last) keeps every other
    //    value, and is written back with the next save.
    const bool neuf = presentes == 0;
    if (!neuf && o.verif != 1) {
        if (std::find(abimees.begin(), abimees.end(), "verif") == abimees.end())
            abimees.insert(abimees.begin(), "verif");
        o.verif = 1;
    }
    // Told once per run, however many windows read the store; the damaged
    // store is kept aside before any save writes over it.
    if (!o.lectureSignalee && (!lisible || !abimees.empty())) {
        o.lectureSignalee = true;
        if (!lisible) {
            SignalerIllisible(jeu);
        } else {
            jeu.magasin.GarderCopieAbimee();
            SignalerAbimees(jeu, abimees);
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
    for (const TValeurStockee& v : ValeursStockees()) EcrireValeur(jeu, v);
    // The whole record lands at once or not at all; a failure is told and
    // the game goes on with the record it has.
    std::string enEchec;
    if (!jeu.magasin.Valider(enEchec)) SignalerEcriture(jeu, enEchec);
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
    // 2, 3. The forced strength and the level, one item checked in each.
    CocherGroupe(f, choixForce, o.optionForceMain);
    CocherGroupe(f, choixNiveau, o.niveau);
    // 4-6, 10-12. Every check item, and the control it shows.
    for (const TBascule& b : bascules) {
        const bool active = o.*b.champ != 0;
        (f.*b.item).checked = active;
        if (b.montre) (f.*b.montre).visible = active;
    }
    // 7. The deductions panel, from the menu and the tool bar alike.
    f.PanelDeductions.visible = f.SBVoirDeductions.presse = f.menuDeductions.checked =
        o.optionVisibiliteDeductions != 0;
    // 8. The pace of the cards, with the card-play timer's interval.
    CocherAvecMinuterie(f, choixVitesse, o.optionVitesseJeuDeLaCarte, f.TimerEntreCarte);
    // 9. The pause after a trick; "Click obligatoire" waits for a click.
    o.attenteAutomatique = o.optionAttenteEntreChaquePli != 0;
    CocherAvecMinuterie(f, choixAttente, o.optionAttenteEntreChaquePli, f.TimerTransition);
    // The card advice goes at once; it comes back at the user's next turn.
    if (o.optionConseilCarte == 0) EffacerConseilCarte(jeu);
}

void ChangerNiveau(TJeu& jeu, int n) {
    // 1. Not while the tricks are being played: the former mark stays.
    const int pli = jeu.donne.numeroPli;
    if (pli != 0 && pli != 19) {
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
