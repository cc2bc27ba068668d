// The Qt side of the seams: message boxes, colour chooser, help, printer,
// the hourglass and the screen metrics.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/langue.h"
#include "ui/plateforme.h"

class QTextBrowser;
class QPrinter;
class QPainter;
class QSizeF;

namespace quarvel::qt {

class Hote;

class PlateformeQt final : public IPlateforme {
public:
    void MessageInfo(const std::string& titre, const std::string& texte) override;
    bool Confirmer(const std::string& titre, const std::string& texte) override;
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override;
    bool OuvrirAide(const std::string& fichier) override;
    TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) override;
    void FermerApplication() override;
    void Sablier(bool actif) override;

    Hote* hote = nullptr;                  // finds the window of a record, for printing and boxes
    QPointer<QWidget> fenetrePrincipale;   // parent of the boxes
    QPointer<QWidget> fenetreApplication;  // closing it ends the program
    const TLangue* langue = nullptr;       // the game's language, for the box buttons
    // The help window, made at the first call and shown again after.
    QTextBrowser* FenetreAide() const;

private:
    // The windows brought up to date before a box; the window it belongs to.
    QWidget* AvantBoite();
    QPointer<QTextBrowser> aide_;
};

// One page: a content of `contenu` pixels, drawn by `dessiner` from (0, 0),
// fitted with its proportions into a rectangle of `cible`'s size (pixels
// at 300 dots per inch whatever the printer's resolution), centred on the
// page. False when the job cannot start.
bool ImprimerPage(QPrinter& imprimante, const QSizeF& contenu, const std::function<void(QPainter&)>& dessiner,
                  const TRect& cible);
// The drawing of that page on a device of `resolution` dots per inch, in
// device pixels: `page` the whole sheet, `zone` the part the printer can
// print on, where the painter's origin lies. The rectangle is centred on
// the sheet with margins of at least 10 mm, inside the printable area;
// where its size does not fit (it was made for a letter page), it shrinks,
// keeping its proportions.
void DessinerPage(QPainter& p, double resolution, const QRectF& page, const QRectF& zone, const QSizeF& contenu,
                  const std::function<void(QPainter&)>& dessiner, const TRect& cible);

TEcran LireEcran();

}  // namespace quarvel::qt
