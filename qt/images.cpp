/*
 * Draws named SVG resources, either straight onto a painter or into pixmaps; every request for a
 * picture goes through one table of parsed renderers, and pixmaps have a second table keyed by
 * name and size.
 */
#include "qt/images.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace quarvel::qt {

ChargeurImages::ChargeurImages() = default;
ChargeurImages::~ChargeurImages() = default;

QSvgRenderer* ChargeurImages::Rendu(const QString& nom) {
    auto it = rendus_.find(nom);
    if (it != rendus_.end()) return it.value().get();
    QString chemin = ":/cards/" + nom + ".svg";
    if (!QFile::exists(chemin)) chemin = ":/ui/" + nom + ".svg";
    auto rendu = std::make_shared<QSvgRenderer>(chemin);
    // A failed load is stored as null, so an unknown name is not looked up on disk again.
    if (!rendu->isValid()) rendu.reset();
    rendus_.insert(nom, rendu);
    return rendu.get();
}

bool ChargeurImages::Existe(const QString& nom) { return Rendu(nom) != nullptr; }

QSize ChargeurImages::TailleNaturelle(const QString& nom) {
    QSvgRenderer* rendu = nom.isEmpty() ? nullptr : Rendu(nom);
    return rendu ? rendu->defaultSize() : QSize();
}

void ChargeurImages::Rendre(QPainter& p, const QString& nom, const QRectF& cible) {
    if (QSvgRenderer* rendu = nom.isEmpty() ? nullptr : Rendu(nom)) rendu->render(&p, cible);
}

// The reference points into cache_: a later call that inserts may invalidate it, so copy the
// pixmap to keep it.
const QPixmap& ChargeurImages::Image(const QString& nom, QSize taille) {
    if (nom.isEmpty() || taille.isEmpty()) return vide_;
    // For example "PIQUE14@90x150".
    const QString cle = nom + '@' + QString::number(taille.width()) + 'x' + QString::number(taille.height());
    auto it = cache_.find(cle);
    if (it != cache_.end()) return it.value();
    QPixmap pixmap(taille);
    // A new pixmap's content is undefined; an unknown name thus gives a transparent picture,
    // cached too.
    pixmap.fill(Qt::transparent);
    if (QSvgRenderer* rendu = Rendu(nom)) {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        rendu->render(&p, QRectF(QPointF(0, 0), QSizeF(taille)));
    }
    return cache_.insert(cle, pixmap).value();
}

}  // namespace quarvel::qt
