// The Qt side of the seams: message boxes, colour chooser, help, printer,
// the hourglass and the screen metrics.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/plateforme.h"

class QTextBrowser;
class QPrinter;
class QPixmap;

namespace quarvel::qt {

class Hote;

class PlateformeQt final : public IPlateforme {
public:
    void MessageInfo(const std::string& titre, const std::string& texte) override;
    bool Confirmer(const std::string& titre, const std::string& texte) override;
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override;
    bool OuvrirAide(const std::string& fichier) override;
    TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, bool zoneClient) override;
    void FermerApplication() override;
    void Sablier(bool actif) override;

    Hote* hote = nullptr;            // finds the window of a record, for printing and boxes
    QPointer<QWidget> fenetrePrincipale;   // parent of the boxes
    QPointer<QWidget> fenetreApplication;  // closing it ends the program
    const std::int32_t* langue = nullptr;  // the game's language, for the box buttons
    // The help window, made at the first call and shown again after.
    QTextBrowser* FenetreAide() const;

private:
    void AvantBoite();
    QPointer<QTextBrowser> aide_;
};

// The picture of a window as it is drawn: its client area, or the whole
// window with the frame the window manager drew, when there is one.
QPixmap ImageFenetre(QWidget& fenetre, bool zoneClient);
// One page: `image` stretched into `cible`, given in pixels at 300 dots per
// inch, whatever the printer's resolution. False when the job cannot start.
bool ImprimerPage(QPrinter& imprimante, const QPixmap& image, const TRect& cible);
// The drawing of that page on a device of `resolution` dots per inch whose
// printable area is `zone` device pixels. The rectangle was made for a
// letter page: where it does not fit (an A4 page is 2480 pixels wide at
// 300 dpi), it shrinks, keeping its proportions and place, until it does.
void DessinerPage(class QPainter& p, double resolution, QSizeF zone, const QPixmap& image, const TRect& cible);

TEcran LireEcran();

}  // namespace quarvel::qt
