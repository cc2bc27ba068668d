/*
 * Keeps the main window's Qt widgets in step with the game's record f_. Construction builds the
 * surface and the menus, then registers the window with the host. A menu click or a close goes to
 * the host as a handler that works on the record, and Rafraichir copies the record back into the
 * widgets, so the record decides what is shown.
 */
#include "ui/qt/fenetre_quarvel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>

#include "partie/jeu.h"
#include "partie/textes.h"

namespace quarvel::qt {

void MontrerMaximisee(QWidget& fenetre) {
    if (QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen())
        fenetre.setGeometry(ecran->availableGeometry());
    fenetre.showMaximized();
}

TfrmQuarvel::TfrmQuarvel(Hote& hote, QWidget* parent) : QMainWindow(parent), hote_(hote), f_(hote.jeu().fenetre) {
    Construire();
}

// hote_ refers to the object hotePropre_ owns, so hotePropre_ has to be initialised first; members
// follow their order of declaration, not the order of this list.
TfrmQuarvel::TfrmQuarvel(TJeu& jeu, QWidget* parent)
    : QMainWindow(parent), hotePropre_(std::make_unique<Hote>(jeu)), hote_(*hotePropre_), f_(jeu.fenetre) {
    Construire();
}

void TfrmQuarvel::Construire() {
    setObjectName("frmQuarvel");
    surface_ = new SurfaceFenetre(hote_, f_, this);
    setCentralWidget(surface_);
    setFocusPolicy(Qt::StrongFocus);
    CreerMenus();
    // Registered last, once the surface and menus that Rafraichir uses exist.
    hote_.Inscrire(this);
}

TfrmQuarvel::~TfrmQuarvel() { hote_.Retirer(this); }

TFenetre& TfrmQuarvel::etat() { return f_; }

void TfrmQuarvel::CreerMenus() {
    for (TMenuItem* m : f_.barreMenus) {
        if (m->enfants.empty()) {
            QAction* a = CreerAction(m, nullptr);
            menuBar()->addAction(a);
            addAction(a);   // keeps its shortcut alive from the menu bar
        } else {
            // Titles are left empty here and filled in by RafraichirMenu.
            QMenu* menu = menuBar()->addMenu(QString());
            menus_.insert(m, menu);
            for (TMenuItem* e : m->enfants) CreerAction(e, menu);
        }
    }
}

// Returns null for a separator or a submenu, which have no entry in actions_. `dans` may be null
// only for a plain item, as the first two branches add to it.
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
        // A reference to the slot in the hash: the first item of a group finds it null and creates
        // the group there, and later items join it.
        auto*& g = groupes_[m->groupeRadio];
        if (!g) {
            g = new QActionGroup(this);
            // Drawn as radio items; the records decide which one is marked,
            // and may leave none marked.
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        g->addAction(a);
    }
    // The lambda keeps the pointer m, so the menu records must outlive this window's actions.
    connect(a, &QAction::triggered, this, [this, m] {
        hote_.Executer(m->surClic);
    });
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
    // A separator is in neither table, so it falls through both tests untouched.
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
        // Qt flips the mark of a checkable item when it is clicked; this puts back what the record
        // says. An item losing its mark stays checkable for this pass, so that the change is
        // drawn, and becomes plain at the next one.
        a->setChecked(m->checked);
    }
}

void TfrmQuarvel::Rafraichir() {
    const QString titre = QString::fromStdString(f_.caption);
    if (windowTitle() != titre) setWindowTitle(titre);
    // The handful window disables the main window as a whole, menus included.
    if (isEnabled() != f_.enabled) setEnabled(f_.enabled);
    // Never smaller than the design laid out on it; the layout stays as it
    // was scaled at start-up.
    const QSize minimum(f_.geometrie.largeur, f_.geometrie.hauteur);
    if (!minimum.isEmpty() && surface_->minimumSize() != minimum) surface_->setMinimumSize(minimum);
    surface_->Rafraichir();
    for (TMenuItem* m : f_.barreMenus) RafraichirMenu(m);
    // The record opens the window once; it is never hidden by it.
    if (f_.visible && !visibleRendu_) {
        visibleRendu_ = true;
        if (!isVisible()) {
            if (f_.maximise)
                MontrerMaximisee(*this);
            else
                show();
        }
        activateWindow();
    }
    // Tested after the opening above, so a record that starts in full screen is opened and then
    // switched in the same pass. Leaving full screen returns to the maximised or normal state the
    // record asks for.
    if (visibleRendu_ && f_.pleinEcran != pleinEcranRendu_) {
        pleinEcranRendu_ = f_.pleinEcran;
        if (f_.pleinEcran)
            showFullScreen();
        else if (f_.maximise)
            MontrerMaximisee(*this);
        else
            showNormal();
    }
    // A counter, not a flag: any change since the last pass raises the window, and several
    // requests between two passes raise it once.
    if (f_.activations != activations_) {
        activations_ = f_.activations;
        raise();
        activateWindow();
    }
    surface_->RafraichirFocus(this);
}

// Closed by the window manager: the record says what that does.
void TfrmQuarvel::closeEvent(QCloseEvent* e) {
    // The handler runs first but has no veto, because the base class then accepts the event.
    if (f_.surFermeture) hote_.Executer(f_.surFermeture);
    QMainWindow::closeEvent(e);
}

void TfrmQuarvel::keyPressEvent(QKeyEvent* e) {
    if (TransmettreTouche(hote_, f_, e)) return;
    QMainWindow::keyPressEvent(e);
}

bool TfrmQuarvel::focusNextPrevChild(bool suivant) {
    // Returning false keeps Qt from using Tab to move the focus, so the key reaches keyPressEvent
    // and the record's own key handler.
    return f_.FormKeyDown ? false : QMainWindow::focusNextPrevChild(suivant);
}

}  // namespace quarvel::qt
