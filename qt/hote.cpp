#include "qt/hote.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "qt/accessibilite_qt.h"
#include "qt/couleurs_qt.h"
#include "qt/dessin.h"
#include "ui/controles.h"
#include "ui/couleurs.h"
#include "ui/glissements.h"
#include "ui/textes.h"

namespace quarvel::qt {

namespace {

Qt::CursorShape VersCurseur(TCurseur c) {
    switch (c) {
        case TCurseur::Main: return Qt::PointingHandCursor;
        case TCurseur::NonAutorise: return Qt::ForbiddenCursor;
        case TCurseur::Sablier: return Qt::WaitCursor;
        default: return Qt::ArrowCursor;
    }
}

// A window's background in the record's colour, left alone without one.
void PoserFond(QWidget& w, std::int64_t couleur) {
    if (couleur == SANS_COULEUR) return;
    const QColor fond = VersQColor(couleur);
    if (w.palette().color(QPalette::Window) == fond) return;
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, fond);
    w.setPalette(pal);
}

}  // namespace

// ---------------------------------------------------------------- Hote

void Hote::Executer(const std::function<void()>& f) {
    // Nothing reaches the core under the handler waiting for a box.
    if (BoiteOuverte()) return;
    if (f) f();
    Rafraichir();
}

void Hote::Rafraichir() {
    // A window made visible by the handler may open another event loop
    // (a box): copy the list first.
    const std::vector<FenetreRendue*> fenetres = fenetres_;
    for (FenetreRendue* f : fenetres) {
        if (f->etat().visible || f->widget()->isVisible()) f->Rafraichir();
        else f->surface()->RafraichirMinuteries();
    }
}

void Hote::Retirer(FenetreRendue* f) {
    fenetres_.erase(std::remove(fenetres_.begin(), fenetres_.end(), f), fenetres_.end());
}

FenetreRendue* Hote::Fenetre(const TFenetre& etat) const {
    for (FenetreRendue* f : fenetres_)
        if (&f->etat() == &etat) return f;
    return nullptr;
}

bool ToucheVersCaractere(const QKeyEvent* e, char& c) {
    const QString t = e->text();
    if (t.size() != 1 || t[0].unicode() >= 128) return false;
    c = static_cast<char>(t[0].unicode());
    return true;
}

namespace {
bool VersTouche(const QKeyEvent* e, TTouche& t) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    switch (e->key()) {
        case Qt::Key_Left: t = TTouche::Gauche; return true;
        case Qt::Key_Right: t = TTouche::Droite; return true;
        case Qt::Key_Tab: t = e->modifiers() & Qt::ShiftModifier ? TTouche::TabArriere : TTouche::Tab; return true;
        case Qt::Key_Backtab: t = TTouche::TabArriere; return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: t = TTouche::Entree; return true;
        case Qt::Key_Space: t = TTouche::Espace; return true;
        case Qt::Key_F11: t = TTouche::F11; return true;
        case Qt::Key_Escape: t = TTouche::Echap; return true;
        case Qt::Key_Up: t = TTouche::Haut; return true;
        case Qt::Key_Down: t = TTouche::Bas; return true;
        case Qt::Key_PageUp: t = TTouche::PageHaut; return true;
        case Qt::Key_PageDown: t = TTouche::PageBas; return true;
        case Qt::Key_Home: t = TTouche::Debut; return true;
        case Qt::Key_End: t = TTouche::Fin; return true;
        default: return false;
    }
}
}  // namespace

bool TransmettreTouche(Hote& hote, TFenetre& etat, QKeyEvent* e) {
    TTouche t{};
    if (etat.FormKeyDown && VersTouche(e, t)) {
        // A held Enter plays or presses once, not once per repeat.
        if (e->isAutoRepeat() && (t == TTouche::Entree || t == TTouche::F11)) return true;
        bool prise = false;
        hote.Executer([&] { prise = etat.FormKeyDown(t); });
        if (prise) return true;
    }
    char c = 0;
    if (etat.FormKeyPress && ToucheVersCaractere(e, c)) {
        hote.Executer([&etat, c] { etat.FormKeyPress(c); });
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- SurfaceFenetre

SurfaceFenetre::SurfaceFenetre(Hote& hote, TFenetre& etat, QWidget* parent)
    : QWidget(parent), hote_(hote), etat_(etat) {
    setObjectName("fond");
    setAutoFillBackground(true);
    montre_.start();
    for (TControle* c : etat.controles) {
        QWidget* parentWidget =
            c->parent ? static_cast<QWidget*>(parNom_.value(QString::fromStdString(c->parent->nom))) : this;
        auto* w = new WidgetControle(hote, *this, etat, *c, parentWidget ? parentWidget : this);
        w->hide();
        widgets_.push_back(w);
        parNom_.insert(QString::fromStdString(c->nom), w);
    }
    for (TMinuterie* m : etat.minuteries) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromStdString(m->nom));
        connect(t, &QTimer::timeout, this, [this, m, t] {
            // A box opened inside a handler runs events before the windows
            // are refreshed: a timer its record has stopped must not tick,
            // and none ticks while the box is open; the refresh after the
            // handler starts it again.
            if (!m->actif || hote_.BoiteOuverte()) {
                t->stop();
                return;
            }
            hote_.Executer([m] {
                if (m->actif && m->surTick) m->surTick();
            });
        });
        minuteries_.push_back({m, t, m->armements});
    }
}

