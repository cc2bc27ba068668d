// The INI file of the settings store as outside input: damaged files, files
// that are not files, names written by other tools, a temporary folder that
// cannot be written, what kills leave behind, and the layout QSettings reads.
#include <QtTest>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <map>
#include <random>
#include <set>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "banc.h"
#include "core/fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "qt/fenetre_quarvel.h"
#include "qt/magasin_qt.h"
#include "qt/plateforme_qt.h"
#include "qt/traductions.h"
#include "ui/disposition.h"
#include "ui/magasin.h"
#include "ui/reglages.h"

using namespace quarvel;

namespace {

struct JeuSur {
    explicit JeuSur(IMagasin& m, TLangue langue = TLangue::Anglais) : horloge(1000), jeu(horloge, plateforme, m) {
        jeu.options.langue = langue;
    }
    HorlogePasAPas horloge;
    test::PlateformeFactice plateforme;
    TJeu jeu;
};

// Every stored field to a value of its own within its codes.
void Marquer(TOptions& o) {
    int k = 1;
    for (const TValeurStockee& v : ValeursStockees()) {
        const TChamp champ = v.champ(o);
        std::int64_t x = 1000 + k;
        if (v.plage) {
            const std::int64_t n = std::min<std::int64_t>(v.plage->maximum - v.plage->minimum + 1, 1000);
            x = v.plage->minimum + k % n;
            if (x == static_cast<std::int64_t>(v.defaut)) x = v.plage->minimum + (k + 1) % n;
        }
        if (auto* t = std::get_if<std::string*>(&champ)) **t = "Zoé " + std::to_string(k);
        else if (auto* b = std::get_if<std::uint8_t*>(&champ)) **b = static_cast<std::uint8_t>(x);
        else *std::get<std::uint32_t*>(champ) = static_cast<std::uint32_t>(x);
        ++k;
    }
    o.verif = 1;
}

// The value of a field as text, to compare and to show.
QString Texte(TOptions& o, const TValeurStockee& v) {
    const TChamp c = v.champ(o);
    if (auto* t = std::get_if<std::string*>(&c)) return QString::fromStdString(**t);
    if (auto* b = std::get_if<std::uint8_t*>(&c)) return QString::number(**b);
    const std::uint32_t x = *std::get<std::uint32_t*>(c);
    return v.signe ? QString::number(static_cast<std::int32_t>(x)) : QString::number(x);
}

QByteArray LireTout(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireTout(const QString& fichier, const QByteArray& octets) {
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

// While it lives, the process's permission checks hold even for root, who
// otherwise writes into a read-only folder: the effective capability that
// overrides them is lowered, then raised again.
class SansPasseDroit {
public:
    SansPasseDroit() {
        if (::syscall(SYS_capget, &entete_, donnees_) != 0) return;
        avant_ = donnees_[0].effective;
        donnees_[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        actif_ = ::syscall(SYS_capset, &entete_, donnees_) == 0;
    }
    ~SansPasseDroit() {
        if (!actif_) return;
        donnees_[0].effective = avant_;
        ::syscall(SYS_capset, &entete_, donnees_);
    }

private:
    __user_cap_header_struct entete_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees_[2]{};
    std::uint32_t avant_ = 0;
    bool actif_ = false;
};

// A store as a previous run saved it, every value marked.
QByteArray EcrireMagasinMarque(const QString& fichier) {
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    Marquer(j.jeu.options);
    SauverOptions(j.jeu);
    return LireTout(fichier);
}

// The line of `cle` replaced by `ligne` (removed when empty).
QByteArray Remplacer(QByteArray fichier, const QByteArray& cle, const QByteArray& ligne) {
    const qsizetype debut = fichier.indexOf("\n" + cle + "=") + 1;
    const qsizetype fin = fichier.indexOf('\n', debut);
    return fichier.replace(debut, fin - debut + 1, ligne.isEmpty() ? QByteArray() : ligne + "\n");
}

// The damaged file `abime` costs the value `perdue` alone (which takes
// `attendu`, or its default when empty): every other value is read, the box
// names each of `nommes`, the damaged file is kept beside the store, and
// the next save mends the store and leaves the copy as it was.
void VerifierAbime(const QString& fichier, const QByteArray& abime, const QByteArray& perdue, const QString& attendu,
                   const QStringList& nommes) {
    EcrireTout(fichier, abime);
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    ChargerOptions(j.jeu);
    TOptions marque, defauts;
    Marquer(marque);
    for (const TValeurStockee& v : ValeursStockees()) {
        if (v.nom == perdue.toStdString()) {
            if (v.marqueur) continue;
            RemettreDefaut(defauts, v);
            QCOMPARE(Texte(j.jeu.options, v), attendu.isEmpty() ? Texte(defauts, v) : attendu);
        } else {
            QVERIFY2(Texte(j.jeu.options, v) == Texte(marque, v), v.nom.c_str());
        }
    }
    QCOMPARE(j.jeu.options.verif, std::uint8_t(1));
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    for (const QString& n : nommes) QVERIFY2(message.contains(n), qPrintable(message));
    QCOMPARE(LireTout(fichier + ".damaged"), abime);

    SauverOptions(j.jeu);
    QCOMPARE(LireTout(fichier + ".damaged"), abime);
    qt::MagasinQt repare(fichier);
    JeuSur k(repare);
    ChargerOptions(k.jeu);
    QVERIFY2(k.plateforme.messages.empty(), k.plateforme.messages.empty() ? "" : k.plateforme.messages[0].c_str());
    for (const TValeurStockee& v : ValeursStockees())
        QVERIFY2(Texte(k.jeu.options, v) == Texte(j.jeu.options, v), v.nom.c_str());
}

// ---- Damaging a real store many ways

// A damaged copy of the store, each byte knowing the line of the original
// it came from: a value whose line no damage touched must read as it was.
struct CopieAbimee {
    QByteArray octets;
    std::vector<int> origine;  // line of the original, per byte
    std::set<int> touchees;    // lines of the original some damage touched

    explicit CopieAbimee(const QByteArray& original) : octets(original) {
        int ligne = 0;
        for (char c : original) {
            origine.push_back(ligne);
            if (c == '\n') ++ligne;
        }
    }
    std::vector<qsizetype> DebutsDeLigne() const {
        std::vector<qsizetype> d;
        for (qsizetype k = 0; k < octets.size(); ++k)
            if (k == 0 || octets[k - 1] == '\n') d.push_back(k);
        return d;
    }
    qsizetype FinDeLigne(qsizetype debut) const {
        const qsizetype fin = octets.indexOf('\n', debut);
        return fin < 0 ? octets.size() : fin + 1;
    }
    void Inserer(qsizetype k, const QByteArray& b, const std::vector<int>& origines) {
        octets.insert(k, b);
        origine.insert(origine.begin() + k, origines.begin(), origines.end());
    }
    // A flipped newline joins the next line to this one.
    void InverserBit(qsizetype k, int bit) {
        touchees.insert(origine[k]);
        if (octets[k] == '\n' && k + 1 < octets.size()) touchees.insert(origine[k + 1]);
        octets[k] = static_cast<char>(octets[k] ^ (1 << bit));
    }
    // The stray byte belongs to the line it lands in.
    void Parasite(qsizetype k, char c) {
        int o = -1;
        if (k < octets.size()) o = origine[k];
        else if (k > 0 && octets[k - 1] != '\n') o = origine[k - 1];
        if (o >= 0) touchees.insert(o);
        Inserer(k, QByteArray(1, c), {o});
    }
    void EnleverLigne(qsizetype debut) {
        const qsizetype fin = FinDeLigne(debut);
        for (qsizetype k = debut; k < fin; ++k) touchees.insert(origine[k]);
        octets.remove(debut, fin - debut);
        origine.erase(origine.begin() + debut, origine.begin() + fin);
    }
    // The copy comes from the same line: it damages nothing by itself.
    void DoublerLigne(qsizetype debut, qsizetype ou) {
        const qsizetype fin = FinDeLigne(debut);
        QByteArray ligne = octets.mid(debut, fin - debut);
        std::vector<int> o(origine.begin() + debut, origine.begin() + fin);
        if (!ligne.endsWith('\n')) {
            ligne += '\n';
            o.push_back(o.back());
        }
        Inserer(ou, ligne, o);
    }
};

struct Bilan {
    int copies = 0, copiesPerdantDuSain = 0, copiesPerdantTout = 0, sainesPerdues = 0;
    int pertesTues = 0, signaleesSansCopie = 0;
};

// The bytes of a field, and the field as the file would hold it.
QByteArray Octets(TOptions& o, const TValeurStockee& v) {
    const TChamp c = v.champ(o);
    if (auto* t = std::get_if<std::string*>(&c)) return QByteArray::fromStdString(**t);
    if (auto* b = std::get_if<std::uint8_t*>(&c)) return QByteArray(1, static_cast<char>(**b));
    const std::uint32_t x = *std::get<std::uint32_t*>(c);
    return QByteArray(reinterpret_cast<const char*>(&x), 4);
}

QByteArray Encodage(TOptions& o, const TValeurStockee& v) {
    const QByteArray b = Octets(o, v);
    if (v.genre == TGenreValeur::Texte) return qt::EcrireTexteIni(b.toStdString());
    return qt::EcrireBinaireIni({b.begin(), b.end()});
}

// Damages the store of `fichier` (every value marked) `nombre` ways: bit
// flips, stray bytes, lines lost or doubled, one to three at a time.
Bilan AbimerEnNombre(const QString& fichier, int nombre, std::uint32_t graine) {
    const QByteArray original = EcrireMagasinMarque(fichier);
    TOptions marque;
    Marquer(marque);
    std::map<std::string, int> ligneDe;
    {
        int ligne = 0;
        for (const QByteArray& l : original.split('\n')) {
            if (l.contains('=')) ligneDe[l.left(l.indexOf('=')).toStdString()] = ligne;
            ++ligne;
        }
    }
    std::mt19937 alea(graine);
    auto tirer = [&alea](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea); };
    Bilan b;
    for (int essai = 0; essai < nombre; ++essai) {
        CopieAbimee copie(original);
        const int dommages = std::array{1, 1, 1, 1, 1, 1, 1, 2, 2, 3}[tirer(10)];
        for (int d = 0; d < dommages && !copie.octets.isEmpty(); ++d) {
            const auto debuts = copie.DebutsDeLigne();
            switch (tirer(4)) {
                case 0:
                    copie.InverserBit(static_cast<qsizetype>(tirer(copie.octets.size())), static_cast<int>(tirer(8)));
                    break;
                case 1:
                    copie.Parasite(static_cast<qsizetype>(tirer(copie.octets.size() + 1)),
                                   static_cast<char>(tirer(256)));
                    break;
                case 2: copie.EnleverLigne(debuts[tirer(debuts.size())]); break;
                default: copie.DoublerLigne(debuts[tirer(debuts.size())], debuts[tirer(debuts.size())]); break;
            }
        }
        QFile::remove(fichier + ".damaged");
        EcrireTout(fichier, copie.octets);
        // What the file says, read before the load may save over it.
        qt::MagasinQt temoin(fichier);
        temoin.Ouvrir();
        qt::MagasinQt magasin(fichier);
        JeuSur j(magasin);
        ChargerOptions(j.jeu);

        int perdues = 0, saines = 0, nbValeurs = 0, nonTues = 0;
        for (const TValeurStockee& v : ValeursStockees()) {
            if (v.marqueur) continue;
            ++nbValeurs;
            if (Texte(j.jeu.options, v) == Texte(marque, v)) continue;
            ++perdues;
            const auto it = ligneDe.find(v.nom);
            if (it != ligneDe.end() && !copie.touchees.count(it->second)) ++saines;
            // A value damaged into another valid one cannot be seen, and
            // one simply absent from a store that shows no other damage
            // leaves its field alone. The user must be told of any other.
            const QByteArray cle = QByteArray::fromStdString(v.nom) + "=";
            std::vector<std::uint8_t> octets;
            std::string texte;
            QByteArray lu;
            // (A shorter value replaces the low-order bytes alone.)
            if (v.genre == TGenreValeur::Texte ? temoin.LireTexte(v.nom, texte) == TLecture::Ok
                                               : temoin.LireBinaire(v.nom, octets) == TLecture::Ok)
                lu = v.genre == TGenreValeur::Texte ? qt::EcrireTexteIni(texte) : qt::EcrireBinaireIni(octets);
            QByteArray attendu = Encodage(j.jeu.options, v);
            if (v.genre != TGenreValeur::Texte && octets.size() < (v.genre == TGenreValeur::Binaire1 ? 1u : 4u)) {
                const QByteArray complet = Octets(j.jeu.options, v);
                attendu =
                    qt::EcrireBinaireIni({complet.begin(), complet.begin() + static_cast<qsizetype>(octets.size())});
            }
            // A value missing from the file lost its line: every save
            // writes every value, but for the one newer than old stores.
            const bool presente = copie.octets.startsWith(cle) || copie.octets.contains("\n" + cle);
            if ((presente || !v.recente) && lu != attendu) ++nonTues;
        }
        ++b.copies;
        if (saines > 0) ++b.copiesPerdantDuSain;
        if (perdues == nbValeurs) ++b.copiesPerdantTout;
        b.sainesPerdues += saines;
        if (nonTues > 0 && j.plateforme.messages.empty()) ++b.pertesTues;
        if (!j.plateforme.messages.empty() && LireTout(fichier + ".damaged") != copie.octets) ++b.signaleesSansCopie;
    }
    return b;
}

}  // namespace

class TestMagasin : public QObject {
    Q_OBJECT
private slots:
    void abimeDeMilleFacons();
    void valeurAbimee_data();
    void valeurAbimee();
    void ligneAbimee_data();
    void ligneAbimee();
    void millierDeLignesAbimees();
    void ligneJointe_data();
    void ligneJointe();
    void magasinGeant_data();
    void magasinGeant();
    void ecritureImpossible_data();
    void ecritureImpossible();
    void fichierQuiNEnEstPasUn_data();
    void fichierQuiNEnEstPasUn();
    void nomEnWindows1252();
    void dossierTemporaireInutilisable();
    void temporairesOrphelinsEnleves();
    void valeurEnormeRefuseeSansEtreCopiee();
    void memeFormatQueQSettings();
    void boutonFermerSauve();
    void traductionsDeQt();
    void ecritureMenteuseDecouverte();
    void droitsDuFichierGardes();
};

// Thousands of damaged copies of a real store: a damage costs the values of
// the lines it touched and no other, and a lost value is told with the
// damaged copy kept. QUARVEL_DOMMAGES sets how many copies.
void TestMagasin::abimeDeMilleFacons() {
    QTemporaryDir dossier(QDir("/dev/shm").exists() ? "/dev/shm/quarvel-XXXXXX" : QString());
    const int nombre =
        qEnvironmentVariableIsSet("QUARVEL_DOMMAGES") ? qEnvironmentVariableIntValue("QUARVEL_DOMMAGES") : 3000;
    const Bilan b = AbimerEnNombre(dossier.filePath("QUARVEL 99.ini"), nombre, 20261219);
    qInfo(
        "%d copies: %d lost values no damage touched (%d values), %d lost everything, %d lost a value "
        "silently, %d told without the damaged copy",
        b.copies, b.copiesPerdantDuSain, b.sainesPerdues, b.copiesPerdantTout, b.pertesTues, b.signaleesSansCopie);
    QCOMPARE(b.sainesPerdues, 0);
    QCOMPARE(b.copiesPerdantTout, 0);
    QCOMPARE(b.pertesTues, 0);
    QCOMPARE(b.signaleesSansCopie, 0);
}

void TestMagasin::valeurAbimee_data() {
    QTest::addColumn<QByteArray>("cle");
    QTest::addColumn<QByteArray>("ligne");  // empty: the line is lost
    QTest::addColumn<QString>("attendu");   // empty: the field's default
    QTest::newRow("verif texte") << QByteArray("verif") << QByteArray("verif=1") << QString();
    QTest::newRow("verif perdu") << QByteArray("verif") << QByteArray() << QString();
    // A line lost whole: the value read 0 or empty, and was saved so.
    QTest::newRow("fréquence perdue") << QByteArray("fr12") << QByteArray() << QString();
    QTest::newRow("nom perdu") << QByteArray("nomHighScoreChallenge23") << QByteArray() << QString();
    QTest::newRow("attente perdue") << QByteArray("optionAttenteEntreChaquePli") << QByteArray() << QString();
    QTest::newRow("niveau tape") << QByteArray("niveau") << QByteArray("niveau=4") << QString();
    QTest::newRow("trop long") << QByteArray("niveau") << QByteArray("niveau=@ByteArray(\\x4\\0\\0\\0\\0)")
                               << QString();
    // A QByteArray of 2^31 - 1 bytes, were it decoded.
    QTest::newRow("variant") << QByteArray("optionForceMain")
                             << QByteArray("optionForceMain=@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xff)") << QString();
    // As a name it would show its own text, were it taken for one.
    QTest::newRow("variant nom") << QByteArray("nomHighScoreChallenge21")
                                 << QByteArray("nomHighScoreChallenge21=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)")
                                 << QString();
    QTest::newRow("invalid") << QByteArray("fr1") << QByteArray("fr1=@Invalid()") << QString();
    QTest::newRow("liste") << QByteArray("nomHighScoreChallenge11") << QByteArray("nomHighScoreChallenge11=a,b")
                           << QString();
    QTest::newRow("hors plage") << QByteArray("fr10") << QByteArray("fr10=@ByteArray(\\x3\\0\\0\\0)") << QString();
    QTest::newRow("couleur") << QByteArray("optionCouleurFondEcran")
                             << QByteArray("optionCouleurFondEcran=@ByteArray(\\0\\0\\0\\x1)") << QString();
    QTest::newRow("score limite") << QByteArray("scoreTotal1")
                                  << QByteArray("scoreTotal1=@ByteArray(\\xff\\xff\\xff\\x7f)") << "1000000000";
}

// The value costs itself alone; the others are read, the user is told its
// name, and the damaged file is kept beside the store.
void TestMagasin::valeurAbimee() {
    QFETCH(QByteArray, cle);
    QFETCH(QByteArray, ligne);
    QFETCH(QString, attendu);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    VerifierAbime(fichier, Remplacer(EcrireMagasinMarque(fichier), cle, ligne), cle, attendu, {"\"" + cle + "\""});
}

void TestMagasin::ligneAbimee_data() {
    QTest::addColumn<QByteArray>("avant");  // the line damaged
    QTest::addColumn<QByteArray>("apres");  // as it reads once damaged
    QTest::addColumn<QString>("perdue");    // the value it cost, if any
    QTest::addColumn<QString>("nommee");    // as the box names it
    QTest::newRow("en-tête abîmé") << QByteArray("[General]") << QByteArray("[Genebal]") << QString() << "[Genebal]";
    QTest::newRow("en-tête sans crochet")
        << QByteArray("[General]") << QByteArray("[General") << QString() << "[General";
    QTest::newRow("en-tête à blancs") << QByteArray("[General]") << QByteArray("[ General ]") << QString()
                                      << "[ General ]";
    QTest::newRow("crochet au milieu") << QByteArray("fr5=") << QByteArray("[fr5=") << "fr5"
                                       << "[fr5=@ByteArray(";
    QTest::newRow("section au milieu") << QByteArray("fr5=") << QByteArray("[Autre]\nfr5=") << QString() << "[Autre]";
    QTest::newRow("nom abîmé") << QByteArray("niveau=") << QByteArray("nivgau=") << "niveau"
                               << "nivgau";
    QTest::newRow("sans égal") << QByteArray("niveau=") << QByteArray("niveau") << "niveau"
                               << "niveau@ByteArray(";
    QTest::newRow("commentaire") << QByteArray("fr70=") << QByteArray(";fr70=") << "fr70"
                                 << ";fr70=@ByteArray(";
    // The damaged name became the name of another value: the line out of
    // the order of the names is the damaged one, the other is kept.
    QTest::newRow("nom d'une autre") << QByteArray("fr95=") << QByteArray("fr15=") << "fr95"
                                     << "fr15";
    QTest::newRow("nom d'une autre à blanc") << QByteArray("fr10=") << QByteArray("fr1 =") << "fr10"
                                             << "fr1";
    // Side by side, both in order: the name gone missing tells which.
    QTest::newRow("nom de la voisine d'avant") << QByteArray("fr95=") << QByteArray("fr94=") << "fr95"
                                               << "fr94";
    QTest::newRow("nom de la voisine d'après") << QByteArray("fr14=") << QByteArray("fr15=") << "fr14"
                                               << "fr15";
    // A line written twice, nothing missing: the later one holds, as a
    // store's later line always does.
    QTest::newRow("ligne en double") << QByteArray("fr15=") << QByteArray("fr15=@ByteArray(x)\nfr15=") << QString()
                                     << "fr15";
    // The card advice may be missing from an older store, but not beside a
    // name the game does not know.
    QTest::newRow("nom de la récente") << QByteArray("optionConseilCarte=") << QByteArray("optionConseilCartf=")
                                       << "optionConseilCarte"
                                       << "optionConseilCartf";
}

// A damaged line costs that line alone: every value the damage did not touch
// is read, the line is named, the damaged file is kept, and the next save
// mends the store.
void TestMagasin::ligneAbimee() {
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    QFETCH(QString, perdue);
    QFETCH(QString, nommee);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray abime = EcrireMagasinMarque(fichier);
    const qsizetype ou = abime.startsWith(avant) ? 0 : abime.indexOf("\n" + avant) + 1;
    QVERIFY(ou == 0 || ou > 1);
    abime.replace(ou, avant.size(), apres);
    QStringList nommes{"\"" + nommee};
    if (!perdue.isEmpty()) nommes << "\"" + perdue + "\"";
    VerifierAbime(fichier, abime, perdue.toUtf8(), QString(), nommes);
    QVERIFY(LireTout(fichier).startsWith("[General]\n"));
}

// A store of a thousand damaged lines keeps the first 32 as the user is
// shown them (their first 48 characters) and counts them all.
void TestMagasin::millierDeLignesAbimees() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray abime = EcrireMagasinMarque(fichier);
    const QByteArray longue(60, 'z');
    for (int i = 1; i <= 1000; ++i) abime += "abime" + QByteArray::number(i) + longue + "\n";
    EcrireTout(fichier, abime);
    qt::MagasinQt magasin(fichier);
    QVERIFY(magasin.Ouvrir());
    const TDommages& d = magasin.Dommages();
    QCOMPARE(d.nbLignes, std::size_t(1000));
    QCOMPARE(d.lignes.size(), std::size_t(32));
    QCOMPARE(QByteArray::fromStdString(d.lignes[0]), ("abime1" + longue).first(48));
    QCOMPARE(QByteArray::fromStdString(d.lignes[31]), ("abime32" + longue).first(48));
}

void TestMagasin::ligneJointe_data() {
    QTest::addColumn<QByteArray>("cle");    // the line run into the one before
    QTest::addColumn<QByteArray>("avant");  // the line before
    QTest::addColumn<QByteArray>("joint");  // what the newline became
    QTest::newRow("attente dans le dernier nom")
        << QByteArray("optionAttenteEntreChaquePli") << QByteArray("nomHighScoreChallenge34") << QByteArray("\v");
    QTest::newRow("nom dans le nom d'avant")
        << QByteArray("nomHighScoreChallenge12") << QByteArray("nomHighScoreChallenge11") << QByteArray("*");
    QTest::newRow("fréquence dans la fréquence d'avant")
        << QByteArray("fr13") << QByteArray("fr12") << QByteArray("\x02");
}

// A damaged newline runs a line into the one before: the value that held it
// is damaged, the one it swallowed is missing, and both take their default
// and are named at once.
void TestMagasin::ligneJointe() {
    QFETCH(QByteArray, cle);
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, joint);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray abime = EcrireMagasinMarque(fichier);
    const qsizetype ou = abime.indexOf("\n" + cle + "=");
    QVERIFY(ou > 0);
    QVERIFY(abime.lastIndexOf("\n" + avant + "=", ou) > 0);
    abime.replace(ou, 1, joint);
    EcrireTout(fichier, abime);
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    ChargerOptions(j.jeu);
    TOptions marque, defauts;
    Marquer(marque);
    for (const TValeurStockee& v : ValeursStockees()) {
        const QByteArray nom = QByteArray::fromStdString(v.nom);
        RemettreDefaut(defauts, v);
        const QString attendu = nom == cle || nom == avant ? Texte(defauts, v) : Texte(marque, v);
        QVERIFY2(Texte(j.jeu.options, v) == attendu, v.nom.c_str());
    }
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    for (const QByteArray& n : {cle, avant}) QVERIFY2(message.contains("\"" + n.left(32)), qPrintable(message));
    QCOMPARE(LireTout(fichier + ".damaged"), abime);
}

