#include "ui/qt/fenetre_quarvel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionButton>

#include "game/contexte.h"
#include "game/demarrage.h"
#include "ui/qt/couleurs.h"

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

QFont Police(const TControle& c) {
    QFont f(QString::fromStdString(c.police));
    f.setPixelSize(std::max(1, c.taillePolice));
    f.setBold(c.gras);
    return f;
}

void DessinerBiseau(QPainter& p, const QRect& r, int biseau) {
    if (biseau == 0) return;
    const QColor clair(255, 255, 255, 200), sombre(0, 0, 0, 110);
    auto cadre = [&](QRect q, bool creux) {
        p.setPen(creux ? sombre : clair);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(creux ? clair : sombre);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    const QRect q = r.adjusted(0, 0, -1, -1);
    cadre(q, biseau >= 2);
    if (biseau == 3) cadre(q.adjusted(1, 1, -1, -1), true);
}

}  // namespace

WidgetControle::WidgetControle(HoteControles& fenetre, TControle& c, QWidget* parent)
    : QWidget(parent), fenetre_(fenetre), c_(c) {
    setObjectName(QString::fromStdString(c.nom));
    if (c.genre == TGenre::Ellipse || c.genre == TGenre::Image) setAttribute(Qt::WA_TranslucentBackground);
}

void WidgetControle::Rafraichir() {
    const TRect& g = c_.geometrie;
    QRect r(g.gauche, g.haut, g.largeur, g.hauteur);
    if (c_.alignBas && parentWidget()) {
        const QRect p = parentWidget()->rect();
        r = QRect(0, p.height() - g.hauteur, p.width(), g.hauteur);
    }
    if (geometry() != r) setGeometry(r);
    const Qt::CursorShape curseur = VersCurseur(c_.curseur);
    if (cursor().shape() != curseur) setCursor(curseur);
    const QString hint = QString::fromStdString(c_.hint);
    if (toolTip() != hint) setToolTip(hint);
    if (isVisibleTo(parentWidget()) != c_.visible) setVisible(c_.visible);
    // Every input refreshes every control: only those whose look changed
    // are painted again (a moved or resized one repaints by itself).
    const Apparence apparence{c_.caption, c_.image,  c_.couleur, c_.couleurTexte, c_.police,
                              c_.taillePolice, c_.gras, c_.enabled, c_.presse, c_.biseau};
    if (apparence != apparence_) {
        apparence_ = apparence;
        update();
    }
}

