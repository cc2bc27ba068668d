// The per-user settings store: one key of named binary and text values.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quarvel {

// What a read found: the value, no value of that name, or a value of the
// other kind (text where bytes were expected, or the reverse, or anything
// the store cannot make sense of).
enum class TLecture { Ok, Absente, MauvaisType };

class IMagasin {
public:
    virtual ~IMagasin() = default;
    // Opens the key, creating it when it does not exist, and picks up what
    // another run may have written since.
    virtual void Ouvrir() = 0;
    virtual TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) = 0;
    virtual TLecture LireTexte(const std::string& nom, std::string& texte) = 0;
    // Writes are held until Valider.
    virtual void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) = 0;
    virtual void EcrireTexte(const std::string& nom, const std::string& texte) = 0;
    // Makes the writes since the last Valider durable, all or nothing: on
    // failure the store keeps what it held before, and `valeurEnEchec` names
    // the value that could not be written.
    virtual bool Valider(std::string& valeurEnEchec) = 0;
};

// A store held in memory, for tests and the simulator.
class MagasinMemoire final : public IMagasin {
public:
    using TValeur = std::variant<std::vector<std::uint8_t>, std::string>;

    void Ouvrir() override { ++ouvertures; }
    TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) override {
        return Lire(nom, octets);
    }
    TLecture LireTexte(const std::string& nom, std::string& texte) override { return Lire(nom, texte); }
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override {
        Ecrire(nom, octets);
    }
    void EcrireTexte(const std::string& nom, const std::string& texte) override { Ecrire(nom, texte); }
    bool Valider(std::string& valeurEnEchec) override {
        const bool ok = echec_.empty();
        if (ok)
            for (auto& [nom, v] : enAttente_) valeurs[nom] = std::move(v);
        else
            valeurEnEchec = echec_;
        enAttente_.clear();
        echec_.clear();
        return ok;
    }

    std::map<std::string, TValeur> valeurs;
    std::string ecritureEnEchec;   // tests: the write of this value fails
    int ouvertures = 0;

private:
    template <class T>
    TLecture Lire(const std::string& nom, T& lu) const {
        auto it = valeurs.find(nom);
        if (it == valeurs.end()) return TLecture::Absente;
        if (const T* v = std::get_if<T>(&it->second)) {
            lu = *v;
            return TLecture::Ok;
        }
        return TLecture::MauvaisType;
    }
    void Ecrire(const std::string& nom, TValeur v) {
        if (!ecritureEnEchec.empty() && nom == ecritureEnEchec && echec_.empty()) echec_ = nom;
        enAttente_[nom] = std::move(v);
    }

    std::map<std::string, TValeur> enAttente_;
    std::string echec_;
};

}  // namespace quarvel
