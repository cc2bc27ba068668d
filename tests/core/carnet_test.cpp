// The statistics of the deals played and the journal of the deal in
// progress: a deal quit at any moment comes back at the next start with
// the same table and the same later cards as if it had never stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>

#include "ai/expert.h"
#include "contract/chien.h"
#include "fixture.h"
#include "partie/fenetres/clavier.h"
#include "partie/fenetres/fenetre_statistiques.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/memoire/carnet.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "partie/table/chien_partie.h"
#include "partie/table/jeu_carte_partie.h"
#include "partie/table/nouvelle_donne.h"
#include "partie_carnet.h"
#include "ui/fichiers.h"
#include "ui/textes.h"

namespace quarvel::test {
namespace {

// A store from an earlier run whose running scores are far from 0, so that a
// deal brought back with the scores of a fresh store, or counted twice,
// shows.
MagasinMemoire MagasinDejaJoue() {
    FichiersMemoire f;
    Partie p(f, 1);
    p.jeu.options.scoresTotaux = {0, 120, -40, -30, -50};
    SauverOptions(p.jeu);
    return p.magasin;
}

// A clock whose first deal, with a hand forced to PRISE, the user takes:
// the dog is shown and the user discards.
std::int64_t HorlogePreneur() {
    for (std::int64_t h = 1000; h < 1000 + 40 * 7919; h += 7919) {
        FichiersMemoire f;
        Partie p(f, h);
        p.jeu.fenetre.menuForcePrise.surClic();
        p.jeu.fenetre.PanelLancement.surClic();
        if (p.JouerJusqua([](const TJeu& j) { return j.table.chienAffiche; }, 2000) &&
            p.jeu.donne.preneur == p.jeu.donne.positionHumain)
            return h;
    }
    return -1;
}

// What the run played before the deal the moment falls in: nothing, a
// first deal then "same deal again", or a first deal then a new one.
enum class Avant { Rien, Rejouee, Suivante };

struct Moment {
    const char* nom;
    Avant avant;
    bool tuee;  // the program is killed rather than closed
    bool (*atteint)(const TJeu&);
};

// clang-format off
const Moment moments[] = {
    {"Enchere", Avant::Rien, false, [](const TJeu& j) { return j.donne.numeroPli == 0 && j.contrat.nbEncheres == 2; }},
    {"ChienMontre", Avant::Rien, false, [](const TJeu& j) { return j.table.chienAffiche && j.table.suite == TSuite::Chien; }},
    {"MilieuEcart", Avant::Rien, false, [](const TJeu& j) { return j.table.ecartEnCours && j.contrat.nbCartesEcart == 3; }},
    {"MilieuPli", Avant::Rien, false, [](const TJeu& j) { return j.donne.numeroPli == 7 && j.donne.nbCartesPli == 2; }},
    {"MilieuPliTue", Avant::Rien, true, [](const TJeu& j) { return j.donne.numeroPli == 9 && j.donne.nbCartesPli == 3; }},
    {"DernierPli", Avant::Rien, false, [](const TJeu& j) { return j.donne.numeroPli == 18 && j.donne.nbCartesPli == 3; }},
    {"DonneRejouee", Avant::Rejouee, false, [](const TJeu& j) { return j.donne.numeroPli == 4 && j.donne.nbCartesPli == 1; }},
    // The last trick of the first deal must leave nothing in the second.
    {"SuivanteEnchere", Avant::Suivante, true, [](const TJeu& j) { return j.donne.numeroPli == 0 && j.contrat.nbEncheres == 3; }},
    {"SuivanteEcart", Avant::Suivante, false, [](const TJeu& j) { return j.table.ecartEnCours && j.contrat.nbCartesEcart == 2; }},
    {"SuivantePremierPli", Avant::Suivante, true, [](const TJeu& j) { return j.donne.numeroPli == 1 && j.donne.nbCartesPli == 2; }},
};
// clang-format on

class Reprise : public ::testing::TestWithParam<Moment> {
protected:
    static void SetUpTestSuite() { horloge_ = HorlogePreneur(); }
    // The user's game up to the start of the deal the moment falls in.
    static void Commencer(Partie& p, Avant avant) {
        p.jeu.fenetre.menuForcePrise.surClic();
        p.jeu.fenetre.PanelLancement.surClic();
        if (avant == Avant::Rien) return;
        ASSERT_TRUE(p.JouerJusqua(Fini));
        if (avant == Avant::Rejouee) p.jeu.fenetre.panelRejouerDonne.surClic();
        else p.jeu.fenetre.PanelPanelNewPartie.surClic();
    }
    static std::int64_t horloge_;
};
std::int64_t Reprise::horloge_ = -1;

TEST_P(Reprise, TheDealComesBackWithTheSameTableAndTheSameLaterCards) {
    const Moment& m = GetParam();
    ASSERT_GE(horloge_, 0) << "no clock gives the user the dog";
    // The deal played without a stop.
    const MagasinMemoire depart = MagasinDejaJoue();
    FichiersMemoire fichiersSuivie;
    Partie suivie(fichiersSuivie, horloge_, &depart);
    Commencer(suivie, m.avant);
    ASSERT_TRUE(suivie.JouerJusqua(Fini));
    ASSERT_NE(suivie.jeu.options.scoresTotaux, (std::array<std::int32_t, 5>{0, 120, -40, -30, -50}))
        << "the deal is counted";
    // The same deal, left at the moment.
    FichiersMemoire fichiers;
    Partie quittee(fichiers, horloge_, &depart);
    Commencer(quittee, m.avant);
    ASSERT_TRUE(quittee.JouerJusqua(m.atteint)) << m.nom;
    const std::string table = Table(quittee.jeu);
    const std::uint64_t empreinte = EmpreinteDonne(quittee.jeu);
    if (!m.tuee) quittee.Fermer();
    ASSERT_TRUE(fichiers.fichiers.count(fichierJournal));

    // The next start offers it, and going on puts the table back.
    Partie reprise(fichiers, 777, &quittee.magasin);
    ASSERT_EQ(reprise.plateforme.questions.size(), 1u);
    EXPECT_EQ(reprise.plateforme.questions[0], Message(reprise.jeu, "msgReprendreDonne"));
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    ASSERT_NE(reprise.carnet.journal(), nullptr);
    EXPECT_EQ(reprise.jeu.options.scoresTotaux, quittee.jeu.options.scoresTotaux)
        << "going on touches no running score";
    if (!m.tuee) {
        EXPECT_EQ(Table(reprise.jeu), table);
        EXPECT_EQ(EmpreinteDonne(reprise.jeu), empreinte);
    }
    EXPECT_EQ(VerifierInvariants(reprise.jeu), "");
    // The rest of the deal is the deal that was never stopped.
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(EmpreinteDonne(reprise.jeu), EmpreinteDonne(suivie.jeu));
    EXPECT_EQ(Table(reprise.jeu), Table(suivie.jeu));
    EXPECT_EQ(reprise.jeu.options.scoresTotaux, suivie.jeu.options.scoresTotaux);
    EXPECT_EQ(reprise.carnet.statistiques(), suivie.carnet.statistiques());
    EXPECT_FALSE(fichiers.fichiers.count(fichierJournal)) << "a finished deal leaves no journal";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Carnet, Reprise, ::testing::ValuesIn(moments),
                         [](const auto& i) { return std::string(i.param.nom); });
// clang-format on

// Four passes: quit before the click that throws the deal in, or just after
// it, when the next deal is at its auction; either comes back as it was and
// goes on as if never stopped.
bool QuatrePasses(const TJeu& j) {
    for (int s = 1; s <= 4; ++s)
        if (j.donne.encheres[s] != PASSE) return false;
    return j.donne.numeroPli == 0 && j.table.suite == TSuite::Attendue;
}

TEST(Reprise, AThrownInDealAndTheNextComeBackAsTheyWere) {
    // A clock whose first deal, with a weak hand for the user, all pass.
    std::int64_t horloge = -1;
    for (std::int64_t h = 1000; h < 1000 + 200 * 7919 && horloge < 0; h += 7919) {
        FichiersMemoire f;
        Partie p(f, h);
        p.jeu.fenetre.menuForceDefense.surClic();
        p.jeu.fenetre.PanelLancement.surClic();
        if (p.JouerJusqua([](const TJeu& j) { return QuatrePasses(j) || j.donne.numeroPli >= 1; }, 500) &&
            QuatrePasses(p.jeu))
            horloge = h;
    }
    ASSERT_GE(horloge, 0) << "no clock throws the first deal in";
    // The deal to come ends, or is thrown in too: a deal dealt after the
    // restart reads the clock of the new run.
    auto finOuPasses = [](const TJeu& j) { return Fini(j) || (QuatrePasses(j) && j.contrat.nbEncheres > 0); };
    for (bool apres : {false, true}) {
        auto commencer = [&](Partie& p) {
            p.jeu.fenetre.menuForceDefense.surClic();
            p.jeu.fenetre.PanelLancement.surClic();
            ASSERT_TRUE(p.JouerJusqua(QuatrePasses));
            if (apres) p.jeu.fenetre.FormClick();
        };
        FichiersMemoire fichiersSuivie, fichiers;
        Partie suivie(fichiersSuivie, horloge);
        commencer(suivie);
        Partie quittee(fichiers, horloge);
        commencer(quittee);
        EXPECT_EQ(QuatrePasses(quittee.jeu), !apres);
        const std::string table = Table(quittee.jeu);
        quittee.Fermer();
        Partie reprise(fichiers, 777, &quittee.magasin);
        EXPECT_EQ(reprise.plateforme.questions.size(), 1u);
        EXPECT_TRUE(reprise.plateforme.messages.empty());
        EXPECT_EQ(Table(reprise.jeu), table);
        if (!apres) {
            // The click throws it in and deals the next one, with its journal.
            reprise.jeu.fenetre.FormClick();
            EXPECT_EQ(reprise.jeu.donne.numeroPli, 0);
            EXPECT_FALSE(QuatrePasses(reprise.jeu));
            ASSERT_NE(reprise.carnet.journal(), nullptr);
            EXPECT_EQ(reprise.carnet.journal()->entrees.size(), 0u);
            continue;
        }
        ASSERT_TRUE(suivie.JouerJusqua(finOuPasses));
        ASSERT_TRUE(reprise.JouerJusqua(finOuPasses));
        EXPECT_EQ(EmpreinteDonne(reprise.jeu), EmpreinteDonne(suivie.jeu));
        EXPECT_EQ(Table(reprise.jeu), Table(suivie.jeu));
        EXPECT_EQ(reprise.carnet.statistiques(), suivie.carnet.statistiques());
    }
}

// The computer plays on while the About box is open: that card is in the
// journal, though the box itself is never shown again.
TEST(Reprise, ACardPlayedWhileABoxIsOpenComesBack) {
    auto jouer = [](Partie& p) {
        p.jeu.fenetre.PanelLancement.surClic();
        ASSERT_TRUE(
            p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3 && j.fenetre.TimerEntreCarte.actif; }));
        p.plateforme.pendantMessage = [&p] { p.jeu.fenetre.TimerEntreCarte.surTick(); };
        p.jeu.fenetre.menuApropos.surClic();
        p.plateforme.pendantMessage = nullptr;
    };
    FichiersMemoire fichiersSuivie, fichiers;
    Partie suivie(fichiersSuivie, 4242);
    jouer(suivie);
    ASSERT_TRUE(suivie.JouerJusqua(Fini));
    Partie quittee(fichiers, 4242);
    jouer(quittee);
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 8; }));
    const std::string table = Table(quittee.jeu);
    quittee.Fermer();
    Partie reprise(fichiers, 777, &quittee.magasin);
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    EXPECT_EQ(Table(reprise.jeu), table);
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(EmpreinteDonne(reprise.jeu), EmpreinteDonne(suivie.jeu));
}

