// The INI store round-trips the settings, survives a damaged file and tells
// a failed write; the window's menu and tool bar toggle the same setting.
#include <QtTest>

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>

#include "core/fixture.h"
#include "partie/fenetres/accessibilite_partie.h"
#include "partie/fenetres/branchements.h"
#include "partie/fenetres/demarrage.h"
#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "partie/pilote.h"
#include "qt/fenetre_quarvel.h"
#include "qt/magasin_qt.h"
#include "qt/plateforme_qt.h"
#include "ui/disposition.h"
#include "ui/magasin.h"
#include "ui/reglages.h"

using namespace quarvel;

namespace {

// A whole game over the caller's store. The member order matters: jeu is built from horloge and
// plateforme, so both must be declared before it. The store is only borrowed, so the tests declare
// it before the JeuSur that uses it.
struct JeuSur {
    explicit JeuSur(IMagasin& m) : horloge(1000), jeu(horloge, plateforme, m) { plateforme.reponseOui = false; }
    HorlogePasAPas horloge;
    test::PlateformeFactice plateforme;  // records the boxes instead of showing them
    TJeu jeu;
};

// Every stored field to a value of its own within its codes, unlike its
// default where the codes allow.
void Marquer(TOptions& o) {
    // k follows the order of ValeursStockees(), so marking two records gives both the same values;
    // the round trip relies on it to build its expected record.
    int k = 1;
    for (const TValeurStockee& v : ValeursStockees()) {
        const TChamp champ = v.champ(o);
        // For a field without a range, k fills each byte and the top bit is flipped: k = 19 (0x13)
        // gives 0x93131313. Four different bytes or a wrong order would show after reading back,
        // and a one-byte field keeps just k.
        std::int64_t x = static_cast<std::int64_t>(0x80000000u + static_cast<std::uint32_t>(k) * 0x01010101u);
        if (v.plage) {
            // The value stays within the range, at most 999 above its minimum. With codes 0 to 1
            // and k = 5, x is 1; if 1 is the default, the next line moves on to 6 % 2 = 0. A range
            // of a single code can only keep its default.
            const std::int64_t n = std::min<std::int64_t>(v.plage->maximum - v.plage->minimum + 1, 1000);
            x = v.plage->minimum + k % n;
            if (x == static_cast<std::int64_t>(v.defaut)) x = v.plage->minimum + (k + 1) % n;
        }
        // The accent, the comma and the quotes have to be encoded, quoted or escaped in an INI
        // file, so a store that writes text raw would fail here.
        if (auto* t = std::get_if<std::string*>(&champ)) **t = "nom é" + std::to_string(k) + ", \"x\" @y";
        else if (auto* b = std::get_if<std::uint8_t*>(&champ)) **b = static_cast<std::uint8_t>(x);
        else *std::get<std::uint32_t*>(champ) = static_cast<std::uint32_t>(x);
        ++k;
    }
    // Comes after the loop so that it overrides any mark given to verif there.
    o.verif = 1;
}

}  // namespace

// Each test builds its own store and game, so none depends on what another left behind.
class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void allerRetourDesValeurs();
    void fichierAbimeNePlantePas();
    void nombreTapeALaMainEstDuMauvaisType();
    void ecritureImpossibleSignalee();
    void menuEtBoutonBasculentPareil();
};

