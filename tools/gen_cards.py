#!/usr/bin/env python3
"""Draws the QUARVEL 99 card faces and the small UI pictures as plain SVG.

Everything is generated from this one script so that the 78 cards share the
same geometry, colours and symbols.  Only simple SVG is emitted (shapes,
paths, text, linear gradients, transforms) because the game renders the
files with QSvgRenderer, which understands far less than a browser does.

Usage: python3 tools/gen_cards.py [output_root]
       (output_root defaults to the repository root)
"""

import math
import os
import sys

W, H = 90, 150            # card design size, in SVG user units
FONT = "DejaVu Sans, Liberation Sans, sans-serif"

IVORY = "#fffdf6"
INK = "#2a2a2a"
RED = "#c62828"
BLACK = "#1b1b1b"
GOLD = "#f2c230"
GOLD_DARK = "#8a6a10"
TRUMP_BLUE = "#1f4e8c"
TRUMP_BLUE_DARK = "#0d2a52"
OUTLINE = "#3a2a1a"
SKIN = "#f3cfa8"

SUITS = ["PIQUE", "COEUR", "TREFLE", "CARREAU"]
SUIT_COLOUR = {"PIQUE": BLACK, "TREFLE": BLACK, "COEUR": RED, "CARREAU": RED}
COURT_LETTER = {11: "V", 12: "C", 13: "D", 14: "R"}
COURT_WORD = {11: "VALET", 12: "CAVALIER", 13: "DAME", 14: "ROI"}


# --------------------------------------------------------------------------
# small helpers

