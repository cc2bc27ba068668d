// The history of finished deals: a deal kept is the deal played, card for
// card and point for point; its file keeps every whole deal and loses only
// what was damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>

#include "aides_jeu.h"
#include "contract/donne_jouee.h"
#include "contract/score.h"
#include "game/distribution.h"
#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/fenetre_historique.h"
#include "partie/pilote.h"
#include "partie_carnet.h"
#include "ui/historique.h"

namespace quarvel::test {
namespace {

// Whole deals of the driver over several clocks, every contract forced on
// every seat in turn, seat 1 declaring its handfuls: the deals kept, with
// the game's own deal and score at their end.
struct DonneFinie {
    TDonne donne;
    TDetailScore score;
    std::int32_t poignee = 0;
};

std::vector<DonneFinie> JouerDonnes(int n) {
    std::vector<DonneFinie> donnes;
    JeuDeTest t(4'242'000);
    PreparerFenetre(t.jeu);
    TPilote pilote(t.jeu);
    pilote.declarerPoignee = true;
    for (int i = 0; static_cast<int>(donnes.size()) < n && i < 20 * n; ++i) {
        NouvelleDonne(t.jeu, false);
        // Now and then the auction is forced, so that every contract and
        // every taker comes up.
        if (i % 3 == 1) ForcerContrat(t.jeu, 1 + i % 4, 1 + (i / 3) % 4);
        if (pilote.JouerDonne() != TFinDonne::Jouee) continue;
        donnes.push_back({t.jeu.donne, t.jeu.contrat.score, t.jeu.contrat.poignee});
    }
    return donnes;
}

const std::vector<DonneFinie>& Donnes() {
    static const std::vector<DonneFinie> donnes = JouerDonnes(40);
    return donnes;
}

TEST(DonneJouee, ADealKeptIsRebuiltAsItWasPlayed) {
    ASSERT_EQ(Donnes().size(), 40u);
    std::set<TEnchere> contrats;
    bool poignee = false;
    for (const DonneFinie& f : Donnes()) {
        const TDonne& jouee = f.donne;
        contrats.insert(jouee.contrat);
        poignee = poignee || f.poignee > 0;
        TDonne d;
        ASSERT_TRUE(RefaireDonne(GarderDonne(jouee, f.poignee), d));
        EXPECT_EQ(d.preneur, jouee.preneur);
        EXPECT_EQ(d.contrat, jouee.contrat);
        EXPECT_EQ(d.encheres, jouee.encheres);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(d.mainsInitiales[s], jouee.mainsInitiales[s]);
            EXPECT_EQ(d.mains[s], jouee.mains[s]) << "seat " << s;
        }
        EXPECT_EQ(d.chienInitial, jouee.chienInitial);
        EXPECT_EQ(d.chien, jouee.chien);
        for (int t = 1; t <= NB_PLIS; ++t) {
            EXPECT_EQ(d.historiquePlis[t].entame, jouee.historiquePlis[t].entame) << "trick " << t;
            EXPECT_EQ(d.historiquePlis[t].emplacement, jouee.historiquePlis[t].emplacement) << "trick " << t;
        }
        EXPECT_EQ(d.demiPointsPreneur, jouee.demiPointsPreneur);
        EXPECT_EQ(d.boutsPreneur, jouee.boutsPreneur);
        EXPECT_EQ(d.petitAuBout, jouee.petitAuBout);
        EXPECT_EQ(d.pointsAFaire, jouee.pointsAFaire);
        const TDetailScore s = DetaillerScore(d, f.poignee);
        EXPECT_EQ(s.final, f.score.final);
        EXPECT_EQ(s.fait, f.score.fait);
        EXPECT_EQ(s.primePoignee, f.score.primePoignee);
    }
    EXPECT_EQ(contrats, (std::set<TEnchere>{PRISE, GARDE, GARDE_SANS, GARDE_CONTRE}));
    EXPECT_TRUE(poignee) << "no deal with a handful";
}

TEST(DonneJouee, TheOrderOfTheDealGivesTheSameHands) {
    for (const DonneFinie& f : Donnes()) {
        const TDonneJouee r = GarderDonne(f.donne, f.poignee);
        TDonne d;
        d.donneRejouee = true;
        THasard h;
        HorlogePasAPas horloge(1);
        TPaquet paquet{}, ordre = OrdreDeDonne(r);
        bool pret = false;
        DistribuerDonne(d, h, horloge, paquet, ordre, pret);
        TrierMains(d);
        TrierChien(d);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(d.mainsInitiales[s], f.donne.mainsInitiales[s]);
        EXPECT_EQ(d.chienInitial, f.donne.chienInitial);
    }
}

// The first deal kept with a discard, and the first without.
const DonneFinie& Premiere(bool avecEcart) {
    for (const DonneFinie& f : Donnes())
        if ((f.donne.contrat == PRISE || f.donne.contrat == GARDE) == avecEcart) return f;
    return Donnes().front();
}

// A record changed in any one way is no deal.
TEST(DonneJouee, ARecordThatCannotBeADealIsRefused) {
    const DonneFinie& f = Premiere(true);
    const TDonneJouee bonne = GarderDonne(f.donne, f.poignee);
    TDonne d;
    ASSERT_TRUE(RefaireDonne(bonne, d));
    ASSERT_NE(bonne.ecart[1], 0);
    const TPosition premier = bonne.premierAParler, preneur = f.donne.preneur;
    // A king the taker held, or had from the dog.
    std::int32_t roi = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (jeuDeCartes[bonne.mains[preneur][k]].rang == ROI && jeuDeCartes[bonne.mains[preneur][k]].couleur != ATOUT)
            roi = bonne.mains[preneur][k];
    struct Cas {
        const char* nom;
        std::function<void(TDonneJouee&)> changer;
    };
    const Cas cas[] = {
        {"CarteDeuxFois", [](TDonneJouee& r) { r.mains[2][1] = r.mains[3][1]; }},
        {"CarteHorsPaquet", [](TDonneJouee& r) { r.chien[3] = 79; }},
        {"EchangeEntreMains", [](TDonneJouee& r) { std::swap(r.mains[1][1], r.mains[2][1]); }},
        {"PremierHorsTable", [](TDonneJouee& r) { r.premierAParler = 5; }},
        {"QuatrePasses", [](TDonneJouee& r) { r.encheres.fill(PASSE); }},
        {"EnchereEnDessous",
         [&](TDonneJouee& r) {
             r.encheres.fill(PASSE);
             r.encheres[premier] = GARDE;
             r.encheres[PositionSuivante(premier)] = PRISE;
         }},
        {"PoigneeQuadruple", [](TDonneJouee& r) { r.poignee = 4; }},
        {"CarteDeuxFoisDansLesPlis", [](TDonneJouee& r) { r.plis[2] = r.plis[1]; }},
        {"PlisEchanges", [](TDonneJouee& r) { std::swap(r.plis[1], r.plis[2]); }},
        {"SansEcart", [](TDonneJouee& r) { r.ecart = {}; }},
        {"EcartDeDeuxCartesPareilles", [](TDonneJouee& r) { r.ecart[2] = r.ecart[1]; }},
        {"UnRoiALEcart", [&](TDonneJouee& r) { r.ecart[1] = roi; }},
    };
    for (const Cas& c : cas) {
        TDonneJouee r = bonne;
        c.changer(r);
        EXPECT_FALSE(RefaireDonne(r, d)) << c.nom;
    }
    // A contract that leaves the dog aside has no discard.
    const DonneFinie& sans = Premiere(false);
    ASSERT_TRUE(sans.donne.contrat == GARDE_SANS || sans.donne.contrat == GARDE_CONTRE);
    TDonneJouee r = GarderDonne(sans.donne, sans.poignee);
    ASSERT_TRUE(RefaireDonne(r, d));
    r.ecart = r.chien;
    EXPECT_FALSE(RefaireDonne(r, d));
}

TEST(Historique, EveryCardHasItsCode) {
    std::set<std::string> codes;
    for (int n = 1; n <= NB_CARTES; ++n) {
        const std::string code = CodeCarte(n);
        EXPECT_EQ(CarteDuCode(code), n) << code;
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(NB_CARTES));
    EXPECT_EQ(CodeCarte(NumeroCarte({ROI, COEUR, true})), "RC");
    EXPECT_EQ(CodeCarte(NumeroCarte({10, PIQUE, true})), "XP");
    EXPECT_EQ(CodeCarte(NumeroCarte({21, ATOUT, true})), "21");
    EXPECT_EQ(CodeCarte(NumeroCarte({1, ATOUT, true})), "01");
    EXPECT_EQ(CodeCarte(NumeroCarte({0, ATOUT, true})), "EX");
    for (const char* faux : {"", "R", "RCX", "00", "22", "0P", "RZ", "ZC", "ex"})
        EXPECT_EQ(CarteDuCode(faux), 0) << faux;
}

// One deal's line as the file holds it.
std::string EcrireLigneDeTest(const TDonneJouee& d) {
    THistorique h;
    h.donnes = {d};
    const std::string texte = EcrireHistorique(h);
    const std::size_t debut = texte.find('\n') + 1;
    return texte.substr(debut, texte.find('\n', debut) + 1 - debut);
}

THistorique HistoriqueDeTest() {
    THistorique h;
    int i = 0;
    for (const DonneFinie& f : Donnes()) {
        TDonneJouee r = GarderDonne(f.donne, f.poignee);
        r.date = "2025-03-" + std::to_string(10 + i % 20) + "T21:0" + std::to_string(i % 10);
        r.niveau = 1 + i % 5;
        r.comptee = i % 7 != 3;
        r.poigneeProposee = i % 5 != 2;
        GarderDansHistorique(h, r);
        ++i;
    }
    return h;
}

TEST(Historique, TheFileGivesBackEveryDeal) {
    const THistorique h = HistoriqueDeTest();
    const std::string texte = EcrireHistorique(h);
    THistorique lu;
    ASSERT_TRUE(LireHistorique(texte, lu));
    EXPECT_EQ(lu, h);
    // Small: a few hundred bytes a deal.
    EXPECT_LT(texte.size(), h.donnes.size() * 400);
    THistorique vide;
    ASSERT_TRUE(LireHistorique(EcrireHistorique({}), vide));
    EXPECT_TRUE(vide.donnes.empty());
}

// The last deals only: the oldest goes as the newest comes.
TEST(Historique, KeepsTheLastThousandDeals) {
    const THistorique exemple = HistoriqueDeTest();
    // The n-th deal dated by its number.
    auto nieme = [&](std::size_t n) {
        TDonneJouee d = exemple.donnes[n % exemple.donnes.size()];
        char date[32];
        std::snprintf(date, sizeof date, "2025-01-01T%02d:%02d", static_cast<int>(n / 60), static_cast<int>(n % 60));
        d.date = date;
        return d;
    };
    THistorique h;
    for (std::size_t n = 0; n < NB_DONNES_HISTORIQUE + 5; ++n) GarderDansHistorique(h, nieme(n));
    ASSERT_EQ(h.donnes.size(), NB_DONNES_HISTORIQUE);
    EXPECT_EQ(h.donnes.front(), nieme(5));
    EXPECT_EQ(h.donnes.back(), nieme(NB_DONNES_HISTORIQUE + 4));
    // A file of the limit is whole, and well within its size.
    const std::string texte = EcrireHistorique(h);
    EXPECT_LT(texte.size(), TAILLE_MAX_HISTORIQUE / 2);
    THistorique lu;
    EXPECT_TRUE(LireHistorique(texte, lu));
    EXPECT_EQ(lu, h);
    // A file holding more than the limit was not written by the game: the
    // last deals are kept, and it is said damaged.
    std::string plus = texte.substr(0, texte.find('\n') + 1) + EcrireLigneDeTest(nieme(0));
    for (std::size_t n = 0; n < h.donnes.size(); ++n) plus += EcrireLigneDeTest(h.donnes[n]);
    EXPECT_FALSE(LireHistorique(plus + "fin " + std::to_string(NB_DONNES_HISTORIQUE + 1) + "\n", lu));
    EXPECT_EQ(lu, h);
}

// What a damaged file costs: a line changed or cut costs that deal alone; a
// file whose first line is not the history's costs all of it.
TEST(Historique, ADamagedFileLosesOnlyWhatIsDamaged) {
    const THistorique h = HistoriqueDeTest();
    const std::string bon = EcrireHistorique(h);
    const std::size_t n = h.donnes.size();
    // The start of the k-th deal's line (0-based).
    auto ligne = [&](std::size_t k) {
        std::size_t p = bon.find('\n');
        for (std::size_t i = 0; i < k; ++i) p = bon.find('\n', p + 1);
        return p + 1;
    };
    struct Cas {
        const char* nom;
        std::string texte;
        std::size_t gardees;  // deals kept
    };
    std::string octet = bon;
    octet[ligne(3) + 40] ^= 0x01;
    std::string carteChangee = bon;
    carteChangee.replace(ligne(5) + 30, 2, "RP" == carteChangee.substr(ligne(5) + 30, 2) ? "RC" : "RP");
    std::string sansFin = bon;
    sansFin.pop_back();
    std::string versionFuture = bon;
    versionFuture.replace(versionFuture.find("historique 1"), 12, "historique 2");
    const Cas cas[] = {
        {"Entier", bon, n},
        {"TronqueAuMilieuDUneLigne", bon.substr(0, ligne(7) + 100), 7},
        {"TronqueEntreDeuxLignes", bon.substr(0, ligne(7)), 7},
        {"FinSansRetour", sansFin, n},
        {"SansLaFin", bon.substr(0, bon.rfind("fin ")), n},
        {"FinFausse", bon.substr(0, bon.rfind("fin ")) + "fin 12\n", n},
        {"OctetChange", octet, n - 1},
        {"CarteChangee", carteChangee, n - 1},
        {"LigneEnTrop", bon.substr(0, ligne(2)) + "donne n'importe quoi\n" + bon.substr(ligne(2)), n},
        {"ApresLaFin", bon + "donne\n", n},
        {"Vide", "", 0},
        {"NImporteQuoi",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0",
                     10) +
             bon,
         0},
        {"AutreVersion", versionFuture, 0},
        {"AutreFichier", "QUARVEL 99 statistiques 1\n" + bon.substr(ligne(0)), 0},
    };
    for (const Cas& c : cas) {
        THistorique lu;
        EXPECT_EQ(LireHistorique(c.texte, lu), c.texte == bon) << c.nom;
        EXPECT_EQ(lu.donnes.size(), c.gardees) << c.nom;
        // What is kept is whole.
        for (const TDonneJouee& d : lu.donnes)
            EXPECT_NE(std::find(h.donnes.begin(), h.donnes.end(), d), h.donnes.end()) << c.nom;
    }
}

