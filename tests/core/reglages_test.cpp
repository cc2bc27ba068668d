// The settings record, its store and the commands that change it.
#include <gtest/gtest.h>

#include "fixture.h"
#include "partie/fenetres/demarrage.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/nouvelle_donne.h"
#include "ui/reglages.h"

#include <cstdlib>
#include <limits>
#include <optional>

using namespace quarvel;

namespace {

using Octets = std::vector<std::uint8_t>;

// Lays a 32-bit number out low byte first, the form in which the store is expected to hold its
// whole numbers and colours. 300 is 0x12C, so Quatre(300) gives 2C 01 00 00. A negative number is
// passed as its unsigned pattern.
Octets Quatre(std::uint32_t x) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x >> 16),
            static_cast<std::uint8_t>(x >> 24)};
}

// Demands a binary value under this name: at() throws when the name is missing and std::get throws
// when the value is text, so either case fails the calling test. The reference points into the
// map, so it must not be kept past an erase of that name.
const Octets& Binaire(const MagasinMemoire& m, const std::string& nom) { return std::get<Octets>(m.valeurs.at(nom)); }

// The names of the store, typed out independently of the program's table.
std::vector<std::string> NomsAttendus() {
    // Twenty fixed names, then 3 x 4 x 2 = 24 for the high scores, 100 frequencies, 4 running
    // scores and the card advice: 149 in all, the figure FirstRunWritesEveryDefault asks for. A
    // setting added to the program must be added here by hand too, or that test fails.
    std::vector<std::string> n = {"verif",
                                  "niveau",
                                  "optionCouleurFondEcran",
                                  "optionCouleurTableRonde",
                                  "optionCouleurFondEcranPlis",
                                  "optionCouleurFondEcranMains",
                                  "optionCouleurFondEcranScores",
                                  "optionForceMain",
                                  "optionVitesseJeuDeLaCarte",
                                  "optionAttenteEntreChaquePli",
                                  "optionVisibiliteConseilEnchere",
                                  "optionVisibilitePointsPartieEnCours",
                                  "optionVisibiliteDeductions",
                                  "optionAuMoinsUneMainDePrise",
                                  "optionProposePoignee",
                                  "optionBarreOutils",
                                  "optionBarreInfo",
                                  "optionNiveauAdaptatif",
                                  "optionNbDonnesChallenge",
                                  "optionRepartitionDonne"};
    // Row and column make the two digits of the suffix: row 2, column 3 gives 23, which is the
    // pair the record holds at [2][3]. Both indices start at 1.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            n.push_back("highScoreChallenge" + std::to_string(r * 10 + c));
            n.push_back("nomHighScoreChallenge" + std::to_string(r * 10 + c));
        }
    for (int i = 1; i <= 100; ++i) n.push_back("fr" + std::to_string(i));
    for (int p = 1; p <= 4; ++p) n.push_back("scoreTotal" + std::to_string(p));
    n.push_back("optionConseilCarte");
    return n;
}

// Uses EXPECT throughout, so one run reports all the fields that differ instead of stopping at the
// first. The marker verif is left out: callers that care about it look at the record or the store
// themselves.
void ExpectDefauts(const TOptions& o) {
    EXPECT_EQ(o.niveau, 4);
    EXPECT_EQ(o.optionCouleurFondEcran, 0x00404000u);
    EXPECT_EQ(o.optionCouleurTableRonde, 0x00008000u);
    EXPECT_EQ(o.optionCouleurFondEcranPlis, 0x00808080u);
    EXPECT_EQ(o.optionCouleurFondEcranMains, 0x00808080u);
    EXPECT_EQ(o.optionCouleurFondEcranScores, 0x00808080u);
    EXPECT_EQ(o.optionForceMain, 2);
    EXPECT_EQ(o.optionVitesseJeuDeLaCarte, 3);
    EXPECT_EQ(o.optionAttenteEntreChaquePli, 2);
    EXPECT_EQ(o.optionVisibiliteConseilEnchere, 1);
    EXPECT_EQ(o.optionVisibilitePointsPartieEnCours, 1);
    EXPECT_EQ(o.optionVisibiliteDeductions, 1);
    EXPECT_EQ(o.optionAuMoinsUneMainDePrise, 0);
    EXPECT_EQ(o.optionProposePoignee, 1);
    EXPECT_EQ(o.optionBarreOutils, 1);
    EXPECT_EQ(o.optionBarreInfo, 1);
    EXPECT_EQ(o.optionNiveauAdaptatif, 1);
    EXPECT_EQ(o.optionNbDonnesChallenge, 12);
    EXPECT_EQ(o.optionRepartitionDonne, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(o.highScores[r][c], 300);
            EXPECT_EQ(o.nomsHighScores[r][c], "Ambrin");
        }
    // The index is streamed because a hundred identical comparisons would not otherwise say which
    // frequency was wrong.
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(o.frequences[i], 100) << i;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(o.scoresTotaux[p], 0);
}

// A store as a previous run left it: the defaults, with a few changes.
void RemplirMagasin(test::JeuDeTest& t) {
    // Loading from the empty store fills the record with the defaults. The save at the end then
    // writes the changed record, so t.jeu.options and the store agree when this returns. Many
    // tests rely on that and use t.jeu.options as the expected record for a second game.
    ChargerOptions(t.jeu);
    // Each changed value differs from its default (level 4, speed 3, score 0, name Ambrin), so a
    // load that fell back on the defaults cannot pass for one that read the store.
    t.jeu.options.niveau = 1;
    t.jeu.options.optionVitesseJeuDeLaCarte = 5;
    t.jeu.options.scoresTotaux[2] = -150;
    t.jeu.options.nomsHighScores[2][3] = "Zoé";
    SauverOptions(t.jeu);
}

}  // namespace

// The store in memory keeps its batch from save to save, walking it in the
// order of the names: each save leaves what its writes said, whatever their
// order, a name written twice, a batch shorter or longer than the last, a
// value taken out by hand between two saves, a save that fails.
TEST(MagasinMemoire, EachSaveHoldsWhatItsWritesSaid) {
    MagasinMemoire m;
    // Valider takes this to describe a failure. Only its boolean result matters here; how the
    // reason reaches the user is covered by EchecEcritureTest.
    TEchecEcriture echec;
    using TValeur = MagasinMemoire::TValeur;
    // Returns a copy of the value, text or bytes, and throws if the name is absent, so a
    // comparison through it also proves that the name is there.
    const auto lu = [&m](const std::string& nom) { return m.valeurs.at(nom); };
    // 1. Names out of order, one of them twice: the last write wins.
    m.EcrireBinaire("b", Octets{1});
    // "a" is text in this save and bytes in the next one, so a batch that is kept between saves
    // must also let a value change its kind.
    m.EcrireTexte("a", "un");
    m.EcrireBinaire("c", Octets{3});
    m.EcrireBinaire("b", Octets{2});
    ASSERT_TRUE(m.Valider(echec));
    // Four writes but three names: the second write of "b" replaces the first and adds no entry.
    EXPECT_EQ(m.valeurs.size(), 3u);
    EXPECT_EQ(lu("a"), TValeur{std::string("un")});
    EXPECT_EQ(lu("b"), TValeur{Octets{2}});
    EXPECT_EQ(lu("c"), TValeur{Octets{3}});
    // 2. The same names again with other values, one of another kind; a
    // value taken out by hand comes back, one put in by hand stays.
    m.valeurs.erase("c");
    // Put straight into the map and never written through the batch, so it can only survive if
    // Valider leaves alone the names it was not given.
    m.valeurs["z"] = std::string("reste");
    // The sequence b, a, c, b is that of the first save, which is the case where a kept batch can
    // be used again place for place. The value of "b" must still come from its last write, 9 and
    // not 5.
    m.EcrireBinaire("b", Octets{5});
    m.EcrireBinaire("a", Octets{6, 7});
    m.EcrireBinaire("c", Octets{8});
    m.EcrireBinaire("b", Octets{9});
    ASSERT_TRUE(m.Valider(echec));
    // The round brackets around the value matter: the macro would split its arguments at the comma
    // inside Octets{6, 7} if only braces surrounded it.
    EXPECT_EQ(lu("a"), TValeur(Octets{6, 7}));
    EXPECT_EQ(lu("b"), TValeur{Octets{9}});
    EXPECT_EQ(lu("c"), TValeur{Octets{8}});
    EXPECT_EQ(lu("z"), TValeur{std::string("reste")});
    // 3. A shorter batch, then a longer one with new names before and after.
    m.EcrireBinaire("b", Octets{10});
    // The batch holds one name now. Entries kept from the longer save before it must not be
    // written again, and "a" must keep 6, 7 without being removed.
    ASSERT_TRUE(m.Valider(echec));
    EXPECT_EQ(lu("b"), TValeur{Octets{10}});
    EXPECT_EQ(lu("a"), TValeur(Octets{6, 7}));
    // "0" sorts before the names known so far and "y" falls between "c" and "z", so new entries
    // must find their place on both sides of "b".
    m.EcrireBinaire("0", Octets{11});
    m.EcrireBinaire("b", Octets{12});
    m.EcrireTexte("y", "deux");
    ASSERT_TRUE(m.Valider(echec));
    // The six are 0, a, b, c, y and z: the names of earlier saves stay beside the two new ones.
    EXPECT_EQ(m.valeurs.size(), 6u);
    EXPECT_EQ(lu("0"), TValeur{Octets{11}});
    EXPECT_EQ(lu("b"), TValeur{Octets{12}});
    EXPECT_EQ(lu("y"), TValeur{std::string("deux")});
    // The same names in another order.
    m.EcrireTexte("y", "trois");
    // The last batch went 0, b, y and this one goes y, 0, b, so a value matched by its place in
    // the batch instead of by its name would land under the wrong one.
    m.EcrireBinaire("0", Octets{16});
    m.EcrireBinaire("b", Octets{17});
    ASSERT_TRUE(m.Valider(echec));
    EXPECT_EQ(lu("0"), TValeur{Octets{16}});
    EXPECT_EQ(lu("b"), TValeur{Octets{17}});
    EXPECT_EQ(lu("y"), TValeur{std::string("trois")});
    // 4. A save that fails leaves the store as it was, and the next one lands.
    m.ecritureEnEchec = "b";
    // "a" comes before the refused name both in writing order and in name order. Finding it
    // unchanged below shows that nothing is applied when any write of the batch fails.
    m.EcrireBinaire("a", Octets{13});
    m.EcrireBinaire("b", Octets{14});
    EXPECT_FALSE(m.Valider(echec));
    EXPECT_EQ(lu("a"), TValeur(Octets{6, 7}));
    EXPECT_EQ(lu("b"), TValeur{Octets{17}});
    m.ecritureEnEchec.clear();
    // Only "a" is written after the failure. "b" must therefore still read 17: the 14 of the
    // failed batch is dropped with that batch and does not slip into the next save.
    m.EcrireBinaire("a", Octets{15});
    ASSERT_TRUE(m.Valider(echec));
    EXPECT_EQ(lu("a"), TValeur{Octets{15}});
    EXPECT_EQ(lu("b"), TValeur{Octets{17}});
}

