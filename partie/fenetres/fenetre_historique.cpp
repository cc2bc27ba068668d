/*
 * Runs the window that lists the deals of a THistorique, sorts and pages them, and opens or
 * replays the chosen one. Its state is in jeu.fHistorique: ordre holds deal indices in display
 * order, premiere is the position in ordre of the first row shown, and choisie that of the chosen
 * deal, -1 for none. Whatever sorts the list, scrolls it or moves the choice updates these fields
 * and ends in Ecrire, which redraws the page from them. CreerFenetreHistorique wires the controls,
 * so it has to run before the window is used. A chosen deal is rebuilt from its record each time
 * it is opened.
 */
#include "partie/fenetres/fenetre_historique.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ai/revue.h"
#include "contract/chien.h"
#include "contract/score.h"
#include "partie/fenetres/mains.h"
#include "partie/fenetres/score_detaille.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/fenetres/tous_plis.h"
#include "partie/jeu.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/disposition.h"

namespace quarvel {

namespace {

constexpr std::int64_t LIGNE = 0x00F0F0F0, CHOISIE = 0x0080FFFF, TITRE = 0x00E9BF81, TITRE_TRI = 0x00F5DCB0;

// "14/03/2025 21:05" in French, "14 Mar 2025 21:05" in English, from
// "2025-03-14T21:05".
std::string Date(const std::string& date, TLangue langue) {
    // "2025-03-14T21:05" is exactly 16 characters. A date of any other length is shown as stored,
    // so substr never starts past its end.
    if (date.size() != 16) return date;
    const std::string annee = date.substr(0, 4), mois = date.substr(5, 2), jour = date.substr(8, 2),
                      heure = date.substr(11, 5);
    if (langue == TLangue::Francais) return jour + "/" + mois + "/" + annee + " " + heure;
    static const char* const noms[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // "03" gives 3 and so noms[2], "Mar". A month outside 1 to 12 keeps its stored text instead of
    // indexing outside the table.
    const int m = std::atoi(mois.c_str());
    return jour + " " + (m >= 1 && m <= 12 ? noms[m - 1] : mois) + " " + annee + " " + heure;
}

// Zero takes no sign and a negative number brings its own: 45 gives "+45", 0 gives "0", -45 gives
// "-45".
std::string Signe(std::int32_t v) { return (v > 0 ? "+" : "") + std::to_string(v); }

// The order of the rows: by the column chosen, then the newest first.
std::vector<int> Ordre(const THistorique& h, TColonneHistorique colonne, bool croissant) {
    std::vector<int> ordre(h.donnes.size());
    // Three deals start as 2, 1, 0, the newest first. The stable sort keeps equal keys in this
    // order, so ties show the newest first in both directions; reversing a sorted list instead
    // would turn the ties round too.
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(ordre.size() - 1 - i);
    auto cle = [&](int i) -> std::int64_t {
        // resumes is read with the same index as donnes, so the two lists must run in step, one
        // summary for each deal.
        const TResumeDonne& l = h.resumes[i];
        switch (colonne) {
            case TColonneHistorique::Date: return i;  // the file keeps the deals in the order played
            case TColonneHistorique::Niveau: return h.donnes[i].niveau;
            case TColonneHistorique::Preneur: return l.preneur;
            case TColonneHistorique::Contrat: return l.contrat;
            case TColonneHistorique::Fait: return l.fait;
            case TColonneHistorique::Score: return l.score;
        }
        return 0;
    };
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return croissant ? cle(a) < cle(b) : cle(a) > cle(b); });
    return ordre;
}

// Redraws everything from f.ordre, f.premiere and f.choisie without correcting them, so callers
// bring them into range first; a negative premiere would index before the start of ordre.
void Ecrire(TJeu& jeu, const THistorique& h) {
    auto& f = jeu.fHistorique;
    const TLangue langue = jeu.options.langue;
    const int n = static_cast<int>(f.ordre.size());
    // 1. The column titles, the sorted one marked with the order.
    for (int c = 0; c < NB_COLONNES_HISTORIQUE; ++c) {
        TControle& titre = f.cellules[0][c];
        titre.caption = jeu.textes.Fenetre("TfrmHistorique", titre.nom);
        // The column number doubles as the value of TColonneHistorique, here and in the title's
        // click, so the enumeration must follow the order of the cells.
        const bool triee = static_cast<int>(f.colonneTri) == c;
        if (triee) titre.caption += f.croissant ? " \xE2\x96\xB2" : " \xE2\x96\xBC";
        titre.couleur = triee ? TITRE_TRI : TITRE;
    }
    // 2. The rows of the page.
    for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r) {
        // k is a position in f.ordre, not a deal index: with premiere at 20, row 3 shows position
        // 22.
        const int k = f.premiere + r - 1;
        const bool montree = k < n;
        for (int c = 0; c < NB_COLONNES_HISTORIQUE; ++c) {
            TControle& x = f.cellules[r][c];
            x.visible = montree;
            x.couleur = k == f.choisie ? CHOISIE : LIGNE;
            x.caption.clear();
        }
        // Rows past the last deal stop here, hidden and already blank, because f.ordre has no
        // entry k for them.
        if (!montree) continue;
        const TDonneJouee& d = h.donnes[f.ordre[k]];
        const TResumeDonne& l = h.resumes[f.ordre[k]];
        auto& ligne = f.cellules[r];
        ligne[0].caption = Date(d.date, langue);
        // The level's name is borrowed from the texts of the statistics window: level 2 reads
        // "celluleStats2_0".
        ligne[1].caption = jeu.textes.Fenetre("TfrmStatistiques", "celluleStats" + std::to_string(d.niveau) + "_0");
        // A seat or contract outside the range tested leaves its cell empty rather than reading
        // past the name tables.
        ligne[2].caption = l.preneur >= 1 && l.preneur <= 4 ? jeu.textes.nomsPositions[l.preneur] : "";
        ligne[3].caption = l.contrat >= PRISE && l.contrat <= GARDE_CONTRE ? jeu.textes.nomsEncheres[l.contrat] : "";
        ligne[4].caption = Message(jeu, l.fait ? "msgContratFait" : "msgContratChute");
        // A deal that did not count shows its score in brackets.
        ligne[5].caption = d.comptee ? Signe(l.score) : "(" + Signe(l.score) + ")";
        ligne[5].gras = d.comptee;
    }
    // 3. Where the page stands, and what may be done.
    f.panelHistoriqueVide.visible = n == 0;
    // Three ints of at most 11 characters, 4 for the separators and the final null make 38, within
    // the 48. Positions are shown from 1, and min stops at n: 3 deals on a longer page give "1-3 /
    // 3".
    char position[48] = "";
    if (n > 0)
        std::snprintf(position, sizeof position, "%d-%d / %d", f.premiere + 1,
                      std::min(n, f.premiere + NB_LIGNES_HISTORIQUE), n);
    f.panelPosition.caption = position;
    f.buttonPageHaut.enabled = f.premiere > 0;
    f.buttonPageBas.enabled = f.premiere + NB_LIGNES_HISTORIQUE < n;
    // The choice counts even when the wheel has moved it off the page, so these buttons still act
    // on it.
    const bool choix = f.choisie >= 0 && f.choisie < n;
    for (TControle* b :
         {&f.buttonScoresHistorique, &f.buttonPlisHistorique, &f.buttonMainsHistorique, &f.buttonRejouerHistorique})
        b->enabled = choix;
}

