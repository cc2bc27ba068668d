// The program's IReflexion: the choice is computed on a thread of its own
// (which shares its samples among the machine's cores), and its result is
// applied through the host on the interface thread, which repaints after it.
#pragma once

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
    // Quitting drops the pending choice at once: its thread finishes alone
    // and applies nothing.
    ~ReflexionQt() override;

    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override;
    void Annuler() override;
    bool EnCours() const override { return enCours_; }

private:
    // Shared with the threads, which may outlive this object.
    struct TPartage {
        std::mutex verrou;
        std::uint64_t generation = 0;
        bool ferme = false;
    };
    Hote& hote_;
    std::shared_ptr<TPartage> partage_ = std::make_shared<TPartage>();
    bool enCours_ = false;
};

}  // namespace quarvel::qt