// The fixture's store starts empty, and a single call to ChargerOptions must both fill the record
// and write it out; no save is asked for here.
TEST(Magasin, FirstRunWritesEveryDefault) {
    test::JeuDeTest t;
    ChargerOptions(t.jeu);
    ExpectDefauts(t.jeu.options);
    EXPECT_EQ(t.jeu.options.verif, 1);

    const auto noms = NomsAttendus();
    // ASSERT on the list first, since the two checks after it prove the store holds exactly these
    // names only when the list itself has its 149 entries: same count and each name found means
    // nothing is extra.
    ASSERT_EQ(noms.size(), 149u);
    EXPECT_EQ(t.magasin.valeurs.size(), 149u);
    for (const auto& n : noms) EXPECT_TRUE(t.magasin.valeurs.count(n)) << n;
    EXPECT_EQ(Binaire(t.magasin, "verif"), Octets{1});
    EXPECT_EQ(Binaire(t.magasin, "niveau"), Quatre(4));
    // 0x00404000 stored low byte first is 00 40 40 00. The outer brackets keep the commas from
    // splitting the macro's arguments.
    EXPECT_EQ(Binaire(t.magasin, "optionCouleurFondEcran"), (Octets{0x00, 0x40, 0x40, 0x00}));
    // On/off settings take one byte where numbers and colours take four. The damaged-value cases
    // depend on these widths, as a value longer than its field is refused.
    EXPECT_EQ(Binaire(t.magasin, "optionBarreInfo"), Octets{1});
    EXPECT_EQ(Binaire(t.magasin, "optionAuMoinsUneMainDePrise"), Octets{0});
    EXPECT_EQ(Binaire(t.magasin, "highScoreChallenge34"), Quatre(300));
    EXPECT_EQ(std::get<std::string>(t.magasin.valeurs.at("nomHighScoreChallenge34")), "Ambrin");
    EXPECT_EQ(Binaire(t.magasin, "fr100"), Quatre(100));
    EXPECT_EQ(Binaire(t.magasin, "scoreTotal4"), Quatre(0));
    EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(Magasin, ReadsBackWhatWasSaved) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    EXPECT_EQ(Binaire(t.magasin, "scoreTotal2"), Quatre(0xFFFFFF6Au));  // -150, two's complement

    // A second game on the same clock, platform and store, with a record of its own. What it holds
    // after loading can have come only from the store.
    TJeu autre(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(autre);
    EXPECT_EQ(autre.options.niveau, 1);
    EXPECT_EQ(autre.options.optionVitesseJeuDeLaCarte, 5);
    EXPECT_EQ(autre.options.scoresTotaux[2], -150);
    EXPECT_EQ(autre.options.nomsHighScores[2][3], "Zoé");
    // Loading also applies the settings to the window: level 1 marks its item, and speed 5 marks
    // menuInstantane and sets the card timer to 1.
    EXPECT_TRUE(autre.fenetre.menuDebutant.checked);
    EXPECT_TRUE(autre.fenetre.menuInstantane.checked);
    EXPECT_EQ(autre.fenetre.TimerEntreCarte.intervalle, 1);
}

TEST(Magasin, StoreHoldingNoValueIsNewEvenWithUnknownOnes) {
    test::JeuDeTest t;
    t.magasin.valeurs["valeurInconnue"] = Octets{7};
    t.magasin.valeurs["verif"] = Octets{0};
    ChargerOptions(t.jeu);
    // "verif" says 0: a store that only says it was never written is new.
    ExpectDefauts(t.jeu.options);
    EXPECT_EQ(Binaire(t.magasin, "verif"), Octets{1});
    // The first write adds the program's values to the store without clearing it, so a name the
    // program does not know keeps its bytes.
    EXPECT_EQ(Binaire(t.magasin, "valeurInconnue"), Octets{7});
}

// Expert is stored as level 5 and loads as it was saved; its menu item alone
// is marked.
TEST(Magasin, ExpertLevelLoadsAsStored) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    t.magasin.valeurs["niveau"] = Quatre(5);

    TJeu autre(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(autre);
    EXPECT_EQ(autre.options.niveau, 5);
    // Each item is compared with whether its own code is 5, so the loop checks at once that the
    // right item is marked and that the others are not.
    for (const auto& c : choixNiveau) EXPECT_EQ((autre.fenetre.*c.item).checked, c.code == 5);
    EXPECT_TRUE(t.plateforme.messages.empty());
    // The save after the load must write 5 back, so that merely running the program does not lower
    // a stored level.
    SauverOptions(autre);
    EXPECT_EQ(Binaire(t.magasin, "niveau"), Quatre(5));
}

// Every save writes every value: a level and a name missing from a store
// that holds the others lost their lines. Each takes its default, shown and
// named at once, rather than a level no item marks and an empty name.
TEST(Magasin, MissingValuesTakeTheirDefaultAndAreNamed) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    // One number and one text are lost, as the two kinds are read by different ways and each needs
    // its default.
    t.magasin.valeurs.erase("niveau");
    t.magasin.valeurs.erase("nomHighScoreChallenge23");

    TJeu autre(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(autre);
    EXPECT_EQ(autre.options.niveau, 4);
    for (const auto& c : choixNiveau) EXPECT_EQ((autre.fenetre.*c.item).checked, c.code == 4);
    EXPECT_EQ(autre.options.nomsHighScores[2][3], "Ambrin");
    EXPECT_EQ(autre.options.scoresTotaux[2], -150);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    // The names are searched with their quotes, so that a short name cannot be found inside a
    // longer one.
    for (const char* nom : {"\"niveau\"", "\"nomHighScoreChallenge23\""})
        EXPECT_NE(t.plateforme.messages[0].find(nom), std::string::npos) << t.plateforme.messages[0];
    // The damaged store is set aside once for the whole load, not once for each lost value.
    EXPECT_EQ(t.magasin.copies, 1);
}

// The record read into here is the one RemplirMagasin has already loaded, unlike the fresh TJeu of
// the test above. On such a later load a missing number is not brought back to its default but
// left at what the record holds.
TEST(Magasin, AbsentBinaryKeepsTheFieldAbsentTextEmptiesIt) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    t.magasin.valeurs.erase("scoreTotal2");
    t.magasin.valeurs.erase("nomHighScoreChallenge11");
    // Changed in memory only and never saved. A non-empty value is needed to tell a field that was
    // emptied from one that was left alone.
    t.jeu.options.nomsHighScores[1][1] = "gardé ?";
    ChargerOptions(t.jeu);
    EXPECT_EQ(t.jeu.options.scoresTotaux[2], -150);  // the value already held
    EXPECT_EQ(t.jeu.options.nomsHighScores[1][1], "");
}