void TestMagasin::magasinGeant_data() {
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<bool>("abime");
    QTest::newRow("64 Go creux") << (qint64(64) << 30) << true;
    QTest::newRow("un octet de trop") << qint64(qt::MagasinQt::TAILLE_MAX + 1) << true;
    QTest::newRow("juste assez") << qint64(qt::MagasinQt::TAILLE_MAX) << false;
}

// A store far larger than the game writes is damage: no more than the limit
// is read or kept, the user is told, and the game starts from the defaults.
// One at the limit is read as any other.
void TestMagasin::magasinGeant() {
    QFETCH(qint64, taille);
    QFETCH(bool, abime);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray debut = EcrireMagasinMarque(fichier);
    // A value the game does not know fills the file up to its size.
    debut += "notes=";
    {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(debut);
        const qint64 reste = taille - debut.size() - 1;
        if (taille <= qt::MagasinQt::TAILLE_MAX) f.write(QByteArray(reste, 'a'));
        else QVERIFY(f.resize(taille - 1));  // sparse: the holes read as zeros
        QVERIFY(f.seek(taille - 1));
        f.write("\n");
    }
    QCOMPARE(QFileInfo(fichier).size(), taille);
    rusage avant{};
    ::getrusage(RUSAGE_SELF, &avant);

    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin, TLangue::Francais);
    ChargerOptions(j.jeu);
    rusage apres{};
    ::getrusage(RUSAGE_SELF, &apres);
    QVERIFY2(apres.ru_maxrss - avant.ru_maxrss < 64 * 1024, "the store was read into memory");
    TOptions marque;
    Marquer(marque);
    if (!abime) {
        QVERIFY(j.plateforme.messages.empty());
        QCOMPARE(j.jeu.options.scoresTotaux[3], marque.scoresTotaux[3]);
        return;
    }
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    QVERIFY2(message.contains(taille > (qint64(1) << 30) ? "leur fichier fait 64 Go" : "leur fichier fait 1 Mo"),
             qPrintable(message));
    QCOMPARE(j.jeu.options.niveau, 4);
    QCOMPARE(j.jeu.options.scoresTotaux[3], 0);
    // The file is kept whole, moved aside rather than read and copied.
    QVERIFY(message.contains("gardé tel quel"));
    QFile copie(fichier + ".damaged");
    QCOMPARE(copie.size(), taille);
    QVERIFY(copie.open(QIODevice::ReadOnly));
    QCOMPARE(copie.read(debut.size()), debut);
    // The defaults took the store's place.
    QVERIFY(QFileInfo(fichier).size() < 16 * 1024);
    qt::MagasinQt relu(fichier);
    JeuSur k(relu);
    ChargerOptions(k.jeu);
    QVERIFY(k.plateforme.messages.empty());
    QCOMPARE(k.jeu.options.frequences[7], 100);
}

