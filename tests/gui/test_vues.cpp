// The review windows after a deal played in the window: each opens from the
// result panel or the menu at its place and size, draws what the deal left,
// recolours and prints; a new deal hides them all.
#include <QtTest>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "fixture_hote.h"
#include "partie/pilote.h"
#include "ui/reglages.h"
#include "partie/reglages.h"

using namespace quarvel;

class TestVues : public QObject {
    Q_OBJECT
private slots:
    void vuesApresUneDonne();
    void tousLesPlisA1024x768();
    void surUnEcranLarge();
    void impressionDansLeRectangle();
    void sansImprimanteUnPdfDansLesDocuments();
};

namespace {
// A deal played to its end by the driver, in the windows.
struct Banc : test::BancHote {
    explicit Banc(TEcran ecran = {1024, 768, 96}) : BancHote(5'000'000, ecran) {
        Francais();
        jeu.options.optionVitesseJeuDeLaCarte = 5;
        jeu.options.optionAttenteEntreChaquePli = 0;
        AppliquerOptions(jeu);
        QTest::mouseClick(principale->Widget("PanelLancement"), Qt::LeftButton);
        TPilote pilote(jeu);
        for (int n = 0; n < 20 && jeu.donne.numeroPli != 19; ++n) pilote.JouerDonne();
        hote->Rafraichir();
    }
    void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Saves the window's picture when QUARVEL_CAPTURES names a folder.
    static void Capturer(QWidget& w, const QString& nom) {
        const QString dossier = qEnvironmentVariable("QUARVEL_CAPTURES");
        if (dossier.isEmpty()) return;
        QTest::qWait(300);   // lets a real display draw the window
        w.grab().save(QDir(dossier).filePath(nom + ".png"));
        // The whole screen too, as the user sees it (on a real display).
        if (QScreen* e = w.screen()) e->grabWindow(0).save(QDir(dossier).filePath(nom + "-ecran.png"));
    }
};

int ValeurResultat(const std::string& texte) {
    // "Résultat du Preneur : -78 points." -> -78
    const auto deux = texte.find(" : ");
    return std::stoi(texte.substr(deux + 3));
}
}  // namespace

void TestVues::vuesApresUneDonne() {
    Banc b;
    auto& f = b.fenetres;
    QVERIFY(b.principale->Widget("PanelResultat")->isVisible());
    for (const char* nom : {"PanelVoirMains", "PanelVoirPlis", "PanelScoreDetaille"})
        QVERIFY(b.principale->Widget(nom)->controle().enabled);

    // The score sheet: centred, its bottom line the value of the result text.
    b.Cliquer(b.principale->Widget("PanelScoreDetaille"));
    QVERIFY(f.frmScoreDetaille->isVisible());
    QCOMPARE(f.frmScoreDetaille->size(), QSize(qRound(634 * 1.28), qRound(508 * 1.28)));
    QCOMPARE(f.frmScoreDetaille->geometry().center().x(), 511);
    QCOMPARE(f.frmScoreDetaille->windowTitle(), QString("Score détaillé de la partie"));
    QCOMPARE(std::stoi(b.jeu.fScoreDetaille.panelScoreFinalPreneur.caption),
             ValeurResultat(b.jeu.fenetre.PanelTexteResultat.caption));
    Banc::Capturer(*f.frmScoreDetaille, "score");

    // All tricks, four hands and the previous trick, not blocking the main window.
    b.Cliquer(b.principale->Widget("PanelVoirPlis"));
    QVERIFY(f.frmTousPlis->isVisible());
    QVERIFY(f.frmTousPlis->Widget("PanelPasApas")->hasFocus() || !f.frmTousPlis->isActiveWindow());
    Banc::Capturer(*f.frmTousPlis, "tousplis");
    b.Cliquer(b.principale->Widget("PanelVoirMains"));
    QVERIFY(f.frmMains->isVisible());
    Banc::Capturer(*f.frmMains, "mains");
    b.principale->Action("menuPreviousTrick")->trigger();
    QVERIFY(f.frmPliPrecedent->isVisible());
    const TPli& dernier = b.jeu.donne.historiquePlis[18];
    for (int s = 1; s <= 4; ++s)
        QCOMPARE(QString::fromStdString(f.frmPliPrecedent->Widget(QString("cardPreviousTrick%1").arg(s))->controle().image),
                 QString::fromStdString(NomImageCarte(b.jeu.donne.mains[s][dernier.emplacement[s]])));
    Banc::Capturer(*f.frmPliPrecedent, "pliprecedent");
    QVERIFY(b.principale->isEnabled());

    // The colour button: the chosen colour on the window and in its setting.
    b.plateforme.couleurConfirmee = true;
    b.plateforme.couleurChoisie = 0x00112233;
    b.Cliquer(f.frmMains->Widget("SBColor"));
    QCOMPARE(b.plateforme.couleurProposee, 0x00808080u);
    QCOMPARE(b.jeu.options.optionCouleurFondEcranMains, 0x00112233u);
    QCOMPARE(f.frmMains->surface()->palette().color(QPalette::Window), QColor(0x33, 0x22, 0x11));
    std::vector<std::uint8_t> stocke;
    QVERIFY(b.magasin.LireBinaire("optionCouleurFondEcranMains", stocke) == TLecture::Ok);
    QCOMPARE(stocke, (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0x00}));

    // A new deal hides every review window.
    b.principale->Action("menuNewGame")->trigger();
    for (QWidget* w : {static_cast<QWidget*>(f.frmTousPlis.get()), static_cast<QWidget*>(f.frmMains.get()),
                       static_cast<QWidget*>(f.frmPliPrecedent.get()), static_cast<QWidget*>(f.frmScoreDetaille.get())})
        QVERIFY(!w->isVisible());
}

