#include "qt/plateforme_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "qt/couleurs_qt.h"
#include "qt/dessin.h"
#include "qt/hote.h"
#include "qt/traductions.h"
#include "ui/textes.h"

namespace quarvel::qt {

// A box opens over windows that the handler asking for it has changed:
// they are brought up to date first, so that the box never hides a stale one.
QWidget* PlateformeQt::AvantBoite() {
    if (hote) hote->Rafraichir();
    // The box belongs to the window it was opened from (a review window, the
    // statistics), the one the user was in, or else to the main window.
    QWidget* active = QApplication::activeWindow();
    return active ? active : fenetrePrincipale.data();
}

namespace {

// The box closed: the window that opened it has the keys again, Escape and
// Tab included, even where no window manager gives them back.
void RendreLaMain(const QPointer<QWidget>& proprietaire) {
    if (!proprietaire || !proprietaire->isVisible()) return;
    proprietaire->raise();
    proprietaire->activateWindow();
}

}  // namespace

void PlateformeQt::MessageInfo(const std::string& titre, const std::string& texte) {
    const QPointer<QWidget> proprietaire = AvantBoite();
    {
        const Hote::Boite boite(hote);
        QMessageBox::information(proprietaire, QString::fromStdString(titre), QString::fromStdString(texte));
    }
    RendreLaMain(proprietaire);
}

bool PlateformeQt::Confirmer(const std::string& titre, const std::string& texte) {
    const QPointer<QWidget> proprietaire = AvantBoite();
    int reponse = QMessageBox::No;
    {
        const Hote::Boite ouverte(hote);
        QMessageBox boite(QMessageBox::Question, QString::fromStdString(titre), QString::fromStdString(texte),
                          QMessageBox::Yes | QMessageBox::No, proprietaire);
        // The buttons speak the language of the game, not that of the system.
        if (langue && *langue == TLangue::Francais) {
            boite.button(QMessageBox::Yes)->setText("&Oui");
            boite.button(QMessageBox::No)->setText("&Non");
        }
        reponse = boite.exec();
    }
    RendreLaMain(proprietaire);
    return reponse == QMessageBox::Yes;
}

bool PlateformeQt::ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) {
    const QPointer<QWidget> proprietaire = AvantBoite();
    QColor c;
    {
        const Hote::Boite boite(hote);
        SuivreLangue(langue ? *langue : TLangue::Aucune);
        c = QColorDialog::getColor(VersQColor(initiale), proprietaire);
    }
    RendreLaMain(proprietaire);
    if (!c.isValid()) return false;
    choisie = DepuisQColor(c);
    return true;
}

// The help is an HTML file, shown in a window of its own that belongs to the
// main window (closing the main window still ends the program). A name
// without a folder is looked for beside the program.
bool PlateformeQt::OuvrirAide(const std::string& fichier) {
    const QFileInfo info(QDir(QCoreApplication::applicationDirPath()), QString::fromStdString(fichier));
    if (!info.isFile() || !info.isReadable()) return false;
    if (!aide_) {
        aide_ = new QTextBrowser(fenetrePrincipale);
        aide_->setWindowFlag(Qt::Window);
        aide_->setObjectName("fenetreAide");
        aide_->setAttribute(Qt::WA_DeleteOnClose, false);
        aide_->setOpenExternalLinks(false);
        // Centred on the screen: without a window manager nobody else places it.
        QRect zone(0, 0, 760, 640);
        if (QScreen* s = fenetrePrincipale ? fenetrePrincipale->screen() : QGuiApplication::primaryScreen())
            zone.moveCenter(s->availableGeometry().center());
        aide_->setGeometry(zone);
        // Escape closes it, as it closes the desktop's dialogs.
        auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), aide_);
        echap->setContext(Qt::WindowShortcut);
        QObject::connect(echap, &QShortcut::activated, aide_, [this] {
            aide_->close();
            if (fenetrePrincipale) fenetrePrincipale->activateWindow();
        });
    }
    aide_->setWindowTitle(QString::fromUtf8(titreProduit));
    aide_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    aide_->show();
    aide_->raise();
    aide_->activateWindow();
    return true;
}

