// The careful reading and writing of the game's own files: the settings
// store, and beside it "QUARVEL 99 statistiques.txt" and "QUARVEL 99
// donne-en-cours.txt". They are outside input: only a regular file is read
// (a FIFO would block, a device never end), and never more than a limit,
// whatever its size says. A write goes to a temporary file beside the
// target, every step checked, then renamed over it, so that the old file
// stays whole when anything fails (a full disk, a read-only folder).
#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>

#include "ui/fichiers.h"
#include "ui/magasin.h"

namespace quarvel::qt {

// The system calls a write goes through; tests replace one to make that
// step fail.
struct TAppelsFichier {
    ssize_t (*ecrire)(int, const void*, std::size_t) = ::write;
    int (*synchroniser)(int) = ::fdatasync;
    int (*fermer)(int) = ::close;
    int (*renommer)(const char*, const char*) = ::rename;
};

struct TFichierLu {
    enum class TEtat { Absent, Lu, Special, TropGrand, Illisible };
    TEtat etat = TEtat::Absent;
    QByteArray octets;         // the file; of one too large, its first `limite` bytes
    std::uint64_t taille = 0;  // the size of one too large, at least `limite` + 1
};

// At most `limite` bytes are read, and nothing but a regular file.
TFichierLu LireFichier(const QString& fichier, qsizetype limite);
// The file holds exactly `attendu`, compared as it is read.
bool FichierEgal(const QString& fichier, const QByteArray& attendu);
// The whole file, 0 or the errno of the step that failed. Its folders are
// made; a FIFO or a device at its name (or a link to one) is replaced, a
// link to a file writes that file, which keeps its rights. Durable: on the
// disk before it replaces the old file.
int EcrireFichier(const QString& fichier, const QByteArray& contenu, bool durable, const TAppelsFichier& appels = {});
// `bloc` at the end of a regular file of exactly `taille` bytes (else
// ESTALE, nothing written); on failure it is cut back to them.
int AjouterAuFichier(const QString& fichier, qint64 taille, const QByteArray& bloc, const TAppelsFichier& appels = {});
// The name itself moved, whatever it names: 0 or errno.
int RenommerFichier(const QString& de, const QString& vers, const TAppelsFichier& appels = {});
// A write killed half-way leaves its temporary file: the file's name, a dot
// and six letters or digits. One older than a minute is no other run's
// write in progress, and goes.
void EnleverTemporairesOrphelins(const QString& fichier);
// What the user is told of an errno.
TRaisonEchec Raison(int erreur);

// The game's files beside the settings file, named after it.
class FichiersQt final : public IFichiers {
public:
    // `settings` is the settings file the others stand beside.
    explicit FichiersQt(const QString& settings);
    TEtatFichier Lire(const std::string& nom, std::size_t limite, std::string& contenu) override;
    bool Ecrire(const std::string& nom, const std::string& contenu, TEchecEcriture& echec, bool durable) override;
    bool Ajouter(const std::string& nom, std::size_t taille, const std::string& bloc, TEchecEcriture& echec) override;
    void Garder(const std::string& nom) override;
    void Effacer(const std::string& nom) override;

    QString Chemin(const std::string& nom) const;

    TAppelsFichier appels;  // tests: a step that fails

private:
    void Echec(int erreur, TEchecEcriture& echec) const;

    QString dossier_, prefixe_;
    std::set<std::string> vus_;  // names whose orphaned temporaries are gone
};

}  // namespace quarvel::qt