bool SurfaceFenetre::Molette(QWheelEvent* e) {
    if (!etat_.FormMouseWheel) return false;
    e->accept();
    molette_ += e->angleDelta().y();
    const int crans = molette_ / QWheelEvent::DefaultDeltasPerStep;
    molette_ -= crans * QWheelEvent::DefaultDeltasPerStep;
    if (crans != 0) hote_.Executer([this, crans] { etat_.FormMouseWheel(crans); });
    return true;
}

void SurfaceFenetre::wheelEvent(QWheelEvent* e) {
    if (!Molette(e)) QWidget::wheelEvent(e);
}

void SurfaceFenetre::Rafraichir() {
    PoserFond(*this, etat_.couleur);
    const Qt::CursorShape curseur = VersCurseur(etat_.curseur);
    if (cursor().shape() != curseur) setCursor(curseur);
    for (WidgetControle* w : widgets_) w->Rafraichir();
    RafraichirMinuteries();
}

void SurfaceFenetre::RafraichirMinuteries() {
    for (auto& m : minuteries_) {
        if (!m.etat->actif) {
            m.qt->stop();
        } else if (!m.qt->isActive() || m.armements != m.etat->armements) {
            m.qt->start(m.etat->intervalle);
        } else if (m.qt->interval() != m.etat->intervalle) {
            m.qt->setInterval(m.etat->intervalle);
        }
        m.armements = m.etat->armements;
    }
}

void SurfaceFenetre::RafraichirFocus(QWidget* repli) {
    const TControle* cible = etat_.focus;
    WidgetControle* w = cible ? parNom_.value(QString::fromStdString(cible->nom)) : nullptr;
    if (w && w->isVisible()) {
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
    } else if (qobject_cast<WidgetControle*>(window()->focusWidget())) {
        // The control that had the focus is gone: keys go back to the window.
        repli->setFocus(Qt::OtherFocusReason);
    }
}

void SurfaceFenetre::PoserScene(QSize taille) {
    if (taille == scene_) return;
    scene_ = taille;
    MettreAEchelle();
}

void SurfaceFenetre::MettreAEchelle() {
    // A window made smaller than its minimum (no window manager holds it)
    // cuts the surface: the scene fits the part left inside.
    const QSize vue =
        isWindow() ? size() : QRect(mapTo(window(), QPoint(0, 0)), size()).intersected(window()->rect()).size();
    double s = 1;
    if (!scene_.isEmpty() && !vue.isEmpty())
        s = std::min({1.0, double(vue.width()) / scene_.width(), double(vue.height()) / scene_.height()});
    // Laid out as it is whenever it fits, as at start-up.
    const int decalage =
        s < 1 ? std::max(0, (std::min(vue.width(), scene_.width()) - qRound(scene_.width() * s)) / 2) : 0;
    if (s == echelle_ && decalage == decalage_ && vue == vue_) return;
    echelle_ = s;
    decalage_ = decalage;
    vue_ = vue;
    for (WidgetControle* w : widgets_) w->Rafraichir();
}

QRect SurfaceFenetre::Placer(const TControle& c, const QWidget& parent) const { return Placer(c, c.geometrie, parent); }

QRect SurfaceFenetre::Placer(const TControle& c, const TRect& g, const QWidget& parent) const {
    const double s = echelle_;
    if (c.alignBas) {
        const int h = qRound(g.hauteur * s);
        const QSize p = &parent == this && vue_.isValid() ? vue_ : parent.size();
        return QRect(0, p.height() - h, p.width(), h);
    }
    // Edges rather than sizes, so that controls side by side stay so. What
    // lies on a bar stretched across the window moves with the scene.
    const int x = &parent == this || (c.parent && c.parent->alignBas) ? decalage_ : 0;
    const int gauche = qRound(g.gauche * s), haut = qRound(g.haut * s);
    return QRect(x + gauche, haut, qRound((g.gauche + g.largeur) * s) - gauche,
                 qRound((g.haut + g.hauteur) * s) - haut);
}

