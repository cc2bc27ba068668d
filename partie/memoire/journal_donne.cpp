/*
 * Captures and restores the state a deal starts from, computes a digest of the table, and turns a
 * deal's journal into text and back. The text is a signed start followed by blocks, each holding
 * entries, the digest reached after them and a sum chained to what comes before, so a journal can
 * grow by one block without being rewritten. Reading walks the same order, checks the sums and
 * values on the way and hands over a journal only once it is accepted whole. The writing and
 * reading functions mirror each other key by key and have to change together.
 */
#include "partie/memoire/journal_donne.h"

#include <charconv>
#include <set>
#include <sstream>
#include <string_view>

#include "partie/jeu.h"
#include "ui/empreinte.h"
#include "ui/fichiers.h"
#include "ui/reglages.h"

namespace quarvel {

namespace {

// The file names itself and its version on its first line. The second
// version is the third without the advice's entries.
constexpr const char* kEntete = "QUARVEL 99 donne 3";
constexpr const char* kEnteteSansConseils = "QUARVEL 99 donne 2";
constexpr const char* kEnteteSigne = "QUARVEL 99 donne 1";

// Serves both writing and reading, so a changed word makes journals already written unreadable.
// The words hold no blank because entries are read back token by token.
constexpr std::pair<TGenreEntree, const char*> genres[] = {
    {TGenreEntree::Clic, "clic"},      {TGenreEntree::Enfoncer, "enfoncer"}, {TGenreEntree::DoubleClic, "double"},
    {TGenreEntree::Menu, "menu"},      {TGenreEntree::Fond, "fond"},         {TGenreEntree::Caractere, "caractere"},
    {TGenreEntree::Touche, "touche"},  {TGenreEntree::Tick, "tick"},         {TGenreEntree::Reflexion, "reflexion"},
    {TGenreEntree::Conseil, "conseil"}};

// The stored numbers of the settings, by name; the texts (the names of the
// high scores) play no part in a deal.
bool Numerique(const TValeurStockee& v) { return v.genre != TGenreValeur::Texte; }

// A setting lives in a single byte or in 32 bits; both are handled here as 32 bits, so callers
// need not know which.
std::uint32_t LireChamp(const TChamp& c) {
    if (auto* o = std::get_if<std::uint8_t*>(&c)) return **o;
    return *std::get<std::uint32_t*>(c);
}

// A byte field keeps only the low 8 bits: 300 would be stored as 44. LireDepart therefore refuses
// values above 255 before it comes here.
void PoserChamp(const TChamp& c, std::uint32_t v) {
    if (auto* o = std::get_if<std::uint8_t*>(&c)) **o = static_cast<std::uint8_t>(v);
    else *std::get<std::uint32_t*>(c) = v;
}

bool EstScore(const std::string& nom) { return nom.rfind("scoreTotal", 0) == 0; }

// A pack is the 78 card numbers once each.
bool Paquet(const std::array<std::int32_t, NB_CARTES + 1>& p) {
    // Duplicates collapse in the set and numbers out of range are skipped, so one card given twice
    // leaves at most 77 and the pack is refused. Place 0 of the array is not looked at.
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

// Puts back everything PrendreDepart took except the options, which go through RemettreOptions,
// and `rejouee`, which is left to the caller.
void RemettreDepart(TJeu& jeu, const TDepartDonne& d) {
    jeu.hasard.graine = d.graine;
    jeu.paquet = d.paquet;
    jeu.ordreSauve = d.ordreSauve;
    jeu.paquetPret = d.paquetPret;
    jeu.donne.premierAParler = d.premierAParler;
    jeu.contrat.nbDonnesPasse = d.nbDonnesPasse;
    jeu.contrat.echangeDonne = d.echangeDonne;
}

// Text settings and those whose name begins with scoreTotal keep the values they have in `o`. The
// start is copied first because a field is reached through a writable pointer.
void RemettreOptions(TOptions& o, const TOptions& depart) {
    TOptions source = depart;
    for (const TValeurStockee& v : ValeursStockees())
        if (Numerique(v) && !EstScore(v.nom)) PoserChamp(v.champ(o), LireChamp(v.champ(source)));
}

// The result depends on the order of the values as much as on the values themselves: adding,
// removing or moving one here makes the digests of existing journals stop matching, unless it is
// tied to `version`.
std::uint64_t EmpreinteDonne(const TJeu& jeu, int version) {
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
        // With `numeroPli` at 5, tricks 1 to 4 are counted; with 1 or less, none.
        e.Entier(d.historiquePlis[n].entame);
        for (int s = 1; s <= 4; ++s) e.Entier(d.historiquePlis[n].emplacement[s]);
    }
    e.Entier(d.preneur);
    e.Entier(d.contrat);
    e.Entier(d.donneRejouee);
    // Digests of version 1 were made without this value, so it is left out when comparing with one
    // of them.
    if (version > 1) e.Entier(d.coupRepris);
    // The list needs a single type, hence the widening of each value. As `graine` is among them, a
    // run that left it elsewhere differs even when the cards agree.
    for (std::int64_t v :
         {std::int64_t{d.chienMontre}, std::int64_t{d.numeroPli}, std::int64_t{d.entame}, std::int64_t{d.joueurCourant},
          std::int64_t{d.nbCartesPli}, std::int64_t{d.demiPointsPreneur}, std::int64_t{d.demiPointsDefense},
          std::int64_t{d.boutsPreneur}, std::int64_t{d.boutsDefense}, static_cast<std::int64_t>(jeu.table.suite),
          std::int64_t{jeu.table.ecartEnCours}, std::int64_t{jeu.table.chienAffiche},
          std::int64_t{jeu.table.humainPeutJouer}, std::int64_t{jeu.contrat.poignee},
          std::int64_t{jeu.contrat.propositionPoignee}, std::int64_t{jeu.contrat.nbEncheres},
          std::int64_t{jeu.hasard.graine}})
        e.Entier(v);
    // Outside the discard the selection is ignored, so whatever it still holds then cannot make
    // two equal tables differ.
    if (jeu.table.ecartEnCours)
        for (bool choisie : jeu.contrat.selectionEcart) e.Entier(choisie);
    for (const TMinuterie* m : jeu.fenetre.minuteries) e.Entier(m->actif);
    return e.h;
}

namespace {

// What the deal started from, and the clock readings of its dealing.
void EcrireDepart(std::ostream& o, const TJournalDonne& j) {
    // LireDepart expects these keys in exactly this order.
    const TDepartDonne& d = j.depart;
    o << "graine " << d.graine << "\npret " << d.paquetPret << "\npaquet";
    for (int k = 1; k <= NB_CARTES; ++k) o << " " << d.paquet[k];
    o << "\nordre";
    for (int k = 1; k <= NB_CARTES; ++k) o << " " << d.ordreSauve[k];
    o << "\npremier " << d.premierAParler << "\npasses " << d.nbDonnesPasse << "\nechange " << d.echangeDonne
      << "\nrejouee " << d.rejouee << "\n";
    TOptions options = d.options;
    for (const TValeurStockee& v : ValeursStockees())
        if (Numerique(v) && !EstScore(v.nom)) o << "option " << v.nom << " " << LireChamp(v.champ(options)) << "\n";
    // The count comes first so that the reader knows how many numbers to take; it refuses a count
    // of 0, so a journal needs at least one reading.
    o << "horloge " << j.lectures.size();
    for (std::int64_t v : j.lectures) o << " " << v;
    o << "\n";
    // A deal with a move taken back, written whole again at each take-back.
    if (j.coupRepris) o << "repris 1\n";
}

// `lu` may be left half filled on failure, so callers pass a local journal and move it out only on
// success.
bool LireDepart(std::istream& in, TJournalDonne& lu) {
    std::string mot;
    TDepartDonne& d = lu.depart;
    // The word is consumed even when it does not match, so an optional key has to be peeked at
    // beforehand, as is done for `repris`.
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
    for (const TValeurStockee& v : ValeursStockees()) {
        // The settings must come in the order of ValeursStockees and under the same names: adding,
        // renaming or moving one makes earlier journals refused.
        if (!Numerique(v) || EstScore(v.nom)) continue;
        std::string nom;
        std::uint32_t valeur = 0;
        if (!cle("option") || !(in >> nom >> valeur) || nom != v.nom) return false;
        if (v.genre == TGenreValeur::Binaire1 && valeur > 255) return false;
        // The file holds the raw 32 bits, so for a signed setting 4294967295 is compared with its
        // range as -1.
        const std::int64_t signe = v.signe ? static_cast<std::int32_t>(valeur) : std::int64_t{valeur};
        if (v.plage && (signe < v.plage->minimum || signe > v.plage->maximum)) return false;
        PoserChamp(v.champ(d.options), valeur);
    }
    // The count is bounded before the resize, so that a damaged number cannot ask for an enormous
    // allocation.
    std::size_t n = 0;
    if (!cle("horloge") || !(in >> n) || n == 0 || n > 10'000'000) return false;
    lu.lectures.resize(n);
    for (auto& v : lu.lectures)
        if (!(in >> v) || v < 0 || v >= 86'400'000) return false;
    // Only a deal with a move taken back says so, after its clock.
    if ((in >> std::ws).peek() == 'r') {
        int repris = 0;
        if (!cle("repris") || !(in >> repris) || repris != 1) return false;
        lu.coupRepris = true;
    }
    // What follows stays in the stream: the first version goes on with its entries, while the
    // later ones require that nothing is left.
    return true;
}

void EcrireEntrees(std::ostream& o, const std::vector<TEntree>& entrees, std::size_t depuis, std::uint64_t empreinte) {
    for (std::size_t k = depuis; k < entrees.size(); ++k) {
        const TEntree& e = entrees[k];
        o << "entree";
        for (auto [g, mot] : genres)
            if (g == e.genre) o << " " << mot;
        // An empty name is written as "-", since a missing token would shift the fields on
        // reading. A name that is really "-" would therefore come back empty.
        o << " " << e.fenetre << " " << (e.nom.empty() ? "-" : e.nom) << " " << e.code << "\n";
    }
    // The stream stays in hexadecimal after this, so the digest has to come after the entries,
    // whose numbers are decimal.
    o << "empreinte " << std::hex << empreinte << "\n";
}

// The entries, then the digest after the last one, and nothing more; the
// advice's only where the version has them.
bool LireEntrees(std::istream& in, std::vector<TEntree>& entrees, std::uint64_t& empreinte, bool conseils) {
    // Entries are appended and the digest is overwritten, so reading block after block gathers all
    // the entries and keeps the last digest.
    std::string mot;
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
        if (!connu || (!conseils && e.genre == TGenreEntree::Conseil)) return false;
        if (e.nom == "-") e.nom.clear();
        entrees.push_back(std::move(e));
    }
    return mot == "empreinte" && in >> std::hex >> empreinte && !(in >> mot);
}

std::uint64_t Somme(std::string_view texte) {
    TEmpreinte e;
    // The cast gives bytes above 127 the same value whether plain char is signed or not.
    for (char c : texte) e.Octet(static_cast<unsigned char>(c));
    return e.h;
}

std::string Hexa(std::uint64_t v) {
    std::ostringstream o;
    o << std::hex << v;
    return o.str();
}

// A block's sum covers the sum before it, so that blocks cannot be
// dropped, repeated or moved unseen.
std::uint64_t Chainer(std::uint64_t avant, std::string_view bloc) {
    return Somme(Hexa(avant) + "\n" + std::string(bloc));
}

// The whole text must be digits: "1f" gives 31, while "1g", an empty text or a number beyond 64
// bits is refused.
bool LireHexa(std::string_view s, std::uint64_t& v) {
    const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    return !s.empty() && erreur == std::errc() && fin == s.data() + s.size();
}

// The first version: one signed text, the entries and the digest inside.
bool LireJournalSigne(const std::string& texte, TJournalDonne& j) {
    std::string corps;
    if (!Verifier(texte, kEnteteSigne, corps)) return false;
    std::istringstream in(corps);
    TJournalDonne lu;
    // The version is kept with the journal because EmpreinteDonne needs it to compute a comparable
    // digest.
    lu.version = 1;
    if (!LireDepart(in, lu) || !LireEntrees(in, lu.entrees, lu.empreinte, false)) return false;
    j = std::move(lu);
    return true;
}

}  // namespace

std::string EcrireJournal(const TJournalDonne& j, std::uint64_t* somme) {
    std::ostringstream o;
    EcrireDepart(o, j);
    const std::string corps = o.str();
    // Must cover the same bytes that LireJournal sums, from the header through the newline before
    // the first "somme" line; otherwise the first block's chain would not match. A block is
    // written even without entries, as it carries the digest.
    std::uint64_t s = Somme(std::string(kEntete) + "\n" + corps);
    std::string texte = Signer(kEntete, corps) + BlocJournal(j.entrees, 0, j.empreinte, s);
    if (somme) *somme = s;
    return texte;
}

// `somme` comes in as the sum of what the file already ends with and goes out as this block's.
// With 12 entries in the file and 14 in the list, `depuis` at 12 writes the last two; blocks must
// be appended in the order they were made.
std::string BlocJournal(const std::vector<TEntree>& entrees, std::size_t depuis, std::uint64_t empreinte,
                        std::uint64_t& somme) {
    std::ostringstream o;
    EcrireEntrees(o, entrees, depuis, empreinte);
    const std::string bloc = o.str();
    somme = Chainer(somme, bloc);
    return bloc + "somme " + Hexa(somme) + "\n";
}

bool LireJournal(const std::string& texte, TJournalDonne& j) {
    // Cleared first, so a refused text leaves an empty journal and not the caller's earlier one.
    j = {};
    if (texte.rfind(std::string(kEnteteSigne) + "\n", 0) == 0) return LireJournalSigne(texte, j);
    // 1. The start, signed as a whole.
    const std::size_t s = texte.find("\nsomme ");
    const std::size_t e = s == std::string::npos ? s : texte.find('\n', s + 1);
    if (e == std::string::npos) return false;
    TJournalDonne lu;
    lu.version = texte.rfind(std::string(kEnteteSansConseils) + "\n", 0) == 0 ? 2 : VERSION_JOURNAL;
    std::string corps;
    if (!Verifier(texte.substr(0, e + 1), lu.version == 2 ? kEnteteSansConseils : kEntete, corps)) return false;
    std::istringstream in(corps);
    std::string reste;
    if (!LireDepart(in, lu) || in >> reste) return false;
    std::uint64_t somme = Somme(std::string_view(texte).substr(0, s + 1));
    // 2. The blocks, each checked against the one before. The last one cut
    //    short was being added when the game stopped: it is left out.
    bool bloc = false;
    for (std::size_t debut = e + 1; debut < texte.size();) {
        // The search starts on the newline before the block, so a "somme" line standing right at
        // its start is found as its own and not passed over for the next block's.
        const std::size_t ligneSomme = texte.find("\nsomme ", debut - 1);
        const std::size_t fin = ligneSomme == std::string::npos ? ligneSomme : texte.find('\n', ligneSomme + 1);
        if (fin == std::string::npos) break;
        const std::string_view corpsBloc = std::string_view(texte).substr(debut, ligneSomme + 1 - debut);
        std::uint64_t lue = 0;
        somme = Chainer(somme, corpsBloc);
        // 7 is the length of "\nsomme ". A complete block with a wrong sum refuses the whole
        // journal, unlike a cut last one, which only ends the loop.
        if (!LireHexa(std::string_view(texte).substr(ligneSomme + 7, fin - ligneSomme - 7), lue) || lue != somme)
            return false;
        std::istringstream b{std::string(corpsBloc)};
        if (!LireEntrees(b, lu.entrees, lu.empreinte, lu.version >= 3)) return false;
        bloc = true;
        debut = fin + 1;
    }
    // The start alone is not enough: without one complete block there is no digest to compare a
    // replay with.
    if (!bloc) return false;
    j = std::move(lu);
    return true;
}

}  // namespace quarvel