QTextBrowser* PlateformeQt::FenetreAide() const { return aide_; }

void DessinerPage(QPainter& p, double resolution, const QRectF& page, const QRectF& zone, const QSizeF& contenu,
                  const std::function<void(QPainter&)>& dessiner, const TRect& cible) {
    // Keeps any picture exact in a PDF, which would store it as JPEG.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double k = resolution / 300.0, marge = resolution * 10 / 25.4;
    const QRectF permise = zone.intersected(page.adjusted(marge, marge, -marge, -marge));
    QSizeF taille(cible.largeur * k, cible.hauteur * k);
    if (permise.isEmpty() || taille.isEmpty() || contenu.isEmpty()) return;
    if (taille.width() > permise.width() || taille.height() > permise.height())
        taille.scale(permise.size(), Qt::KeepAspectRatio);
    // Centred on the sheet, moved in only where the printable area is
    // narrower on one side.
    QRectF r(QPointF(0, 0), taille);
    r.moveCenter(page.center());
    r.moveLeft(std::clamp(r.left(), permise.left(), permise.right() - r.width()));
    r.moveTop(std::clamp(r.top(), permise.top(), permise.bottom() - r.height()));
    // The content keeps its proportions, centred in the rectangle.
    const double echelle = std::min(r.width() / contenu.width(), r.height() / contenu.height());
    QRectF dedans(QPointF(0, 0), contenu * echelle);
    dedans.moveCenter(r.center());
    p.save();
    p.translate(dedans.topLeft() - zone.topLeft());
    p.scale(echelle, echelle);
    p.setClipRect(QRectF(QPointF(0, 0), contenu));
    dessiner(p);
    p.restore();
}

bool ImprimerPage(QPrinter& imprimante, const QSizeF& contenu, const std::function<void(QPainter&)>& dessiner,
                  const TRect& cible) {
    QPainter p;
    if (!p.begin(&imprimante)) return false;
    const int resolution = imprimante.resolution();
    const QPageLayout mise = imprimante.pageLayout();
    DessinerPage(p, resolution, mise.fullRectPixels(resolution), mise.paintRectPixels(resolution), contenu, dessiner,
                 cible);
    return p.end();
}

// Without a printer (most Linux desktops) the page becomes a PDF in the
// user's documents folder, rather than a print that produces nothing.
TImpression PlateformeQt::ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) {
    if (!hote) return {};
    QPrinter imprimante(QPrinter::HighResolution);
    TImpression resultat;
    const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
    if (!defaut.isNull()) {
        imprimante.setPrinterName(defaut.printerName());
    } else {
        const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (dossier.isEmpty() || !QDir().mkpath(dossier)) return {};
        // The view's name in the chosen language; the window's own without one.
        QString nom = QString::fromStdString(document);
        if (nom.isEmpty()) nom = QString::fromStdString(fenetre.nom).remove(QRegularExpression("^frm"));
        const QString fichier =
            QDir(dossier).filePath(nom + QDateTime::currentDateTime().toString("-yyyyMMdd-HHmmss") + ".pdf");
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        resultat.fichier = fichier.toStdString();
    }
    imprimante.setResolution(300);
    imprimante.setDocName(QString::fromStdString(fenetre.caption));
    // The window's content as the host draws it, cut to what it shows.
    const QRect zone = ZoneContenu(fenetre);
    ChargeurImages& images = hote->images();
    resultat.reussie = ImprimerPage(
        imprimante, zone.size(),
        [&](QPainter& p) {
            p.translate(-zone.topLeft());
            DessinerContenu(p, fenetre, images);
        },
        cible);
    return resultat;
}

void PlateformeQt::FermerApplication() {
    if (fenetreApplication) fenetreApplication->close();
    QApplication::quit();
}

void PlateformeQt::Sablier(bool actif) {
    if (actif) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

TEcran LireEcran() {
    TEcran e;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        e.largeur = s->geometry().width();
        e.hauteur = s->geometry().height();
        e.pixelsParPouce = qRound(s->logicalDotsPerInch());
    }
    return e;
}

}  // namespace quarvel::qt