// One game saves marked settings, then the file is checked twice: raw through QSettings, which
// pins the form on disk, and through a second store and game, which must find every value again.
void TestReglages::allerRetourDesValeurs() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("QUARVEL 99.ini");
    // The temporary QSettings writes its value out when it is destroyed at the end of this
    // statement, before the store opens the file.
    QSettings(fichier, QSettings::IniFormat).setValue("valeurInconnue", QByteArray("\x07", 1));
    {
        qt::MagasinQt magasin(fichier);
        JeuSur j(magasin);
        ChargerOptions(j.jeu);  // a fresh store: the defaults
        QCOMPARE(j.jeu.options.niveau, 4);
        Marquer(j.jeu.options);
        j.jeu.options.verif = 1;
        SauverOptions(j.jeu);
        QVERIFY(j.plateforme.messages.empty());
    }
    QSettings brut(fichier, QSettings::IniFormat);
    // Values the program does not know are left alone.
    QCOMPARE(brut.allKeys().size(), 150);
    QCOMPARE(brut.value("valeurInconnue").toByteArray(), QByteArray("\x07", 1));
    QCOMPARE(brut.value("verif").typeId(), QMetaType::QByteArray);
    QCOMPARE(brut.value("verif").toByteArray(), QByteArray("\x01", 1));
    QCOMPARE(brut.value("nomHighScoreChallenge11").typeId(), QMetaType::QString);
    // Numbers are stored as raw bytes, lowest first: 3 is 03 00 00 00, and the 0x93131313 marked
    // for k = 19 is 13 13 13 93.
    QCOMPARE(brut.value("niveau").toByteArray(), QByteArray("\x03\x00\x00\x00", 4));
    QCOMPARE(brut.value("optionNbDonnesChallenge").toByteArray(), QByteArray("\x13\x13\x13\x93", 4));

    qt::MagasinQt magasin(fichier);
    JeuSur relu(magasin);
    ChargerOptions(relu.jeu);
    TOptions attendu;
    Marquer(attendu);
    attendu.verif = 1;
    for (const TValeurStockee& v : ValeursStockees()) {
        const TChamp a = v.champ(attendu), b = v.champ(relu.jeu.options);
        // Both variants come from the same v, so they hold the same pointer type and std::get
        // cannot throw; the values pointed to are compared, not the pointers.
        const bool egal = std::visit([&](auto* x) { return *x == *std::get<std::decay_t<decltype(x)>>(b); }, a);
        QVERIFY2(egal, v.nom.c_str());
    }
    QVERIFY(relu.plateforme.messages.empty());
}

// Three games in turn load and use each junk file. The first two may show boxes; the third must be
// silent and agree with the second.
void TestReglages::fichierAbimeNePlantePas() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("abime.ini");
    // The fixed seed gives the same twenty files on every run, so a failure can be reproduced.
    QRandomGenerator hasard(12345);
    for (int essai = 0; essai < 20; ++essai) {
        QByteArray octets;
        for (int i = 0; i < 4000; ++i) octets.append(static_cast<char>(hasard.bounded(256)));
        // Half of the files start like a real store, to reach the value parser.
        if (essai % 2)
            octets.prepend(
                "[General]\nverif=@ByteArray(\\x1)\nniveau=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3QZz\\0)\n"
                "optionForceMain=@ByteArray(\\x3\\0\\0\\0\\0\\0)\nfr1=@Invalid()\n");
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
        f.close();

        qt::MagasinQt magasin(fichier);
        JeuSur j(magasin);
        ChargerOptions(j.jeu);
        SauverOptions(j.jeu);
        // A value absent from the junk kept its zero, which the next run
        // finds out of its codes and mends; from then on the store is whole.
        qt::MagasinQt repare(fichier);
        JeuSur k(repare);
        ChargerOptions(k.jeu);
        SauverOptions(k.jeu);
        qt::MagasinQt sain(fichier);
        JeuSur m(sain);
        ChargerOptions(m.jeu);
        QVERIFY(m.plateforme.messages.empty());
        QCOMPARE(m.jeu.options.niveau, k.jeu.options.niveau);
        QCOMPARE(m.jeu.options.frequences, k.jeu.options.frequences);
        QCOMPARE(m.jeu.options.scoresTotaux, k.jeu.options.scoresTotaux);
    }
}

// QSettings reads a bare niveau=2 as text, not as a byte array. The load must name the setting in
// its one box and keep the default 4 instead of taking the 2.
void TestReglages::nombreTapeALaMainEstDuMauvaisType() {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath("main.ini");
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[General]\nverif=@ByteArray(\\x1)\nniveau=2\n");
    f.close();
    qt::MagasinQt magasin(fichier);
    JeuSur j(magasin);
    // Set before the load, since the box is worded while loading.
    j.jeu.options.langue = TLangue::Anglais;
    ChargerOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    QVERIFY(QString::fromStdString(j.plateforme.messages[0]).contains("\"niveau\""));
    QCOMPARE(j.jeu.options.niveau, 4);
}