// ---------------------------------------------------------------- in the game

// The history's file of the deals of `Donnes()`, dated by their order, at
// levels and counted or not by turns.
std::string FichierDeTest(std::size_t n = Donnes().size()) {
    THistorique h;
    for (std::size_t i = 0; i < n; ++i) {
        const DonneFinie& f = Donnes()[i % Donnes().size()];
        TDonneJouee r = GarderDonne(f.donne, f.poignee);
        char date[32];
        std::snprintf(date, sizeof date, "2024-%02d-%02dT%02d:%02d", static_cast<int>(1 + i / 600 % 12),
                      static_cast<int>(1 + i / 24 % 25), static_cast<int>(i % 24), static_cast<int>(i % 60));
        r.date = date;
        r.niveau = 1 + static_cast<int>(i % 5);
        r.comptee = i % 4 != 1;
        h.donnes.push_back(r);
    }
    return EcrireHistorique(h);
}

TEST(HistoriqueDuJeu, EveryFinishedDealIsKeptAndFoundAgain) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 9000);
    p.jeu.fenetre.PanelLancement.surClic();
    std::vector<TDonne> jouees;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.JouerJusqua(Fini));
        jouees.push_back(p.jeu.donne);
        // The second deal is the first one again.
        if (i == 0) p.jeu.fenetre.panelRejouerDonne.surClic();
        else p.jeu.fenetre.PanelPanelNewPartie.surClic();
    }
    const THistorique& h = p.carnet.historique();
    ASSERT_EQ(h.donnes.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const TDonneJouee& r = h.donnes[i];
        EXPECT_EQ(r.comptee, i != 1) << i;
        EXPECT_EQ(r.niveau, p.jeu.options.niveau);
        EXPECT_EQ(r.date.substr(0, 11), "2000-01-01T");
        TDonne d;
        ASSERT_TRUE(RefaireDonne(r, d));
        EXPECT_EQ(d.mainsInitiales, jouees[i].mainsInitiales);
        for (int t = 1; t <= NB_PLIS; ++t)
            EXPECT_EQ(d.historiquePlis[t].emplacement, jouees[i].historiquePlis[t].emplacement);
    }
    EXPECT_EQ(h.donnes[1].mains, h.donnes[0].mains) << "the same deal again";
    THistorique lu;
    ASSERT_TRUE(LireHistorique(fichiers.fichiers[fichierHistorique], lu));
    EXPECT_EQ(lu, h);
    // The next run finds them, and says nothing.
    Partie suivante(fichiers, 777, &p.magasin);
    EXPECT_EQ(suivante.carnet.historique(), h);
    EXPECT_TRUE(suivante.plateforme.messages.empty());
}

