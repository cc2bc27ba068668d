// PROVISOIRE: stand-ins for the auction, the dog and the scoring until their
// own files land; removed at that merge.
#include <algorithm>
#include <vector>

#include "contract/chien.h"
#include "contract/enchere.h"
#include "contract/score.h"
#include "game/contexte.h"
#include "game/distribution.h"
#include "game/sequenceur.h"
#include "ui/disposition.h"

namespace quarvel {

namespace {
TPosition SiegeQuiParle(const TJeu& jeu) {
    TPosition s = jeu.donne.premierAParler;
    for (int i = 0; i < jeu.contrat.nbEncheres; ++i) s = PositionSuivante(s);
    return s;
}
void FinEnchere(TJeu& jeu) {
    if (++jeu.contrat.nbEncheres == 4) {
        MessageInfo(jeu, "msgCliquezPourContinuer");
        jeu.donne.etatSuite = 1;
    } else {
        DemanderEnchere(jeu, SiegeQuiParle(jeu));
    }
}
std::vector<TCarte> Rangee(const TJeu& jeu) {
    const auto& d = jeu.donne;
    std::vector<TCarte> r;
    for (int k = 1; k <= 18; ++k) r.push_back(d.mains[d.preneur][k]);
    for (int j = 1; j <= 6; ++j) r.push_back(d.chien[j]);
    std::stable_sort(r.begin(), r.end(), VientAvant);
    return r;
}
bool Ecartable(const TCarte& c) { return c.couleur != ATOUT && c.rang != ROI; }
void Ranger(TJeu& jeu, const std::vector<TCarte>& r, const std::vector<bool>& choisi) {
    auto& d = jeu.donne;
    int k = 0, j = 0;
    for (size_t p = 0; p < r.size(); ++p) {
        TCarte c = r[p];
        c.enMain = true;
        if (choisi[p]) d.chien[++j] = c;
        else d.mains[d.preneur][++k] = c;
    }
}
}  // namespace

void DemanderEnchere(TJeu& jeu, TPosition s) {
    auto& d = jeu.donne;
    d.encheres[s] = jeu.contrat.evaluations[s];
    if (jeu.contrat.meilleureEnchere >= d.encheres[s]) d.encheres[s] = PASSE;
    else if (s != d.positionHumain) jeu.contrat.meilleureEnchere = d.encheres[s];
    if (s == d.positionHumain) jeu.fenetre.BarreEnchere.visible = true;
    else jeu.fenetre.TimerEnchere.Demarrer();
}
void AnnoncerEnchere(TJeu& jeu, TPosition, TEnchere e) {
    if (e < 0 || e > 4 || (e > 0 && e <= jeu.contrat.meilleureEnchere)) return;
    jeu.fenetre.BarreEnchere.visible = false;
    jeu.donne.encheres[1] = e;
    if (e > 0) jeu.contrat.meilleureEnchere = e;
    jeu.fenetre.PanelDec[1].visible = true;
    FinEnchere(jeu);
}
void TimerEnchereTimer(TJeu& jeu) {
    jeu.fenetre.TimerEnchere.Arreter();
    jeu.fenetre.PanelDec[SiegeQuiParle(jeu)].visible = true;
    FinEnchere(jeu);
}
TPosition DeterminerPreneur(TJeu& jeu) {
    auto& d = jeu.donne;
    TPosition t = d.premierAParler, s = t;
    for (int i = 0; i < 3; ++i) {
        s = PositionSuivante(s);
        if (d.encheres[s] > d.encheres[t]) t = s;
    }
    d.contrat = d.encheres[t];
    return t;
}

void MontrerChien(TJeu& jeu) {
    auto& d = jeu.donne;
    if (d.contrat >= GARDE_SANS) {
        InitialiserSuivi(jeu);
        d.etatSuite = 1;
        return;
    }
    d.chienMontre = true;
    for (int j = 1; j <= 6; ++j) {
        auto& c = jeu.fenetre.CarteChien[j];
        c.visible = true;
        c.image = NomImageCarte(d.chien[j]);
        c.geometrie.gauche = 266 + (j - 1) * 40;
        c.geometrie.haut = 100;
    }
    d.chienAffiche = true;
}
void PasserChien(TJeu& jeu) {
    auto& d = jeu.donne;
    if (d.ecartEnCours || !d.chienAffiche) return;
    d.etatSuite = 2;
    Continuer(jeu);
}
void PreparerEcart(TJeu& jeu) {
    const auto r = Rangee(jeu);
    for (int p = 1; p <= 24; ++p) {
        auto& c = jeu.fenetre.Carte3D[p];
        c.image = NomImageCarte(r[p - 1]);
        c.visible = true;
        c.presse = false;
        c.geometrie.gauche = 20 + (p - 1) * 30;
    }
}
void ChoisirCarteEcart(TJeu& jeu, int k) {
    const auto r = Rangee(jeu);
    if (k < 1 || k > 24 || !Ecartable(r[k - 1])) return;
    auto& f = jeu.fenetre;
    int n = 0;
    for (int p = 1; p <= 24; ++p) n += f.Carte3D[p].presse ? 1 : 0;
    if (f.Carte3D[k].presse) f.Carte3D[k].presse = false, --n;
    else if (n < 6) f.Carte3D[k].presse = true, ++n;
    f.PanelConfirmeEcart.visible = n == 6;
}
void ValiderEcart(TJeu& jeu) {
    auto& d = jeu.donne;
    auto& f = jeu.fenetre;
    if (!d.ecartEnCours) return;
    f.PanelConfirmeEcart.visible = false;
    std::vector<bool> choisi(24);
    for (int p = 1; p <= 24; ++p) choisi[p - 1] = f.Carte3D[p].presse;
    for (int p = 1; p <= 24; ++p) f.Carte3D[p].visible = f.Carte3D[p].presse = false;
    Ranger(jeu, Rangee(jeu), choisi);
    InitialiserSuivi(jeu);
    AfficherMain(jeu);
    d.ecartEnCours = false;
    d.etatSuite = 1;
    Continuer(jeu);
}
void EcartOrdinateur(TJeu& jeu) {
    const auto r = Rangee(jeu);
    std::vector<bool> choisi(24);
    int n = 0;
    for (int p = 23; p >= 0 && n < 6; --p)
        if (Ecartable(r[p])) choisi[p] = true, ++n;
    Ranger(jeu, r, choisi);
    InitialiserSuivi(jeu);
}

int ScorePreneur(const TJeu& jeu) {
    const auto& d = jeu.donne;
    const int p = Arrondi(d.demiPointsPreneur * 0.5);
    const int e = p - d.pointsAFaire;
    int v = e >= 0 ? e + 25 : e - 25;
    v += d.petitAuBout == 1 ? 10 : d.petitAuBout == 2 ? -10 : 0;
    static constexpr int coef[5] = {0, 1, 2, 4, 6};
    v *= coef[d.contrat];
    if (jeu.contrat.poignee >= 1) v += (e >= 0 ? 1 : -1) * 10 * (jeu.contrat.poignee + 1);
    return 3 * v;
}
void FinDeDonne(TJeu& jeu) {
    auto& d = jeu.donne;
    const int r = ScorePreneur(jeu);
    if (!d.donneRejouee)
        for (int s = 1; s <= 4; ++s) jeu.options.scoresTotaux[s] += s == d.preneur ? r : -r / 3;
    jeu.fenetre.PanelPanelNewPartie.visible = true;
    jeu.fenetre.PanelResultat.visible = true;
    jeu.contrat.scoresVisibles = false;
    BasculerScoresGlobaux(jeu);
}
void InitialiserScores(TJeu& jeu) { jeu.options.scoresTotaux = {}; }

}  // namespace quarvel
