#include "qt/reflexion_qt.h"

#include <QMetaObject>
#include <QTimer>

#include "qt/hote.h"

namespace quarvel::qt {

ReflexionQt::~ReflexionQt() {
    {
        const std::lock_guard<std::mutex> verrou(partage_.verrou);
        partage_.ferme = true;
        ++partage_.generation;
    }
    // A choice takes some tens of milliseconds: waiting for it is short,
    // and its thread reads nothing of the game once this returns.
    for (TFil& f : fils_) f.fil.join();
}

void ReflexionQt::Annuler() {
    const std::lock_guard<std::mutex> verrou(partage_.verrou);
    ++partage_.generation;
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
        const std::lock_guard<std::mutex> verrou(partage_.verrou);
        generation = ++partage_.generation;
    }
    enCours_ = true;
    auto fini = std::make_shared<std::atomic<bool>>(false);
    std::thread fil([this, fini, generation, calcul = std::move(calcul), appliquer = std::move(appliquer)]() mutable {
        calcul();
        {
            const std::lock_guard<std::mutex> verrou(partage_.verrou);
            // Cancelled, superseded or the program closing: nothing to apply.
            if (!partage_.ferme && partage_.generation == generation)
                QMetaObject::invokeMethod(
                    &contexte_,
                    [this, generation, appliquer = std::move(appliquer)]() mutable {
                        Appliquer(generation, std::move(appliquer));
                    },
                    Qt::QueuedConnection);
        }
        fini->store(true);
    });
    fils_.push_back({std::move(fil), std::move(fini)});
}

void ReflexionQt::Appliquer(std::uint64_t generation, std::function<void()> appliquer) {
    {
        const std::lock_guard<std::mutex> verrou(partage_.verrou);
        if (partage_.ferme || partage_.generation != generation) return;
    }
    // The host runs nothing of the game under a box: the choice would be
    // lost and the deal left waiting for it.
    if (hote_.BoiteOuverte()) {
        QTimer::singleShot(ATTENTE_BOITE_MS, &contexte_,
                           [this, generation, appliquer = std::move(appliquer)] { Appliquer(generation, appliquer); });
        return;
    }
    enCours_ = false;
    hote_.Executer([&appliquer](TJeu&) { appliquer(); });
}

}  // namespace quarvel::qt
