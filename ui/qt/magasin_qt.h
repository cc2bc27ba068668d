// The real settings store: an INI file in the user's configuration folder,
// ~/.config/Mervane/QUARVEL 99.ini, the counterpart of the key
// Software\Mervane\QUARVEL 99\ of the current user.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

#include "ui/magasin.h"

class QSettings;

namespace quarvel::qt {

class MagasinQt final : public IMagasin {
public:
    // The user's own store, organisation "Mervane", application "QUARVEL 99".
    MagasinQt();
    // A store in the given file (tests).
    explicit MagasinQt(const QString& fichier);
    ~MagasinQt() override;

    void Ouvrir() override;
    TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) override;
    TLecture LireTexte(const std::string& nom, std::string& texte) override;
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override;
    void EcrireTexte(const std::string& nom, const std::string& texte) override;
    bool Valider(std::string& valeurEnEchec) override;

    QString fichier() const;

private:
    void Ecrire(const std::string& nom, const QVariant& valeur);

    QString fichier_;
    std::unique_ptr<QSettings> reglages_;
    // The values written since the last Valider, in order, to check them
    // against what the file holds afterwards.
    std::vector<std::pair<QString, QVariant>> enAttente_;
};

}  // namespace quarvel::qt
