// The windows at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): the table,
// the cards and the bid buttons are laid out in device-independent pixels,
// as the menu bar and the texts are, so they take twice the screen's pixels;
// the cards are drawn from their vector pictures at the screen's own pixels,
// sharp, not a picture of half the size stretched.
#include <QtTest>

#include "fixture_hote.h"
#include "qt/plateforme_qt.h"

using namespace quarvel;

class TestEchelle : public QObject {
    Q_OBJECT
private slots:
    void laTableSuitLeRapportDesPixels();
};

void TestEchelle::laTableSuitLeRapportDesPixels() {
    test::BancHote b;
    b.Francais();
    auto* principale = b.principale;
    QCOMPARE(principale->devicePixelRatioF(), 2.0);
    // The layout reads the screen in device-independent pixels.
    const TEcran ecran = qt::LireEcran();
    QCOMPARE(QSize(ecran.largeur, ecran.hauteur), QGuiApplication::primaryScreen()->geometry().size());
    QTest::mouseClick(principale->Widget("PanelLancement"), Qt::LeftButton);
    // The computers bid on their timer up to the user's turn.
    QTRY_VERIFY(principale->Widget("BarreEnchere")->isVisible());
    for (const char* nom : {"BarreEnchere", "Carte3D1", "ButtonPasse", "evMaMain"}) {
        auto* w = principale->Widget(nom);
        QVERIFY2(w && w->isVisible(), nom);
        const QImage image = w->grab().toImage();
        QCOMPARE(image.size(), w->size() * 2);
    }
    // A card at twice its pixels, the picture drawn for them.
    auto* carte = principale->Widget("Carte3D1");
    const QImage vue = carte->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage nette = b.hote->images()
                             .Image(QString::fromStdString(carte->controle().image), carte->size() * 2)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    int differents = 0;
    for (int y = 0; y < vue.height(); y += 2)
        for (int x = 0; x < vue.width(); x += 2) differents += vue.pixel(x, y) != nette.pixel(x, y);
    QCOMPARE(differents, 0);
}

int main(int argc, char* argv[]) {
    // Before the application, as the user sets it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestEchelle t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_echelle.moc"
