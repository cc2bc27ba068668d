// How the host renders a record and hands its input on, control by control:
// the keys it maps to the game's own, the cursors, bevels and fills, the
// places of controls and bars, the timers' intervals, the window's title,
// and which presses make a click.
#include <QtTest>

#include <QKeyEvent>
#include <QTimer>
#include <string>
#include <vector>

#include "qt/fenetres.h"
#include "qt/hote.h"
#include "ui/controles.h"
#include "ui/noms_accessibles.h"
#include "ui/textes.h"

using namespace quarvel;

namespace {

class NomsSimples final : public INomsAccessibles {
public:
    std::string NomAccessible(const TFenetre&, const TControle& c) const override { return c.nom; }
};

// A window record of a few controls, each of its own kind.
struct TBanc : TFenetre {
    TControle Panneau, Leve, Creux, DeuxFois, Rectangle, Ovale, Outil, Bouton, Barre, Inerte;
    TMinuterie Minuterie;
    TBanc() {
        nom = "frmBanc";
        couleur = 0x00808080;
        geometrie = {50, 50, 400, 300};
        auto declarer = [this](TControle& c, const char* n, TGenre g, TRect r) -> TControle& {
            DeclarerControle(controles, c, n, g, {}, nullptr).geometrie = r;
            c.visible = true;
            return c;
        };
        declarer(Panneau, "Panneau", TGenre::Panel, {10, 10, 60, 40}).couleur = 0x00804000;
        declarer(Leve, "Leve", TGenre::Panel, {80, 10, 60, 40}).couleur = 0x00808080;
        Leve.biseau = TBiseau::Releve;
        declarer(Creux, "Creux", TGenre::Panel, {150, 10, 60, 40}).couleur = 0x00808080;
        Creux.biseau = TBiseau::Creux;
        declarer(DeuxFois, "DeuxFois", TGenre::Panel, {220, 10, 60, 40}).couleur = 0x00808080;
        DeuxFois.biseau = TBiseau::DoubleCreux;
        declarer(Rectangle, "Rectangle", TGenre::Rectangle, {10, 60, 60, 40}).couleur = 0x000000FF;
        declarer(Ovale, "Ovale", TGenre::Ellipse, {80, 60, 60, 40}).couleur = 0x0000FF00;
        declarer(Outil, "Outil", TGenre::BoutonOutil, {150, 60, 30, 30});
        declarer(Bouton, "Bouton", TGenre::Bouton, {10, 110, 80, 30}).caption = "OK";
        declarer(Barre, "Barre", TGenre::Panel, {0, 0, 400, 28}).alignBas = true;
        Barre.couleur = 0x00C0C0C0;
        declarer(Inerte, "Inerte", TGenre::Panel, {100, 110, 60, 30}).couleur = 0x00404040;
        Minuterie.nom = "Minuterie";
        Minuterie.intervalle = 50;
        minuteries = {&Minuterie};
    }
};

struct Rendu {
    NomsSimples noms;
    qt::Hote hote{noms};
    TBanc etat;
    qt::TfrmFenetre fenetre{hote, etat};
    Rendu() {
        etat.visible = true;
        hote.Rafraichir();
    }
    QWidget* W(const char* nom) { return fenetre.Widget(nom); }
    QImage Image(const char* nom) { return W(nom)->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

int Luminance(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

}  // namespace

class TestRendu : public QObject {
    Q_OBJECT
private slots:
    void touchesDuJeu();
    void curseurs();
    void biseauxEtFonds();
    void formesEtBoutonEnfonce();
    void placesEtBarreDuBas();
    void visibiliteEtatEtBulle();
    void intervalleDeLaMinuterie();
    void titreDeLaFenetre();
    void quelsAppuisFontUnClic();
};

// Each key the game knows reaches it as its own; a key with Control does not;
// a held Enter acts once; a character the game leaves goes on as a character.
void TestRendu::touchesDuJeu() {
    Rendu r;
    std::vector<TTouche> recues;
    std::string caracteres;
    bool prendre = true;
    r.etat.FormKeyDown = [&](TTouche t) {
        recues.push_back(t);
        return prendre;
    };
    r.etat.FormKeyPress = [&](char c) { caracteres += c; };
    const struct {
        Qt::Key cle;
        Qt::KeyboardModifiers modificateurs;
        TTouche attendue;
    } cas[] = {{Qt::Key_Left, Qt::NoModifier, TTouche::Gauche},
               {Qt::Key_Right, Qt::NoModifier, TTouche::Droite},
               {Qt::Key_Tab, Qt::NoModifier, TTouche::Tab},
               {Qt::Key_Tab, Qt::ShiftModifier, TTouche::TabArriere},
               {Qt::Key_Backtab, Qt::NoModifier, TTouche::TabArriere},
               {Qt::Key_Return, Qt::NoModifier, TTouche::Entree},
               {Qt::Key_Enter, Qt::KeypadModifier, TTouche::Entree},
               {Qt::Key_Space, Qt::NoModifier, TTouche::Espace},
               {Qt::Key_F11, Qt::NoModifier, TTouche::F11},
               {Qt::Key_Escape, Qt::NoModifier, TTouche::Echap}};
    for (const auto& c : cas) {
        recues.clear();
        QKeyEvent e(QEvent::KeyPress, c.cle, c.modificateurs);
        QApplication::sendEvent(&r.fenetre, &e);
        QCOMPARE(recues.size(), size_t(1));
        QVERIFY2(recues[0] == c.attendue, qPrintable(QString::number(c.cle, 16)));
    }
    recues.clear();
    for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, m);
        QApplication::sendEvent(&r.fenetre, &e);
    }
    QVERIFY(recues.empty());
    QKeyEvent repete(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(&r.fenetre, &repete);
    QVERIFY(recues.empty());
    QKeyEvent repeteF11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&r.fenetre, &repeteF11);
    QVERIFY(recues.empty());
    QKeyEvent repeteGauche(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&r.fenetre, &repeteGauche);
    QCOMPARE(recues.size(), size_t(1));
    // The space bar taken by the game is not also a character; left to it, it is.
    caracteres.clear();
    QKeyEvent espace(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&r.fenetre, &espace);
    QCOMPARE(QString::fromStdString(caracteres), QString());
    prendre = false;
    QKeyEvent espaceLibre(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&r.fenetre, &espaceLibre);
    QKeyEvent lettre(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&r.fenetre, &lettre);
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QApplication::sendEvent(&r.fenetre, &accent);
    QCOMPARE(QString::fromStdString(caracteres), QString(" a"));
}

void TestRendu::curseurs() {
    Rendu r;
    const struct {
        TCurseur curseur;
        Qt::CursorShape forme;
    } cas[] = {{TCurseur::Main, Qt::PointingHandCursor},
               {TCurseur::NonAutorise, Qt::ForbiddenCursor},
               {TCurseur::Sablier, Qt::WaitCursor},
               {TCurseur::Defaut, Qt::ArrowCursor}};
    for (const auto& c : cas) {
        r.etat.Panneau.curseur = c.curseur;
        r.etat.curseur = c.curseur;
        r.hote.Rafraichir();
        QCOMPARE(r.W("Panneau")->cursor().shape(), c.forme);
        QCOMPARE(r.fenetre.findChild<QWidget*>("fond")->cursor().shape(), c.forme);
    }
}

// A panel is filled with its colour (0x00BBGGRR); a raised bevel is light
// above and dark below, a lowered one the reverse, a double one lowered twice.
void TestRendu::biseauxEtFonds() {
    Rendu r;
    const QImage panneau = r.Image("Panneau");
    QCOMPARE(QColor(panneau.pixel(30, 20)), QColor(0x00, 0x40, 0x80));
    QCOMPARE(QColor(panneau.pixel(0, 0)), QColor(0x00, 0x40, 0x80));  // no bevel
    const QImage fond = r.fenetre.findChild<QWidget*>("fond")->grab().toImage();
    QCOMPARE(QColor(fond.pixel(5, 5)), QColor(0x80, 0x80, 0x80));

    const QImage leve = r.Image("Leve"), creux = r.Image("Creux"), deux = r.Image("DeuxFois");
    const int milieu = Luminance(leve.pixel(30, 20));
    QCOMPARE(milieu, 3 * 0x80);
    QVERIFY(Luminance(leve.pixel(30, 0)) > milieu);  // top edge lit
    QVERIFY(Luminance(leve.pixel(0, 20)) > milieu);  // left edge lit
    // The lines are drawn on the rectangle one pixel in from the bottom and
    // right edges.
    QVERIFY(Luminance(leve.pixel(30, 38)) < milieu);  // bottom edge in shadow
    QVERIFY(Luminance(leve.pixel(58, 20)) < milieu);  // right edge in shadow
    QVERIFY(Luminance(creux.pixel(30, 0)) < milieu);
    QVERIFY(Luminance(creux.pixel(0, 20)) < milieu);
    QVERIFY(Luminance(creux.pixel(30, 38)) > milieu);
    QVERIFY(Luminance(creux.pixel(58, 20)) > milieu);
    QCOMPARE(Luminance(creux.pixel(30, 1)), milieu);  // one line only
    QVERIFY(Luminance(deux.pixel(30, 0)) < milieu);
    QVERIFY(Luminance(deux.pixel(30, 1)) < milieu);  // and a second one inside
    QVERIFY(Luminance(deux.pixel(30, 38)) > milieu);
    QCOMPARE(Luminance(deux.pixel(30, 2)), milieu);
}

// A rectangle is filled to its edges; an ellipse leaves its corners clear;
// a pressed tool button is darker than a released one.
void TestRendu::formesEtBoutonEnfonce() {
    Rendu r;
    const QImage rectangle = r.Image("Rectangle");
    QCOMPARE(QColor(rectangle.pixel(0, 0)), QColor(255, 0, 0));
    QCOMPARE(QColor(rectangle.pixel(59, 39)), QColor(255, 0, 0));
    const QImage ovale = r.Image("Ovale");
    QCOMPARE(qAlpha(ovale.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(ovale.pixel(59, 39)), 0);
    QCOMPARE(qAlpha(ovale.pixel(30, 20)), 255);
    QVERIFY(qGreen(ovale.pixel(30, 20)) > 200 && qRed(ovale.pixel(30, 20)) < 80);
    const QImage relache = r.Image("Outil");
    r.etat.Outil.presse = true;
    r.hote.Rafraichir();
    const QImage presse = r.Image("Outil");
    QVERIFY(Luminance(presse.pixel(15, 15)) < Luminance(relache.pixel(15, 15)));
    QVERIFY(Luminance(presse.pixel(15, 0)) < Luminance(presse.pixel(15, 15)));  // lowered
}

// A control takes its place on the window; a bar along the bottom spans the
// window's width whatever its own, at its height, and follows a resize.
void TestRendu::placesEtBarreDuBas() {
    Rendu r;
    QCOMPARE(r.fenetre.geometry(), QRect(50, 50, 400, 300));
    QCOMPARE(r.W("Panneau")->geometry(), QRect(10, 10, 60, 40));
    QCOMPARE(r.W("Bouton")->geometry(), QRect(10, 110, 80, 30));
    QCOMPARE(r.W("Barre")->geometry(), QRect(0, 300 - 28, 400, 28));
    r.etat.geometrie = {50, 50, 500, 320};
    r.hote.Rafraichir();
    QCOMPARE(r.W("Barre")->geometry(), QRect(0, 320 - 28, 500, 28));
    r.etat.Panneau.geometrie = {12, 14, 30, 20};
    r.hote.Rafraichir();
    QCOMPARE(r.W("Panneau")->geometry(), QRect(12, 14, 30, 20));
}

void TestRendu::visibiliteEtatEtBulle() {
    Rendu r;
    QVERIFY(r.W("Panneau")->isVisible());
    r.etat.Panneau.visible = false;
    r.etat.Bouton.hint = "Nouvelle donne";
    r.hote.Rafraichir();
    QVERIFY(!r.W("Panneau")->isVisible());
    QCOMPARE(r.W("Bouton")->toolTip(), QString("Nouvelle donne"));
    r.etat.Panneau.visible = true;
    r.hote.Rafraichir();
    QVERIFY(r.W("Panneau")->isVisible());
    // A disabled record takes the whole window out of reach.
    r.etat.enabled = false;
    r.hote.Rafraichir();
    QVERIFY(!r.fenetre.isEnabled());
    r.etat.enabled = true;
    r.hote.Rafraichir();
    QVERIFY(r.fenetre.isEnabled());
    r.etat.visible = false;
    r.hote.Rafraichir();
    QVERIFY(!r.fenetre.isVisible());
}

// A timer follows its record: started, its interval changed while it runs,
// restarted, stopped.
void TestRendu::intervalleDeLaMinuterie() {
    Rendu r;
    auto* t = r.fenetre.findChild<QTimer*>("Minuterie");
    QVERIFY(t);
    QVERIFY(!t->isActive());
    r.etat.Minuterie.Demarrer();
    r.hote.Rafraichir();
    QVERIFY(t->isActive());
    QCOMPARE(t->interval(), 50);
    r.etat.Minuterie.intervalle = 70;
    r.hote.Rafraichir();
    QVERIFY(t->isActive());
    QCOMPARE(t->interval(), 70);
    r.etat.Minuterie.Arreter();
    r.hote.Rafraichir();
    QVERIFY(!t->isActive());
}

void TestRendu::titreDeLaFenetre() {
    Rendu r;
    QCOMPARE(r.fenetre.windowTitle(), QString::fromStdString(titreProduit));
    r.etat.caption = "Score détaillé de la partie";
    r.hote.Rafraichir();
    QCOMPARE(r.fenetre.windowTitle(), QString::fromUtf8("Score détaillé de la partie"));
}

// A click is a press and a release on the control; a press elsewhere, a
// release outside, a disabled control or one without a handler make none;
// a disabled control made to let clicks through hands them to the window.
void TestRendu::quelsAppuisFontUnClic() {
    Rendu r;
    int clics = 0, fond = 0;
    r.etat.Bouton.surClic = [&] { ++clics; };
    r.etat.FormClick = [&] { ++fond; };
    r.hote.Rafraichir();
    QWidget* bouton = r.W("Bouton");
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(clics, 1);
    QTest::mousePress(bouton, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(bouton, Qt::LeftButton, {}, QPoint(200, 200));
    QCOMPARE(clics, 1);
    QTest::mouseClick(bouton, Qt::RightButton);
    QCOMPARE(clics, 1);
    r.etat.Bouton.enabled = false;
    r.hote.Rafraichir();
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(clics, 1);
    QCOMPARE(fond, 0);
    r.etat.Bouton.traversableInactif = true;
    r.hote.Rafraichir();
    QTest::mouseClick(bouton, Qt::LeftButton);
    QCOMPARE(clics, 1);
    QCOMPARE(fond, 1);
    // A panel without a handler keeps its click from the window.
    QTest::mouseClick(r.W("Inerte"), Qt::LeftButton);
    QCOMPARE(fond, 1);
    QTest::mouseClick(r.fenetre.findChild<QWidget*>("fond"), Qt::LeftButton, {}, QPoint(390, 150));
    QCOMPARE(fond, 2);
}

QTEST_MAIN(TestRendu)
#include "test_rendu.moc"