QPoint SurfaceFenetre::VersRecord(QPoint p) const {
    return QPoint(qRound((p.x() - decalage_) / echelle_), qRound(p.y() / echelle_));
}

void SurfaceFenetre::Animer() {
    if (!animation_) {
        animation_ = new QTimer(this);
        animation_->setObjectName("animation");
        animation_->setInterval(15);
        connect(animation_, &QTimer::timeout, this, [this] {
            bool encore = false;
            for (WidgetControle* w : widgets_) encore = w->AvancerGlissement() || encore;
            if (encore) return;
            animation_->stop();
            // Raised while they glided: the record's order again, later
            // controls above earlier ones.
            for (WidgetControle* w : widgets_) w->raise();
        });
    }
    if (!animation_->isActive()) animation_->start();
}

void SurfaceFenetre::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) appuye_ = true;
}

void SurfaceFenetre::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Only the release of a press made here, and never that of a double
    // click's second press: a double click is one click.
    const bool clic = appuye_;
    appuye_ = false;
    if (clic && etat_.FormClick) hote_.Executer(etat_.FormClick);
}

void SurfaceFenetre::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    appuye_ = false;
}

void SurfaceFenetre::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    MettreAEchelle();
    // Controls stretched along the bottom follow the new size.
    for (WidgetControle* w : widgets_) w->Rafraichir();
}

// ---------------------------------------------------------------- FenetreHote

template <class Base>
FenetreHote<Base>::FenetreHote(Hote& hote, TFenetre& etat, Qt::WindowFlags drapeaux, QWidget* parent)
    : Base(parent, drapeaux), hote_(hote), etat_(etat), surface_(new SurfaceFenetre(hote, etat, this)) {
    this->setObjectName(QString::fromStdString(etat.nom));
    this->setFocusPolicy(Qt::StrongFocus);
    hote.Inscrire(this);
}

template <class Base>
FenetreHote<Base>::FenetreHote(std::unique_ptr<Hote> propre, TFenetre& etat, Qt::WindowFlags drapeaux, QWidget* parent)
    : FenetreHote(*propre, etat, drapeaux, parent) {
    hotePropre_ = std::move(propre);
}

template <class Base> FenetreHote<Base>::~FenetreHote() { hote_.Retirer(this); }

template <class Base> void FenetreHote<Base>::Rafraichir() {
    // A window without a caption of its own (the borderless start-up window)
    // bears the product's: with none, the window system's older title
    // property (WM_NAME) would stay empty while the newer one falls back
    // on the application's name.
    const QString titre = QString::fromStdString(etat_.caption.empty() ? std::string(titreProduit) : etat_.caption);
    if (this->windowTitle() != titre) this->setWindowTitle(titre);
    // A disabled record takes the whole window out of reach, menus included.
    if (this->isEnabled() != etat_.enabled) this->setEnabled(etat_.enabled);
    if (FondSurCadre()) PoserFond(*this, etat_.couleur);
    RafraichirGeometrie();
    surface_->Rafraichir();
    // The record's visibility is applied when it changes, so that a window
    // shown or hidden by other means keeps its state until the record moves.
    if (etat_.visible != visibleRendu_) {
        visibleRendu_ = etat_.visible;
        if (etat_.visible) {
            if (!this->isVisible()) Montrer();
            Activer();
        } else {
            // The keys go back to the window they came from (a review
            // window opened from the history), or else to the window this
            // one belongs to, even where no window manager hands them on.
            const bool active = this->isActiveWindow();
            this->hide();
            QWidget* retour = ouvreur_ && ouvreur_->isVisible() ? ouvreur_.data()
                              : this->parentWidget()            ? this->parentWidget()->window()
                                                                : nullptr;
            if (active && retour) retour->activateWindow();
        }
    }
    RafraichirPropre();
    if (etat_.activations != activations_) {
        activations_ = etat_.activations;
        Activer();
    }
    surface_->RafraichirFocus(this);
}

template <class Base> void FenetreHote<Base>::Activer() {
    QWidget* avant = QApplication::activeWindow();
    if (avant && avant != this) ouvreur_ = avant;
    this->raise();
    this->activateWindow();
}

template <class Base> void FenetreHote<Base>::closeEvent(QCloseEvent* e) {
    // Closed by the window manager while shown.
    if (etat_.visible || this->isVisible()) {
        hote_.Executer([this] {
            if (etat_.surFermeture) etat_.surFermeture();
            else etat_.visible = false;
        });
    }
    e->accept();
}

