// The one Qt host of every window record: widgets and timers built from the
// record, every input forwarded to the core through one path, and all the
// windows brought in line with their records after each handler.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qt/images.h"
#include "ui/controles.h"

namespace quarvel {
class INomsAccessibles;
}  // namespace quarvel

namespace quarvel::qt {

class WidgetControle;

class SurfaceFenetre;

// A window of the program that renders a record.
class FenetreRendue {
public:
    virtual ~FenetreRendue() = default;
    virtual void Rafraichir() = 0;
    virtual TFenetre& etat() = 0;
    // The top-level widget, for printing and for the boxes it parents.
    virtual QWidget* widget() = 0;
    virtual SurfaceFenetre* surface() const = 0;
};

// What every window shares: the pictures, the input path and the names the
// game gives its controls. The handlers are closures of the records: the
// host runs them and never sees the game itself.
class Hote {
public:
    explicit Hote(const INomsAccessibles& noms) : noms_(noms) {}
    Hote(const Hote&) = delete;
    Hote& operator=(const Hote&) = delete;

    const INomsAccessibles& noms() const { return noms_; }
    ChargeurImages& images() { return images_; }

    // The one way into the core: runs a handler (click, double click, key,
    // timer tick, menu command), then refreshes the windows, since a
    // handler of one window often changes another.
    void Executer(const std::function<void()>& f);
    // Every window shown, or to be shown or hidden, is brought in line with
    // its record; a hidden one only has its timers set.
    void Rafraichir();

    // While a box (message, question, colour chooser) runs its own event
    // loop inside a handler, the game waits for it: no timer ticks into the
    // core under the handler that asked for the box, and the windows are
    // not changed under it. The box only is moved or resized meanwhile.
    class Boite {
    public:
        explicit Boite(Hote* hote) : hote_(hote) {
            if (hote_) ++hote_->boites_;
        }
        ~Boite() {
            if (hote_) --hote_->boites_;
        }
        Boite(const Boite&) = delete;
        Boite& operator=(const Boite&) = delete;

    private:
        Hote* hote_;
    };
    bool BoiteOuverte() const { return boites_ > 0; }

