// The real settings store: an INI file in the user's configuration folder,
// ~/.config/Mervane/QUARVEL 99.ini, the counterpart of the key
// Software\Mervane\QUARVEL 99\ of the current user.
//
// The file keeps the layout QSettings gives it (one [General] section, keys
// in sorted order, byte arrays as @ByteArray(...)), but it is read and
// written here: the file is outside input, and QSettings would rebuild any
// Qt type a hand-edited @Variant(...) names, with sizes taken from the file.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <string>

#include "qt/fichiers_qt.h"
#include "ui/magasin.h"

namespace quarvel::qt {

class MagasinQt final : public IMagasin {
public:
    using IMagasin::LireBinaire;

    // The user's own store, organisation "Mervane", application "QUARVEL 99".
    MagasinQt();
    // A store in the given file (tests).
    explicit MagasinQt(const QString& fichier);
    ~MagasinQt() override;

    bool Ouvrir() override;
    const TDommages& Dommages() const override;
    std::vector<std::string> Noms() const override;
    TLecture LireBinaire(const std::string& nom, std::size_t largeurMax, std::vector<std::uint8_t>& octets) override;
    TLecture LireTexte(const std::string& nom, std::string& texte) override;
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override;
    void EcrireTexte(const std::string& nom, const std::string& texte) override;
    bool Valider(TEchecEcriture& echec) override;
    // The file as last read, to "QUARVEL 99.ini.damaged" beside it.
    void GarderCopieAbimee() override;

    QString fichier() const;

    // The game writes some 6 KB: a file larger than this is no store, and
    // nothing of it is read.
    static constexpr qsizetype TAILLE_MAX = 1 << 20;
    // Tests: the system calls of a save, to play a full disk.
    TAppelsFichier appels;

private:
    static constexpr std::size_t LIGNES_GARDEES = 32;

    void Lire();
    int Ecrire(const QByteArray& contenu);
    QByteArray Contenu(const std::map<QByteArray, QByteArray>& general) const;

    QString fichier_;
    // The [General] section, key to the value's text as it stands in the
    // file (decoded only when asked for).
    std::map<QByteArray, QByteArray> general_;
    TDommages dommages_;
    QByteArray lu_;  // the file as read, for the damaged copy
    bool lisible_ = true;
    // What the file looked like when read or written: Ouvrir reads it again
    // only when it changed since.
    struct TEmpreinte {
        bool existe = false;
        qint64 taille = 0, modifie = 0, change = 0;
        quint64 inode = 0;
        bool operator==(const TEmpreinte&) const = default;
    };
    TEmpreinte empreinte_;
    bool luUneFois_ = false;
    std::map<QByteArray, QByteArray> enAttente_;
};

// The escaped text of a value as the file holds it, and back. Exposed for
// tests.
QByteArray EcrireBinaireIni(const std::vector<std::uint8_t>& octets);
QByteArray EcrireTexteIni(const std::string& texte);

}  // namespace quarvel::qt