def n(v):
    """Short number formatting keeps the files small and diff-friendly."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (n(x), n(y)) for x, y in points)


def text(x, y, s, size, fill, weight="bold", anchor="middle", extra=""):
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" '
            'font-weight="%s" text-anchor="%s" fill="%s"%s>%s</text>'
            % (n(x), n(y), FONT, n(size), weight, anchor, fill, extra, s))


def star_points(cx, cy, r_out, r_in, count=5, start=-90.0):
    out = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_out, fill, stroke="none", sw=0.0, ratio=0.42, count=5):
    p = star_points(cx, cy, r_out, r_out * ratio, count)
    s = ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, n(sw)) \
        if stroke != "none" else ""
    return '<polygon points="%s" fill="%s"%s/>' % (pts(p), fill, s)


def document(w, h, body, defs=""):
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (w, h, w, h, d, body))


def vgradient(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient>' % (gid, top, bottom))


# --------------------------------------------------------------------------
# suit symbols, drawn in a 100 x 100 box centred on the origin

HEART = ("M0,44 C-14,30 -48,8 -48,-17 C-48,-36 -33,-46 -20,-45 "
         "C-10,-44 -3,-37 0,-28 C3,-37 10,-44 20,-45 C33,-46 48,-36 48,-17 "
         "C48,8 14,30 0,44 Z")
SPADE = ("M0,-48 C-10,-32 -48,-14 -48,9 C-48,25 -36,32 -25,32 "
         "C-15,32 -8,27 -4,21 C-5,32 -10,41 -19,47 L19,47 "
         "C10,41 5,32 4,21 C8,27 15,32 25,32 C36,32 48,25 48,9 "
         "C48,-14 10,-32 0,-48 Z")
DIAMOND = ("M0,-50 C9,-33 21,-16 37,0 C21,16 9,33 0,50 "
           "C-9,33 -21,16 -37,0 C-21,-16 -9,-33 0,-50 Z")
CLUB_STEM = "M-4,10 C-5,28 -10,39 -19,47 L19,47 C10,39 5,28 4,10 Z"


def suit_shape(suit, fill):
    if suit == "COEUR":
        return '<path d="%s" fill="%s"/>' % (HEART, fill)
    if suit == "PIQUE":
        return '<path d="%s" fill="%s"/>' % (SPADE, fill)
    if suit == "CARREAU":
        return '<path d="%s" fill="%s"/>' % (DIAMOND, fill)
    # clubs: three leaves and a flared stem
    return ('<circle cx="0" cy="-24" r="21" fill="%s"/>'
            '<circle cx="-23" cy="8" r="21" fill="%s"/>'
            '<circle cx="23" cy="8" r="21" fill="%s"/>'
            '<circle cx="0" cy="3" r="11" fill="%s"/>'
            '<path d="%s" fill="%s"/>' % (fill, fill, fill, fill, CLUB_STEM, fill))


def suit_symbol(suit, cx, cy, size, rot=0, fill=None):
    fill = fill or SUIT_COLOUR[suit]
    r = " rotate(%s)" % n(rot) if rot else ""
    return '<g transform="translate(%s,%s)%s scale(%s)">%s</g>' % (
        n(cx), n(cy), r, n(size / 100.0), suit_shape(suit, fill))


# --------------------------------------------------------------------------
# card frame and corner indices

def card_face():
    return ('<rect x="0.5" y="0.5" width="89" height="149" rx="6" ry="6" '
            'fill="%s" stroke="%s" stroke-width="1"/>' % (IVORY, INK))


def rotated(body):
    """The bottom-right index is the top-left one turned half a turn."""
    return '<g transform="rotate(180 45 75)">%s</g>' % body


def plain_index(suit, rank):
    label = COURT_LETTER.get(rank, str(rank))
    size = 17 if len(label) > 1 else 20
    col = SUIT_COLOUR[suit]
    return (text(15, 21, label, size, col, extra=' letter-spacing="-0.5"' if len(label) > 1 else "")
            + suit_symbol(suit, 15, 34.5, 17))


def cartouche():
    """Ivory plate that keeps the index readable over court and trump art."""
    return ('<rect x="2.5" y="2.5" width="25.5" height="45" rx="4" ry="4" '
            'fill="%s" stroke="%s" stroke-width="0.7"/>' % (IVORY, INK))


# --------------------------------------------------------------------------
# pip cards

L_COL, M_COL, R_COL = 34.0, 45.0, 56.0
TOP, MID, BOT = 25.0, 75.0, 125.0
ROWS4 = [TOP, TOP + (BOT - TOP) / 3, TOP + 2 * (BOT - TOP) / 3, BOT]


def pip_positions(rank):
    three = [TOP, MID, BOT]
    if rank == 2:
        return [(M_COL, TOP), (M_COL, BOT)]
    if rank == 3:
        return [(M_COL, y) for y in three]
    if rank == 4:
        return [(x, y) for x in (L_COL, R_COL) for y in (TOP, BOT)]
    if rank == 5:
        return pip_positions(4) + [(M_COL, MID)]
    if rank == 6:
        return [(x, y) for x in (L_COL, R_COL) for y in three]
    if rank == 7:
        return pip_positions(6) + [(M_COL, (TOP + MID) / 2)]
    if rank == 8:
        return pip_positions(6) + [(M_COL, (TOP + MID) / 2), (M_COL, (MID + BOT) / 2)]
    if rank == 9:
        return [(x, y) for x in (L_COL, R_COL) for y in ROWS4] + [(M_COL, MID)]
    if rank == 10:
        return ([(x, y) for x in (L_COL, R_COL) for y in ROWS4]
                + [(M_COL, (ROWS4[0] + ROWS4[1]) / 2), (M_COL, (ROWS4[2] + ROWS4[3]) / 2)])
    raise ValueError(rank)


def pip_card(suit, rank):
    col = SUIT_COLOUR[suit]
    layers = [card_face()]
    if rank == 1:
        # the ace gets one big symbol inside a fine double ring
        layers.append('<circle cx="45" cy="75" r="31" fill="none" stroke="%s" '
                     'stroke-width="0.8"/>' % col)
        layers.append('<circle cx="45" cy="75" r="28.5" fill="none" stroke="%s" '
                     'stroke-width="0.4"/>' % col)
        for i in range(12):
            a = math.radians(i * 30)
            layers.append('<circle cx="%s" cy="%s" r="1" fill="%s"/>'
                         % (n(45 + 34 * math.cos(a)), n(75 + 34 * math.sin(a)), col))
        layers.append(suit_symbol(suit, 45, 75, 40))
    else:
        for x, y in pip_positions(rank):
            # symbols on the lower half face the other way, as on any pack
            layers.append(suit_symbol(suit, x, y, 14.5, 180 if y > MID + 0.1 else 0))
    idx = plain_index(suit, rank)
    layers.append(idx)
    layers.append(rotated(idx))
    return document(W, H, "\n".join(layers))


# --------------------------------------------------------------------------
# court figures (drawn inside the frame x 7..83, y 7..143)

def o(sw=0.8):
    return ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (OUTLINE, n(sw))


def accent_for(suit):
    return RED if SUIT_COLOUR[suit] == RED else "#263a50"


def face(cx, cy, r):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(cx), n(cy), n(r), SKIN, o())
            + '<circle cx="%s" cy="%s" r="0.9" fill="%s"/>' % (n(cx - r * 0.36), n(cy - r * 0.08), OUTLINE)
            + '<circle cx="%s" cy="%s" r="0.9" fill="%s"/>' % (n(cx + r * 0.36), n(cy - r * 0.08), OUTLINE)
            + '<path d="M%s,%s Q%s,%s %s,%s" fill="none" stroke="%s" stroke-width="0.6"/>'
            % (n(cx - r * 0.3), n(cy + r * 0.42), n(cx), n(cy + r * 0.62),
               n(cx + r * 0.3), n(cy + r * 0.42), OUTLINE))


def roi_figure(suit):
    acc = accent_for(suit)
    robe = "#5e2a84"
    p = []
    # throne back
    p.append('<rect x="23" y="30" width="44" height="84" rx="10" ry="10" fill="#c9963a"%s/>' % o())
    p.append('<rect x="27" y="34" width="36" height="76" rx="8" ry="8" fill="#e0b860"/>')
    # robe and ermine front
    p.append('<path d="M31,64 C22,82 16,108 13,136 L77,136 C74,108 68,82 59,64 Z" fill="%s"%s/>' % (robe, o()))
    p.append('<path d="M40,66 L50,66 L56,136 L34,136 Z" fill="#ffffff"%s/>' % o(0.6))
    for x, y in ((43, 80), (47, 92), (42, 104), (48, 116), (44, 128)):
        p.append('<path d="M%s,%s l0,3" stroke="#111" stroke-width="1.2"/>' % (n(x), n(y)))
    # cape lining in the suit's accent colour
    p.append('<path d="M31,64 C26,78 22,96 20,112 L26,112 C28,96 32,80 37,66 Z" fill="%s"/>' % acc)
    p.append('<path d="M59,64 C64,78 68,96 70,112 L64,112 C62,96 58,80 53,66 Z" fill="%s"/>' % acc)
    # ermine collar
    p.append('<ellipse cx="45" cy="66" rx="17" ry="5.5" fill="#ffffff"%s/>' % o(0.7))
    for x in (34, 40, 46, 52, 57):
        p.append('<circle cx="%s" cy="66" r="0.9" fill="#111"/>' % n(x))
    # head, beard, crown
    p.append(face(45, 50, 10.5))
    p.append('<path d="M35.5,53 C36,64 41,69 45,69 C49,69 54,64 54.5,53 '
             'C52,57.5 48,56 45,58 C42,56 38,57.5 35.5,53 Z" fill="#9c7b5c"%s/>' % o(0.6))
    p.append('<path d="M40,56.5 Q45,54 50,56.5" fill="none" stroke="%s" stroke-width="1"/>' % OUTLINE)
    p.append('<polygon points="33,43 32,28 38.5,35 41.5,25 45,33 48.5,25 51.5,35 58,28 57,43" '
             'fill="%s" stroke="%s" stroke-width="0.7" stroke-linejoin="round"/>' % (GOLD, GOLD_DARK))
    p.append('<rect x="33" y="39.5" width="24" height="3.5" fill="%s" stroke="%s" stroke-width="0.5"/>'
             % (GOLD, GOLD_DARK))
    p.append('<circle cx="45" cy="37" r="1.8" fill="%s"/>' % RED)
    p.append('<circle cx="38.5" cy="38" r="1.2" fill="#1e6fd0"/>')
    p.append('<circle cx="51.5" cy="38" r="1.2" fill="#1e6fd0"/>')
    # sceptre
    p.append('<line x1="63" y1="62" x2="66" y2="118" stroke="%s" stroke-width="2.4" '
             'stroke-linecap="round"/>' % GOLD_DARK)
    p.append('<line x1="63" y1="62" x2="66" y2="118" stroke="%s" stroke-width="1.2" '
             'stroke-linecap="round"/>' % GOLD)
    p.append('<circle cx="62.8" cy="58" r="4" fill="%s" stroke="%s" stroke-width="0.6"/>' % (GOLD, GOLD_DARK))
    p.append('<path d="M62.8,51 L62.8,55 M60.8,53 L64.8,53" stroke="%s" stroke-width="1"/>' % GOLD_DARK)
    p.append('<circle cx="63.6" cy="84" r="3.2" fill="%s"%s/>' % (SKIN, o(0.6)))
    return "".join(p), "#f6e7b4"


def dame_figure(suit):
    acc = accent_for(suit)
    gown = "#1e7a62"
    hair = "#b07a2e"
    p = []
    # long hair behind the head
    p.append('<path d="M33,50 C31,34 38,28 45,28 C52,28 59,34 57,50 C58,64 62,76 64,88 '
             'L26,88 C28,76 32,64 33,50 Z" fill="%s"%s/>' % (hair, o()))
    # bell-shaped gown
    p.append('<path d="M36,68 L54,68 C55,80 56,88 55,96 C65,106 72,120 75,136 L15,136 '
             'C18,120 25,106 35,96 C34,88 35,80 36,68 Z" fill="%s"%s/>' % (gown, o()))
    p.append('<path d="M39,68 L51,68 L48,96 L45,100 L42,96 Z" fill="%s"%s/>' % (acc, o(0.6)))
    p.append('<path d="M35,96 Q45,102 55,96" fill="none" stroke="%s" stroke-width="1.6"/>' % GOLD)
    p.append('<path d="M30,112 Q45,118 60,112 M24,124 Q45,131 66,124" fill="none" '
             'stroke="#8fd1b8" stroke-width="1"/>')
    # neck, face, front locks
    p.append('<rect x="42" y="57" width="6" height="11" fill="%s"%s/>' % (SKIN, o(0.6)))
    p.append(face(45, 49, 9.5))
    p.append('<path d="M35.5,46 C35,38 40,35 45,35 C50,35 55,38 54.5,46 C52,41 48,40 45,40 '
             'C42,40 38,41 35.5,46 Z" fill="%s"/>' % hair)
    p.append('<path d="M35.5,46 C33,54 34,62 31,70 M54.5,46 C57,54 56,62 59,70" fill="none" '
             'stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % hair)
    # necklace
    p.append('<path d="M40,68 Q45,76 50,68" fill="none" stroke="%s" stroke-width="0.7"/>' % GOLD_DARK)
    for x, y in ((41, 70.5), (43, 72.5), (45, 73.5), (47, 72.5), (49, 70.5)):
        p.append('<circle cx="%s" cy="%s" r="0.9" fill="#ffffff" stroke="#777" stroke-width="0.3"/>' % (n(x), n(y)))
    # tiara
    p.append('<polygon points="37,40 38.5,34.5 41.5,38 45,31 48.5,38 51.5,34.5 53,40" '
             'fill="%s" stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>' % (GOLD, GOLD_DARK))
    p.append('<circle cx="45" cy="36.2" r="1.3" fill="%s"/>' % acc)
    # flower held up at the side
    p.append('<path d="M42,90 Q32,82 29,70" fill="none" stroke="#2e7d32" stroke-width="1.2"/>')
    p.append('<path d="M33,80 q-5,-1 -6,3 q4,1 6,-3 Z" fill="#43a047"/>')
    for i in range(6):
        a = math.radians(i * 60)
        p.append('<circle cx="%s" cy="%s" r="2.6" fill="%s"%s/>'
                 % (n(29 + 3 * math.cos(a)), n(67 + 3 * math.sin(a)), acc, o(0.4)))
    p.append('<circle cx="29" cy="67" r="1.8" fill="%s"/>' % GOLD)
    p.append('<circle cx="42.5" cy="90" r="3" fill="%s"%s/>' % (SKIN, o(0.6)))
    return "".join(p), "#f8dde6"


def cavalier_figure(suit):
    acc = accent_for(suit)
    horse = "#8d5a2b"
    dark = "#4a2c14"
    p = []
    # ground
    p.append('<ellipse cx="42" cy="134" rx="34" ry="4" fill="#9cc48a"/>')
    # far legs first, then body, then near legs
    for x in (31, 55):
        p.append('<path d="M%s,104 L%s,131 L%s,131 L%s,104 Z" fill="#6d4421"%s/>'
                 % (n(x), n(x + 1), n(x + 4.5), n(x + 4.5), o(0.6)))
    p.append('<path d="M66,92 C74,98 74,110 70,120 C68,110 66,102 62,98 Z" fill="%s"%s/>' % (dark, o(0.6)))
    p.append('<ellipse cx="44" cy="99" rx="23" ry="11.5" fill="%s"%s/>' % (horse, o()))
    for x in (25, 50):
        p.append('<path d="M%s,102 L%s,132 L%s,132 L%s,102 Z" fill="%s"%s/>'
                 % (n(x), n(x - 1), n(x + 4.5), n(x + 5), horse, o(0.6)))
        p.append('<rect x="%s" y="129" width="6" height="3.5" fill="%s"/>' % (n(x - 1.2), dark))
    # neck and head
    p.append('<path d="M22,100 C18,88 17,76 20,66 L31,64 C31,76 33,86 38,92 Z" fill="%s"%s/>' % (horse, o()))
    p.append('<path d="M20,66 C15,67 9,74 7,81 C6,85 9,87 12,86 C15,85 18,81 22,80 '
             'C26,79 30,75 31,64 Z" fill="%s"%s/>' % (horse, o()))
    p.append('<path d="M24,63 L25,56 L28,63 Z" fill="%s"%s/>' % (horse, o(0.6)))
    p.append('<path d="M31,64 C34,72 35,82 39,90 C36,88 33,80 30,72 Z" fill="%s"/>' % dark)
    p.append('<circle cx="21" cy="71" r="1.1" fill="#111"/>')
    p.append('<circle cx="9.5" cy="82.5" r="0.8" fill="#111"/>')
    # bridle and reins
    p.append('<path d="M12,80 L24,70 M15,84 L22,76" fill="none" stroke="%s" stroke-width="0.8"/>' % acc)
    p.append('<path d="M14,81 Q28,92 44,84" fill="none" stroke="%s" stroke-width="0.7"/>' % dark)
    # saddle cloth in the suit's accent colour
    p.append('<path d="M37,87 L57,87 L59,106 L35,106 Z" fill="%s"%s/>' % (acc, o(0.6)))
    p.append('<path d="M35,103 L59,103" stroke="%s" stroke-width="1.4"/>' % GOLD)
    # rider: leg, body, head with plumed helmet
    p.append('<path d="M44,88 L47,88 L49,110 L44,112 Z" fill="#3d5a80"%s/>' % o(0.6))
    p.append('<path d="M43,112 L51,112 L51,115 L42,115 Z" fill="%s"/>' % dark)
    p.append('<path d="M39,66 L53,66 L56,90 L37,90 Z" fill="#3d7bc4"%s/>' % o())
    p.append('<path d="M39,78 L56,78" stroke="%s" stroke-width="1.6"/>' % GOLD)
    p.append('<circle cx="43" cy="84" r="2.8" fill="%s"%s/>' % (SKIN, o(0.5)))
    p.append(face(46, 57, 7.5))
    p.append('<path d="M38.5,56 C38.5,47 42,44 46,44 C50,44 53.5,47 53.5,56 Z" fill="#9fb3c0"%s/>' % o(0.7))
    p.append('<path d="M38.5,56 L53.5,56" stroke="%s" stroke-width="0.9"/>' % OUTLINE)
    p.append('<path d="M47,44 C52,36 60,35 64,39 C58,38 54,41 50,46 Z" fill="%s"%s/>' % (acc, o(0.5)))
    # lance
    p.append('<line x1="54" y1="96" x2="75" y2="44" stroke="%s" stroke-width="1.8" '
             'stroke-linecap="round"/>' % "#7a5230")
    p.append('<polygon points="75,44 77.5,37 76.5,45.5" fill="#cfd8dc" stroke="#555" stroke-width="0.4"/>')
    p.append('<polygon points="72,50 78,53 70.5,55" fill="%s"/>' % acc)
    p.append('<circle cx="56" cy="84" r="2.8" fill="%s"%s/>' % (SKIN, o(0.5)))
    # nudged right so the horse's muzzle stays clear of the frame
    return '<g transform="translate(2.5,0)">%s</g>' % "".join(p), "#d8e8f6"


def valet_figure(suit):
    acc = accent_for(suit)
    tunic = "#e07b1f"
    p = []
    # hose and shoes
    p.append('<rect x="37" y="110" width="7" height="22" fill="%s"%s/>' % (acc, o(0.6)))
    p.append('<rect x="46" y="110" width="7" height="22" fill="#f5f0e0"%s/>' % o(0.6))
    p.append('<path d="M35,130 L44,130 L44,135 L33,135 Z M46,130 L55,130 L57,135 L46,135 Z" fill="#4a2c14"/>')
    # halberd behind the arm
    p.append('<line x1="66" y1="36" x2="66" y2="132" stroke="#7a5230" stroke-width="2" stroke-linecap="round"/>')
    p.append('<path d="M66,42 C72,42 75,47 75,52 C72,50 69,50 66,52 Z" fill="#cfd8dc" stroke="#555" stroke-width="0.5"/>')
    p.append('<polygon points="66,30 68,40 64,40" fill="#cfd8dc" stroke="#555" stroke-width="0.5"/>')
    # tunic with a chevron in the suit's accent colour
    p.append('<path d="M34,66 L56,66 C60,82 62,98 64,114 L26,114 C28,98 30,82 34,66 Z" fill="%s"%s/>' % (tunic, o()))
    p.append('<path d="M34,66 L45,84 L56,66 L51,66 L45,76 L39,66 Z" fill="%s"/>' % acc)
    p.append('<rect x="29" y="94" width="32" height="4" fill="#5d3a1a"/>')
    p.append('<rect x="43" y="93.5" width="5" height="5" fill="none" stroke="%s" stroke-width="1"/>' % GOLD)
    p.append('<path d="M27,114 L63,114" stroke="%s" stroke-width="1.4"/>' % acc)
    # arms
    p.append('<path d="M56,68 C62,72 64,78 64,84 L60,86 C59,80 57,76 54,74 Z" fill="%s"%s/>' % (tunic, o(0.6)))
    p.append('<path d="M34,68 C28,74 27,84 28,94 L32,94 C32,86 33,78 36,74 Z" fill="%s"%s/>' % (tunic, o(0.6)))
    p.append('<circle cx="64.5" cy="86" r="3" fill="%s"%s/>' % (SKIN, o(0.6)))
    p.append('<circle cx="30" cy="96" r="3" fill="%s"%s/>' % (SKIN, o(0.6)))
    # head with a bob of hair and a feathered cap
    p.append('<path d="M34.5,54 C34,44 38,40 45,40 C52,40 56,44 55.5,54 L52,54 L38,54 Z" fill="#d9a441"%s/>' % o(0.6))
    p.append(face(45, 52, 9))
    p.append('<path d="M37,46 C38,42 42,41 45,41 C48,41 52,42 53,46 C49,44 41,44 37,46 Z" fill="#d9a441"/>')
    p.append('<path d="M50,40 C54,30 60,24 68,22 C63,27 58,32 54,41 Z" fill="#ffffff"%s/>' % o(0.5))
    p.append('<ellipse cx="44" cy="41" rx="13" ry="4.5" fill="#2e7d32"%s/>' % o(0.7))
    p.append('<path d="M34,41 C36,34 41,32 46,32 C51,32 54,35 55,40 Z" fill="#2e7d32"%s/>' % o(0.7))
    p.append('<circle cx="53" cy="39.5" r="1.5" fill="%s"/>' % GOLD)
    return "".join(p), "#dcefd6"


FIGURES = {14: roi_figure, 13: dame_figure, 12: cavalier_figure, 11: valet_figure}


def court_card(suit, rank):
    figure, bg = FIGURES[rank](suit)
    col = SUIT_COLOUR[suit]
    layers = [card_face()]
    layers.append('<rect x="7" y="7" width="76" height="136" rx="3" ry="3" fill="%s" '
                 'stroke="%s" stroke-width="1.2"/>' % (bg, col))
    layers.append(figure)
    # large suit mark in the free upper-right corner of the frame
    layers.append('<circle cx="71" cy="21" r="10.5" fill="%s" stroke="%s" stroke-width="0.7"/>' % (IVORY, col))
    layers.append(suit_symbol(suit, 71, 21, 15))
    # name plate
    layers.append('<rect x="9.5" y="133" width="50" height="8.5" rx="2" ry="2" fill="%s" '
                 'stroke="%s" stroke-width="0.6"/>' % (IVORY, col))
    layers.append(text(34.5, 139.6, COURT_WORD[rank], 6.2, col, extra=' letter-spacing="0.6"'))
    # inner frame line drawn last so the art stays inside it
    layers.append('<rect x="7" y="7" width="76" height="136" rx="3" ry="3" fill="none" '
                 'stroke="%s" stroke-width="1.2"/>' % col)
    idx = cartouche() + plain_index(suit, rank)
    layers.append(idx)
    layers.append(rotated(idx))
    return document(W, H, "\n".join(layers))


# --------------------------------------------------------------------------
# trumps and the Excuse

ROMAN = [(10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I")]


def roman(v):
    out = ""
    for value, sym in ROMAN:
        while v >= value:
            out += sym
            v -= value
    return out


def ray_to_box(cx, cy, ang, x0, y0, x1, y1):
    dx, dy = math.cos(ang), math.sin(ang)
    ts = []
    if dx > 1e-9:
        ts.append((x1 - cx) / dx)
    if dx < -1e-9:
        ts.append((x0 - cx) / dx)
    if dy > 1e-9:
        ts.append((y1 - cy) / dy)
    if dy < -1e-9:
        ts.append((y0 - cy) / dy)
    t = min(ts)
    return cx + dx * t, cy + dy * t


def sunburst(cx, cy, box, count, fill, opacity):
    """Rays cut to the panel by hand, since clip paths are not reliable in Qt."""
    x0, y0, x1, y1 = box
    corners = [(x1, y1), (x0, y1), (x0, y0), (x1, y0)]
    corner_ang = [math.atan2(y - cy, x - cx) % (2 * math.pi) for x, y in corners]
    out = []
    step = 2 * math.pi / count
    for i in range(0, count, 2):
        a0, a1 = i * step + step * 0.25, (i + 1) * step + step * 0.25
        poly = [(cx, cy), ray_to_box(cx, cy, a0, *box)]
        for ca, c in sorted(zip(corner_ang, corners)):
            for shift in (0, 2 * math.pi):
                if a0 < ca + shift < a1:
                    poly.append(c)
        poly.append(ray_to_box(cx, cy, a1, *box))
        out.append('<polygon points="%s" fill="%s" fill-opacity="%s"/>' % (pts(poly), fill, n(opacity)))
    return "".join(out)


def trump_index(num, oudler):
    label = str(num)
    size = 17 if len(label) == 1 else 15.5
    s = ('<rect x="2.5" y="2.5" width="25" height="22" rx="5" ry="5" fill="%s" '
         'stroke="%s" stroke-width="0.8"/>' % (TRUMP_BLUE, TRUMP_BLUE_DARK))
    s += text(15, 19.5, label, size, "#ffffff")
    if oudler:
        s += '<circle cx="15" cy="35" r="8.5" fill="%s" stroke="%s" stroke-width="0.7"/>' % (TRUMP_BLUE, GOLD)
        s += star(15, 35.6, 6.8, GOLD, GOLD_DARK, 0.4)
    return s


def trump_card(num):
    oudler = num in (1, 21)
    defs = vgradient("panel", "#f8e6b0", "#e6b350")
    layers = [card_face()]
    box = (6.5, 6.5, 83.5, 143.5)
    layers.append('<rect x="6.5" y="6.5" width="77" height="137" rx="4" ry="4" fill="url(#panel)" '
                 'stroke="%s" stroke-width="1.6"/>' % TRUMP_BLUE)
    layers.append(sunburst(45, 75, (7.5, 7.5, 82.5, 142.5), 32, "#fff6d8", 0.55))
    layers.append('<rect x="10" y="10" width="70" height="130" rx="3" ry="3" fill="none" '
                 'stroke="%s" stroke-width="0.6"/>' % TRUMP_BLUE)
    # small blue lozenges along the long edges give trumps their own texture
    for y in range(20, 136, 10):
        for x in (8.3, 81.7):
            layers.append('<polygon points="%s,%s %s,%s %s,%s %s,%s" fill="%s"/>'
                         % (n(x), n(y - 2.2), n(x + 1.3), n(y), n(x), n(y + 2.2), n(x - 1.3), n(y), TRUMP_BLUE))
    # roman numeral ribbons above and below the medallion
    rn = roman(num)
    for rot in (0, 180):
        rib = ('<path d="M29,32 L61,32 L58,36.5 L61,41 L29,41 L32,36.5 Z" fill="%s" '
               'stroke="%s" stroke-width="0.6"/>' % (TRUMP_BLUE, TRUMP_BLUE_DARK))
        rib += text(45, 39.6, rn, 8 if len(rn) < 5 else 7, "#ffffff", extra=' letter-spacing="0.5"')
        layers.append(rib if rot == 0 else rotated(rib))
    # central medallion
    ring = GOLD if oudler else TRUMP_BLUE
    if oudler:
        for i in range(10):
            a = math.radians(-90 + i * 36)
            layers.append(star(45 + 28 * math.cos(a), 75 + 28 * math.sin(a), 4, GOLD, GOLD_DARK, 0.4))
    layers.append('<circle cx="45" cy="75" r="22" fill="%s" stroke="%s" stroke-width="2.4"/>' % (IVORY, ring))
    layers.append('<circle cx="45" cy="75" r="18.8" fill="none" stroke="%s" stroke-width="0.6"/>'
                 % (TRUMP_BLUE if oudler else GOLD_DARK))
    size = 26 if num < 10 else 23
    layers.append(text(45, 75 + size * 0.36, str(num), size, TRUMP_BLUE_DARK))
    idx = trump_index(num, oudler)
    layers.append(idx)
    layers.append(rotated(idx))
    return document(W, H, "\n".join(layers), defs)


def jester_cap(cx, cy, s):
    """Three-pointed fool's cap with bells, centred on (cx, cy)."""
    def P(x, y):
        return "%s,%s" % (n(cx + x * s), n(cy + y * s))
    body = []
    body.append('<path d="M%s C%s %s %s L%s C%s %s %s L%s C%s %s %s L%s Z" fill="%s"%s/>' % (
        P(-12, 6), P(-16, -2), P(-20, -6), P(-22, -10),
        P(-6, -2), P(-6, -10), P(-2, -14), P(0, -16),
        P(6, -2), P(12, -8), P(18, -10), P(22, -10),
        P(12, 6), RED, o(0.6)))
    body.append('<path d="M%s L%s L%s Z" fill="#1e6fd0"%s/>' % (P(-6, -2), P(0, -16), P(6, -2), o(0.6)))
    body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"%s/>' % (
        n(cx - 13 * s), n(cy + 4 * s), n(26 * s), n(5 * s), GOLD, o(0.6)))
    for x, y in ((-22, -10), (0, -16), (22, -10)):
        body.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="0.5"/>' % (
            n(cx + x * s), n(cy + y * s), n(2.2 * s), GOLD, GOLD_DARK))
    return "".join(body)


