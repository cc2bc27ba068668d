#include "partie/fenetres/revue_partie.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/arrondi.h"
#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "ui/disposition.h"
#include "ui/etat_tous_plis.h"

namespace quarvel {

namespace {

// "le Roi de cœur", "la Dame de pique", "l'As de trèfle", "l'Excuse";
// "the King of hearts". After "de" (`complement`), French contracts it:
// "du Roi de cœur", "de la Dame de pique", "de l'Excuse".
std::string AvecArticle(const TJeu& jeu, const TCarte& c, bool complement) {
    const TLangue langue = jeu.options.langue;
    std::string nom = NomCarte(c, langue);
    if (nom.empty()) return nom;
    if (langue == TLangue::Anglais) return "the " + nom;
    const std::string de = complement ? "de " : "";
    if (c.couleur != ATOUT && c.rang == DAME) return de + "la " + nom;
    if (c.couleur == ATOUT || c.rang == 1) return de + "l'" + nom;
    return (complement ? "du " : "le ") + nom;
}

// "A, B et C", "A, B and C".
std::string Liste(const TJeu& jeu, const std::vector<TCarte>& cartes, bool complement) {
    std::string texte;
    for (size_t i = 0; i < cartes.size(); ++i) {
        if (i > 0) texte += i + 1 == cartes.size() ? Message(jeu, "msgRevueEt") : ", ";
        texte += AvecArticle(jeu, cartes[i], complement);
    }
    return texte;
}

// The cards of discard `a` that are not in `b`.
std::vector<TCarte> Sauf(const TChien& a, const TChien& b) {
    std::vector<TCarte> reste;
    for (int j = 1; j <= NB_CARTES_CHIEN; ++j)
        if (a[j].couleur != AUCUNE && std::find(b.begin() + 1, b.end(), a[j]) == b.end()) reste.push_back(a[j]);
    return reste;
}

bool CalculEnCours(const TEtatRevue& r) { return r.enCours && r.empreinteEnCours == r.empreinte; }
bool RevueFaite(const TEtatRevue& r) { return r.revueFaite && r.empreinteRevue == r.empreinte; }

// The lines `texte` may take in the band: each of its paragraphs over as
// many lines as its letters (not bytes) need.
int LignesBande(const std::string& texte) {
    int lignes = 1, lettres = 0;
    for (const char c : texte) {
        if (c == '\n') {
            ++lignes;
            lettres = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++lettres > LETTRES_LIGNE_REVUE) {
            ++lignes;
            lettres = 1;
        }
    }
    return lignes;
}

// The band below the buttons, tall enough for `lignes` lines, and the
// window as tall as it needs.
void MontrerBande(TJeu& jeu, bool montrer, int lignes = 0) {
    auto& f = jeu.fTousPlis;
    f.PanelRevue.visible = montrer;
    const int bande = std::max(HAUTEUR_BANDE_REVUE, lignes * HAUTEUR_LIGNE_REVUE + 8);
    f.PanelRevue.design.hauteur = bande - 8;
    f.PanelRevue.geometrie.hauteur = Echelonner(f.PanelRevue.design, jeu.echelle.facteur).hauteur;
    const int hauteur = Arrondi((f.design.hauteur + (montrer ? bande : 0)) * jeu.echelle.facteur);
    if (f.geometrie.hauteur == hauteur) return;
    f.geometrie.hauteur = hauteur;
    // Grown down from where it stands, yet never off the bottom of the screen.
    f.geometrie.haut = std::max(0, std::min(f.geometrie.haut, jeu.echelle.ecran.hauteur - hauteur));
}

void MontrerAvancement(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    const auto& a = jeu.revue.enCours;
    const int total = a ? a->total.load() : 0;
    const int faites = a ? a->faites.load() : 0;
    const int largeur = std::max(0, f.barreRevue.geometrie.largeur - 4);
    f.barreRevueFaite.geometrie.largeur = total > 0 ? largeur * std::clamp(faites, 0, total) / total : 0;
}

// Everything the window shows of the review of the deal it shows.
void AfficherRevue(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    auto& r = jeu.revue;
    const bool calcul = CalculEnCours(r), faite = RevueFaite(r);
    // 1. The button asks for the review, and cancels it while it is computed.
    f.buttonRevue.caption =
        calcul ? Message(jeu, "msgRevueAnnuler") : jeu.textes.Fenetre("TfrmTousPlis", "buttonRevue");
    f.buttonRevue.enabled = calcul || (!faite && NombreDecisions(r.donne) > 0);
    // 2. The band: the progress, or the decisions that cost most, as tall
    //    as their lines.
    MontrerBande(jeu, calcul || faite);
    f.barreRevue.visible = f.barreRevueFaite.visible = calcul;
    std::array<bool, NB_CARTES_MAIN + 1> marques{};
    if (calcul) {
        f.PanelRevue.caption = Message(jeu, "msgRevueEnCours");
        MontrerAvancement(jeu);
    } else if (faite) {
        std::string lignes;
        for (int i : DecisionsCouteuses(r.revue, NB_LIGNES_REVUE)) {
            const TDecision& x = r.revue.decisions[static_cast<size_t>(i)];
            lignes += "\n" + TexteDecision(jeu, x);
            if (x.genre == TGenreDecision::Carte && x.pli >= 1 && x.pli <= NB_PLIS) marques[x.pli] = true;
        }
        f.PanelRevue.caption = lignes.empty()
                                   ? Message(jeu, "msgRevueRien") + std::to_string(static_cast<int>(SEUIL_REVUE)) +
                                         Message(jeu, "msgRevueRienFin")
                                   : Message(jeu, "msgRevueTitre") + lignes;
        MontrerBande(jeu, true, LignesBande(f.PanelRevue.caption));
    } else {
        f.PanelRevue.caption.clear();
    }
    // 3. The cards it tells of, framed as the replay shows them.
    for (int t = 1; t <= NB_PLIS; ++t) f.cadreRevue[t].couleurBord = marques[t] ? CADRE_REVUE : SANS_COULEUR;
    SuivreCadresRevue(jeu);
}

void LancerRevue(TJeu& jeu) {
    auto& r = jeu.revue;
    auto avancement = std::make_shared<TAvancementRevue>();
    avancement->total = NombreDecisions(r.donne);
    r.enCours = avancement;
    r.empreinteEnCours = r.empreinte;
    auto resultat = std::make_shared<TRevue>();
    const std::uint64_t empreinte = r.empreinte;
    jeu.fTousPlis.timerRevue.Demarrer();
    AfficherRevue(jeu);
    jeu.reflexionRevue->Lancer(
        [donne = r.donne, reglages = jeu.reglagesRevue, avancement, resultat] {
            *resultat = RevoirDonne(donne, reglages, [&avancement](int faites, int) {
                avancement->faites = faites;
                return !avancement->arret;
            });
        },
        [&jeu, avancement, resultat, empreinte] {
            auto& e = jeu.revue;
            // Cancelled or superseded: nothing of it is kept.
            if (avancement->arret || e.enCours != avancement) return;
            e.enCours.reset();
            jeu.fTousPlis.timerRevue.Arreter();
            if (resultat->complete) {
                e.revue = std::move(*resultat);
                e.empreinteRevue = empreinte;
                e.revueFaite = true;
            }
            AfficherRevue(jeu);
        });
}

}  // namespace

TDonneARevoir DonneJouee(const TJeu& jeu) {
    return {jeu.donne, jeu.contrat.poignee, jeu.options.optionProposePoignee != 0, jeu.options.niveau,
            jeu.conseilsDonne};
}

void MontrerRevueDe(TJeu& jeu, const TDonneARevoir& donne) {
    jeu.revue.donne = donne;
    jeu.revue.empreinte = EmpreinteRevue(donne);
    AfficherRevue(jeu);
}

void buttonRevueClick(TJeu& jeu) {
    auto& r = jeu.revue;
    if (CalculEnCours(r)) {
        AnnulerRevue(jeu);
        return;
    }
    if (RevueFaite(r) || NombreDecisions(r.donne) == 0) return;
    // Another deal's review, still being computed, gives way.
    AnnulerRevue(jeu);
    LancerRevue(jeu);
}

void timerRevueTimer(TJeu& jeu) {
    if (!jeu.revue.enCours) {
        jeu.fTousPlis.timerRevue.Arreter();
        return;
    }
    MontrerAvancement(jeu);
}

void AnnulerRevue(TJeu& jeu) {
    auto& r = jeu.revue;
    if (!r.enCours) return;
    r.enCours->arret = true;
    r.enCours.reset();
    jeu.reflexionRevue->Annuler();
    jeu.fTousPlis.timerRevue.Arreter();
    AfficherRevue(jeu);
}

void SuivreCadresRevue(TJeu& jeu) {
    auto& f = jeu.fTousPlis;
    for (int t = 1; t <= NB_PLIS; ++t)
        f.cadreRevue[t].visible = f.cadreRevue[t].couleurBord != SANS_COULEUR && f.imagePli[4 * (t - 1) + 1].visible;
}

std::string TexteDecision(const TJeu& jeu, const TDecision& x) {
    std::string texte;
    switch (x.genre) {
        case TGenreDecision::Carte:
            texte = Message(jeu, "msgRevuePli") + std::to_string(x.pli) + Message(jeu, "msgRevueTiret") +
                    Message(jeu, "msgRevueCarte") + AvecArticle(jeu, x.carteExpert, false);
            break;
        case TGenreDecision::Enchere:
            texte = x.enchereExpert == PASSE
                        ? Message(jeu, "msgRevuePasse")
                        : Message(jeu, "msgRevueEnchere") + jeu.textes.nomsEncheres[x.enchereExpert];
            break;
        case TGenreDecision::Ecart:
            texte = Message(jeu, "msgRevueEcart") + Liste(jeu, Sauf(x.ecartExpert, x.ecart), false) +
                    Message(jeu, "msgRevueAuLieuDe") + Liste(jeu, Sauf(x.ecart, x.ecartExpert), true);
            break;
        case TGenreDecision::Poignee: {
            static constexpr const char* niveaux[] = {"", "msgRevuePoigneeSimple", "msgRevuePoigneeDouble",
                                                      "msgRevuePoigneeTriple"};
            texte = x.poigneeExpert >= 1 && x.poigneeExpert <= 3
                        ? Message(jeu, "msgRevuePoignee") + Message(jeu, niveaux[x.poigneeExpert])
                        : Message(jeu, "msgRevueSansPoignee");
            break;
        }
    }
    return texte + Message(jeu, "msgRevueEnviron") + std::to_string(std::lround(x.gain)) +
           Message(jeu, "msgRevuePoints");
}

}  // namespace quarvel
