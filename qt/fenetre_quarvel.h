// TfrmQuarvel: the main window. The generic host renders its controls and
// timers; this class adds only the menu bar and the keys.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>

#include "qt/hote.h"

class QAction;
class QActionGroup;
class QMenu;

namespace quarvel {
struct TMenuItem;
struct TEtatQuarvel;
}  // namespace quarvel

namespace quarvel::qt {

class TfrmQuarvel : public FenetreHote<QMainWindow> {
    Q_OBJECT
public:
    // On the program's host, shared with the other windows.
    TfrmQuarvel(Hote& hote, TEtatQuarvel& f, QWidget* parent = nullptr);
    // On a host of its own, for a test of the main window alone.
    TfrmQuarvel(std::unique_ptr<Hote> propre, TEtatQuarvel& f, QWidget* parent = nullptr);

    // Runs a handler, then renders its effects on every window.
    void Executer(const std::function<void()>& f) { hote_.Executer(f); }
    QAction* Action(const QString& nom) const;

protected:
    void RafraichirGeometrie() override;
    void RafraichirPropre() override;
    void Montrer() override;
    bool FondSurCadre() const override { return false; }
    void resizeEvent(QResizeEvent* e) override;

private:
    void Construire();
    void CreerMenus();
    QAction* CreerAction(TMenuItem* m, QMenu* dans);
    void RafraichirMenu(TMenuItem* m);

    TEtatQuarvel& f_;
    bool pleinEcranRendu_ = false;  // the record's full screen last applied
    QHash<TMenuItem*, QAction*> actions_;
    QHash<TMenuItem*, QMenu*> menus_;
    QHash<int, QActionGroup*> groupes_;
};

// Opens a window maximised. Without a window manager (Xvfb) a maximised
// window keeps its size, so it is first given the screen's available area.
void MontrerMaximisee(QWidget& fenetre);

}  // namespace quarvel::qt