def excuse_card():
    defs = vgradient("night", "#3a2a70", "#6b4fa8")
    layers = [card_face()]
    layers.append('<rect x="6.5" y="6.5" width="77" height="137" rx="4" ry="4" fill="url(#night)" '
                 'stroke="%s" stroke-width="1.6"/>' % "#24184a")
    layers.append('<rect x="10" y="10" width="70" height="130" rx="3" ry="3" fill="none" '
                 'stroke="%s" stroke-width="0.6"/>' % GOLD)
    # scattered small stars
    for x, y, r in ((40, 18, 2), (60, 30, 1.6), (74, 52, 2.2), (18, 60, 1.8), (14, 96, 2.2),
                    (72, 96, 1.6), (22, 118, 1.6), (47, 116, 1.8), (76, 18, 1.4), (34, 54, 1.2),
                    (62, 112, 1.2), (16, 80, 1.2)):
        layers.append(star(x, y, r, "#ffe9a8"))
    # big central star with a halo, and a fool's cap above it
    layers.append('<circle cx="45" cy="82" r="27" fill="#8f78c8" fill-opacity="0.45"/>')
    layers.append(star(45, 84, 26, GOLD, GOLD_DARK, 1.2, 0.45))
    layers.append(star(45, 84, 13, "#ffe27a", "none", 0, 0.45))
    layers.append(jester_cap(47, 45, 0.95))
    layers.append('<rect x="11" y="125" width="49" height="11" rx="2" ry="2" fill="%s" '
                 'stroke="%s" stroke-width="0.7"/>' % (IVORY, GOLD_DARK))
    layers.append(text(35.5, 133.5, "EXCUSE", 7.5, "#3a2a70", extra=' letter-spacing="0.8"'))
    idx = ('<rect x="2.5" y="2.5" width="25.5" height="29" rx="4" ry="4" fill="%s" '
           'stroke="%s" stroke-width="0.7"/>' % (IVORY, INK)
           + star(15.25, 17.8, 12, GOLD, GOLD_DARK, 1, 0.45))
    layers.append(idx)
    layers.append(rotated(idx))
    return document(W, H, "\n".join(layers), defs)


