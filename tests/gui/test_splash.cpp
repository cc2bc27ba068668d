// The program's windows as they start: only the start-up window shows; a
// language button opens the main window in that language; the help opens in
// a window of the program; closing the main window ends the program.
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest>

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "qt/fenetres.h"
#include "qt/polices.h"
#include "ui/disposition.h"
#include "ui/magasin.h"

using namespace quarvel;

class TestSplash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qt::InstallerPolices(); }
    void choixDeLaLangue_data();
    void choixDeLaLangue();
    void aideDansUneFenetre();
    void chaqueFenetreMontreeAUnTitre();
    void fermerLaFenetrePrincipaleTermine();
};

namespace {
struct Banc {
    Banc() : horloge(1000), jeu(horloge, plateforme, magasin) {
        CalculerEchelles(jeu.echelle, TEcran{1024, 768, 96});
        fenetres = qt::CreerFenetres(jeu, plateforme);
    }
    ~Banc() { delete plateforme.FenetreAide(); }
    QStringList TitresMenus() const {
        QStringList t;
        for (QAction* a : fenetres.frmQuarvel->menuBar()->actions()) t << a->text();
        return t;
    }
    void Choisir(const char* bouton) { QTest::mouseClick(fenetres.frmSplash->Widget(bouton), Qt::LeftButton); }
    HorlogePasAPas horloge;
    qt::PlateformeQt plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    qt::TFenetres fenetres;
};
}  // namespace

void TestSplash::choixDeLaLangue_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("lancement");
    QTest::addColumn<QStringList>("menus");
    QTest::newRow("français") << "PanelStartFrench"
                              << "Cliquez ici pour commencer à jouer !"
                              << QStringList{"&Quarvel",     "&Niveau",  "Vitesse&s", "&Force de votre main",
                                             "&Voir/Cacher", "&Options", "&Aide",     "&Quitter"};
    QTest::newRow("english") << "PanelStartEnglish"
                             << "Click here to start playing !"
                             << QStringList{"&Quarvel",   "&Level",   "&Speeds", "&Strenght of Your Hand",
                                            "Sho&w/Hide", "&Options", "&Help",   "&Quit"};
}

void TestSplash::choixDeLaLangue() {
    QFETCH(QString, bouton);
    QFETCH(QString, lancement);
    QFETCH(QStringList, menus);
    Banc b;
    auto& splash = *b.fenetres.frmSplash;
    auto& principale = *b.fenetres.frmQuarvel;
    QVERIFY(splash.isVisible());
    QVERIFY(!principale.isVisible());
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash.size(), QSize(539, 393));
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(48, 169, 139));
    // The logo is a picture of the program.
    QVERIFY(splash.images().Image("logo", QSize(41, 41)).toImage().pixelColor(20, 20).alpha() > 0);

    b.Choisir(qPrintable(bouton));
    QVERIFY(!splash.isVisible());
    QVERIFY(principale.isVisible());
    QVERIFY(principale.windowState() & Qt::WindowMaximized);
    auto* lancementWidget = principale.Widget("PanelLancement");
    QVERIFY(lancementWidget->isVisible());
    QCOMPARE(QString::fromStdString(lancementWidget->controle().caption), lancement);
    QCOMPARE(b.TitresMenus(), menus);
    QCOMPARE(principale.windowTitle(), QString("QUARVEL 99"));
}

void TestSplash::aideDansUneFenetre() {
    Banc b;
    b.Choisir("PanelStartEnglish");
    b.fenetres.frmQuarvel->Action("menuSommaire")->trigger();
    QTextBrowser* aide = b.plateforme.FenetreAide();
    QVERIFY(aide && aide->isVisible());
    QVERIFY(aide->isWindow());
    // The English help stands beside the program.
    QVERIFY2(aide->toPlainText().contains("Excuse"), qPrintable(aide->toPlainText().left(200)));
    QVERIFY(aide->toPlainText().contains("Guard"));

    // A file that cannot be read leaves the window as it was.
    QVERIFY(!b.plateforme.OuvrirAide("absent.html"));
    QVERIFY(aide->toPlainText().contains("Excuse"));

    // Escape closes it, as a dialog; the help opens again after.
    aide->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(aide));
    QTest::keyClick(aide, Qt::Key_Escape);
    QVERIFY(!aide->isVisible());
    b.fenetres.frmQuarvel->Action("menuSommaire")->trigger();
    QVERIFY(aide->isVisible());
}

// Every window the program shows bears a title, the borderless start-up
// window the product's: the window system's older title property is copied
// from it, and would stay empty.
void TestSplash::chaqueFenetreMontreeAUnTitre() {
    Banc b;
    QVERIFY(b.fenetres.frmSplash->isVisible());
    QCOMPARE(b.fenetres.frmSplash->windowTitle(), QString("QUARVEL 99"));
    b.Choisir("PanelStartEnglish");
    const auto& f = b.fenetres;
    for (TFenetre* e :
         std::initializer_list<TFenetre*>{&b.jeu.fPliPrecedent, &b.jeu.fMains, &b.jeu.fScoreDetaille, &b.jeu.fTousPlis})
        e->visible = true;
    f.hote->Rafraichir();
    for (QWidget* w : std::initializer_list<QWidget*>{f.frmQuarvel.get(), f.frmPliPrecedent.get(), f.frmMains.get(),
                                                      f.frmScoreDetaille.get(), f.frmTousPlis.get()}) {
        QVERIFY(w->isVisible());
        QVERIFY2(!w->windowTitle().isEmpty(), qPrintable(w->objectName()));
    }
}

// Run last: it runs the application's event loop to its end.
void TestSplash::fermerLaFenetrePrincipaleTermine() {
    Banc b;
    b.Choisir("PanelStartFrench");
    b.fenetres.frmQuarvel->Action("menuSommaire")->trigger();
    QVERIFY(b.plateforme.FenetreAide()->isVisible());
    // The help window stays open; the hidden start-up window does not count.
    QTimer::singleShot(0, b.fenetres.frmQuarvel.get(), [&b] { b.fenetres.frmQuarvel->close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
