#include "ui/qt/plateforme_qt.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QScreen>

#include "ui/qt/couleurs.h"

namespace quarvel::qt {

void PlateformeQt::MessageInfo(const std::string& titre, const std::string& texte) {
    QMessageBox::information(fenetrePrincipale, QString::fromStdString(titre), QString::fromStdString(texte));
}

bool PlateformeQt::Confirmer(const std::string& titre, const std::string& texte) {
    return QMessageBox::question(fenetrePrincipale, QString::fromStdString(titre), QString::fromStdString(texte),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool PlateformeQt::ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) {
    const QColor c = QColorDialog::getColor(VersQColor(initiale), fenetrePrincipale);
    if (!c.isValid()) return false;
    choisie = DepuisQColor(c);
    return true;
}

void PlateformeQt::OuvrirAide(const std::string&) {}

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
