/*
 * Draws a curve control from its record: background, frame and caption, then the values joined by
 * a line. The font comes first because its metrics set the margins, and the margins set the area
 * onto which `x` and `y` map positions and values. The painter's pen, brush, font and antialiasing
 * stay changed for the caller.
 */
#include "qt/graphique.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>

#include "qt/couleurs_qt.h"
#include "ui/controles.h"

namespace quarvel::qt {

void DessinerCourbe(QPainter& p, const QRect& r, const TControle& c) {
    p.fillRect(r, c.couleur == SANS_COULEUR ? QColor(Qt::white) : VersQColor(c.couleur));
    p.setPen(QColor(0, 0, 0, 110));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont police(QString::fromStdString(c.police));
    police.setPixelSize(std::max(1, c.taillePolice));
    p.setFont(police);
    const QFontMetrics m(police);
    const QColor encre = c.couleurTexte == SANS_COULEUR ? QColor(Qt::black) : VersQColor(c.couleurTexte);
    p.setPen(encre);
    p.drawText(r.adjusted(6, 3, -6, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(c.caption));

    const auto& v = c.points;
    // The scale always holds zero, so the sign of the score reads at once.
    const std::int32_t haut = std::max<std::int32_t>(0, v.empty() ? 0 : *std::max_element(v.begin(), v.end()));
    const std::int32_t bas = std::min<std::int32_t>(0, v.empty() ? 0 : *std::min_element(v.begin(), v.end()));
    // The wider label sets the margin: for 1200 and -80 it measures "-1200", which leaves room for
    // both.
    const int marge = m.horizontalAdvance(QString::number(std::min(bas, -haut))) + 10;
    const QRect zone = r.adjusted(marge, m.height() + 10, -10, -m.height() - 6);
    if (zone.width() < 10 || zone.height() < 10) return;
    // At least 1, as values that are all zero would divide by zero.
    const double etendue = std::max(1, haut - bas);
    // From -100 to 300, the range is 400 and zero lies a quarter of the height above the bottom.
    auto y = [&](double valeur) { return zone.bottom() - (valeur - bas) * zone.height() / etendue; };
    auto x = [&](std::size_t i) {
        // A lone value sits in the middle, which also avoids dividing by zero.
        return v.size() < 2 ? zone.center().x() : zone.left() + double(i) * zone.width() / double(v.size() - 1);
    };

    // The frame of values: the highest, zero and the lowest.
    p.setPen(QPen(QColor(0, 0, 0, 60), 1, Qt::DashLine));
    for (std::int32_t repere : {haut, std::int32_t{0}, bas})
        p.drawLine(QPointF(zone.left(), y(repere)), QPointF(zone.right(), y(repere)));
    p.setPen(encre);
    for (std::int32_t repere : {haut, std::int32_t{0}, bas})
        p.drawText(QRectF(r.left(), y(repere) - m.height() / 2.0, marge - 5, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(repere));
    p.drawText(QRect(zone.left(), zone.bottom() + 3, zone.width(), m.height()), Qt::AlignRight | Qt::AlignTop,
               QString::number(v.size()));
    // With no values, the scale and a count of 0 are already drawn; `v[0]` and `v.back()` below
    // need one.
    if (v.empty()) return;

    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath trace;
    trace.moveTo(x(0), y(v[0]));
    for (std::size_t i = 1; i < v.size(); ++i) trace.lineTo(x(i), y(v[i]));
    p.setPen(QPen(encre, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    // The last deal, marked.
    p.setBrush(QColor(0xF2, 0xC2, 0x30));
    // For a single value the path has no segment, so this dot alone shows it.
    p.drawEllipse(QPointF(x(v.size() - 1), y(v.back())), 3.5, 3.5);
}

}  // namespace quarvel::qt