// A damaged history costs only itself: what of it is whole is kept, the
// file as it was goes aside, it is told once, and nothing else is touched.
struct HistoriqueAbime {
    const char* nom;
    std::string (*abimer)(const std::string&);
    std::size_t gardees;
};

// clang-format off
const HistoriqueAbime historiquesAbimes[] = {
    {"Tronque", [](const std::string& s) { return s.substr(0, s.size() / 2); }, 19},
    {"NImporteQuoi", [](const std::string& s) { return std::string("\x89PNG\r\n\x1a\n\0\0", 10) + s.substr(200); }, 0},
    {"AutreVersion", [](const std::string& s) { return std::string(s).replace(s.find(" 1\n"), 3, " 7\n"); }, 0},
    {"UneLigneChangee", [](const std::string& s) { std::string t = s; t[t.find("donne ", 1000) + 60] ^= 0x04; return t; }, 39},
    {"TropGros", [](const std::string& s) { return s + std::string(TAILLE_MAX_HISTORIQUE, '#'); }, 0},
    {"Vide", [](const std::string&) { return std::string(); }, 0},
};
// clang-format on

class HistoriqueAbimeDuJeu : public ::testing::TestWithParam<HistoriqueAbime> {};

TEST_P(HistoriqueAbimeDuJeu, CostsOnlyItselfIsKeptAsideAndToldOnce) {
    const std::string bon = FichierDeTest();
    THistorique attendu;
    ASSERT_TRUE(LireHistorique(bon, attendu));
    const std::string abime = GetParam().abimer(bon);
    // A run that leaves statistics, settings and a deal in progress.
    FichiersMemoire fichiers;
    Partie avant(fichiers, 9000);
    avant.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(avant.JouerJusqua(Fini));
    avant.jeu.fenetre.PanelPanelNewPartie.surClic();
    ASSERT_TRUE(avant.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 5; }));
    avant.Fermer();
    fichiers.fichiers[fichierHistorique] = abime;
    const FichiersMemoire copie = fichiers;

    Partie p(fichiers, 5151, &avant.magasin);
    ASSERT_EQ(p.plateforme.messages.size(), 1u);
    EXPECT_EQ(p.plateforme.messages[0], Message(p.jeu, "msgHistoriqueAbime"));
    EXPECT_EQ(fichiers.fichiers[fichierHistorique + ".abime"], abime);
    EXPECT_EQ(fichiers.fichiers[fichierStatistiques], copie.fichiers.at(fichierStatistiques));
    EXPECT_EQ(p.magasin.valeurs, avant.magasin.valeurs);
    EXPECT_EQ(p.carnet.statistiques(), avant.carnet.statistiques());
    // The deal left in progress comes back as ever.
    EXPECT_EQ(p.plateforme.questions.size(), 1u);
    EXPECT_EQ(p.jeu.donne.numeroPli, 5);
    // The whole deals are kept, each as it was.
    const auto& gardees = p.carnet.historique().donnes;
    ASSERT_EQ(gardees.size(), GetParam().gardees);
    for (const TDonneJouee& d : gardees)
        EXPECT_NE(std::find(attendu.donnes.begin(), attendu.donnes.end(), d), attendu.donnes.end());
    // The next deal's end writes a whole file, and nothing more is said.
    ASSERT_TRUE(p.JouerJusqua(Fini));
    EXPECT_EQ(p.plateforme.messages.size(), 1u);
    THistorique lu;
    EXPECT_TRUE(LireHistorique(fichiers.fichiers[fichierHistorique], lu));
    EXPECT_EQ(lu.donnes.size(), GetParam().gardees + 1);
    Partie apres(fichiers, 6161, &p.magasin);
    EXPECT_TRUE(apres.plateforme.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Carnet, HistoriqueAbimeDuJeu, ::testing::ValuesIn(historiquesAbimes),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(HistoriqueDuJeu, AThousandAndOneDealsKeepTheLastThousand) {
    FichiersMemoire fichiers;
    fichiers.fichiers[fichierHistorique] = FichierDeTest(NB_DONNES_HISTORIQUE);
    THistorique avant;
    ASSERT_TRUE(LireHistorique(fichiers.fichiers[fichierHistorique], avant));
    Partie p(fichiers, 9000);
    ASSERT_EQ(p.carnet.historique(), avant);
    p.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    const auto& h = p.carnet.historique().donnes;
    ASSERT_EQ(h.size(), NB_DONNES_HISTORIQUE);
    EXPECT_EQ(h.front(), avant.donnes[1]);
    EXPECT_EQ(h[NB_DONNES_HISTORIQUE - 2], avant.donnes.back());
    EXPECT_EQ(h.back().date.substr(0, 4), "2000");
    THistorique lu;
    ASSERT_TRUE(LireHistorique(fichiers.fichiers[fichierHistorique], lu));
    EXPECT_EQ(lu.donnes, h);
}

// ---------------------------------------------------------------- the window

// A run whose history holds the deals of the test file, its window open.
struct FenetreHistorique {
    explicit FenetreHistorique(std::size_t n = Donnes().size()) {
        fichiers.fichiers[fichierHistorique] = FichierDeTest(n);
        p = std::make_unique<Partie>(fichiers, 9000);
        p->jeu.fenetre.menuHistorique.surClic();
    }
    TEtatHistorique& f() { return p->jeu.fHistorique; }
    const THistorique& h() { return p->carnet.historique(); }
    // The deals of the page, top to bottom, as indices into the history.
    std::vector<int> Page() {
        std::vector<int> v;
        for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r)
            if (f().cellules[r][0].visible) v.push_back(f().ordre[f().premiere + r - 1]);
        return v;
    }
    FichiersMemoire fichiers;
    std::unique_ptr<Partie> p;
};