namespace {
ssize_t DisquePlein(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
}  // namespace

void TestMagasin::ecritureImpossible_data() {
    QTest::addColumn<bool>("plein");
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque plein") << true << "there is no space left on the disk.";
    QTest::newRow("dossier en lecture seule") << false << "their folder is read-only.";
}

// A save that cannot be written says so once, with its reason and the
// store's folder on a line of its own; the saves after it are silent and
// leave the store as it was, until one works; a failure after that is told
// again. No temporary file is left behind.
void TestMagasin::ecritureImpossible() {
    QFETCH(bool, plein);
    QFETCH(QString, raison);
    QTemporaryDir dossier;
    const QString rep = dossier.filePath("Mervane");
    QVERIFY(QDir().mkdir(rep));
    const QString fichier = rep + "/QUARVEL 99.ini";
    const QByteArray avant = EcrireMagasinMarque(fichier);
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    ChargerOptions(j.jeu);
    QVERIFY(j.plateforme.messages.empty());

    auto bloquer = [&](bool oui) {
        if (plein) magasin.appels.ecrire = oui ? DisquePlein : ::write;
        else
            QVERIFY(QFile::setPermissions(
                rep, oui ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    };
    {
        SansPasseDroit droits;
        bloquer(true);
        ReglerOption(j.jeu, &TOptions::optionForceMain, 6);
        ReglerOption(j.jeu, &TOptions::optionForceMain, 5);
        j.jeu.options.scoresTotaux[1] = 77;
        SauverOptions(j.jeu);
        bloquer(false);
    }
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    QVERIFY2(message.startsWith("The settings could not be saved: " + raison), qPrintable(message));
    QVERIFY2(message.contains("\n" + QDir::toNativeSeparators(rep) + "\n"), qPrintable(message));
    QCOMPARE(LireTout(fichier), avant);
    QCOMPARE(QDir(rep).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // It works again: silent, and the record as it now is lands whole.
    SauverOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    qt::MagasinQt relu(fichier);
    JeuSur k(relu);
    ChargerOptions(k.jeu);
    QCOMPARE(k.jeu.options.optionForceMain, 5);
    QCOMPARE(k.jeu.options.scoresTotaux[1], 77);

    {
        SansPasseDroit droits;
        bloquer(true);
        SauverOptions(j.jeu);
        bloquer(false);
    }
    QCOMPARE(j.plateforme.messages.size(), size_t(2));
}

void TestMagasin::fichierQuiNEnEstPasUn_data() {
    QTest::addColumn<QString>("genre");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("lien vers /dev/zero") << "zero";
}

// Read, a FIFO blocks and /dev/zero never ends: neither is read. The user is
// told, the game starts from the defaults, and the first save puts a store
// in its place.
void TestMagasin::fichierQuiNEnEstPasUn() {
    QFETCH(QString, genre);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    if (genre == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(fichier).constData(), 0600), 0);
    else QVERIFY(QFile::link("/dev/zero", fichier));

    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    ChargerOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(j.plateforme.messages[0]).contains("cannot be read"));
    QCOMPARE(j.jeu.options.niveau, 4);
    QVERIFY(!QFile::exists(fichier + ".damaged"));
    const QFileInfo info(fichier);
    QVERIFY(info.isFile() && !info.isSymLink());
    qt::MagasinQt relu(fichier);
    JeuSur k(relu);
    ChargerOptions(k.jeu);
    QVERIFY(k.plateforme.messages.empty());
    QCOMPARE(k.jeu.options.frequences[1], 100);
}

// Windows tools write Latin-1: the name shows, and is written back, as
// it was meant.
void TestMagasin::nomEnWindows1252() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray octets = EcrireMagasinMarque(fichier);
    octets = Remplacer(octets, "nomHighScoreChallenge11",
                       "nomHighScoreChallenge11=Ren\xe9"
                       "e \x80");
    EcrireTout(fichier, octets);
    {
        qt::MagasinQt magasin(fichier);
        JeuSur j(magasin);
        ChargerOptions(j.jeu);
        QVERIFY(j.plateforme.messages.empty());
        QCOMPARE(QString::fromStdString(j.jeu.options.nomsHighScores[1][1]), QString::fromUtf8("Renée €"));
        SauverOptions(j.jeu);
    }
    QVERIFY(
        LireTout(fichier).contains("nomHighScoreChallenge11=Ren\xc3\xa9"
                                   "e \xe2\x82\xac\n"));
    QCOMPARE(QSettings(fichier, QSettings::IniFormat).value("nomHighScoreChallenge11").toString(),
             QString::fromUtf8("Renée €"));
}

// The check after a save goes through no temporary folder: a read-only one
// fails no save, and none holds a copy of the settings afterwards.
void TestMagasin::dossierTemporaireInutilisable() {
    QTemporaryDir dossier;
    const QString temporaire = dossier.filePath("tmp");
    QVERIFY(QDir().mkdir(temporaire));
    QVERIFY(QFile::setPermissions(temporaire, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QByteArray avant = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaire));
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(temporaire).canonicalPath());
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    {
        SansPasseDroit droits;
        QFile essai(temporaire + "/essai");
        QVERIFY2(!essai.open(QIODevice::WriteOnly), "the temporary folder is still writable");
        ChargerOptions(j.jeu);
        j.jeu.options.scoresTotaux[2] = 33;
        SauverOptions(j.jeu);
    }
    qputenv("TMPDIR", avant);
    QVERIFY2(j.plateforme.messages.empty(), j.plateforme.messages.empty() ? "" : j.plateforme.messages[0].c_str());
    QVERIFY(QDir(temporaire).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QFile::setPermissions(temporaire, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QSettings(fichier, QSettings::IniFormat).value("scoreTotal2").toByteArray(), QByteArray("\x21\0\0\0", 4));
}

// A save killed half-way leaves "QUARVEL 99.ini.XXXXXX": gone at the next
// start. The damaged copy and other files stay.
void TestMagasin::temporairesOrphelinsEnleves() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    EcrireMagasinMarque(fichier);
    const QDateTime vieux = QDateTime::currentDateTime().addSecs(-120);
    for (const char* suite : {".Ab12Cd", ".zzzzzz", ".damaged", ".lock2", ".Ab12Cde", ".NeufXY"}) {
        EcrireTout(fichier + suite, "x");
        QFile f(fichier + suite);
        // The last one is a save of another run, in progress.
        QVERIFY(f.open(QIODevice::ReadWrite));
        if (std::string(suite) != ".NeufXY") QVERIFY(f.setFileTime(vieux, QFileDevice::FileModificationTime));
    }
    EcrireTout(dossier.filePath("autre.ini.Ab12Cd"), "x");
    qt::MagasinQt magasin(fichier);
    QVERIFY(magasin.Ouvrir());
    QVERIFY(!QFile::exists(fichier + ".Ab12Cd"));
    QVERIFY(!QFile::exists(fichier + ".zzzzzz"));
    QVERIFY(QFile::exists(fichier + ".damaged"));
    QVERIFY(QFile::exists(fichier + ".lock2"));
    QVERIFY(QFile::exists(fichier + ".Ab12Cde"));
    QVERIFY(QFile::exists(fichier + ".NeufXY"));
    QVERIFY(QFile::exists(dossier.filePath("autre.ini.Ab12Cd")));
    QVERIFY(QFile::exists(fichier));
}

