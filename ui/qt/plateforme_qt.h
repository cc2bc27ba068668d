// The Qt side of the seams: message boxes, colour chooser, help, printer,
// the hourglass and the screen metrics.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/plateforme.h"

class QTextBrowser;

namespace quarvel::qt {

class PlateformeQt final : public IPlateforme {
public:
    void MessageInfo(const std::string& titre, const std::string& texte) override;
    bool Confirmer(const std::string& titre, const std::string& texte) override;
    bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) override;
    bool OuvrirAide(const std::string& fichier) override;
    void ImprimerFenetre(const std::string& fenetre) override;
    void FermerApplication() override;
    void Sablier(bool actif) override;

    QPointer<QWidget> fenetrePrincipale;   // parent of the boxes
    QPointer<QWidget> fenetreApplication;  // closing it ends the program
    const std::int32_t* langue = nullptr;  // the game's language, for the box buttons
    // The help window, made at the first call and shown again after.
    QTextBrowser* FenetreAide() const;

private:
    QPointer<QTextBrowser> aide_;
};

TEcran LireEcran();

}  // namespace quarvel::qt