// What a column sorts by, computed here from the deal itself.
std::int64_t Cle(const TDonneJouee& r, TColonneHistorique c, int indice) {
    TDonne d;
    EXPECT_TRUE(RefaireDonne(r, d));
    const TDetailScore s = DetaillerScore(d, r.poignee);
    switch (c) {
        case TColonneHistorique::Date: return indice;
        case TColonneHistorique::Niveau: return r.niveau;
        case TColonneHistorique::Preneur: return d.preneur;
        case TColonneHistorique::Contrat: return d.contrat;
        case TColonneHistorique::Fait: return s.fait;
        case TColonneHistorique::Score: return ScoreDuJoueur(d, s);
    }
    return 0;
}

TEST(FenetreHistorique, OpensOnTheNewestDealsAndSortsByAnyColumn) {
    FenetreHistorique t;
    auto& f = t.f();
    ASSERT_TRUE(f.visible);
    const int n = static_cast<int>(t.h().donnes.size());
    // 1. The newest deal first, chosen; the page and where it stands.
    EXPECT_EQ(t.Page().front(), n - 1);
    EXPECT_EQ(f.choisie, 0);
    EXPECT_EQ(f.panelPosition.caption, "1-15 / " + std::to_string(n));
    EXPECT_EQ(f.cellules[0][0].caption, "Date \xE2\x96\xBC");
    EXPECT_FALSE(f.buttonPageHaut.enabled);
    EXPECT_TRUE(f.buttonPageBas.enabled);
    EXPECT_FALSE(f.panelHistoriqueVide.visible);
    // 2. Each column title sorts by it, from the least (the date, sorted
    //    newest first already, turns round); again, the other way; deals
    //    that tie stay newest first.
    for (int c = 0; c < NB_COLONNES_HISTORIQUE; ++c) {
        const auto colonne = static_cast<TColonneHistorique>(c);
        for (bool croissant : {true, false}) {
            f.cellules[0][c].surClic();
            ASSERT_EQ(f.ordre.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(f.croissant, croissant) << c;
            EXPECT_NE(f.cellules[0][c].caption.find(croissant ? "\xE2\x96\xB2" : "\xE2\x96\xBC"), std::string::npos);
            for (int k = 1; k < n; ++k) {
                const int a = f.ordre[k - 1], b = f.ordre[k];
                const auto ca = Cle(t.h().donnes[a], colonne, a), cb = Cle(t.h().donnes[b], colonne, b);
                EXPECT_TRUE(croissant ? ca <= cb : ca >= cb) << "column " << c << " row " << k;
                if (ca == cb) {
                    EXPECT_GT(a, b) << "column " << c << " row " << k;
                }
            }
        }
        // Only the sorted column bears the mark.
        for (int autre = 0; autre < NB_COLONNES_HISTORIQUE; ++autre)
            if (autre != c) {
                EXPECT_EQ(f.cellules[0][autre].caption.find("\xE2\x96"), std::string::npos);
            }
    }
    // 3. The page shows what its deals are: the user's score, in brackets
    //    for a deal that did not count.
    f.cellules[0][0].surClic();
    for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r) {
        const TDonneJouee& d = t.h().donnes[f.ordre[f.premiere + r - 1]];
        const std::string score = std::to_string(Cle(d, TColonneHistorique::Score, 0));
        const std::string& texte = f.cellules[r][5].caption;
        EXPECT_NE(texte.find(score.substr(score[0] == '-' ? 1 : 0)), std::string::npos) << texte;
        EXPECT_EQ(texte.front() == '(', !d.comptee) << texte;
        EXPECT_EQ(f.cellules[r][1].caption,
                  t.p->jeu.textes.Fenetre("TfrmStatistiques", "celluleStats" + std::to_string(d.niveau) + "_0"));
    }
    EXPECT_EQ(f.cellules[1][0].caption.substr(2, 1), "/") << "a French date";
    // Read aloud by its column, the chosen row said so.
    const auto& j = t.p->jeu;
    EXPECT_EQ(NomAccessible(j, f, f.cellules[2][2]), "Preneur : " + f.cellules[2][2].caption);
    EXPECT_EQ(NomAccessible(j, f, f.cellules[f.choisie - f.premiere + 1][0]),
              "Date : " + f.cellules[f.choisie - f.premiere + 1][0].caption + " (choisie)");
}

