// TfrmQuarvel: renders the main window's state record and forwards every
// click, key and timer tick to the game.
#pragma once

#include <QMainWindow>
#include <QHash>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/images.h"

class QAction;
class QMenu;

namespace quarvel {
struct TJeu;
struct TControle;
struct TMenuItem;
struct TMinuterie;
}  // namespace quarvel

namespace quarvel::qt {

class WidgetControle;

// A window whose controls are WidgetControle: it lends them its pictures and
// runs their handlers, then renders what the handlers changed.
class HoteControles {
public:
    virtual ~HoteControles() = default;
    virtual ChargeurImages& images() = 0;
    virtual TJeu& jeu() = 0;
    virtual void Executer(const std::function<void()>& f) = 0;
};

class TfrmQuarvel : public QMainWindow, public HoteControles {
    Q_OBJECT
public:
    explicit TfrmQuarvel(TJeu& jeu, QWidget* parent = nullptr);
    ~TfrmQuarvel() override;

    // Brings every widget, action and timer in line with the records.
    void Rafraichir();
    // Runs a game handler, then renders its effects.
    void Executer(const std::function<void()>& f) override {
        f();
        Rafraichir();
    }
    WidgetControle* Widget(const QString& nom) const;
    QAction* Action(const QString& nom) const;
    ChargeurImages& images() override { return images_; }
    TJeu& jeu() override { return jeu_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerMenus();
    QAction* CreerAction(TMenuItem* m, QMenu* dans);
    void RafraichirMenu(TMenuItem* m);
    void RafraichirFocus();

    TJeu& jeu_;
    ChargeurImages images_;   // created with the window, freed with it
    QWidget* fond_ = nullptr;
    std::vector<WidgetControle*> widgets_;
    QHash<QString, WidgetControle*> parNom_;
    QHash<TMenuItem*, QAction*> actions_;
    QHash<TMenuItem*, QMenu*> menus_;
    QHash<int, class QActionGroup*> groupes_;
    struct Minuterie {
        TMinuterie* etat;
        QTimer* qt;
        unsigned long long armements;
    };
    std::vector<Minuterie> minuteries_;
};

// One control, painted from its record.
class WidgetControle : public QWidget {
    Q_OBJECT
public:
    WidgetControle(HoteControles& fenetre, TControle& c, QWidget* parent);
    TControle& controle() { return c_; }
    void Rafraichir();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The fields of the record that the painting reads.
    struct Apparence {
        std::string caption, image;
        std::int64_t couleur = -2, couleurTexte = -2;
        std::string police;
        int taillePolice = 0;
        bool gras = false, enabled = false, presse = false;
        int biseau = 0;
        bool operator==(const Apparence&) const = default;
    };

    HoteControles& fenetre_;
    TControle& c_;
    Apparence apparence_;
    bool appuye_ = false;
};

}  // namespace quarvel::qt
