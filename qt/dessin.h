// How a control of a window record is drawn, the same on the screen and on
// paper: one procedure for every kind of control, from the record alone.
// The screen draws each control in its own widget; a print draws a whole
// window's content onto the printer, its pictures and texts as vectors.
#pragma once

#include <QRect>
#include <functional>

class QPainter;
class QRectF;
class QString;
class QWidget;

namespace quarvel {
struct TControle;
struct TFenetre;
struct TRect;
}  // namespace quarvel

namespace quarvel::qt {

class ChargeurImages;

// What a drawing takes besides the record.
struct TDessin {
    // Draws the picture `nom` over `cible`.
    std::function<void(QPainter&, const QString& nom, const QRectF& cible)> image;
    ChargeurImages* images = nullptr;  // the pictures' natural sizes
    // On the screen: the control's widget, whose style draws the buttons,
    // whether it has the focus and whether the mouse holds it down. None of
    // these on paper.
    const QWidget* widget = nullptr;
    bool focus = false, appuye = false;
};

QRect VersQRect(const TRect& g);

// The control `c` over `r`, in the coordinates it was laid out in.
void DessinerControle(QPainter& p, const TControle& c, const QRect& r, const TDessin& d);

// What of window `f` a print shows: its controls but the buttons.
bool Imprimable(const TControle& c);
// The part of the window its printed content takes, with a margin like the
// window's own: every control shown and printable, in window coordinates.
QRect ZoneContenu(const TFenetre& f);
// The content of window `f` as the host shows it, without its buttons: the
// background, then every control shown, parents first, each within its
// parent, in window coordinates, the pictures drawn from their vector form.
// What a print puts on the page; anything added to the record is printed.
void DessinerContenu(QPainter& p, const TFenetre& f, ChargeurImages& images);

}  // namespace quarvel::qt
