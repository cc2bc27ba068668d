#include "qt/fenetre_splash.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"

namespace quarvel::qt {

TfrmSplash::TfrmSplash(Hote& hote, QWidget* parent)
    : TfrmFenetre(hote, hote.jeu().splash, Qt::Window | Qt::FramelessWindowHint, parent) {}

// Closing it, while it is shown or not, ends the program.
void TfrmSplash::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

}  // namespace quarvel::qt
