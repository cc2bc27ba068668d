// TfrmSplash: renders the start-up window's record; its two buttons choose
// the language of the run.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/qt/fenetre_quarvel.h"
#include "ui/qt/images.h"

namespace quarvel::qt {

class TfrmSplash : public QWidget, public HoteControles {
    Q_OBJECT
public:
    explicit TfrmSplash(TJeu& jeu, QWidget* parent = nullptr);

    void Rafraichir();
    void Executer(const std::function<void()>& f) override;
    ChargeurImages& images() override { return images_; }
    TJeu& jeu() override { return jeu_; }
    WidgetControle* Widget(const QString& nom) const;

    // Run after every handler, once this window is rendered: the language
    // buttons change the main window too.
    std::function<void()> apresExecution;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    TJeu& jeu_;
    ChargeurImages images_;
    std::vector<WidgetControle*> widgets_;
};

}  // namespace quarvel::qt
