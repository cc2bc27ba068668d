// The main window on a fresh game with a fixed clock, shown offscreen at the
// size of a 1024 x 768 screen.
#pragma once

#include <QtTest>
#include <memory>

#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/pilote.h"
#include "qt/fenetre_quarvel.h"
#include "qt/plateforme_qt.h"
#include "ui/disposition.h"
#include "ui/magasin.h"

namespace quarvel::test {

// Wires a game on a stepped clock and an in-memory store, then builds and shows the main window
// over it, so tests can find, query and click widgets by name.
struct BancFenetre {
    explicit BancFenetre(std::int64_t departHorloge) : horloge(departHorloge), jeu(horloge, plateforme, magasin) {
        BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}});
        fenetre = std::make_unique<qt::TfrmQuarvel>(std::make_unique<qt::Hote>(noms), jeu.fenetre);
        // The platform can be given the window and its host only now that they exist; fenetre
        // keeps ownership.
        plateforme.fenetrePrincipale = fenetre.get();
        plateforme.hote = &fenetre->hote();
        fenetre->resize(1024, 740);
        fenetre->Rafraichir();
        fenetre->show();
    }
    qt::WidgetControle* W(const QString& nom) const { return fenetre->Widget(nom); }
    // False for a null widget, and also when a parent is hidden, since isVisible depends on the
    // ancestors.
    bool Montre(const QString& nom) const { return W(nom) && W(nom)->isVisible(); }
    void Cliquer(const QString& nom) { QTest::mouseClick(W(nom), Qt::LeftButton); }

    // Declaration order matters: jeu is built from the three members before it, and fenetre,
    // destroyed first, from jeu and noms.
    HorlogePasAPas horloge;
    qt::PlateformeQt plateforme;
    MagasinMemoire magasin;
    TJeu jeu;
    TNomsAccessiblesJeu noms{jeu};
    std::unique_ptr<qt::TfrmQuarvel> fenetre;
};

}  // namespace quarvel::test