// The driver's own user, on many clocks, left at the last card of the
// seventeenth trick: every deal comes back.
TEST(Reprise, DealsOfManyClocksComeBack) {
    int reprises = 0;
    for (std::int64_t h = 0; h < 30; ++h) {
        FichiersMemoire fichiers;
        Partie quittee(fichiers, 1000 + h * 7919);
        quittee.jeu.fenetre.PanelLancement.surClic();
        auto moment = [](const TJeu& j) { return j.donne.numeroPli == 18 && j.donne.nbCartesPli == 3; };
        for (int n = 0; n < 20000 && !moment(quittee.jeu) && quittee.pilote->Pas(); ++n) {}
        ASSERT_TRUE(moment(quittee.jeu));
        const std::string table = Table(quittee.jeu);
        quittee.Fermer();
        Partie reprise(fichiers, 777, &quittee.magasin);
        EXPECT_TRUE(reprise.plateforme.messages.empty()) << h;
        EXPECT_EQ(Table(reprise.jeu), table) << h;
        reprises += Table(reprise.jeu) == table;
    }
    EXPECT_EQ(reprises, 30);
}

// Escape closes the handful window as its cancel button does; the key is
// in the journal like any other and replays.
TEST(Reprise, EscapeInTheHandfulWindowComesBack) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.menuForceGardeContre.surClic();
    quittee.jeu.fenetre.PanelLancement.surClic();
    // Deals until one offers the user a handful.
    auto offre = [](const TJeu& j) { return j.contrat.propositionPoignee || j.donne.numeroPli >= 2; };
    for (int n = 0; n < 40 && !quittee.jeu.contrat.propositionPoignee; ++n) {
        ASSERT_TRUE(quittee.JouerJusqua(offre));
        if (!quittee.jeu.contrat.propositionPoignee) quittee.jeu.fenetre.menuNewGame.surClic();
    }
    ASSERT_TRUE(quittee.jeu.contrat.propositionPoignee);
    quittee.jeu.fenetre.PanelPoigneeSimple.surClic();
    ASSERT_TRUE(quittee.jeu.fPoignee.visible);
    EXPECT_TRUE(quittee.jeu.fPoignee.FormKeyDown(TTouche::Echap));
    EXPECT_FALSE(quittee.jeu.fPoignee.visible);
    ASSERT_TRUE(quittee.carnet.journal());
    EXPECT_EQ(quittee.carnet.journal()->entrees.back().code, static_cast<int>(TTouche::Echap));
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3; }));
    const std::string table = Table(quittee.jeu);
    quittee.Fermer();
    Partie reprise(fichiers, 777, &quittee.magasin);
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    EXPECT_EQ(Table(reprise.jeu), table);
}

