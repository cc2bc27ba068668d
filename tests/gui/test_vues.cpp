// The review windows after a deal played in the window: each opens from the
// result panel or the menu at its place and size, draws what the deal left,
// recolours and prints; a new deal hides them all.
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "fixture_hote.h"
#include "partie/fenetres/fenetre_statistiques.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "ui/reglages.h"

using namespace quarvel;

class TestVues : public QObject {
    Q_OBJECT
private slots:
    void vuesApresUneDonne();
    void tousLesPlisA1024x768();
    void surUnEcranLarge();
    void impressionDansLeRectangle();
    void sansImprimanteUnPdfDansLesDocuments();
    void uneBoiteRendLaMainALaFenetreQuiLOuvre();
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
        for (int n = 0; n < 20 && !DonneFinie(jeu.donne); ++n) pilote.JouerDonne();
        hote->Rafraichir();
    }
    void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Saves the window's picture when QUARVEL_CAPTURES names a folder.
    static void Capturer(QWidget& w, const QString& nom) {
        const QString dossier = qEnvironmentVariable("QUARVEL_CAPTURES");
        if (dossier.isEmpty()) return;
        QTest::qWait(300);  // lets a real display draw the window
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
        QCOMPARE(
            QString::fromStdString(f.frmPliPrecedent->Widget(QString("cardPreviousTrick%1").arg(s))->controle().image),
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
    // Each image shows its card whole, shrunk to the image: its four
    // corners are the card's own, not a part of it.
    auto* image = w.Widget("imagePli1");
    QCOMPARE(image->size(), QSize(38, 64));
    const QImage vue = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage carte = b.hote->images()
                             .Image(QString::fromStdString(image->controle().image), QSize(38, 64))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 64; y += 3)
        for (int x = 0; x < 38; x += 3) QCOMPARE(vue.pixel(x, y), carte.pixel(x, y));
    // The card's edge runs along the image's bottom and right sides.
    QVERIFY(qAlpha(vue.pixel(37, 32)) > 0 && qAlpha(vue.pixel(19, 63)) > 0);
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

// The page at 300 dots per inch, painted into a picture of an A4 page: a
// content of the rectangle's proportions fills it and nothing lies outside;
// one of other proportions keeps them, centred in it.
void TestVues::impressionDansLeRectangle() {
    QTemporaryDir dossier;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dossier.filePath("page.pdf"));
    pdf.setResolution(300);
    const QSizeF contenu(1000, 640);  // as 2000 x 1280
    const auto rouge = [&](QPainter& p) { p.fillRect(QRectF(QPointF(0, 0), contenu), Qt::red); };
    QVERIFY(qt::ImprimerPage(pdf, contenu, rouge, {500, 500, 2000, 1280}));
    QFile fichier(dossier.filePath("page.pdf"));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    QCOMPARE(octets.count("/Type /Page\n") + octets.count("/Type /Page\r") + octets.count("/Type /Page>>") +
                 octets.count("/Type /Page "),
             1);

    // On a letter page, an A4 page, an A4 page whose printer cannot print
    // near its left edge, and a small page the picture does not fit: the
    // picture is centred on the sheet, its margins equal and at least 10 mm,
    // inside the printable area, at the rectangle's size or shrunk to fit.
    struct Cas {
        QSize page;
        QRect zone;
        QSize attendue;
    };
    const int mm10 = 119;  // 10 mm at 300 dots per inch, rounded up
    for (const Cas& c :
         {Cas{{2550, 3300}, {0, 0, 2550, 3300}, {2000, 1280}}, Cas{{2480, 3508}, {0, 0, 2480, 3508}, {2000, 1280}},
          Cas{{2480, 3508}, {300, 40, 2140, 3428}, {2000, 1280}},
          Cas{{1748, 1240}, {0, 0, 1748, 1240}, {1748 - 2 * 118, qRound((1748 - 2 * 118.11) * 0.64)}}}) {
        QImage page(c.page, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.translate(c.zone.topLeft());
        qt::DessinerPage(p, 300, QRectF(QPointF(0, 0), c.page), c.zone, contenu, rouge, {500, 500, 2000, 1280});
        p.end();
        QRect rougi;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixelColor(x, y) == QColor(Qt::red)) rougi |= QRect(x, y, 1, 2);
        QVERIFY(!rougi.isEmpty());
        QVERIFY2(qAbs(rougi.width() - c.attendue.width()) <= 2 && qAbs(rougi.height() - c.attendue.height()) <= 3,
                 qPrintable(QString("%1 x %2").arg(rougi.width()).arg(rougi.height())));
        QVERIFY(c.zone.contains(rougi));
        const int gauche = rougi.left(), droite = c.page.width() - 1 - rougi.right();
        const int haut = rougi.top(), bas = c.page.height() - 1 - rougi.bottom();
        QVERIFY(gauche >= mm10 - 1 && droite >= mm10 - 1 && haut >= mm10 - 1 && bas >= mm10 - 2);
        if (c.zone.left() + mm10 <= (c.page.width() - rougi.width()) / 2) QVERIFY(qAbs(gauche - droite) <= 2);
        QVERIFY(qAbs(haut - bas) <= 3);
    }
    // Taller than the rectangle: as high as it, centred across, not stretched.
    QImage page(QSize(2550, 3300), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    const QSizeF etroit(500, 640);
    qt::DessinerPage(p, 300, QRectF(0, 0, 2550, 3300), QRectF(0, 0, 2550, 3300), etroit,
                     [&](QPainter& q) { q.fillRect(QRectF(QPointF(0, 0), etroit), Qt::red); }, {500, 500, 2000, 1280});
    p.end();
    QRect rougi;
    for (int y = 0; y < page.height(); y += 2)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) == QColor(Qt::red)) rougi |= QRect(x, y, 1, 2);
    QVERIFY2(qAbs(rougi.height() - 1280) <= 3 && qAbs(rougi.width() - 1000) <= 3,
             qPrintable(QString("%1 x %2").arg(rougi.width()).arg(rougi.height())));
    QVERIFY(qAbs(rougi.center().x() - 1275) <= 2);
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
        const QDir documents(maison.filePath("Documents"));
        b.Cliquer(b.principale->Widget("PanelVoirPlis"));
        b.Cliquer(b.fenetres.frmTousPlis->Widget("buttonImprimerPlis"));
        // Named in the chosen language.
        const QStringList pdf = documents.entryList({"Tous-les-plis-*.pdf"});
        QCOMPARE(pdf.size(), 1);
        QVERIFY(QFileInfo(documents.filePath(pdf[0])).size() > 1000);
        // The user is told where the page went, the path on a line of its own.
        QVERIFY(!b.plateforme.messages.empty());
        const QStringList lignes = QString::fromStdString(b.plateforme.messages.back()).split('\n');
        QCOMPARE(lignes.size(), 2);
        QCOMPARE(lignes[1], documents.filePath(pdf[0]));
        // The score sheet too, in a file of its own.
        b.Cliquer(b.principale->Widget("PanelScoreDetaille"));
        b.Cliquer(b.fenetres.frmScoreDetaille->Widget("buttonImprimer"));
        const QStringList score = documents.entryList({"Score-détaillé-*.pdf"});
        QCOMPARE(score.size(), 1);
        // Drawn, not pictured: no picture in the pages, the texts as texts.
        for (const QString& nom : {pdf[0], score[0]}) {
            QFile fichier(documents.filePath(nom));
            QVERIFY(fichier.open(QIODevice::ReadOnly));
            const QByteArray octets = fichier.readAll();
            QVERIFY2(!octets.contains("/Subtype /Image"), qPrintable(nom));
            QVERIFY2(octets.contains("/Font"), qPrintable(nom));
        }
        // Where poppler's pdftotext is at hand: the text can be read back,
        // the content's and no button's.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        auto texte = [&](const QString& nom) {
            QProcess p;
            p.start(pdftotext, {documents.filePath(nom), "-"});
            if (!p.waitForFinished(20000)) return QString();
            return QString::fromUtf8(p.readAllStandardOutput());
        };
        if (!pdftotext.isEmpty()) {
            const QString feuille = texte(score[0]);
            const auto& s = b.jeu.fScoreDetaille;
            for (const std::string& attendu : {s.panelPoints.caption, s.panelPreneur.caption, s.cardinalPreneur.caption,
                                               s.panelScoreFinalPreneur.caption})
                QVERIFY2(feuille.contains(QString::fromStdString(attendu)), qPrintable(feuille));
            for (const QString& t : {feuille, texte(pdf[0])}) {
                QVERIFY2(!t.contains("IMPRIMER"), qPrintable(t));
                QVERIFY2(!t.contains("OK"), qPrintable(t));
            }
        }
        // In English, an English name.
        b.jeu.options.langue = TLangue::Anglais;
        ChargerTextes(b.jeu);
        b.Cliquer(b.fenetres.frmTousPlis->Widget("buttonImprimerPlis"));
        QCOMPARE(documents.entryList({"All-tricks-*.pdf"}).size(), 1);
    }
    qputenv("HOME", ancienneMaison);
    if (ancienneConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", ancienneConfig);
}

