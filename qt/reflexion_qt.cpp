#include "qt/reflexion_qt.h"

#include <QMetaObject>
#include <QTimer>
#include <utility>

#include "qt/hote.h"

namespace quarvel::qt {

ReflexionQt::~ReflexionQt() {
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        ferme_ = true;
        ++generation_;
    }
    // A choice takes some tens of milliseconds: waiting for it is short,
    // and no thread is left running once the game's records go.
    for (TFil& f : fils_) f.fil.join();
}

void ReflexionQt::Annuler() {
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        ++generation_;
    }
    appliquer_ = nullptr;
    enCours_ = false;
}

void ReflexionQt::Ramasser() {
    for (auto it = fils_.begin(); it != fils_.end();) {
        if (!it->fini->load()) {
            ++it;
            continue;
        }
        it->fil.join();
        it = fils_.erase(it);
    }
}

void ReflexionQt::Lancer(std::function<void()> calcul, std::function<void()> appliquer) {
    Ramasser();
    std::uint64_t generation = 0;
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        generation = ++generation_;
    }
    appliquer_ = std::move(appliquer);
    enCours_ = true;
    auto fini = std::make_shared<std::atomic<bool>>(false);
    std::thread fil([this, fini, generation, calcul = std::move(calcul)] {
        calcul();
        {
            const std::lock_guard<std::mutex> verrou(verrou_);
            // Cancelled, superseded or the program closing: nothing to apply.
            if (!ferme_ && generation_ == generation) {
                finie_ = generation;
                QMetaObject::invokeMethod(this, "Arrivee", Qt::QueuedConnection);
            }
        }
        fini->store(true);
    });
    fils_.push_back({std::move(fil), std::move(fini)});
}

void ReflexionQt::Arrivee() {
    {
        const std::lock_guard<std::mutex> verrou(verrou_);
        if (ferme_ || finie_ != generation_ || !appliquer_) return;
    }
    // The host runs nothing of the game under a box: the choice would be
    // lost and the deal left waiting for it.
    if (hote_.BoiteOuverte()) {
        QTimer::singleShot(ATTENTE_BOITE_MS, this, &ReflexionQt::Arrivee);
        return;
    }
    const auto appliquer = std::exchange(appliquer_, nullptr);
    enCours_ = false;
    hote_.Executer(appliquer);
}

}  // namespace quarvel::qt