// The chosen deal in view: the page moves the least it must.
void SuivreChoix(TEtatHistorique& f) {
    const int n = static_cast<int>(f.ordre.size());
    // The empty list is settled first, because std::clamp needs a low bound no greater than the
    // high one and n - 1 would be -1.
    f.choisie = n == 0 ? -1 : std::clamp(f.choisie, 0, n - 1);
    if (f.choisie < 0) return;
    if (f.choisie < f.premiere) f.premiere = f.choisie;
    // With a page of 10 rows and premiere at 0, choosing position 12 gives premiere 3: the page
    // shows 3 to 12, the choice on its last row.
    if (f.choisie >= f.premiere + NB_LIGNES_HISTORIQUE) f.premiere = f.choisie - NB_LIGNES_HISTORIQUE + 1;
}

// The chosen deal rebuilt; false when there is none or it cannot be.
bool DealChoisi(const TJeu& jeu, const THistorique& h, const TDonneJouee*& r, TDonne& d) {
    // r points into h.donnes and is set even when the rebuilding fails; d is meant for use only
    // after a true result.
    r = DonneChoisie(jeu, h);
    return r && RefaireDonne(*r, d);
}

// Tests the control's own flags only, not those of its parents.
bool Montre(const TControle& c) { return c.visible && c.enabled && c.surClic; }

}  // namespace