// Expert's bids, discards and cards are each seeded by one draw where they
// are asked for, so a replayed journal meets them again.
TEST(Reprise, AnExpertDealComesBack) {
    FichiersMemoire fichiers;
    // Both runs think with the same few samples, as two runs of the game
    // think with the same budget.
    Partie quittee(fichiers, 4242, nullptr, 6);
    quittee.jeu.fenetre.menuExpert.surClic();
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3 && j.donne.nbCartesPli == 1; }));
    const std::string table = Table(quittee.jeu);
    quittee.Fermer();
    Partie reprise(fichiers, 777, &quittee.magasin, 6);
    EXPECT_EQ(reprise.jeu.options.niveau, NIVEAU_EXPERT);
    EXPECT_TRUE(reprise.plateforme.messages.empty());
    EXPECT_EQ(Table(reprise.jeu), table);
}

// The journal's lines in the order a run writes them, under its first line:
// the start of the deal and its check sum, then each input's entries with
// the deal's digest and a check sum of their own. A journal of the version
// before, one signed whole, is still taken up.
TEST(Reprise, TheJournalKeepsItsLayoutAndReadsTheVersionBefore) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 2; }));
    quittee.Fermer();
    const std::string texte = fichiers.fichiers[fichierJournal];
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_EQ(lignes[0], "QUARVEL 99 donne 3");
    std::vector<std::string> mots;
    for (std::size_t k = 1; k < lignes.size(); ++k) {
        const std::string mot = lignes[k].substr(0, lignes[k].find(' '));
        if (mots.empty() || mots.back() != mot) mots.push_back(mot);
    }
    const std::vector<std::string> tete = {"graine",  "pret",    "paquet", "ordre",   "premier", "passes",
                                           "echange", "rejouee", "option", "horloge", "somme"};
    ASSERT_GT(mots.size(), tete.size());
    EXPECT_EQ(std::vector<std::string>(mots.begin(), mots.begin() + static_cast<long>(tete.size())), tete);
    // Then blocks of entries (none for the deal's first state), each closed
    // by the digest and its sum.
    std::size_t entrees = 0;
    for (std::size_t k = tete.size(); k < mots.size();) {
        if (mots[k] == "entree") ++k;
        ASSERT_LT(k + 1, mots.size());
        EXPECT_EQ(mots[k], "empreinte") << "line group " << k;
        EXPECT_EQ(mots[k + 1], "somme") << "line group " << k + 1;
        k += 2;
    }
    for (const std::string& l : lignes) entrees += l.rfind("entree ", 0) == 0 ? 1 : 0;
    EXPECT_NE(texte.find("\noption niveau 4\n"), std::string::npos);
    TJournalDonne j;
    ASSERT_TRUE(LireJournal(texte, j));
    EXPECT_EQ(j.entrees.size(), entrees);
    ASSERT_GT(entrees, 0u);

    // The same journal as the version before wrote it: the start, every
    // entry, the last digest, one check sum over all.
    std::string corps;
    bool teteLue = false;
    for (std::size_t k = 1; k < lignes.size(); ++k) {
        const std::string& l = lignes[k];
        if (l.rfind("somme ", 0) == 0) {
            teteLue = true;
            continue;
        }
        if (teteLue && l.rfind("empreinte ", 0) == 0) continue;
        corps += l + "\n";
    }
    std::ostringstream empreinte;
    empreinte << std::hex << j.empreinte;
    corps += "empreinte " + empreinte.str() + "\n";
    TJournalDonne ancien;
    ASSERT_TRUE(LireJournal(Signer("QUARVEL 99 donne 1", corps), ancien));
    EXPECT_EQ(ancien.entrees.size(), j.entrees.size());
    EXPECT_EQ(ancien.empreinte, j.empreinte);
    EXPECT_EQ(ancien.lectures, j.lectures);
    EXPECT_EQ(ancien.depart.graine, j.depart.graine);
    EXPECT_EQ(ancien.depart.paquet, j.depart.paquet);
}

// The journal as the versions before wrote it, with no advice entries:
// the second, its start signed under its own first line, then its entries
// in one block; the first, one signed text, its digest without the
// take-back's flag.
std::string SansConseils(const std::string& texte, int version, std::uint64_t empreinte) {
    TJournalDonne j;
    EXPECT_TRUE(LireJournal(texte, j));
    std::erase_if(j.entrees, [](const TEntree& e) { return e.genre == TGenreEntree::Conseil; });
    const std::string tout = EcrireJournal(j);
    const std::size_t debut = tout.find('\n') + 1, fin = tout.find("\nsomme ") + 1;
    const std::string depart = tout.substr(debut, fin - debut);
    std::uint64_t somme = 0;
    const std::string bloc = BlocJournal(j.entrees, 0, empreinte, somme);
    if (version == 1) return Signer("QUARVEL 99 donne 1", depart + bloc.substr(0, bloc.rfind("somme ")));
    const std::string tete = Signer("QUARVEL 99 donne 2", depart);
    somme = std::stoull(tete.substr(tete.rfind("somme ") + 6), nullptr, 16);
    return tete + BlocJournal(j.entrees, 0, empreinte, somme);
}

