// The game's own small files beside the settings store (the statistics and
// the journal of the deal in progress): whole files, read and written at
// once. The Qt program keeps them in the settings' folder; tests use memory.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace quarvel {

// What stands at a file's name: nothing, a regular file, or something
// else (a link, a FIFO, a folder, a device), which is no file of the game's:
// it is never read nor written through.
enum class TPresence { Absent, Fichier, Etranger };

class IFichiers {
public:
    virtual ~IFichiers() = default;
    // False when the file does not exist, is no regular file or cannot be
    // read.
    virtual bool Lire(const std::string& nom, std::string& contenu) = 0;
    // All or nothing: a failed write leaves the file as it was.
    virtual bool Ecrire(const std::string& nom, const std::string& contenu) = 0;
    virtual void Effacer(const std::string& nom) = 0;
    virtual TPresence Presence(const std::string& nom) = 0;
    // What stands at `nom` goes aside as `nom` + ".abime", as it is: a file,
    // a link or a FIFO is moved, neither read nor followed; an older copy
    // aside gives way. False when nothing could be moved.
    virtual bool Ecarter(const std::string& nom) = 0;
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
    TPresence Presence(const std::string& nom) override {
        if (etrangers.count(nom)) return TPresence::Etranger;
        return fichiers.count(nom) ? TPresence::Fichier : TPresence::Absent;
    }
    bool Ecarter(const std::string& nom) override {
        const bool etranger = etrangers.erase(nom) > 0;
        const auto it = fichiers.find(nom);
        if (etranger) etrangers.insert(nom + ".abime");
        if (it != fichiers.end()) {
            fichiers[nom + ".abime"] = it->second;
            fichiers.erase(nom);
            return true;
        }
        return etranger;
    }

    std::map<std::string, std::string> fichiers;
    std::set<std::string> etrangers;  // tests: names where a link or a FIFO stands
    bool ecrituresRefusees = false;   // tests: a full disc
    int ecritures = 0;
};

// 64-bit FNV-1a: the check sums of the files and the digest of a deal.
struct TEmpreinte {
    std::uint64_t h = 14695981039346656037ull;
    void Octet(unsigned char o) {
        h ^= o;
        h *= 1099511628211ull;
    }
    void Texte(const std::string& s) {
        for (char c : s) Octet(static_cast<unsigned char>(c));
    }
    void Entier(std::int64_t v) {
        for (int i = 0; i < 8; ++i) Octet(static_cast<unsigned char>(static_cast<std::uint64_t>(v) >> (8 * i)));
    }
};

// The game's files are lines of text: a first line naming the file and its
// version, then the body, then "somme" and the check sum of all above it.
std::string Signer(const std::string& entete, const std::string& corps);
// The body of `texte` when its first line is `entete` and its sum is
// right; false for anything else.
bool Verifier(const std::string& texte, const std::string& entete, std::string& corps);

}  // namespace quarvel
