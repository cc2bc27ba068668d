// The controls as assistive technology sees them: each control's widget
// answers Qt's accessibility interface with the role and the name the core
// gives it, and a name that changes (the information bar's text) is
// announced by Qt as the name changes.
#pragma once

#include <QWidget>

namespace quarvel {
class INomsAccessibles;
struct TFenetre;
struct TControle;
}  // namespace quarvel

namespace quarvel::qt {

// Makes the controls' widgets answer with their own accessible interface;
// once per program, before any is asked.
void InstallerAccessibilite();
// The widget's accessible name brought in line with its control; a change
// is told to assistive technology.
void RafraichirAccessibilite(QWidget& w, const INomsAccessibles& noms, const TFenetre& f, const TControle& c);
// Sees every change told, whether or not assistive technology listens
// (Qt drops the events on a platform without it, such as offscreen).
void ObserverAnnonces(void (*observateur)(QWidget& w, const QString& nom));

}  // namespace quarvel::qt
