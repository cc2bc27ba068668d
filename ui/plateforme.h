// The seam to everything outside the process that the game logic reaches:
// message boxes, the colour chooser, the help viewer, the printer and the
// end of the program. The Qt program implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <string>

#include "ui/controles.h"

namespace quarvel {

// What became of a print: sent, written to a file instead, or failed.
struct TImpression {
    bool reussie = false;
    std::string fichier;  // the PDF written where no printer exists; empty when printed
};

class IPlateforme {
public:
    virtual ~IPlateforme() = default;
    // Information box with OK, titled `titre`.
    virtual void MessageInfo(const std::string& titre, const std::string& texte) = 0;
    // Yes/No confirmation; true for Yes.
    virtual bool Confirmer(const std::string& titre, const std::string& texte) = 0;
    // Colour chooser preset with `initiale` (0x00BBGGRR); false when cancelled.
    virtual bool ChoisirCouleur(std::uint32_t initiale, std::uint32_t& choisie) = 0;
    // Opens the contents of a help file, by its path; false, with nothing
    // shown, when the file cannot be read.
    virtual bool OuvrirAide(const std::string& fichier) = 0;
    // Prints the content of a window record on one page of the default
    // printer, without a dialog: its controls but the buttons, drawn as the
    // window shows them (texts as texts, pictures as vectors), fitted with
    // their proportions into `cible` (printer pixels at 300 dots per inch).
    // Where no printer exists the page goes to a PDF file named after
    // `document` (the view's name in the chosen language), given in the result.
    virtual TImpression ImprimerFenetre(const TFenetre& fenetre, const TRect& cible, const std::string& document) = 0;
    // Closes the application's main window, which ends the program.
    virtual void FermerApplication() = 0;
    // Shows the hourglass over the main window while a long step runs on
    // the interface thread (the deal generator), and takes it away.
    virtual void Sablier(bool actif) = 0;
};

// A platform with no one in front of it, for the simulator and the benches:
// every box is answered Yes or cancelled and nothing is shown.
class PlateformeMuette final : public IPlateforme {
public:
    void MessageInfo(const std::string&, const std::string&) override {}
    bool Confirmer(const std::string&, const std::string&) override { return true; }
    bool ChoisirCouleur(std::uint32_t, std::uint32_t&) override { return false; }
    bool OuvrirAide(const std::string&) override { return true; }
    TImpression ImprimerFenetre(const TFenetre&, const TRect&, const std::string&) override { return {true, {}}; }
    void FermerApplication() override {}
    void Sablier(bool) override {}
};

// The screen the layout scales to.
struct TEcran {
    int largeur = 800;
    int hauteur = 600;
    int pixelsParPouce = 96;
};

}  // namespace quarvel
