#include "ui/qt/plateforme_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "ui/qt/couleurs.h"
#include "ui/textes.h"

namespace quarvel::qt {

void PlateformeQt::MessageInfo(const std::string& titre, const std::string& texte) {
    QMessageBox::information(fenetrePrincipale, QString::fromStdString(titre), QString::fromStdString(texte));
}

bool PlateformeQt::Confirmer(const std::string& titre, const std::string& texte) {
    QMessageBox boite(QMessageBox::Question, QString::fromStdString(titre), QString::fromStdString(texte),
                      QMessageBox::Yes | QMessageBox::No, fenetrePrincipale);
    // The buttons speak the language of the game, not that of the system.
    if (langue && *langue == 1) {
        boite.button(QMessageBox::Yes)->setText("&Oui");
        boite.button(QMessageBox::No)->setText("&Non");
    }
    return boite.exec() == QMessageBox::Yes;
}

bool PlateformeQt::ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) {
    const QColor c = QColorDialog::getColor(VersQColor(initiale), fenetrePrincipale);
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
    }
    aide_->setWindowTitle(QString::fromUtf8(titreProduit));
    aide_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    aide_->show();
    aide_->raise();
    aide_->activateWindow();
    return true;
}

QTextBrowser* PlateformeQt::FenetreAide() const { return aide_; }

void PlateformeQt::ImprimerFenetre(const std::string&) {}

void PlateformeQt::FermerApplication() {
    if (fenetreApplication) fenetreApplication->close();
    QApplication::quit();
}

void PlateformeQt::Sablier(bool actif) {
    if (actif)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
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