// A deal at Expert with the card advice on, dealt as the menus and the
// start button do.
void CommencerAvecConseil(Partie& p) {
    p.jeu.fenetre.menuExpert.surClic();
    p.jeu.fenetre.menuConseilCarte.surClic();
    p.jeu.fenetre.PanelLancement.surClic();
}

// Card advice on at Expert, each card of the user's played by Right and
// Enter. The advice comes back apart (here when the test gives it back),
// and the mark starts from the card it raised: its coming is an entry of
// the journal. A journal of the versions before has no such entry; its
// advice is taken as come where it was asked for. The user who waited for
// it gets his deal back, and the journal is written again with the
// advice's entries; one whose keys came first would play another card on
// the way, and is told the deal cannot be resumed.
TEST(Reprise, AJournalWithoutTheAdvicesEntriesComesBackOrIsToldSo) {
    for (const int version : {2, 1})
        for (const bool attendu : {true, false}) {
            SCOPED_TRACE(std::string(attendu ? "advice waited for" : "keys before the advice") + ", version " +
                         std::to_string(version));
            ReflexionTenue conseil;
            FichiersMemoire fichiers;
            Partie quittee(fichiers, 4242, nullptr, 6, nullptr, &conseil);
            auto& f = quittee.jeu.fenetre;
            CommencerAvecConseil(quittee);
            int cartes = 0;
            bool ailleurs = false;  // a card played that the advice did not raise
            for (int n = 0; n < 20000 && !(cartes >= 4 && (attendu || ailleurs)); ++n) {
                if (!HumainPeutJouer(quittee.jeu) || !conseil.EnCours()) {
                    ASSERT_TRUE(quittee.Pas());
                    continue;
                }
                if (!attendu) f.FormKeyDown(TTouche::Droite);
                conseil.Rendre();
                if (attendu) f.FormKeyDown(TTouche::Droite);
                ailleurs = ailleurs || CarteMarquee(quittee.jeu) != f.carteConseillee;
                f.FormKeyDown(TTouche::Entree);
                ++cartes;
            }
            ASSERT_GE(cartes, 4);
            ASSERT_EQ(ailleurs, !attendu) << "the deal shows no card the advice did not raise";
            std::string& texte = fichiers.fichiers[fichierJournal];
            ASSERT_NE(texte.find("\nentree conseil frmQuarvel - "), std::string::npos);
            texte = SansConseils(texte, version, EmpreinteDonne(quittee.jeu, version));
            const std::string ancien = texte;

            Partie reprise(fichiers, 777, &quittee.magasin, 6);
            const auto& messages = reprise.plateforme.messages;
            if (!attendu) {
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0], Message(reprise.jeu, "msgRepriseImpossible"));
                EXPECT_EQ(reprise.jeu.donne.numeroPli, 0);
                EXPECT_EQ(fichiers.fichiers[fichierJournal + suffixeAbime], ancien);
                continue;
            }
            EXPECT_TRUE(messages.empty()) << messages.front();
            ASSERT_NE(reprise.carnet.journal(), nullptr);
            EXPECT_EQ(EmpreinteDonne(reprise.jeu), EmpreinteDonne(quittee.jeu));
            EXPECT_EQ(fichiers.fichiers[fichierJournal].rfind("QUARVEL 99 donne 3\n", 0), 0u);
            EXPECT_NE(fichiers.fichiers[fichierJournal].find("\nentree conseil "), std::string::npos);
            Partie encore(fichiers, 888, &quittee.magasin, 6);
            EXPECT_TRUE(encore.plateforme.messages.empty()) << encore.plateforme.messages.front();
            EXPECT_EQ(EmpreinteDonne(encore.jeu), EmpreinteDonne(quittee.jeu));
        }
}

// With the advice on and the mouse, a replay thinks over only the advice
// of the moment it comes back to; the advice the user was shown before is
// in its entries all the same, for the review: killed at the sixth trick,
// the deal comes back with the bid, the discard and the cards advised.
TEST(Reprise, TheAdviceShownComesBackForTheReview) {
    ReflexionTenue conseil;
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242, nullptr, 6, nullptr, &conseil);
    quittee.jeu.fenetre.menuForceGarde.surClic();
    CommencerAvecConseil(quittee);
    for (int n = 0; n < 20000 && !(quittee.jeu.donne.numeroPli == 6 && HumainPeutJouer(quittee.jeu)); ++n) {
        if (conseil.EnCours()) conseil.Rendre();
        else ASSERT_TRUE(quittee.Pas());
    }
    const TConseilsDonne montres = quittee.jeu.conseilsDonne;
    const auto& d = quittee.jeu.donne;
    ASSERT_NE(montres.enchere, PAS_ENCORE);
    ASSERT_EQ(d.preneur, d.positionHumain);
    if (d.contrat <= GARDE) {
        ASSERT_NE(montres.ecart[1].couleur, AUCUNE);
    }
    for (int t = 1; t <= 5; ++t) ASSERT_NE(montres.cartes[static_cast<std::size_t>(t)], 0) << t;

    Partie reprise(fichiers, 777, &quittee.magasin, 6);
    EXPECT_TRUE(reprise.plateforme.messages.empty()) << reprise.plateforme.messages.front();
    const TConseilsDonne& repris = reprise.jeu.conseilsDonne;
    EXPECT_EQ(repris.enchere, montres.enchere);
    EXPECT_EQ(repris.ecart, montres.ecart);
    for (int t = 1; t <= 5; ++t)
        EXPECT_EQ(repris.cartes[static_cast<std::size_t>(t)], montres.cartes[static_cast<std::size_t>(t)]) << t;
    // The advice of the moment come back to is thought over again.
    EXPECT_NE(repris.cartes[6], 0);
}

// Expert's choices thought over apart and applied later, as the program's
// threads apply them: each is an entry of the journal, and one still being
// thought over when the run stops is thought again after the restart.
struct MomentExpert {
    const char* nom;
    bool tuee;
    bool (*atteint)(const TJeu&);
};

// clang-format off
const MomentExpert momentsExpert[] = {
    {"EnchereEnReflexion", false, [](const TJeu& j) { return j.donne.numeroPli == 0 && j.reflexion->EnCours(); }},
    {"EnchereReflechit", true, [](const TJeu& j) { return j.donne.numeroPli == 0 && j.reflexion->EnCours() && !j.fenetre.TimerReflexion.actif; }},
    {"PliEnReflexion", false, [](const TJeu& j) { return j.donne.numeroPli == 5 && j.reflexion->EnCours(); }},
    {"PliTue", true, [](const TJeu& j) { return j.donne.numeroPli == 7 && j.donne.nbCartesPli == 2; }},
};
// clang-format on

class RepriseExpert : public ::testing::TestWithParam<MomentExpert> {};

