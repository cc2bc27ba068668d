// One run of the game as the program makes it, on memory files and store:
// every window, the carnet over their inputs, the French button. The
// carnet's tests and the history's share it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "ai/expert.h"
#include "fixture.h"
#include "partie/memoire/carnet.h"
#include "partie/pilote.h"
#include "partie/table/chien_partie.h"
#include "ui/fichiers.h"

namespace quarvel::test {

// The program's thinking without its threads: a choice is held until it is
// given back, as the program's thread gives it back once done, between two
// inputs.
class ReflexionTenue final : public IReflexion {
public:
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        calcul_ = std::move(calcul);
        appliquer_ = std::move(appliquer);
    }
    void Annuler() override { calcul_ = appliquer_ = nullptr; }
    bool EnCours() const override { return appliquer_ != nullptr; }
    void Rendre() {
        const auto calcul = std::exchange(calcul_, nullptr);
        const auto appliquer = std::exchange(appliquer_, nullptr);
        calcul();
        appliquer();
        ++rendus;
    }
    int rendus = 0;

private:
    std::function<void()> calcul_, appliquer_;
};

struct Partie {
    Partie(FichiersMemoire& f, std::int64_t depart, const MagasinMemoire* magasinDepart = nullptr,
           int budgetExpert = BUDGET_EXPERT_DEFAUT, ReflexionTenue* reflexion = nullptr,
           ReflexionTenue* conseil = nullptr)
        : tenue(reflexion),
          horloge(depart),
          ecoute(horloge),
          magasin(magasinDepart ? *magasinDepart : MagasinMemoire{}),
          jeu(ecoute, plateforme, magasin),
          fichiers(f),
          carnet(jeu, fichiers, ecoute) {
        jeu.reglagesExpert.budget = budgetExpert;
        if (tenue) jeu.reflexion = tenue;
        // The advice held the same way is given back by the test.
        if (conseil) jeu.conseil = conseil;
        BrancherJeu(jeu, {.ecran = std::nullopt, .toutesLesFenetres = true});
        carnet.Brancher();
        pilote = std::make_unique<TPilote>(jeu);
        pilote->premiereJouable = true;
        jeu.splash.PanelStartFrench.surClic();
        // The offer of a deal left in progress comes on the first tick.
        pilote->Pas();
    }

    // One step of play; the user's discard goes one card per step.
    bool Pas() {
        // A held choice comes back once its seat is shown thinking.
        if (tenue && tenue->EnCours() && !jeu.fenetre.TimerReflexion.actif) {
            tenue->Rendre();
            return true;
        }
        if (jeu.table.ecartEnCours && !jeu.fenetre.TimerEntreCarte.actif) {
            // The computer's choice, taken once, drawing nothing, as the
            // user's own choice draws nothing.
            if (ecart.empty()) {
                const std::uint32_t graine = jeu.hasard.graine;
                for (const TCarte& c : CartesEcartOrdinateur(jeu))
                    if (c.couleur != AUCUNE) ecart.insert(NomImageCarte(c));
                jeu.hasard.graine = graine;
            }
            for (int p = 1; p <= 24; ++p) {
                TControle& c = jeu.fenetre.Carte3D[p];
                if (c.visible && ecart.count(c.image) && !jeu.contrat.selectionEcart[p]) {
                    c.surClic();
                    return true;
                }
            }
            ecart.clear();
            jeu.fenetre.PanelConfirmeEcart.surClic();
            return true;
        }
        return pilote->Pas();
    }
    template <class F> bool JouerJusqua(F moment, int pasMax = 20000) {
        for (int n = 0; n < pasMax; ++n) {
            if (moment(jeu)) return true;
            if (!Pas()) return moment(jeu);
        }
        return false;
    }
    void Fermer() { jeu.fenetre.surFermeture(); }

    ReflexionTenue* tenue;
    HorlogePasAPas horloge;
    THorlogeJournal ecoute;
    PlateformeFactice plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    IFichiers& fichiers;
    TCarnet carnet;
    std::unique_ptr<TPilote> pilote;
    std::set<std::string> ecart;
};

inline bool Fini(const TJeu& j) { return DonneFinie(j.donne); }

// What the user sees of the main window: every shown control, its place,
// picture and text.
inline std::string Table(const TJeu& jeu) {
    std::string s;
    for (const TControle* c : jeu.fenetre.controles) {
        bool vu = true;
        for (const TControle* x = c; x; x = x->parent) vu = vu && x->visible;
        if (!vu) continue;
        const TRect& g = c->geometrie;
        s += c->nom + " " + std::to_string(g.gauche) + "," + std::to_string(g.haut) + " " + c->image + " [" +
             c->caption + "]\n";
    }
    return s;
}

}  // namespace quarvel::test
