// The one host of every window: a handler run from one window refreshes all
// of them; clicks, double clicks and timer ticks reach the core through it;
// a frame is hollow and a natural-size image shows its picture's corner; a
// record is rendered with no game behind it.
#include <QtTest>

#include <string>
#include <vector>

#include "fixture_hote.h"
#include "ui/noms_accessibles.h"

using namespace quarvel;

class TestHote : public QObject {
    Q_OBJECT
private slots:
    void unHandlerRafraichitToutesLesFenetres();
    void doubleClicEtMinuterie();
    void cadreCreuxEtImageNaturelle();
    void marqueDuConseilSurUneCarte();
    void fenetreDesactiveeEtFermeture();
    void seulesLesFenetresMontreesSontRafraichies();
    void uneFenetreSansJeu();
    void boutonParLesTouchesEtControleQuiSEnfonce();
};

namespace {
// A small window record made in the test.
struct TEssai : TFenetre {
    TControle Bouton, Image, Cadre;
    TMinuterie Minuterie;
    TEssai() {
        nom = "frmEssai";
        couleur = 0x00808080;
        geometrie = {100, 100, 300, 200};
        DeclarerControle(controles, Bouton, "Bouton", TGenre::Bouton, {}, nullptr).geometrie = {10, 10, 80, 30};
        DeclarerControle(controles, Image, "Image", TGenre::Image, {}, nullptr).geometrie = {10, 50, 38, 64};
        DeclarerControle(controles, Cadre, "Cadre", TGenre::Cadre, {}, nullptr).geometrie = {100, 50, 42, 68};
        for (TControle* c : controles) c->visible = true;
        Image.image = "PIQUE1";
        Image.imageNaturelle = true;
        Cadre.couleurBord = 0x0000FF00;
        Minuterie.nom = "Minuterie";
        Minuterie.intervalle = 5;
        minuteries = {&Minuterie};
    }
};
// The names a host asks for, without a game: the window and the control.
class NomsEssai final : public INomsAccessibles {
public:
    std::string NomAccessible(const TFenetre& f, const TControle& c) const override {
        ++demandes;
        return f.nom + ":" + c.nom;
    }
    mutable int demandes = 0;
};

// A host of its own, over no game.
struct HoteSeul {
    NomsEssai noms;
    qt::Hote hote{noms};
};
}  // namespace

void TestHote::unHandlerRafraichitToutesLesFenetres() {
    test::BancHote b;
    b.Francais();
    TEssai e;
    qt::TfrmFenetre w(*b.hote, e);
    e.visible = true;
    b.hote->Rafraichir();
    QVERIFY(w.isVisible());
    QCOMPARE(w.geometry(), QRect(100, 100, 300, 200));
    // A click in this window hides a control of the main window: the main
    // window is rendered at once.
    auto* lancement = b.principale->Widget("PanelLancement");
    QVERIFY(lancement->isVisible());
    e.Bouton.surClic = [&b] { b.jeu.fenetre.PanelLancement.visible = false; };
    QTest::mouseClick(w.Widget("Bouton"), Qt::LeftButton);
    QVERIFY(!lancement->isVisible());
}

void TestHote::doubleClicEtMinuterie() {
    HoteSeul b;
    TEssai e;
    qt::TfrmFenetre w(b.hote, e);
    e.visible = true;
    int clics = 0, doubles = 0, ticks = 0;
    e.Bouton.surClic = [&] { ++clics; };
    e.Bouton.surDoubleClic = [&] { ++doubles; };
    e.Minuterie.surTick = [&] {
        ++ticks;
        e.Minuterie.Arreter();
    };
    e.Minuterie.Demarrer();
    b.hote.Rafraichir();
    QTest::mouseDClick(w.Widget("Bouton"), Qt::LeftButton);
    QCOMPARE(doubles, 1);
    QTRY_COMPARE(ticks, 1);
    QTest::qWait(30);
    QCOMPARE(ticks, 1);  // the handler stopped it
}

void TestHote::cadreCreuxEtImageNaturelle() {
    HoteSeul b;
    TEssai e;
    qt::TfrmFenetre w(b.hote, e);
    e.visible = true;
    b.hote.Rafraichir();
    const QImage cadre = w.Widget("Cadre")->grab().toImage();
    QCOMPARE(cadre.pixelColor(0, 30), QColor(0, 255, 0));
    QCOMPARE(cadre.pixelColor(41, 30), QColor(0, 255, 0));
    QVERIFY(cadre.pixelColor(20, 30).alpha() == 0);  // hollow
    // The 38 x 64 image holds the top-left 38 x 64 of the 90 x 150 card,
    // not the card shrunk: it equals that corner of the full picture.
    const QImage petite = w.Widget("Image")->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage carte =
        b.hote.images().Image("PIQUE1", QSize(90, 150)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(petite.size(), QSize(38, 64));
    int differents = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 38; ++x)
            if (petite.pixel(x, y) != carte.pixel(x, y)) ++differents;
    QCOMPARE(differents, 0);
}

// Expert's advice on a card is drawn where a row of cards leaves it in
// view, the card's left third: a gold star; the card stays where it is.
void TestHote::marqueDuConseilSurUneCarte() {
    test::BancHote b;
    TEssai e;
    e.Image.imageNaturelle = false;
    e.Image.image = "COEUR7";
    e.Image.geometrie = {10, 10, 90, 150};
    qt::TfrmFenetre w(*b.hote, e);
    e.visible = true;
    b.hote->Rafraichir();
    auto* image = w.Widget("Image");
    const QImage sans = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    e.Image.conseil = true;
    b.hote->Rafraichir();
    QCOMPARE(image->geometry(), QRect(10, 10, 90, 150));
    const QImage avec = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto dore = [](QColor c) { return c.red() > 200 && c.green() > 140 && c.green() < 200 && c.blue() < 60; };
    // The star's heart, in the left third, low on the card.
    const QPoint etoile(15, 108);
    QVERIFY(!dore(sans.pixelColor(etoile)));
    QVERIFY(dore(avec.pixelColor(etoile)));
    // The middle of the card is the card's own picture.
    QCOMPARE(avec.pixelColor(60, 75), sans.pixelColor(60, 75));
    e.Image.conseil = false;
    b.hote->Rafraichir();
    QCOMPARE(image->grab().toImage().convertToFormat(QImage::Format_RGB32), sans);
}

