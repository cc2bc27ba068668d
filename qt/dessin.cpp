#include "qt/dessin.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "qt/couleurs_qt.h"
#include "qt/graphique.h"
#include "qt/images.h"
#include "ui/controles.h"
#include "ui/couleurs.h"

namespace quarvel::qt {

namespace {

QFont Police(const TControle& c) {
    QFont f(QString::fromStdString(c.police));
    f.setPixelSize(std::max(1, c.taillePolice));
    f.setBold(c.gras);
    return f;
}

void DessinerBiseau(QPainter& p, const QRect& r, TBiseau biseau) {
    if (biseau == TBiseau::Aucun) return;
    auto cadre = [&](QRect q, bool creux) {
        p.setPen(creux ? kOmbre : kLumiere);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(creux ? kLumiere : kOmbre);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    };
    const QRect q = r.adjusted(0, 0, -1, -1);
    cadre(q, biseau != TBiseau::Releve);
    if (biseau == TBiseau::DoubleCreux) cadre(q.adjusted(1, 1, -1, -1), true);
}

// Expert's advice on a card: a gold star with a dark edge low in its left
// third, the part of a card that the next one in a row leaves in view, and
// a gold line round it; neither a raise nor the keyboard's blue frame.
void DessinerConseil(QPainter& p, const QRect& r) {
    const QColor or_(0xE8, 0xA8, 0x00), bord(0x5A, 0x3A, 0x00);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double e = std::max(2.0, r.width() / 30.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(or_, e));
    p.drawRoundedRect(QRectF(r).adjusted(e / 2, e / 2, -e / 2, -e / 2), 2 * e, 2 * e);
    const double rayon = r.width() * 0.13;
    const QPointF centre(r.left() + r.width() / 6.0, r.top() + r.height() * 0.72);
    QPolygonF etoile;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, l = i % 2 == 0 ? rayon : rayon * 0.45;
        etoile << centre + QPointF(l * std::cos(a), l * std::sin(a));
    }
    p.setBrush(or_);
    p.setPen(QPen(bord, std::max(1.0, rayon / 6)));
    p.drawPolygon(etoile);
    p.restore();
}

// The keyboard's mark: a thick frame in the info bar's blue with a white
// line inside, seen on any card.
void DessinerMarque(QPainter& p, const QRect& r) {
    const int e = std::max(4, r.width() / 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(VersQColor(BLEU), e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(r).adjusted(e / 2.0, e / 2.0, -e / 2.0, -e / 2.0));
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r.adjusted(e, e, -e - 1, -e - 1));
}

// Shown on the window: the control and every parent of it visible.
bool Montre(const TControle& c) {
    for (const TControle* x = &c; x; x = x->parent)
        if (!x->visible) return false;
    return true;
}

// Where the control lies in the window, and the part of it its parents
// leave in view, as the widgets inside one another clip it.
void Placer(const TFenetre& f, const TControle& c, QRect& place, QRect& vue) {
    place = VersQRect(c.geometrie);
    vue = place;
    if (c.alignBas)
        place = vue = QRect(0, f.geometrie.hauteur - c.geometrie.hauteur, f.geometrie.largeur, c.geometrie.hauteur);
    for (const TControle* x = c.parent; x; x = x->parent) {
        const QRect parent = VersQRect(x->geometrie);
        place.translate(parent.topLeft());
        vue = vue.translated(parent.topLeft()).intersected(parent);
    }
}

}  // namespace

QRect VersQRect(const TRect& g) { return QRect(g.gauche, g.haut, g.largeur, g.hauteur); }

