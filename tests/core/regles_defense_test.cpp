// The defenders' leads: one row per rule situation, the hand of the leading
// defender, what the tracking says, the draws the rule must make and the
// cards left playable after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ai/regles.h"
#include "situation.h"

using namespace quarvel;
using quarvel::test::Carte;

namespace {

std::vector<TCarte> Cartes(const std::string& s) {
    std::istringstream in(s);
    std::vector<TCarte> cartes;
    for (std::string m; in >> m;) cartes.push_back(Carte(m));
    std::sort(cartes.begin(), cartes.end(), VientAvant);
    return cartes;
}

std::string Nom(const TCarte& c) {
    if (EstExcuse(c)) return "EX";
    if (c.couleur == ATOUT) return "T" + std::to_string(c.rang);
    static const char* honneurs[] = {"V", "C", "D", "R"};
    const std::string rang = c.rang >= VALET ? honneurs[c.rang - VALET] : std::to_string(c.rang);
    return rang + "PCTK"[c.couleur - 1];
}

std::string Noms(const std::vector<TCarte>& cartes) {
    std::string s;
    for (const auto& c : cartes) s += (s.empty() ? "" : " ") + Nom(c);
    return s;
}

using quarvel::test::Situation;

// Seat s's playable cards, in slot order.
std::string Jouables(Situation& sit, TPosition s) {
    std::vector<TCarte> cartes;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (sit.donne().jouables[s][k] == 1) cartes.push_back(sit.donne().mains[s][k]);
    return Noms(cartes);
}

// A draw the rule must make: HasardDe(n) giving v.
struct Tirage {
    int n, v;
};

// The first state of the generator that gives these draws in this order.
std::uint32_t GraineDonnant(const std::vector<Tirage>& tirages) {
    for (std::uint32_t g = 1; g < 50'000'000u; ++g) {
        THasard h{g};
        bool bon = true;
        for (const auto& t : tirages)
            if (h.HasardDe(t.n) != t.v) {
                bon = false;
                break;
            }
        if (bon) return g;
    }
    ADD_FAILURE() << "no state gives these draws";
    return 0;
}

std::uint32_t Apres(std::uint32_t g, size_t pas) {
    THasard h{g};
    for (size_t i = 0; i < pas; ++i) h.Hasard(1);
    return h.graine;
}

// East (2) leads as the first defender after South's taking, unless a row says otherwise.
struct CasDefense {
    const char* nom;
    void (*regle)(TContexteChoix&);
    std::array<const char*, 4> mains;
    const char* jouables;                         // s's playable cards after the rule
    std::vector<Tirage> tirages = {};             // every draw the rule must make, in order
    std::function<void(Situation&)> regler = {};  // what the play so far taught the tracking
    TEnchere contrat = GARDE;
    TPosition s = 2;
    TPosition entame = 0;                              // the leader of the first trick, 0: s
    const char* chien = "";                            // the discard
    const char* chienInitial = "-";                    // the dog everyone saw, "-" the discard
    bool retient = false;                              // the rule retains the card
    std::function<void(const TSuivi&)> verifier = {};  // the tracking flags the rule may set
};

std::ostream& operator<<(std::ostream& os, const CasDefense& c) { return os << c.nom; }

const char* const kEst = "T12 T8 RP 7P 3P DC 9C 4C CT 6T 2T RK 5K";

class ReglesDefense : public ::testing::TestWithParam<CasDefense> {};

TEST_P(ReglesDefense, LeavesTheExpectedCardsPlayable) {
    const auto& cas = GetParam();
    Situation sit({cas.mains[0], cas.mains[1], cas.mains[2], cas.mains[3]}, cas.chien, 1, cas.contrat,
                  cas.entame == 0 ? cas.s : cas.entame, cas.chienInitial);
    if (cas.regler) cas.regler(sit);
    auto c = sit.Contexte(cas.s);
    const std::uint32_t graine = cas.tirages.empty() ? 12345u : GraineDonnant(cas.tirages);
    sit.hasard().graine = graine;
    cas.regle(c);
    EXPECT_EQ(Jouables(sit, cas.s), Noms(Cartes(cas.jouables)));
    EXPECT_EQ(sit.hasard().graine, Apres(graine, cas.tirages.size())) << "not the draws the rule must make";
    EXPECT_EQ(sit.jeu().choix.carteRetenue, cas.retient);
    if (cas.verifier) cas.verifier(sit.suivi());
}

using namespace quarvel::regles;

// Helpers for the rows' tracking.
auto Vide(TCouleur u) {
    return [u](Situation& s) { s.suivi().coupe[s.donne().entame][1][u] = 1; };
}

void PreneurEntameCoeur(Situation& s) {
    s.Jouer(1, "7C");
    s.Jouer(2, "RC");
    s.Jouer(3, "2C");
    s.Jouer(4, "3C");
}

// The signal's flags: the call made, by an even trump or by East's odd one; or no call at all.
void AppelSeul(const TSuivi& su) {
    EXPECT_TRUE(su.appelAtout);
    EXPECT_EQ(su.siegeImpair, -1);
}
void AppelDEst(const TSuivi& su) {
    EXPECT_TRUE(su.appelAtout);
    EXPECT_EQ(su.siegeImpair, 2);
}
void SansAppel(const TSuivi& su) {
    EXPECT_FALSE(su.appelAtout);
    EXPECT_EQ(su.siegeImpair, -1);
}

// clang-format off
const std::vector<CasDefense> kCas = {
    // Rule 5: against GARDE SANS a defender long in trumps cashes a King; short, he keeps off its suit.
    {.nom = "R5_GardeSans_RetientLeRoi", .regle = Regle5,
     .mains = {"", "T12 T8 T6 T4 T2 RP 7P DC 9C", "", ""}, .jouables = "RP",
     .tirages = {{4, 4}}, .contrat = GARDE_SANS, .retient = true},
    {.nom = "R5_PeuDAtouts_EviteLesCouleursDesRois", .regle = Regle5,
     .mains = {"", "T12 T8 RP 7P DC 9C RK 5K 4T", "", ""}, .jouables = "T12 T8 DC 9C 4T",
     .tirages = {{4, 1}}, .contrat = GARDE_CONTRE},
    {.nom = "R5_Garde_SansTirage", .regle = Regle5, .mains = {"", kEst, "", ""}, .jouables = kEst},
    // Rule 9: short in trumps after the user's handful, no trump lead.
    {.nom = "R9_Poignee_EviteLAtout", .regle = Regle9, .mains = {"", "T12 T8 EX RP 7P DC", "", ""},
     .jouables = "RP 7P DC", .regler = [](Situation& s) { s.jeu().contrat.poignee = 1; }},
    {.nom = "R9_SansPoignee_RienNeChange", .regle = Regle9, .mains = {"", "T12 T8 EX RP 7P DC", "", ""},
     .jouables = "T12 T8 EX RP 7P DC"},
    {.nom = "R9_RienQueDesAtouts_TousJouables", .regle = Regle9,
     .mains = {"", "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 T8 T7 T6 T1 EX", "", ""},
     .jouables = "T21 T20 T19 T18 T17 T16 T15 T14 T13 T12 T11 T10 T9 T8 T7 T6 T1 EX",
     .regler = [](Situation& s) { s.jeu().contrat.poignee = 2; }},
    // Rule 38: with the trumps drawn, only the clubs the taker lacks stay playable.
    {.nom = "R38_AtoutsTombes_SeulementLesTrefles", .regle = Regle38,
     .mains = {"", "RP 7P DC 9C CT 6T 2T RK EX", "", ""}, .jouables = "CT 6T 2T", .tirages = {{4, 2}},
     .regler = [](Situation& s) {
         Vide(TREFLE)(s);
         s.suivi().atoutsDehors[2] = 0;
     }},
    // Rule 38, step 2: no void known; the master card of hearts (its King gone) is led.
    {.nom = "R38_PreneurSansAtout_CarteMaitresse", .regle = Regle38,
     .mains = {"", "T12 7P DC 9C CT 6T", "", ""}, .jouables = "DC", .tirages = {{4, 1}, {4, 4}},
     .regler = [](Situation& s) {
         s.suivi().sansAtout[2][1] = 1;
         s.suivi().hauteurCouleur[COEUR] = DAME;
     }, .retient = true},
    // Rule 38, step 2: a void in a suit s lacks does not stop the search for a master card.
    {.nom = "R38_VideSansCarte_ParLaCarteMaitresse", .regle = Regle38,
     .mains = {"", "T12 RP 7P 9C", "", ""}, .jouables = "RP", .tirages = {{4, 3}, {4, 4}},
     .regler = [](Situation& s) {
         Vide(CARREAU)(s);
         s.suivi().atoutsDehors[2] = 0;
     }, .retient = true},
    // Rule 38, step 3: nothing to lead; the trumps are spared on 94 draws in 100.
    {.nom = "R38_Rien_EviteLAtout", .regle = Regle38, .mains = {"", "T12 EX 7P 9C", "", ""},
     .jouables = "7P 9C", .tirages = {{4, 1}, {4, 2}, {100, 94}},
     .regler = [](Situation& s) { s.suivi().atoutsDehors[2] = 0; }},
    {.nom = "R38_Rien_Tirage95_GardeLAtout", .regle = Regle38, .mains = {"", "T12 EX 7P 9C", "", ""},
     .jouables = "T12 EX 7P 9C", .tirages = {{4, 1}, {4, 2}, {100, 95}},
     .regler = [](Situation& s) { s.suivi().atoutsDehors[2] = 0; }},
    {.nom = "R38_AtoutsDehors_SansTirage", .regle = Regle38, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .regler = Vide(TREFLE)},
    // Rule 39: after the taker's Petit ruff, only trumps (not the Excuse) on 79 draws in 100.
    {.nom = "R39_PetitCoupe_SeulementLesAtouts", .regle = Regle39, .mains = {"", "T12 T8 EX RP 7P", "", ""},
     .jouables = "T12 T8", .tirages = {{100, 79}}, .regler = [](Situation& s) { s.suivi().petitCoupe = 0; }},
    {.nom = "R39_Tirage80_RienNeChange", .regle = Regle39, .mains = {"", "T12 T8 EX RP 7P", "", ""},
     .jouables = "T12 T8 EX RP 7P", .tirages = {{100, 80}},
     .regler = [](Situation& s) { s.suivi().petitCoupe = 0; }},
    {.nom = "R39_SansAtout_RienNeChange", .regle = Regle39, .mains = {"", "EX RP 7P", "", ""},
     .jouables = "EX RP 7P", .tirages = {{100, 1}}, .regler = [](Situation& s) { s.suivi().petitCoupe = 0; }},
    // Rule 40: a partner's odd-trump call is answered with the lowest trump, never the Petit.
    {.nom = "R40_Appel_PlusPetitAtout", .regle = Regle40, .mains = {"", "T12 T8 T5 EX RP 7P", "", ""},
     .jouables = "T5", .regler = [](Situation& s) {
         s.suivi().siegeImpair = 3;
         s.suivi().appelAtout = true;
     }, .retient = true},
    {.nom = "R40_DetientLePetit_RienNeChange", .regle = Regle40, .mains = {"", "T12 T8 T1 RP 7P", "", ""},
     .jouables = "T12 T8 T1 RP 7P", .regler = [](Situation& s) {
         s.suivi().siegeImpair = 3;
         s.suivi().appelAtout = true;
     }},
    {.nom = "R40_MotifAtout_RienNeChange", .regle = Regle40, .mains = {"", "T12 T8 RP 7P", "", ""},
     .jouables = "T12 T8 RP 7P", .regler = [](Situation& s) {
         s.suivi().siegeImpair = 3;
         s.suivi().appelAtout = true;
         s.suivi().motifAtout = true;
     }},
    // Rule 41: the taker's last led suit is avoided; after his trump lead nothing is.
    {.nom = "R41_DerniereEntame_Evitee", .regle = Regle41, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P CT 6T 2T RK 5K", .regler = [](Situation& s) {
         s.suivi().derniereEntamePreneur = COEUR;
     }},
    {.nom = "R41_EntameAtout_RienNeChange", .regle = Regle41, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .regler = [](Situation& s) { s.suivi().derniereEntamePreneur = ATOUT; }},
    // Rule 50: the dog held three hearts, none played yet.
    {.nom = "R50_ChienPleinDeCoeur", .regle = Regle50, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P CT 6T 2T RK 5K", .tirages = {{4, 3}}, .chien = "VC 8C 2C 9P 4K 3K"},
    {.nom = "R50_CoeurDejaJoue_RienNeChange", .regle = Regle50, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .tirages = {{4, 3}}, .regler = [](Situation& s) { s.suivi().etatCouleur[COEUR] = 0; },
     .chien = "VC 8C 2C 9P 4K 3K"},
    // Rule 51: King and a small card of diamonds are kept off.
    {.nom = "R51_DoubletteRoi", .regle = Regle51, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P DC 9C 4C CT 6T 2T", .tirages = {{4, 2}}},
    // Rule 53: the trump signal at the first lead after a dog of fewer than two trumps.
    {.nom = "R53_Court_PlusPetitPair", .regle = Regle53, .mains = {"", "T15 T9 T6 T4 RP 7P DC", "", ""},
     .jouables = "T4", .chien = "9P 8P 2C 4K 5K 6K", .chienInitial = "T3 9P 8P 2C 4K 5K", .retient = true, .verifier = AppelSeul},
    {.nom = "R53_Long_PlusPetitImpair", .regle = Regle53,
     .mains = {"", "T20 T17 T13 T10 T8 T6 T5 T3 RP 7P", "", ""}, .jouables = "T3", .chien = "9P 8P 2C 4K 5K 6K", .retient = true, .verifier = AppelDEst},
    {.nom = "R53_PairTropHaut_RienNeChange", .regle = Regle53, .mains = {"", "T17 T15 T14 RP 7P DC", "", ""},
     .jouables = "T17 T15 T14 RP 7P DC", .chien = "9P 8P 2C 4K 5K 6K", .verifier = SansAppel},
    {.nom = "R53_DeuxAtoutsAuChien_RienNeChange", .regle = Regle53, .mains = {"", "T15 T4 RP 7P", "", ""},
     .jouables = "T15 T4 RP 7P", .chien = "9P 8P 2C 4K 5K 6K", .chienInitial = "T3 T2 8P 2C 4K 5K"},
    {.nom = "R53_DejaEntame_RienNeChange", .regle = Regle53, .mains = {"", "T15 T4 RP 7P", "", ""},
     .jouables = "T15 T4 RP 7P", .regler = [](Situation& s) { s.suivi().entameAFaire[2] = false; },
     .chien = "9P 8P 2C 4K 5K 6K"},
    // Rule 52: against GARDE SANS on 79 draws in 100, against GARDE CONTRE on 29.
    {.nom = "R52_GardeSans_Signal", .regle = Regle52, .mains = {"", "T15 T9 T6 T4 RP 7P DC", "", ""},
     .jouables = "T4", .tirages = {{100, 79}}, .contrat = GARDE_SANS, .retient = true, .verifier = AppelSeul},
    {.nom = "R52_GardeContre_Tirage30_RienNeChange", .regle = Regle52,
     .mains = {"", "T15 T9 T6 T4 RP 7P DC", "", ""}, .jouables = "T15 T9 T6 T4 RP 7P DC",
     .tirages = {{100, 30}}, .contrat = GARDE_CONTRE, .verifier = SansAppel},
    {.nom = "R52_GardeContre_Long_ImpairEtSignaleur", .regle = Regle52,
     .mains = {"", "T20 T17 T13 T10 T8 T6 T5 T3 RP 7P", "", ""}, .jouables = "T3", .tirages = {{100, 29}},
     .contrat = GARDE_CONTRE, .retient = true, .verifier = AppelDEst},
    {.nom = "R52_Garde_SansTirage", .regle = Regle52, .mains = {"", "T15 T9 T6 T4 RP 7P DC", "", ""},
     .jouables = "T15 T9 T6 T4 RP 7P DC"},
    // Rule 54: after a dog of two trumps or more, no trump and the long suit.
    {.nom = "R54_Court_RoiDame_PetiteLaPlusHaute", .regle = Regle54,
     .mains = {"", "T12 T8 RC DC 9C 5C 4C 2C RP", "", ""}, .jouables = "5C", .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    {.nom = "R54_Court_SansHonneur_LaPlusBasseAuDessusDe5", .regle = Regle54,
     .mains = {"", "T12 T8 CC 9C 7C 4C 2C RP", "", ""}, .jouables = "7C", .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    {.nom = "R54_Court_RoiSeul_EviteSeulementLAtout", .regle = Regle54,
     .mains = {"", "T12 T8 RC 9C 7C 4C 2C RP", "", ""}, .jouables = "RC 9C 7C 4C 2C RP",
     .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K"},
    {.nom = "R54_Long_RoiDame_LeRoi", .regle = Regle54,
     .mains = {"", "T20 T17 T12 T10 T8 T6 RC DC 9C 7C RP", "", ""}, .jouables = "RC",
     .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    {.nom = "R54_Long_DameCavalierSansPetite_LeCavalier", .regle = Regle54,
     .mains = {"", "T20 T17 T12 T10 T8 T6 DC CC 9C 7C RP", "", ""}, .jouables = "CC",
     .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    {.nom = "R54_Long_SansHonneur_LaPlusHauteSousLeValet", .regle = Regle54,
     .mains = {"", "T20 T17 T12 T10 T8 T6 VC 9C 7C RP", "", ""}, .jouables = "9C",
     .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    // Rule 55: a low card of a long suit headed by the King.
    {.nom = "R55_PetiteDeLongue", .regle = Regle55, .mains = {"", "T12 RC 9C 7C 4C 2C RP 7P", "", ""},
     .jouables = "2C", .tirages = {{4, 1}}, .retient = true},
    // Rule 56: the first defender makes the taker ruff with his lowest club.
    {.nom = "R56_D1_FaitCouper", .regle = Regle56, .mains = {"", "T12 RP 7P CT VT 8T 3T", "", ""},
     .jouables = "3T", .tirages = {{100, 89}, {4, 2}}, .regler = Vide(TREFLE), .retient = true},
    {.nom = "R56_D1_Tirage90_RienNeChange", .regle = Regle56, .mains = {"", "T12 RP 7P CT VT 8T 3T", "", ""},
     .jouables = "T12 RP 7P CT VT 8T 3T", .tirages = {{100, 90}}, .regler = Vide(TREFLE)},
    // Rule 56: of two voids, the last one visited from j.
    {.nom = "R56_DeuxVides_LeDernierVisite_Trefle", .regle = Regle56,
     .mains = {"", "T12 RP 7P CT VT 8T 3T", "", ""}, .jouables = "3T", .tirages = {{100, 1}, {4, 1}},
     .regler = [](Situation& s) {
         Vide(PIQUE)(s);
         Vide(TREFLE)(s);
     }, .retient = true},
    {.nom = "R56_DeuxVides_LeDernierVisite_Pique", .regle = Regle56,
     .mains = {"", "T12 RP 7P CT VT 8T 3T", "", ""}, .jouables = "7P", .tirages = {{100, 1}, {4, 3}},
     .regler = [](Situation& s) {
         Vide(PIQUE)(s);
         Vide(TREFLE)(s);
     }, .retient = true},
    // Rule 57: the King of diamonds went from the dog to the taker.
    {.nom = "R57_RoiAuChien", .regle = Regle57, .mains = {"RK", "T12 T8 RP 7P 3P DC 9C 5K", "", ""},
     .jouables = "T12 T8 RP 7P 3P DC 9C", .tirages = {{4, 1}}, .chien = "9P 8P 2C 4T 6T 3K", .chienInitial = "RK 9P 8P 2C 4T 6T"},
    {.nom = "R57_RoiAuChienJoue_RienNeChange", .regle = Regle57, .mains = {"RK", "T12 T8 RP 7P 3P DC 9C 5K", "", ""},
     .jouables = "T12 T8 RP 7P 3P DC 9C 5K", .tirages = {{4, 1}},
     .regler = [](Situation& s) { s.suivi().detenteur[CARREAU][ROI] = HORS_JEU; }, .chien = "9P 8P 2C 4T 6T 3K", .chienInitial = "RK 9P 8P 2C 4T 6T"},
    // Rule 58: after the taker's trump lead, no trump unless holding the top one.
    {.nom = "R58_ApresAtoutDuPreneur", .regle = Regle58, .mains = {"", kEst, "", ""},
     .jouables = "RP 7P 3P DC 9C 4C CT 6T 2T RK 5K",
     .regler = [](Situation& s) { s.suivi().derniereEntamePreneur = ATOUT; }},
    {.nom = "R58_TientLAtoutMaitre_RienNeChange", .regle = Regle58, .mains = {"", "T21 T8 RP 7P", "", ""},
     .jouables = "T21 T8 RP 7P", .regler = [](Situation& s) { s.suivi().derniereEntamePreneur = ATOUT; }},
    // Rule 59: without a signal, no trump lead on 79 draws in 100.
    {.nom = "R59_SansAppel_EviteLAtout", .regle = Regle59, .mains = {"", kEst, "", ""},
     .jouables = "RP 7P 3P DC 9C 4C CT 6T 2T RK 5K", .tirages = {{100, 79}}},
    {.nom = "R59_Appel_SansTirage", .regle = Regle59, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .regler = [](Situation& s) { s.suivi().appelAtout = true; }},
    // Rule 60: King and Dame of unopened suits against GARDE; only the Dames against GARDE SANS.
    {.nom = "R60_Garde_RoiEtDame", .regle = Regle60, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 7P 3P 9C 4C CT 6T 2T RK 5K", .tirages = {{4, 4}},
     .regler = [](Situation& s) { s.suivi().etatCouleur[CARREAU] = 0; }},
    {.nom = "R60_GardeSans_LesDames", .regle = Regle60, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P 9C 4C CT 6T 2T RK 5K", .tirages = {{4, 4}}, .contrat = GARDE_SANS},
    // Rule 61: King and Dame of a suit the taker lacks.
    {.nom = "R61_VideDuPreneur", .regle = Regle61, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P 9C 4C CT 6T 2T RK 5K", .tirages = {{4, 3}}, .regler = Vide(COEUR)},
    // Rule 63: small cards of new suits without King or Dame (clubs here).
    {.nom = "R63_PetitesSansHonneur", .regle = Regle63, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P DC 9C 4C CT 6T RK 5K", .tirages = {{4, 2}}},
    // Rule 68: spades, which the signaller lacks.
    {.nom = "R68_VideDuSignaleur", .regle = Regle68, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 DC 9C 4C CT 6T 2T RK 5K", .tirages = {{4, 1}}, .regler = [](Situation& s) {
         s.suivi().siegeImpair = 4;
         s.suivi().coupe[2][4][PIQUE] = 1;
     }},
    // Rule 71: the taker's first two plain suits.
    {.nom = "R71_PremieresCouleursDuPreneur", .regle = Regle71, .mains = {"", kEst, "", ""},
     .jouables = "T12 T8 RP 7P 3P RK 5K", .regler = [](Situation& s) {
         s.suivi().entamePreneur1 = COEUR;
         s.suivi().entamePreneur2 = TREFLE;
     }},
    // The order of the suit scans, from the drawn suit (j first) or after it (j + 1 first), shows
    // where the first suit wins or where the last avoid must leave a card. j = 1 in every row.
    {.nom = "R5_ApresJ_LeRoiDeCoeur", .regle = Regle5, .mains = {"", "T12 T8 T6 T4 T2 RP 7P RC 9C", "", ""},
     .jouables = "RC", .tirages = {{4, 1}}, .contrat = GARDE_SANS, .retient = true},
    {.nom = "R38_DepuisJ_LePremierVide", .regle = Regle38, .mains = {"", "7P 3P 9C 8T 5T", "", ""},
     .jouables = "7P 3P", .tirages = {{4, 1}}, .regler = [](Situation& s) {
         Vide(PIQUE)(s);
         Vide(TREFLE)(s);
         s.suivi().atoutsDehors[2] = 0;
     }},
    {.nom = "R38_ApresJ_LaCarteMaitresse", .regle = Regle38, .mains = {"", "T12 RP 7P RC 9C", "", ""},
     .jouables = "RC", .tirages = {{4, 4}, {4, 1}}, .regler = [](Situation& s) { s.suivi().atoutsDehors[2] = 0; },
     .retient = true},
    {.nom = "R50_ApresJ_PiqueGarde", .regle = Regle50, .mains = {"", "7P 7C", "", ""}, .jouables = "7P",
     .tirages = {{4, 1}}, .chien = "VP 8P 2P VC 8C 2C"},
    {.nom = "R51_ApresJ_PiqueGarde", .regle = Regle51, .mains = {"", "RP 7P DC 9C", "", ""},
     .jouables = "RP 7P", .tirages = {{4, 1}}},
    {.nom = "R55_DepuisJ_Pique", .regle = Regle55, .mains = {"", "RP 9P 7P 4P 2P RC 9C 7C 4C 3C", "", ""},
     .jouables = "2P", .tirages = {{4, 1}}, .retient = true},
    {.nom = "R57_ApresJ_PiqueGarde", .regle = Regle57, .mains = {"RP RC", "7P 7C", "", ""}, .jouables = "7P",
     .tirages = {{4, 1}}, .chien = "9P 8P 2C 4T 6T 3K", .chienInitial = "RP RC 8P 2C 4T 6T"},
    {.nom = "R60_DepuisJ_DameGardee", .regle = Regle60, .mains = {"", "RP DC", "", ""}, .jouables = "DC",
     .tirages = {{4, 1}}},
    {.nom = "R61_DepuisJ_RoiDeCoeurGarde", .regle = Regle61, .mains = {"", "RP RC", "", ""}, .jouables = "RC",
     .tirages = {{4, 1}}, .regler = [](Situation& s) {
         Vide(PIQUE)(s);
         Vide(COEUR)(s);
     }},
    {.nom = "R63_DepuisJ_TroisDeCoeurGarde", .regle = Regle63, .mains = {"", "4P 3C", "", ""}, .jouables = "3C",
     .tirages = {{4, 1}}},
    {.nom = "R68_DepuisJ_CoeurGarde", .regle = Regle68, .mains = {"", "7P 7C", "", ""}, .jouables = "7C",
     .tirages = {{4, 1}}, .regler = [](Situation& s) {
         s.suivi().siegeImpair = 4;
         s.suivi().coupe[2][4][PIQUE] = 1;
         s.suivi().coupe[2][4][COEUR] = 1;
     }},
    // From real play: the taker led a heart that East took; East leads the second trick.
    {.nom = "R41_CoeurDuPreneur_ParLeJeu", .regle = Regle41, .mains = {"7C T21 RT", "RC T12 9C 4C RP 7P", "2C", "3C"},
     .jouables = "T12 RP 7P", .regler = PreneurEntameCoeur, .entame = 1},
    {.nom = "R71_CoeurDuPreneur_ParLeJeu", .regle = Regle71, .mains = {"7C T21 RT", "RC T12 9C 4C RP 7P", "2C", "3C"},
     .jouables = "T12 RP 7P", .regler = PreneurEntameCoeur, .entame = 1},
    // From real play: the taker led a trump that East overtrumped; the 21 is still out.
    {.nom = "R58_AtoutDuPreneur_ParLeJeu", .regle = Regle58, .mains = {"T2 T21 RT", "T12 T8 RP 7P", "T3", "T4"},
     .jouables = "RP 7P", .regler = [](Situation& s) {
         s.Jouer(1, "T2");
         s.Jouer(2, "T12");
         s.Jouer(3, "T3");
         s.Jouer(4, "T4");
     }, .entame = 1},
    // At the edges of the counts and draws.
    {.nom = "R5_QuatreAtouts_EviteLaCouleurDuRoi", .regle = Regle5,
     .mains = {"", "T12 T8 T6 T4 RP 7P DC 9C", "", ""}, .jouables = "T12 T8 T6 T4 DC 9C", .tirages = {{4, 4}},
     .contrat = GARDE_SANS},
    {.nom = "R9_SixAtouts_EviteLAtout", .regle = Regle9, .mains = {"", "T12 T11 T10 T9 T8 T7 RP 7P", "", ""},
     .jouables = "RP 7P", .regler = [](Situation& s) { s.jeu().contrat.poignee = 1; }},
    {.nom = "R9_SeptAtouts_RienNeChange", .regle = Regle9, .mains = {"", "T12 T11 T10 T9 T8 T7 T6 RP 7P", "", ""},
     .jouables = "T12 T11 T10 T9 T8 T7 T6 RP 7P", .regler = [](Situation& s) { s.jeu().contrat.poignee = 1; }},
    {.nom = "R9_SeptAtoutsEtLePetit_EviteLAtout", .regle = Regle9,
     .mains = {"", "T12 T11 T10 T9 T8 T7 T1 RP 7P", "", ""}, .jouables = "RP 7P",
     .regler = [](Situation& s) { s.jeu().contrat.poignee = 1; }},
    {.nom = "R40_AppelSansSignaleur_RienNeChange", .regle = Regle40, .mains = {"", "T12 T8 T5 EX RP 7P", "", ""},
     .jouables = "T12 T8 T5 EX RP 7P", .regler = [](Situation& s) { s.suivi().appelAtout = true; }},
    {.nom = "R50_DeuxCartesAuChien_RienNeChange", .regle = Regle50, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .tirages = {{4, 3}}, .chien = "VC 8C 9P 8P 4K 3K"},
    {.nom = "R51_TroisCartesAvecLeRoi_RienNeChange", .regle = Regle51, .mains = {"", "RP 7P 3P 9C 8C", "", ""},
     .jouables = "RP 7P 3P 9C 8C", .tirages = {{4, 1}}},
    {.nom = "R53_SixAtouts_PairLePlusBas", .regle = Regle53, .mains = {"", "T15 T13 T9 T6 T4 T3 RP 7P", "", ""},
     .jouables = "T4", .chien = "9P 8P 2C 4K 5K 6K", .retient = true, .verifier = AppelSeul},
    {.nom = "R53_SeptAtouts_ImpairLePlusBas", .regle = Regle53,
     .mains = {"", "T15 T13 T9 T6 T4 T3 T2 RP 7P", "", ""}, .jouables = "T3", .chien = "9P 8P 2C 4K 5K 6K",
     .retient = true, .verifier = AppelDEst},
    {.nom = "R53_PairDouze_Admis", .regle = Regle53, .mains = {"", "T17 T15 T12 RP 7P", "", ""}, .jouables = "T12",
     .chien = "9P 8P 2C 4K 5K 6K", .retient = true, .verifier = AppelSeul},
    {.nom = "R53_LongSansImpair_NiSignalNiSignaleur", .regle = Regle53,
     .mains = {"", "T20 T18 T16 T14 T12 T10 T8 RP 7P", "", ""}, .jouables = "T20 T18 T16 T14 T12 T10 T8 RP 7P",
     .chien = "9P 8P 2C 4K 5K 6K", .verifier = SansAppel},
    {.nom = "R52_GardeSans_Tirage80_RienNeChange", .regle = Regle52, .mains = {"", "T15 T9 T6 T4 RP 7P DC", "", ""},
     .jouables = "T15 T9 T6 T4 RP 7P DC", .tirages = {{100, 80}}, .contrat = GARDE_SANS, .verifier = SansAppel},
    {.nom = "R54_Long_RoiSeul_LaPlusHautePetite", .regle = Regle54,
     .mains = {"", "T20 T17 T12 T10 T8 T6 RC 9C 4C 2C RP", "", ""}, .jouables = "4C", .chien = "9P 8P 2P 4K 5K 6K",
     .chienInitial = "T3 T2 8P 2P 4K 5K", .retient = true},
    {.nom = "R54_CinqAtouts_RoiSeul_EviteSeulementLAtout", .regle = Regle54,
     .mains = {"", "T20 T17 T12 T10 T8 RC 9C 4C 2C RP", "", ""}, .jouables = "RC 9C 4C 2C RP",
     .chien = "9P 8P 2P 4K 5K 6K", .chienInitial = "T3 T2 8P 2P 4K 5K"},
    {.nom = "R56_D2_FaitCouper", .regle = Regle56, .mains = {"", "", "T12 RP 7P CT VT 8T 3T", ""}, .jouables = "3T",
     .tirages = {{100, 79}, {4, 2}}, .regler = Vide(TREFLE), .s = 3, .retient = true},
    {.nom = "R56_D2_Tirage80_RienNeChange", .regle = Regle56, .mains = {"", "", "T12 RP 7P CT VT 8T 3T", ""},
     .jouables = "T12 RP 7P CT VT 8T 3T", .tirages = {{100, 80}}, .regler = Vide(TREFLE), .s = 3},
    {.nom = "R58_EntameCouleurDuPreneur_RienNeChange", .regle = Regle58, .mains = {"", kEst, "", ""},
     .jouables = kEst, .regler = [](Situation& s) { s.suivi().derniereEntamePreneur = COEUR; }},
    {.nom = "R58_SeulLePetitDehors_RienNeChange", .regle = Regle58, .mains = {"", "EX RP 7P", "", ""},
     .jouables = "EX RP 7P", .regler = [](Situation& s) {
         s.suivi().derniereEntamePreneur = ATOUT;
         s.suivi().atoutMaxDehors[2] = 1;
     }},
    {.nom = "R59_Tirage80_RienNeChange", .regle = Regle59, .mains = {"", kEst, "", ""}, .jouables = kEst,
     .tirages = {{100, 80}}},
    {.nom = "R63_LeSixGarde", .regle = Regle63, .mains = {"", "6P 5P 3C", "", ""}, .jouables = "6P",
     .tirages = {{4, 1}}},
    // Every avoiding rule leaves a card: a hand of hearts only, hearts avoided.
    {.nom = "R71_DerniereCouleur_Gardee", .regle = Regle71, .mains = {"", "DC 9C 4C", "", ""},
     .jouables = "DC 9C 4C", .regler = [](Situation& s) { s.suivi().entamePreneur1 = COEUR; }},
};
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cas, ReglesDefense, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.nom); });
// clang-format on

// Rule 56 for the seat before the taker: over the 100 values of its
// percentage draw, the taker is made to ruff on 69.
TEST(Regle56, LeDernierDefenseurFaitCouper69FoisSur100) {
    int retenues = 0;
    for (int v = 1; v <= 100; ++v) {
        Situation sit({"", "", "", "T12 RP 7P CT VT 8T 3T"}, "", 1, GARDE, 4);
        Vide(TREFLE)(sit);
        auto c = sit.Contexte(4);
        sit.hasard().graine = GraineDonnant({{100, v}});
        regles::Regle56(c);
        const bool retenue = sit.jeu().choix.carteRetenue;
        retenues += retenue ? 1 : 0;
        EXPECT_EQ(retenue, v < 70) << v;
        if (retenue) {
            EXPECT_EQ(Jouables(sit, 4), "3T");
        }
    }
    EXPECT_EQ(retenues, 69);
}

// Rule 38 in the whole sequence, at Bon and at Pro: all trumps drawn and the
// taker known void in clubs, the defender leads a club whatever the draws.
TEST(Regle38, AuxNiveauxBonEtProSeulementDesTrefles) {
    for (int niveau : {3, 4})
        for (std::uint32_t graine : {1u, 77u, 4242u, 99999u}) {
            Situation sit({"", "RP 7P DC 9C RT CT RK 5K", "", ""}, "", 1, GARDE, 2);
            Vide(TREFLE)(sit);
            sit.suivi().atoutsDehors[2] = 0;
            sit.options().niveau = niveau;
            auto c = sit.Contexte(2);
            sit.hasard().graine = graine;
            ChoisirCarte(c);
            const auto jouables = Jouables(sit, 2);
            ASSERT_FALSE(jouables.empty());
            for (const auto& carte : Cartes(jouables)) EXPECT_EQ(carte.couleur, TREFLE) << niveau << " " << jouables;
        }
}

}  // namespace
