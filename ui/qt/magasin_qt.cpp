#include "ui/qt/magasin_qt.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QSettings>

namespace quarvel::qt {

namespace {
QString Cle(const std::string& nom) { return QString::fromStdString(nom); }

std::unique_ptr<QSettings> Lire(const QString& fichier) {
    return std::make_unique<QSettings>(fichier, QSettings::IniFormat);
}
}  // namespace

MagasinQt::MagasinQt()
    : fichier_(QSettings(QSettings::IniFormat, QSettings::UserScope, "Mervane", "QUARVEL 99").fileName()),
      reglages_(Lire(fichier_)) {}

MagasinQt::MagasinQt(const QString& fichier) : fichier_(fichier), reglages_(Lire(fichier_)) {}

MagasinQt::~MagasinQt() = default;

QString MagasinQt::fichier() const { return fichier_; }

// The key exists as soon as the file is written; reading it again picks up
// what another run may have saved.
void MagasinQt::Ouvrir() { reglages_->sync(); }

// In the INI file only the @ByteArray(...) form is binary: a plain number
// typed by hand comes back as text, and so is of the wrong kind.
TLecture MagasinQt::LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) {
    const QString cle = Cle(nom);
    if (!reglages_->contains(cle)) return TLecture::Absente;
    const QVariant v = reglages_->value(cle);
    if (v.typeId() != QMetaType::QByteArray) return TLecture::MauvaisType;
    const QByteArray b = v.toByteArray();
    octets.assign(reinterpret_cast<const std::uint8_t*>(b.constData()),
                  reinterpret_cast<const std::uint8_t*>(b.constData()) + b.size());
    return TLecture::Ok;
}

TLecture MagasinQt::LireTexte(const std::string& nom, std::string& texte) {
    const QString cle = Cle(nom);
    if (!reglages_->contains(cle)) return TLecture::Absente;
    const QVariant v = reglages_->value(cle);
    if (v.typeId() != QMetaType::QString) return TLecture::MauvaisType;
    texte = v.toString().toStdString();
    return TLecture::Ok;
}

void MagasinQt::EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) {
    Ecrire(nom, QByteArray(reinterpret_cast<const char*>(octets.data()), static_cast<qsizetype>(octets.size())));
}

void MagasinQt::EcrireTexte(const std::string& nom, const std::string& texte) {
    Ecrire(nom, QString::fromStdString(texte));
}

void MagasinQt::Ecrire(const std::string& nom, const QVariant& valeur) {
    reglages_->setValue(Cle(nom), valeur);
    enAttente_.emplace_back(Cle(nom), valeur);
}

// QSettings rewrites the whole file through a temporary file renamed over
// the old one, so the file holds either the whole batch or what it held
// before. Its status is no proof (a damaged file read earlier reports a
// format error forever), and every QSettings of one process shares what it
// has read and not yet written of a file: so what the disk really holds is
// read from a copy, and every value of the batch checked there.
bool MagasinQt::Valider(std::string& valeurEnEchec) {
    reglages_->sync();
    std::unique_ptr<QSettings> disque;
    QTemporaryFile copie(QDir::tempPath() + "/quarvel-XXXXXX.ini");
    QFile fichier(fichier_);
    if (fichier.open(QIODevice::ReadOnly) && copie.open()) {
        copie.write(fichier.readAll());
        copie.close();
        disque = Lire(copie.fileName());
    }
    bool ok = true;
    for (const auto& [cle, valeur] : enAttente_) {
        if (!disque || disque->value(cle) != valeur) {
            valeurEnEchec = cle.toStdString();
            ok = false;
            break;
        }
    }
    enAttente_.clear();
    return ok;
}

}  // namespace quarvel::qt
