#include "qt/magasin_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include "qt/fichiers_qt.h"
#include "ui/reglages.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <vector>

namespace quarvel::qt {

namespace {

constexpr std::size_t SANS_LIMITE = std::numeric_limits<std::size_t>::max();

std::size_t Somme(std::size_t a, std::size_t b) { return a > SANS_LIMITE - b ? SANS_LIMITE : a + b; }

QByteArray Chemin(const QString& fichier) { return QFile::encodeName(fichier); }

// ---- Windows-1252, for text written by tools that do not write UTF-8

constexpr char32_t cp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

char32_t DepuisCp1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? cp1252[c - 0x80] : c; }

// ---- Reading a value's text: the escapes and quotes of the INI format

// The value unescaped, of which only the first `garde` bytes are kept: its
// size is known before anything of a long value is copied.
struct TDechiffre {
    QByteArray debut;
    std::size_t taille = 0;
    char dernier = 0;
    bool liste = false;     // an unquoted comma: a list, which the store never writes
    bool invalide = false;  // an escape that no byte can hold, or a byte the store never writes raw
};

class Dechiffreur {
public:
    Dechiffreur(bool texte, bool utf8, std::size_t garde) : texte_(texte), utf8_(utf8), garde_(garde) {}

    void Octet(unsigned char c) {
        if (static_cast<std::size_t>(r.debut.size()) < garde_) r.debut.append(static_cast<char>(c));
        ++r.taille;
        r.dernier = static_cast<char>(c);
    }
    void Brut(unsigned char c) {
        if (texte_ && !utf8_ && c >= 0x80) Point(DepuisCp1252(c));
        else Octet(c);
    }
    void Point(char32_t p) {
        if (!texte_) {
            if (p > 0xFF) r.invalide = true;
            else Octet(static_cast<unsigned char>(p));
            return;
        }
        if (p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) {
            r.invalide = true;
        } else if (p < 0x80) {
            Octet(static_cast<unsigned char>(p));
        } else if (p < 0x800) {
            Octet(static_cast<unsigned char>(0xC0 | (p >> 6)));
            Octet(static_cast<unsigned char>(0x80 | (p & 0x3F)));
        } else if (p < 0x10000) {
            Octet(static_cast<unsigned char>(0xE0 | (p >> 12)));
            Octet(static_cast<unsigned char>(0x80 | ((p >> 6) & 0x3F)));
            Octet(static_cast<unsigned char>(0x80 | (p & 0x3F)));
        } else {
            Octet(static_cast<unsigned char>(0xF0 | (p >> 18)));
            Octet(static_cast<unsigned char>(0x80 | ((p >> 12) & 0x3F)));
            Octet(static_cast<unsigned char>(0x80 | ((p >> 6) & 0x3F)));
            Octet(static_cast<unsigned char>(0x80 | (p & 0x3F)));
        }
    }

