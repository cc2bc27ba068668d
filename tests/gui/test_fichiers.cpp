// The game's own files on a real disk: what is no file of the game's (a
// FIFO, a device, a folder, a file over its limit) is never read, only told
// and kept aside; a write that fails at any step keeps the old file whole
// and says why; a full disk empties nothing.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "partie_fichiers.h"
#include "qt/fichiers_qt.h"
#include "ui/statistiques.h"

using namespace quarvel;

namespace {

QByteArray LireTout(const QString& fichier) {
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireTout(const QString& fichier, const QByteArray& octets) {
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(octets), octets.size());
}

// A read that may block on a FIFO: a writer is opened to release it when
// it did, and the test fails rather than hangs.
TEtatFichier LireSansBloquer(qt::FichiersQt& f, const std::string& nom, std::size_t limite, bool& bloque) {
    std::string contenu;
    auto lecture = std::async(std::launch::async, [&] { return f.Lire(nom, limite, contenu); });
    bloque = lecture.wait_for(std::chrono::seconds(3)) != std::future_status::ready;
    if (bloque) {
        const int fd = ::open(QFile::encodeName(f.Chemin(nom)).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return lecture.get();
}

// A sparse file of `taille` bytes: its holes read as zeros.
bool Creux(const QString& fichier, qint64 taille) {
    QFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.resize(taille);
}

constexpr qint64 TAILLE_TROP_GRANDE = (qint64(64) << 20) + 1;

long MemoireMax() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;  // KB
}

int echecsAvant = 0;  // the write calls left to pass before the failing one

ssize_t EcrireMoitie(int fd, const void* b, std::size_t n) {
    if (echecsAvant-- > 0) return ::write(fd, b, n);
    if (n > 1) return ::write(fd, b, n / 2);
    errno = ENOSPC;
    return -1;
}
ssize_t DisquePlein(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}
ssize_t RienEcrit(int, const void*, std::size_t) { return 0; }
int SynchroEchoue(int) {
    errno = EIO;
    return -1;
}
int FermetureEchoue(int fd) {
    ::close(fd);
    errno = EDQUOT;
    return -1;
}
int RenommageEchoue(const char*, const char*) {
    errno = EACCES;
    return -1;
}

// Puts what `genre` names at `chemin` (a FIFO, a link to a device, a sparse
// file over the limit), then starts the game in `p`, which must neither
// block nor read it into memory.
void DemarrerSur(const QTemporaryDir& dossier, const QString& chemin, const QString& genre,
                 std::unique_ptr<test::PartieFichiers>& p) {
    if (genre == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else if (genre == "trop grand") QVERIFY(Creux(chemin, TAILLE_TROP_GRANDE));
    else QVERIFY(QFile::link(genre, chemin));
    const long avant = MemoireMax();
    auto partie =
        std::async(std::launch::async, [&] { return std::make_unique<test::PartieFichiers>(dossier.path()); });
    if (partie.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        partie.wait();
        QFAIL("the start blocked");
    }
    p = partie.get();
    QVERIFY2(MemoireMax() - avant < 32 * 1024, "the file was read into memory");
}

}  // namespace

class TestFichiers : public QObject {
    Q_OBJECT
private slots:
    void pasUnFichierDuJeu_data();
    void pasUnFichierDuJeu();
    void auDelaDeLaLimite();
    void ecritureQuiEchoue_data();
    void ecritureQuiEchoue();
    void ajoutQuiEchoue();
    void ajoutAUnAutreFichier();
    void statistiquesSpeciales_data();
    void statistiquesSpeciales();
    void journalSpecial_data();
    void journalSpecial();
    void disquePlein();
};

void TestFichiers::pasUnFichierDuJeu_data() {
    QTest::addColumn<QString>("genre");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("lien vers /dev/zero") << "/dev/zero";
    QTest::newRow("lien vers /dev/urandom") << "/dev/urandom";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("lien vers un fifo") << "lien fifo";
}

// Neither blocks nor eats memory: nothing of it is read.
void TestFichiers::pasUnFichierDuJeu() {
    QFETCH(QString, genre);
    QTemporaryDir dossier;
    qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
    const QString chemin = f.Chemin("donne-en-cours.txt");
    if (genre == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
    else if (genre == "dossier") QVERIFY(QDir().mkdir(chemin));
    else if (genre == "lien fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(dossier.filePath("tube")).constData(), 0600), 0);
        QVERIFY(QFile::link(dossier.filePath("tube"), chemin));
    } else {
        QVERIFY(QFile::link(genre, chemin));
    }
    const long avant = MemoireMax();
    bool bloque = false;
    QCOMPARE(LireSansBloquer(f, "donne-en-cours.txt", std::size_t{64} << 20, bloque), TEtatFichier::Abime);
    QVERIFY2(!bloque, "the read blocked");
    QVERIFY2(MemoireMax() - avant < 16 * 1024, "the file was read into memory");
    // Kept aside as it is, and a write puts a file in its place.
    f.Garder("donne-en-cours.txt");
    QVERIFY(QFileInfo::exists(chemin + ".abime") || QFileInfo(chemin + ".abime").isSymLink());
    TEchecEcriture echec;
    QVERIFY(f.Ecrire("donne-en-cours.txt", "texte\n", echec, false));
    QVERIFY(QFileInfo(chemin).isFile() && !QFileInfo(chemin).isSymLink());
    std::string lu;
    QCOMPARE(f.Lire("donne-en-cours.txt", 100, lu), TEtatFichier::Lu);
    QCOMPARE(lu, std::string("texte\n"));
}

// A file one byte over its limit is not read, whatever its size says; one
// of exactly the limit is.
void TestFichiers::auDelaDeLaLimite() {
    QTemporaryDir dossier;
    qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
    EcrireTout(f.Chemin("statistiques.txt"), QByteArray(1000, 'x'));
    std::string lu;
    QCOMPARE(f.Lire("statistiques.txt", 999, lu), TEtatFichier::Abime);
    QVERIFY(lu.empty());
    QCOMPARE(f.Lire("statistiques.txt", 1000, lu), TEtatFichier::Lu);
    QCOMPARE(lu.size(), std::size_t(1000));
    // A file whose size says nothing is read to its limit only.
    QVERIFY(QFile::link("/proc/self/status", f.Chemin("donne-en-cours.txt")));
    QCOMPARE(f.Lire("donne-en-cours.txt", 10, lu), TEtatFichier::Abime);
    QCOMPARE(f.Lire("absent.txt", 10, lu), TEtatFichier::Absent);
}

void TestFichiers::ecritureQuiEchoue_data() {
    QTest::addColumn<int>("etape");
    QTest::addColumn<int>("raison");
    QTest::newRow("disque plein") << 0 << int(TRaisonEchec::PlusDePlace);
    QTest::newRow("moitié écrite") << 1 << int(TRaisonEchec::PlusDePlace);
    QTest::newRow("rien d'écrit") << 2 << int(TRaisonEchec::Autre);
    QTest::newRow("synchronisation") << 3 << int(TRaisonEchec::Autre);
    QTest::newRow("fermeture") << 4 << int(TRaisonEchec::PlusDePlace);
    QTest::newRow("renommage") << 5 << int(TRaisonEchec::LectureSeule);
}

// Whichever step fails, the old file is whole, no temporary file is left,
// and the failure says why.
void TestFichiers::ecritureQuiEchoue() {
    QFETCH(int, etape);
    QFETCH(int, raison);
    QTemporaryDir dossier;
    qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
    TEchecEcriture echec;
    QVERIFY(f.Ecrire("statistiques.txt", "ancien\n", echec, true));
    echecsAvant = 0;
    switch (etape) {
        case 0: f.appels.ecrire = DisquePlein; break;
        case 1: f.appels.ecrire = EcrireMoitie; break;
        case 2: f.appels.ecrire = RienEcrit; break;
        case 3: f.appels.synchroniser = SynchroEchoue; break;
        case 4: f.appels.fermer = FermetureEchoue; break;
        default: f.appels.renommer = RenommageEchoue; break;
    }
    QVERIFY(!f.Ecrire("statistiques.txt", std::string(100000, 'n'), echec, true));
    QCOMPARE(int(echec.raison), raison);
    QCOMPARE(QString::fromStdString(echec.dossier), QDir::toNativeSeparators(dossier.path()));
    QCOMPARE(LireTout(f.Chemin("statistiques.txt")), QByteArray("ancien\n"));
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Half a block added, then the disk full: the file is cut back to what it
// held, so that the next addition follows a whole file.
void TestFichiers::ajoutQuiEchoue() {
    QTemporaryDir dossier;
    qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
    TEchecEcriture echec;
    QVERIFY(f.Ecrire("donne-en-cours.txt", "debut\n", echec, false));
    QVERIFY(f.Ajouter("donne-en-cours.txt", 6, "bloc 1\n", echec));
    echecsAvant = 0;
    f.appels.ecrire = EcrireMoitie;
    QVERIFY(!f.Ajouter("donne-en-cours.txt", 13, std::string(5000, 'b'), echec));
    QCOMPARE(echec.raison, TRaisonEchec::PlusDePlace);
    QCOMPARE(LireTout(f.Chemin("donne-en-cours.txt")), QByteArray("debut\nbloc 1\n"));
    f.appels = {};
    QVERIFY(f.Ajouter("donne-en-cours.txt", 13, "bloc 2\n", echec));
    QCOMPARE(LireTout(f.Chemin("donne-en-cours.txt")), QByteArray("debut\nbloc 1\nbloc 2\n"));
}

// A file that is not as the game left it (another size, a FIFO) is not
// added to.
void TestFichiers::ajoutAUnAutreFichier() {
    QTemporaryDir dossier;
    qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
    TEchecEcriture echec;
    QVERIFY(f.Ecrire("donne-en-cours.txt", "debut\n", echec, false));
    QVERIFY(!f.Ajouter("donne-en-cours.txt", 5, "bloc\n", echec));
    QCOMPARE(LireTout(f.Chemin("donne-en-cours.txt")), QByteArray("debut\n"));
    QVERIFY(!f.Ajouter("absent.txt", 0, "bloc\n", echec));
    QVERIFY(!QFileInfo::exists(f.Chemin("absent.txt")));
    QCOMPARE(::mkfifo(QFile::encodeName(f.Chemin("tube.txt")).constData(), 0600), 0);
    QVERIFY(!f.Ajouter("tube.txt", 0, "bloc\n", echec));
}

void TestFichiers::statistiquesSpeciales_data() {
    QTest::addColumn<QString>("genre");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("lien vers /dev/zero") << "/dev/zero";
    QTest::newRow("trop grand") << "trop grand";
}

// The game starts whatever the statistics file is: the user is told once,
// the file is kept aside whole, and the first deal writes a new one.
void TestFichiers::statistiquesSpeciales() {
    QFETCH(QString, genre);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("QUARVEL 99 statistiques.txt");
    std::unique_ptr<test::PartieFichiers> p;
    DemarrerSur(dossier, chemin, genre, p);
    if (!p || QTest::currentTestFailed()) return;
    QCOMPARE(p->plateforme.messages.size(), size_t(1));
    QCOMPARE(p->plateforme.messages[0], Message(p->jeu, "msgStatistiquesAbimees"));
    if (genre == "trop grand") QCOMPARE(QFileInfo(chemin + ".abime").size(), TAILLE_TROP_GRANDE);
    p->jeu.fenetre.PanelLancement.surClic();
    QVERIFY(p->JouerDonne());
    TStatistiques lu;
    QVERIFY(LireStatistiques(LireTout(chemin).toStdString(), lu));
    QCOMPARE(lu.parNiveau[0].donnes, 1);
}

void TestFichiers::journalSpecial_data() { statistiquesSpeciales_data(); }

// Whatever stands at the journal's name, the game starts, says the deal
// could not be restored, keeps it aside and deals a new one.
void TestFichiers::journalSpecial() {
    QFETCH(QString, genre);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("QUARVEL 99 donne-en-cours.txt");
    std::unique_ptr<test::PartieFichiers> p;
    DemarrerSur(dossier, chemin, genre, p);
    if (!p || QTest::currentTestFailed()) return;
    QCOMPARE(p->plateforme.messages.size(), size_t(1));
    QCOMPARE(p->plateforme.messages[0], Message(p->jeu, "msgRepriseImpossible"));
    QVERIFY(p->carnet.journal() != nullptr);
    if (genre == "trop grand") QCOMPARE(QFileInfo(chemin + ".abime").size(), TAILLE_TROP_GRANDE);
    QVERIFY(QFileInfo(chemin).isFile() && !QFileInfo(chemin).isSymLink());
    QVERIFY(p->JouerDonne());
}

// A real full disk (a small tmpfs; root only, else skipped): the
// statistics and the journal keep what they held, and the user is told.
void TestFichiers::disquePlein() {
    QTemporaryDir dossier;
    const QByteArray point = QFile::encodeName(dossier.path());
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("no tmpfs can be mounted here (needs root)");
    struct Demonter {
        QByteArray point;
        ~Demonter() { ::umount2(point.constData(), MNT_DETACH); }
    } demonter{point};
    const QString statistiques = dossier.filePath("QUARVEL 99 statistiques.txt");
    const QString journal = dossier.filePath("QUARVEL 99 donne-en-cours.txt");
    {
        test::PartieFichiers p(dossier.path());
        p.jeu.fenetre.PanelLancement.surClic();
        QVERIFY(p.JouerDonne());
    }
    const QByteArray avant = LireTout(statistiques);
    QVERIFY(!avant.isEmpty());
    // The rest of the disk filled.
    {
        QFile plein(dossier.filePath("plein"));
        QVERIFY(plein.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, 'p');
        while (plein.write(bloc) == bloc.size() && plein.flush()) {}
    }
    test::PartieFichiers p(dossier.path());
    p.jeu.fenetre.PanelLancement.surClic();
    QVERIFY(p.JouerDonne());
    QCOMPARE(LireTout(statistiques), avant);
    QVERIFY(!QFileInfo::exists(journal) || QFileInfo(journal).size() > 0);
    QCOMPARE(p.plateforme.messages.size(), size_t(2));
    QVERIFY2(QString::fromStdString(p.plateforme.messages[0]).contains("il n'y a plus de place sur le disque"),
             p.plateforme.messages[0].c_str());
    QVERIFY2(QString::fromStdString(p.plateforme.messages[1]).startsWith("Les statistiques n'ont pas pu"),
             p.plateforme.messages[1].c_str());
}

QTEST_MAIN(TestFichiers)
#include "test_fichiers.moc"
