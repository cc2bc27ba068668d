// TfrmSplash: the start-up window, rendered by the generic host; it is the
// application's main window, so closing it ends the program.
#pragma once

#include "qt/hote.h"
#include "ui/etat_splash.h"

namespace quarvel::qt {

class TfrmSplash : public TfrmFenetre {
    Q_OBJECT
public:
    TfrmSplash(Hote& hote, TEtatSplash& etat, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace quarvel::qt
