// The one Qt host of every window record: widgets and timers built from the
// record, every input forwarded to the core through one path, and all the
// windows brought in line with their records after each handler.
#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/qt/images.h"

namespace quarvel {
struct TJeu;
struct TControle;
struct TFenetre;
struct TMinuterie;
}  // namespace quarvel

namespace quarvel::qt {

class WidgetControle;

// A window of the program that renders a record.
class FenetreRendue {
public:
    virtual ~FenetreRendue() = default;
    virtual void Rafraichir() = 0;
    virtual TFenetre& etat() = 0;
    // The top-level widget, for printing and for the boxes it parents.
    virtual QWidget* widget() = 0;
};

// What every window shares: the game, the pictures and the input path.
class Hote {
public:
    explicit Hote(TJeu& jeu) : jeu_(jeu) {}
    Hote(const Hote&) = delete;
    Hote& operator=(const Hote&) = delete;

    TJeu& jeu() { return jeu_; }
    ChargeurImages& images() { return images_; }

    // The one way into the core: runs a handler (click, double click, key,
    // timer tick, menu command), then refreshes every window, since a
    // handler of one window often changes another.
    void Executer(const std::function<void(TJeu&)>& f);
    void Rafraichir();

    void Inscrire(FenetreRendue* f) { fenetres_.push_back(f); }
    void Retirer(FenetreRendue* f);
    // The window rendering `etat`, or null.
    FenetreRendue* Fenetre(const TFenetre& etat) const;

private:
    TJeu& jeu_;
    ChargeurImages images_;
    std::vector<FenetreRendue*> fenetres_;
};

// The client area of a window: one widget per control, one timer per timer
// record, the background colour and cursor; background clicks go to the
// record's FormClick.
class SurfaceFenetre : public QWidget {
    Q_OBJECT
public:
    SurfaceFenetre(Hote& hote, TFenetre& etat, QWidget* parent);
    void Rafraichir();
    WidgetControle* Widget(const QString& nom) const { return parNom_.value(nom); }
    // Gives the focus to the record's control, or back to the window when
    // that control is gone; `repli` receives keys that no control takes.
    void RafraichirFocus(QWidget* repli);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Hote& hote_;
    TFenetre& etat_;
    bool appuye_ = false;   // pressed here, by the first press of a click
    std::vector<WidgetControle*> widgets_;
    QHash<QString, WidgetControle*> parNom_;
    struct Minuterie {
        TMinuterie* etat;
        QTimer* qt;
        unsigned long long armements;
    };
    std::vector<Minuterie> minuteries_;
};

// A key typed in a window, as the record's FormKeyPress sees it; false when
// the key is not a plain character.
bool ToucheVersCaractere(const class QKeyEvent* e, char& c);

// A key pressed in the window of `etat`: to its FormKeyDown, then, when of
// no use there, to its FormKeyPress. False when neither took it.
bool TransmettreTouche(Hote& hote, TFenetre& etat, QKeyEvent* e);

// A secondary window (dialog without border icons, or the borderless
// start-up window): the record's geometry, caption, colour, visibility and
// enabled state; closing it by the window manager runs its surFermeture.
class TfrmFenetre : public QWidget, public FenetreRendue {
    Q_OBJECT
public:
    TfrmFenetre(Hote& hote, TFenetre& etat, Qt::WindowFlags drapeaux = {}, QWidget* parent = nullptr);
    ~TfrmFenetre() override;

    void Rafraichir() override;
    TFenetre& etat() override { return etat_; }
    QWidget* widget() override { return this; }
    WidgetControle* Widget(const QString& nom) const { return surface_->Widget(nom); }
    SurfaceFenetre* surface() const { return surface_; }
    ChargeurImages& images() { return hote_.images(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab goes to the record's keys when it has any.
    bool focusNextPrevChild(bool suivant) override;

    Hote& hote_;

private:
    TFenetre& etat_;
    SurfaceFenetre* surface_;
    bool visibleRendu_ = false;   // the record's visibility last applied
    std::uint64_t activations_ = 0;
};

// One control, painted from its record.
class WidgetControle : public QWidget {
    Q_OBJECT
public:
    WidgetControle(Hote& hote, TFenetre& fenetre, TControle& c, QWidget* parent);
    TControle& controle() { return c_; }
    void Rafraichir();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The fields of the record that the painting reads.
    struct Apparence {
        std::string caption, image;
        std::int64_t couleur = -2, couleurTexte = -2, couleurBord = -2;
        std::string police;
        int taillePolice = 0;
        bool gras = false, enabled = false, presse = false, imageNaturelle = false, marque = false;
        int biseau = 0, epaisseurBord = 0;
        std::vector<std::int32_t> points;
        bool operator==(const Apparence&) const = default;
    };
    bool Cliquable() const;

    Hote& hote_;
    TFenetre& fenetre_;
    TControle& c_;
    Apparence apparence_;
    bool appuye_ = false;
};

}  // namespace quarvel::qt
