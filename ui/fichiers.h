// The game's own small files beside the settings store (the statistics and
// the journal of the deal in progress): read whole within a limit, written
// whole or added to at their end. The Qt program keeps them in the
// settings' folder; tests use memory.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ui/magasin.h"

namespace quarvel {

// What a read found: no file, the file, or something that is no file of
// the game's (a FIFO, a device, a folder, a file over its limit, a file
// that cannot be read), of which nothing was read.
enum class TEtatFichier { Absent, Lu, Abime };

// A damaged file is kept whole beside the new one, under its name and this.
inline const std::string suffixeAbime = ".abime";

class IFichiers {
public:
    virtual ~IFichiers() = default;
    // A regular file (a link to one is followed) of at most `limite`
    // bytes, read whole into `contenu`.
    virtual TEtatFichier Lire(const std::string& nom, std::size_t limite, std::string& contenu) = 0;
    // All or nothing, through a temporary file renamed over the old one,
    // every step checked: on failure the old file stays whole and `echec`
    // says why. A durable write is on the disk before it replaces the old.
    virtual bool Ecrire(const std::string& nom, const std::string& contenu, TEchecEcriture& echec,
                        bool durable = true) = 0;
    // `bloc` added at the end of the file, which must hold the `taille`
    // bytes the game wrote of it; on failure it is cut back to them.
    virtual bool Ajouter(const std::string& nom, std::size_t taille, const std::string& bloc,
                         TEchecEcriture& echec) = 0;
    // The file as it stands, whatever it is, renamed to its name and
    // suffixeAbime, over any earlier one.
    virtual void Garder(const std::string& nom) = 0;
    virtual void Effacer(const std::string& nom) = 0;
};

class FichiersMemoire final : public IFichiers {
public:
    TEtatFichier Lire(const std::string& nom, std::size_t limite, std::string& contenu) override {
        const auto it = fichiers.find(nom);
        if (it == fichiers.end()) return speciaux.count(nom) ? TEtatFichier::Abime : TEtatFichier::Absent;
        if (it->second.size() > limite) return TEtatFichier::Abime;
        contenu = it->second;
        return TEtatFichier::Lu;
    }
    bool Ecrire(const std::string& nom, const std::string& contenu, TEchecEcriture& echec, bool) override {
        ++ecritures;
        if (Refuser(echec)) return false;
        fichiers[nom] = contenu;
        speciaux.erase(nom);
        return true;
    }
    bool Ajouter(const std::string& nom, std::size_t taille, const std::string& bloc, TEchecEcriture& echec) override {
        ++ajouts;
        const auto it = fichiers.find(nom);
        if (it == fichiers.end() || it->second.size() != taille) {
            echec.raison = TRaisonEchec::Autre;
            return false;
        }
        if (Refuser(echec)) return false;
        it->second += bloc;
        return true;
    }
    void Garder(const std::string& nom) override {
        const auto it = fichiers.find(nom);
        if (it != fichiers.end()) {
            fichiers[nom + suffixeAbime] = it->second;
            fichiers.erase(nom);
        }
        speciaux.erase(nom);
    }
    void Effacer(const std::string& nom) override { fichiers.erase(nom); }

    std::map<std::string, std::string> fichiers;
    std::set<std::string> speciaux;  // tests: names that are no regular file
    bool ecrituresRefusees = false;  // tests: a full disc
    TRaisonEchec raisonEchec = TRaisonEchec::PlusDePlace;
    int ecritures = 0, ajouts = 0;

private:
    bool Refuser(TEchecEcriture& echec) const {
        if (!ecrituresRefusees) return false;
        echec.raison = raisonEchec;
        return true;
    }
};

// The game's files are lines of text: a first line naming the file and its
// version, then the body, then "somme" and the check sum of all above it.
std::string Signer(const std::string& entete, const std::string& corps);
// The body of `texte` when its first line is `entete` and its sum is
// right; false for anything else.
bool Verifier(const std::string& texte, const std::string& entete, std::string& corps);

}  // namespace quarvel