    TDechiffre r;

private:
    bool texte_, utf8_;
    std::size_t garde_;
};

int ValeurHexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The unescaping QSettings applies to an INI value: quotes group, an
// unquoted ';' starts a comment, an unquoted ',' makes a list; \x and octal
// escapes name code points. A text that is not valid UTF-8 is Windows-1252.
TDechiffre Dechiffrer(QByteArrayView brut, bool texte, std::size_t garde) {
    Dechiffreur d(texte, !texte || brut.isValidUtf8(), garde);
    bool guillemets = false;
    const qsizetype n = brut.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = brut[i];
        if (c == '"') {
            guillemets = !guillemets;
            continue;
        }
        if (!guillemets && c == ';') break;
        if (!guillemets && c == ',') {
            d.r.liste = true;
            break;
        }
        if (c != '\\') {
            // The store escapes every control byte and quotes a value that
            // holds a '=': a raw one is damage, most likely the next line
            // run into this one.
            const auto o = static_cast<unsigned char>(c);
            if (o < 0x20 || o == 0x7F || (!guillemets && c == '=')) d.r.invalide = true;
            d.Brut(o);
            continue;
        }
        if (i + 1 >= n) break;
        const char e = brut[++i];
        switch (e) {
            case 'a': d.Point(7); break;
            case 'b': d.Point(8); break;
            case 'f': d.Point(12); break;
            case 'n': d.Point(10); break;
            case 'r': d.Point(13); break;
            case 't': d.Point(9); break;
            case 'v': d.Point(11); break;
            case '"':
            case '\'':
            case '?':
            case '\\': d.Point(static_cast<unsigned char>(e)); break;
            case 'x': {
                std::uint64_t p = 0;
                while (i + 1 < n && ValeurHexa(brut[i + 1]) >= 0) {
                    p = std::min<std::uint64_t>(p * 16 + static_cast<std::uint64_t>(ValeurHexa(brut[++i])), 0x7FFFFFFF);
                }
                d.Point(static_cast<char32_t>(p));
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    std::uint64_t p = static_cast<std::uint64_t>(e - '0');
                    while (i + 1 < n && brut[i + 1] >= '0' && brut[i + 1] <= '7')
                        p = std::min<std::uint64_t>(p * 8 + static_cast<std::uint64_t>(brut[++i] - '0'), 0x7FFFFFFF);
                    d.Point(static_cast<char32_t>(p));
                }
                // Any other escaped character is dropped, as QSettings does.
                break;
        }
    }
    return d.r;
}

enum class TForme { Octets, Texte, Autre };

struct TValeurLue {
    TForme forme = TForme::Autre;
    qsizetype debut = 0;     // the content within TDechiffre::debut
    std::size_t taille = 0;  // its whole size
};

bool CommencePar(const QByteArray& b, const char* prefixe) { return b.startsWith(prefixe); }

// Only byte arrays and plain strings are values of this store; the other
// @Type(...) forms QSettings knows are damage, and never decoded.
TValeurLue Classer(const TDechiffre& d) {
    if (d.liste || d.invalide) return {};
    const QByteArray& b = d.debut;
    if (!b.startsWith('@')) return {TForme::Texte, 0, d.taille};
    if (d.dernier == ')') {
        if (CommencePar(b, "@ByteArray(")) return {TForme::Octets, 11, d.taille - 12};
        if (CommencePar(b, "@String(")) return {TForme::Texte, 8, d.taille - 9};
        for (const char* autre : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (CommencePar(b, autre)) return {};
    }
    if (CommencePar(b, "@@")) return {TForme::Texte, 1, d.taille - 1};
    return {TForme::Texte, 0, d.taille};
}

// ---- Writing a value's text, as QSettings writes it

QByteArray Echapper(const QByteArray& s, bool texte) {
    static const char hexa[] = "0123456789abcdef";
    QByteArray r;
    r.reserve(s.size() + 2);
    bool guillemets = false, echapperChiffre = false;
    auto ecrireHexa = [&](unsigned char c) {
        r += "\\x";
        if (c >= 16) r += hexa[c >> 4];
        r += hexa[c & 15];
        echapperChiffre = true;
    };
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // A hex digit after \x would be read as part of it.
        if (echapperChiffre && ValeurHexa(ch) >= 0) {
            ecrireHexa(c);
            continue;
        }
        echapperChiffre = false;
        switch (c) {
            case ';':
            case ',':
            case '=':
                guillemets = true;
                r += ch;
                break;
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case 7: r += "\\a"; break;
            case 8: r += "\\b"; break;
            case 12: r += "\\f"; break;
            case 10: r += "\\n"; break;
            case 13: r += "\\r"; break;
            case 9: r += "\\t"; break;
            case 11: r += "\\v"; break;
            case 0:
                r += "\\0";
                echapperChiffre = true;
                break;
            default:
                if (c <= 0x1F || c == 0x7F || (c >= 0x80 && !texte)) ecrireHexa(c);
                else r += ch;
        }
    }
    if (r.startsWith(' ') || r.endsWith(' ')) guillemets = true;
    return guillemets ? '"' + r + '"' : r;
}