// The size of a value is known before it is copied: a long one is refused
// and its bytes never reach the reader.
void TestMagasin::valeurEnormeRefuseeSansEtreCopiee() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    QByteArray octets = "[General]\nniveau=@ByteArray(";
    octets += QByteArray(512 << 10, 'a');
    octets += ")\nverif=@ByteArray(\\x1)\n";
    EcrireTout(fichier, octets);
    qt::MagasinQt magasin(fichier);
    QVERIFY(magasin.Ouvrir());
    std::vector<std::uint8_t> lus{9};
    QCOMPARE(magasin.LireBinaire("niveau", 4, lus), TLecture::TropLongue);
    QCOMPARE(lus, std::vector<std::uint8_t>{9});
    QCOMPARE(magasin.LireBinaire("niveau", lus), TLecture::Ok);
    QCOMPARE(lus.size(), size_t(512 << 10));
}

// A file QSettings wrote reads the same here, and the reverse: the store
// keeps the layout of the files of earlier versions.
void TestMagasin::memeFormatQueQSettings() {
    QTemporaryDir dossier;
    std::vector<QByteArray> binaires;
    QByteArray tous;
    for (int c = 0; c < 256; ++c) tous.append(static_cast<char>(c));
    binaires.push_back(tous);
    binaires.push_back(QByteArray("\x04\0\0\0", 4));
    binaires.push_back(
        QByteArray("\0"
                   "1a\x7f;,=\"\\ \n",
                   12));
    binaires.push_back(QByteArray(" x "));
    binaires.push_back(QByteArray());
    const std::vector<QString> textes = {"",
                                         "Ambrin",
                                         QString::fromUtf8("Zoé, \"x\" @y"),
                                         "@@a",
                                         " lead;semi=eq\ttab\\back ",
                                         "1a\x01"
                                         "2b",
                                         QString::fromUtf8("😀 emoji"),
                                         "a\nb\rc",
                                         "@ByteArray(x)",
                                         "@Variant(x)",
                                         "\"quoted\""};

    // QSettings writes, the store reads.
    const QString deQt = dossier.filePath("qt.ini");
    {
        QSettings s(deQt, QSettings::IniFormat);
        for (size_t i = 0; i < binaires.size(); ++i) s.setValue(QString("b%1").arg(i), binaires[i]);
        for (size_t i = 0; i < textes.size(); ++i) s.setValue(QString("s%1").arg(i), textes[i]);
    }
    qt::MagasinQt lu(deQt);
    QVERIFY(lu.Ouvrir());
    for (size_t i = 0; i < binaires.size(); ++i) {
        std::vector<std::uint8_t> b;
        QCOMPARE(lu.LireBinaire("b" + std::to_string(i), b), TLecture::Ok);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())), binaires[i]);
    }
    for (size_t i = 0; i < textes.size(); ++i) {
        std::string t;
        QCOMPARE(lu.LireTexte("s" + std::to_string(i), t), TLecture::Ok);
        QCOMPARE(QString::fromStdString(t), textes[i]);
    }

    // The store writes, QSettings reads; the file is the one QSettings writes.
    const QString deNous = dossier.filePath("nous.ini");
    {
        qt::MagasinQt ecrit(deNous);
        QVERIFY(ecrit.Ouvrir());
        for (size_t i = 0; i < binaires.size(); ++i) {
            const auto* d = reinterpret_cast<const std::uint8_t*>(binaires[i].constData());
            ecrit.EcrireBinaire("b" + std::to_string(i), std::vector<std::uint8_t>(d, d + binaires[i].size()));
        }
        for (size_t i = 0; i < textes.size(); ++i) ecrit.EcrireTexte("s" + std::to_string(i), textes[i].toStdString());
        TEchecEcriture enEchec;
        QVERIFY(ecrit.Valider(enEchec));
    }
    QSettings s(deNous, QSettings::IniFormat);
    for (size_t i = 0; i < binaires.size(); ++i) {
        const QVariant v = s.value(QString("b%1").arg(i));
        QCOMPARE(v.typeId(), QMetaType::QByteArray);
        QCOMPARE(v.toByteArray(), binaires[i]);
    }
    for (size_t i = 0; i < textes.size(); ++i) {
        const QVariant v = s.value(QString("s%1").arg(i));
        QCOMPARE(v.typeId(), QMetaType::QString);
        QCOMPARE(v.toString(), textes[i]);
    }
    QCOMPARE(LireTout(deNous), LireTout(deQt));
}