TEST(FenetreHistorique, TheKeysMoveTheChosenDealAndThePageFollows) {
    FenetreHistorique t;
    auto& f = t.f();
    auto& j = t.p->jeu;
    const int n = static_cast<int>(f.ordre.size());
    auto touche = [&](TTouche k) { return f.FormKeyDown(k); };
    struct Pas {
        TTouche touche;
        int choisie, premiere;
    };
    const Pas pas[] = {
        {TTouche::Bas, 1, 0},          {TTouche::Bas, 2, 0},
        {TTouche::Haut, 1, 0},         {TTouche::PageBas, 16, 2},
        {TTouche::PageBas, 31, 17},    {TTouche::PageBas, n - 1, n - 15},
        {TTouche::Bas, n - 1, n - 15}, {TTouche::PageHaut, n - 16, n - 16},
        {TTouche::Debut, 0, 0},        {TTouche::Haut, 0, 0},
        {TTouche::Fin, n - 1, n - 15},
    };
    for (const Pas& p : pas) {
        EXPECT_TRUE(touche(p.touche));
        EXPECT_EQ(f.choisie, p.choisie);
        EXPECT_EQ(f.premiere, p.premiere);
        // Only the chosen row wears the colour of a choice.
        for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r)
            EXPECT_EQ(f.cellules[r][0].couleur == f.cellules[f.choisie - f.premiere + 1][0].couleur,
                      f.premiere + r - 1 == f.choisie);
    }
    EXPECT_EQ(f.panelPosition.caption, std::to_string(n - 14) + "-" + std::to_string(n) + " / " + std::to_string(n));
    // A click on a row chooses it; the page buttons move by a page.
    f.cellules[3][2].surClic();
    EXPECT_EQ(f.choisie, n - 15 + 2);
    f.buttonPageHaut.surClic();
    EXPECT_EQ(f.choisie, n - 15 + 2 - NB_LIGNES_HISTORIQUE);
    // Tab goes round the titles and the buttons; Enter on a title sorts.
    ASSERT_TRUE(touche(TTouche::Tab));
    EXPECT_EQ(f.focus, &f.cellules[0][0]);
    ASSERT_TRUE(touche(TTouche::Tab));
    ASSERT_TRUE(touche(TTouche::Entree));
    EXPECT_EQ(f.colonneTri, TColonneHistorique::Niveau);
    ASSERT_TRUE(touche(TTouche::TabArriere));
    ASSERT_TRUE(touche(TTouche::TabArriere));
    EXPECT_EQ(f.focus, &f.panelHistoriqueOk);
    // Enter on nothing opens the chosen deal's score sheet; Escape closes.
    f.focus = nullptr;
    ASSERT_TRUE(touche(TTouche::Entree));
    EXPECT_TRUE(j.fScoreDetaille.visible);
    ASSERT_TRUE(touche(TTouche::Echap));
    EXPECT_FALSE(f.visible);
}