# --------------------------------------------------------------------------
# UI pictures

def ui_newgame():
    b = []
    for rot, fill in ((-24, "#ffffff"), (0, "#ffffff"), (24, "#ffffff")):
        b.append('<g transform="rotate(%d 9 17)"><rect x="5.5" y="3" width="7" height="11" rx="1.2" '
                 'fill="%s" stroke="#333" stroke-width="0.8"/></g>' % (rot, fill))
    b.append('<polygon points="%s" fill="%s"/>' % (pts(star_points(9, 8.3, 2.4, 1.0)), GOLD_DARK))
    b.append('<circle cx="15" cy="15" r="4.6" fill="#2e7d32" stroke="#ffffff" stroke-width="0.8"/>')
    b.append('<path d="M15,12.3 L15,17.7 M12.3,15 L17.7,15" stroke="#ffffff" stroke-width="1.7" '
             'stroke-linecap="round"/>')
    return document(20, 20, "\n".join(b))


def ui_gameagain():
    cx, cy, r = 10, 10.5, 6.2
    a0, a1 = math.radians(-60), math.radians(215)
    sx, sy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    ex, ey = cx + r * math.cos(a1), cy + r * math.sin(a1)
    b = ['<path d="M%s,%s A%s,%s 0 1 1 %s,%s" fill="none" stroke="#1f4e8c" stroke-width="2.3" '
         'stroke-linecap="round"/>' % (n(sx), n(sy), n(r), n(r), n(ex), n(ey))]
    # arrow head at the start of the arc, pointing along the turning direction
    tx, ty = math.sin(a0), -math.cos(a0)
    nx, ny = math.cos(a0), math.sin(a0)
    tip = (sx + tx * 3.6, sy + ty * 3.6)
    b.append('<polygon points="%s" fill="#1f4e8c"/>' % pts(
        [tip, (sx + nx * 3.2 - tx * 0.8, sy + ny * 3.2 - ty * 0.8),
         (sx - nx * 3.2 - tx * 0.8, sy - ny * 3.2 - ty * 0.8)]))
    return document(20, 20, "\n".join(b))


