// The game's own files beside the settings file, in the user's
// configuration folder: "QUARVEL 99 statistiques.txt" and
// "QUARVEL 99 donne-en-cours.txt" beside "QUARVEL 99.ini".
#pragma once

#include <QString>

#include "ui/fichiers.h"

namespace quarvel::qt {

class FichiersQt final : public IFichiers {
public:
    // `settings` is the settings file the others stand beside.
    explicit FichiersQt(const QString& settings);
    bool Lire(const std::string& nom, std::string& contenu) override;
    // Through a temporary file renamed over the old one: a crash mid-write
    // leaves the old file whole. Never through a link, whose target may be
    // any file of the user's.
    bool Ecrire(const std::string& nom, const std::string& contenu) override;
    void Effacer(const std::string& nom) override;
    TPresence Presence(const std::string& nom) override;
    bool Ecarter(const std::string& nom) override;

    QString Chemin(const std::string& nom) const;

private:
    QString dossier_, prefixe_;
};

}  // namespace quarvel::qt
