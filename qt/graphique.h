// The line chart of a Courbe control, painted by the window host like any
// other control.
#pragma once

#include <QPainter>
#include <QRect>

namespace quarvel {
struct TControle;
}

namespace quarvel::qt {

// The control's points joined left to right in `r`: its title (the
// caption) at the top, the zero line, the highest and lowest values on a
// scale at the left and the number of deals along the bottom.
void DessinerCourbe(QPainter& p, const QRect& r, const TControle& c);

}  // namespace quarvel::qt
