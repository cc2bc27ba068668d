// The game's own small files beside the settings store (the statistics and
// the journal of the deal in progress): whole files, read and written at
// once. The Qt program keeps them in the settings' folder; tests use memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quarvel {

class IFichiers {
public:
    virtual ~IFichiers() = default;
    // False when the file does not exist or cannot be read.
    virtual bool Lire(const std::string& nom, std::string& contenu) = 0;
    // All or nothing: a failed write leaves the file as it was.
    virtual bool Ecrire(const std::string& nom, const std::string& contenu) = 0;
    virtual void Effacer(const std::string& nom) = 0;
};

class FichiersMemoire final : public IFichiers {
public:
    bool Lire(const std::string& nom, std::string& contenu) override {
        const auto it = fichiers.find(nom);
        if (it == fichiers.end()) return false;
        contenu = it->second;
        return true;
    }
    bool Ecrire(const std::string& nom, const std::string& contenu) override {
        ++ecritures;
        if (ecrituresRefusees) return false;
        fichiers[nom] = contenu;
        return true;
    }
    void Effacer(const std::string& nom) override { fichiers.erase(nom); }

    std::map<std::string, std::string> fichiers;
    bool ecrituresRefusees = false;  // tests: a full disc
    int ecritures = 0;
};

// The game's files are lines of text: a first line naming the file and its
// version, then the body, then "somme" and the check sum of all above it.
std::string Signer(const std::string& entete, const std::string& corps);
// The body of `texte` when its first line is `entete` and its sum is
// right; false for anything else.
bool Verifier(const std::string& texte, const std::string& entete, std::string& corps);

}  // namespace quarvel