TEST_P(RepriseExpert, ChoicesAppliedLaterComeBack) {
    const MomentExpert& m = GetParam();
    auto commencer = [](Partie& p) {
        p.jeu.fenetre.menuExpert.surClic();
        p.jeu.fenetre.PanelLancement.surClic();
    };
    ReflexionTenue r1, r2, r3;
    FichiersMemoire fichiersSuivie, fichiers;
    Partie suivie(fichiersSuivie, 4242, nullptr, 6, &r1);
    commencer(suivie);
    ASSERT_TRUE(suivie.JouerJusqua(Fini));
    EXPECT_GT(r1.rendus, 0);
    Partie quittee(fichiers, 4242, nullptr, 6, &r2);
    commencer(quittee);
    ASSERT_TRUE(quittee.JouerJusqua(m.atteint)) << m.nom;
    const std::uint64_t empreinte = EmpreinteDonne(quittee.jeu);
    if (!m.tuee) quittee.Fermer();

    Partie reprise(fichiers, 777, &quittee.magasin, 6, &r3);
    EXPECT_TRUE(reprise.plateforme.messages.empty()) << reprise.plateforme.messages.front();
    ASSERT_NE(reprise.carnet.journal(), nullptr);
    if (!m.tuee) {
        EXPECT_EQ(EmpreinteDonne(reprise.jeu), empreinte);
        EXPECT_EQ(r3.EnCours(), quittee.jeu.reflexion->EnCours());
    }
    ASSERT_TRUE(reprise.JouerJusqua(Fini));
    EXPECT_EQ(EmpreinteDonne(reprise.jeu), EmpreinteDonne(suivie.jeu));
    EXPECT_EQ(Table(reprise.jeu), Table(suivie.jeu));
    EXPECT_EQ(reprise.jeu.options.scoresTotaux, suivie.jeu.options.scoresTotaux);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Carnet, RepriseExpert, ::testing::ValuesIn(momentsExpert),
                         [](const auto& i) { return std::string(i.param.nom); });
// clang-format on

TEST(Reprise, AfterTheLastTrickNothingIsOfferedAndTheDealCountsOnce) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua(Fini));
    quittee.Fermer();
    EXPECT_FALSE(fichiers.fichiers.count(fichierJournal));
    Partie suivante(fichiers, 5151, &quittee.magasin);
    EXPECT_TRUE(suivante.plateforme.questions.empty());
    EXPECT_TRUE(suivante.jeu.fenetre.PanelLancement.visible);
    EXPECT_EQ(suivante.jeu.options.scoresTotaux, quittee.jeu.options.scoresTotaux);
    EXPECT_EQ(suivante.carnet.statistiques().parNiveau[0].donnes, 1);
}

TEST(Reprise, DecliningTheOfferLeavesTheStartButtonAndNoJournal) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3; }));
    quittee.Fermer();
    FichiersMemoire copie = fichiers;
    // The answer No is given by the platform of the next run.
    struct Non : Partie {
        using Partie::Partie;
    };
    PlateformeFactice non;
    non.reponseOui = false;
    HorlogePasAPas h(1);
    THorlogeJournal ecoute(h);
    MagasinMemoire magasin = quittee.magasin;
    TJeu jeu(ecoute, non, magasin);
    TCarnet carnet(jeu, copie, ecoute);
    BrancherJeu(jeu, {.ecran = std::nullopt, .toutesLesFenetres = true});
    carnet.Brancher();
    jeu.splash.PanelStartFrench.surClic();
    TPilote(jeu).Pas();
    EXPECT_EQ(non.questions.size(), 1u);
    EXPECT_TRUE(jeu.fenetre.PanelLancement.visible);
    EXPECT_EQ(jeu.donne.numeroPli, 0);
    EXPECT_FALSE(copie.fichiers.count(fichierJournal));
}

// A journal that cannot be read, or that does not lead to the deal it
// describes: a new deal, a message, the running scores as stored.
struct Abime {
    const char* nom;
    void (*abimer)(std::string&);
};

// Where each block of a journal's text begins, after its start, and where
// the text ends.
std::vector<std::size_t> Blocs(const std::string& texte) {
    std::vector<std::size_t> debuts;
    for (std::size_t p = texte.find("\nsomme "); p != std::string::npos; p = texte.find("\nsomme ", p + 1))
        debuts.push_back(texte.find('\n', p + 1) + 1);
    return debuts;
}

std::string Reecrire(const std::string& texte, void (*changer)(TJournalDonne&)) {
    TJournalDonne j;
    EXPECT_TRUE(LireJournal(texte, j));
    changer(j);
    return EcrireJournal(j);
}

// clang-format off
const Abime abimes[] = {
    {"Tronque", [](std::string& s) { s.resize(s.find("\nsomme ") / 2); }},
    {"SansBloc", [](std::string& s) { s.resize(s.find('\n', s.find("\nsomme ") + 1) + 1); }},
    {"Vide", [](std::string& s) { s.clear(); }},
    {"OctetChange", [](std::string& s) { s[s.size() / 3] ^= 0x01; }},
    {"AutreVersion", [](std::string& s) { s.replace(s.find("donne 3"), 7, "donne 9"); }},
    {"BlocAbime", [](std::string& s) { s[(s.find("\nsomme ") + s.size()) / 2] ^= 0x04; }},
    {"BlocsEchanges", [](std::string& s) {
         const auto blocs = Blocs(s);
         ASSERT_GE(blocs.size(), 3u);
         const std::size_t a = blocs[blocs.size() - 3], b = blocs[blocs.size() - 2];
         s = s.substr(0, a) + s.substr(b) + s.substr(a, b - a);
     }},
    {"BlocEnDouble", [](std::string& s) {
         const auto blocs = Blocs(s);
         s += s.substr(blocs[blocs.size() - 2]);
     }},
    {"AutreEmpreinte",
     [](std::string& s) { s = Reecrire(s, [](TJournalDonne& j) { j.empreinte ^= 1; }); }},
    {"AutrePaquet",
     [](std::string& s) { s = Reecrire(s, [](TJournalDonne& j) { std::reverse(j.depart.paquet.begin() + 1, j.depart.paquet.end()); }); }},
    {"AutreHorloge", [](std::string& s) { s = Reecrire(s, [](TJournalDonne& j) { j.lectures[0] += 1; }); }},
    {"EntreeEnMoins", [](std::string& s) { s = Reecrire(s, [](TJournalDonne& j) { j.entrees.pop_back(); }); }},
    {"ControleInconnu",
     [](std::string& s) { s = Reecrire(s, [](TJournalDonne& j) { j.entrees.front().nom = "PanelInconnu"; }); }},
    {"PaquetFaux", [](std::string& s) {
         s = Reecrire(s, [](TJournalDonne& j) {
             j.depart.paquet[1] = j.depart.paquet[2];
             j.depart.paquetPret = true;
         });
     }},
};
// clang-format on

