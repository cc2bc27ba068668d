// The per-user settings store: one key of named binary and text values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace quarvel {

// What a read found: the value, no value of that name, a value of the
// other kind (text where bytes were expected, or the reverse, or anything
// the store does not accept), or bytes longer than the reader can hold.
enum class TLecture { Ok, Absente, MauvaisType, TropLongue };

// What a read found beside the values: lines that hold no value of the
// store, and a file far too large to be one, of which nothing was read.
struct TDommages {
    std::vector<std::string> lignes;  // the first of those lines, as written (cut short)
    std::size_t nbLignes = 0;         // how many in all
    std::uint64_t tropGrand = 0;      // the size of a file too large to be a store
    bool operator==(const TDommages&) const = default;
};

// Why a save failed, told to the user with the folder of the store.
enum class TRaisonEchec { PlusDePlace, LectureSeule, Autre };
struct TEchecEcriture {
    TRaisonEchec raison = TRaisonEchec::Autre;
    std::string dossier;  // empty when the store is no file
};

class IMagasin {
public:
    virtual ~IMagasin() = default;
    // Opens the key, creating it when it does not exist, and picks up what
    // another run may have written since. False when the store exists but
    // cannot be read: it then reads as empty.
    virtual bool Ouvrir() = 0;
    // What the last read found that was no value: a damaged store.
    virtual const TDommages& Dommages() const = 0;
    // The name of every value the store holds, known or not.
    virtual std::vector<std::string> Noms() const = 0;
    // At most `largeurMax` bytes are copied: a longer value is TropLongue,
    // told before anything of it is copied.
    virtual TLecture LireBinaire(const std::string& nom, std::size_t largeurMax, std::vector<std::uint8_t>& octets) = 0;
    TLecture LireBinaire(const std::string& nom, std::vector<std::uint8_t>& octets) {
        return LireBinaire(nom, std::numeric_limits<std::size_t>::max(), octets);
    }
    virtual TLecture LireTexte(const std::string& nom, std::string& texte) = 0;
    // Writes are held until Valider.
    virtual void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) = 0;
    virtual void EcrireTexte(const std::string& nom, const std::string& texte) = 0;
    // Makes the writes since the last Valider durable, all or nothing: on
    // failure the store keeps what it held before, and `echec` says why.
    virtual bool Valider(TEchecEcriture& echec) = 0;
    // Keeps a copy of the store as it was last read, before a save writes
    // over it: the user may want back what a damaged store held.
    virtual void GarderCopieAbimee() = 0;
};

// A store held in memory, for tests and the simulator.
class MagasinMemoire final : public IMagasin {
public:
    using TValeur = std::variant<std::vector<std::uint8_t>, std::string>;
    using IMagasin::LireBinaire;

    bool Ouvrir() override {
        ++ouvertures;
        return lisible;
    }
    const TDommages& Dommages() const override { return dommages; }
    std::vector<std::string> Noms() const override {
        std::vector<std::string> noms;
        for (const auto& [nom, v] : valeurs) noms.push_back(nom);
        return noms;
    }
    TLecture LireBinaire(const std::string& nom, std::size_t largeurMax, std::vector<std::uint8_t>& octets) override {
        if (!lisible) return TLecture::Absente;
        auto it = valeurs.find(nom);
        if (it == valeurs.end()) return TLecture::Absente;
        if (illisibles.count(nom)) return TLecture::MauvaisType;
        const auto* v = std::get_if<std::vector<std::uint8_t>>(&it->second);
        if (!v) return TLecture::MauvaisType;
        if (v->size() > largeurMax) return TLecture::TropLongue;
        octets = *v;
        return TLecture::Ok;
    }
    TLecture LireTexte(const std::string& nom, std::string& texte) override {
        if (!lisible) return TLecture::Absente;
        auto it = valeurs.find(nom);
        if (it == valeurs.end()) return TLecture::Absente;
        if (illisibles.count(nom)) return TLecture::MauvaisType;
        const auto* v = std::get_if<std::string>(&it->second);
        if (!v) return TLecture::MauvaisType;
        texte = *v;
        return TLecture::Ok;
    }
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override {
        Ecrire(nom, octets);
    }
    void EcrireTexte(const std::string& nom, const std::string& texte) override { Ecrire(nom, texte); }
    bool Valider(TEchecEcriture& echec) override {
        const bool ok = echec_.empty();
        if (ok) {
            // The batch in the order of the names walks the store once; equal
            // names keep their order, so the last write of a name wins.
            Trier();
            auto ici = valeurs.begin();
            for (const std::size_t i : ordre_) {
                const auto& [nom, v] = enAttente_[i];
                while (ici != valeurs.end() && ici->first < nom) ++ici;
                if (ici == valeurs.end() || ici->first != nom) ici = valeurs.emplace_hint(ici, nom, v);
                else Copier(ici->second, v);
                if (!illisibles.empty()) illisibles.erase(nom);
            }
            lisible = true;
        } else {
            echec.raison = raisonEchec;
        }
        nbEnAttente_ = 0;
        echec_.clear();
        return ok;
    }
    void GarderCopieAbimee() override {
        copieAbimee = valeurs;
        ++copies;
    }

    std::map<std::string, TValeur> valeurs;
    std::set<std::string> illisibles;                // tests: values the store itself cannot decode
    bool lisible = true;                             // tests: false for a store that cannot be read
    std::string ecritureEnEchec;                     // tests: the write of this value fails
    TRaisonEchec raisonEchec = TRaisonEchec::Autre;  // tests: and why
    TDommages dommages;                              // tests: what the read found beside the values
    std::map<std::string, TValeur> copieAbimee;
    int ouvertures = 0;
    int copies = 0;

private:
    // A value copied over another of its kind keeps the other's room.
    template <class T> static void Copier(TValeur& vers, const T& v) {
        if (auto* meme = std::get_if<T>(&vers)) *meme = v;
        else vers = v;
    }
    static void Copier(TValeur& vers, const TValeur& v) {
        std::visit([&vers](const auto& x) { Copier(vers, x); }, v);
    }

    // A save writes the same values in the same order every time (the
    // simulator saves after every deal): the batch keeps its entries and
    // their room from save to save, and its order by name while the names
    // stay the same.
    template <class T> void Ecrire(const std::string& nom, const T& v) {
        if (!ecritureEnEchec.empty() && nom == ecritureEnEchec && echec_.empty()) echec_ = nom;
        if (nbEnAttente_ == enAttente_.size()) enAttente_.emplace_back();
        auto& [n, valeur] = enAttente_[nbEnAttente_++];
        if (n != nom) {
            n = nom;
            ordre_.clear();
        }
        Copier(valeur, v);
    }
    void Trier() {
        if (ordre_.size() == nbEnAttente_) return;
        ordre_.resize(nbEnAttente_);
        for (std::size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = i;
        std::stable_sort(ordre_.begin(), ordre_.end(),
                         [this](std::size_t a, std::size_t b) { return enAttente_[a].first < enAttente_[b].first; });
    }

    std::vector<std::pair<std::string, TValeur>> enAttente_;
    std::size_t nbEnAttente_ = 0;
    std::vector<std::size_t> ordre_;  // [0, nbEnAttente_) by name, empty when to be made again
    std::string echec_;
};

}  // namespace quarvel