void CreerFenetreHistorique(TJeu& jeu, const THistorique& h) {
    auto& f = jeu.fHistorique;
    EchelonnerFenetre(jeu.echelle, f);
    f.couleur = jeu.options.optionCouleurFondEcranScores;
    // Each handler on the deals of `h`, which outlive the window.
    auto lier = [&jeu, p = &h](auto action) { return [&jeu, p, action] { action(jeu, *p); }; };
    // A title sorts; a row is chosen by a click, and opens in the score
    // sheet by a double click.
    for (int c = 0; c < NB_COLONNES_HISTORIQUE; ++c)
        f.cellules[0][c].surClic =
            lier([c](TJeu& j, const THistorique& x) { TrierHistorique(j, x, static_cast<TColonneHistorique>(c)); });
    for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r)
        for (TControle& cellule : f.cellules[r]) {
            // r is copied in, and the deal is looked up at the click, from premiere as it then
            // stands.
            cellule.surClic = lier([r](TJeu& j, const THistorique& x) { ChoisirLigneHistorique(j, x, r); });
            // The row is chosen first because ScoresHistorique opens the deal at f.choisie.
            cellule.surDoubleClic = lier([r](TJeu& j, const THistorique& x) {
                ChoisirLigneHistorique(j, x, r);
                ScoresHistorique(j, x);
            });
        }
    // The page buttons move the choice by a page and the view follows it, as with the page keys;
    // the wheel moves the view alone.
    f.buttonPageHaut.surClic =
        lier([](TJeu& j, const THistorique& x) { DeplacerChoixHistorique(j, x, -NB_LIGNES_HISTORIQUE); });
    f.buttonPageBas.surClic =
        lier([](TJeu& j, const THistorique& x) { DeplacerChoixHistorique(j, x, NB_LIGNES_HISTORIQUE); });
    f.buttonScoresHistorique.surClic = lier(ScoresHistorique);
    f.buttonPlisHistorique.surClic = lier(PlisHistorique);
    f.buttonMainsHistorique.surClic = lier(MainsHistorique);
    f.buttonRejouerHistorique.surClic = lier(RejouerHistorique);
    f.panelHistoriqueOk.surClic = [&f] { f.visible = false; };
    f.FormKeyDown = [&jeu, p = &h](TTouche t) { return ToucheHistorique(jeu, *p, t); };
    f.FormMouseWheel = [&jeu, p = &h](int crans) { DefilerHistorique(jeu, *p, crans); };
}

void RemplirHistorique(TJeu& jeu, const THistorique& h) {
    auto& f = jeu.fHistorique;
    // The deal chosen stays chosen through a new order.
    const int avant = f.choisie >= 0 && f.choisie < static_cast<int>(f.ordre.size()) ? f.ordre[f.choisie] : -1;
    f.ordre = Ordre(h, f.colonneTri, f.croissant);
    // avant is a deal index, so it can be found again after sorting: position 0 in the order 2, 1,
    // 0 is deal 2, now at position 2 in 0, 1, 2. The value -1 matches nothing and falls back to
    // the first row.
    const auto ici = std::find(f.ordre.begin(), f.ordre.end(), avant);
    f.choisie = ici == f.ordre.end() ? 0 : static_cast<int>(ici - f.ordre.begin());
    if (f.ordre.empty()) f.choisie = -1;
    const int n = static_cast<int>(f.ordre.size());
    // A list shorter than a page makes the difference negative; max brings it to 0 so that clamp
    // has valid bounds.
    f.premiere = std::clamp(f.premiere, 0, std::max(0, n - NB_LIGNES_HISTORIQUE));
    SuivreChoix(f);
    Ecrire(jeu, h);
}