template <class Base> void FenetreHote<Base>::keyPressEvent(QKeyEvent* e) {
    if (TransmettreTouche(hote_, etat_, e)) return;
    Base::keyPressEvent(e);
}

template <class Base> void FenetreHote<Base>::wheelEvent(QWheelEvent* e) {
    if (!surface_->Molette(e)) Base::wheelEvent(e);
}

template <class Base> bool FenetreHote<Base>::focusNextPrevChild(bool suivant) {
    return etat_.FormKeyDown ? false : Base::focusNextPrevChild(suivant);
}

template class FenetreHote<QWidget>;
template class FenetreHote<QMainWindow>;

// ---------------------------------------------------------------- TfrmFenetre

TfrmFenetre::TfrmFenetre(Hote& hote, TFenetre& etat, Qt::WindowFlags drapeaux, QWidget* parent)
    : FenetreHote<QWidget>(hote, etat, drapeaux ? drapeaux : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                           parent) {}

void TfrmFenetre::RafraichirGeometrie() {
    const QRect r = VersQRect(etat_.geometrie);
    if (r.isEmpty()) return;
    if (geometry() != r) setGeometry(r);
    if (surface_->geometry() != rect()) surface_->setGeometry(rect());
}

// ---------------------------------------------------------------- WidgetControle