// Every stored field of two records, but `sauf`, is the same.
void ExpectMemesValeurs(TOptions& a, TOptions& b, const std::string& sauf) {
    // The program's own table drives the walk: champ gives, for one record, a pointer to the field
    // behind a stored name. A setting added to that table is compared here without further work.
    for (const TValeurStockee& v : ValeursStockees()) {
        if (v.nom == sauf) continue;
        const TChamp x = v.champ(a), y = v.champ(b);
        // Both variants come from the same table entry and so hold the same pointer type, which
        // lets std::get take the second one by the type found in the first. The pointed values are
        // compared, not the pointers, which always differ between two records.
        const bool egal = std::visit([&](auto* p) { return *p == *std::get<std::decay_t<decltype(p)>>(y); }, x);
        EXPECT_TRUE(egal) << v.nom;
    }
}

// Widens to 64 bits so that signed scores and unsigned colours go through the same comparisons.
// The flag signe decides how the bits are read: 0xFFFFFF6A is -150 for a signed field and
// 4294967146 for an unsigned one.
std::int64_t Valeur(TOptions& o, const std::string& nom) {
    for (const TValeurStockee& v : ValeursStockees()) {
        if (v.nom != nom) continue;
        const TChamp c = v.champ(o);
        // get_if gives a pointer to the pointer held in the variant, hence the two dereferences to
        // reach the field.
        if (auto* b = std::get_if<std::uint8_t*>(&c)) return **b;
        if (auto* e = std::get_if<std::uint32_t*>(&c))
            return v.signe ? static_cast<std::int32_t>(**e) : static_cast<std::int64_t>(**e);
    }
    // Reached for an unknown name and also for a text field, which matches neither branch above.
    // Callers therefore compare names by other means.
    return -1;
}

struct CasAbime {
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // letters and digits only, as GoogleTest requires.
    const char* cas;
    const char* nom;
    std::optional<MagasinMemoire::TValeur> valeur;  // none: the value is missing
    std::optional<std::int64_t> attendu;            // none: the field's default
};

// Holds no state: each case builds its own JeuDeTest in the body, and with it a store and a
// message list that start out empty.
class MagasinAbimeTest : public ::testing::TestWithParam<CasAbime> {};

