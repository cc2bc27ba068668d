/*
 * Turns played deals into lines of text and back, and keeps beside them a summary worked out by
 * the rules. Writing puts a header first, then one line per deal with its sum, then a count.
 * Reading checks a line's sum, then its fields, and last rebuilds the deal by the rules; what
 * passes is kept even when other lines fail. The deals and summaries are parallel vectors, so an
 * entry must be added to or erased from both together.
 */
#include "ui/historique.h"

#include <cstdio>
#include <sstream>

#include "contract/score.h"
#include "ui/empreinte.h"
#include "ui/fichiers.h"

namespace quarvel {

namespace {

constexpr std::string_view kEntete = "QUARVEL 99 historique 1";
constexpr std::string_view kRangs = "123456789XVCDR";  // ranks 1..14
constexpr std::string_view kCouleurs = "PCTK";         // PIQUE .. CARREAU

// Sixteen hex digits padded with zeros, so the sum has a fixed width and holds no space; LireLigne
// relies on that to find it after the last space.
std::string Somme(std::string_view ligne) {
    TEmpreinte e;
    e.Texte(ligne);
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(e.h));
    return hex;
}

// Slot 0 of a card array is unused: an array of N gives N - 1 cards, two letters each, with no
// separator.
template <std::size_t N> std::string Cartes(const std::array<std::int32_t, N>& cartes) {
    std::string s;
    for (std::size_t i = 1; i < N; ++i) s += CodeCarte(cartes[i]);
    return s;
}

// The exact length is required before any cutting, so each substr stays inside the text. On false
// the array may be partly filled, and the caller must drop it.
template <std::size_t N> bool LireCartes(std::string_view texte, std::array<std::int32_t, N>& cartes) {
    if (texte.size() != 2 * (N - 1)) return false;
    for (std::size_t i = 1; i < N; ++i)
        if ((cartes[i] = CarteDuCode(texte.substr(2 * (i - 1), 2))) == 0) return false;
    return true;
}

// "2025-03-14T21:05": digits where digits go.
bool DateValide(std::string_view d) {
    constexpr std::string_view forme = "0000-00-00T00:00";
    if (d.size() != forme.size()) return false;
    for (std::size_t i = 0; i < d.size(); ++i)
        if (forme[i] == '0' ? (d[i] < '0' || d[i] > '9') : d[i] != forme[i]) return false;
    return true;
}

// Takes exactly one digit from 0 to `plus`, which must not exceed 9; `v` is left alone on failure.
bool Chiffre(std::string_view mot, int plus, std::int32_t& v) {
    if (mot.size() != 1 || mot[0] < '0' || mot[0] > '0' + plus) return false;
    v = mot[0] - '0';
    return true;
}

std::string EcrireLigne(const TDonneJouee& d) {
    std::string s = "donne " + d.date + " " + std::to_string(d.niveau) + " " + std::to_string(d.premierAParler) + " " +
                    (d.comptee ? "1" : "0") + " " + (d.poigneeProposee ? "1" : "0");
    for (int p = 1; p <= 4; ++p) s += " " + Cartes(d.mains[p]);
    s += " " + Cartes(d.chien) + " ";
    for (int p = 1; p <= 4; ++p) s += std::to_string(d.encheres[p]);
    // A first discard of 0 means there is none. It is written as "-" because an empty field would
    // vanish when the line is split on spaces.
    s += " " + std::to_string(d.poignee) + " " + (d.ecart[1] == 0 ? std::string("-") : Cartes(d.ecart)) + " ";
    for (int t = 1; t <= NB_PLIS; ++t) s += Cartes(d.plis[t]);
    return s + " " + Somme(s);
}

// One deal line, whole and right by its sum and by the rules; `refaite` is
// the deal rebuilt.
bool LireLigne(std::string_view ligne, TDonneJouee& d, TDonne& refaite) {
    // The sum covers what stands before the last space, that space excluded, just as EcrireLigne
    // computed it. It is checked first, so a changed line is refused before its fields are parsed.
    const auto fin = ligne.rfind(' ');
    if (fin == std::string_view::npos || ligne.substr(fin + 1) != Somme(ligne.substr(0, fin))) return false;
    std::istringstream in{std::string(ligne.substr(0, fin))};
    std::string mot, mains[5], chien, encheres, poignee, ecart, plis, niveau, premier, comptee, proposee;
    // Fifteen words are needed, and a sixteenth refuses the line.
    if (!(in >> mot >> d.date >> niveau >> premier >> comptee >> proposee >> mains[1] >> mains[2] >> mains[3] >>
          mains[4] >> chien >> encheres >> poignee >> ecart >> plis) ||
        (in >> mot) || !DateValide(d.date))
        return false;
    std::int32_t vu = 0, offerte = 0;
    if (!Chiffre(niveau, 5, d.niveau) || d.niveau < 1 || !Chiffre(premier, 4, d.premierAParler) ||
        !Chiffre(comptee, 1, vu) || !Chiffre(proposee, 1, offerte) || !Chiffre(poignee, 3, d.poignee) ||
        encheres.size() != 4)
        return false;
    d.comptee = vu == 1;
    d.poigneeProposee = offerte == 1;
    for (int p = 1; p <= 4; ++p)
        if (!LireCartes(mains[p], d.mains[p]) || !Chiffre(encheres.substr(p - 1, 1), 4, d.encheres[p])) return false;
    // A trick is four cards of two letters, so trick 3 starts at character 16. The whole length is
    // checked here because substr throws when it starts past the end.
    if (!LireCartes(chien, d.chien) || (ecart != "-" && !LireCartes(ecart, d.ecart)) || plis.size() != NB_PLIS * 4 * 2)
        return false;
    for (int t = 1; t <= NB_PLIS; ++t)
        if (!LireCartes(std::string_view(plis).substr(8 * (t - 1), 8), d.plis[t])) return false;
    return RefaireDonne(d, refaite);
}

TResumeDonne Resumer(const TDonne& d, std::int32_t poignee) {
    const TDetailScore s = DetaillerScore(d, poignee);
    return {d.preneur, d.contrat, s.fait, ScoreDuJoueur(d, s)};
}

}  // namespace

