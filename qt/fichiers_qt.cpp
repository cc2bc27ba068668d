#include "qt/fichiers_qt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace quarvel::qt {

namespace {

QByteArray Chemin(const QString& fichier) { return QFile::encodeName(fichier); }

// Only a regular file is read: a FIFO or a device (or a link to one) would
// block or never end. The checks are made on the opened file too, which may
// have been swapped in between. Each block read goes to `bloc`, which says
// whether to go on; the first call, before any, gives the size the file
// claims.
enum class TParcours { Absent, Special, Fini, Arrete, Erreur };
template <class F> TParcours ParcourirFichier(const QByteArray& chemin, F&& bloc) {
    struct stat st {};
    if (::stat(chemin.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TParcours::Absent : TParcours::Erreur;
    if (!S_ISREG(st.st_mode)) return TParcours::Special;
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return TParcours::Erreur;
    TParcours issue = TParcours::Special;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        issue = TParcours::Arrete;
        char tampon[1 << 16];
        if (bloc(QByteArrayView(), static_cast<qsizetype>(st.st_size))) {
            for (;;) {
                const ssize_t n = ::read(fd, tampon, sizeof tampon);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    issue = n == 0 ? TParcours::Fini : TParcours::Erreur;
                    break;
                }
                if (!bloc(QByteArrayView(tampon, static_cast<qsizetype>(n)), 0)) {
                    issue = TParcours::Arrete;
                    break;
                }
            }
        }
    }
    ::close(fd);
    return issue;
}

// The folder and those above it, as mkdir -p: 0, or why one could not be made.
int CreerDossiers(const QByteArray& dossier) {
    if (::mkdir(dossier.constData(), 0777) == 0) return 0;
    int erreur = errno;
    if (erreur == ENOENT) {
        const qsizetype barre = dossier.lastIndexOf('/');
        if (barre <= 0) return erreur;
        if (const int e = CreerDossiers(dossier.first(barre))) return e;
        if (::mkdir(dossier.constData(), 0777) == 0) return 0;
        erreur = errno;
    }
    struct stat st {};
    return erreur == EEXIST && ::stat(dossier.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : erreur;
}

// The path a write replaces: a link to a file is followed, as QSaveFile does.
QString Cible(const QString& fichier) {
    QFileInfo info(fichier);
    for (int profondeur = 0; profondeur < 128 && info.isSymLink(); ++profondeur) info.setFile(info.symLinkTarget());
    return info.isSymLink() ? fichier : info.filePath();
}

// Every byte written, or the errno of the write that failed.
int ToutEcrire(int fd, const QByteArray& octets, const TAppelsFichier& appels) {
    for (qsizetype ecrits = 0; ecrits < octets.size();) {
        const ssize_t n =
            appels.ecrire(fd, octets.constData() + ecrits, static_cast<std::size_t>(octets.size() - ecrits));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        ecrits += n;
    }
    return 0;
}

}  // namespace

TFichierLu LireFichier(const QString& fichier, qsizetype limite) {
    TFichierLu lu;
    std::uint64_t taille = 0;
    const TParcours p = ParcourirFichier(Chemin(fichier), [&](QByteArrayView b, qsizetype t) {
        // A file that says it is larger than the limit is not read at all.
        if (t > 0) {
            taille = static_cast<std::uint64_t>(t);
            if (t > limite) return false;
            lu.octets.reserve(t);
        }
        const qsizetype place = limite - lu.octets.size();
        lu.octets.append(b.first(std::min(b.size(), place)));
        // A file that grew while it was read counts what was seen of it;
        // one whose size says nothing (as /proc's) is read to the limit.
        if (b.size() > place) taille = std::max<std::uint64_t>(taille, static_cast<std::uint64_t>(limite) + 1);
        return lu.octets.size() < limite || taille <= static_cast<std::uint64_t>(limite);
    });
    using E = TFichierLu::TEtat;
    switch (p) {
        case TParcours::Absent: lu.etat = E::Absent; break;
        case TParcours::Special: lu.etat = E::Special; break;
        case TParcours::Erreur: lu.etat = E::Illisible; break;
        case TParcours::Fini:
        case TParcours::Arrete: lu.etat = E::Lu; break;
    }
    if (lu.etat == E::Lu && taille > static_cast<std::uint64_t>(limite)) {
        lu.etat = E::TropGrand;
        lu.taille = taille;
        return lu;
    }
    if (lu.etat != E::Lu) lu.octets.clear();
    return lu;
}

bool FichierEgal(const QString& fichier, const QByteArray& attendu) {
    qsizetype lus = 0;
    bool egal = true;
    const TParcours p = ParcourirFichier(Chemin(fichier), [&](QByteArrayView b, qsizetype t) {
        if (t > 0 && t != attendu.size()) return egal = false;
        egal = b.size() <= attendu.size() - lus && b == QByteArrayView(attendu).sliced(lus, b.size());
        lus += b.size();
        return egal;
    });
    return p == TParcours::Fini && egal && lus == attendu.size();
}

int EcrireFichier(const QString& fichier, const QByteArray& contenu, bool durable, const TAppelsFichier& appels) {
    // 1. The folders, as the first run finds none.
    if (const int e = CreerDossiers(Chemin(QFileInfo(fichier).absolutePath()))) return e;
    // 2. A FIFO, a device or a link to one holds nothing of the game's: it
    //    is replaced by the file.
    struct stat lien {
    }, cible{};
    const QByteArray chemin = Chemin(fichier);
    if (::lstat(chemin.constData(), &lien) == 0 && !S_ISDIR(lien.st_mode) &&
        (::stat(chemin.constData(), &cible) != 0 || (!S_ISREG(cible.st_mode) && !S_ISDIR(cible.st_mode))) &&
        ::unlink(chemin.constData()) != 0)
        return errno;
    // 3. A temporary file beside the target: its name and six letters or
    //    digits, as QSaveFile names it. Nothing goes through /tmp.
    const QByteArray final = Chemin(Cible(fichier));
    static constexpr char signes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; fd < 0 && essai < 100; ++essai) {
        temporaire = final + '.';
        for (int k = 0; k < 6; ++k) temporaire += signes[QRandomGenerator::global()->bounded(62)];
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    // 4. The file keeps the rights it had; every byte written, then on the
    //    disk, then closed, each checked, before the rename.
    int erreur = 0;
    struct stat avant {};
    if (::stat(final.constData(), &avant) == 0 && S_ISREG(avant.st_mode) && ::fchmod(fd, avant.st_mode & 07777) != 0)
        erreur = errno;
    if (!erreur) erreur = ToutEcrire(fd, contenu, appels);
    if (!erreur && durable && appels.synchroniser(fd) != 0) erreur = errno;
    if (appels.fermer(fd) != 0 && !erreur) erreur = errno;
    if (!erreur && appels.renommer(temporaire.constData(), final.constData()) != 0) erreur = errno;
    if (erreur) ::unlink(temporaire.constData());
    return erreur;
}

int AjouterAuFichier(const QString& fichier, qint64 taille, const QByteArray& bloc, const TAppelsFichier& appels) {
    const QByteArray chemin = Chemin(fichier);
    struct stat st {};
    if (::stat(chemin.constData(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return ESTALE;
    const int fd = ::open(chemin.constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    // Only the file the game wrote, as it wrote it: anything else is written
    // whole again.
    int erreur = ::fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) || st.st_size != taille ? ESTALE : 0;
    if (!erreur) {
        erreur = ToutEcrire(fd, bloc, appels);
        // Half a block would be the end of the file: it is cut back.
        if (erreur && ::ftruncate(fd, taille) != 0) erreur = errno;
    }
    if (appels.fermer(fd) != 0 && !erreur) erreur = errno;
    return erreur;
}

int RenommerFichier(const QString& de, const QString& vers, const TAppelsFichier& appels) {
    return appels.renommer(Chemin(de).constData(), Chemin(vers).constData()) == 0 ? 0 : errno;
}

void EnleverTemporairesOrphelins(const QString& fichier) {
    const QFileInfo info(fichier);
    QDir dossier = info.absoluteDir();
    if (!dossier.exists()) return;
    const QDateTime avant = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QString prefixe = info.fileName() + ".";
    for (const QString& nom : dossier.entryList({prefixe + "??????"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QString suite = nom.mid(prefixe.size());
        const bool temporaire = suite.size() == 6 && std::all_of(suite.begin(), suite.end(), [](QChar c) {
                                    return c.unicode() < 128 && c.isLetterOrNumber();
                                });
        if (temporaire && QFileInfo(dossier.filePath(nom)).lastModified().toUTC() < avant) dossier.remove(nom);
    }
}

TRaisonEchec Raison(int erreur) {
    switch (erreur) {
        case ENOSPC:
        case EDQUOT: return TRaisonEchec::PlusDePlace;
        case EROFS:
        case EACCES:
        case EPERM: return TRaisonEchec::LectureSeule;
        default: return TRaisonEchec::Autre;
    }
}

// ---------------------------------------------------------------- FichiersQt

FichiersQt::FichiersQt(const QString& settings) {
    const QFileInfo i(settings);
    dossier_ = i.absolutePath();
    prefixe_ = i.completeBaseName() + " ";
}

QString FichiersQt::Chemin(const std::string& nom) const {
    return dossier_ + "/" + prefixe_ + QString::fromStdString(nom);
}

TEtatFichier FichiersQt::Lire(const std::string& nom, std::size_t limite, std::string& contenu) {
    if (vus_.insert(nom).second) EnleverTemporairesOrphelins(Chemin(nom));
    const TFichierLu lu = LireFichier(Chemin(nom), static_cast<qsizetype>(limite));
    if (lu.etat == TFichierLu::TEtat::Absent) return TEtatFichier::Absent;
    if (lu.etat != TFichierLu::TEtat::Lu) return TEtatFichier::Abime;
    contenu.assign(lu.octets.constData(), static_cast<std::size_t>(lu.octets.size()));
    return TEtatFichier::Lu;
}

void FichiersQt::Echec(int erreur, TEchecEcriture& echec) const {
    echec.raison = Raison(erreur);
    echec.dossier = QDir::toNativeSeparators(dossier_).toStdString();
}

bool FichiersQt::Ecrire(const std::string& nom, const std::string& contenu, TEchecEcriture& echec, bool durable) {
    const int erreur = EcrireFichier(Chemin(nom), QByteArray::fromStdString(contenu), durable, appels);
    if (erreur) Echec(erreur, echec);
    return erreur == 0;
}

bool FichiersQt::Ajouter(const std::string& nom, std::size_t taille, const std::string& bloc, TEchecEcriture& echec) {
    const int erreur =
        AjouterAuFichier(Chemin(nom), static_cast<qint64>(taille), QByteArray::fromStdString(bloc), appels);
    if (erreur) Echec(erreur, echec);
    return erreur == 0;
}

void FichiersQt::Garder(const std::string& nom) { RenommerFichier(Chemin(nom), Chemin(nom + suffixeAbime), appels); }

void FichiersQt::Effacer(const std::string& nom) { QFile::remove(Chemin(nom)); }

}  // namespace quarvel::qt