// A damaged value costs that value alone: it takes its default (a running
// score is clamped), every other value is read, the user is told its name
// once per run, and the store as it was is kept aside.
TEST_P(MagasinAbimeTest, CostsThatValueAloneAndIsToldOnce) {
    // Two cases traced: fr1 stored as 59 lies just under the accepted range and goes back to 100,
    // its default, while scoreTotal1 stored as 0x7FFFFFFF, or 2147483647, is not reset but brought
    // to the nearer bound, 1000000000.
    const CasAbime& c = GetParam();
    test::JeuDeTest t;
    RemplirMagasin(t);
    if (c.valeur) t.magasin.valeurs[c.nom] = *c.valeur;
    else t.magasin.valeurs.erase(c.nom);
    // Copied before the load, because the load may lead to writes. It is compared below with what
    // the store set aside, byte for byte and name for name.
    const auto abime = t.magasin.valeurs;

    TJeu autre(t.horloge, t.plateforme, t.magasin);
    // With a language chosen the box is written in that language alone; before the choice it would
    // hold the message in both.
    autre.options.langue = TLangue::Anglais;
    ChargerOptions(autre);

    // t.jeu was not touched by the damage, which was done to the store only, so its record still
    // says what the other values must be.
    ExpectMemesValeurs(autre.options, t.jeu.options, c.nom);
    if (std::string(c.nom) != "verif") {
        // The expected default comes from the program's own RemettreDefaut applied to this one
        // field. The figures themselves are pinned by ExpectDefauts, so they are not typed again
        // for each case.
        TOptions defauts;
        for (const TValeurStockee& v : ValeursStockees())
            if (v.nom == c.nom) RemettreDefaut(defauts, v);
        // rfind with position 0 is a test for a leading "nom", that is, for a text value. The text
        // cases of the table all use suffix 12, hence the fixed [1][2]; a case with another suffix
        // would need this line changed.
        if (std::string(c.nom).rfind("nom", 0) == 0) EXPECT_EQ(autre.options.nomsHighScores[1][2], "Ambrin");
        else EXPECT_EQ(Valeur(autre.options, c.nom), c.attendu ? *c.attendu : Valeur(defauts, c.nom));
    }
    // Holds for the cases that damage the marker as well: a store whose marker is lost but whose
    // other values are there is repaired, not treated as new.
    EXPECT_EQ(autre.options.verif, 1);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_NE(t.plateforme.messages[0].find(std::string("\"") + c.nom + "\""), std::string::npos)
        << t.plateforme.messages[0];
    EXPECT_EQ(t.plateforme.titres[0], "QUARVEL 99");
    EXPECT_EQ(t.magasin.copies, 1);
    // The copy must show the damage as it was found. Had it been taken after a save, it would hold
    // the repaired values and be of no use.
    EXPECT_EQ(t.magasin.copieAbimee, abime);

    // The secondary windows read the store again: no second box, no reset.
    ChargerOptions(autre);
    ChargerOptions(autre);
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.magasin.copies, 1);
    ExpectMemesValeurs(autre.options, t.jeu.options, c.nom);
    // The next save makes the store whole.
    SauverOptions(autre);
    // A third game is needed here. The box is shown once per run, so autre would stay silent even
    // over a damaged store, whereas a fresh TJeu would speak up if any damage were left.
    TJeu relu(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(relu);
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cas, MagasinAbimeTest,
    ::testing::Values(
        CasAbime{"MarqueurTexte", "verif", std::string("1"), {}},
        CasAbime{"MarqueurAbsent", "verif", std::nullopt, {}},
        // A line lost, whole: its value read 0 or empty, and was saved so.
        CasAbime{"FrequencePerdue", "fr12", std::nullopt, {}},
        CasAbime{"NomPerdu", "nomHighScoreChallenge12", std::nullopt, {}},
        CasAbime{"AttentePerdue", "optionAttenteEntreChaquePli", std::nullopt, {}},
        CasAbime{"MarqueurZero", "verif", Octets{0}, {}},
        CasAbime{"NiveauTexte", "niveau", std::string("4"), {}},
        CasAbime{"ForceTexte", "optionForceMain", std::string("3"), {}},
        CasAbime{"NomBinaire", "nomHighScoreChallenge12", Octets{65, 66}, {}},
        CasAbime{"NiveauTropLong", "niveau", Octets{1, 0, 0, 0, 0}, {}},
        CasAbime{"BooleenTropLong", "optionBarreOutils", Octets{1, 0}, {}},
        CasAbime{"FrequenceTropLongue", "fr37", Octets{100, 0, 0, 0, 9, 9, 9, 9}, {}},
        CasAbime{"NiveauHorsPlage", "niveau", Quatre(6), {}},
        CasAbime{"NiveauZero", "niveau", Quatre(0), {}},
        CasAbime{"ForceHorsPlage", "optionForceMain", Quatre(7), {}},
        CasAbime{"VitesseHorsPlage", "optionVitesseJeuDeLaCarte", Quatre(0), {}},
        CasAbime{"AttenteNegative", "optionAttenteEntreChaquePli", Quatre(0xFFFFFFFFu), {}},
        CasAbime{"CouleurOctetHaut", "optionCouleurTableRonde", Quatre(0x01008000u), {}},
        CasAbime{"BooleenDeux", "optionBarreInfo", Octets{2}, {}},
        CasAbime{"FrequenceBasse", "fr1", Quatre(59), {}},
        CasAbime{"FrequenceHaute", "fr100", Quatre(151), {}},
        CasAbime{"FrequenceLimite", "fr50", Quatre(0x7FFFFFFFu), {}},
        CasAbime{"ScoreLimite", "scoreTotal1", Quatre(0x7FFFFFFFu), 1'000'000'000},
        CasAbime{"ScoreLimiteBasse", "scoreTotal3", Quatre(0x80000000u), -1'000'000'000}),
    [](const auto& info) { return std::string(info.param.cas); });
// clang-format on

// Lines that hold no value, and names the game does not know beside a value
// it misses (most likely that value's name, damaged), are named in the box;
// the missing values take their default. A name not known beside a whole
// store is another program's value: left alone, and not told.
struct CasLignes {
    // Ends up in the test's name, as in CasAbime, and so is bound by the same limits.
    const char* cas;
    std::vector<std::string> lignes;  // what the store found that is no value
    const char* enleve;               // a value lost to the damage, or none
    const char* inconnue;             // a name the game does not know, or none
    std::vector<std::string> nommes;  // what the box must name; none: no box
};

// Cases about what surrounds the values, damaged lines and unknown names, as opposed to a known
// name holding a bad value.
class MagasinLignesTest : public ::testing::TestWithParam<CasLignes> {};

TEST_P(MagasinLignesTest, DamagedLinesAreNamedAndCostTheirValueAlone) {
    const CasLignes& c = GetParam();
    test::JeuDeTest t;
    RemplirMagasin(t);
    if (c.enleve) t.magasin.valeurs.erase(c.enleve);
    if (c.inconnue) t.magasin.valeurs[c.inconnue] = Quatre(1);
    // The report of bad lines is filled in by hand, since the store in memory has no file to
    // parse. The number of lines is a separate field and has to be kept in step with the list.
    t.magasin.dommages.lignes = c.lignes;
    t.magasin.dommages.nbLignes = c.lignes.size();
    TJeu autre(t.horloge, t.plateforme, t.magasin);
    autre.options.langue = TLangue::Anglais;
    ChargerOptions(autre);

    ExpectMemesValeurs(autre.options, t.jeu.options, c.enleve ? c.enleve : "");
    if (c.enleve) {
        TOptions defauts;
        for (const TValeurStockee& v : ValeursStockees())
            if (v.nom == c.enleve) RemettreDefaut(defauts, v);
        // The value taken out must be a numeric one, as in all the cases below: for a text field
        // Valeur would give -1 on both sides and the comparison would say nothing.
        EXPECT_EQ(Valeur(autre.options, c.enleve), Valeur(defauts, c.enleve));
    }
    // An unknown name beside a complete store ends here: no box and no copy set aside, so there is
    // nothing more to look at.
    if (c.nommes.empty()) {
        EXPECT_TRUE(t.plateforme.messages.empty());
        EXPECT_EQ(t.magasin.copies, 0);
        return;
    }
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    // The quotes are part of what is searched, so the text must stand between them exactly. A line
    // of 100 x is shown as 32 x and three dots before the closing quote, and the byte 0x17 is
    // shown as the four characters \x17.
    for (const std::string& n : c.nommes)
        EXPECT_NE(t.plateforme.messages[0].find("\"" + n + "\""), std::string::npos) << t.plateforme.messages[0];
    EXPECT_EQ(t.magasin.copies, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cas, MagasinLignesTest,
    ::testing::Values(
        CasLignes{"EnTeteAbime", {"[Genebal]"}, nullptr, nullptr, {"[Genebal]"}},
        CasLignes{"EnTeteSansCrochet", {"[General"}, nullptr, nullptr, {"[General"}},
        CasLignes{"LigneSansEgal", {"niveau@ByteArray(\\x1\\0\\0\\0)"}, "niveau", nullptr,
                  {"niveau", "niveau@ByteArray(\\x1\\0\\0\\0)"}},
        CasLignes{"NomAbime", {}, "niveau", "nivgau", {"niveau", "nivgau"}},
        CasLignes{"NomAvecCaractereDeControle", {}, "fr37", "fr3\x17", {"fr37", "fr3\\x17"}},
        CasLignes{"ValeurDUnAutreProgramme", {}, nullptr, "notes", {}},
        // A name the game does not know where the card advice is missing:
        // most likely its name, damaged.
        CasLignes{"ConseilAbsentEtNomInconnu", {}, "optionConseilCarte", "optionConseilCartf",
                  {"optionConseilCarte", "optionConseilCartf"}},
        CasLignes{"LigneLongue", {std::string(100, 'x')}, nullptr, nullptr, {std::string(32, 'x') + "..."}}),
    [](const auto& info) { return std::string(info.param.cas); });
// clang-format on

// A store of nothing but damaged lines: told, and the defaults are written.
TEST(Magasin, StoreOfDamagedLinesOnlyStartsFromTheDefaults) {
    test::JeuDeTest t;
    // The escape \x02 ends at the g, which is no hexadecimal digit. The line thus starts with two
    // control bytes, which the box must show in escaped form.
    t.magasin.dommages.lignes = {"\x01\x02garbage"};
    t.magasin.dommages.nbLignes = 1;
    t.jeu.options.langue = TLangue::Anglais;
    ChargerOptions(t.jeu);
    ExpectDefauts(t.jeu.options);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_NE(t.plateforme.messages[0].find("\"\\x01\\x02garbage\""), std::string::npos) << t.plateforme.messages[0];
    // A sentence of its own for the case where nothing was recovered, on top of the name of the
    // bad line.
    EXPECT_NE(t.plateforme.messages[0].find("No setting could be read"), std::string::npos);
    EXPECT_EQ(t.magasin.copies, 1);
}

// Only the card advice, newer than the first stores, may be missing from a
// store that shows no damage: its field stays as it was, and nothing is told.
TEST(Magasin, TheCardAdviceMissingFromAnOlderStoreIsNoDamage) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    // The same absence next to an unknown name is reported, as the case ConseilAbsentEtNomInconnu
    // shows; here there is no such name, so it must pass in silence.
    t.magasin.valeurs.erase("optionConseilCarte");
    TJeu autre(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(autre);
    // 0 is what the field of the fresh record held before the load, and no default is put over it.
    EXPECT_EQ(autre.options.optionConseilCarte, 0);
    EXPECT_TRUE(t.plateforme.messages.empty());
    EXPECT_EQ(t.magasin.copies, 0);
}

// A file far too large to be a store: told with its size, kept aside, and
// the game starts from the defaults, which the first save writes.
TEST(Magasin, StoreFarTooLargeStartsFromTheDefaults) {
    // Each language gets a new fixture, because the box is shown once per run and the count of one
    // below must hold in both rounds.
    for (const TLangue langue : {TLangue::Francais, TLangue::Anglais}) {
        test::JeuDeTest t;
        t.magasin.valeurs.clear();
        // 64 << 30 is 68719476736 bytes, which the box gives as 64 Go or 64 GB. The 64-bit type is
        // needed: the shift would not fit in a 32-bit int.
        t.magasin.dommages.tropGrand = std::uint64_t{64} << 30;
        t.jeu.options.langue = langue;
        ChargerOptions(t.jeu);
        ExpectDefauts(t.jeu.options);
        ASSERT_EQ(t.plateforme.messages.size(), 1u);
        EXPECT_NE(t.plateforme.messages[0].find(langue == TLangue::Francais ? "leur fichier fait 64 Go"
                                                                            : "their file holds 64 GB"),
                  std::string::npos)
            << t.plateforme.messages[0];
        EXPECT_EQ(t.magasin.copies, 1);
        EXPECT_EQ(Binaire(t.magasin, "verif"), Octets{1});
        // Compared with the size of the program's table: after the load the store holds the full
        // set of defaults and nothing else.
        EXPECT_EQ(t.magasin.valeurs.size(), ValeursStockees().size());
    }
}

TEST(Magasin, ValueTheStoreCannotDecodeIsDamaged) {
    // The row above stores a good byte; here the store itself refuses it.
    test::JeuDeTest t;
    RemplirMagasin(t);
    // Names put in this set are ones the store itself fails to decode, whatever bytes stand under
    // them in the map.
    t.magasin.illisibles.insert("optionNiveauAdaptatif");
    // A well-formed 0, different from the default of 1. Reading 1 afterwards shows that the byte
    // was never taken over.
    t.magasin.valeurs["optionNiveauAdaptatif"] = Octets{0};
    TJeu autre(t.horloge, t.plateforme, t.magasin);
    ChargerOptions(autre);
    EXPECT_EQ(autre.options.optionNiveauAdaptatif, 1);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    // Before a language is chosen the message is in both.
    EXPECT_NE(t.plateforme.messages[0].find("étaient abîmés"), std::string::npos);
    EXPECT_NE(t.plateforme.messages[0].find("were damaged"), std::string::npos);
}

TEST(Magasin, ManyDamagedValuesMakeOneShortBox) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    // The text "100" spells the default, but it is of the wrong kind: a text value under a numeric
    // name counts as damaged and is not converted.
    for (int i = 1; i <= 100; ++i) t.magasin.valeurs["fr" + std::to_string(i)] = std::string("100");
    TJeu autre(t.horloge, t.plateforme, t.magasin);
    autre.options.langue = TLangue::Francais;
    ChargerOptions(autre);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_NE(t.plateforme.messages[0].find("\"fr1\""), std::string::npos);
    // Of the hundred names, eight are written out and the other 92 are given as a count, which
    // keeps the box short.
    EXPECT_NE(t.plateforme.messages[0].find("(+92)"), std::string::npos) << t.plateforme.messages[0];
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(autre.options.frequences[i], 100);
    // This score was stored intact and is not the default, so it shows that a hundred bad
    // neighbours do not turn the load into a full reset.
    EXPECT_EQ(autre.options.scoresTotaux[2], -150);
}

TEST(Magasin, UnreadableStoreIsToldAndStartsFromTheDefaults) {
    test::JeuDeTest t;
    t.magasin.lisible = false;
    // Fixes the language so that the English sentence can be looked for below.
    t.jeu.options.langue = TLangue::Anglais;
    ChargerOptions(t.jeu);
    ExpectDefauts(t.jeu.options);
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_NE(t.plateforme.messages[0].find("cannot be read"), std::string::npos);
    // Unlike a damaged or oversized store, one that cannot be read at all is not set aside.
    EXPECT_EQ(t.magasin.copies, 0);
    // The defaults were saved, and are read from now on.
    EXPECT_EQ(Binaire(t.magasin, "verif"), Octets{1});
    ChargerOptions(t.jeu);
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

// Running scores read at the 32-bit limit, then a whole deal scored: the
// addition never overflows (the sanitizer build aborts if it does).
TEST(Magasin, ScoresAtTheLimitSurviveADeal) {
    // The scores go in at the ends of the signed range: 0x7FFFFFFF is 2147483647 and 0x80000000 is
    // -2147483648, and the other two lie 15 and 16 short of an end. Added to as they stand, they
    // would overflow within a deal or so.
    test::JeuDeTest t(40'000'000);
    RemplirMagasin(t);
    t.magasin.valeurs["scoreTotal1"] = Quatre(0x7FFFFFFFu);
    t.magasin.valeurs["scoreTotal2"] = Quatre(0x80000000u);
    t.magasin.valeurs["scoreTotal3"] = Quatre(0x7FFFFFF0u);
    t.magasin.valeurs["scoreTotal4"] = Quatre(0x80000010u);
    for (int i = 1; i <= 100; ++i) t.magasin.valeurs["fr" + std::to_string(i)] = Quatre(0x7FFFFFFFu);
    // Creating the window is what loads the store in this test, so the extreme values have to be
    // in place before this call.
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.options.langue = TLangue::Francais;
    TPilote pilote(t.jeu);
    int jouees = 0;
    // A deal may end without having been played, which does not count; up to twenty are started to
    // get three that are. The ASSERT-like check after the loop keeps the limits below from being
    // tested on untouched scores.
    for (int k = 0; k < 20 && jouees < 3; ++k)
        if (pilote.NouvelleDonneJouee() == TFinDonne::Jouee) ++jouees;
    EXPECT_EQ(jouees, 3);
    // The load brings scores to within 1000000000 either way, and the extra 10000 leaves room for
    // the three deals. The cast to 64 bits comes before abs because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    for (int s = 1; s <= 4; ++s)
        EXPECT_LE(std::abs(static_cast<std::int64_t>(t.jeu.options.scoresTotaux[s])), 1'000'010'000);
    // The frequencies were stored far above their range too. Whatever the load and the deals made
    // of them, they must lie between 60 and 150.
    for (int i = 1; i <= 100; ++i) {
        EXPECT_GE(t.jeu.options.frequences[i], 60);
        EXPECT_LE(t.jeu.options.frequences[i], 150);
    }
}

TEST(Magasin, ShortValueReplacesTheLowBytes) {
    test::JeuDeTest t;
    RemplirMagasin(t);
    // Two bytes over 0x00BBCCDD replace CC DD only and leave the upper half: the result is
    // 0x00BB0201.
    t.magasin.valeurs["optionCouleurTableRonde"] = Octets{0x01, 0x02};
    // One byte over -1000, that is 0xFFFFFC18, gives 0xFFFFFCFF, or -769. The missing bytes are
    // neither zeroed nor filled with the sign; those already in the record stay.
    t.magasin.valeurs["scoreTotal3"] = Octets{0xFF};
    // No byte at all replaces nothing, so the field keeps the 0 it is given below, though the
    // default is 1.
    t.magasin.valeurs["optionBarreInfo"] = Octets{};
    t.jeu.options.optionCouleurTableRonde = 0x00BBCCDD;
    t.jeu.options.scoresTotaux[3] = -1000;  // 0xFFFFFC18
    t.jeu.options.optionBarreInfo = 0;
    ChargerOptions(t.jeu);
    EXPECT_EQ(t.jeu.options.optionCouleurTableRonde, 0x00BB0201u);
    EXPECT_EQ(t.jeu.options.scoresTotaux[3], static_cast<std::int32_t>(0xFFFFFCFFu));
    EXPECT_EQ(t.jeu.options.optionBarreInfo, 0);
    // A value that is too short is accepted in silence, whereas one that is too long is reported
    // as damaged; the two must not be handled alike.
    EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(AppliquerOptions, UnknownCodesMarkNothingAndLeaveTheTimers) {
    test::JeuDeTest t;
    ChargerOptions(t.jeu);
    auto& o = t.jeu.options;
    auto& f = t.jeu.fenetre;
    // Codes outside their tables, put straight into the record. A load would have refused them, so
    // only a direct call to AppliquerOptions can meet them.
    o.optionForceMain = 7;
    o.optionVitesseJeuDeLaCarte = 0;
    o.optionAttenteEntreChaquePli = -1;
    o.optionBarreOutils = 2;
    // Marks and intervals that no valid code would give together, so that any change made by the
    // call below would be seen.
    f.menuLent.checked = true;
    f.menuCinqSecondes.checked = true;
    f.TimerEntreCarte.intervalle = 123;
    f.TimerTransition.intervalle = 456;
    AppliquerOptions(t.jeu);
    // The force items behave differently from the speeds and pauses: 7 matches none of them and
    // the mark of the earlier setting is removed, not kept.
    for (const auto& c : choixForce) EXPECT_FALSE((f.*c.item).checked);
    // Neither the marks nor the timers move for an unknown code.
    EXPECT_TRUE(f.menuLent.checked);
    EXPECT_TRUE(f.menuCinqSecondes.checked);
    EXPECT_EQ(f.TimerEntreCarte.intervalle, 123);
    EXPECT_EQ(f.TimerTransition.intervalle, 456);
    // A pause of -1 still counts as automatic; in these tests only the code 0 asks for a click.
    EXPECT_TRUE(o.attenteAutomatique);
    // Any non-zero byte is true.
    EXPECT_TRUE(f.PanelBarreOutils.visible);
    EXPECT_TRUE(f.menuBarreOutils.checked);
}

// Ties a reason for the failure and a language to the words the box must use. With no language
// chosen, the expected text runs from the end of the French sentence into the English one, which
// also fixes their order.
struct CasEchec {
    const char* cas;
    TRaisonEchec raison;
    TLangue langue;
    const char* texte;  // what the box must say
};

// One instance per reason and language; the sequence of failing and working saves is the same for
// all of them.
class EchecEcritureTest : public ::testing::TestWithParam<CasEchec> {};

// A save that fails is told once, with its reason, and leaves the store as
// it was; the saves after it are silent until one works, and a failure
// after that is told again.
TEST_P(EchecEcritureTest, ToldOnceWithItsReasonUntilASaveWorks) {
    const CasEchec& c = GetParam();
    test::JeuDeTest t;
    RemplirMagasin(t);
    const auto avant = t.magasin.valeurs;
    // This name sits well inside the set of values, so the failure strikes a batch in which other
    // names have been written before it.
    t.magasin.ecritureEnEchec = "fr50";
    t.magasin.raisonEchec = c.raison;
    t.jeu.options.langue = c.langue;
    // Sets the field, applies it and saves, so the failure comes up through the same path as a
    // click in the menu.
    ReglerOption(t.jeu, &TOptions::optionForceMain, 6);

    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_NE(t.plateforme.messages[0].find(c.texte), std::string::npos) << t.plateforme.messages[0];
    // The box explains the reason in plain words and must not show the internal name of the value
    // that was refused.
    EXPECT_EQ(t.plateforme.messages[0].find("fr50"), std::string::npos) << t.plateforme.messages[0];
    EXPECT_EQ(t.magasin.valeurs, avant);
    // The game goes on with the new setting, and saves it silently.
    EXPECT_EQ(t.jeu.options.optionForceMain, 6);
    EXPECT_TRUE(t.jeu.fenetre.menuForceGardeContre.checked);
    // Two more saves that fail, through two different commands: the silence belongs to the game as
    // a whole and not to one setting.
    ReglerOption(t.jeu, &TOptions::optionForceMain, 5);
    BasculerDeductions(t.jeu);
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.magasin.valeurs, avant);

    t.magasin.ecritureEnEchec.clear();
    // Succeeds without a box, and writes 5, the last value chosen during the failures and not the
    // 6 of the first attempt. This success is also what allows the next failure to be told.
    SauverOptions(t.jeu);
    EXPECT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(Binaire(t.magasin, "optionForceMain"), Quatre(5));

    // Fails on another name this time. The message must come out the same, since it depends on the
    // reason and the language and not on the value.
    t.magasin.ecritureEnEchec = "niveau";
    SauverOptions(t.jeu);
    SauverOptions(t.jeu);
    // Two failing saves in a row add a single box: two in all, one for each run of failures.
    ASSERT_EQ(t.plateforme.messages.size(), 2u);
    EXPECT_EQ(t.plateforme.messages[1], t.plateforme.messages[0]);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Raisons, EchecEcritureTest,
    ::testing::Values(CasEchec{"DisquePleinFr", TRaisonEchec::PlusDePlace, TLangue::Francais,
                               "Les réglages n'ont pas pu être enregistrés : il n'y a plus de place sur le disque."},
                      CasEchec{"DisquePleinEn", TRaisonEchec::PlusDePlace, TLangue::Anglais,
                               "The settings could not be saved: there is no space left on the disk."},
                      CasEchec{"LectureSeuleFr", TRaisonEchec::LectureSeule, TLangue::Francais,
                               "Les réglages n'ont pas pu être enregistrés : leur dossier est en lecture seule."},
                      CasEchec{"LectureSeuleEn", TRaisonEchec::LectureSeule, TLangue::Anglais,
                               "The settings could not be saved: their folder is read-only."},
                      CasEchec{"AutreEn", TRaisonEchec::Autre, TLangue::Anglais,
                               "The settings could not be saved: their file could not be written."},
                      CasEchec{"AvantLeChoix", TRaisonEchec::PlusDePlace, TLangue::Aucune,
                               "disque. Le jeu continue et les enregistrera dès que possible.\n\nThe settings could not "
                               "be saved: there is no space left on the disk. The game goes on"}),
    [](const auto& info) { return std::string(info.param.cas); });
// clang-format on

// ---- What AppliquerOptions shows

struct CasMinuterie {
    // One line of the expected tables: the code in the record, the item it marks and the interval
    // it gives the timer, in milliseconds.
    int code;
    const char* item;
    int intervalle;
};

TEST(AppliquerOptions, SpeedsAndPausesSetTheirMarkAndTimer) {
    const CasMinuterie vitesses[] = {{1, "menuEscargot", 1000},
                                     {2, "menuLent", 400},
                                     {3, "menuNormal", 200},
                                     {4, "menuRapide", 100},
                                     {5, "menuInstantane", 1}};
    // Code 0 is not listed because it sets no interval: it waits for a click and is tried on its
    // own after the loop.
    const CasMinuterie pauses[] = {
        {1, "menuUneSeconde", 1000}, {2, "menuDeuxSecondes", 2000}, {3, "menuCinqSecondes", 5000}};
    test::JeuDeTest t;
    auto& f = t.jeu.fenetre;
    ChargerOptions(t.jeu);
    for (const auto& c : vitesses) {
        t.jeu.options.optionVitesseJeuDeLaCarte = c.code;
        AppliquerOptions(t.jeu);
        EXPECT_EQ(f.TimerEntreCarte.intervalle, c.intervalle) << c.item;
        // Comparing addresses tells the current row from the others, so each pass checks one mark
        // on and the four others off.
        for (const auto& autre : vitesses) EXPECT_EQ(f.Menu(autre.item)->checked, &autre == &c) << autre.item;
    }
    for (const auto& c : pauses) {
        t.jeu.options.optionAttenteEntreChaquePli = c.code;
        AppliquerOptions(t.jeu);
        EXPECT_EQ(f.TimerTransition.intervalle, c.intervalle) << c.item;
        EXPECT_TRUE(f.Menu(c.item)->checked);
        // This mark belongs to code 0. It must be off for each timed pause even though it is no
        // row of the table.
        EXPECT_FALSE(f.menuClickObligatoire.checked);
        EXPECT_TRUE(t.jeu.options.attenteAutomatique);
    }
    t.jeu.options.optionAttenteEntreChaquePli = 0;
    AppliquerOptions(t.jeu);
    EXPECT_FALSE(t.jeu.options.attenteAutomatique);
    EXPECT_TRUE(f.menuClickObligatoire.checked);
    EXPECT_FALSE(f.menuCinqSecondes.checked);
    // The last pause set 5000 and code 0 leaves it there. The interval alone therefore does not
    // tell whether the game waits by itself; attenteAutomatique does.
    EXPECT_EQ(f.TimerTransition.intervalle, 5000);
}

TEST(AppliquerOptions, PanelsAndColoursFollowTheRecord) {
    test::JeuDeTest t;
    auto& f = t.jeu.fenetre;
    auto& o = t.jeu.options;
    // Creating the window loads and applies the settings as well: the colours and marks below are
    // the defaults, with no call to ChargerOptions.
    test::CreerFenetreBranchee(t.jeu);
    EXPECT_EQ(f.couleur, 0x00404000);
    EXPECT_EQ(f.TableRonde.couleur, 0x00008000);
    EXPECT_TRUE(f.PanelDeductions.visible && f.SBVoirDeductions.presse && f.menuDeductions.checked);
    EXPECT_TRUE(f.menuPro.checked && f.menuForceNormale.checked && f.menuNormal.checked && f.menuDeuxSecondes.checked);

    // Each setting is given the opposite of its default, or another colour, so that one left out
    // of AppliquerOptions would be caught.
    o.optionCouleurFondEcran = 0x00112233;
    o.optionCouleurTableRonde = 0x00445566;
    o.optionVisibiliteConseilEnchere = 0;
    o.optionVisibilitePointsPartieEnCours = 0;
    o.optionVisibiliteDeductions = 0;
    o.optionBarreOutils = 0;
    o.optionBarreInfo = 0;
    o.optionProposePoignee = 0;
    o.optionNiveauAdaptatif = 0;
    o.optionAuMoinsUneMainDePrise = 1;
    AppliquerOptions(t.jeu);
    EXPECT_EQ(f.couleur, 0x00112233);
    EXPECT_EQ(f.TableRonde.couleur, 0x00445566);
    // EXPECT_FALSE over an "or" demands that all its terms be false: the panel, its button and its
    // menu mark have to change together.
    EXPECT_FALSE(f.evMaMain.visible || f.menuConseilEnch.checked);
    EXPECT_FALSE(f.PanneauScores.visible || f.menuPointsPartieEnCours.checked);
    EXPECT_FALSE(f.PanelDeductions.visible || f.SBVoirDeductions.presse || f.menuDeductions.checked);
    EXPECT_FALSE(f.PanelBarreOutils.visible || f.menuBarreOutils.checked);
    EXPECT_FALSE(f.panelBarreInfo.visible || f.menuBarreInfo.checked);
    EXPECT_FALSE(f.menuProposerPoignee.checked || f.menuOptionNiveauAdaptatif.checked);
    EXPECT_TRUE(f.menuAtLeast.checked);
}

// ---- The menu commands

struct CasCommande {
    const char* item;
    // A pointer to member lets one loop drive commands that write different fields, with the field
    // named in the table.
    std::int32_t TOptions::*champ;
    std::int32_t code;
    const char* valeur;
};

TEST(Commandes, EachItemSetsItsFieldAppliesAndSaves) {
    const CasCommande cas[] = {
        {"menuForceDefense", &TOptions::optionForceMain, 1, "optionForceMain"},
        {"menuForceNormale", &TOptions::optionForceMain, 2, "optionForceMain"},
        {"menuForcePrise", &TOptions::optionForceMain, 3, "optionForceMain"},
        {"menuForceGarde", &TOptions::optionForceMain, 4, "optionForceMain"},
        {"menuForceGardeSans", &TOptions::optionForceMain, 5, "optionForceMain"},
        {"menuForceGardeContre", &TOptions::optionForceMain, 6, "optionForceMain"},
        {"menuEscargot", &TOptions::optionVitesseJeuDeLaCarte, 1, "optionVitesseJeuDeLaCarte"},
        {"menuLent", &TOptions::optionVitesseJeuDeLaCarte, 2, "optionVitesseJeuDeLaCarte"},
        {"menuNormal", &TOptions::optionVitesseJeuDeLaCarte, 3, "optionVitesseJeuDeLaCarte"},
        {"menuRapide", &TOptions::optionVitesseJeuDeLaCarte, 4, "optionVitesseJeuDeLaCarte"},
        {"menuInstantane", &TOptions::optionVitesseJeuDeLaCarte, 5, "optionVitesseJeuDeLaCarte"},
        {"menuClickObligatoire", &TOptions::optionAttenteEntreChaquePli, 0, "optionAttenteEntreChaquePli"},
        {"menuUneSeconde", &TOptions::optionAttenteEntreChaquePli, 1, "optionAttenteEntreChaquePli"},
        {"menuDeuxSecondes", &TOptions::optionAttenteEntreChaquePli, 2, "optionAttenteEntreChaquePli"},
        {"menuCinqSecondes", &TOptions::optionAttenteEntreChaquePli, 3, "optionAttenteEntreChaquePli"},
        {"menuDebutant", &TOptions::niveau, 1, "niveau"},
        {"menuAmateur", &TOptions::niveau, 2, "niveau"},
        {"menuBon", &TOptions::niveau, 3, "niveau"},
        {"menuPro", &TOptions::niveau, 4, "niveau"},
    };
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    for (const auto& c : cas) {
        // The item is found by its name. The ASSERT stops on a wrong name or an item with no
        // handler, before the call through it below.
        TMenuItem* m = t.jeu.fenetre.Menu(c.item);
        ASSERT_TRUE(m && m->surClic) << c.item;
        // Start from another code so the change shows.
        t.jeu.options.*c.champ = c.code == 2 ? 3 : 2;
        // Shows the starting code on the menu first, so that the mark found after the click is the
        // work of the click. For menuLent, code 2, the start is 3; for the others it is 2.
        AppliquerOptions(t.jeu);
        m->surClic();
        EXPECT_EQ(t.jeu.options.*c.champ, c.code) << c.item;
        EXPECT_TRUE(m->checked) << c.item;
        EXPECT_EQ(Binaire(t.magasin, c.valeur), Quatre(static_cast<std::uint32_t>(c.code))) << c.item;
    }
}

struct CasBascule {
    const char* item;
    std::uint8_t TOptions::*champ;
    const char* valeur;
};

// These fields are single bytes, hence the check against one byte in the store where the commands
// above compare four.
TEST(Commandes, TogglesFlipTheirByteAndSave) {
    const CasBascule cas[] = {
        {"menuOptionNiveauAdaptatif", &TOptions::optionNiveauAdaptatif, "optionNiveauAdaptatif"},
        {"menuAtLeast", &TOptions::optionAuMoinsUneMainDePrise, "optionAuMoinsUneMainDePrise"},
        {"menuConseilEnch", &TOptions::optionVisibiliteConseilEnchere, "optionVisibiliteConseilEnchere"},
        {"menuPointsPartieEnCours", &TOptions::optionVisibilitePointsPartieEnCours,
         "optionVisibilitePointsPartieEnCours"},
        {"menuDeductions", &TOptions::optionVisibiliteDeductions, "optionVisibiliteDeductions"},
        {"menuProposerPoignee", &TOptions::optionProposePoignee, "optionProposePoignee"},
        {"menuBarreOutils", &TOptions::optionBarreOutils, "optionBarreOutils"},
        {"menuBarreInfo", &TOptions::optionBarreInfo, "optionBarreInfo"},
    };
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    for (const auto& c : cas) {
        TMenuItem* m = t.jeu.fenetre.Menu(c.item);
        ASSERT_TRUE(m && m->surClic) << c.item;
        const std::uint8_t avant = t.jeu.options.*c.champ;
        // Two clicks, there and back: a field at 1 goes to 0 then 1, and one at 0 goes to 1 then
        // 0. The record is left as it was found for the next row.
        for (std::uint8_t attendu : {static_cast<std::uint8_t>(avant ? 0 : 1), avant}) {
            m->surClic();
            EXPECT_EQ(t.jeu.options.*c.champ, attendu) << c.item;
            EXPECT_EQ(m->checked, attendu != 0) << c.item;
            EXPECT_EQ(Binaire(t.magasin, c.valeur), Octets{attendu}) << c.item;
        }
    }
}

TEST(Commandes, ItemsToggledByTheirMarkFollowTheMarkNotTheField) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    auto& f = t.jeu.fenetre;
    // The mark says off while the field says on: the click turns it on.
    f.menuProposerPoignee.checked = false;
    // Without this the test would prove little: only a field that is already on separates a click
    // that follows the mark (giving 1) from one that flips the field (giving 0).
    ASSERT_EQ(t.jeu.options.optionProposePoignee, 1);
    f.menuProposerPoignee.surClic();
    EXPECT_EQ(t.jeu.options.optionProposePoignee, 1);
    EXPECT_TRUE(f.menuProposerPoignee.checked);
    // A stored byte of 2 is "on": the click turns it off with 0.
    t.jeu.options.optionBarreInfo = 2;
    // Any non-zero byte shows as a mark, so the item is checked when it is clicked and the result
    // must be a plain 0.
    AppliquerOptions(t.jeu);
    f.menuBarreInfo.surClic();
    EXPECT_EQ(t.jeu.options.optionBarreInfo, 0);
    EXPECT_FALSE(f.panelBarreInfo.visible);
}

TEST(Commandes, MenuAndToolButtonToggleTheDeductionsAlike) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    auto& f = t.jeu.fenetre;
    // The deductions start out visible, so the first click, on the button, must hide them and the
    // second, on the menu, bring them back. Each way is thus tried in one direction on the state
    // the other left.
    ASSERT_TRUE(f.PanelDeductions.visible);
    f.SBVoirDeductions.surClic();
    EXPECT_FALSE(f.PanelDeductions.visible || f.SBVoirDeductions.presse || f.menuDeductions.checked);
    EXPECT_EQ(Binaire(t.magasin, "optionVisibiliteDeductions"), Octets{0});
    f.menuDeductions.surClic();
    EXPECT_TRUE(f.PanelDeductions.visible && f.SBVoirDeductions.presse && f.menuDeductions.checked);
    EXPECT_EQ(Binaire(t.magasin, "optionVisibiliteDeductions"), Octets{1});
}

// The number of the current trick and whether the level may change at that point. 0 and 19 lie
// just outside the 18 tricks; 1 and 18 are the refused ends and 10 stands for the middle.
struct CasNiveau {
    int numeroPli;
    bool accepte;
};

class ChangerNiveauTest : public ::testing::TestWithParam<CasNiveau> {};

TEST_P(ChangerNiveauTest, OnlyBeforeTheFirstTrickOrAfterTheLast) {
    const CasNiveau c = GetParam();
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.options.langue = TLangue::Francais;
    // Set by hand, without playing: the trick number alone is enough for the command to accept or
    // refuse.
    t.jeu.donne.numeroPli = c.numeroPli;
    t.jeu.fenetre.menuDebutant.surClic();

    // Clicks on level 1 while the default 4 is in force, so a refusal shows as the level, the mark
    // and the stored value all remaining at 4.
    EXPECT_EQ(t.jeu.options.niveau, c.accepte ? 1 : 4);
    EXPECT_EQ(t.jeu.fenetre.menuDebutant.checked, c.accepte);
    EXPECT_EQ(t.jeu.fenetre.menuPro.checked, !c.accepte);
    EXPECT_EQ(Binaire(t.magasin, "niveau"), Quatre(c.accepte ? 1 : 4));
    if (c.accepte) {
        EXPECT_TRUE(t.plateforme.messages.empty());
    } else {
        ASSERT_EQ(t.plateforme.messages.size(), 1u);
        EXPECT_EQ(t.plateforme.messages[0], "Vous ne pouvez pas changer de niveau en pleine partie !");
        EXPECT_EQ(t.plateforme.titres[0], "QUARVEL 99");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Plis, ChangerNiveauTest,
                         ::testing::Values(CasNiveau{0, true}, CasNiveau{1, false}, CasNiveau{10, false},
                                           CasNiveau{18, false}, CasNiveau{19, true}),
                         [](const auto& info) { return "pli" + std::to_string(info.param.numeroPli); });
// clang-format on

TEST(Commandes, CancelledColourStillAppliesAndSaves) {
    // Cancelling the colour box must not cut the command short: the colour stays, but the rest of
    // the record is still shown and saved.
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    auto& f = t.jeu.fenetre;
    // An unsaved, unshown change that the command must carry along.
    t.jeu.options.optionBarreInfo = 0;
    t.plateforme.couleurConfirmee = false;
    f.menuCouleurTableRonde.surClic();
    // The box opens on the current colour of the table, so confirming it at once changes nothing.
    EXPECT_EQ(t.plateforme.couleurProposee, 0x00008000u);
    EXPECT_EQ(t.jeu.options.optionCouleurTableRonde, 0x00008000u);
    EXPECT_FALSE(f.panelBarreInfo.visible);
    EXPECT_EQ(Binaire(t.magasin, "optionBarreInfo"), Octets{0});

    t.plateforme.couleurConfirmee = true;
    t.plateforme.couleurChoisie = 0x00102030;
    f.menuCouleurFondEcran.surClic();
    EXPECT_EQ(t.plateforme.couleurProposee, 0x00404000u);
    EXPECT_EQ(f.couleur, 0x00102030);
    // 0x00102030 goes into the store low byte first, as 30 20 10 00.
    EXPECT_EQ(Binaire(t.magasin, "optionCouleurFondEcran"), (Octets{0x30, 0x20, 0x10, 0x00}));
}

TEST(Commandes, SecondaryWindowColourGoesToItsBackgroundAtOnce) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    // Stands for the background of a secondary window. Its address is passed below so that the new
    // colour reaches it directly, as AppliquerOptions works on the main window.
    std::int64_t fond = t.jeu.options.optionCouleurFondEcranPlis;
    t.plateforme.couleurConfirmee = true;
    t.plateforme.couleurChoisie = 0x00ABCDEF;
    ChoisirCouleurOption(t.jeu, fond, &TOptions::optionCouleurFondEcranPlis, &fond);
    EXPECT_EQ(fond, 0x00ABCDEF);
    EXPECT_EQ(Binaire(t.magasin, "optionCouleurFondEcranPlis"), Quatre(0x00ABCDEF));
    t.plateforme.couleurConfirmee = false;
    ChoisirCouleurOption(t.jeu, fond, &TOptions::optionCouleurFondEcranPlis, &fond);
    // After a cancel the background keeps the colour chosen just before.
    EXPECT_EQ(fond, 0x00ABCDEF);
}

// ---- Tool bar, help, about, quit

TEST(BarreOutils, ReplayAndScoresLatchAsOneGroup) {
    test::JeuDeTest t(5000);
    test::CreerFenetreBranchee(t.jeu);
    auto& f = t.jeu.fenetre;
    // A new deal first, so that both buttons are known to be up before the group is tried.
    f.SBNewGame.surClic();
    EXPECT_FALSE(f.SBGameAgain.presse || f.SBVoirScoresGlobaux.presse);
    f.SBVoirScoresGlobaux.surClic();
    EXPECT_TRUE(f.SBVoirScoresGlobaux.presse);
    EXPECT_TRUE(f.panelScoreTotal[1].visible);
    f.SBGameAgain.surClic();
    EXPECT_TRUE(f.SBGameAgain.presse);
    EXPECT_FALSE(f.SBVoirScoresGlobaux.presse);
    f.SBVoirScoresGlobaux.surClic();
    EXPECT_TRUE(f.SBVoirScoresGlobaux.presse);
    EXPECT_FALSE(f.SBGameAgain.presse);
    // Either may be released: both up.
    f.panelScoreTotal[3].surClic();
    // The click went to one of the score panels: it closes the scores like the button does, and
    // the button has to come up with them.
    EXPECT_FALSE(f.SBGameAgain.presse || f.SBVoirScoresGlobaux.presse);
    // The deductions button does not belong to the group.
    EXPECT_TRUE(f.SBVoirDeductions.presse);
}

TEST(BarreOutils, RunningScoresFromMenuAndReset) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    auto& f = t.jeu.fenetre;
    t.jeu.options.langue = TLangue::Francais;
    // Index 0 is not used; the four players' scores add up to zero, 30 against three times -10.
    t.jeu.options.scoresTotaux = {0, 30, -10, -10, -10};
    f.menuScoresGlobaux.surClic();
    EXPECT_TRUE(f.menuScoresGlobaux.checked && f.SBVoirScoresGlobaux.presse && f.panelScoreTotal[1].visible);
    // The reset asks for a confirmation, which has to be answered before the click because the
    // platform replies at once.
    t.plateforme.reponseOui = true;
    f.menuInitScores.surClic();
    EXPECT_EQ(t.jeu.options.scoresTotaux[1], 0);
    EXPECT_EQ(Binaire(t.magasin, "scoreTotal1"), Quatre(0));
}

TEST(Aide, HelpAndAboutBoxes) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.textes.fichierAide = "quarvelus.html";
    t.jeu.fenetre.menuSommaire.surClic();
    t.jeu.fenetre.SBAide.surClic();
    // Two entries for two clicks: the menu item and the tool button open the same file, the one
    // named by the game's texts.
    EXPECT_EQ(t.plateforme.aides, (std::vector<std::string>{"quarvelus.html", "quarvelus.html"}));
    t.jeu.fenetre.menuApropos.surClic();
    EXPECT_EQ(t.plateforme.messages, std::vector<std::string>{"QUARVEL 99"});
}

TEST(Quitter, NoLeavesTheDealUntouched) {
    test::JeuDeTest t(7000);
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.options.langue = TLangue::Francais;
    t.jeu.fenetre.menuNewGame.surClic();
    // A copy by value, taken once the deal is under way, so that later changes to the game's own
    // deal cannot reach it.
    const TDonne avant = t.jeu.donne;
    t.jeu.options.scoresTotaux[1] = 42;  // saved before the question
    t.plateforme.reponseOui = false;
    t.jeu.fenetre.menuQuit.surClic();

    EXPECT_EQ(t.plateforme.questions, std::vector<std::string>{"Voulez-vous vraiment arrêter ?"});
    EXPECT_TRUE(t.plateforme.messages.empty());
    EXPECT_FALSE(t.plateforme.ferme);
    // The save comes before the question, so the score is in the store although the answer was no.
    EXPECT_EQ(Binaire(t.magasin, "scoreTotal1"), Quatre(42));
    EXPECT_EQ(t.jeu.donne.numeroPli, avant.numeroPli);
    // Cards are compared one by one over the four hands, counted from 1, to show that neither
    // asking nor declining disturbs the deal.
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) EXPECT_TRUE(t.jeu.donne.mains[s][k] == avant.mains[s][k]);
    EXPECT_EQ(t.jeu.donne.encheres, avant.encheres);
}