WidgetControle::WidgetControle(Hote& hote, SurfaceFenetre& surface, TFenetre& fenetre, TControle& c, QWidget* parent)
    : QWidget(parent), hote_(hote), surface_(surface), fenetre_(fenetre), c_(c) {
    setObjectName(QString::fromStdString(c.nom));
    if (c.genre == TGenre::Ellipse || c.genre == TGenre::Image || c.genre == TGenre::Cadre)
        setAttribute(Qt::WA_TranslucentBackground);
    // A hollow frame lets clicks reach what it surrounds.
    if (c.genre == TGenre::Cadre) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WidgetControle::PoserGeometrie() {
    // Carried by the mouse, it stays where the mouse holds it.
    if (traine_) return;
    const TRect g = glisse_ ? PositionGlissement(c_, static_cast<int>(surface_.Maintenant() - debut_)) : c_.geometrie;
    const QRect r =
        parentWidget() ? surface_.Placer(c_, g, *parentWidget()) : QRect(g.gauche, g.haut, g.largeur, g.hauteur);
    // The size it was laid out at: across the whole window for a bar.
    logique_ = c_.alignBas ? QSize(qRound(r.width() / surface_.echelle()), g.hauteur) : QSize(g.largeur, g.hauteur);
    if (geometry() != r) setGeometry(r);
}

bool WidgetControle::AvancerGlissement() {
    if (!glisse_) return false;
    if (!c_.visible || surface_.Maintenant() - debut_ >= c_.glissement.duree) {
        glisse_ = false;
        if (c_.genre != TGenre::Cadre) setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    PoserGeometrie();
    return glisse_;
}

void WidgetControle::Rafraichir() {
    // A glide the record has started: drawn from where it comes, above the
    // others, and letting clicks through to what the record has below.
    if (c_.glissement.numero != glissementVu_) {
        glissementVu_ = c_.glissement.numero;
        if (c_.glissement.duree > 0 && c_.visible) {
            glisse_ = true;
            debut_ = surface_.Maintenant();
            raise();
            setAttribute(Qt::WA_TransparentForMouseEvents, true);
            surface_.Animer();
        }
    }
    PoserGeometrie();
    const Qt::CursorShape curseur = VersCurseur(c_.curseur);
    if (cursor().shape() != curseur) setCursor(curseur);
    const QString hint = QString::fromStdString(c_.hint);
    if (toolTip() != hint) setToolTip(hint);
    if (isVisibleTo(parentWidget()) != c_.visible) setVisible(c_.visible);
    RafraichirAccessibilite(*this, hote_.noms(), fenetre_, c_);
    // Every input refreshes every control: only those whose look changed
    // are painted again (a moved or resized one repaints by itself).
    const Apparence apparence{c_.caption,     c_.image,  c_.couleur,        c_.couleurTexte,
                              c_.couleurBord, c_.police, c_.taillePolice,   c_.gras,
                              c_.enabled,     c_.presse, c_.imageNaturelle, c_.marque,
                              c_.conseil,     c_.biseau, c_.epaisseurBord,  c_.points};
    if (apparence != apparence_) {
        apparence_ = apparence;
        update();
    }
}

void WidgetControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shrunk with its window: drawn as laid out, to scale.
    QRect r = rect();
    double sx = 1, sy = 1;
    if (!logique_.isEmpty() && !r.isEmpty() && logique_ != r.size()) {
        sx = double(r.width()) / logique_.width();
        sy = double(r.height()) / logique_.height();
        p.scale(sx, sy);
        r = QRect(QPoint(0, 0), logique_);
    }
    // The pictures from the cache, at the screen's own pixels.
    const qreal dpr = devicePixelRatioF();
    ChargeurImages& images = hote_.images();
    TDessin d;
    d.images = &images;
    d.widget = this;
    d.focus = hasFocus();
    d.appuye = appuye_;
    d.image = [&images, dpr, sx, sy](QPainter& q, const QString& nom, const QRectF& cible) {
        const QPixmap& image =
            images.Image(nom, QSize(qRound(cible.width() * dpr * sx), qRound(cible.height() * dpr * sy)));
        q.drawPixmap(cible, image, QRectF(image.rect()));
    };
    DessinerControle(p, c_, r, d);
}

bool WidgetControle::Cliquable() const { return c_.enabled && (c_.surClic || c_.surEnfoncer || c_.surDoubleClic); }

void WidgetControle::mousePressEvent(QMouseEvent* e) {
    if (!Cliquable()) {
        // Only a control made to let it through passes the click on to what
        // lies below (a disabled hand card, over the background); any other
        // inert or disabled control keeps it, so that it means nothing.
        if (!c_.enabled && c_.traversableInactif) e->ignore();
        else e->accept();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    appuye_ = true;
    prise_ = e->globalPosition().toPoint();
    depart_ = pos();
    update();
    if (c_.surEnfoncer) hote_.Executer(c_.surEnfoncer);
}

void WidgetControle::mouseMoveEvent(QMouseEvent* e) {
    // A card that may be dragged follows the mouse once it has moved a
    // drag's distance; short of it, the press is still a click's.
    if (!appuye_ || !c_.glissable || !c_.surDeposer || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint ecart = e->globalPosition().toPoint() - prise_;
    if (!traine_ && ecart.manhattanLength() < QApplication::startDragDistance()) return;
    if (!traine_) {
        traine_ = true;
        raise();
        setCursor(Qt::ClosedHandCursor);
    }
    move(depart_ + ecart);
}

void WidgetControle::mouseReleaseEvent(QMouseEvent* e) {
    // Let go after a drag: where it lies goes to the record, and it is no
    // click.
    if (traine_) {
        traine_ = false;
        appuye_ = false;
        const QPoint coin = surface_.VersRecord(mapTo(&surface_, QPoint(0, 0)));
        hote_.Executer([this, coin] {
            if (c_.surDeposer) c_.surDeposer(coin.x(), coin.y());
        });
        return;
    }
    if (!Cliquable()) {
        if (!c_.enabled && c_.traversableInactif) e->ignore();
        else e->accept();
        return;
    }
    const bool clic = appuye_ && rect().contains(e->position().toPoint());
    appuye_ = false;
    update();
    if (clic && c_.surClic) hote_.Executer(c_.surClic);
}

void WidgetControle::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click: the first click has acted, and
    // without a double-click handler this one does nothing, nor its release.
    if (!c_.surDoubleClic || !Cliquable() || e->button() != Qt::LeftButton) {
        if (!Cliquable() && !c_.enabled && c_.traversableInactif) e->ignore();
        else e->accept();
        appuye_ = false;
        return;
    }
    hote_.Executer(c_.surDoubleClic);
}

void WidgetControle::wheelEvent(QWheelEvent* e) {
    // The window's, over whichever of its controls.
    if (!surface_.Molette(e)) QWidget::wheelEvent(e);
}

void WidgetControle::hideEvent(QHideEvent* e) {
    // Hidden under the mouse (a new deal by a key): the drag is over.
    if (traine_) {
        traine_ = false;
        appuye_ = false;
        PoserGeometrie();
    }
    QWidget::hideEvent(e);
}

void WidgetControle::keyPressEvent(QKeyEvent* e) {
    // A window with keys of its own takes them all, the focused button's too.
    if (fenetre_.FormKeyDown) {
        e->ignore();
        return;
    }
    // A button that holds the focus is pressed by Enter or the space bar.
    const int k = e->key();
    const bool touche = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (c_.genre != TGenre::Bouton || !c_.enabled || !c_.surClic || !touche || e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    hote_.Executer(c_.surClic);
}

}  // namespace quarvel::qt
