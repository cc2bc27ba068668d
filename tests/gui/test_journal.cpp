// The journal of the deal in progress as a real process writes it, killed
// at random moments: the file left behind always reads as a deal, and that
// deal comes back at the next start.
#include <QtTest>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/types.h>

#include "partie_fichiers.h"

using namespace quarvel;

namespace {

// The process that is killed: deal after deal, as fast as it can, until
// then.
int Ecrivain(const QString& dossier, std::int64_t horloge) {
    test::PartieFichiers p(dossier, horloge);
    p.jeu.fenetre.PanelLancement.surClic();
    std::puts("pret");
    std::fflush(stdout);
    // A step now and then, as a player's inputs and the timers come: most
    // kills fall in a deal, not in the statistics' write at its end.
    for (;;) {
        if (!p.pilote->Pas()) p.jeu.fenetre.PanelPanelNewPartie.surClic();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void tueEnEcrivant();
};

void TestJournal::tueEnEcrivant() {
    std::mt19937 alea(20261219);
    int reprises = 0, coupes = 0;
    for (int essai = 0; essai < 24; ++essai) {
        QTemporaryDir dossier;
        QProcess ecrivain;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUARVEL_ECRIVAIN", dossier.path());
        env.insert("QUARVEL_HORLOGE", QString::number(1000 + essai * 7919));
        ecrivain.setProcessEnvironment(env);
        ecrivain.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(ecrivain.waitForReadyRead(10000));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(alea)));
        ::kill(static_cast<pid_t>(ecrivain.processId()), SIGKILL);
        QVERIFY(ecrivain.waitForFinished(10000));
        // Between two deals there is no journal; else it reads whole.
        qt::FichiersQt f(dossier.filePath("QUARVEL 99.ini"));
        std::string texte;
        const TEtatFichier etat = f.Lire(fichierJournal, std::size_t{64} << 20, texte);
        if (etat == TEtatFichier::Absent) continue;
        QCOMPARE(etat, TEtatFichier::Lu);
        TJournalDonne j;
        QVERIFY2(LireJournal(texte, j), texte.substr(0, 200).c_str());
        const std::size_t derniere = texte.rfind("\nsomme ");
        if (texte.find('\n', derniere + 1) != texte.size() - 1) ++coupes;
        test::PartieFichiers reprise(dossier.path(), 777);
        const auto& messages = reprise.plateforme.messages;
        QVERIFY2(messages.empty(), messages.empty() ? "" : messages.front().c_str());
        QVERIFY(reprise.carnet.journal() != nullptr);
        QCOMPARE(EmpreinteDonne(reprise.jeu), j.empreinte);
        ++reprises;
    }
    qInfo("%d kills left a journal that came back (%d of them cut in a block)", reprises, coupes);
    QVERIFY(reprises >= 12);
}

int main(int argc, char** argv) {
    if (const char* dossier = std::getenv("QUARVEL_ECRIVAIN"))
        return Ecrivain(QString::fromLocal8Bit(dossier), std::atoll(std::getenv("QUARVEL_HORLOGE")));
    QCoreApplication app(argc, argv);
    TestJournal t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_journal.moc"
