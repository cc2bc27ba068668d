// Thinking off the interface thread: a long choice is computed away from the
// window, which stays responsive, and its result is applied on the
// interface thread, unless a new deal, a replay, a level change or quitting
// cancelled it first.
#pragma once

#include <functional>

namespace quarvel {

class IReflexion {
public:
    virtual ~IReflexion() = default;
    // `calcul` runs on another thread and reads only what it holds; then
    // `appliquer` runs on the interface thread. A choice launched cancels the
    // one pending.
    virtual void Lancer(std::function<void()> calcul, std::function<void()> appliquer) = 0;
    // The pending choice is never applied.
    virtual void Annuler() = 0;
    virtual bool EnCours() const = 0;
};

// The headless driver's and the tests': computed and applied at once, so the
// game runs as if the choice were made where it is asked for.
class ReflexionImmediate final : public IReflexion {
public:
    void Lancer(std::function<void()> calcul, std::function<void()> appliquer) override {
        calcul();
        appliquer();
    }
    void Annuler() override {}
    bool EnCours() const override { return false; }
};

}  // namespace quarvel
