#include "qt/fichiers_qt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

bool FichiersQt::Lire(const std::string& nom, std::string& contenu) {
    QFile f(Chemin(nom));
    if (f.size() > kTailleMax || !f.open(QIODevice::ReadOnly)) return false;
    const QByteArray octets = f.readAll();
    contenu.assign(octets.constData(), static_cast<std::size_t>(octets.size()));
    return true;
}

bool FichiersQt::Ecrire(const std::string& nom, const std::string& contenu) {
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
