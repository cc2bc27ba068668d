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

class ReflexionQt final : public QObject, public IReflexion {
    Q_OBJECT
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
    // On the interface thread, posted by the thread that finished: the
    // pending choice is applied if its computation is the one that ended.
    Q_INVOKABLE void Arrivee();
    // The threads done thinking are joined.
    void Ramasser();

    struct TFil {
        std::thread fil;
        std::shared_ptr<std::atomic<bool>> fini;
    };
    Hote& hote_;
    // Shared with the threads. Only generation numbers cross between them:
    // the choice's result stays in its closures, applied on this thread.
    std::mutex verrou_;
    std::uint64_t generation_ = 0;  // of the pending choice
    std::uint64_t finie_ = 0;       // the last one computed
    bool ferme_ = false;
    // The interface thread's own.
    std::function<void()> appliquer_;
    bool enCours_ = false;
    std::vector<TFil> fils_;
};

}  // namespace quarvel::qt