void WidgetControle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QString texte = QString::fromStdString(c_.caption);
    auto dessinerTexte = [&](QColor defaut) {
        if (texte.isEmpty()) return;
        p.setFont(Police(c_));
        p.setPen(c_.couleurTexte == SANS_COULEUR ? defaut : VersQColor(c_.couleurTexte));
        int drapeaux = c_.aGauche ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        if (c_.retourALaLigne) drapeaux |= Qt::TextWordWrap;
        p.drawText(r.adjusted(2, 1, -2, -1), drapeaux, texte);
    };
    switch (c_.genre) {
        case TGenre::Ellipse: {
            p.setRenderHint(QPainter::Antialiasing);
            const QColor fond = VersQColor(c_.couleur);
            QRadialGradient degrade(QRectF(r).center(), r.width() * 0.6);
            degrade.setColorAt(0, fond.lighter(118));
            degrade.setColorAt(1, fond.darker(115));
            p.setBrush(degrade);
            p.setPen(QPen(fond.darker(160), 2));
            p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
            break;
        }
        case TGenre::Rectangle:
            p.fillRect(r, VersQColor(c_.couleur));
            break;
        case TGenre::Image: {
            const qreal dpr = devicePixelRatioF();
            const QPixmap& image = fenetre_.images().Image(QString::fromStdString(c_.image),
                                                           QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
            p.drawPixmap(r, image);
            break;
        }
        case TGenre::Bouton: {
            QStyleOptionButton o;
            o.initFrom(this);
            o.rect = r;
            o.state |= appuye_ ? QStyle::State_Sunken : QStyle::State_Raised;
            if (!c_.enabled) o.state &= ~QStyle::State_Enabled;
            style()->drawControl(QStyle::CE_PushButtonBevel, &o, &p, this);
            dessinerTexte(c_.enabled ? palette().buttonText().color() : palette().color(QPalette::Disabled, QPalette::ButtonText));
            if (hasFocus()) {
                // The dotted frame of the button that Enter presses.
                p.setPen(QPen(palette().buttonText().color(), 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(3, 3, -4, -4));
            }
            break;
        }
        case TGenre::BoutonOutil: {
            if (c_.presse || appuye_) {
                p.fillRect(r, QColor(0, 0, 0, 30));
                DessinerBiseau(p, r, 2);
            }
            if (!c_.image.empty()) {
                const qreal dpr = devicePixelRatioF();
                const int cote = std::min(r.width(), r.height()) - 4;
                const QPixmap& image = fenetre_.images().Image(QString::fromStdString(c_.image),
                                                               QSize(qRound(cote * dpr), qRound(cote * dpr)));
                if (!c_.enabled) p.setOpacity(0.35);
                p.drawPixmap(QRect(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote), image);
                p.setOpacity(1);
            }
            dessinerTexte(Qt::black);
            break;
        }
        case TGenre::Groupe: {
            // An etched frame: a dark line with a light one inside it.
            const QRect cadre = r.adjusted(0, 6, -2, -2);
            p.setBrush(Qt::NoBrush);
            p.setPen(QColor(0, 0, 0, 110));
            p.drawRect(cadre);
            p.setPen(QColor(255, 255, 255, 170));
            p.drawRect(cadre.translated(1, 1));
            if (!texte.isEmpty()) {
                p.setFont(Police(c_));
                p.setPen(Qt::black);
                p.drawText(r.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignTop, texte);
            }
            break;
        }
        case TGenre::Panel:
        case TGenre::Label:
            if (c_.couleur != SANS_COULEUR) p.fillRect(r, VersQColor(c_.couleur));
            DessinerBiseau(p, r, c_.biseau);
            dessinerTexte(Qt::black);
            break;
    }
}

void WidgetControle::mousePressEvent(QMouseEvent* e) {
    // A disabled control lets the click through to what lies below, as the
    // table does for a disabled card.
    if (!c_.enabled || (!c_.surClic && !c_.surEnfoncer)) {
        e->ignore();
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    appuye_ = true;
    update();
    if (c_.surEnfoncer) fenetre_.Executer([&] { c_.surEnfoncer(fenetre_.jeu()); });
}

void WidgetControle::mouseReleaseEvent(QMouseEvent* e) {
    if (!c_.enabled || (!c_.surClic && !c_.surEnfoncer)) {
        e->ignore();
        return;
    }
    const bool clic = appuye_ && rect().contains(e->position().toPoint());
    appuye_ = false;
    update();
    if (clic && c_.surClic) fenetre_.Executer([&] { c_.surClic(fenetre_.jeu()); });
}

void WidgetControle::keyPressEvent(QKeyEvent* e) {
    // A button that holds the focus is pressed by Enter or the space bar.
    const int k = e->key();
    const bool touche = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (c_.genre != TGenre::Bouton || !c_.enabled || !c_.surClic || !touche || e->isAutoRepeat()) {
        e->ignore();
        return;
    }
    fenetre_.Executer([&] { c_.surClic(fenetre_.jeu()); });
}

TfrmQuarvel::TfrmQuarvel(TJeu& jeu, QWidget* parent) : QMainWindow(parent), jeu_(jeu) {
    setObjectName("frmQuarvel");
    fond_ = new QWidget(this);
    fond_->setObjectName("fond");
    fond_->setAutoFillBackground(true);
    fond_->installEventFilter(this);
    setCentralWidget(fond_);
    setFocusPolicy(Qt::StrongFocus);

    for (TControle* c : jeu.fenetre.controles) {
        QWidget* parentWidget = c->parent ? static_cast<QWidget*>(parNom_.value(QString::fromStdString(c->parent->nom)))
                                          : fond_;
        auto* w = new WidgetControle(*this, *c, parentWidget);
        w->hide();
        widgets_.push_back(w);
        parNom_.insert(QString::fromStdString(c->nom), w);
    }
    CreerMenus();
    for (TMinuterie* m : jeu.fenetre.minuteries) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromStdString(m->nom));
        connect(t, &QTimer::timeout, this, [this, m] {
            if (m->surTick) Executer([&] { m->surTick(jeu_); });
        });
        minuteries_.push_back({m, t, m->armements});
    }
}