class JournalAbime : public ::testing::TestWithParam<Abime> {};

TEST_P(JournalAbime, StartsANewDealAndSaysSo) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua(Fini));
    quittee.jeu.fenetre.PanelPanelNewPartie.surClic();
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 6 && j.donne.nbCartesPli == 1; }));
    quittee.Fermer();
    GetParam().abimer(fichiers.fichiers[fichierJournal]);
    const std::string abime = fichiers.fichiers[fichierJournal];
    const auto stocke = quittee.magasin.valeurs;

    Partie suivante(fichiers, 5151, &quittee.magasin);
    ASSERT_EQ(suivante.plateforme.messages.size(), 1u);
    EXPECT_EQ(suivante.plateforme.messages[0], Message(suivante.jeu, "msgRepriseImpossible"));
    // A fresh deal at its auction, as the start button deals it.
    EXPECT_EQ(suivante.jeu.donne.numeroPli, 0);
    EXPECT_FALSE(suivante.jeu.donne.donneRejouee);
    EXPECT_FALSE(suivante.jeu.fenetre.PanelLancement.visible);
    EXPECT_EQ(VerifierInvariants(suivante.jeu), "");
    EXPECT_EQ(suivante.jeu.options.scoresTotaux, quittee.jeu.options.scoresTotaux);
    EXPECT_EQ(suivante.magasin.valeurs, stocke);
    EXPECT_EQ(fichiers.fichiers[fichierJournal + suffixeAbime], abime) << "kept aside whole";
    ASSERT_NE(suivante.carnet.journal(), nullptr) << "the new deal has its own journal";
    EXPECT_TRUE(suivante.JouerJusqua(Fini));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Carnet, JournalAbime, ::testing::ValuesIn(abimes),
                         [](const auto& i) { return std::string(i.param.nom); });
// clang-format on

// A kill while the journal was being added to leaves its last block cut
// short: the deal comes back as it was before that block, with no message.
TEST(Reprise, AJournalCutInItsLastBlockComesBackWithoutIt) {
    FichiersMemoire fichiers;
    Partie quittee(fichiers, 4242);
    quittee.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(quittee.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 5 && j.donne.nbCartesPli == 2; }));
    quittee.Fermer();
    const std::string texte = fichiers.fichiers[fichierJournal];
    const auto blocs = Blocs(texte);
    ASSERT_GE(blocs.size(), 3u);
    TJournalDonne avant, entier;
    ASSERT_TRUE(LireJournal(texte.substr(0, blocs[blocs.size() - 2]), avant));
    ASSERT_TRUE(LireJournal(texte, entier));
    ASSERT_LT(avant.entrees.size(), entier.entrees.size());
    for (std::size_t fin = blocs[blocs.size() - 2]; fin < texte.size(); fin += 5) {
        FichiersMemoire coupes;
        coupes.fichiers[fichierJournal] = texte.substr(0, fin);
        Partie reprise(coupes, 777, &quittee.magasin);
        EXPECT_TRUE(reprise.plateforme.messages.empty()) << fin;
        ASSERT_NE(reprise.carnet.journal(), nullptr) << fin;
        EXPECT_EQ(reprise.carnet.journal()->entrees, avant.entrees) << fin;
        EXPECT_EQ(EmpreinteDonne(reprise.jeu), avant.empreinte) << fin;
        // Written whole again, the cut block gone.
        TJournalDonne relu;
        EXPECT_TRUE(LireJournal(coupes.fichiers[fichierJournal], relu));
        EXPECT_EQ(relu.entrees, avant.entrees);
        EXPECT_EQ(Blocs(coupes.fichiers[fichierJournal]).size(), 2u);
    }
}

// The journal is written whole once per deal, then added to only by the
// inputs that change the deal; those that change nothing go with the next
// one that does.
TEST(Reprise, TheJournalIsAddedToOnlyWhenTheDealChanges) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 4242);
    p.jeu.fenetre.PanelLancement.surClic();
    EXPECT_EQ(fichiers.ecritures, 1);
    EXPECT_EQ(fichiers.ajouts, 0);
    ASSERT_TRUE(p.JouerJusqua([](const TJeu& j) { return j.donne.numeroPli == 3 && HumainPeutJouer(j); }));
    EXPECT_EQ(fichiers.ecritures, 1);
    const int ajouts = fichiers.ajouts;
    EXPECT_GT(ajouts, 0);
    // A card that may not be played, the mark moved: nothing of the deal.
    const auto& d = p.jeu.donne;
    int interdite = 0;
    for (int k = 1; k <= NB_CARTES_MAIN; ++k)
        if (d.mains[d.positionHumain][k].enMain && d.jouables[d.positionHumain][k] != 1) interdite = k;
    const std::size_t entrees = p.carnet.journal()->entrees.size();
    if (interdite) p.jeu.fenetre.Carte3D[interdite].surClic();
    EXPECT_TRUE(p.jeu.fenetre.FormKeyDown(TTouche::Droite));
    EXPECT_TRUE(p.jeu.fenetre.FormKeyDown(TTouche::Gauche));
    EXPECT_EQ(fichiers.ajouts, ajouts);
    EXPECT_EQ(p.carnet.journal()->entrees.size(), entrees + (interdite ? 3 : 2));
    // The card played is added, with them.
    ASSERT_TRUE(p.Pas());
    EXPECT_EQ(fichiers.ajouts, ajouts + 1);
    EXPECT_EQ(fichiers.ecritures, 1);
    TJournalDonne lu;
    ASSERT_TRUE(LireJournal(fichiers.fichiers[fichierJournal], lu));
    EXPECT_EQ(lu.entrees, p.carnet.journal()->entrees);
    // The rest of the deal writes nothing whole but the history and the
    // statistics.
    ASSERT_TRUE(p.JouerJusqua(Fini));
    EXPECT_EQ(fichiers.ecritures, 3) << "the history and the statistics at the end";
}

// ---------------------------------------------------------------- statistics

