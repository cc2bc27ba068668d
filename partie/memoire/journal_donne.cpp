#include "partie/memoire/journal_donne.h"

#include <set>
#include <sstream>

#include "partie/jeu.h"
#include "ui/fichiers.h"
#include "ui/reglages.h"

namespace quarvel {

namespace {

constexpr const char* kEntete = "QUARVEL 99 donne 1";

constexpr std::pair<TGenreEntree, const char*> genres[] = {
    {TGenreEntree::Clic, "clic"},     {TGenreEntree::Enfoncer, "enfoncer"}, {TGenreEntree::DoubleClic, "double"},
    {TGenreEntree::Menu, "menu"},     {TGenreEntree::Fond, "fond"},         {TGenreEntree::Caractere, "caractere"},
    {TGenreEntree::Touche, "touche"}, {TGenreEntree::Tick, "tick"},         {TGenreEntree::Reflexion, "reflexion"}};

// The stored numbers of the settings, by name; the texts (the names of the
// high scores) play no part in a deal.
bool Numerique(const TValeurStockee& v) { return v.genre != TGenreValeur::Texte; }

std::uint32_t LireChamp(const TChamp& c) {
    if (auto* o = std::get_if<std::uint8_t*>(&c)) return **o;
    return *std::get<std::uint32_t*>(c);
}

void PoserChamp(const TChamp& c, std::uint32_t v) {
    if (auto* o = std::get_if<std::uint8_t*>(&c)) **o = static_cast<std::uint8_t>(v);
    else *std::get<std::uint32_t*>(c) = v;
}

bool EstScore(const std::string& nom) { return nom.rfind("scoreTotal", 0) == 0; }

// A pack is the 78 card numbers once each.
bool Paquet(const std::array<std::int32_t, NB_CARTES + 1>& p) {
    std::set<int> vus;
    for (int k = 1; k <= NB_CARTES; ++k)
        if (p[k] >= 1 && p[k] <= NB_CARTES) vus.insert(p[k]);
    return vus.size() == NB_CARTES;
}

}  // namespace

TDepartDonne PrendreDepart(const TJeu& jeu) {
    TDepartDonne d;
    d.graine = jeu.hasard.graine;
    d.paquet = jeu.paquet;
    d.ordreSauve = jeu.ordreSauve;
    d.paquetPret = jeu.paquetPret;
    d.premierAParler = jeu.donne.premierAParler;
    d.nbDonnesPasse = jeu.contrat.nbDonnesPasse;
    d.echangeDonne = jeu.contrat.echangeDonne;
    d.rejouee = jeu.donne.donneRejouee;
    d.options = jeu.options;
    return d;
}

void RemettreDepart(TJeu& jeu, const TDepartDonne& d) {
    jeu.hasard.graine = d.graine;
    jeu.paquet = d.paquet;
    jeu.ordreSauve = d.ordreSauve;
    jeu.paquetPret = d.paquetPret;
    jeu.donne.premierAParler = d.premierAParler;
    jeu.contrat.nbDonnesPasse = d.nbDonnesPasse;
    jeu.contrat.echangeDonne = d.echangeDonne;
}

void RemettreOptions(TOptions& o, const TOptions& depart) {
    TOptions source = depart;
    for (const TValeurStockee& v : ValeursStockees())
        if (Numerique(v) && !EstScore(v.nom)) PoserChamp(v.champ(o), LireChamp(v.champ(source)));
}

std::uint64_t EmpreinteDonne(const TJeu& jeu) {
    const auto& d = jeu.donne;
    TEmpreinte e;
    auto carte = [&](const TCarte& c) {
        e.Entier(c.rang);
        e.Entier(c.couleur);
        e.Entier(c.enMain);
    };
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) carte(d.mains[s][k]);
        carte(d.pliEnCours[s]);
        e.Entier(d.encheres[s]);
    }
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j) carte(d.chien[j]);
    // The tricks of this deal only: the later places still hold those of an
    // earlier deal, which a run started afresh never saw.
    for (int n = 1; n < d.numeroPli && n <= NB_PLIS; ++n) {
        e.Entier(d.historiquePlis[n].entame);
        for (int s = 1; s <= 4; ++s) e.Entier(d.historiquePlis[n].emplacement[s]);
    }
    for (std::int64_t v : {std::int64_t{d.preneur},
                           std::int64_t{d.contrat},
                           std::int64_t{d.donneRejouee},
                           std::int64_t{d.coupRepris},
                           std::int64_t{d.chienMontre},
                           std::int64_t{d.numeroPli},
                           std::int64_t{d.entame},
                           std::int64_t{d.joueurCourant},
                           std::int64_t{d.nbCartesPli},
                           std::int64_t{d.demiPointsPreneur},
                           std::int64_t{d.demiPointsDefense},
                           std::int64_t{d.boutsPreneur},
                           std::int64_t{d.boutsDefense},
                           static_cast<std::int64_t>(jeu.table.suite),
                           std::int64_t{jeu.table.ecartEnCours},
                           std::int64_t{jeu.table.chienAffiche},
                           std::int64_t{jeu.table.humainPeutJouer},
                           std::int64_t{jeu.contrat.poignee},
                           std::int64_t{jeu.contrat.propositionPoignee},
                           std::int64_t{jeu.contrat.nbEncheres},
                           std::int64_t{jeu.hasard.graine}})
        e.Entier(v);
    if (jeu.table.ecartEnCours)
        for (bool choisie : jeu.contrat.selectionEcart) e.Entier(choisie);
    for (const TMinuterie* m : jeu.fenetre.minuteries) e.Entier(m->actif);
    return e.h;
}