def ui_scores():
    b = ['<rect x="1.5" y="9" width="5.6" height="8.5" fill="#b0bec5" stroke="#455a64" stroke-width="0.6"/>',
         '<rect x="7.2" y="5" width="5.6" height="12.5" fill="%s" stroke="%s" stroke-width="0.6"/>' % (GOLD, GOLD_DARK),
         '<rect x="12.9" y="11" width="5.6" height="6.5" fill="#d08a4a" stroke="#7a4a1a" stroke-width="0.6"/>',
         '<line x1="0.8" y1="17.8" x2="19.2" y2="17.8" stroke="#333" stroke-width="1"/>',
         text(4.3, 15.2, "2", 5, "#263238"),
         text(10, 11.6, "1", 5.5, "#5a4306"),
         text(15.7, 16, "3", 4.5, "#3e2210"),
         star(10, 2.8, 2.2, GOLD, GOLD_DARK, 0.4)]
    return document(20, 20, "\n".join(b))


def ui_aide():
    b = ['<circle cx="10" cy="10" r="8.6" fill="#1f6fd0" stroke="#0d3a75" stroke-width="0.8"/>',
         '<path d="M7,7.6 C7,4.9 9,4.2 10.2,4.2 C12,4.2 13.4,5.4 13.4,7.2 C13.4,9.3 10.8,9.6 10.8,11.8" '
         'fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>',
         '<circle cx="10.8" cy="15" r="1.3" fill="#ffffff"/>']
    return document(20, 20, "\n".join(b))