// The mouse wheel scrolls the list three rows a notch, up or down, as far
// as its ends; the chosen deal stays chosen, and the keys bring it back in
// view.
TEST(FenetreHistorique, TheWheelScrollsTheList) {
    FenetreHistorique t;
    auto& f = t.f();
    const int n = static_cast<int>(f.ordre.size());
    ASSERT_GT(n, NB_LIGNES_HISTORIQUE + 6);
    ASSERT_TRUE(f.FormMouseWheel);
    struct Pas {
        int crans, premiere;
    };
    const Pas pas[] = {{-1, 3}, {-2, 9}, {1, 6}, {5, 0}, {-1000, n - NB_LIGNES_HISTORIQUE}, {1, n - 18}};
    for (const Pas& p : pas) {
        f.FormMouseWheel(p.crans);
        EXPECT_EQ(f.premiere, p.premiere) << p.crans;
        EXPECT_EQ(f.choisie, 0);
        EXPECT_EQ(f.panelPosition.caption, std::to_string(p.premiere + 1) + "-" +
                                               std::to_string(p.premiere + NB_LIGNES_HISTORIQUE) + " / " +
                                               std::to_string(n));
        EXPECT_EQ(t.Page().front(), f.ordre[p.premiere]);
    }
    EXPECT_TRUE(f.buttonPageHaut.enabled);
    EXPECT_TRUE(f.FormKeyDown(TTouche::Bas));
    EXPECT_EQ(f.choisie, 1);
    EXPECT_EQ(f.premiere, 1);
}