// Closing the main window by its close button saves as the quit command.
void TestMagasin::boutonFermerSauve() {
    test::BancFenetre banc(7000);
    auto& jeu = banc.jeu;
    jeu.options.langue = TLangue::Francais;
    jeu.fenetre.menuNewGame.surClic();
    banc.fenetre->Rafraichir();
    jeu.options.scoresTotaux[3] = -42;
    QVERIFY(banc.fenetre->close());
    QCOMPARE(std::get<std::vector<std::uint8_t>>(banc.magasin.valeurs.at("scoreTotal3")),
             (std::vector<std::uint8_t>{0xD6, 0xFF, 0xFF, 0xFF}));
    QVERIFY(!jeu.fenetre.TimerEnchere.actif && !jeu.fenetre.TimerEntreCarte.actif &&
            !jeu.fenetre.TimerTransition.actif);
}

// The standard dialogs speak the language the user chose.
void TestMagasin::traductionsDeQt() {
    const QString anglais = "Select Color";
    QCOMPARE(QCoreApplication::translate("QColorDialog", "Select Color"), anglais);
    QVERIFY(qt::SuivreLangue(TLangue::Francais));
    QVERIFY(QCoreApplication::translate("QColorDialog", "Select Color") != anglais);
    QVERIFY(QCoreApplication::translate("QColorDialog", "&Basic colors") != "&Basic colors");
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel");
    QVERIFY(!qt::SuivreLangue(TLangue::Anglais));
    QCOMPARE(QCoreApplication::translate("QColorDialog", "Select Color"), anglais);

    // Through the game's own colour chooser, once French was chosen.
    qt::PlateformeQt plateforme;
    const TLangue langue = TLangue::Francais;
    plateforme.langue = &langue;
    QString titre;
    QTimer::singleShot(0, [&titre] {
        if (QWidget* boite = QApplication::activeModalWidget()) {
            titre = boite->windowTitle();
            boite->close();
        }
    });
    std::uint32_t choisie = 0;
    QVERIFY(!plateforme.ChoisirCouleur(0x00008000, choisie));
    QCOMPARE(titre, QCoreApplication::translate("QColorDialog", "Select Color"));
    QVERIFY(titre != anglais);
    qt::SuivreLangue(TLangue::Anglais);
}