std::string EcrireJournal(const TJournalDonne& j) {
    const TDepartDonne& d = j.depart;
    std::ostringstream o;
    o << "graine " << d.graine << "\npret " << d.paquetPret << "\npaquet";
    for (int k = 1; k <= NB_CARTES; ++k) o << " " << d.paquet[k];
    o << "\nordre";
    for (int k = 1; k <= NB_CARTES; ++k) o << " " << d.ordreSauve[k];
    o << "\npremier " << d.premierAParler << "\npasses " << d.nbDonnesPasse << "\nechange " << d.echangeDonne
      << "\nrejouee " << d.rejouee << "\n";
    TOptions options = d.options;
    for (const TValeurStockee& v : ValeursStockees())
        if (Numerique(v) && !EstScore(v.nom)) o << "option " << v.nom << " " << LireChamp(v.champ(options)) << "\n";
    o << "horloge " << j.lectures.size();
    for (std::int64_t v : j.lectures) o << " " << v;
    o << "\n";
    for (const TEntree& e : j.entrees) {
        o << "entree";
        for (auto [g, mot] : genres)
            if (g == e.genre) o << " " << mot;
        o << " " << e.fenetre << " " << (e.nom.empty() ? "-" : e.nom) << " " << e.code << "\n";
    }
    if (j.coupRepris) o << "repris 1\n";
    o << "empreinte " << std::hex << j.empreinte << "\n";
    return Signer(kEntete, o.str());
}

bool LireJournal(const std::string& texte, TJournalDonne& j) {
    j = {};
    std::string corps;
    if (!Verifier(texte, kEntete, corps)) return false;
    std::istringstream in(corps);
    std::string mot;
    TJournalDonne lu;
    TDepartDonne& d = lu.depart;
    auto cle = [&](const char* attendu) { return in >> mot && mot == attendu; };
    int pret = 0, rejouee = 0;
    if (!cle("graine") || !(in >> d.graine) || !cle("pret") || !(in >> pret) || !cle("paquet")) return false;
    for (int k = 1; k <= NB_CARTES; ++k)
        if (!(in >> d.paquet[k])) return false;
    if (!cle("ordre")) return false;
    for (int k = 1; k <= NB_CARTES; ++k)
        if (!(in >> d.ordreSauve[k])) return false;
    if (!cle("premier") || !(in >> d.premierAParler) || !cle("passes") || !(in >> d.nbDonnesPasse) || !cle("echange") ||
        !(in >> d.echangeDonne) || !cle("rejouee") || !(in >> rejouee))
        return false;
    d.paquetPret = pret == 1;
    d.rejouee = rejouee == 1;
    // A deal is only ever made from a whole pack; the saved order exists
    // once a deal was dealt.
    if ((pret != 0 && pret != 1) || (rejouee != 0 && rejouee != 1) || (d.paquetPret && !Paquet(d.paquet)) ||
        (d.rejouee && !Paquet(d.ordreSauve)) || d.premierAParler < 1 || d.premierAParler > 4 || d.nbDonnesPasse < 0 ||
        d.nbDonnesPasse > 3 || d.echangeDonne < 0 || d.echangeDonne > 4)
        return false;
    // Every stored number, once and within its codes.
    std::set<std::string> vus;
    for (const TValeurStockee& v : ValeursStockees()) {
        if (!Numerique(v) || EstScore(v.nom)) continue;
        std::string nom;
        std::uint32_t valeur = 0;
        if (!cle("option") || !(in >> nom >> valeur) || nom != v.nom) return false;
        if (v.genre == TGenreValeur::Binaire1 && valeur > 255) return false;
        const std::int64_t signe = v.signe ? static_cast<std::int32_t>(valeur) : std::int64_t{valeur};
        if (v.plage && (signe < v.plage->minimum || signe > v.plage->maximum)) return false;
        PoserChamp(v.champ(d.options), valeur);
    }
    std::size_t n = 0;
    if (!cle("horloge") || !(in >> n) || n == 0 || n > 10'000'000) return false;
    lu.lectures.resize(n);
    for (auto& v : lu.lectures)
        if (!(in >> v) || v < 0 || v >= 86'400'000) return false;
    while (in >> mot && mot == "entree") {
        TEntree e;
        std::string genre;
        if (!(in >> genre >> e.fenetre >> e.nom >> e.code)) return false;
        bool connu = false;
        for (auto [g, m] : genres)
            if (genre == m) {
                e.genre = g;
                connu = true;
            }
        if (!connu) return false;
        if (e.nom == "-") e.nom.clear();
        lu.entrees.push_back(std::move(e));
    }
    // A deal with a move taken back says so before its digest.
    if (mot == "repris") {
        int repris = 0;
        if (!(in >> repris) || repris != 1 || !(in >> mot)) return false;
        lu.coupRepris = true;
    }
    if (mot != "empreinte" || !(in >> std::hex >> lu.empreinte) || (in >> mot)) return false;
    j = std::move(lu);
    return true;
}

}  // namespace quarvel