// ---- The file itself

QByteArrayView SansBlancs(QByteArrayView v) {
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r')) v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.chop(1);
    return v;
}

}  // namespace

QByteArray EcrireBinaireIni(const std::vector<std::uint8_t>& octets) {
    QByteArray s("@ByteArray(");
    s.append(reinterpret_cast<const char*>(octets.data()), static_cast<qsizetype>(octets.size()));
    s += ')';
    return Echapper(s, false);
}

QByteArray EcrireTexteIni(const std::string& texte) {
    QByteArray s = QByteArray::fromStdString(texte);
    if (s.startsWith('@')) s.prepend('@');
    return Echapper(s, true);
}

MagasinQt::MagasinQt()
    : MagasinQt(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Mervane/QUARVEL 99.ini") {}

MagasinQt::MagasinQt(const QString& fichier) : fichier_(fichier) {}

MagasinQt::~MagasinQt() = default;

QString MagasinQt::fichier() const { return fichier_; }

namespace {
template <class E> E Empreinte(const QString& fichier) {
    E e;
    struct stat st {};
    if (::stat(Chemin(fichier).constData(), &st) != 0) return e;
    e.existe = true;
    e.taille = st.st_size;
    e.modifie = static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    e.change = static_cast<qint64>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    e.inode = st.st_ino;
    return e;
}
}  // namespace

// The key exists as soon as the file is written. The file is read again
// only when it changed since it was last read or written here.
bool MagasinQt::Ouvrir() {
    if (!luUneFois_) EnleverTemporairesOrphelins(fichier_);
    const TEmpreinte e = Empreinte<TEmpreinte>(fichier_);
    if (!luUneFois_ || !(e == empreinte_)) {
        empreinte_ = e;
        Lire();
        luUneFois_ = true;
    }
    return lisible_;
}

namespace {

// A damaged line as the user is shown it: its beginning.
std::string Extrait(QByteArrayView ligne) {
    constexpr qsizetype montre = 48;
    return ligne.first(std::min(ligne.size(), montre)).toByteArray().toStdString();
}

std::string_view Vue(QByteArrayView v) { return {v.data(), static_cast<std::size_t>(v.size())}; }

}  // namespace

// The store is one [General] section, whose lines are split at their first
// '=' and kept as text. Every other line, a header that is not [General]
// among them, is damage that costs that line alone: the lines after it
// still belong to the section.
void MagasinQt::Lire() {
    general_.clear();
    dommages_ = {};
    TFichierLu lu = LireFichier(fichier_, TAILLE_MAX);
    using E = TFichierLu::TEtat;
    lisible_ = lu.etat != E::Special && lu.etat != E::Illisible;
    lu_ = std::move(lu.octets);
    if (lu.etat == E::TropGrand) {
        dommages_.tropGrand = lu.taille;
        return;
    }
    auto abimee = [this](QByteArrayView ligne) {
        if (dommages_.lignes.size() < LIGNES_GARDEES) dommages_.lignes.push_back(Extrait(ligne));
        ++dommages_.nbLignes;
    };
    struct TLigne {
        QByteArrayView cle, valeur;
        bool propre;  // as the store writes it: no blank about the '='
    };
    std::vector<TLigne> lignes;
    QByteArrayView reste(lu_);
    while (!reste.isEmpty()) {
        const qsizetype fin = reste.indexOf('\n');
        const QByteArrayView ligne = SansBlancs(fin < 0 ? reste : reste.first(fin));
        reste = fin < 0 ? QByteArrayView() : reste.sliced(fin + 1);
        if (ligne.isEmpty() || ligne == QByteArrayView("[General]")) continue;
        const qsizetype egal = ligne.indexOf('=');
        const QByteArrayView cle = egal > 0 ? SansBlancs(ligne.first(egal)) : QByteArrayView();
        // The store writes neither other sections nor comments.
        if (ligne.front() == '[' || ligne.front() == ';' || cle.isEmpty()) {
            abimee(ligne);
            continue;
        }
        const QByteArrayView valeur = SansBlancs(ligne.sliced(egal + 1));
        lignes.push_back({cle, valeur, cle.size() + valeur.size() + 1 == ligne.size()});
    }
    // A name twice with two values: one of the lines is damaged, most likely
    // a damaged name that became another. The file is written in the order
    // of the names and without blanks, so the line out of that order, or
    // else the one with blanks, is the damaged one; when that tells nothing,
    // the name that went missing may, else the later one wins, as QSettings
    // has it.
    auto credit = [&lignes](std::size_t i) {
        const std::string_view cle = Vue(lignes[i].cle);
        const bool enPlace =
            (i == 0 || Vue(lignes[i - 1].cle) <= cle) && (i + 1 == lignes.size() || cle <= Vue(lignes[i + 1].cle));
        return (enPlace ? 2 : 0) + (lignes[i].propre ? 1 : 0);
    };
    std::map<QByteArrayView, std::size_t, decltype([](QByteArrayView a, QByteArrayView b) { return Vue(a) < Vue(b); })>
        retenue;
    std::vector<std::pair<std::size_t, std::size_t>> indecises;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        auto [it, nouvelle] = retenue.try_emplace(lignes[i].cle, i);
        if (nouvelle) continue;
        const std::size_t j = it->second;
        if (lignes[j].valeur == lignes[i].valeur) {
            it->second = i;
            continue;
        }
        abimee(lignes[i].cle);
        if (credit(j) > credit(i)) continue;
        if (credit(j) == credit(i)) indecises.emplace_back(j, i);
        it->second = i;
    }
    // Two lines side by side in their place: the damaged one was the line of
    // a name now missing, which sorted after the name when the later line is
    // the damaged one, before it otherwise.
    for (const auto& [j, i] : indecises) {
        const std::string_view cle = Vue(lignes[i].cle);
        bool avant = false, apres = false;
        for (const TValeurStockee& v : ValeursStockees()) {
            if (retenue.count(QByteArrayView(v.nom.data(), static_cast<qsizetype>(v.nom.size())))) continue;
            const std::string_view nom = v.nom;
            if (nom < cle && (j == 0 || Vue(lignes[j - 1].cle) < nom)) avant = true;
            if (cle < nom && (i + 1 == lignes.size() || nom < Vue(lignes[i + 1].cle))) apres = true;
        }
        if (apres && !avant) retenue[lignes[i].cle] = j;
    }
    for (const auto& [cle, i] : retenue) general_.emplace(cle.toByteArray(), lignes[i].valeur.toByteArray());
}