def ui_suit(suit):
    return document(30, 30, suit_symbol(suit, 15, 15, 27))


def mini_card(cx, bottom, rot, content, w, h, drop=0.0, frame="#b8902a"):
    """A small card whose bottom centre is (cx, bottom), turned by rot about a
    point drop units below it (the fan's pivot)."""
    x, y = cx - w / 2.0, bottom - h
    return ('<g transform="rotate(%s %s %s)">'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
            '%s</g>' % (n(rot), n(cx), n(bottom + drop), n(x), n(y), n(w), n(h), n(w * 0.08), n(w * 0.08),
                        IVORY, frame, n(w * 0.035), content(x, y, w, h)))


def logo_like(size):
    """Shared drawing for the logo and the icon: a fan of the three oudlers."""
    k = size / 200.0

    def trump_face(num, side):
        # the number sits where the middle card leaves the side card visible
        def draw(x, y, w, h):
            mx, my = x + w * (0.5 + 0.2 * side), y + h * 0.3
            s = ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" fill="url(#ochre)"/>'
                 % (n(x + w * 0.1), n(y + h * 0.07), n(w * 0.8), n(h * 0.86), n(w * 0.05), n(w * 0.05)))
            s += ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
                  % (n(mx), n(my), n(w * 0.24), IVORY, GOLD_DARK, n(w * 0.04)))
            if size >= 100:
                s += text(mx, my + w * 0.1, str(num), w * 0.27, "#1d4d2b")
            else:
                s += star(mx, my, w * 0.17, "#1d5a34")
            return s
        return draw

    def star_face(x, y, w, h):
        s = ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" fill="#1d5a34"/>'
             % (n(x + w * 0.1), n(y + h * 0.07), n(w * 0.8), n(h * 0.86), n(w * 0.05), n(w * 0.05)))
        s += star(x + w / 2, y + h * 0.47, w * 0.42, GOLD, GOLD_DARK, w * 0.025, 0.45)
        return s

    w, h = 58 * k, 96 * k
    cx, bottom = 100 * k, 156 * k
    body = [mini_card(cx, bottom, -25, trump_face(21, -1), w, h, 28 * k),
            mini_card(cx, bottom, 25, trump_face(1, 1), w, h, 28 * k),
            mini_card(cx, bottom - 4 * k, 0, star_face, w, h)]
    return "\n".join(body)


