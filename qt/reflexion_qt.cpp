#include "qt/reflexion_qt.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "qt/hote.h"

namespace quarvel::qt {

ReflexionQt::~ReflexionQt() {
    const std::lock_guard<std::mutex> verrou(partage_->verrou);
    partage_->ferme = true;
    ++partage_->generation;
}

void ReflexionQt::Annuler() {
    const std::lock_guard<std::mutex> verrou(partage_->verrou);
    ++partage_->generation;
    enCours_ = false;
}

void ReflexionQt::Lancer(std::function<void()> calcul, std::function<void()> appliquer) {
    std::uint64_t generation = 0;
    {
        const std::lock_guard<std::mutex> verrou(partage_->verrou);
        generation = ++partage_->generation;
    }
    enCours_ = true;
    std::thread([this, partage = partage_, generation, calcul = std::move(calcul),
                 appliquer = std::move(appliquer)]() mutable {
        calcul();
        const std::lock_guard<std::mutex> verrou(partage->verrou);
        // Cancelled, superseded or the program closing: nothing to apply.
        if (partage->ferme || partage->generation != generation) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, partage, generation, appliquer = std::move(appliquer)] {
                {
                    const std::lock_guard<std::mutex> v(partage->verrou);
                    if (partage->ferme || partage->generation != generation) return;
                }
                enCours_ = false;
                hote_.Executer(appliquer);
            },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace quarvel::qt
