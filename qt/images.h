// The one picture loader of the program: each vector picture is parsed once,
// and each picture is drawn once per size and kept, so a paint never decodes.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <memory>

class QPainter;
class QSvgRenderer;

namespace quarvel::qt {

class ChargeurImages {
public:
    ChargeurImages();
    ~ChargeurImages();
    // The picture `nom` ("PIQUE14", "sb_aide" ...) at `taille` device pixels.
    const QPixmap& Image(const QString& nom, QSize taille);
    // The picture drawn over `cible` from its vector form, as a printer
    // takes it: no pixels, sharp at any size.
    void Rendre(QPainter& p, const QString& nom, const QRectF& cible);
    bool Existe(const QString& nom);
    // The size the picture is drawn at when nothing stretches it (a card
    // is 90 x 150); empty for an unknown name.
    QSize TailleNaturelle(const QString& nom);

private:
    QSvgRenderer* Rendu(const QString& nom);
    QHash<QString, std::shared_ptr<QSvgRenderer>> rendus_;
    QHash<QString, QPixmap> cache_;
    QPixmap vide_;
};

}  // namespace quarvel::qt
