#include "qt/fichiers_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace quarvel::qt {

namespace {
// Far above what the game writes: anything larger is not its file.
constexpr qint64 kTailleMax = 64 * 1024 * 1024;
}  // namespace

FichiersQt::FichiersQt(const QString& settings) {
    const QFileInfo i(settings);
    dossier_ = i.absolutePath();
    prefixe_ = i.completeBaseName() + " ";
}

QString FichiersQt::Chemin(const std::string& nom) const {
    return dossier_ + "/" + prefixe_ + QString::fromStdString(nom);
}

TPresence FichiersQt::Presence(const std::string& nom) {
    // The name itself, not what a link at it leads to.
    const QFileInfo i(Chemin(nom));
    if (i.isSymLink()) return TPresence::Etranger;
    if (!i.exists()) return TPresence::Absent;
    return i.isFile() ? TPresence::Fichier : TPresence::Etranger;
}

bool FichiersQt::Lire(const std::string& nom, std::string& contenu) {
    // A FIFO would hold the game until something writes to it.
    if (Presence(nom) != TPresence::Fichier) return false;
    QFile f(Chemin(nom));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray octets = f.read(kTailleMax + 1);
    if (octets.size() > kTailleMax) return false;
    contenu.assign(octets.constData(), static_cast<std::size_t>(octets.size()));
    return true;
}

bool FichiersQt::Ecarter(const std::string& nom) {
    const QString chemin = Chemin(nom), cote = Chemin(nom + ".abime");
    if (QFileInfo(cote).isSymLink() || QFileInfo(cote).exists()) QFile::remove(cote);
    // rename(2) moves the name: a link stays a link, its target untouched.
    return std::rename(QFile::encodeName(chemin).constData(), QFile::encodeName(cote).constData()) == 0;
}

bool FichiersQt::Ecrire(const std::string& nom, const std::string& contenu) {
    if (Presence(nom) == TPresence::Etranger) return false;
    QDir().mkpath(dossier_);
    QSaveFile f(Chemin(nom));
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(contenu.data(), static_cast<qint64>(contenu.size())) != static_cast<qint64>(contenu.size())) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

void FichiersQt::Effacer(const std::string& nom) { QFile::remove(Chemin(nom)); }

}  // namespace quarvel::qt