namespace {
// A disk that says it wrote what it never wrote (a full tmpfs can).
ssize_t DisqueMenteur(int, const void*, std::size_t n) { return static_cast<ssize_t>(n); }
}  // namespace

// Only the file read back after the rename tells such a save from a good
// one: the save fails, the user is told, and the next save that reaches the
// disk puts the whole record back.
void TestMagasin::ecritureMenteuseDecouverte() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    EcrireMagasinMarque(fichier);
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    ChargerOptions(j.jeu);
    QVERIFY(j.plateforme.messages.empty());
    magasin.appels.ecrire = DisqueMenteur;
    j.jeu.options.scoresTotaux[1] = 77;
    SauverOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    QVERIFY2(message.startsWith("The settings could not be saved: their file could not be written."),
             qPrintable(message));
    magasin.appels.ecrire = ::write;
    SauverOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    qt::MagasinQt relu(fichier);
    JeuSur k(relu);
    ChargerOptions(k.jeu);
    QVERIFY(k.plateforme.messages.empty());
    QCOMPARE(k.jeu.options.scoresTotaux[1], 77);
    QCOMPARE(k.jeu.options.niveau, j.jeu.options.niveau);
}

// A user who made the store private keeps it private: the file that
// replaces it at each save has the rights of the one it replaces, not those
// a new file gets.
void TestMagasin::droitsDuFichierGardes() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    EcrireMagasinMarque(fichier);
    const QByteArray chemin = QFile::encodeName(fichier);
    for (mode_t droits : {mode_t{0600}, mode_t{0640}, mode_t{0604}}) {
        QCOMPARE(::chmod(chemin.constData(), droits), 0);
        qt::MagasinQt magasin(fichier);
        JeuSur j(magasin);
        ChargerOptions(j.jeu);
        j.jeu.options.scoresTotaux[2] = static_cast<std::int32_t>(droits);
        SauverOptions(j.jeu);
        QVERIFY(j.plateforme.messages.empty());
        struct stat st {};
        QCOMPARE(::stat(chemin.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, droits);
        qt::MagasinQt relu(fichier);
        JeuSur k(relu);
        ChargerOptions(k.jeu);
        QCOMPARE(k.jeu.options.scoresTotaux[2], static_cast<std::int32_t>(droits));
    }
}

QTEST_MAIN(TestMagasin)
#include "test_magasin.moc"