void TestVues::tousLesPlisA1024x768() {
    Banc b;
    b.Cliquer(b.principale->Widget("PanelVoirPlis"));
    auto& w = *b.fenetres.frmTousPlis;
    QCOMPARE(w.size(), QSize(911, 516));
    for (int i = 1; i <= 72; ++i) QCOMPARE(w.Widget(QString("imagePli%1").arg(i))->size(), QSize(38, 64));
    // Each image shows the top-left corner of its card at the card's own size.
    auto* image = w.Widget("imagePli1");
    const QImage vue = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage carte = b.hote->images().Image(QString::fromStdString(image->controle().image), QSize(90, 150))
                             .toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 38; x += 5) QCOMPARE(vue.pixel(x, y), carte.pixel(x, y));
    // The frame of trick 1 surrounds its leader's card, 2 pixels out.
    const int chef = b.jeu.donne.historiquePlis[1].entame;
    const QRect c = w.Widget("cadrePli1")->geometry(), i = w.Widget(QString("imagePli%1").arg(chef))->geometry();
    QCOMPARE(c.topLeft(), i.topLeft() - QPoint(3, 3));
    QCOMPARE(c.size(), QSize(43, 69));
}

// On a 1920 x 1080 screen the layout scales by 1.8 (the width taken as
// 1440, for 4:3): every view lies on the screen, centred.
void TestVues::surUnEcranLarge() {
    Banc b(TEcran{1920, 1080, 96});
    b.Cliquer(b.principale->Widget("PanelScoreDetaille"));
    b.Cliquer(b.principale->Widget("PanelVoirMains"));
    b.Cliquer(b.principale->Widget("PanelVoirPlis"));
    auto& f = b.fenetres;
    QCOMPARE(f.frmTousPlis->Widget("imagePli1")->size(), QSize(54, 90));
    QCOMPARE(f.frmMains->Widget("carteMain1_1")->size(), QSize(54, 90));
    for (qt::TfrmFenetre* w : {f.frmTousPlis.get(), f.frmMains.get(), f.frmScoreDetaille.get()}) {
        QVERIFY(QRect(0, 0, 1920, 1080).contains(w->geometry()));
        QCOMPARE(w->geometry().center().x(), 959);
    }
    Banc::Capturer(*f.frmTousPlis, "large-tousplis");
    f.frmTousPlis->hide();
    Banc::Capturer(*f.frmMains, "large-mains");
}

// The page at 300 dots per inch, painted into a picture of an A4 page: the
// window's picture fills the rectangle and nothing lies outside it.
void TestVues::impressionDansLeRectangle() {
    QTemporaryDir dossier;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dossier.filePath("page.pdf"));
    pdf.setResolution(300);
    QPixmap rouge(911, 516);
    rouge.fill(Qt::red);
    QVERIFY(qt::ImprimerPage(pdf, rouge, {500, 500, 2000, 1280}));
    QFile fichier(dossier.filePath("page.pdf"));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    QCOMPARE(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") + octets.count("/Type /Page>>") +
                 octets.count("/Type /Page "),
             1);

    // A letter page takes the rectangle as it is; an A4 page, narrower
    // than its right edge, the same rectangle shrunk to its width.
    struct Cas {
        QSize page;
        QRect attendu;
    };
    const double a4 = 2480.0 / 2500.0;
    for (const Cas& c : {Cas{{2550, 3300}, {500, 500, 2000, 1280}},
                         Cas{{2480, 3508}, QRectF(500 * a4, 500 * a4, 2000 * a4, 1280 * a4).toRect()}}) {
        QImage page(c.page, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        qt::DessinerPage(p, 300, c.page, rouge, {500, 500, 2000, 1280});
        p.end();
        const QRect r = c.attendu;
        QCOMPARE(page.pixelColor(r.left() + 3, r.top() + 3), QColor(Qt::red));
        QCOMPARE(page.pixelColor(r.right() - 3, r.bottom() - 3), QColor(Qt::red));
        QCOMPARE(page.pixelColor(r.left() - 3, r.center().y()), QColor(Qt::white));
        QCOMPARE(page.pixelColor(r.center().x(), r.bottom() + 3), QColor(Qt::white));
        QCOMPARE(page.pixelColor(r.center().x(), r.top() - 3), QColor(Qt::white));
        if (r.right() + 3 < c.page.width()) QCOMPARE(page.pixelColor(r.right() + 3, r.center().y()), QColor(Qt::white));
    }
}

void TestVues::sansImprimanteUnPdfDansLesDocuments() {
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a printer is installed: the page would be printed");
    QTemporaryDir maison;
    // Kept to be looked at when captures are asked for.
    maison.setAutoRemove(qEnvironmentVariableIsEmpty("QUARVEL_CAPTURES"));
    const QByteArray ancienneMaison = qgetenv("HOME"), ancienneConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", maison.filePath(".config").toUtf8());
    {
        Banc b;
        b.Cliquer(b.principale->Widget("PanelVoirPlis"));
        b.Cliquer(b.fenetres.frmTousPlis->Widget("buttonImprimerPlis"));
        const QStringList pdf = QDir(maison.filePath("Documents")).entryList({"TousPlis-*.pdf"});
        QCOMPARE(pdf.size(), 1);
        QVERIFY(QFileInfo(QDir(maison.filePath("Documents")).filePath(pdf[0])).size() > 1000);
        // The user is told where the page went.
        QVERIFY(!b.plateforme.messages.empty());
        QVERIFY(QString::fromStdString(b.plateforme.messages.back()).contains(maison.filePath("Documents")));
    }
    qputenv("HOME", ancienneMaison);
    if (ancienneConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", ancienneConfig);
}

QTEST_MAIN(TestVues)
#include "test_vues.moc"