// The chosen deal in the three review windows: its own figures and cards,
// not those of the deal on the table.
TEST(FenetreHistorique, AnyDealOpensInTheReviewWindows) {
    FenetreHistorique t;
    auto& f = t.f();
    auto& j = t.p->jeu;
    j.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(t.p->JouerJusqua([](const TJeu& x) { return x.donne.numeroPli == 4; }));
    const std::uint64_t table = EmpreinteDonne(j);
    for (int k : {0, 7, 22}) {
        f.choisie = k;
        RemplirHistorique(j, t.h());
        const TDonneJouee& r = *DonneChoisie(j, t.h());
        TDonne d;
        ASSERT_TRUE(RefaireDonne(r, d));
        const TDetailScore s = DetaillerScore(d, r.poignee);
        f.buttonScoresHistorique.surClic();
        ASSERT_TRUE(j.fScoreDetaille.visible);
        EXPECT_EQ(j.fScoreDetaille.panelScoreFinalPreneur.caption, std::to_string(s.final));
        EXPECT_EQ(j.fScoreDetaille.cardinalPreneur.caption, j.textes.nomsPositions[d.preneur]);
        f.buttonPlisHistorique.surClic();
        ASSERT_TRUE(j.fTousPlis.visible);
        for (int p = 1; p <= NB_PLIS; ++p)
            for (int s2 = 1; s2 <= 4; ++s2)
                EXPECT_EQ(j.fTousPlis.imagePli[4 * (p - 1) + s2].image, NomImageCarte(jeuDeCartes[r.plis[p][s2]]));
        f.buttonMainsHistorique.surClic();
        ASSERT_TRUE(j.fMains.visible);
        for (int s2 = 1; s2 <= 4; ++s2)
            for (int i = 1; i <= NB_CARTES_MAIN; ++i)
                EXPECT_EQ(j.fMains.carteMain[s2][i].image, NomImageCarte(jeuDeCartes[r.mains[s2][i]]));
        EXPECT_EQ(j.fMains.PanelChienApresEcart.visible, r.ecart[1] != 0);
    }
    // The deal on the table went on untouched.
    EXPECT_EQ(EmpreinteDonne(j), table);
}