TEST(Statistiques, FiguresOverScriptedDeals) {
    struct Ligne {
        TDonneFinie donne;
    };
    const TDonneFinie donnes[] = {
        {3, true, true, 50, 50}, {3, false, false, -20, 30}, {3, true, false, -60, -30},
        {3, true, true, 40, 10}, {3, true, true, 70, 80},    {5, false, true, 25, 105},
    };
    TStatistiques s;
    for (const auto& d : donnes) NoterDonne(s, d);
    const TCompteurs bon{5, 4, 3, 80, 70, -60, 2, 2};
    const TCompteurs expert{1, 0, 0, 25, 25, 25, 0, 0};
    const TCompteurs tout{6, 4, 3, 105, 70, -60, 2, 2};
    EXPECT_EQ(s.parNiveau[3], bon);
    EXPECT_EQ(s.parNiveau[5], expert);
    EXPECT_EQ(s.parNiveau[0], tout);
    EXPECT_EQ(s.parNiveau[1], TCompteurs{});
    EXPECT_DOUBLE_EQ(Moyenne(s.parNiveau[3]), 16.0);
    EXPECT_DOUBLE_EQ(Moyenne(s.parNiveau[0]), 17.5);
    EXPECT_EQ(s.courbe, (std::vector<std::int32_t>{50, 30, -30, 10, 80, 105}));
    // A failed contract ends the run; the longest stays.
    NoterDonne(s, {3, true, false, -30, 75});
    EXPECT_EQ(s.parNiveau[3].serie, 0);
    EXPECT_EQ(s.parNiveau[3].serieMax, 2);

    TStatistiques relu;
    ASSERT_TRUE(LireStatistiques(EcrireStatistiques(s), relu));
    EXPECT_EQ(relu, s);
}

TEST(Statistiques, TheChartKeepsTheLastDeals) {
    TStatistiques s;
    for (int i = 1; i <= static_cast<int>(NB_POINTS_COURBE) + 25; ++i) NoterDonne(s, {1, false, false, 1, i});
    ASSERT_EQ(s.courbe.size(), NB_POINTS_COURBE);
    EXPECT_EQ(s.courbe.front(), 26);
    EXPECT_EQ(s.courbe.back(), static_cast<int>(NB_POINTS_COURBE) + 25);
    TStatistiques relu;
    EXPECT_TRUE(LireStatistiques(EcrireStatistiques(s), relu));
}

TEST(Statistiques, DamagedTextsAreRefused) {
    TStatistiques s;
    NoterDonne(s, {2, true, true, 40, 40});
    NoterDonne(s, {2, false, false, -10, 30});
    const std::string bon = EcrireStatistiques(s);
    // A text with a right check sum but figures that cannot be.
    const std::string entete = "QUARVEL 99 statistiques 1";
    auto resomme = [&](const std::string& texte) {
        const std::size_t debut = entete.size() + 1;
        return Signer(entete, texte.substr(debut, texte.rfind("somme ") - debut));
    };
    std::string faitsSansPrise = bon;
    faitsSansPrise.replace(faitsSansPrise.find("niveau 2 2 1 1"), 14, "niveau 2 2 0 1");
    std::string niveauxFaux = bon;
    niveauxFaux.replace(niveauxFaux.find("niveau 0 2"), 10, "niveau 0 3");
    const std::string corps = bon.substr(0, bon.rfind("somme "));
    std::string courbeLongue = corps;
    courbeLongue.replace(courbeLongue.find("courbe 2"), 8, "courbe 3 5");
    const std::string cas[] = {"",
                               bon.substr(0, bon.size() - 5),
                               "x" + bon,
                               resomme(faitsSansPrise),
                               resomme(niveauxFaux),
                               resomme(corps + "encore 1\nsomme 0\n"),
                               resomme(courbeLongue + "somme 0\n")};
    for (const std::string& t : cas) {
        TStatistiques lu;
        lu.courbe = {1};
        EXPECT_FALSE(LireStatistiques(t, lu)) << t;
        EXPECT_EQ(lu, TStatistiques{});
    }
    ASSERT_EQ(resomme(bon), bon);
}

// The file as an earlier run wrote it, typed out: its first line, its
// layout and its check sum are the format, which a new version still reads.
TEST(Statistiques, AFileOfAnEarlierRunReadsAndIsWrittenTheSame) {
    const std::string fichier =
        "QUARVEL 99 statistiques 1\n"
        "niveau 0 2 1 1 30 40 -10 1 1\n"
        "niveau 1 0 0 0 0 0 0 0 0\n"
        "niveau 2 2 1 1 30 40 -10 1 1\n"
        "niveau 3 0 0 0 0 0 0 0 0\n"
        "niveau 4 0 0 0 0 0 0 0 0\n"
        "niveau 5 0 0 0 0 0 0 0 0\n"
        "courbe 2 40 30\n"
        "somme 2355f73dd0b93765\n";
    TStatistiques s;
    NoterDonne(s, {2, true, true, 40, 40});
    NoterDonne(s, {2, false, false, -10, 30});
    EXPECT_EQ(EcrireStatistiques(s), fichier);
    TStatistiques lu;
    ASSERT_TRUE(LireStatistiques(fichier, lu));
    EXPECT_EQ(lu, s);
    std::string autreVersion = fichier;
    autreVersion.replace(autreVersion.find(" 1\n"), 3, " 2\n");
    EXPECT_FALSE(LireStatistiques(autreVersion, lu));
}

// The figures as the window's cells show them, row by row: a level with no
// deal shows dashes, the mean has one decimal in the language's own
// separator, and a level of losses only has a negative best score.
TEST(Statistiques, TheWindowShowsEachFigureAsText) {
    TStatistiques s;
    NoterDonne(s, {2, true, false, -30, -30});
    NoterDonne(s, {2, false, false, -10, -40});
    NoterDonne(s, {2, true, true, 45, 5});
    NoterDonne(s, {4, false, false, -5, 0});
    JeuDeTest t;
    const auto ligne = [&](int r) {
        std::string texte;
        for (int c = 1; c < NB_COLONNES_STATS; ++c)
            texte += (c > 1 ? " " : "") + t.jeu.fStatistiques.cellules[r][c].caption;
        return texte;
    };
    t.jeu.options.langue = TLangue::Francais;
    RemplirStatistiques(t.jeu, s);
    EXPECT_EQ(ligne(1), "0 - - - - - - -");
    EXPECT_EQ(ligne(2), "3 2 1 1,7 45 -30 1 1");
    EXPECT_EQ(ligne(3), "0 - - - - - - -");
    EXPECT_EQ(ligne(4), "1 0 0 -5,0 -5 -5 0 0");
    EXPECT_EQ(ligne(5), "0 - - - - - - -");
    EXPECT_EQ(ligne(NB_NIVEAUX + 1), "4 2 1 0,0 45 -30 1 1");
    EXPECT_EQ(t.jeu.fStatistiques.courbeScore.points, (std::vector<std::int32_t>{-30, -40, 5, 0}));
    t.jeu.options.langue = TLangue::Anglais;
    RemplirStatistiques(t.jeu, s);
    EXPECT_EQ(ligne(2), "3 2 1 1.7 45 -30 1 1");
    EXPECT_EQ(ligne(4), "1 0 0 -5.0 -5 -5 0 0");
}

