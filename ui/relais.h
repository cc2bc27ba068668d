// Relays between the game and its clock, platform and settings store, so
// that the journal of the deal in progress can hear the clock and replay a
// deal in silence: while a deal is replayed no box is shown and nothing is
// written to the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/hasard.h"
#include "ui/magasin.h"
#include "ui/plateforme.h"

namespace quarvel {

// Every reading is kept in `lues`; while `rendues` is set, its readings are
// given back in order instead, and the real clock only once they run out.
class THorlogeJournal final : public IHorloge {
public:
    explicit THorlogeJournal(IHorloge& vraie) : vraie_(vraie) {}
    std::int64_t MillisecondesDepuisMinuitUTC() override {
        std::int64_t v;
        if (rendues && prochaine < rendues->size()) v = (*rendues)[prochaine++];
        else v = vraie_.MillisecondesDepuisMinuitUTC();
        lues.push_back(v);
        return v;
    }
    std::string DateLocale() override { return vraie_.DateLocale(); }

    std::vector<std::int64_t> lues;
    const std::vector<std::int64_t>* rendues = nullptr;
    std::size_t prochaine = 0;

private:
    IHorloge& vraie_;
};

class TPlateformeRelais final : public IPlateforme {
public:
    explicit TPlateformeRelais(IPlateforme& vraie) : vraie_(vraie) {}
    void MessageInfo(const std::string& titre, const std::string& texte) override {
        if (!muette) vraie_.MessageInfo(titre, texte);
    }
    // Silent, every question is answered No and every chooser cancelled.
    bool Confirmer(const std::string& titre, const std::string& texte) override {
        return !muette && vraie_.Confirmer(titre, texte);
    }
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override {
        return !muette && vraie_.ChoisirCouleur(initiale, choisie);
    }
    bool OuvrirAide(const std::string& fichier) override { return muette || vraie_.OuvrirAide(fichier); }
    TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) override {
        if (muette) return {true, {}};
        return vraie_.ImprimerFenetre(fenetre, cible, document);
    }
    void FermerApplication() override {
        if (!muette) vraie_.FermerApplication();
    }
    void Sablier(bool actif) override { vraie_.Sablier(actif); }

    bool muette = false;

private:
    IPlateforme& vraie_;
};

// Silent, writes are dropped and every save succeeds.
class TMagasinRelais final : public IMagasin {
public:
    using IMagasin::LireBinaire;
    explicit TMagasinRelais(IMagasin& vrai) : vrai_(vrai) {}
    bool Ouvrir() override { return vrai_.Ouvrir(); }
    const TDommages& Dommages() const override { return vrai_.Dommages(); }
    std::vector<std::string> Noms() const override { return vrai_.Noms(); }
    TLecture LireBinaire(const std::string& nom, std::size_t largeurMax, std::vector<std::uint8_t>& octets) override {
        return vrai_.LireBinaire(nom, largeurMax, octets);
    }
    TLecture LireTexte(const std::string& nom, std::string& texte) override { return vrai_.LireTexte(nom, texte); }
    void EcrireBinaire(const std::string& nom, const std::vector<std::uint8_t>& octets) override {
        if (!muet) vrai_.EcrireBinaire(nom, octets);
    }
    void EcrireTexte(const std::string& nom, const std::string& texte) override {
        if (!muet) vrai_.EcrireTexte(nom, texte);
    }
    bool Valider(TEchecEcriture& echec) override { return muet || vrai_.Valider(echec); }
    void GarderCopieAbimee() override {
        if (!muet) vrai_.GarderCopieAbimee();
    }

    bool muet = false;

private:
    IMagasin& vrai_;
};

}  // namespace quarvel