TfrmQuarvel::~TfrmQuarvel() = default;

WidgetControle* TfrmQuarvel::Widget(const QString& nom) const { return parNom_.value(nom); }

void TfrmQuarvel::CreerMenus() {
    for (TMenuItem* m : jeu_.fenetre.barreMenus) {
        if (m->enfants.empty()) {
            QAction* a = CreerAction(m, nullptr);
            menuBar()->addAction(a);
            addAction(a);   // keeps its shortcut alive from the menu bar
        } else {
            QMenu* menu = menuBar()->addMenu(QString());
            menus_.insert(m, menu);
            for (TMenuItem* e : m->enfants) CreerAction(e, menu);
        }
    }
}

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
        auto*& g = groupes_[m->groupeRadio];
        if (!g) {
            g = new QActionGroup(this);
            // Drawn as radio items; the records decide which one is marked,
            // and may leave none marked.
            g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        g->addAction(a);
    }
    connect(a, &QAction::triggered, this, [this, m] {
        if (m->surClic) Executer([&] { m->surClic(jeu_); });
        else Rafraichir();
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
        a->setChecked(m->checked);
    }
}

void TfrmQuarvel::Rafraichir() {
    auto& f = jeu_.fenetre;
    setWindowTitle(QString::fromStdString(f.caption));
    QPalette pal = fond_->palette();
    pal.setColor(QPalette::Window, VersQColor(f.couleur));
    fond_->setPalette(pal);
    for (WidgetControle* w : widgets_) w->Rafraichir();
    for (TMenuItem* m : f.barreMenus) RafraichirMenu(m);
    RafraichirFocus();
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

void TfrmQuarvel::RafraichirFocus() {
    const TControle* cible = jeu_.fenetre.focus;
    WidgetControle* w = cible ? parNom_.value(QString::fromStdString(cible->nom)) : nullptr;
    if (w && w->isVisible()) {
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
    } else if (qobject_cast<WidgetControle*>(focusWidget())) {
        // The control that had the focus is gone: keys go back to the window.
        setFocus(Qt::OtherFocusReason);
    }
}

void TfrmQuarvel::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() < 128 && jeu_.fenetre.FormKeyPress) {
        const char c = static_cast<char>(t[0].unicode());
        Executer([&] { jeu_.fenetre.FormKeyPress(jeu_, c); });
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TfrmQuarvel::closeEvent(QCloseEvent* e) {
    FermerFenetrePrincipale(jeu_);
    QMainWindow::closeEvent(e);
}

bool TfrmQuarvel::eventFilter(QObject* o, QEvent* e) {
    if (o == fond_) {
        if (e->type() == QEvent::MouseButtonPress) return true;
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton && jeu_.fenetre.FormClick)
                Executer([&] { jeu_.fenetre.FormClick(jeu_); });
            return true;
        }
        if (e->type() == QEvent::Resize) Rafraichir();
    }
    return QMainWindow::eventFilter(o, e);
}

}  // namespace quarvel::qt