void TestReglages::ecritureImpossibleSignalee() {
    QTemporaryDir dossier;
    // The store's folder is a plain file: nothing can be written there.
    const QString obstacle = dossier.filePath("obstacle");
    QFile f(obstacle);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // A path below a plain file fails whatever the user's rights, which a read-only folder would
    // not ensure.
    qt::MagasinQt magasin(obstacle + "/QUARVEL 99.ini");
    JeuSur j(magasin);
    j.jeu.options.langue = TLangue::Francais;
    // Loading a fresh store also writes to it, so the failure is told here, before any explicit
    // save.
    ChargerOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    const QString message = QString::fromStdString(j.plateforme.messages[0]);
    QVERIFY2(message.startsWith("Les réglages n'ont pas pu être enregistrés"), qPrintable(message));
    QVERIFY2(message.contains("\n" + QDir::toNativeSeparators(obstacle) + "\n"), qPrintable(message));
    // The game goes on with the defaults, and the later saves are silent.
    QCOMPARE(j.jeu.options.niveau, 4);
    SauverOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));

    // A store that can be written again says nothing either; a failure after
    // it is told again.
    QFile::remove(obstacle);
    QVERIFY(QDir(dossier.path()).mkdir("obstacle"));
    // The same store object must recover once its folder exists, and this success is what lets the
    // next failure be told.
    SauverOptions(j.jeu);
    QCOMPARE(j.plateforme.messages.size(), size_t(1));
    QVERIFY(QFile::exists(obstacle + "/QUARVEL 99.ini"));
    // The folder has to go before f can create a plain file under the same name.
    QVERIFY(QDir(obstacle).removeRecursively());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    SauverOptions(j.jeu);
    // One box from the load and one from this save; the two saves between added none.
    QCOMPARE(j.plateforme.messages.size(), size_t(2));
}

// Locals are destroyed in reverse order, so the window goes before the names, the game and the
// store it works on. Nothing calls Rafraichir between an action and its checks: the click or the
// trigger must bring panel, menu and button into line by itself.
void TestReglages::menuEtBoutonBasculentPareil() {
    HorlogePasAPas horloge(1000);
    qt::PlateformeQt plateforme;
    MagasinMemoire magasin;
    TJeu jeu(horloge, plateforme, magasin);
    BrancherJeu(jeu, {.ecran = TEcran{1024, 768, 96}});
    TNomsAccessiblesJeu noms(jeu);
    qt::TfrmQuarvel fenetre(std::make_unique<qt::Hote>(noms), jeu.fenetre);
    plateforme.fenetrePrincipale = &fenetre;
    fenetre.resize(1024, 740);
    fenetre.Rafraichir();
    fenetre.show();

    auto* panneau = fenetre.Widget("PanelDeductions");
    auto* bouton = fenetre.Widget("SBVoirDeductions");
    QAction* menu = fenetre.Action("menuDeductions");
    QVERIFY(panneau && bouton && menu);
    QVERIFY(panneau->isVisible() && menu->isChecked() && bouton->controle().presse);

    QTest::mouseClick(bouton, Qt::LeftButton);
    QVERIFY(!panneau->isVisible());
    QVERIFY(!menu->isChecked());
    QVERIFY(!bouton->controle().presse);
    menu->trigger();
    QVERIFY(panneau->isVisible());
    QVERIFY(menu->isChecked());
    QVERIFY(bouton->controle().presse);
    menu->trigger();
    QVERIFY(!panneau->isVisible() && !menu->isChecked() && !bouton->controle().presse);
    QTest::mouseClick(bouton, Qt::LeftButton);
    QVERIFY(panneau->isVisible() && menu->isChecked() && bouton->controle().presse);
    // Four toggles from visible end at visible again, hence a stored byte of 1.
    QCOMPARE(std::get<std::vector<std::uint8_t>>(magasin.valeurs.at("optionVisibiliteDeductions")),
             std::vector<std::uint8_t>{1});

    // A level item clicked mid-deal keeps its former mark in the menu too.
    jeu.donne.numeroPli = 5;
    // Qt flips a checkable action's mark itself when it is triggered, so a refused level change
    // has to put the mark back.
    QAction* debutant = fenetre.Action("menuDebutant");
    debutant->trigger();
    QVERIFY(!debutant->isChecked());
    QVERIFY(fenetre.Action("menuPro")->isChecked());
}

QTEST_MAIN(TestReglages)
#include "test_reglages.moc"