void DessinerControle(QPainter& p, const TControle& c, const QRect& r, const TDessin& d) {
    const QPalette palette = d.widget ? d.widget->palette() : QApplication::palette();
    const QString texte = QString::fromStdString(c.caption);
    auto dessinerTexte = [&](QColor defaut) {
        if (texte.isEmpty()) return;
        p.setFont(Police(c));
        p.setPen(c.couleurTexte == SANS_COULEUR ? defaut : VersQColor(c.couleurTexte));
        int drapeaux = c.aGauche ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
        if (c.retourALaLigne) drapeaux |= Qt::TextWordWrap;
        p.drawText(r.adjusted(2, 1, -2, -1), drapeaux, texte);
    };
    const QString image = QString::fromStdString(c.image);
    // A symbol drawn as a picture, centred, in place of a symbol font;
    // greyed on a disabled control.
    auto dessinerSymbole = [&](int marge, int decalage) {
        if (image.isEmpty()) return;
        const int cote = std::min(r.width(), r.height()) - marge;
        // Centred on whole pixels.
        const int gauche = r.center().x() - cote / 2 + decalage, haut = r.center().y() - cote / 2 + decalage;
        if (!c.enabled) p.setOpacity(0.35);
        d.image(p, image, QRectF(gauche, haut, cote, cote));
        p.setOpacity(1);
    };
    auto dessinerFocus = [&](const QColor& couleur) {
        if (!d.focus) return;
        p.setPen(QPen(couleur, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    };
    switch (c.genre) {
        case TGenre::Ellipse: {
            p.setRenderHint(QPainter::Antialiasing);
            const QColor fond = VersQColor(c.couleur);
            QRadialGradient degrade(QRectF(r).center(), r.width() * 0.6);
            degrade.setColorAt(0, fond.lighter(118));
            degrade.setColorAt(1, fond.darker(115));
            p.setBrush(degrade);
            p.setPen(QPen(fond.darker(160), 2));
            p.drawEllipse(QRectF(r).adjusted(1, 1, -1, -1));
            break;
        }
        case TGenre::Rectangle: p.fillRect(r, VersQColor(c.couleur)); break;
        case TGenre::Cadre: {
            const int e = std::max(1, c.epaisseurBord);
            const QColor bord = VersQColor(c.couleurBord == SANS_COULEUR ? 0 : c.couleurBord);
            p.fillRect(QRect(r.left(), r.top(), r.width(), e), bord);
            p.fillRect(QRect(r.left(), r.bottom() + 1 - e, r.width(), e), bord);
            p.fillRect(QRect(r.left(), r.top(), e, r.height()), bord);
            p.fillRect(QRect(r.right() + 1 - e, r.top(), e, r.height()), bord);
            break;
        }
        case TGenre::Image: {
            if (c.imageNaturelle) {
                const QSize naturelle = d.images ? d.images->TailleNaturelle(image) : QSize();
                if (!naturelle.isEmpty()) d.image(p, image, QRectF(r.topLeft(), naturelle));
            } else if (!image.isEmpty()) {
                d.image(p, image, r);
            }
            if (c.conseil) DessinerConseil(p, r);
            if (c.marque) DessinerMarque(p, r);
            break;
        }
        case TGenre::Bouton: {
            QStyleOptionButton o;
            if (d.widget) o.initFrom(d.widget);
            else o.palette = palette;
            o.rect = r;
            o.state |= d.appuye ? QStyle::State_Sunken : QStyle::State_Raised;
            if (!c.enabled) o.state &= ~QStyle::State_Enabled;
            (d.widget ? d.widget->style() : QApplication::style())
                ->drawControl(QStyle::CE_PushButtonBevel, &o, &p, d.widget);
            // Pushed down by a pixel, as a button's face is.
            dessinerSymbole(8, 1);
            dessinerTexte(c.enabled ? palette.buttonText().color()
                                    : palette.color(QPalette::Disabled, QPalette::ButtonText));
            // The dotted frame of the button that Enter presses.
            dessinerFocus(palette.buttonText().color());
            break;
        }
        case TGenre::BoutonOutil: {
            if (c.presse || d.appuye) {
                p.fillRect(r, kTeinteEnfoncee);
                DessinerBiseau(p, r, TBiseau::Creux);
            }
            dessinerSymbole(4, 0);
            dessinerTexte(Qt::black);
            if (d.focus) {
                p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r.adjusted(1, 1, -2, -2));
            }
            break;
        }
        case TGenre::Groupe: {
            // An etched frame: a dark line with a light one inside it.
            const QRect cadre = r.adjusted(0, 6, -2, -2);
            p.setBrush(Qt::NoBrush);
            p.setPen(kOmbre);
            p.drawRect(cadre);
            p.setPen(kReflet);
            p.drawRect(cadre.translated(1, 1));
            if (!texte.isEmpty()) {
                p.setFont(Police(c));
                p.setPen(Qt::black);
                p.drawText(r.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignTop, texte);
            }
            break;
        }
        case TGenre::Courbe: DessinerCourbe(p, r, c); break;
        case TGenre::Panel:
        case TGenre::Label:
            if (c.couleur != SANS_COULEUR) p.fillRect(r, VersQColor(c.couleur));
            DessinerBiseau(p, r, c.biseau);
            dessinerTexte(Qt::black);
            // A panel that acts as a button (the handful offer) shows the focus too.
            dessinerFocus(Qt::black);
            break;
    }
}

bool Imprimable(const TControle& c) { return c.genre != TGenre::Bouton && c.genre != TGenre::BoutonOutil; }

QRect ZoneContenu(const TFenetre& f) {
    const QRect fenetre(0, 0, f.geometrie.largeur, f.geometrie.hauteur);
    QRect zone;
    for (const TControle* c : f.controles) {
        if (!Montre(*c) || !Imprimable(*c)) continue;
        QRect place, vue;
        Placer(f, *c, place, vue);
        zone |= vue;
    }
    zone &= fenetre;
    if (zone.isEmpty()) return fenetre;
    // As wide a margin as the window leaves on its nearest side, within it.
    const int marge = std::min(zone.left(), zone.top());
    return zone.adjusted(-marge, -marge, marge, marge) & fenetre;
}

void DessinerContenu(QPainter& p, const TFenetre& f, ChargeurImages& images) {
    TDessin d;
    d.images = &images;
    d.image = [&images](QPainter& q, const QString& nom, const QRectF& cible) { images.Rendre(q, nom, cible); };
    // 1. The window's background.
    const QRect fenetre(0, 0, f.geometrie.largeur, f.geometrie.hauteur);
    if (f.couleur != SANS_COULEUR) p.fillRect(fenetre, VersQColor(f.couleur));
    // 2. Every control shown but the buttons, parents first, within them.
    for (const TControle* c : f.controles) {
        if (!Montre(*c) || !Imprimable(*c)) continue;
        QRect place, vue;
        Placer(f, *c, place, vue);
        if (vue.isEmpty()) continue;
        p.save();
        p.setClipRect(vue, Qt::IntersectClip);
        p.translate(place.topLeft());
        DessinerControle(p, *c, QRect(QPoint(0, 0), place.size()), d);
        p.restore();
    }
}

}  // namespace quarvel::qt
