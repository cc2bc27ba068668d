// The program's IReflexion: the choice is computed on a thread of its own
// (which shares its samples among the machine's cores), and its result is
// applied through the host on the interface thread, which repaints after it.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "partie/sieges/reflexion.h"

namespace quarvel::qt {

class Hote;

class ReflexionQt final : public IReflexion {
public:
    explicit ReflexionQt(Hote& hote) : hote_(hote) {}
    ReflexionQt(const ReflexionQt&) = delete;
    ReflexionQt& operator=(const ReflexionQt&) = delete;
    // Quitting drops the pending choice, and waits for the threads still
    // thinking: none outlives the game, whose records go after this.
    ~ReflexionQt() override;

    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override;
    void Annuler() override;
    bool EnCours() const override { return enCours_; }

    // While a box is open the game waits: a choice that comes back then is
    // tried again this many milliseconds later.
    static constexpr int ATTENTE_BOITE_MS = 20;

private:
    // On the interface thread, once the choice of `generation` is computed.
    void Appliquer(std::uint64_t generation, std::function<void()> appliquer);
    // The threads done thinking are joined.
    void Ramasser();

    struct TPartage {
        std::mutex verrou;
        std::uint64_t generation = 0;
        bool ferme = false;
    };
    struct TFil {
        std::thread fil;
        std::shared_ptr<std::atomic<bool>> fini;
    };
    Hote& hote_;
    TPartage partage_;
    std::vector<TFil> fils_;
    bool enCours_ = false;
    // The results are posted to it: once it is gone, none is delivered.
    QObject contexte_;
};

}  // namespace quarvel::qt