    void Inscrire(FenetreRendue* f) { fenetres_.push_back(f); }
    void Retirer(FenetreRendue* f);
    // The window rendering `etat`, or null.
    FenetreRendue* Fenetre(const TFenetre& etat) const;

private:
    const INomsAccessibles& noms_;
    ChargeurImages images_;
    std::vector<FenetreRendue*> fenetres_;
    int boites_ = 0;
};

// The client area of a window: one widget per control, one timer per timer
// record, the background colour and cursor; background clicks go to the
// record's FormClick.
class SurfaceFenetre : public QWidget {
    Q_OBJECT
public:
    SurfaceFenetre(Hote& hote, TFenetre& etat, QWidget* parent);
    void Rafraichir();
    // Starts and stops the Qt timers as their records say.
    void RafraichirMinuteries();
    WidgetControle* Widget(const QString& nom) const { return parNom_.value(nom); }
    // Gives the focus to the record's control, or back to the window when
    // that control is gone; `repli` receives keys that no control takes.
    void RafraichirFocus(QWidget* repli);
    // The wheel over the window or any of its controls, to the record's
    // handler by whole notches, a touchpad's small steps added up; false
    // when the record takes no wheel.
    bool Molette(QWheelEvent* e);
    // The size of the scene laid out on the record. A surface smaller than
    // it shows the whole scene shrunk to fit, centred across, its controls
    // drawn to scale; a larger one shows it as laid out. Empty: as laid out.
    void PoserScene(QSize taille);
    double echelle() const { return echelle_; }
    // Fits the scene again to the part of the surface inside its window.
    void MettreAEchelle();
    // Where the control `g` lies in `parent`, at the surface's scale; or
    // where it would lie at `geometrie` (along a glide).
    QRect Placer(const TControle& c, const QWidget& parent) const;
    QRect Placer(const TControle& c, const TRect& geometrie, const QWidget& parent) const;
    // A point of the surface in the record's frame, undoing the scale.
    QPoint VersRecord(QPoint p) const;
    // Moves the gliding controls along, frame after frame, while any glides;
    // once none does, every control is back in its record's order.
    void Animer();
    // Milliseconds on the glides' clock: the wall clock, or the one a test
    // holds, so that a loaded machine cannot move a card under its checks.
    qint64 Maintenant() const { return horloge_ ? horloge_() : montre_.elapsed(); }
    void PoserHorloge(std::function<qint64()> horloge) { horloge_ = std::move(horloge); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    Hote& hote_;
    TFenetre& etat_;
    int molette_ = 0;  // the wheel's turn short of a whole notch
    QSize scene_;
    QSize vue_;  // the part inside the window
    double echelle_ = 1;
    int decalage_ = 0;     // the shrunk scene's left edge
    bool appuye_ = false;  // pressed here, by the first press of a click
    std::vector<WidgetControle*> widgets_;
    QHash<QString, WidgetControle*> parNom_;
    struct Minuterie {
        TMinuterie* etat;
        QTimer* qt;
        unsigned long long armements;
    };
    std::vector<Minuterie> minuteries_;
    QTimer* animation_ = nullptr;
    QElapsedTimer montre_;
    std::function<qint64()> horloge_;
};

// A key typed in a window, as the record's FormKeyPress sees it; false when
// the key is not a plain character.
bool ToucheVersCaractere(const class QKeyEvent* e, char& c);

// A key pressed in the window of `etat`: to its FormKeyDown, then, when of
// no use there, to its FormKeyPress. False when neither took it.
bool TransmettreTouche(Hote& hote, TFenetre& etat, QKeyEvent* e);

// What every top-level window does with its record, the main window and
// the secondary ones alike: caption, enabled state, colour, visibility,
// bringing forward, focus, keys, Tab and closing by the window manager.
// `Base` is QWidget or QMainWindow.
template <class Base> class FenetreHote : public Base, public FenetreRendue {
public:
    FenetreHote(Hote& hote, TFenetre& etat, Qt::WindowFlags drapeaux, QWidget* parent);
    // On a host of its own, for a test of one window alone.
    FenetreHote(std::unique_ptr<Hote> propre, TFenetre& etat, Qt::WindowFlags drapeaux, QWidget* parent);
    ~FenetreHote() override;

    void Rafraichir() final;
    TFenetre& etat() override { return etat_; }
    QWidget* widget() override { return this; }
    SurfaceFenetre* surface() const override { return surface_; }
    WidgetControle* Widget(const QString& nom) const { return surface_->Widget(nom); }
    ChargeurImages& images() { return hote_.images(); }
    Hote& hote() { return hote_; }

protected:
    // The window's own size and place, before its controls.
    virtual void RafraichirGeometrie() = 0;
    // What a window adds after its visibility (menus, full screen).
    virtual void RafraichirPropre() {}
    virtual void Montrer() { this->show(); }
    // The window's own colour too, as its frame shows it while it opens;
    // not on a window whose menu bar would take it.
    virtual bool FondSurCadre() const { return true; }

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // Tab goes to the record's keys when it has any.
    bool focusNextPrevChild(bool suivant) override;

private:
    std::unique_ptr<Hote> hotePropre_;  // only when made alone; goes last

protected:
    Hote& hote_;
    TFenetre& etat_;
    SurfaceFenetre* surface_;
    bool visibleRendu_ = false;  // the record's visibility last applied

private:
    // Brings the window forward; the window that had the keys then is the
    // one they go back to when this one is hidden.
    void Activer();

    std::uint64_t activations_ = 0;
    QPointer<QWidget> ouvreur_;
};

// A secondary window (dialog without border icons, or the borderless
// start-up window): the record's geometry, caption, colour, visibility and
// enabled state; closing it by the window manager runs its surFermeture.
class TfrmFenetre : public FenetreHote<QWidget> {
    Q_OBJECT
public:
    TfrmFenetre(Hote& hote, TFenetre& etat, Qt::WindowFlags drapeaux = {}, QWidget* parent = nullptr);

protected:
    void RafraichirGeometrie() override;
};

// One control, painted from its record.
class WidgetControle : public QWidget {
    Q_OBJECT
public:
    WidgetControle(Hote& hote, SurfaceFenetre& surface, TFenetre& fenetre, TControle& c, QWidget* parent);
    TControle& controle() { return c_; }
    void Rafraichir();
    // One frame of its glide; false once it is not gliding.
    bool AvancerGlissement();
    bool Glisse() const { return glisse_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    // The fields of the record that the painting reads.
    struct Apparence {
        std::string caption, image;
        std::int64_t couleur = -2, couleurTexte = -2, couleurBord = -2;
        std::string police;
        int taillePolice = 0;
        bool gras = false, enabled = false, presse = false, imageNaturelle = false, marque = false, conseil = false;
        TBiseau biseau = TBiseau::Aucun;
        int epaisseurBord = 0;
        std::vector<std::int32_t> points;
        bool operator==(const Apparence&) const = default;
    };
    bool Cliquable() const;
    // Its place and size: the record's, or along its glide.
    void PoserGeometrie();

    Hote& hote_;
    SurfaceFenetre& surface_;
    TFenetre& fenetre_;
    TControle& c_;
    QSize logique_;  // the size laid out, which the painting fills
    Apparence apparence_;
    bool appuye_ = false;
    // Its glide: the record's glide last started here, and since when.
    std::uint64_t glissementVu_ = 0;
    bool glisse_ = false;
    qint64 debut_ = 0;  // on the surface's clock, when the glide began
    // Carried by the mouse: where it was taken, from where.
    bool traine_ = false;
    QPoint prise_, depart_;
};

}  // namespace quarvel::qt
