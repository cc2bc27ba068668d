#include "qt/fenetre_splash.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace quarvel::qt {

TfrmSplash::TfrmSplash(Hote& hote, TEtatSplash& etat, QWidget* parent)
    : TfrmFenetre(hote, etat, Qt::Window | Qt::FramelessWindowHint, parent) {}

// Closing it, while it is shown or not, ends the program.
void TfrmSplash::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

}  // namespace quarvel::qt