// Played again from its start: the same cards, the deal not counted, kept
// again at its end; quit midway, it comes back.
TEST(FenetreHistorique, ADealPlayedAgainDealsTheSameCardsAndDoesNotCount) {
    FenetreHistorique t;
    auto& f = t.f();
    auto& j = t.p->jeu;
    f.choisie = 5;
    RemplirHistorique(j, t.h());
    const TDonneJouee r = *DonneChoisie(j, t.h());
    const auto scores = j.options.scoresTotaux;
    const auto statistiques = t.p->carnet.statistiques();
    f.buttonRejouerHistorique.surClic();
    EXPECT_FALSE(f.visible);
    EXPECT_TRUE(j.donne.donneRejouee);
    EXPECT_EQ(j.donne.premierAParler, r.premierAParler);
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_EQ(NumeroCarte(j.donne.mainsInitiales[s][k]), r.mains[s][k]);
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        EXPECT_EQ(j.fenetre.Carte3D[k].image, NomImageCarte(jeuDeCartes[r.mains[1][k]]));
    ASSERT_NE(t.p->carnet.journal(), nullptr);
    // Quit in the middle, and started again: the same table.
    ASSERT_TRUE(t.p->JouerJusqua([](const TJeu& x) { return x.donne.numeroPli == 6; }));
    const std::string table = Table(j);
    t.p->Fermer();
    Partie reprise(t.fichiers, 777, &t.p->magasin);
    ASSERT_EQ(reprise.plateforme.questions.size(), 1u);
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    EXPECT_EQ(Table(reprise.jeu), table);
    EXPECT_TRUE(reprise.jeu.donne.donneRejouee);
    // To its end: kept, not counted.
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(reprise.jeu.options.scoresTotaux, scores);
    EXPECT_EQ(reprise.carnet.statistiques(), statistiques);
    const auto& h = reprise.carnet.historique().donnes;
    ASSERT_EQ(h.size(), Donnes().size() + 1);
    EXPECT_FALSE(h.back().comptee);
    EXPECT_EQ(h.back().mains, r.mains);
}

TEST(FenetreHistorique, AnEmptyHistorySaysSoAndOffersNothing) {
    FenetreHistorique t(0);
    auto& f = t.f();
    EXPECT_TRUE(f.visible);
    EXPECT_TRUE(f.panelHistoriqueVide.visible);
    EXPECT_FALSE(f.panelHistoriqueVide.caption.empty());
    EXPECT_EQ(DonneChoisie(t.p->jeu, t.h()), nullptr);
    for (const TControle* b : {&f.buttonScoresHistorique, &f.buttonPlisHistorique, &f.buttonMainsHistorique,
                               &f.buttonRejouerHistorique, &f.buttonPageHaut, &f.buttonPageBas})
        EXPECT_FALSE(b->enabled) << b->nom;
    for (int r = 1; r <= NB_LIGNES_HISTORIQUE; ++r) EXPECT_FALSE(f.cellules[r][0].visible);
    EXPECT_TRUE(f.FormKeyDown(TTouche::Bas));
    EXPECT_FALSE(f.FormKeyDown(TTouche::Entree));
    EXPECT_FALSE(t.p->jeu.fScoreDetaille.visible);
}

}  // namespace
}  // namespace quarvel::test
