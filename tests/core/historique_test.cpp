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
#include "partie/pilote.h"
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
        for (int t = 1; t <= 18; ++t) {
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
    for (int k = 1; k <= 18; ++k)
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

}  // namespace
}  // namespace quarvel::test