// A box opened from a review window (the PDF's path after IMPRIMER, the
// question of CLEAR in the statistics) gives the keys back to that window
// once closed, not to the main window: Escape then closes it, the
// statistics window included.
void TestVues::uneBoiteRendLaMainALaFenetreQuiLOuvre() {
    Banc b;
    CreerFenetreStatistiques(b.jeu);
    MontrerStatistiques(b.jeu, TStatistiques{});
    b.Cliquer(b.principale->Widget("PanelVoirPlis"));
    auto& f = b.fenetres;
    b.hote->Rafraichir();
    // Closes the box that opens next, with its default button.
    auto fermerLaBoite = [] {
        QTimer::singleShot(0, [] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->done(QMessageBox::No);
        });
    };
    auto echap = [] {
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QVERIFY(cible);
        QTest::keyClick(cible, Qt::Key_Escape);
    };
    for (QWidget* vue : {static_cast<QWidget*>(f.frmStatistiques.get()), static_cast<QWidget*>(f.frmTousPlis.get())}) {
        QVERIFY(vue->isVisible());
        // The user comes to the window (once the window system has done
        // with the last one closed).
        for (int n = 0; n < 100 && QApplication::activeWindow() != vue; ++n) {
            vue->activateWindow();
            QTest::qWait(5);
        }
        QCOMPARE(QApplication::activeWindow(), vue);
        fermerLaBoite();
        if (vue == f.frmStatistiques.get()) b.plateforme.qt.Confirmer(titreProduit, "?");
        else b.plateforme.qt.MessageInfo(titreProduit, "!");
        QTRY_VERIFY(vue->isActiveWindow());
        echap();
        QTRY_VERIFY(!vue->isVisible());
        // Closed, it gives the keys back to the main window.
        QTRY_VERIFY(b.principale->isActiveWindow());
    }
    QVERIFY(!b.jeu.fStatistiques.visible);
    QVERIFY(!b.jeu.fTousPlis.visible);
}

QTEST_MAIN(TestVues)
#include "test_vues.moc"