void MontrerHistorique(TJeu& jeu, const THistorique& h) {
    auto& f = jeu.fHistorique;
    // With the order cleared, RemplirHistorique finds no earlier choice and takes the first row.
    // The sort column and direction are left as they were at the last showing.
    f.ordre.clear();
    f.choisie = -1;
    f.premiere = 0;
    RemplirHistorique(jeu, h);
    CentrerFenetre(jeu.echelle, f);
    f.focus = nullptr;
    f.visible = true;
    f.Activer();
}

void TrierHistorique(TJeu& jeu, const THistorique& h, TColonneHistorique colonne) {
    auto& f = jeu.fHistorique;
    // The same column turns the order round; another starts from its least
    // value, but the date from the newest deal.
    if (f.colonneTri == colonne) f.croissant = !f.croissant;
    else f.croissant = colonne != TColonneHistorique::Date;
    // Changed only now, since the test above needs the previous column.
    f.colonneTri = colonne;
    RemplirHistorique(jeu, h);
}

void ChoisirLigneHistorique(TJeu& jeu, const THistorique& h, int ligne) {
    auto& f = jeu.fHistorique;
    // Turns the row clicked into a position in the order. The row is already on the page, so the
    // view need not follow.
    const int k = f.premiere + ligne - 1;
    if (ligne < 1 || ligne > NB_LIGNES_HISTORIQUE || k >= static_cast<int>(f.ordre.size())) return;
    f.choisie = k;
    Ecrire(jeu, h);
}

void DeplacerChoixHistorique(TJeu& jeu, const THistorique& h, int pas) {
    auto& f = jeu.fHistorique;
    if (f.ordre.empty()) return;
    // The step may overshoot, as SuivreChoix clamps it: among 30 deals, position 5 plus 30 gives
    // 35, brought back to 29.
    f.choisie = std::max(0, f.choisie) + pas;
    SuivreChoix(f);
    Ecrire(jeu, h);
}

void DefilerHistorique(TJeu& jeu, const THistorique& h, int crans) {
    auto& f = jeu.fHistorique;
    constexpr int LIGNES_PAR_CRAN = 3;
    const int n = static_cast<int>(f.ordre.size());
    // A positive crans goes towards the top: from premiere 10, one crans gives 7. The choice stays
    // where it is and may leave the page.
    f.premiere = std::clamp(f.premiere - LIGNES_PAR_CRAN * crans, 0, std::max(0, n - NB_LIGNES_HISTORIQUE));
    Ecrire(jeu, h);
}