std::string CodeCarte(std::int32_t numero) {
    if (numero < 1 || numero > NB_CARTES) return "??";
    const TCarte& c = jeuDeCartes[numero];
    if (EstExcuse(c)) return "EX";
    // Trumps keep a leading zero, as in "07", so that every code is two characters wide.
    if (c.couleur == ATOUT) return {static_cast<char>('0' + c.rang / 10), static_cast<char>('0' + c.rang % 10)};
    return {kRangs[c.rang - 1], kCouleurs[c.couleur - 1]};
}

std::int32_t CarteDuCode(std::string_view code) {
    if (code.size() != 2) return 0;
    if (code == "EX") return NumeroCarte({0, ATOUT, true});
    // The second character tells a trump from a suit card: "12" is trump 12, while "1P" falls
    // through to the suits. "00" and "22" are no cards.
    if (code[0] >= '0' && code[0] <= '2' && code[1] >= '0' && code[1] <= '9') {
        const int rang = (code[0] - '0') * 10 + code[1] - '0';
        return rang >= 1 && rang <= 21 ? NumeroCarte({rang, ATOUT, true}) : 0;
    }
    // The position in each string plus one is the rank or suit: "RC" is found at 13 and 1, giving
    // rank 14 and suit 2.
    const auto r = kRangs.find(code[0]), c = kCouleurs.find(code[1]);
    if (r == std::string_view::npos || c == std::string_view::npos) return 0;
    return NumeroCarte({static_cast<std::int32_t>(r) + 1, static_cast<TCouleur>(c) + 1, true});
}

TResumeDonne Resumer(const TDonneJouee& d) {
    TDonne refaite;
    // A deal the rules refuse gets a default summary, so there is still one summary per deal.
    return RefaireDonne(d, refaite) ? Resumer(refaite, d.poignee) : TResumeDonne{};
}

void GarderDansHistorique(THistorique& h, TDonneJouee d) {
    // The summary must be made before the deal is moved from.
    h.resumes.push_back(Resumer(d));
    h.donnes.push_back(std::move(d));
    if (h.donnes.size() <= NB_DONNES_HISTORIQUE) return;
    const auto enTrop = static_cast<std::ptrdiff_t>(h.donnes.size() - NB_DONNES_HISTORIQUE);
    h.donnes.erase(h.donnes.begin(), h.donnes.begin() + enTrop);
    h.resumes.erase(h.resumes.begin(), h.resumes.begin() + enTrop);
}

std::string EcrireHistorique(const THistorique& h) {
    std::string s = std::string(kEntete) + "\n";
    for (const TDonneJouee& d : h.donnes) s += EcrireLigne(d) + "\n";
    return s + "fin " + std::to_string(h.donnes.size()) + "\n";
}

bool LireHistorique(std::string_view texte, THistorique& h) {
    h = {};
    // 1. The first line names the file and its version; without it nothing
    //    of the rest can be trusted.
    const auto premiere = texte.find('\n');
    if (premiere == std::string_view::npos || texte.substr(0, premiere) != kEntete) return false;
    // 2. Each whole line is a deal; the others are dropped, and the file
    //    said damaged. The last line counts the deals, so that a file cut
    //    between two lines is known too.
    bool entier = false;
    // Counts the deal lines met, good or bad. With one bad line out of three, "fin 3" matches the
    // count but only two deals were kept, so the file is reported damaged. A count that doesn't
    // match is itself taken as a bad deal line.
    std::size_t lignes = 0;
    for (std::size_t debut = premiere + 1; debut < texte.size();) {
        auto fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        const std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        TDonneJouee d;
        TDonne refaite;
        // Reached only when a line follows a valid count; the deals already read stay in `h`.
        if (entier) {
            entier = false;  // nothing after the count
            break;
        }
        if (ligne == "fin " + std::to_string(lignes) && fin < texte.size()) {
            entier = h.donnes.size() == lignes;
            continue;
        }
        ++lignes;
        // A last line without its newline is refused, as it may have been cut short.
        if (fin < texte.size() && LireLigne(ligne, d, refaite)) {
            h.resumes.push_back(Resumer(refaite, d.poignee));
            h.donnes.push_back(std::move(d));
        }
    }
    // 3. More than the limit was never written: the last ones are kept.
    if (h.donnes.size() > NB_DONNES_HISTORIQUE) {
        const auto enTrop = static_cast<std::ptrdiff_t>(h.donnes.size() - NB_DONNES_HISTORIQUE);
        h.donnes.erase(h.donnes.begin(), h.donnes.begin() + enTrop);
        h.resumes.erase(h.resumes.begin(), h.resumes.begin() + enTrop);
        entier = false;
    }
    return entier;
}

}  // namespace quarvel