def ui_logo():
    defs = vgradient("felt", "#2f8a4e", "#14502a") + vgradient("ochre", "#f8e6b0", "#e0a83c")
    b = ['<circle cx="100" cy="100" r="95" fill="url(#felt)" stroke="%s" stroke-width="6"/>' % "#d4a82a",
         '<circle cx="100" cy="100" r="86" fill="none" stroke="#e8c65a" stroke-width="1.2"/>',
         logo_like(200)]
    return document(200, 200, "\n".join(b), defs)


def ui_icon():
    defs = vgradient("felt", "#2f8a4e", "#14502a") + vgradient("ochre", "#f8e6b0", "#e0a83c")
    b = ['<rect x="2" y="2" width="60" height="60" rx="12" ry="12" fill="url(#felt)" stroke="#d4a82a" stroke-width="2.5"/>',
         '<g transform="translate(-1.6,-1.5) scale(1.05)">%s</g>' % logo_like(64)]
    return document(64, 64, "\n".join(b), defs)


# --------------------------------------------------------------------------

def write(path, content):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(content)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    cards = os.path.join(root, "resources", "cards")
    ui = os.path.join(root, "resources", "ui")
    os.makedirs(cards, exist_ok=True)
    os.makedirs(ui, exist_ok=True)

    count = 0
    for num in range(1, 22):
        write(os.path.join(cards, "ATOUT%d.svg" % num), trump_card(num))
        count += 1
    write(os.path.join(cards, "ATOUT22.svg"), excuse_card())
    count += 1
    for suit in SUITS:
        for rank in range(1, 15):
            svg = pip_card(suit, rank) if rank <= 10 else court_card(suit, rank)
            write(os.path.join(cards, "%s%d.svg" % (suit, rank)), svg)
            count += 1

    write(os.path.join(ui, "sb_newgame.svg"), ui_newgame())
    write(os.path.join(ui, "sb_gameagain.svg"), ui_gameagain())
    write(os.path.join(ui, "sb_scores.svg"), ui_scores())
    write(os.path.join(ui, "sb_aide.svg"), ui_aide())
    for suit in SUITS:
        write(os.path.join(ui, "suit_%s.svg" % suit.lower()), ui_suit(suit))
    write(os.path.join(ui, "logo.svg"), ui_logo())
    write(os.path.join(ui, "icon.svg"), ui_icon())
    print("wrote %d cards to %s and 10 pictures to %s" % (count, cards, ui))


if __name__ == "__main__":
    main()