// Returns true when the key was used, false to leave it to the caller.
bool ToucheHistorique(TJeu& jeu, const THistorique& h, TTouche t) {
    auto& f = jeu.fHistorique;
    const int n = static_cast<int>(f.ordre.size());
    switch (t) {
        case TTouche::Haut: DeplacerChoixHistorique(jeu, h, -1); return true;
        case TTouche::Bas: DeplacerChoixHistorique(jeu, h, 1); return true;
        case TTouche::PageHaut: DeplacerChoixHistorique(jeu, h, -NB_LIGNES_HISTORIQUE); return true;
        case TTouche::PageBas: DeplacerChoixHistorique(jeu, h, NB_LIGNES_HISTORIQUE); return true;
        // A step of n either way reaches the end of the list from any position.
        case TTouche::Debut: DeplacerChoixHistorique(jeu, h, -n); return true;
        case TTouche::Fin: DeplacerChoixHistorique(jeu, h, n); return true;
        case TTouche::Echap: f.visible = false; return true;
        case TTouche::Entree:
        case TTouche::Espace:
            if (f.focus && Montre(*f.focus)) {
                // The handler is copied before the call, so it stays alive even if the click
                // replaces the control's own.
                const auto clic = f.focus->surClic;
                clic();
                return true;
            }
            // Without a usable focused control, the key stands for the score sheet button, which
            // Ecrire disables when no deal is chosen; the key is then left unused.
            if (!Montre(f.buttonScoresHistorique)) return false;
            ScoresHistorique(jeu, h);
            return true;
        case TTouche::Gauche:
        case TTouche::Droite:
        case TTouche::Tab:
        case TTouche::TabArriere: {
            // The column titles, then the buttons, round the ends.
            std::vector<TControle*> anneau;
            for (TControle& titre : f.cellules[0]) anneau.push_back(&titre);
            for (TControle* b :
                 {&f.buttonPageHaut, &f.buttonPageBas, &f.buttonScoresHistorique, &f.buttonPlisHistorique,
                  &f.buttonMainsHistorique, &f.buttonRejouerHistorique, &f.panelHistoriqueOk})
                anneau.push_back(b);
            const int sens = t == TTouche::Gauche || t == TTouche::TabArriere ? -1 : 1;
            const int m = static_cast<int>(anneau.size());
            const auto ici = std::find(anneau.begin(), anneau.end(), f.focus);
            // From outside the ring, starting at -1 or m makes the first step land on the first or
            // the last control.
            const int i = ici == anneau.end() ? (sens > 0 ? -1 : m) : static_cast<int>(ici - anneau.begin());
            for (int p = 1; p <= m; ++p) {
                // The remainder of a negative number is negative in C++, so m is added: stepping
                // back from 0 gives -1, then m - 1. Controls that cannot be pressed are passed
                // over.
                TControle* c = anneau[((i + sens * p) % m + m) % m];
                if (!Montre(*c)) continue;
                f.focus = c;
                return true;
            }
            return false;
        }
        default: return false;
    }
}

// The pointer leads into h.donnes itself, so it holds only while that list is unchanged. Null
// means no choice, or an index the list does not have.
const TDonneJouee* DonneChoisie(const TJeu& jeu, const THistorique& h) {
    const auto& f = jeu.fHistorique;
    if (f.choisie < 0 || f.choisie >= static_cast<int>(f.ordre.size())) return nullptr;
    const int i = f.ordre[f.choisie];
    return i >= 0 && i < static_cast<int>(h.donnes.size()) ? &h.donnes[i] : nullptr;
}

// The deal is rebuilt into a local d, not into jeu.donne; nothing opens when that fails.
void ScoresHistorique(TJeu& jeu, const THistorique& h) {
    const TDonneJouee* r = nullptr;
    TDonne d;
    if (DealChoisi(jeu, h, r, d)) MontrerScoreDetaille(jeu, d, DetaillerScore(d, r->poignee));
}

// The level handed on is the one recorded with the deal, not the current setting.
void PlisHistorique(TJeu& jeu, const THistorique& h) {
    const TDonneJouee* r = nullptr;
    TDonne d;
    // With Expert's review of the user's play in it, as for the deal just
    // played.
    if (DealChoisi(jeu, h, r, d)) MontrerTousPlis(jeu, {d, r->poignee, r->poigneeProposee, r->niveau, {}});
}

void MainsHistorique(TJeu& jeu, const THistorique& h) {
    const TDonneJouee* r = nullptr;
    TDonne d;
    if (DealChoisi(jeu, h, r, d)) MontrerQuatreMains(jeu, d, OrigineEcart(d));
}

// Here the rebuilding is only a test: a record that fails it stops before the table's order,
// exchange or first bidder is touched. NouvelleDonne comes last, since it starts the replay from
// those fields; the order saved earlier is overwritten.
void RejouerHistorique(TJeu& jeu, const THistorique& h) {
    const TDonneJouee* r = DonneChoisie(jeu, h);
    TDonne d;
    if (!r || !RefaireDonne(*r, d)) return;
    // 1. The deal's own cards become the order a replay deals, dealt by its
    //    own first bidder, with no hand to move for a forced strength.
    jeu.ordreSauve = OrdreDeDonne(*r);
    jeu.contrat.echangeDonne = 0;
    jeu.donne.premierAParler = r->premierAParler;
    // 2. The window gives way to the table, and the deal starts again.
    jeu.fHistorique.visible = false;
    NouvelleDonne(jeu, true);
}

}  // namespace quarvel
