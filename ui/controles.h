// Plain records for the state of a window: the core writes them, the Qt
// windows only render them and forward the user's input back to the core.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarvel {

// Cadre: a hollow rectangle, only its border drawn (couleurBord, epaisseurBord).
// Courbe: a line chart of `points`, its caption as title.
enum class TGenre { Panel, Bouton, BoutonOutil, Image, Ellipse, Rectangle, Label, Groupe, Cadre, Courbe };
enum class TCurseur { Defaut, Main, NonAutorise, Sablier };
// The bevel of a panel: raised as a button, or lowered once or twice.
enum class TBiseau { Aucun, Releve, Creux, DoubleCreux };
// The keys a window takes besides the plain characters of FormKeyPress. The
// journal of the deal keeps them by number: a new key goes before Nombre,
// which is no key but their count, the bound of every range check.
enum class TTouche {
    Gauche,
    Droite,
    Tab,
    TabArriere,
    Entree,
    Espace,
    F11,
    Echap,
    Haut,
    Bas,
    PageHaut,
    PageBas,
    Debut,
    Fin,
    Nombre
};

inline constexpr std::int64_t SANS_COULEUR = -1;

struct TRect {
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// A control gliding to its geometry: it comes from `depuis` (same frame as
// the geometry) over `duree` ms, from when `numero` last moved, as a timer
// restarts when its `armements` move. The renderer draws it along the way;
// the game has already put it where it goes (ui/glissements.h).
struct TGlissement {
    TRect depuis;
    int duree = 0;  // ms
    std::uint64_t numero = 0;
};

// One control. Geometry is in screen pixels, relative to its parent, already
// scaled; `design` keeps the 800 x 600 design geometry it was scaled from.
struct TControle {
    std::string nom;
    TGenre genre = TGenre::Panel;
    TControle* parent = nullptr;
    TRect design;           // 800 x 600 design geometry
    TRect geometrie;        // scaled, in pixels
    bool alignBas = false;  // stretched along the bottom edge of the window
    bool visible = false;
    bool enabled = true;
    std::string caption;
    std::string hint;
    std::string image;  // picture name, for images and tool buttons
    // The picture at its own size (90 x 150 for a card) from the control's
    // top-left corner, cut by the control: a small image shows the corner
    // of its card, rank and suit mark, rather than the card shrunk.
    bool imageNaturelle = false;
    std::int64_t couleur = SANS_COULEUR;  // fill, 0x00BBGGRR
    std::int64_t couleurTexte = SANS_COULEUR;
    std::int64_t couleurBord = SANS_COULEUR;  // border of a Cadre
    int epaisseurBord = 2;                    // pixels
    std::string police = "MS Sans Serif";
    int taillePolice = 11;  // pixels
    bool gras = false;
    bool retourALaLigne = false;
    bool aGauche = false;  // text left-aligned rather than centred
    TBiseau biseau = TBiseau::Aucun;
    bool presse = false;  // latched tool button / pushed state
    bool marque = false;  // the keyboard's mark, drawn around the control
    // Expert's advice on a card, drawn on it apart from whatever raises it
    // (a card chosen for the discard) and from the keyboard's mark.
    bool conseil = false;
    // Inert or disabled controls keep their clicks; this one, while
    // disabled, lets them through to what lies below (a hand card over the
    // window's background during the auction).
    bool traversableInactif = false;
    TCurseur curseur = TCurseur::Defaut;
    TGlissement glissement;
    // A card that may be dragged: the renderer lets the mouse carry it and,
    // where it is let go, hands surDeposer the place of its top-left corner
    // (geometry frame); pressed and let go without moving, it is a click.
    bool glissable = false;
    std::vector<std::int32_t> points;  // the values of a Courbe, left to right
    // What the control does when used: closures bound by the room that
    // wires the controls, so that a record knows nothing of what it drives.
    std::function<void()> surClic;      // click
    std::function<void()> surEnfoncer;  // mouse down (TableRonde)
    std::function<void()> surDoubleClic;
    std::function<void(int, int)> surDeposer;  // let go after a drag, at (left, top)
};

// Names a control of a window, places it in its design geometry and adds it
// to the window's list, in creation order.
inline TControle& DeclarerControle(std::vector<TControle*>& controles, TControle& c, std::string nom, TGenre genre,
                                   TRect design, TControle* parent) {
    c.nom = std::move(nom);
    c.genre = genre;
    c.design = design;
    c.parent = parent;
    controles.push_back(&c);
    return c;
}

struct TMinuterie {
    std::string nom;
    bool actif = false;
    int intervalle = 100;  // ms
    // Bumped at every start, so the renderer knows to restart the countdown
    // even when the timer was already running.
    std::uint64_t armements = 0;
    std::function<void()> surTick;

    void Demarrer() {
        actif = true;
        ++armements;
    }
    void Arreter() { actif = false; }
};

// What every window record holds: the window itself, its controls and its
// timers. The Qt host renders any of them the same way.
struct TFenetre {
    std::string nom;  // "frmQuarvel", "frmTousPlis" ...
    std::string caption;
    std::int64_t couleur = SANS_COULEUR;  // background
    TCurseur curseur = TCurseur::Defaut;
    bool visible = false;
    bool enabled = true;         // false: no input reaches the window
    TRect design;                // client area at the design scale
    TRect geometrie;             // client area, scaled, screen pixels
    TControle* focus = nullptr;  // the control with the keyboard focus, if any
    // The card whose keyboard mark gave way to a focused button, so that
    // the mark comes back there when the focus leaves the buttons.
    TControle* marqueCachee = nullptr;
    // Bumped to bring the window forward, as TMinuterie::armements.
    std::uint64_t activations = 0;
    std::function<void()> FormClick;         // background click
    std::function<void(char)> FormKeyPress;  // key typed
    // A key of TTouche pressed; false when it was of no use, and a key that
    // is also a character then goes on to FormKeyPress.
    std::function<bool(TTouche)> FormKeyDown;
    // The mouse wheel turned over the window, by whole notches, away from
    // the user > 0.
    std::function<void(int)> FormMouseWheel;
    // Closed by other means than its own buttons (the window manager);
    // without one the window is simply hidden.
    std::function<void()> surFermeture;

    // Every control in creation order, parents first (later ones are drawn
    // above earlier ones), and the window's timers.
    std::vector<TControle*> controles;
    std::vector<TMinuterie*> minuteries;

    TFenetre() = default;
    TFenetre(const TFenetre&) = delete;
    TFenetre& operator=(const TFenetre&) = delete;

    void Activer() { ++activations; }
    TControle* Controle(std::string_view nom) {
        for (auto* c : controles)
            if (c->nom == nom) return c;
        return nullptr;
    }
};

// One menu entry; `nom` "-" is a separator rule.
struct TMenuItem {
    std::string nom;
    std::string caption;
    std::string raccourci;  // "F2" .. "F9", "Ctrl+Z", or empty
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    int groupeRadio = 0;  // items sharing a non-zero group are exclusive
    std::vector<TMenuItem*> enfants;
    std::function<void()> surClic;
};

}  // namespace quarvel
