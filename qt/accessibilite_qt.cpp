/*
 * Gives assistive technology a role, a name and a press action for the game's controls. Once the
 * factory is installed, Qt calls it to wrap a control's widget on demand. Names take a separate
 * path: a refresh compares, stores and announces them on the widget itself.
 */
#include "qt/accessibilite_qt.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>

#include "partie/fenetres/accessibilite_partie.h"
#include "qt/hote.h"
#include "ui/noms_accessibles.h"

namespace quarvel::qt {

namespace {

QAccessible::Role VersRole(TRoleAccessible r) {
    switch (r) {
        case TRoleAccessible::Bouton: return QAccessible::Button;
        case TRoleAccessible::Image: return QAccessible::Graphic;
        case TRoleAccessible::Panneau: return QAccessible::Pane;
        case TRoleAccessible::Groupe: return QAccessible::Grouping;
        case TRoleAccessible::BarreEtat: return QAccessible::StatusBar;
        case TRoleAccessible::Graphique: return QAccessible::Chart;
        case TRoleAccessible::Texte: break;
    }
    // Texte breaks out of the switch to land here, as would a value outside the listed ones.
    return QAccessible::StaticText;
}

// A control: its role from the core, its name as last refreshed; a button
// is pressed as a click of the mouse would press it, through the host.
class ControleAccessible final : public QAccessibleWidget {
public:
    explicit ControleAccessible(WidgetControle* w) : QAccessibleWidget(w, VersRole(RoleAccessible(w->controle()))) {}
    QStringList actionNames() const override {
        QStringList noms = QAccessibleWidget::actionNames();
        // Press goes first in the list, and a disabled button does not offer it.
        if (role() == QAccessible::Button && widget()->isEnabled()) noms.prepend(pressAction());
        return noms;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QWidget* w = widget();
        const QPointF centre = QRectF(w->rect()).center();
        const QPointF global = w->mapToGlobal(centre);
        // Left is among the held buttons on the press but no longer on the release, as in a real
        // click. sendEvent delivers synchronously, so both events can live on the stack.
        QMouseEvent appui(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &relache);
    }
};

// A single slot: a later ObserverAnnonces replaces the observer, and null turns it off.
void (*observateur_)(QWidget&, const QString&) = nullptr;

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet) {
    // Null for another class lets Qt go on looking for an interface elsewhere.
    if (classe != QLatin1String(WidgetControle::staticMetaObject.className())) return nullptr;
    auto* w = qobject_cast<WidgetControle*>(objet);
    return w ? new ControleAccessible(w) : nullptr;
}

}  // namespace

void InstallerAccessibilite() {
    static bool installee = false;
    if (installee) return;
    installee = true;
    QAccessible::installFactory(Fabrique);
}

void RafraichirAccessibilite(QWidget& w, const INomsAccessibles& noms, const TFenetre& f, const TControle& c) {
    const QString nom = QString::fromStdString(noms.NomAccessible(f, c));
    // An unchanged name stops here, so repeated refreshes neither announce anything nor reach the
    // observer.
    if (w.accessibleName() == nom) return;
    w.setAccessibleName(nom);
    // Qt 6.4 does not tell it itself: a screen reader hears the new text
    // of the information bar, and the card that took a card's place.
    QAccessibleEvent e(&w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
    if (observateur_) observateur_(w, nom);
}

void ObserverAnnonces(void (*observateur)(QWidget&, const QString&)) { observateur_ = observateur; }

}  // namespace quarvel::qt
