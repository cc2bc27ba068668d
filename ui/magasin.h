// The per-user settings store: one key of named binary and text values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quarvel {

enum class TLecture { Ok, Absente, MauvaisType };

class IMagasin {
public:
    virtual ~IMagasin() = default;
    // Opens the key, creating it when it does not exist.
    virtual bool Ouvrir() = 0;
    virtual TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) = 0;
    virtual TLecture LireTexte(const std::string& nom, std::string& texte) = 0;
    virtual void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) = 0;
    virtual void EcrireTexte(const std::string& nom, const std::string& texte) = 0;
    // Makes the writes since Ouvrir durable, all or nothing. On failure,
    // false with the name of the first value that could not be written.
    virtual bool Valider(std::string& valeurEnEchec) = 0;
};

// A store held in memory, for tests and the simulator.
class MagasinMemoire final : public IMagasin {
public:
    using TValeur = std::variant<std::vector<std::uint8_t>, std::string>;

    bool Ouvrir() override { return true; }
    TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) override {
        auto it = valeurs.find(nom);
        if (it == valeurs.end()) return TLecture::Absente;
        if (auto* b = std::get_if<std::vector<std::uint8_t>>(&it->second)) {
            octets = *b;
            return TLecture::Ok;
        }
        return TLecture::MauvaisType;
    }
    TLecture LireTexte(const std::string& nom, std::string& texte) override {
        auto it = valeurs.find(nom);
        if (it == valeurs.end()) return TLecture::Absente;
        if (auto* t = std::get_if<std::string>(&it->second)) {
            texte = *t;
            return TLecture::Ok;
        }
        return TLecture::MauvaisType;
    }
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override {
        if (nom == ecritureEnEchec) echec_ = true;
        if (!echec_) valeurs[nom] = octets;
    }
    void EcrireTexte(const std::string& nom, const std::string& texte) override {
        if (nom == ecritureEnEchec) echec_ = true;
        if (!echec_) valeurs[nom] = texte;
    }
    bool Valider(std::string& valeurEnEchec) override {
        const bool ok = !echec_;
        if (!ok) valeurEnEchec = ecritureEnEchec;
        echec_ = false;
        return ok;
    }

    std::map<std::string, TValeur> valeurs;
    std::string ecritureEnEchec;   // tests: the write of this value fails

private:
    bool echec_ = false;
};

}  // namespace quarvel