const TDommages& MagasinQt::Dommages() const { return dommages_; }

std::vector<std::string> MagasinQt::Noms() const {
    std::vector<std::string> noms;
    noms.reserve(general_.size());
    for (const auto& [cle, valeur] : general_) noms.push_back(cle.toStdString());
    return noms;
}

TLecture MagasinQt::LireBinaire(const std::string& nom, std::size_t largeurMax, std::vector<std::uint8_t>& octets) {
    const auto it = general_.find(QByteArray::fromStdString(nom));
    if (it == general_.end()) return TLecture::Absente;
    // Enough to recognise "@ByteArray(" and hold a value of the largest
    // accepted size; the size of a longer one is counted, not copied.
    const TDechiffre d = Dechiffrer(it->second, false, Somme(Somme(largeurMax, 11), 1));
    const TValeurLue v = Classer(d);
    if (v.forme != TForme::Octets) return TLecture::MauvaisType;
    if (v.taille > largeurMax) return TLecture::TropLongue;
    const auto* debut = reinterpret_cast<const std::uint8_t*>(d.debut.constData()) + v.debut;
    octets.assign(debut, debut + v.taille);
    return TLecture::Ok;
}

TLecture MagasinQt::LireTexte(const std::string& nom, std::string& texte) {
    const auto it = general_.find(QByteArray::fromStdString(nom));
    if (it == general_.end()) return TLecture::Absente;
    const TDechiffre d = Dechiffrer(it->second, true, SANS_LIMITE);
    const TValeurLue v = Classer(d);
    if (v.forme != TForme::Texte) return TLecture::MauvaisType;
    texte.assign(d.debut.constData() + v.debut, v.taille);
    return TLecture::Ok;
}