TEST(Quitter, YesSaysGoodbyeThenCloses) {
    test::JeuDeTest t;
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.options.langue = TLangue::Anglais;
    t.plateforme.reponseOui = true;
    t.jeu.fenetre.menuQuit.surClic();
    EXPECT_EQ(t.plateforme.questions, std::vector<std::string>{"Do you really want to quit ?"});
    EXPECT_EQ(t.plateforme.messages, std::vector<std::string>{"See you !!!"});
    // Two titles, one for the question and one for the farewell.
    EXPECT_EQ(t.plateforme.titres, (std::vector<std::string>{"QUARVEL 99", "QUARVEL 99"}));
    EXPECT_TRUE(t.plateforme.ferme);
}

TEST(Quitter, CloseButtonAbandonsTheDealAndSavesLikeQuit) {
    test::JeuDeTest t(7000);
    test::CreerFenetreBranchee(t.jeu);
    t.jeu.options.langue = TLangue::Francais;
    auto& f = t.jeu.fenetre;
    f.menuNewGame.surClic();
    // Something must be pending, a running timer or a next step, or the check at the end that the
    // timers are stopped would pass without proving anything.
    ASSERT_TRUE(f.TimerEnchere.actif || f.TimerEntreCarte.actif || f.TimerTransition.actif ||
                t.jeu.table.suite != TSuite::Aucune);
    t.jeu.options.scoresTotaux[1] = 42;
    t.jeu.options.frequences[7] = 61;
    // What the window host runs when the window manager closes the window.
    ASSERT_TRUE(f.surFermeture);
    f.surFermeture();
    // Closing the window asks nothing and says nothing, unlike the quit command: the window is
    // already on its way out.
    EXPECT_TRUE(t.plateforme.questions.empty());
    EXPECT_TRUE(t.plateforme.messages.empty());
    EXPECT_EQ(Binaire(t.magasin, "scoreTotal1"), Quatre(42));
    EXPECT_EQ(Binaire(t.magasin, "fr7"), Quatre(61));
    // With all three timers stopped, no step of the abandoned deal can fire after the settings
    // have been saved.
    EXPECT_FALSE(f.TimerEnchere.actif || f.TimerEntreCarte.actif || f.TimerTransition.actif);
}
