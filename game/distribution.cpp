#include "game/distribution.h"

#include <algorithm>

#include "game/donne.h"
#include "game/hasard.h"

namespace quarvel {

namespace {

// Test A: a hand whose only card of suit 0 is the Petit.
bool PetitSec(const TMain& main) {
    int n = 0;
    const TCarte* seul = nullptr;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (main[k].couleur == ATOUT) {
            ++n;
            seul = &main[k];
        }
    return n == 1 && EstPetit(*seul);
}

bool EcartablePourTestB(const TCarte& c) { return c.couleur != ATOUT && c.rang < ROI; }

template <std::size_t N> void TriSelection(std::array<TCarte, N>& cartes, int n) {
    for (int i = 1; i < n; ++i) {
        int premier = i;
        for (int j = i + 1; j <= n; ++j)
            if (VientAvant(cartes[j], cartes[premier])) premier = j;
        std::swap(cartes[i], cartes[premier]);
    }
}

}  // namespace

bool DistribuerDonne(TDonne& d, THasard& h, IHorloge& horloge, TPaquet& paquet, TPaquet& ordreSauve, bool& paquetPret) {
    // 1. The first deal of the run starts from the sorted pack.
    if (!paquetPret) {
        for (int n = 1; n <= NB_CARTES; ++n) paquet[n] = n;
        paquetPret = true;
    }

    // 2. 1314..1413 exchanges of two cards drawn at random (possibly the same).
    h.InitialiserHasard(horloge);
    const int echanges = h.HasardDe(100) + 1313;
    for (int e = 0; e < echanges; ++e) {
        int i, j;
        h.HasardDeDeux(78, i, j);
        std::swap(paquet[i], paquet[j]);
    }

    // 3. A replay deals the saved order; the fresh shuffle is then unused.
    if (!d.donneRejouee) ordreSauve = paquet;
    const auto& ordre = d.donneRejouee ? ordreSauve : paquet;

    // 4-6. Six passes of thirteen: three cards to each seat from seat 1, the
    // thirteenth to the dog. The pack is gathered back in the order received.
    TPaquet rassemble{};
    int r = 1;
    for (int s = 1; s <= 4; ++s) {
        int k = 1;
        for (int p = 1; p <= 6; ++p)
            for (int c = 1; c <= 3; ++c) {
                const int numero = ordre[(p - 1) * 13 + (s - 1) * 3 + c];
                rassemble[r++] = numero;
                d.mains[s][k] = jeuDeCartes[numero];
                d.mains[s][k].enMain = true;
                ++k;
            }
    }
    for (int c = 1; c <= NB_CARTES_CHIEN; ++c) {
        const int numero = ordre[13 * c];
        rassemble[r++] = numero;
        d.chien[c] = jeuDeCartes[numero];
        d.chien[c].enMain = true;
    }
    paquet = rassemble;

    // 7. Test A.
    for (int s = 1; s <= 4; ++s)
        if (PetitSec(d.mains[s])) return false;

    // 8. Test B: any taker must be able to set six cards other than trumps and kings aside.
    int ecartablesChien = 0;
    for (int c = 1; c <= NB_CARTES_CHIEN; ++c) ecartablesChien += EcartablePourTestB(d.chien[c]);
    for (int s = 1; s <= 4; ++s) {
        int n = ecartablesChien;
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) n += EcartablePourTestB(d.mains[s][k]);
        if (n < NB_CARTES_CHIEN) return false;
    }
    return true;
}

void TrierMains(TDonne& d) {
    for (int s = 1; s <= 4; ++s) TriSelection(d.mains[s], NB_CARTES_MAIN);
    d.mainsInitiales = d.mains;
}

void TrierChien(TDonne& d) {
    TriSelection(d.chien, 6);
    d.chienInitial = d.chien;
}

}  // namespace quarvel