void MagasinQt::EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) {
    enAttente_[QByteArray::fromStdString(nom)] = EcrireBinaireIni(octets);
}

void MagasinQt::EcrireTexte(const std::string& nom, const std::string& texte) {
    enAttente_[QByteArray::fromStdString(nom)] = EcrireTexteIni(texte);
}

// As QSettings lays it out: [General] first, its keys in sorted order.
QByteArray MagasinQt::Contenu(const std::map<QByteArray, QByteArray>& general) const {
    QByteArray c;
    std::size_t taille = 10;
    for (const auto& [cle, valeur] : general) taille += static_cast<std::size_t>(cle.size() + valeur.size()) + 2;
    c.reserve(static_cast<qsizetype>(taille));
    if (!general.empty()) c += "[General]\n";
    for (const auto& [cle, valeur] : general) {
        c += cle;
        c += '=';
        c += valeur;
        c += '\n';
    }
    return c;
}

// The batch is written to a temporary file beside the store, renamed over
// it, so the file holds either the whole batch or what it held before. The
// check reads the file back and compares it with what was meant, byte for
// byte. 0, or the errno of the step that failed.
int MagasinQt::Ecrire(const QByteArray& contenu) {
    if (const int erreur = EcrireFichier(fichier_, contenu, true, appels)) return erreur;
    return FichierEgal(fichier_, contenu) ? 0 : EIO;
}

bool MagasinQt::Valider(TEchecEcriture& echec) {
    if (enAttente_.empty()) return true;
    // The batch goes into the section in place; what it replaced is kept to
    // put back should the write fail.
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> remplaces;
    remplaces.reserve(enAttente_.size());
    for (auto& [cle, valeur] : enAttente_) {
        auto [it, nouvelle] = general_.try_emplace(cle);
        remplaces.emplace_back(cle, nouvelle ? std::nullopt : std::optional<QByteArray>(it->second));
        it->second = std::move(valeur);
    }
    enAttente_.clear();
    const QByteArray contenu = Contenu(general_);

    // No lock: the rename is atomic, so two runs saving at once each leave
    // a whole file, the last one's.
    if (const int erreur = Ecrire(contenu)) {
        for (auto& [cle, ancienne] : remplaces) {
            if (ancienne) general_[cle] = std::move(*ancienne);
            else general_.erase(cle);
        }
        echec.raison = Raison(erreur);
        echec.dossier = QDir::toNativeSeparators(QFileInfo(fichier_).absolutePath()).toStdString();
        return false;
    }
    lu_ = contenu;
    lisible_ = true;
    dommages_ = {};
    empreinte_ = Empreinte<TEmpreinte>(fichier_);
    luUneFois_ = true;
    return true;
}

// The file as last read. One too large to be read is kept whole by moving
// it aside, if it is still the file that was seen; a damaged store that was
// read is copied, so that the settings stay in place until the next save.
void MagasinQt::GarderCopieAbimee() {
    const QString copie = fichier_ + ".damaged";
    if (dommages_.tropGrand) {
        if (Empreinte<TEmpreinte>(fichier_) == empreinte_) RenommerFichier(fichier_, copie, appels);
        return;
    }
    if (lisible_ && !lu_.isEmpty()) EcrireFichier(copie, lu_, true, appels);
}

}  // namespace quarvel::qt
