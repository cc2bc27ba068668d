/*
 * Turns the menu records of the main window into Qt menus and actions, then keeps them, the
 * minimum size and the window state in line with the record. Construire makes the items once and
 * files them in `actions_` and `menus_` under the address of their record, where RafraichirMenu
 * finds them at each refresh. The records must therefore keep their addresses while the window
 * lives.
 */
#include "qt/fenetre_quarvel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "ui/etat_quarvel.h"

namespace quarvel::qt {

void MontrerMaximisee(QWidget& fenetre) {
    if (QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen())
        fenetre.setGeometry(ecran->availableGeometry());
    fenetre.showMaximized();
}

TfrmQuarvel::TfrmQuarvel(Hote& hote, TEtatQuarvel& f, QWidget* parent) : FenetreHote(hote, f, {}, parent), f_(f) {
    Construire();
}

TfrmQuarvel::TfrmQuarvel(std::unique_ptr<Hote> propre, TEtatQuarvel& f, QWidget* parent)
    : FenetreHote(std::move(propre), f, {}, parent), f_(f) {
    Construire();
}

void TfrmQuarvel::Construire() {
    setObjectName("frmQuarvel");
    setCentralWidget(surface_);
    CreerMenus();
}

void TfrmQuarvel::CreerMenus() {
    for (TMenuItem* m : f_.barreMenus) {
        if (m->enfants.empty()) {
            QAction* a = CreerAction(m, nullptr);
            menuBar()->addAction(a);
            addAction(a);  // keeps its shortcut alive from the menu bar
        } else {
            QMenu* menu = menuBar()->addMenu(QString());
            menus_.insert(m, menu);
            for (TMenuItem* e : m->enfants) CreerAction(e, menu);
        }
    }
}

// A submenu goes into `menus_`, a plain item into `actions_`, a separator into neither; the first
// and last give null. `dans` may be null for a plain item alone.
QAction* TfrmQuarvel::CreerAction(TMenuItem* m, QMenu* dans) {
    if (m->nom == "-") {
        dans->addSeparator();
        return nullptr;
    }
    if (!m->enfants.empty()) {
        QMenu* sous = dans->addMenu(QString());
        menus_.insert(m, sous);
        for (TMenuItem* e : m->enfants) CreerAction(e, sous);
        return nullptr;
    }
    auto* a = new QAction(this);
    a->setObjectName(QString::fromStdString(m->nom));
    if (!m->raccourci.empty()) {
        a->setShortcut(QKeySequence(QString::fromStdString(m->raccourci)));
        a->setShortcutContext(Qt::WindowShortcut);
    }
    a->setCheckable(true);
    if (m->groupeRadio != 0) {
        // The first item of a group finds a null here and creates the group; later ones join it.
        auto*& g = groupes_[m->groupeRadio];
        if (!g) {
            g = new QActionGroup(this);
            // Drawn as radio items; the records decide which one is marked,
            // and may leave none marked.
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        g->addAction(a);
    }
    // Qt has already toggled the mark when this runs; the refresh after the handler restores the
    // record's. `surClic` is read at the click, so it may be set after the menu is made.
    connect(a, &QAction::triggered, this, [this, m] { hote_.Executer(m->surClic); });
    if (dans) dans->addAction(a);
    actions_.insert(m, a);
    return a;
}

QAction* TfrmQuarvel::Action(const QString& nom) const {
    for (auto it = actions_.begin(); it != actions_.end(); ++it)
        if (it.value()->objectName() == nom) return it.value();
    return nullptr;
}

void TfrmQuarvel::RafraichirMenu(TMenuItem* m) {
    const QString caption = QString::fromStdString(m->caption.empty() ? m->nom : m->caption);
    if (QMenu* menu = menus_.value(m)) {
        menu->setTitle(caption);
        menu->menuAction()->setEnabled(m->enabled);
        for (TMenuItem* e : m->enfants) RafraichirMenu(e);
        return;
    }
    if (QAction* a = actions_.value(m)) {
        a->setText(caption);
        a->setEnabled(m->enabled);
        a->setVisible(m->visible);
        // Only items that show a mark are drawn checkable.
        a->setCheckable(m->checked || m->groupeRadio != 0 || a->isChecked());
        // An item outside a group that loses its mark was still checkable above, being checked; it
        // is unmarked here and becomes plain at the next refresh.
        a->setChecked(m->checked);
    }
}

void TfrmQuarvel::RafraichirGeometrie() {
    // The layout stays as it was made at start-up, for the screen; a window
    // made smaller shows it shrunk, down to the width of the design.
    const QSize scene(f_.geometrie.largeur, f_.geometrie.hauteur);
    if (scene.isEmpty()) return;
    surface_->PoserScene(scene);
    // A scene of 1600 x 1200 with a design 800 wide gives 0.5, so a minimum of 800 x 600; a scene
    // narrower than the design keeps its own size.
    const double s = std::min(1.0, double(f_.design.largeur) / scene.width());
    const QSize minimum(qRound(scene.width() * s), qRound(scene.height() * s));
    if (surface_->minimumSize() != minimum) surface_->setMinimumSize(minimum);
}

void TfrmQuarvel::resizeEvent(QResizeEvent* e) {
    FenetreHote::resizeEvent(e);
    surface_->MettreAEchelle();
}

void TfrmQuarvel::Montrer() {
    if (f_.maximise) MontrerMaximisee(*this);
    else show();
}

void TfrmQuarvel::RafraichirPropre() {
    for (TMenuItem* m : f_.barreMenus) RafraichirMenu(m);
    // Acts on a change of the record alone, so other refreshes leave the window state as it is. A
    // change made while hidden waits, since `pleinEcranRendu_` is not updated until the window is
    // shown.
    if (visibleRendu_ && f_.pleinEcran != pleinEcranRendu_) {
        pleinEcranRendu_ = f_.pleinEcran;
        if (f_.pleinEcran) showFullScreen();
        else if (f_.maximise) MontrerMaximisee(*this);
        else showNormal();
    }
}

}  // namespace quarvel::qt
