// The table as assistive technology reads it, through Qt's accessibility
// interface: the hand and the table cards by their names in the chosen
// language, the bid buttons by their captions, the panels by what they
// show, and the information bar announced when its text changes.
#include <QAccessible>
#include <QtTest>

#include "fixture_hote.h"
#include "game/cartes.h"
#include "qt/accessibilite_qt.h"

using namespace quarvel;

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void nomsDeLaMainEtDeLaTable_data();
    void nomsDeLaMainEtDeLaTable();
    void laBarreDInformationEstAnnoncee();
    void unBoutonSePresseParLInterface();
};

namespace {

QAccessibleInterface* Interface(test::BancHote& b, const char* nom) {
    QWidget* w = b.principale->Widget(nom);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QString Nom(test::BancHote& b, const char* nom) {
    QAccessibleInterface* i = Interface(b, nom);
    return i ? i->text(QAccessible::Name) : QString("(aucun)");
}

QStringList annonces;
QWidget* surveille = nullptr;
void Noter(QWidget& w, const QString& nom) {
    if (&w == surveille) annonces.push_back(nom);
}

}  // namespace

void TestAccessibilite::nomsDeLaMainEtDeLaTable_data() {
    QTest::addColumn<bool>("francais");
    QTest::addColumn<QStringList>("cartes");  // the five hand cards set below
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("garde");
    QTest::addColumn<QString>("barre");
    QTest::newRow("français") << true
                              << QStringList{"Roi de cœur", "Atout 21", "Excuse", "As de pique", "Cavalier de carreau"}
                              << "EST : Dame de trèfle"
                              << "GARDE"
                              << "Enchères";
    QTest::newRow("english") << false
                             << QStringList{"King of hearts", "Trump 21", "Fool", "Ace of spades", "Knight of diamonds"}
                             << "EAST: Queen of clubs"
                             << "GUARD"
                             << "Bids";
}

void TestAccessibilite::nomsDeLaMainEtDeLaTable() {
    QFETCH(bool, francais);
    QFETCH(QStringList, cartes);
    QFETCH(QString, table);
    QFETCH(QString, garde);
    QFETCH(QString, barre);
    test::BancHote b;
    QTest::mouseClick(b.fenetres.frmSplash->Widget(francais ? "PanelStartFrench" : "PanelStartEnglish"),
                      Qt::LeftButton);
    QTest::mouseClick(b.principale->Widget("PanelLancement"), Qt::LeftButton);
    // Every card of the dealt hand says the card it shows, as a button.
    for (int k = 1; k <= NB_CARTES_MAIN; ++k) {
        const TCarte& c = b.jeu.donne.mains[1][k];
        const QString nom = Nom(b, ("Carte3D" + std::to_string(k)).c_str());
        QVERIFY2(!nom.isEmpty(), qPrintable(QString::fromStdString(NomImageCarte(c))));
        QCOMPARE(Interface(b, ("Carte3D" + std::to_string(k)).c_str())->role(), QAccessible::Button);
    }
    // Known cards in five places of the hand and one on the table.
    const char* images[] = {"COEUR14", "ATOUT21", "ATOUT22", "PIQUE1", "CARREAU12"};
    for (int k = 0; k < 5; ++k) b.jeu.fenetre.Carte3D[k + 1].image = images[k];
    b.jeu.fenetre.CarteTable[2].image = "TREFLE13";
    b.jeu.fenetre.CarteTable[2].visible = true;
    b.hote->Rafraichir();
    for (int k = 0; k < 5; ++k) QCOMPARE(Nom(b, ("Carte3D" + std::to_string(k + 1)).c_str()), cartes[k]);
    QCOMPARE(Nom(b, "CarteTable2"), table);
    // The bid buttons by their captions, the panels by what they show.
    QCOMPARE(Nom(b, "ButtonGarde"), garde);
    QCOMPARE(Interface(b, "ButtonGarde")->role(), QAccessible::Button);
    QCOMPARE(Nom(b, "BarreEnchere"), barre);
    QCOMPARE(Interface(b, "BarreEnchere")->role(), QAccessible::Pane);
    QCOMPARE(Interface(b, "info")->role(), QAccessible::StatusBar);
    QCOMPARE(Nom(b, "SBStatistiques"), francais ? QString("Statistiques") : QString("Statistics"));
    QCOMPARE(Nom(b, "nPointsAttaque"), francais ? QString("Points du Preneur") : QString("Taker score"));
}

void TestAccessibilite::laBarreDInformationEstAnnoncee() {
    test::BancHote b;
    b.Francais();
    QWidget* info = b.principale->Widget("info");
    surveille = info;
    annonces.clear();
    qt::ObserverAnnonces(Noter);
    const QString texte = QString::fromStdString(Message(b.jeu, "msgCliquezEnchere"));
    b.hote->Executer([&b] { MessageInfo(b.jeu, "msgCliquezEnchere"); });
    // Told once, not again while it stays.
    b.hote->Executer([] {});
    qt::ObserverAnnonces(nullptr);
    QCOMPARE(QAccessible::queryAccessibleInterface(info)->text(QAccessible::Name), texte);
    QCOMPARE(annonces, QStringList{texte});
}

void TestAccessibilite::unBoutonSePresseParLInterface() {
    test::BancHote b;
    b.Francais();
    QAccessibleInterface* lancement = Interface(b, "PanelLancement");
    QVERIFY(lancement && lancement->actionInterface());
    QVERIFY(lancement->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    lancement->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(b.jeu.donne.mains[1][1].couleur != AUCUNE);
    QVERIFY(!b.principale->Widget("PanelLancement")->isVisible());
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
