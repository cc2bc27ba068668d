#include "partie/fenetres/pli_precedent.h"

#include "partie/fenetres/fenetres_vues.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/disposition.h"
#include "ui/etat_pli_precedent.h"

namespace quarvel {

void CreerFenetrePliPrecedent(TJeu& jeu) {
    auto& f = jeu.fPliPrecedent;
    EchelonnerFenetre(jeu.echelle, f);
    f.ButtonOkPreviousTrick.surClic = [&jeu] { jeu.fPliPrecedent.visible = false; };
}

void menuPreviousTrickClick(TJeu& jeu) {
    auto& f = jeu.fPliPrecedent;
    const auto& d = jeu.donne;
    // After the 18th trick numeroPli is 19: the 18th is shown.
    const int t = d.numeroPli - 1;
    if (t < 1 || t > NB_PLIS) return;
    const TPli& pli = d.historiquePlis[t];
    for (int s = 1; s <= 4; ++s) {
        const int k = pli.emplacement[s];
        f.cardPreviousTrick[s].image = k >= 1 && k <= NB_CARTES_MAIN ? NomImageCarte(d.mains[s][k]) : std::string();
    }
    CentrerFenetre(jeu.echelle, f);
    f.focus = &f.ButtonOkPreviousTrick;
    f.visible = true;
}

}  // namespace quarvel