TEST(Statistiques, DealsPlayedAreCountedAndKept) {
    FichiersMemoire fichiers;
    Partie p(fichiers, 9000);
    std::vector<std::int32_t> cumuls;
    p.jeu.fenetre.PanelLancement.surClic();
    for (int donne = 0; donne < 3; ++donne) {
        ASSERT_TRUE(p.JouerJusqua(Fini));
        cumuls.push_back(p.jeu.options.scoresTotaux[1]);
        p.jeu.fenetre.PanelPanelNewPartie.surClic();
    }
    // The same deal again is not counted.
    ASSERT_TRUE(p.JouerJusqua(Fini));
    p.jeu.fenetre.panelRejouerDonne.surClic();
    const TStatistiques avant = p.carnet.statistiques();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    EXPECT_EQ(p.carnet.statistiques(), avant);
    ASSERT_EQ(avant.parNiveau[0].donnes, 4);
    EXPECT_EQ(avant.parNiveau[p.jeu.options.niveau].donnes, 4);
    cumuls.push_back(avant.courbe.back());
    EXPECT_EQ(std::vector<std::int32_t>(avant.courbe.begin(), avant.courbe.begin() + 3),
              std::vector<std::int32_t>(cumuls.begin(), cumuls.begin() + 3));
    TStatistiques lu;
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu, avant);

    // The window shows them; the reset asks first.
    p.jeu.fenetre.menuStatistiques.surClic();
    EXPECT_TRUE(p.jeu.fStatistiques.visible);
    EXPECT_EQ(p.jeu.fStatistiques.cellules[NB_NIVEAUX + 1][1].caption, "4");
    EXPECT_EQ(p.jeu.fStatistiques.courbeScore.points, avant.courbe);
    p.plateforme.reponseOui = false;
    p.jeu.fStatistiques.buttonRemettreAZero.surClic();
    EXPECT_EQ(p.carnet.statistiques(), avant);
    p.plateforme.reponseOui = true;
    p.jeu.fStatistiques.buttonRemettreAZero.surClic();
    EXPECT_EQ(p.carnet.statistiques(), TStatistiques{});
    EXPECT_EQ(p.jeu.fStatistiques.cellules[NB_NIVEAUX + 1][1].caption, "0");
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu, TStatistiques{});
    EXPECT_EQ(p.plateforme.questions.back(), Message(p.jeu, "msgRemettreStatistiques"));
}

TEST(Statistiques, ADamagedFileCostsOnlyTheStatisticsAndIsToldOnce) {
    FichiersMemoire fichiers;
    fichiers.fichiers[fichierStatistiques] = "QUARVEL 99 statistiques 1\nniveau 0 n'importe quoi\n";
    Partie p(fichiers, 9000);
    ASSERT_EQ(p.plateforme.messages.size(), 1u);
    EXPECT_EQ(p.plateforme.messages[0], Message(p.jeu, "msgStatistiquesAbimees"));
    EXPECT_EQ(p.carnet.statistiques(), TStatistiques{});
    EXPECT_EQ(fichiers.fichiers[fichierStatistiques + ".abime"],
              "QUARVEL 99 statistiques 1\nniveau 0 n'importe quoi\n");
    p.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    EXPECT_EQ(p.plateforme.messages.size(), 1u) << p.plateforme.messages.back();
    TStatistiques lu;
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu.parNiveau[0].donnes, 1);

    // A write that fails is told once for each file, with its reason; the
    // game goes on and the files keep what they held.
    fichiers.ecrituresRefusees = true;
    for (int donne = 0; donne < 2; ++donne) {
        p.jeu.fenetre.PanelPanelNewPartie.surClic();
        ASSERT_TRUE(p.JouerJusqua(Fini));
    }
    EXPECT_EQ(p.carnet.statistiques().parNiveau[0].donnes, 3);
    // The history, which could not be written either, is kept: its failure,
    // of the same cause at the same moment, is not told a second time.
    EXPECT_EQ(p.carnet.historique().donnes.size(), 3u);
    ASSERT_EQ(p.plateforme.messages.size(), 3u);
    EXPECT_EQ(p.plateforme.messages[1].rfind("La donne en cours n'a pas pu être enregistrée : il n'y a plus de "
                                             "place sur le disque.",
                                             0),
              0u)
        << p.plateforme.messages[1];
    EXPECT_EQ(p.plateforme.messages[2].rfind("Les statistiques n'ont pas pu être enregistrées : il n'y a plus de "
                                             "place sur le disque.",
                                             0),
              0u)
        << p.plateforme.messages[2];
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu.parNiveau[0].donnes, 1);
    // Once a write has worked again, the next failure is told again.
    fichiers.ecrituresRefusees = false;
    p.jeu.fenetre.PanelPanelNewPartie.surClic();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu.parNiveau[0].donnes, 4);
    EXPECT_EQ(p.plateforme.messages.size(), 3u);
    fichiers.ecrituresRefusees = true;
    fichiers.raisonEchec = TRaisonEchec::LectureSeule;
    p.jeu.fenetre.PanelPanelNewPartie.surClic();
    ASSERT_EQ(p.plateforme.messages.size(), 4u);
    EXPECT_NE(p.plateforme.messages[3].find("son dossier est en lecture seule."), std::string::npos)
        << p.plateforme.messages[3];
}

// What is no statistics file of the game's (a FIFO, a device, a file over
// its limit) is damaged: told, kept aside whole, and the statistics start
// again from zero.
TEST(Statistiques, AFileThatIsNoFileOfTheGamesIsToldAndKeptAside) {
    FichiersMemoire fichiers;
    fichiers.speciaux.insert(fichierStatistiques);
    Partie p(fichiers, 9000);
    ASSERT_EQ(p.plateforme.messages.size(), 1u);
    EXPECT_EQ(p.plateforme.messages[0], Message(p.jeu, "msgStatistiquesAbimees"));
    EXPECT_FALSE(fichiers.speciaux.count(fichierStatistiques)) << "moved aside";
    p.jeu.fenetre.PanelLancement.surClic();
    ASSERT_TRUE(p.JouerJusqua(Fini));
    TStatistiques lu;
    ASSERT_TRUE(LireStatistiques(fichiers.fichiers[fichierStatistiques], lu));
    EXPECT_EQ(lu.parNiveau[0].donnes, 1);
}

}  // namespace
}  // namespace quarvel::test
