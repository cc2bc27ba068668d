/*
 * Builds the start-up window's widgets from its record, and after each handler copies the record's
 * state back onto them. The constructor only creates the widgets; geometry, colour and visibility
 * wait for Rafraichir.
 */
#include "ui/qt/fenetre_splash.h"

#include <QApplication>
#include <QCloseEvent>

#include "game/contexte.h"
#include "ui/qt/couleurs.h"

namespace quarvel::qt {

TfrmSplash::TfrmSplash(TJeu& jeu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), jeu_(jeu) {
    setObjectName("frmSplash");
    setWindowTitle(QString::fromUtf8(titreProduit));
    setAutoFillBackground(true);
    for (TControle* c : jeu.splash.controles) {
        QWidget* parentWidget = this;
        // A parent is looked up among the widgets made so far, so it must come before its children
        // in the record; otherwise the child is placed directly on the window.
        for (WidgetControle* w : widgets_)
            if (&w->controle() == c->parent) parentWidget = w;
        widgets_.push_back(new WidgetControle(*this, *c, parentWidget));
    }
}

// Null when no widget bears that name.
WidgetControle* TfrmSplash::Widget(const QString& nom) const {
    for (WidgetControle* w : widgets_)
        if (w->objectName() == nom) return w;
    return nullptr;
}

void TfrmSplash::Rafraichir() {
    const auto& s = jeu_.splash;
    const QRect r(s.geometrie.gauche, s.geometrie.haut, s.geometrie.largeur, s.geometrie.hauteur);
    if (geometry() != r) setGeometry(r);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, VersQColor(s.couleur));
    setPalette(pal);
    for (WidgetControle* w : widgets_) w->Rafraichir();
    // Visibility comes last, so that the window appears with its place, colour and controls
    // already up to date.
    if (isVisible() != s.visible) setVisible(s.visible);
}

void TfrmSplash::Executer(const std::function<void()>& f) {
    f();
    Rafraichir();
    // The callback may be unset, and calling an empty std::function would throw.
    if (apresExecution) apresExecution();
}

// The start-up window is the application's main window: closing it, while it
// is shown or not, ends the program.
void TfrmSplash::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

}  // namespace quarvel::qt