void TestHote::fenetreDesactiveeEtFermeture() {
    test::BancHote b;
    b.Francais();
    TEssai e;
    qt::TfrmFenetre w(*b.hote, e);
    e.visible = true;
    int clics = 0;
    e.Bouton.surClic = [&] { ++clics; };
    b.jeu.fenetre.enabled = false;
    b.hote->Rafraichir();
    QVERIFY(!b.principale->isEnabled());
    e.enabled = false;
    b.hote->Rafraichir();
    QTest::mouseClick(w.Widget("Bouton"), Qt::LeftButton);
    QCOMPARE(clics, 0);
    // Closed by the window manager: the record follows.
    bool fermee = false;
    e.surFermeture = [&] {
        fermee = true;
        e.visible = false;
    };
    w.close();
    QVERIFY(fermee);
    QVERIFY(!e.visible);
    QVERIFY(!w.isVisible());
}

// A hidden window waits for its record to show it before it follows its
// caption and controls; its timers run all the same.
void TestHote::seulesLesFenetresMontreesSontRafraichies() {
    HoteSeul b;
    TEssai e;
    qt::TfrmFenetre w(b.hote, e);
    int ticks = 0;
    e.Minuterie.surTick = [&] {
        ++ticks;
        e.Minuterie.Arreter();
    };
    e.Minuterie.Demarrer();
    e.caption = "Essai";
    b.hote.Rafraichir();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), QString());
    QTRY_COMPARE(ticks, 1);
    e.visible = true;
    b.hote.Rafraichir();
    QCOMPARE(w.windowTitle(), QString("Essai"));
    QVERIFY(w.Widget("Bouton")->isVisible());
    // Hidden again by its record: hidden at the next refresh, then left alone.
    e.visible = false;
    b.hote.Rafraichir();
    QVERIFY(!w.isVisible());
    e.caption = "Autre";
    b.hote.Rafraichir();
    QCOMPARE(w.windowTitle(), QString("Essai"));
}

// A record made and wired in the test alone: it is rendered, its click and
// its keys reach its closures, and its controls are named by the host's
// names, all with no game.
void TestHote::uneFenetreSansJeu() {
    HoteSeul b;
    TEssai e;
    qt::TfrmFenetre w(b.hote, e);
    e.visible = true;
    int clics = 0;
    std::vector<TTouche> touches;
    std::string tape;
    e.Bouton.surClic = [&] {
        ++clics;
        e.Bouton.caption = "Vu";
    };
    e.FormKeyDown = [&](TTouche t) {
        touches.push_back(t);
        return t == TTouche::Entree;
    };
    e.FormKeyPress = [&](char c) { tape += c; };
    b.hote.Rafraichir();
    QVERIFY(w.isVisible());
    QCOMPARE(w.Widget("Bouton")->accessibleName(), QString("frmEssai:Bouton"));
    QVERIFY(b.noms.demandes > 0);
    QTest::mouseClick(w.Widget("Bouton"), Qt::LeftButton);
    QCOMPARE(clics, 1);
    QCOMPARE(w.Widget("Bouton")->controle().caption, std::string("Vu"));
    // Enter is taken by FormKeyDown; the space bar, of no use there, goes
    // on to FormKeyPress as a character.
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(&w, Qt::Key_Space);
    QCOMPARE(touches, (std::vector<TTouche>{TTouche::Entree, TTouche::Espace}));
    QCOMPARE(tape, std::string(" "));
}

// In a window with no keys of its own, a button is pressed by Enter, Return
// and the space bar, once per key: not a key held down, nor while disabled,
// nor another key. A control with only a handler for the mouse going down
// (the table's) takes the press.
void TestHote::boutonParLesTouchesEtControleQuiSEnfonce() {
    HoteSeul b;
    TEssai e;
    qt::TfrmFenetre w(b.hote, e);
    e.visible = true;
    int clics = 0, enfonces = 0;
    e.Bouton.surClic = [&] { ++clics; };
    e.Image.surEnfoncer = [&] { ++enfonces; };
    b.hote.Rafraichir();
    auto* bouton = w.Widget("Bouton");
    const auto presser = [&](Qt::Key k, bool repetee = false) {
        QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, QString(), repetee);
        QApplication::sendEvent(bouton, &ev);
    };
    presser(Qt::Key_Return);
    QCOMPARE(clics, 1);
    presser(Qt::Key_Enter);
    QCOMPARE(clics, 2);
    presser(Qt::Key_Space);
    QCOMPARE(clics, 3);
    presser(Qt::Key_Space, true);
    presser(Qt::Key_A);
    QCOMPARE(clics, 3);
    e.Bouton.enabled = false;
    b.hote.Rafraichir();
    presser(Qt::Key_Return);
    QCOMPARE(clics, 3);
    QTest::mousePress(w.Widget("Image"), Qt::LeftButton);
    QCOMPARE(enfonces, 1);
    QTest::mouseRelease(w.Widget("Image"), Qt::LeftButton);
    QCOMPARE(enfonces, 1);
}

QTEST_MAIN(TestHote)
#include "test_hote.moc"
