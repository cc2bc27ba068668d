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

    Hote* hote = nullptr;                  // finds the window of a record, for printing and boxes
    QPointer<QWidget> fenetrePrincipale;   // parent of the boxes
    QPointer<QWidget> fenetreApplication;  // closing it ends the program
    const std::int32_t* langue = nullptr;  // the game's language, for the box buttons
    // The help window, made at the first call and shown again after.
    QTextBrowser* FenetreAide() const;

private:
    // The windows brought up to date before a box; the window it belongs to.
    QWidget* AvantBoite();
    QPointer<QTextBrowser> aide_;
};

// The picture of a window as it is drawn: its client area, or the whole
// window with the frame the window manager drew, when there is one.
QPixmap ImageFenetre(QWidget& fenetre, bool zoneClient);
// One page: `image` stretched to the size of `cible`, given in pixels at 300
// dots per inch whatever the printer's resolution, centred on the page.
// False when the job cannot start.
bool ImprimerPage(QPrinter& imprimante, const QPixmap& image, const TRect& cible);
// The drawing of that page on a device of `resolution` dots per inch, in
// device pixels: `page` the whole sheet, `zone` the part the printer can
// print on, where the painter's origin lies. The picture is centred on the
// sheet with margins of at least 10 mm, inside the printable area; where
// the rectangle's size does not fit (it was made for a letter page), the
// picture shrinks, keeping its proportions.
void DessinerPage(class QPainter& p, double resolution, const QRectF& page, const QRectF& zone, const QPixmap& image,
                  const TRect& cible);

TEcran LireEcran();

}  // namespace quarvel::qt
