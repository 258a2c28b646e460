#!/usr/bin/env python3
"""Draws the program's pictures other than the wizard's choice buttons as SVG files.

Each picture is one function that returns the SVG text; the table PICTURES at
the end names every picture, its folder and its drawing. Pictures that the
side-bar widgets use go to resources/widgets/icons (beside the widgets' other
pictures), all others to resources/icons. Both folders are rendered to PNG at
build time at the size the SVG declares.

The look follows the pictures already there: dark slate glyphs for the image
view's small buttons, blue arrows with a dark outline, a green "go", a red
"stop", yellow folders, and the slate, paper and blue colours of the choice
pictures (whose motifs, the landscape and the round emblem, this script borrows
from scripts/draw-choice-pictures.py).

Sizes: the tool cursors are 32 x 32 with the tool's tip on the cursor's hot
spot (HOT_SPOTS below); icons of the side bar's small buttons are 18 x 18 (the
buttons show 18 x 18 icons), the image view's 19 x 19 buttons take 16 x 16
icons, the control buttons 32 x 32. Pictures named "..._button" are whole
button faces; "..._open" is a collapsible box's picture with its box open;
"..._disabled" is the grey copy of the picture without the suffix.

Usage: scripts/draw-pictures.py [ROOT]   (default: the checkout holding this script)
The output is deterministic: running it again gives the same files.
"""

import math
import os
import random
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHOICE = runpy.run_path(os.path.join(HERE, "draw-choice-pictures.py"))
fmt, mix, greyed, points = CHOICE["fmt"], CHOICE["mix"], CHOICE["greyed"], CHOICE["points"]
emblem, landscape = CHOICE["emblem"], CHOICE["landscape"]

# Colours of the pictures already drawn.
INK = "#4a5260"
SLATE = "#7a8594"
LINE = "#b7c0cc"
PAPER = "#f4f6f8"
WHITE = "#ffffff"
DARK = "#3a3f47"          # the image view's glyphs
ARROW = "#4f7fc9"         # control-button arrows
ARROW_DARK = "#24467d"
ARROW_LIGHT = "#6d9be0"
BLUE = "#2f6db5"          # side-bar arrows and the help button
BLUE_DARK = "#1a3d66"
BLUE_MID = "#5b8def"
BLUE_PALE = "#a9c5f5"
SKY = "#dcebfb"
GREEN = "#3fae4a"
GREEN_DARK = "#1f6a28"
GREEN_PALE = "#cfeecf"
RED = "#c0392b"
RED_DARK = "#7b1d14"
YELLOW = "#f0b429"
YELLOW_DARK = "#c98f0f"
PENCIL = "#f2c14e"
PENCIL_DARK = "#7a5a12"
WOOD = "#f3d9a4"
FOLDER = "#e8b64c"
FOLDER_LIGHT = "#f6d27a"
FOLDER_DARK = "#8a6414"
TEAL = "#3fb1c4"
ORANGE = "#f08a3c"
PURPLE = "#9b6fd6"
GREY = "#9aa3ad"
GREY_DARK = "#6f7882"
BORDER = "#8c8c8c"        # the style sheet's button border, rgb(140,140,140)

# Where each tool cursor's hot spot lies: the pixel under the tool's tip.
HOT_SPOTS = {
    "colorpicker": (0, 21),
    "fill": (3, 20),
    "pencil": (2, 20),
    "divide_and_conquer": (3, 19),
}


# ---------------------------------------------------------------------------
# Helpers


def doc(w, h, body, comment, defs=""):
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n')
    return head + (f"<defs>\n{defs}</defs>\n" if defs else "") + body + "</svg>\n"


def place(body, x, y, scale):
    """A drawing made in its own units, moved to (x, y) and scaled."""
    return f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(scale)})">\n{body}</g>\n'


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n')


def hgrad(gid, left, right, mid=None):
    stops = f'<stop offset="0" stop-color="{left}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{right}"/>'
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0">{stops}</linearGradient>\n'


def checker_cells(x, y, w, h, cell, colour="#d6d6d6"):
    """The checker pattern of a transparent background, as squares."""
    out = []
    for j in range(int(math.ceil(h / cell))):
        for i in range(int(math.ceil(w / cell))):
            if (i + j) % 2 == 0:
                cw, ch = min(cell, w - i * cell), min(cell, h - j * cell)
                out.append(f'<rect x="{fmt(x + i * cell)}" y="{fmt(y + j * cell)}" width="{fmt(cw)}" '
                           f'height="{fmt(ch)}"/>')
    return f'<g fill="{colour}">' + "".join(out) + "</g>\n"


def pixels(x0, y0, cell, rows, colours, grid=None):
    """A grid of square pixels: rows are strings, each letter a key of colours
    ('.' is left empty). grid: a colour for thin lines between the pixels."""
    out = []
    for j, row in enumerate(rows):
        for i, key in enumerate(row):
            if key != ".":
                out.append(f'<rect x="{fmt(x0 + i * cell)}" y="{fmt(y0 + j * cell)}" width="{fmt(cell)}" '
                           f'height="{fmt(cell)}" fill="{colours[key]}"/>')
    body = "".join(out) + "\n"
    if grid:
        w, h = len(rows[0]) * cell, len(rows) * cell
        lines = [f"M{fmt(x0 + i * cell)} {fmt(y0)} V{fmt(y0 + h)}" for i in range(1, len(rows[0]))]
        lines += [f"M{fmt(x0)} {fmt(y0 + j * cell)} H{fmt(x0 + w)}" for j in range(1, len(rows))]
        body += f'<path d="{" ".join(lines)}" stroke="{grid}" stroke-width="0.5" opacity="0.6"/>\n'
    return body


def arrow_head(x, y, angle, size, fill, stroke, sw):
    """A filled triangular arrow head with its point at (x, y), pointing at angle (degrees)."""
    return (f'<path d="M0 0 L{fmt(-size)} {fmt(-size * 0.62)} L{fmt(-size)} {fmt(size * 0.62)} Z" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" '
            f'transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})"/>\n')


def face(size, glyph, gid="face", top="#f5f5f5", bottom="#c8c8c8", border=BORDER, glyph_size=None):
    """A whole button: a rounded face with the style sheet's grey gradient and a
    glyph drawn in a 32 x 32 box, centred on it."""
    r = size * 0.2
    g = glyph_size or size * 0.72
    defs = vgrad(gid, top, bottom)
    body = (f'<rect x="0.5" y="0.5" width="{size - 1}" height="{size - 1}" rx="{fmt(r)}" fill="url(#{gid})" '
            f'stroke="{border}" stroke-width="1"/>\n'
            f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="{fmt(r - 1)}" fill="none" '
            f'stroke="{WHITE}" stroke-width="1" opacity="0.7"/>\n' +
            place(glyph, (size - g) / 2, (size - g) / 2, g / 32))
    return defs, body


# ---------------------------------------------------------------------------
# Tools: drawn in a 32 x 32 box with the tip on the hot spot. o is the outline
# width (thicker when the drawing is shown small).


def pencil_glyph(o=1.2, tip=(2.5, 20.5)):
    """A pencil pointing down to the left, its lead at tip."""
    shape = "M0 0 L7.5 -3.2 H25.5 A3.2 3.2 0 0 1 25.5 3.2 H7.5 Z"
    return (f'<g transform="translate({fmt(tip[0])} {fmt(tip[1])}) rotate(-38)" stroke-linejoin="round">'
            f'<path d="{shape}" fill="{DARK}" stroke="{DARK}" stroke-width="{fmt(o * 2)}"/>'
            f'<path d="M0 0 L7.5 -3.2 V3.2 Z" fill="{WOOD}"/>'
            f'<path d="M0 0 L2.6 -1.1 V1.1 Z" fill="{DARK}"/>'
            f'<rect x="7.5" y="-3.2" width="14" height="6.4" fill="{PENCIL}"/>'
            f'<rect x="7.5" y="-3.2" width="14" height="2.1" fill="#f8dc8a"/>'
            f'<rect x="7.5" y="1.3" width="14" height="1.9" fill="#d9a32c"/>'
            f'<rect x="21.5" y="-3.2" width="2.6" height="6.4" fill="#c7cdd6"/>'
            f'<path d="M24.1 -3.2 H25.5 A3.2 3.2 0 0 1 25.5 3.2 H24.1 Z" fill="#e88b8b"/>'
            f'</g>\n')


def dropper_glyph(o=1.2, tip=(0.5, 21.5), liquid=BLUE_MID):
    """An eye-dropper pointing down to the left, its tip at tip."""
    outline = "M0 0 L4 -1.5 H15 V-3 H17.5 V-3.4 H24.5 A3.4 3.4 0 0 1 24.5 3.4 H17.5 V3 H15 V1.5 H4 Z"
    return (f'<g transform="translate({fmt(tip[0])} {fmt(tip[1])}) rotate(-45)" stroke-linejoin="round">'
            f'<path d="{outline}" fill="{DARK}" stroke="{DARK}" stroke-width="{fmt(o * 2)}"/>'
            f'<path d="M0 0 L4 -1.5 H15 V1.5 H4 Z" fill="{SKY}"/>'
            f'<path d="M0 0 L4 -1.5 H10 V1.5 H4 Z" fill="{liquid}"/>'
            f'<rect x="4" y="-1.5" width="11" height="0.8" fill="{WHITE}" opacity="0.8"/>'
            f'<rect x="15" y="-3" width="2.5" height="6" fill="{SLATE}"/>'
            f'<path d="M17.5 -3.4 H24.5 A3.4 3.4 0 0 1 24.5 3.4 H17.5 Z" fill="{INK}"/>'
            f'<path d="M18.5 -2.2 H24" stroke="#8a94a3" stroke-width="1" stroke-linecap="round"/>'
            f'</g>\n')


def bucket_glyph(o=1.2, paint=BLUE_MID):
    """A paint bucket tipped to the left, pouring a drop whose tip is the hot spot (3, 20)."""
    # The bucket is drawn upright around its opening's centre, then tipped over.
    body = "M-8 0 L-6 13 A6 2 0 0 0 6 13 L8 0 Z"
    bucket = (f'<path d="{body}" fill="{DARK}" stroke="{DARK}" stroke-width="{fmt(o * 2)}" '
              f'stroke-linejoin="round"/>'
              f'<ellipse cx="0" cy="0" rx="8" ry="2.6" fill="{DARK}" stroke="{DARK}" stroke-width="{fmt(o * 2)}"/>'
              f'<path d="{body}" fill="#c7cdd6"/>'
              f'<path d="M-7.2 4 L-6.6 11 M-3 5 L-2.6 13" stroke="{WHITE}" stroke-width="1.2" opacity="0.8"/>'
              f'<ellipse cx="0" cy="0" rx="6.8" ry="1.6" fill="{paint}"/>')
    handle = (f'<path d="M-8 1 C-8 -11 8 -11 8 1" fill="none" stroke="{DARK}" stroke-width="{fmt(1.2 + o)}"/>')
    pour = (f'<path d="M9.8 15.5 C7 16 5.5 14.5 4.2 14 C4 16 2 17.5 1.5 19.3 A2.2 2.2 0 0 0 5.6 20.6 '
            f'C6.2 19 6 17.5 7.5 17.6 C9 17.8 10.5 17 9.8 15.5 Z" fill="{paint}" stroke="{DARK}" '
            f'stroke-width="{fmt(o)}" stroke-linejoin="round"/>')
    return (f'<g transform="translate(13 9.5) rotate(-70)">{handle}{bucket}</g>\n' + pour + "\n")


def bolt_glyph(o=1.2, fill=YELLOW):
    """A lightning bolt striking down to the left, its point the hot spot (3, 19)."""
    pts = [(17, 1), (28.5, 1), (20, 8.8), (26, 8.8), (3.2, 20.2), (12, 12.2), (7, 12.2)]
    return (f'<polygon points="{points(pts)}" fill="{fill}" stroke="{DARK}" stroke-width="{fmt(o)}" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M18.5 2.5 H25 L19 8" fill="none" stroke="#fff3c4" stroke-width="1" opacity="0.9"/>\n')


def hand_glyph(o=1.3, gripping=False):
    """A white hand with a dark outline: open (pan), or closed round what it holds."""
    if gripping:
        fingers = [(11.6, 11.5, 17), (15.5, 10.5, 17), (19.4, 11, 17), (23, 12.5, 17.5)]
        thumb = "M10.2 21.5 L7.6 17.5"
    else:
        fingers = [(11.6, 6, 18), (15.5, 3.5, 18), (19.4, 5, 18), (23, 9, 19)]
        thumb = "M10.2 22 L4.8 15.2"
    widths = [3.5, 3.5, 3.5, 3.2]
    palm = ("M9.8 15 H24.6 V21.5 C24.6 25.2 22.8 27.2 21.2 28.2 V30.5 H12.6 V28.4 "
            "C10.6 27.2 9.3 25.4 8.6 22.6 Z")
    out = []
    for colour, extra in ((DARK, 2 * o), (WHITE, 0)):
        for (cx, top, bottom), w in zip(fingers, widths):
            out.append(f'<path d="M{fmt(cx)} {fmt(top)} V{fmt(bottom)}" stroke="{colour}" '
                       f'stroke-width="{fmt(w + extra)}" stroke-linecap="round"/>')
        out.append(f'<path d="{thumb}" stroke="{colour}" stroke-width="{fmt(3.6 + extra)}" stroke-linecap="round"/>')
        out.append(f'<path d="{palm}" fill="{colour}" stroke="{colour}" stroke-width="{fmt(extra or 0.01)}" '
                   f'stroke-linejoin="round"/>')
    if gripping:
        out.append(f'<path d="M13.6 17.5 v2 M17.5 17.5 v2 M21.2 17.5 v2" stroke="{DARK}" stroke-width="1" '
                   f'stroke-linecap="round"/>')
    else:
        out.append(f'<path d="M13.6 15 v1.5 M17.5 15 v1.5 M21.2 15 v1.5" stroke="{DARK}" stroke-width="0.8" '
                   f'stroke-linecap="round" opacity="0.6"/>')
    return "".join(out) + "\n"


def cursor_pencil():
    return doc(32, 32, pencil_glyph(), "Pencil tool and cursor: the lead on the hot spot (2, 20).")


def cursor_dropper():
    return doc(32, 32, dropper_glyph(), "Colour picker tool and cursor: the dropper's tip on the hot spot (0, 21).")


def cursor_fill():
    return doc(32, 32, bucket_glyph(), "Fill tool and cursor: a tipped bucket; the drop's tip on the hot spot (3, 20).")


def cursor_zap():
    return doc(32, 32, bolt_glyph(), "Zap tool and cursor (also beside the Zap instructions): a lightning bolt "
               "whose point is the hot spot (3, 19).")


def cursor_hand(gripping):
    what = "a hand gripping (panning under way)" if gripping else "an open hand (pan)"
    return doc(32, 32, hand_glyph(gripping=gripping), f"Pan tool and cursor: {what}.")


# ---------------------------------------------------------------------------
# Glyphs in a 32 x 32 box, for the control icons and the button faces. s is the
# outline width.


def g_arrow(direction, s=1.6, fill=ARROW, stroke=ARROW_DARK):
    """The control buttons' block arrow, pointing left, right, up or down."""
    angle = {"left": 0, "up": 90, "right": 180, "down": 270}[direction]
    return (f'<path d="M6 16 L18 5 L18 11 L27 11 L27 21 L18 21 L18 27 Z" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{fmt(s)}" stroke-linejoin="round" transform="rotate({angle} 16 16)"/>\n')


def g_curl(mirror=False, s=1.4, fill=ARROW, stroke=ARROW_DARK, light=ARROW_LIGHT):
    """The undo arrow (a curl back to the left); mirrored, the redo arrow."""
    t = ' transform="translate(32 0) scale(-1 1)"' if mirror else ""
    return (f'<g{t}><path d="M11 9 H20 A7.5 7.5 0 0 1 20 24 H12" fill="none" stroke="{stroke}" stroke-width="4.5" '
            f'stroke-linecap="round"/>'
            f'<path d="M11 9 H20 A7.5 7.5 0 0 1 20 24 H12" fill="none" stroke="{light}" stroke-width="2.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M3 9 L12 2 L12 16 Z" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/></g>\n')


def g_circle_arrow(s=1.4, fill=ARROW, stroke=ARROW_DARK, light=ARROW_LIGHT, turns="ccw"):
    """One arrow going most of the way round a circle (start over, revert)."""
    t = "" if turns == "ccw" else ' transform="translate(32 0) scale(-1 1)"'
    return (f'<g{t}><path d="M9.5 8.5 A10 10 0 1 1 6.6 19" fill="none" stroke="{stroke}" stroke-width="4.5" '
            f'stroke-linecap="round"/>'
            f'<path d="M9.5 8.5 A10 10 0 1 1 6.6 19" fill="none" stroke="{light}" stroke-width="2.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M3 4 L14 5 L7 14 Z" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/></g>\n')


def g_sync(s=1.4, light="#5b9be0", dark="#1f4f8f", fill="#3f82cf"):
    """Two arrows chasing each other round a circle (update, try again)."""
    return (f'<g fill="none" stroke-linecap="round">'
            f'<path d="M7 15 A9 9 0 0 1 22.5 9" stroke="{dark}" stroke-width="4.5"/>'
            f'<path d="M7 15 A9 9 0 0 1 22.5 9" stroke="{light}" stroke-width="2.2"/>'
            f'<path d="M25 17 A9 9 0 0 1 9.5 23" stroke="{dark}" stroke-width="4.5"/>'
            f'<path d="M25 17 A9 9 0 0 1 9.5 23" stroke="{light}" stroke-width="2.2"/></g>'
            f'<path d="M19 4 L28 8 L20.5 14 Z" fill="{fill}" stroke="{dark}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>'
            f'<path d="M13 28 L4 24 L11.5 18 Z" fill="{fill}" stroke="{dark}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>\n')


def g_cross(s=1.2, fill=RED, stroke=RED_DARK):
    return (f'<circle cx="16" cy="16" r="13" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(s)}"/>'
            f'<path d="M10.5 10.5 L21.5 21.5 M21.5 10.5 L10.5 21.5" stroke="{WHITE}" stroke-width="3.6" '
            f'stroke-linecap="round"/>\n')


def g_info(s=1.2):
    return (f'<circle cx="16" cy="16" r="13" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="{fmt(s)}"/>'
            f'<circle cx="16" cy="9.6" r="2.2" fill="{WHITE}"/>'
            f'<path d="M13 14 H17 V22.5 H19 M13 22.5 H19" fill="none" stroke="{WHITE}" stroke-width="2.6" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def g_house(s=1.4):
    return (f'<path d="M16 4 L29 16 H25.5 V28 H19 V20 H13 V28 H6.5 V16 H3 Z" fill="{ARROW}" stroke="{ARROW_DARK}" '
            f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>'
            f'<rect x="21.5" y="5.5" width="3.5" height="6" fill="{ARROW}" stroke="{ARROW_DARK}" '
            f'stroke-width="{fmt(s)}"/>'
            f'<path d="M16 6.5 L26.5 16.2" stroke="{ARROW_LIGHT}" stroke-width="1.4" stroke-linecap="round"/>\n')


def g_check(colour=GREEN, dark=GREEN_DARK):
    return (f'<path d="M6 17 L13 24 L27 8" fill="none" stroke="{dark}" stroke-width="6.5" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="M6 17 L13 24 L27 8" fill="none" stroke="{colour}" stroke-width="3.6" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def g_star(cx=16, cy=16.5, r=13, s=1.4, fill="#6fa0f0", stroke="#28489a"):
    return (f'<polygon points="{points(star_points(cx, cy, r, r * 0.45))}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>\n')


def g_wrench(s=1.4):
    """A wrench lying from lower left to upper right (troubleshooting)."""
    return (f'<defs><mask id="jaw"><rect width="32" height="32" fill="#fff"/>'
            f'<path d="M20.6 7.6 L24.4 11.4 L31.5 4.3 L27.7 0.5 Z" fill="#000"/></mask></defs>'
            f'<g mask="url(#jaw)">'
            f'<path d="M6 26 L19 13" stroke="{DARK}" stroke-width="{fmt(6 + 2 * s)}" stroke-linecap="round"/>'
            f'<circle cx="22.5" cy="9.5" r="{fmt(7.5 + s)}" fill="{DARK}"/>'
            f'<path d="M6 26 L19 13" stroke="#c7cdd6" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="22.5" cy="9.5" r="7.5" fill="#c7cdd6"/>'
            f'<path d="M7 23.5 L17.5 13" stroke="{WHITE}" stroke-width="1.4" stroke-linecap="round" opacity="0.8"/>'
            f'</g><circle cx="6.5" cy="25.5" r="1.4" fill="{DARK}"/>\n')


def g_magnifier(cx=13, cy=13, r=8.5, s=1.6, glass=SKY, inner=""):
    a = math.radians(45)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    return (f'<path d="M{fmt(hx)} {fmt(hy)} L{fmt(hx + 8)} {fmt(hy + 8)}" stroke="{DARK}" stroke-width="5" '
            f'stroke-linecap="round"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{glass}" stroke="{DARK}" '
            f'stroke-width="{fmt(s * 1.6)}"/>' + inner +
            f'<path d="M{fmt(cx - r * 0.6)} {fmt(cy - r * 0.25)} A{fmt(r * 0.65)} {fmt(r * 0.65)} 0 0 1 '
            f'{fmt(cx - r * 0.1)} {fmt(cy - r * 0.62)}" fill="none" stroke="{WHITE}" stroke-width="1.8" '
            f'stroke-linecap="round"/>\n')


def g_disk(s=1.4, body="#3d6fd1", dark="#28489a"):
    """A floppy disk, as on the Save As choice."""
    return (f'<path d="M4 4 H24 L28 8 V28 H4 Z" fill="{body}" stroke="{dark}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>'
            f'<rect x="9" y="4" width="13" height="8.5" fill="#c7cdd6" stroke="{dark}" stroke-width="{fmt(s * 0.8)}"/>'
            f'<rect x="17.5" y="5.5" width="3" height="5.5" fill="{dark}"/>'
            f'<rect x="8" y="16.5" width="16" height="11.5" rx="1" fill="{WHITE}" stroke="{dark}" '
            f'stroke-width="{fmt(s * 0.8)}"/>'
            f'<path d="M10.5 20 H21.5 M10.5 23.5 H21.5" stroke="{LINE}" stroke-width="1.4"/>\n')


def g_clock(s=1.4, cx=16, cy=16, r=13):
    ticks = []
    for k in range(12):
        a = math.radians(k * 30)
        r0 = r - (3 if k % 3 == 0 else 1.8)
        ticks.append(f"M{fmt(cx + r0 * math.sin(a))} {fmt(cy - r0 * math.cos(a))} "
                     f"L{fmt(cx + (r - 0.8) * math.sin(a))} {fmt(cy - (r - 0.8) * math.cos(a))}")
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}" stroke="{ARROW_DARK}" stroke-width="{fmt(s * 1.6)}"/>'
            f'<path d="{" ".join(ticks)}" stroke="{SLATE}" stroke-width="1.2"/>'
            f'<path d="M{cx} {cy} V{fmt(cy - r * 0.62)} M{cx} {cy} L{fmt(cx + r * 0.48)} {fmt(cy + r * 0.2)}" '
            f'stroke="{DARK}" stroke-width="2.2" stroke-linecap="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="1.6" fill="{RED}"/>\n')


def g_folder(s=1.2, open_=False):
    if open_:
        return (f'<path d="M3 7 H12 L15 10 H26 V27 H3 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" '
                f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>'
                f'<path d="M3 27 L8 15 H30 L26 27 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" '
                f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>\n')
    return (f'<path d="M3 7 H12 L15 10 H29 V27 H3 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" '
            f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>'
            f'<path d="M3 13 H29 V27 H3 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>\n')


def g_picture(x=3, y=6, w=26, h=20, s=1.4, prefix="pic"):
    """A small framed landscape: sun, hill and sky."""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1.5" fill="#d8ecfb" stroke="{SLATE}" '
            f'stroke-width="{fmt(s)}"/>'
            f'<circle cx="{fmt(x + w * 0.72)}" cy="{fmt(y + h * 0.3)}" r="{fmt(h * 0.14)}" fill="{YELLOW}"/>'
            f'<path d="M{fmt(x + s / 2)} {fmt(y + h - s / 2)} L{fmt(x + w * 0.35)} {fmt(y + h * 0.45)} '
            f'L{fmt(x + w * 0.55)} {fmt(y + h * 0.7)} L{fmt(x + w * 0.7)} {fmt(y + h * 0.55)} '
            f'L{fmt(x + w - s / 2)} {fmt(y + h - s / 2)} Z" fill="{BLUE_MID}"/>'
            f'<path d="M{fmt(x + s / 2)} {fmt(y + h - s / 2 - h * 0.12)} C{fmt(x + w * 0.3)} {fmt(y + h * 0.75)} '
            f'{fmt(x + w * 0.6)} {fmt(y + h * 0.95)} {fmt(x + w - s / 2)} {fmt(y + h * 0.78)} '
            f'V{fmt(y + h - s / 2)} H{fmt(x + s / 2)} Z" fill="{GREEN}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1.5" fill="none" stroke="{SLATE}" '
            f'stroke-width="{fmt(s)}"/>\n')


def g_vector_page(s=1.4):
    """A sheet with a Bezier curve and its nodes: a vector file."""
    return (f'<path d="M6 2.5 H20 L26 8.5 V29.5 H6 Z" fill="{WHITE}" stroke="{SLATE}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>'
            f'<path d="M20 2.5 V8.5 H26" fill="{PAPER}" stroke="{SLATE}" stroke-width="{fmt(s)}" '
            f'stroke-linejoin="round"/>'
            f'<path d="M9.5 25 C11 13 20 24 22.5 12 V26.5 H9.5 Z" fill="{BLUE_PALE}"/>'
            f'<circle cx="12.5" cy="9" r="2.6" fill="{YELLOW}"/>'
            f'<path d="M9.5 25 C11 13 20 24 22.5 12" fill="none" stroke="{BLUE}" stroke-width="2.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M9.5 25 L10.8 16 M22.5 12 L21.5 20" stroke="{SLATE}" stroke-width="0.9"/>'
            f'<rect x="8" y="23.5" width="3" height="3" fill="{WHITE}" stroke="{DARK}" stroke-width="1"/>'
            f'<rect x="21" y="10.5" width="3" height="3" fill="{WHITE}" stroke="{DARK}" stroke-width="1"/>'
            f'<circle cx="10.8" cy="16" r="1.3" fill="{ORANGE}"/><circle cx="21.5" cy="20" r="1.3" fill="{ORANGE}"/>\n')


def g_globe(s=1.4):
    return (f'<circle cx="16" cy="16" r="12.5" fill="{SKY}" stroke="{ARROW_DARK}" stroke-width="{fmt(s * 1.4)}"/>'
            f'<path d="M9 8.5 C12 10 10 13 13 14 C16 15 14 19 17 20 C19 21 18 25 16 28.2 M20 4.5 C19.5 7 22 8 24.5 '
            f'7.2 M23 14 C25 14 26 17 28.4 17.5" fill="none" stroke="{GREEN}" stroke-width="2.6" '
            f'stroke-linecap="round"/>'
            f'<ellipse cx="16" cy="16" rx="5.5" ry="12.5" fill="none" stroke="{ARROW}" stroke-width="0.9"/>'
            f'<path d="M3.5 16 H28.5 M5.5 9.5 H26.5 M5.5 22.5 H26.5" stroke="{ARROW}" stroke-width="0.9"/>\n')


def g_die(s=1.4):
    """A die seen at a slant: three faces with pips."""
    return (f'<path d="M16 3 L28 9 L28 23 L16 29 L4 23 L4 9 Z" fill="{DARK}" stroke="{DARK}" '
            f'stroke-width="{fmt(s * 1.4)}" stroke-linejoin="round"/>'
            f'<path d="M16 3.8 L27.2 9.2 L16 14.8 L4.8 9.2 Z" fill="{WHITE}"/>'
            f'<path d="M4.8 10.4 L15.4 15.8 V28 L4.8 22.6 Z" fill="#e3e7ec"/>'
            f'<path d="M27.2 10.4 L16.6 15.8 V28 L27.2 22.6 Z" fill="#c9d0d9"/>'
            f'<ellipse cx="16" cy="9.2" rx="2" ry="1.2" fill="{RED}"/>'
            f'<g fill="{DARK}"><circle cx="7.6" cy="14.6" r="1.3"/><circle cx="10.1" cy="19.2" r="1.3"/>'
            f'<circle cx="12.6" cy="23.8" r="1.3"/>'
            f'<circle cx="19.6" cy="18.6" r="1.3"/><circle cx="24.4" cy="16.2" r="1.3"/>'
            f'<circle cx="19.6" cy="25.2" r="1.3"/><circle cx="24.4" cy="22.8" r="1.3"/></g>\n')


def g_download(s=1.4):
    return (f'<path d="M4 20 V27.5 H28 V20" fill="none" stroke="{DARK}" stroke-width="3" stroke-linecap="round" '
            f'stroke-linejoin="round"/>'
            f'<path d="M12.5 3 H19.5 V13 H25 L16 23 L7 13 H12.5 Z" fill="{GREEN}" stroke="{GREEN_DARK}" '
            f'stroke-width="{fmt(s)}" stroke-linejoin="round"/>\n')


def g_dots(colour=SLATE):
    return f'<g fill="{colour}"><circle cx="9" cy="16" r="2.4"/><circle cx="16" cy="16" r="2.4"/>' \
           f'<circle cx="23" cy="16" r="2.4"/></g>\n'


def g_sliders(s=1.4):
    """Three slider tracks with their knobs at different places (settings)."""
    out = []
    for x, level in ((8, 0.7), (16, 0.3), (24, 0.55)):
        ky = 27 - level * 22
        out.append(f'<path d="M{x} 4 V28" stroke="{DARK}" stroke-width="2.4" stroke-linecap="round"/>'
                   f'<rect x="{x - 4}" y="{fmt(ky - 2.6)}" width="8" height="5.2" rx="1.6" fill="{WHITE}" '
                   f'stroke="{DARK}" stroke-width="{fmt(s)}"/>')
    return "".join(out) + "\n"


def g_chips(colours, x=3, y=9, w=26, h=14, s=1.2):
    """A row of colour chips: a palette."""
    n = len(colours)
    cw = w / n
    out = [f'<rect x="{fmt(x + k * cw)}" y="{y}" width="{fmt(cw)}" height="{h}" fill="{c}"/>'
           for k, c in enumerate(colours)]
    return ("".join(out) + f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="1" fill="none" stroke="{DARK}" '
            f'stroke-width="{fmt(s)}"/>' +
            "".join(f'<path d="M{fmt(x + k * cw)} {y} V{y + h}" stroke="{DARK}" stroke-width="{fmt(s * 0.6)}"/>'
                    for k in range(1, n)) + "\n")


def g_palette_board(s=1.2, blobs=(RED, YELLOW, GREEN, BLUE_MID, PURPLE)):
    """An artist's palette with blobs of colour."""
    board = ("M16 4 C25 4 30 9 30 15 C30 19 27 20 24.5 19.5 C22 19 20.5 20.5 21.5 23 C22.8 26.3 20 28.5 16 28.5 "
             "C8.5 28.5 2.5 23 2.5 16 C2.5 9 8.5 4 16 4 Z")
    spots = [(9, 11), (15.5, 8.5), (22.5, 10), (7.5, 18.5), (13, 23.5)]
    out = [f'<path d="{board}" fill="{WOOD}" stroke="{PENCIL_DARK}" stroke-width="{fmt(s)}"/>',
           f'<circle cx="25.5" cy="15" r="0" fill="none"/>']
    for (x, y), c in zip(spots, blobs):
        out.append(f'<circle cx="{x}" cy="{y}" r="2.8" fill="{c}" stroke="{DARK}" stroke-width="0.6"/>')
    return "".join(out) + "\n"


def g_plus(cx, cy, r, s=1.0):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{GREEN}" stroke="{GREEN_DARK}" '
            f'stroke-width="{fmt(s)}"/>'
            f'<path d="M{fmt(cx - r * 0.55)} {fmt(cy)} H{fmt(cx + r * 0.55)} M{fmt(cx)} {fmt(cy - r * 0.55)} '
            f'V{fmt(cy + r * 0.55)}" stroke="{WHITE}" stroke-width="{fmt(r * 0.42)}" stroke-linecap="round"/>\n')


def g_minus(cx, cy, r, s=1.0):
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{RED}" stroke="{RED_DARK}" '
            f'stroke-width="{fmt(s)}"/>'
            f'<path d="M{fmt(cx - r * 0.55)} {fmt(cy)} H{fmt(cx + r * 0.55)}" stroke="{WHITE}" '
            f'stroke-width="{fmt(r * 0.42)}" stroke-linecap="round"/>\n')


def g_xbadge(cx, cy, r, s=1.0):
    d = r * 0.42
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{RED}" stroke="{RED_DARK}" '
            f'stroke-width="{fmt(s)}"/>'
            f'<path d="M{fmt(cx - d)} {fmt(cy - d)} L{fmt(cx + d)} {fmt(cy + d)} M{fmt(cx + d)} {fmt(cy - d)} '
            f'L{fmt(cx - d)} {fmt(cy + d)}" stroke="{WHITE}" stroke-width="{fmt(r * 0.38)}" '
            f'stroke-linecap="round"/>\n')


# ---------------------------------------------------------------------------
# Control icons, 32 x 32


DARK_FILL, DARK_LINE, DARK_LIGHT = "#5b6472", "#2c323b", "#9aa3b0"


def undo_dark(mirror):
    what = "Redo" if mirror else "Undo"
    return doc(32, 32, g_curl(mirror, fill=DARK_FILL, stroke=DARK_LINE, light=DARK_LIGHT),
               f"{what} of the editing tools: a curled arrow in dark slate.")


def reset_dark():
    return doc(32, 32, g_circle_arrow(fill=DARK_FILL, stroke=DARK_LINE, light=DARK_LIGHT),
               "Revert of the editing tools: an arrow going round back to the start, in dark slate.")


def reset_everything():
    body = (g_circle_arrow(fill=ORANGE, stroke="#9a4a12", light="#f7b27a") +
            place(g_sliders(s=2.2), 10, 10, 12 / 32))
    return doc(32, 32, body, "Restore every default setting: an arrow going round a set of sliders.")


def clock():
    return doc(32, 32, g_clock(), "A clock: recently used.")


def dice():
    return doc(32, 32, g_die(), "A die: a random choice.")


def download():
    return doc(32, 32, g_download(), "Download: an arrow down into a tray.")


def check_for_update():
    badge = (f'<circle cx="23" cy="23" r="8.5" fill="{WHITE}" stroke="{GREEN_DARK}" stroke-width="1.2"/>' +
             place(g_sync(light="#7ad98d", dark=GREEN_DARK, fill=GREEN, s=2), 15.5, 15.5, 15 / 32))
    return doc(32, 32, place(g_globe(), 0, 0, 0.84) + badge,
               "Check for an update: a globe with two arrows going round.")


def flag_un():
    body = (f'<rect x="2" y="6" width="28" height="20" fill="#5b92e5"/>'
            f'<g fill="none" stroke="{WHITE}" stroke-width="1.1">'
            f'<circle cx="16" cy="16" r="6"/><ellipse cx="16" cy="16" rx="2.6" ry="6"/>'
            f'<path d="M10 16 H22 M11 13 H21 M11 19 H21"/>'
            f'<path d="M8.8 12 C8 16 9.5 21 14 23.2 M23.2 12 C24 16 22.5 21 18 23.2" stroke-width="1.4"/></g>'
            f'<rect x="2.5" y="6.5" width="27" height="19" fill="none" stroke="#5a5a5a" stroke-width="1" '
            f'stroke-opacity="0.6"/>\n')
    return doc(32, 32, body, "A neutral flag: a pale blue field with a white globe in a wreath.")


def lumetra():
    mark = (f'<rect x="3" y="3" width="42" height="42" rx="9" fill="#2d4f86"/>'
            f'<g fill="#7fa6df"><rect x="9" y="9" width="6" height="6"/><rect x="9" y="16" width="6" height="6"/>'
            f'<rect x="9" y="23" width="6" height="6"/><rect x="9" y="30" width="6" height="6"/></g>'
            f'<path d="M12 39 C22 39 28 37 38 26" fill="none" stroke="#ffd166" stroke-width="4" '
            f'stroke-linecap="round"/>'
            f'<circle cx="38" cy="26" r="3.2" fill="{WHITE}"/>')
    text = (f'<text x="54" y="33" font-family="DejaVu Sans, Verdana, sans-serif" font-size="22" '
            f'font-weight="bold" fill="#2d4f86">Lumetra</text>')
    return doc(176, 48, mark + text + "\n", "The maker's mark: pixels turning into a curve, and the name.")


# ---------------------------------------------------------------------------
# Button faces


def face_picture(size, glyph, comment, top="#f5f5f5", bottom="#c8c8c8", border=BORDER, glyph_size=None,
                 disabled=False):
    defs, body = face(size, glyph, top=top, bottom=bottom, border=border, glyph_size=glyph_size)
    text = doc(size, size, body, comment, defs)
    return greyed(text) if disabled else text


def control_face(glyph, comment, **kw):
    return face_picture(32, glyph, comment, **kw)


def cancelling_button():
    # The stop sign without its cross: three dots show the wait.
    glyph = (f'<circle cx="16" cy="16" r="13" fill="{RED}" stroke="{RED_DARK}" stroke-width="1.2"/>' +
             g_dots(WHITE))
    return control_face(glyph, "Cancelling (switched off while the task stops): the stop sign greyed, with "
                               "three dots.", disabled=True)


def revert_button():
    glyph = g_curl() + f'<rect x="0.5" y="2" width="2.6" height="14" rx="1" fill="{ARROW}" stroke="{ARROW_DARK}" ' \
                       f'stroke-width="1"/>'
    return control_face(glyph, "Revert: an arrow curling back to where it started.")


def mark_face(kind):
    tops = {"selected": ("#f5f5f5", "#cfffcf"), "recommended": ("#c9ddff", "#c8c8c8"),
            "both": ("#c9ddff", "#cfffcf")}
    top, bottom = tops[kind]
    if kind == "selected":
        glyph, what = g_check(), "Selected: a check mark on the green of a selected choice."
    elif kind == "recommended":
        glyph, what = g_star(), "Recommended: a star on the blue of a recommended choice."
    else:
        glyph = place(g_star(), 0, 0, 0.68) + place(g_check(), 10, 10, 0.68)
        what = "Selected and recommended: a star and a check mark on blue turning green."
    return face_picture(32, glyph, what, top=top, bottom=bottom)


# ---------------------------------------------------------------------------
# The image view: navigation and layer pictures, panels


def zoom_face(glyph, comment):
    return face_picture(19, glyph, comment, glyph_size=15)


def g_fit():
    return (f'<g fill="none" stroke="{DARK}" stroke-width="3.2" stroke-linecap="square">'
            f'<path d="M4 12 V4 H12 M20 4 H28 V12 M28 20 V28 H20 M12 28 H4 V20"/></g>'
            f'<rect x="11" y="11" width="10" height="10" fill="{DARK}"/>\n')


def g_home_small():
    return (f'<path d="M16 4 L29 16 H25 V28 H19 V20 H13 V28 H7 V16 H3 Z" fill="{DARK}" stroke="{DARK}" '
            f'stroke-width="1.4" stroke-linejoin="round"/>\n')


def layer_icon(kind):
    """16 x 16 pictures of the three layers: the bitmap, its segments, the vector fills."""
    if kind == "bitmap":
        rows = ["aaaaaaab", "aaaaabbb", "aaaaaaaa", "caaccaaa", "cccccdaa", "cccccddd", "eccccddd", "eeeeeeee"]
        cols = {"a": "#a9cdf2", "b": "#f0c64a", "c": "#6f9bd6", "d": "#4e9a53", "e": "#3d7d43"}
        body = (f'<rect x="0.5" y="0.5" width="15" height="15" rx="1.5" fill="{DARK}"/>' +
                f'<g shape-rendering="crispEdges">' + pixels(1.5, 1.5, 13 / 8, rows, cols) + "</g>")
        return doc(16, 16, body, "Bitmap layer: the picture's pixels.")
    if kind == "segmentation":
        body = (f'<rect x="1" y="1" width="14" height="14" fill="#a9cdf2"/>'
                f'<path d="M1 9 L6 5 L9 8 L15 4 V15 H1 Z" fill="#6f9bd6"/>'
                f'<path d="M1 12 C5 10 10 13 15 11 V15 H1 Z" fill="#4e9a53"/>'
                f'<circle cx="11.5" cy="4" r="2" fill="#f0c64a"/>'
                f'<g fill="none" stroke="{DARK}" stroke-width="0.8" stroke-linejoin="round">'
                f'<path d="M1 9 L6 5 L9 8 L15 4 M1 12 C5 10 10 13 15 11"/><circle cx="11.5" cy="4" r="2"/></g>'
                f'<rect x="1" y="1" width="14" height="14" fill="none" stroke="{DARK}" stroke-width="1.2"/>\n')
        return doc(16, 16, body, "Segments layer: regions of one colour each, with their borders.")
    body = (f'<path d="M2.5 13.5 C2 7 6 2.5 10 3 C14 3.5 14.5 8 12 10 C10 12 9 14 2.5 13.5 Z" fill="{BLUE_MID}" '
            f'stroke="{ARROW_DARK}" stroke-width="1.1"/>'
            f'<path d="M10 3 L14.2 5.2" stroke="{SLATE}" stroke-width="0.7"/>'
            f'<rect x="1.3" y="12.3" width="2.4" height="2.4" fill="{WHITE}" stroke="{DARK}" stroke-width="0.8"/>'
            f'<rect x="8.8" y="1.8" width="2.4" height="2.4" fill="{WHITE}" stroke="{DARK}" stroke-width="0.8"/>'
            f'<circle cx="14.2" cy="5.2" r="1.1" fill="{ORANGE}"/>\n')
    return doc(16, 16, body, "Vector layer: a filled curved shape with its nodes.")


def flip_icon(direction, arrows, vector=False):
    """22 x 22: two stacked layers and an arrow that brings the other one up or down."""
    top_fill = "#cfe0fa" if not vector else WHITE
    lower = (f'<path d="M1.5 14.5 L8.5 11 L16 14.5 L9 18 Z" fill="#9fb4d3" stroke="{DARK}" stroke-width="1" '
             f'stroke-linejoin="round"/>')
    upper = (f'<path d="M1.5 9.5 L8.5 6 L16 9.5 L9 13 Z" fill="{top_fill}" stroke="{DARK}" stroke-width="1" '
             f'stroke-linejoin="round"/>')
    if vector:
        upper += (f'<path d="M4.5 10 C6.5 7 9.5 11.5 12.5 8.5" fill="none" stroke="{BLUE}" stroke-width="1.2"/>'
                  f'<rect x="3.7" y="9.2" width="1.6" height="1.6" fill="{WHITE}" stroke="{DARK}" stroke-width="0.6"/>'
                  f'<rect x="11.7" y="7.7" width="1.6" height="1.6" fill="{WHITE}" stroke="{DARK}" '
                  f'stroke-width="0.6"/>')
    else:
        upper += (f'<g fill="#6f9bd6"><rect x="6" y="8" width="2" height="1.4"/><rect x="9" y="9.4" width="2" '
                  f'height="1.4"/><rect x="8" y="7" width="2" height="1.4"/></g>')
    heads = []
    ys = {0: [0], 1: [2], 2: [-1, 4]}[arrows]
    for dy in ys:
        if direction == "up":
            heads.append(f"M15.5 {fmt(9 + dy)} L18.5 {fmt(5.5 + dy)} L21.5 {fmt(9 + dy)}")
        else:
            heads.append(f"M15.5 {fmt(13 + dy)} L18.5 {fmt(16.5 + dy)} L21.5 {fmt(13 + dy)}")
    shaft = (f'<path d="M18.5 5 V17.5" stroke="{GREEN_DARK}" stroke-width="1.6" stroke-linecap="round"/>'
             if arrows == 0 else "")
    body = (lower + upper + shaft +
            f'<path d="{" ".join(heads)}" fill="none" stroke="{GREEN_DARK}" stroke-width="1.8" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    word = {0: "an arrow", 1: "a single chevron", 2: "a double chevron"}[arrows]
    what = "vector result" if vector else "layer"
    return doc(22, 22, body, f"Flip {direction} to the next {what}: two stacked layers and {word} {direction}.")


def panel(w, h, comment, cells=None, rules=(), groove=False):
    """A floating tool bar's background: a light, slightly see-through rounded panel."""
    defs = vgrad("panel", "#fbfbfb", "#d9d9d9")
    body = [f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="5" fill="url(#panel)" fill-opacity="0.92" '
            f'stroke="{BORDER}" stroke-width="1"/>',
            f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="4" fill="none" stroke="{WHITE}" '
            f'stroke-width="1" opacity="0.8"/>']
    if cells:
        n, size, gap, margin = cells
        for j in range(n):
            for i in range(n):
                body.append(f'<rect x="{fmt(margin + i * (size + gap) + 0.5)}" y="{fmt(margin + j * (size + gap) + 0.5)}" '
                            f'width="{size - 1}" height="{size - 1}" rx="3" fill="#ffffff" fill-opacity="0.35" '
                            f'stroke="#b0b0b0" stroke-width="1"/>')
    for y in rules:
        body.append(f'<path d="M6 {y}.5 H{w - 6}" stroke="#b0b0b0" stroke-width="1"/>'
                    f'<path d="M6 {y + 1}.5 H{w - 6}" stroke="{WHITE}" stroke-width="1"/>')
    if groove:
        body.append(f'<rect x="{fmt(w / 2 - 1.5)}" y="10" width="3" height="{h - 20}" rx="1.5" fill="#bdbdbd" '
                    f'stroke="#999999" stroke-width="1"/>')
    return doc(w, h, "\n".join(body) + "\n", comment, defs)


def color_picker_view():
    """The colour picker of the editing tools: reference and sample swatches over the checker."""
    body = (f'<rect x="0.5" y="0.5" width="81" height="46" rx="3" fill="{WHITE}" stroke="{BORDER}"/>'
            + checker_cells(1, 1, 80, 45, 8) +
            f'<rect x="1" y="1" width="40" height="45" fill="{BLUE_MID}"/>'
            f'<rect x="41" y="1" width="40" height="45" fill="{BLUE_MID}" fill-opacity="0.55"/>'
            f'<path d="M41 1 V46" stroke="{WHITE}" stroke-width="1"/>'
            f'<rect x="0.5" y="0.5" width="81" height="46" rx="3" fill="none" stroke="{BORDER}"/>\n')
    return doc(82, 47, body, "The editing tools' colour picker: the reference colour beside the sample under "
                             "the cursor, over the checker pattern.")


# ---------------------------------------------------------------------------
# Side-bar widget icons: 18 x 18 (16 x 16 for the palette list's markers)


def small(glyph, comment, size=18, scale=None):
    """A 32-unit glyph shown as an 18 x 18 icon."""
    k = scale or size / 32
    return doc(size, size, place(glyph, (size - 32 * k) / 2, (size - 32 * k) / 2, k), comment)


def marker(kind):
    if kind == "best":
        body = (f'<path d="M1.5 3 L7.5 8 L1.5 13 Z M8 3 L14 8 L8 13 Z" fill="{BLUE}" stroke="{BLUE_DARK}" '
                f'stroke-width="1" stroke-linejoin="round"/>\n')
        return doc(16, 16, body, "Marker of the best-scored palettes: a double arrow.")
    body = (f'<path d="M4 3 L12.5 8 L4 13 Z" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1" '
            f'stroke-linejoin="round"/>\n')
    return doc(16, 16, body, "Marker of palettes scored close to the best: a single arrow.")


def round_play(double):
    if double:
        glyph = (f'<path d="M4 5.5 L8 8 L4 10.5 Z M8 5.5 L12 8 L8 10.5 Z" fill="{WHITE}" stroke="{WHITE}" '
                 f'stroke-width="0.8" stroke-linejoin="round"/>')
        what = "Run the settings to the end: a round button with a double arrow."
    else:
        glyph = (f'<path d="M6 4.8 L11.2 8 L6 11.2 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="0.8" '
                 f'stroke-linejoin="round"/>')
        what = "Run the settings: a round button with an arrow."
    defs = vgrad("ball", "#7fb0f0", BLUE)
    body = (f'<circle cx="8" cy="8" r="7" fill="url(#ball)" stroke="{BLUE_DARK}" stroke-width="1"/>' + glyph + "\n")
    return doc(16, 16, body, what, defs)


def swatch_icon(badge, comment):
    body = (checker_cells(2, 2, 12, 12, 3) +
            f'<rect x="2" y="2" width="12" height="12" rx="1" fill="{BLUE_MID}" fill-opacity="0.85"/>'
            f'<path d="M2 14 L14 2 V14 Z" fill="{TEAL}"/>'
            f'<rect x="2" y="2" width="12" height="12" rx="1" fill="none" stroke="{DARK}" stroke-width="1"/>' + badge)
    return doc(18, 18, body + "\n", comment)


def palette_picker(alt):
    if alt:
        body = (place(g_palette_board(s=1.8), 0, 0, 15 / 32) +
                place(dropper_glyph(o=1.6, liquid=RED), 4.5, 6.5, 0.55))
        return doc(18, 18, body, "Pick colours from the image: a palette and an eye-dropper.")
    return small(g_palette_board(s=1.8), "Choose a colour: an artist's palette.")


def scale_to_window():
    body = (f'<rect x="4.5" y="5.5" width="9" height="7" rx="0.8" fill="#d8ecfb" stroke="{SLATE}" '
            f'stroke-width="1"/>'
            f'<path d="M5 12 L8 8.5 L10 10.5 L13 12 Z" fill="{BLUE_MID}"/>'
            f'<g fill="none" stroke="{DARK}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="M1.5 5 V1.5 H5 M13 1.5 H16.5 V5 M16.5 13 V16.5 H13 M5 16.5 H1.5 V13"/></g>\n')
    return doc(18, 18, body, "Fit to the view: a picture with the corners of the space it grows to.")


def vectorgfx(disabled=False):
    body = (f'<rect x="0" y="0" width="64" height="78" fill="{WHITE}" fill-opacity="0"/>' +
            place(g_vector_page(s=1.1), 4, 2, 1.7))
    text = doc(64, 78, body, "Drag me: a vector file, drawn in the top 56 pixels above the label's text" +
               (" (switched off)." if disabled else "."))
    return greyed(text) if disabled else text


def vectorgfx_icon():
    return doc(48, 48, place(g_vector_page(s=1.2), 0, 0, 1.5), "The picture dragged with the result: a vector file.")


def box_icon(symbol, opened, comment):
    """A collapsible box's picture: its symbol, and a small badge with the box's arrow
    (right while the box is closed, down while it is open)."""
    tri = ("M-1.6 -2.6 L2.4 0 L-1.6 2.6 Z" if not opened else "M-2.6 -1.6 L2.6 -1.6 L0 2.4 Z")
    badge = (f'<circle cx="13.5" cy="13.5" r="4.2" fill="{WHITE}" stroke="{BLUE_DARK}" stroke-width="0.9"/>'
             f'<path d="{tri}" fill="{BLUE}" transform="translate(13.5 13.5)"/>')
    return doc(18, 18, place(symbol, 0, 0, 15 / 32) + badge + "\n",
               comment + (" (box open)." if opened else "."))


def g_pictures_stack():
    return (g_picture(x=8, y=3, w=22, h=17, s=1.8) + g_picture(x=2, y=10, w=22, h=17, s=1.8))


def g_disk_sliders(s=1.8):
    return (g_disk(s=s) +
            f'<rect x="8" y="16.5" width="16" height="11.5" rx="1" fill="{WHITE}" stroke="#28489a" '
            f'stroke-width="{fmt(s * 0.8)}"/>'
            f'<path d="M10.5 20 H21.5 M10.5 24.5 H21.5" stroke="{SLATE}" stroke-width="1.2"/>'
            f'<rect x="12" y="18.3" width="3" height="3.4" rx="0.8" fill="{DARK}"/>'
            f'<rect x="17" y="22.8" width="3" height="3.4" rx="0.8" fill="{DARK}"/>\n')


def browse_mru():
    body = (place(g_folder(s=1.8), 0, 0, 15 / 32) +
            f'<circle cx="13" cy="12.5" r="4.8" fill="{WHITE}" stroke="{ARROW_DARK}" stroke-width="1"/>'
            f'<path d="M13 12.5 V9.8 M13 12.5 L15 13.5" stroke="{DARK}" stroke-width="1.1" stroke-linecap="round"/>\n')
    return doc(18, 18, body, "Recently used folders: a folder and a clock.")


def fileopen():
    body = (f'<path d="M5.5 1.5 H12 L14.5 4 V11 H5.5 Z" fill="{WHITE}" stroke="{SLATE}" stroke-width="1" '
            f'stroke-linejoin="round"/>'
            f'<path d="M7.5 4.5 H11 M7.5 6.5 H12.5 M7.5 8.5 H12.5" stroke="{LINE}" stroke-width="1"/>'
            f'<path d="M1.5 6 H5 L6 7 H14.5 V16 H1.5 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" stroke-width="1" '
            f'stroke-linejoin="round" fill-opacity="0"/>'
            f'<path d="M1.5 16 L4 10 H16.5 L14.5 16 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" stroke-width="1" '
            f'stroke-linejoin="round"/>'
            f'<path d="M1.5 16 V6 H5 L6 7 H5.5" fill="none" stroke="{FOLDER_DARK}" stroke-width="1" '
            f'stroke-linejoin="round"/>\n')
    return doc(18, 18, body, "Open a file: a sheet in an open folder.")


def filesaveas():
    body = place(g_disk(s=1.8), 0, 0, 15 / 32) + place(pencil_glyph(o=1.6, tip=(0, 32)), 7, -6, 0.5)
    return doc(18, 18, body, "Save under a new name: a disk and a pencil.")


def open_in_explorer():
    body = (place(g_folder(s=1.8), 0, 0, 15 / 32) +
            place(g_magnifier(cx=12, cy=12, r=7, s=1.2), 7, 7, 0.36))
    return doc(18, 18, body, "Show the folder: a folder and a magnifying glass.")


def flatten_custom_color():
    body = (f'<defs><clipPath id="half"><path d="M2 2 H16 L2 16 Z"/></clipPath></defs>' +
            checker_cells(2, 2, 14, 14, 3.5) +
            f'<rect x="2" y="2" width="14" height="14" fill="{ORANGE}" clip-path="url(#half)"/>'
            f'<rect x="2" y="2" width="14" height="14" rx="1.5" fill="none" stroke="{DARK}" stroke-width="1"/>\n')
    return doc(18, 18, body, "A custom flatten colour: a swatch of the colour that covers the transparent parts.")


def g_formats():
    pages = []
    for k, (dx, band) in enumerate(((0, ORANGE), (7, GREEN), (14, BLUE))):
        x = 2 + dx
        y = 2 + k * 3
        pages.append(f'<path d="M{x} {y} H{x + 11} L{x + 15} {y + 4} V{y + 22} H{x} Z" fill="{WHITE}" '
                     f'stroke="{SLATE}" stroke-width="1.8" stroke-linejoin="round"/>'
                     f'<rect x="{x + 2}" y="{y + 13}" width="11" height="5" fill="{band}"/>')
    return "".join(pages) + "\n"


def g_palette_rows(plus=None, minus=False, select=False):
    out = g_chips([RED, YELLOW, GREEN, BLUE_MID], x=2, y=6, w=24, h=9, s=1.8)
    out += g_chips([TEAL, PURPLE, ORANGE], x=2, y=17, w=18, h=9, s=1.8)
    if plus:
        out += g_plus(25, 23, 7, s=1.4)
    if minus:
        out += g_minus(25, 23, 7, s=1.4)
    if select:
        out += (f'<path d="M19 22 L23.5 27 L31 17" fill="none" stroke="{GREEN_DARK}" stroke-width="5" '
                f'stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="M19 22 L23.5 27 L31 17" fill="none" stroke="{GREEN}" stroke-width="2.6" '
                f'stroke-linecap="round" stroke-linejoin="round"/>')
    return out + "\n"


def side_face(glyph, comment):
    return face_picture(22, glyph, comment, glyph_size=17)


def view_panes(count):
    body = [f'<rect x="1.5" y="2.5" width="15" height="13" rx="1" fill="{WHITE}" stroke="#555555" stroke-width="1"/>',
            f'<path d="M1.5 5.5 H16.5" stroke="#555555" stroke-width="1"/>']
    if count == 1:
        body.append(f'<path d="M4 8.5 H14 M4 10.5 H14 M4 12.5 H11" stroke="#555555" stroke-width="1"/>')
        what = "One pane: a single page shown."
    else:
        body.append(f'<path d="M9 5.5 V15.5" stroke="#555555" stroke-width="1"/>'
                    f'<path d="M3.5 8.5 H7.5 M3.5 10.5 H7.5 M3.5 12.5 H6.5 M10.5 8.5 H14.5 M10.5 10.5 H14.5 '
                    f'M10.5 12.5 H13.5" stroke="#555555" stroke-width="1"/>')
        what = "Two panes: two pages side by side."
    return doc(18, 18, "".join(body) + "\n", what)


def palette_list_widget():
    out = [f'<rect x="0.5" y="0.5" width="63" height="47" rx="3" fill="{WHITE}" stroke="{BORDER}"/>']
    colours = [DARK, WHITE, BLUE_MID, YELLOW, TEAL, RED, GREEN, PURPLE]
    for row in range(4):
        y = 5 + row * 10
        if row == 2:
            out.append(f'<rect x="12" y="{y - 1.5}" width="49" height="10" fill="none" stroke="#c8c8e1" '
                       f'stroke-width="2"/>')
        for k in range(row + 2):
            out.append(f'<rect x="{14 + k * 7}" y="{y}" width="6" height="7" fill="{colours[k]}" stroke="{DARK}" '
                       f'stroke-width="0.6"/>')
    out.append(f'<path d="M3 25 L6 28.5 L3 32 Z M6.5 25 L9.5 28.5 L6.5 32 Z" fill="{BLUE}"/>')
    out.append(f'<path d="M4.5 35 L8.5 38.5 L4.5 42 Z" fill="{BLUE}"/>')
    return doc(64, 48, "".join(out) + "\n", "The quick palettes list: palettes of growing size, the chosen one "
                                            "framed, the best ones marked.")


def palette_widget():
    out = [f'<rect x="0.5" y="0.5" width="63" height="47" rx="3" fill="{WHITE}" stroke="{BORDER}"/>']
    colours = [DARK, WHITE, BLUE_MID, YELLOW, TEAL, RED, GREEN, PURPLE, ORANGE, "#8fb6f5", "#f7a6c4",
               "#2b8a43", "#c98f0f", "#28489a", "#62d0c9", "#e0564b"]
    for k, c in enumerate(colours):
        col, row = k % 6, k // 6
        x, y = 4 + col * 10, 4 + row * 10
        out.append(f'<rect x="{x}" y="{y}" width="8" height="8" fill="{c}" stroke="{DARK}" stroke-width="0.6"/>')
    out.append(f'<rect x="22.5" y="12.5" width="11" height="11" fill="none" stroke="#9696e1" stroke-width="1.6"/>')
    out.append(f'<rect x="4" y="36" width="17" height="8" fill="{BLUE_MID}"/>'
               f'<rect x="21" y="36" width="17" height="8" fill="{TEAL}"/>'
               f'<rect x="4" y="36" width="34" height="8" fill="none" stroke="{DARK}" stroke-width="0.6"/>')
    return doc(64, 48, "".join(out) + "\n", "The palette editor: a grid of colour cells, one selected, and the "
                                            "colour picker below.")


# ---------------------------------------------------------------------------
# Check boxes, radio buttons, scroll bar and slider parts in a light, rounded look


MAC_LOOKS = {
    # state: (top, bottom, border, mark)
    "unchecked_nopress": ("#ffffff", "#e4e7eb", "#8d96a3", None),
    "unchecked_press": ("#d9dde3", "#bfc5ce", "#6f7882", None),
    "unchecked_disabled": ("#f7f7f7", "#efefef", "#c9cdd2", None),
    "checked_nopress": ("#8ab8f5", "#3d78d6", "#2d5ea8", WHITE),
    "checked_press": ("#5f97e0", "#285fb5", "#1d4688", WHITE),
    "checked_disabled": ("#f2f2f2", "#e4e4e4", "#c9cdd2", "#b0b5bc"),
}


def mac_toggle(kind, state):
    top, bottom, border, mark = MAC_LOOKS[state]
    defs = vgrad("fill", top, bottom)
    if kind == "check":
        box = (f'<rect x="1.5" y="1.5" width="13" height="13" rx="3.5" fill="url(#fill)" stroke="{border}" '
               f'stroke-width="1"/>'
               f'<path d="M3.5 3 H12.5" stroke="{WHITE}" stroke-width="1" opacity="0.7" stroke-linecap="round"/>')
        if mark:
            box += (f'<path d="M4.5 8.2 L7 10.8 L11.8 5.2" fill="none" stroke="{mark}" stroke-width="2" '
                    f'stroke-linecap="round" stroke-linejoin="round"/>')
        what = "Check box"
    else:
        box = f'<circle cx="8" cy="8" r="6.5" fill="url(#fill)" stroke="{border}" stroke-width="1"/>'
        if mark:
            box += f'<circle cx="8" cy="8" r="2.6" fill="{mark}"/>'
        what = "Radio button"
    checked = "checked" if state.startswith("checked") else "not checked"
    how = {"nopress": "at rest", "press": "pressed", "disabled": "switched off"}[state.split("_")[1]]
    return doc(16, 16, box + "\n", f"{what}, {checked}, {how}.", defs)


def mac_scroll_button(direction, pressed):
    top, bottom = ("#d0d5dc", "#b9c0c9") if pressed else ("#fbfbfc", "#e1e4e8")
    defs = hgrad("fill", top, bottom)
    if direction == "up":
        shape = "M0.5 14.5 V6 A5.5 5.5 0 0 1 6 0.5 H9 A5.5 5.5 0 0 1 14.5 6 V14.5 Z"
        tri = "M4.5 9.5 L7.5 5.5 L10.5 9.5 Z"
    else:
        shape = "M0.5 0.5 H14.5 V9 A5.5 5.5 0 0 1 9 14.5 H6 A5.5 5.5 0 0 1 0.5 9 Z"
        tri = "M4.5 5.5 L7.5 9.5 L10.5 5.5 Z"
    body = (f'<path d="{shape}" fill="url(#fill)" stroke="#a3abb5" stroke-width="1"/>'
            f'<path d="{tri}" fill="{DARK if pressed else "#5b6472"}"/>\n')
    return doc(15, 15, body, f"Scroll bar button {direction}, {'pressed' if pressed else 'at rest'}.", defs)


def mac_groove(part):
    defs = hgrad("track", "#e3e6ea", "#f4f5f7", "#eceef1")
    if part == "top":
        shape = "M0.5 8 V6 A5.5 5.5 0 0 1 6 0.5 H9 A5.5 5.5 0 0 1 14.5 6 V8"
        fill = "M0.5 8 V6 A5.5 5.5 0 0 1 6 0.5 H9 A5.5 5.5 0 0 1 14.5 6 V8 Z"
    elif part == "bottom":
        shape = "M0.5 0 V2 A5.5 5.5 0 0 0 6 7.5 H9 A5.5 5.5 0 0 0 14.5 2 V0"
        fill = "M0.5 0 V2 A5.5 5.5 0 0 0 6 7.5 H9 A5.5 5.5 0 0 0 14.5 2 V0 Z"
    else:
        shape = "M0.5 0 V8 M14.5 0 V8"
        fill = "M0.5 0 H14.5 V8 H0.5 Z"
    body = (f'<path d="{fill}" fill="url(#track)"/>'
            f'<path d="{shape}" fill="none" stroke="#b9c0c9" stroke-width="1"/>\n')
    where = {"top": "top end", "middle": "middle (repeated)", "bottom": "bottom end"}[part]
    return doc(15, 8, body, f"Scroll bar track, {where}.", defs)


def mac_scroll_handle():
    defs = hgrad("thumb", "#c3cbd6", "#97a3b3", "#aeb8c6")
    body = (f'<rect x="2" y="1" width="11" height="30" rx="5.5" fill="url(#thumb)" stroke="#7a8594" '
            f'stroke-width="1"/>'
            f'<path d="M5 13 H10 M5 16 H10 M5 19 H10" stroke="#eef1f5" stroke-width="1"/>'
            f'<path d="M5 14 H10 M5 17 H10 M5 20 H10" stroke="#7a8594" stroke-width="0.6" opacity="0.7"/>\n')
    return doc(15, 32, body, "Scroll bar handle: a rounded bar with a grip.", defs)


def mac_slider_handle(pressed):
    defs = (f'<radialGradient id="knob" cx="0.4" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="{"#e3eefc" if pressed else "#ffffff"}"/>'
            f'<stop offset="1" stop-color="{"#8ab0e4" if pressed else "#c8ced6"}"/></radialGradient>\n')
    body = (f'<circle cx="9" cy="9.5" r="7.5" fill="#000000" opacity="0.12"/>'
            f'<circle cx="9" cy="9" r="7.5" fill="url(#knob)" stroke="{"#3d6fd1" if pressed else "#8d96a3"}" '
            f'stroke-width="1"/>\n')
    return doc(18, 18, body, f"Slider handle, {'pressed' if pressed else 'at rest'}: a round knob.", defs)


# ---------------------------------------------------------------------------
# Small pieces


def bullet():
    defs = (f'<radialGradient id="dot" cx="0.35" cy="0.3" r="0.8"><stop offset="0" stop-color="#a9c5f5"/>'
            f'<stop offset="1" stop-color="{BLUE}"/></radialGradient>\n')
    return doc(10, 10, f'<circle cx="5" cy="5" r="4" fill="url(#dot)" stroke="{BLUE_DARK}" stroke-width="0.8"/>\n',
               "A list bullet: a small blue ball.", defs)


def corner():
    defs = vgrad("box", "#f0f0f0", "#e2e2e2")
    body = (f'<path d="M16 0.5 H10.5 A10 10 0 0 0 0.5 10.5 V16 H16 Z" fill="url(#box)"/>'
            f'<path d="M16 0.5 H10.5 A10 10 0 0 0 0.5 10.5 V16" fill="none" stroke="{BORDER}" stroke-width="1"/>\n')
    return doc(16, 16, body, "The top-left corner of a side-bar box: a rounded border over the box's grey.", defs)


def clipboard_no_image():
    body = (f'<rect x="37" y="3" width="24" height="30" rx="3" fill="{PAPER}" stroke="{SLATE}" stroke-width="2"/>'
            f'<rect x="43" y="1" width="12" height="6" rx="2" fill="{LINE}"/>'
            f'<circle cx="49" cy="20" r="6.5" fill="none" stroke="{LINE}" stroke-width="2"/>'
            f'<path d="M44.4 24.6 L53.6 15.4" stroke="{LINE}" stroke-width="2"/>\n')
    return doc(98, 62, body, "Paste choice while the clipboard holds no image: an empty clipboard, room for the "
                             "note below it.")


def drag_result():
    body = (place(g_vector_page(s=1.2), 0, 4, 1.2) +
            f'<path d="M30 26 C36 20 40 20 44 22" fill="none" stroke="{GREEN_DARK}" stroke-width="4.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M30 26 C36 20 40 20 44 22" fill="none" stroke="{GREEN}" stroke-width="2" '
            f'stroke-linecap="round"/>' + arrow_head(47, 24, 30, 6.5, GREEN, GREEN_DARK, 1) +
            place(hand_glyph(o=1.6, gripping=True), 24, 26, 0.62))
    return doc(48, 48, body, "Drag the result out: a vector file carried away by a hand.")


def drag_and_drop_help_icon():
    body = (f'<rect x="9.5" y="12.5" width="21" height="17" rx="2" fill="{WHITE}" stroke="{SLATE}" '
            f'stroke-width="1.4" stroke-dasharray="3 2"/>' +
            place(g_picture(s=2), 1, 1, 0.45) +
            f'<path d="M10 13 L17 20" stroke="{GREEN_DARK}" stroke-width="2" stroke-linecap="round"/>' +
            arrow_head(19.5, 22.5, 45, 5, GREEN, GREEN_DARK, 1) +
            f'<circle cx="25.5" cy="7" r="6" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1"/>'
            f'<path d="M23.3 5.6 C23.3 3 27.7 3 27.7 5.4 C27.7 7 25.5 7.1 25.5 8.6" fill="none" stroke="{WHITE}" '
            f'stroke-width="1.6" stroke-linecap="round"/><circle cx="25.5" cy="10.6" r="0.9" fill="{WHITE}"/>\n')
    return doc(32, 32, body, "How drag and drop works: a picture dropped into the window, and a question mark.")


# ---------------------------------------------------------------------------
# Illustrations, 48 x 48: the troubleshooting items and the advanced settings.
# Each sits on a small white card.

D_BLUE = "#2f5fb3"       # the dark region of the demonstrations
L_BLUE = "#8fb3ea"       # the blended rim between it and white


def card(body, comment, defs=""):
    clip = '<clipPath id="card"><rect x="1" y="1" width="46" height="46" rx="5"/></clipPath>\n'
    return doc(48, 48,
               f'<rect x="1" y="1" width="46" height="46" rx="5" fill="{WHITE}"/>\n'
               f'<g clip-path="url(#card)">\n{body}</g>\n'
               f'<rect x="1" y="1" width="46" height="46" rx="5" fill="none" stroke="{SLATE}" stroke-width="1.4"/>\n',
               comment, clip + defs)


def edge_cells(x0, y0, cell, n, blend, noise=0.0, seed=1, slope=0.55, offset=1.2):
    """An n x n grid of pixels across a straight edge: dark blue below the line,
    white above; blend: rim pixels take their share of each colour."""
    rng = random.Random(seed)
    out = []
    for j in range(n):
        for i in range(n):
            cover = 0.0
            for si in range(4):
                for sj in range(4):
                    x, y = i + (si + 0.5) / 4, j + (sj + 0.5) / 4
                    cover += 1 if y > slope * x + offset else 0
            cover /= 16
            if not blend:
                cover = 1.0 if cover >= 0.5 else 0.0
            colour = mix(WHITE, D_BLUE, cover)
            if noise and 0 < cover < 1 or (noise and rng.random() < noise * 0.15):
                colour = mix(colour, rng.choice([RED, YELLOW, GREEN, WHITE]), rng.uniform(0.1, noise))
            out.append(f'<rect x="{fmt(x0 + i * cell)}" y="{fmt(y0 + j * cell)}" width="{fmt(cell)}" '
                       f'height="{fmt(cell)}" fill="{colour}"/>')
    grid = [f"M{fmt(x0 + k * cell)} {fmt(y0)} V{fmt(y0 + n * cell)} M{fmt(x0)} {fmt(y0 + k * cell)} "
            f"H{fmt(x0 + n * cell)}" for k in range(1, n)]
    return ("".join(out) + f'<path d="{" ".join(grid)}" stroke="{LINE}" stroke-width="0.4" opacity="0.8"/>\n')


def ring(cx, cy, r, colour=RED, w=1.8):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{colour}" stroke-width="{w}"/>\n'


def tsi_details_lost():
    # The same emblem with its sun and wave gone: only their ghosts remain, dashed.
    body = (f'<circle cx="24" cy="24" r="17" fill="{BLUE}"/>'
            f'<path d="M5 28.8 C13.8 23 19.8 33.4 27.4 28.3 C33.4 24.4 37.6 25.7 42.7 27.8 V42 H5 Z" fill="{TEAL}" '
            f'clip-path="url(#disc)"/>'
            f'<circle cx="29.8" cy="17.9" r="4.6" fill="none" stroke="{WHITE}" stroke-width="1.2" '
            f'stroke-dasharray="2 1.6"/>'
            f'<path d="M5.3 28.8 C13.8 23 19.8 33.4 27.4 28.3 C33.4 24.4 37.6 25.7 42.7 27.8" fill="none" '
            f'stroke="{WHITE}" stroke-width="1.2" stroke-dasharray="2.4 1.8" clip-path="url(#disc)"/>\n')
    return card(body, "Details lost: the emblem's sun and wave are gone, only their outlines are left.",
                '<clipPath id="disc"><circle cx="24" cy="24" r="17"/></clipPath>\n')


def tsi_missing_colors():
    d, b = emblem("miss", 19, 25, 14)
    body = (b.replace(YELLOW, "#8fa3c9") +
            g_chips_col([BLUE, TEAL, None], 35, 8, 9, 32))
    return card(body, "Missing colours: the emblem's yellow sun came out blue-grey; the palette has a place "
                      "for the missing colour.", d)


def g_chips_col(colours, x, y, w, h):
    out = []
    step = h / len(colours)
    for k, c in enumerate(colours):
        yy = y + k * step
        if c is None:
            out.append(f'<rect x="{fmt(x)}" y="{fmt(yy + 1)}" width="{w}" height="{fmt(step - 2)}" rx="1.5" '
                       f'fill="none" stroke="{SLATE}" stroke-width="1.2" stroke-dasharray="2 1.5"/>'
                       f'<text x="{fmt(x + w / 2)}" y="{fmt(yy + step / 2 + 3.2)}" font-family="DejaVu Sans, sans-serif" '
                       f'font-size="9" font-weight="bold" text-anchor="middle" fill="{RED}">?</text>')
        else:
            out.append(f'<rect x="{fmt(x)}" y="{fmt(yy + 1)}" width="{w}" height="{fmt(step - 2)}" rx="1.5" '
                       f'fill="{c}" stroke="{INK}" stroke-width="1"/>')
    return "".join(out) + "\n"


def wobbly(cx, cy, r, amp, count, seed, steps=72):
    rng = random.Random(seed)
    phases = [rng.uniform(0, 2 * math.pi) for _ in range(3)]
    pts = []
    for k in range(steps):
        a = 2 * math.pi * k / steps
        d = r + amp * (math.sin(count * a + phases[0]) * 0.5 + math.sin((count + 5) * a + phases[1]) * 0.35
                       + rng.uniform(-0.6, 0.6))
        pts.append((cx + d * math.cos(a), cy + d * math.sin(a)))
    return pts


def tsi_noisy():
    rng = random.Random(4)
    specks = "".join(f'<rect x="{fmt(rng.uniform(6, 40))}" y="{fmt(rng.uniform(6, 40))}" width="1.8" '
                     f'height="1.8" fill="{rng.choice([BLUE, TEAL, SLATE, YELLOW])}"/>' for _ in range(18))
    body = (f'<polygon points="{points(wobbly(24, 24, 14, 2.2, 9, 2))}" fill="{BLUE}" stroke="{D_BLUE}" '
            f'stroke-width="1"/>'
            f'<polygon points="{points(wobbly(24, 24, 6, 1.6, 7, 5))}" fill="{YELLOW}"/>' + specks + "\n")
    return card(body, "Noisy result: bumpy, irregular outlines and specks all over.")


def tsi_not_logo():
    d, b = landscape("nl", 1, 1, 46, 46, "photo")
    logo_d, logo_b = emblem("nl-logo", 37, 37, 7.5)
    body = (b + f'<circle cx="37" cy="37" r="9" fill="{WHITE}"/>' + logo_b +
            f'<path d="M31 43 L43 31" stroke="{RED}" stroke-width="2.4" stroke-linecap="round"/>' +
            ring(37, 37, 9, RED, 1.6))
    return card(body, "Not a logo: the picture is a photograph, not a logo.", d + logo_d)


def tsi_not_logo_aa():
    body = (edge_cells(1, 1, 46 / 8, 8, blend=False, slope=-0.7, offset=6.6) +
            f'<path d="M1 38.9 L47 6.7" stroke="{ORANGE}" stroke-width="1.6" stroke-dasharray="3 2"/>\n')
    return card(body, "Not a logo with blended edges: hard stair-step pixels along an edge that should blend.")


def tsi_not_smooth():
    pts = []
    for k in range(15):
        t = k / 14
        x = 5 + 38 * t
        y = 40 - 30 * math.sin(t * math.pi / 2) + (2.6 if k % 2 else -2.6) * (1 if 0 < k < 14 else 0)
        pts.append((x, y))
    body = (f'<path d="M5 40 C17 40 43 30 43 10" fill="none" stroke="{GREEN}" stroke-width="1.4" '
            f'stroke-dasharray="3 2"/>'
            f'<polyline points="{points(pts)}" fill="none" stroke="{D_BLUE}" stroke-width="2.4" '
            f'stroke-linejoin="miter"/>\n')
    return card(body, "Jagged boundaries: an edge drawn in zig-zags where a smooth curve belongs.")


def tsi_scan_or_drawing():
    body = (f'<rect x="3" y="29" width="42" height="14" rx="3" fill="#c7cdd6" stroke="{INK}" stroke-width="1.2"/>'
            f'<rect x="6" y="31.5" width="36" height="4" rx="1" fill="#8fd3e8"/>'
            f'<path d="M6 33.5 H42" stroke="{WHITE}" stroke-width="1" opacity="0.8"/>'
            f'<circle cx="39" cy="39.5" r="1.4" fill="{GREEN}"/>'
            f'<path d="M9 6 H33 L37 10 V31 H9 Z" fill="{PAPER}" stroke="{SLATE}" stroke-width="1.2" '
            f'stroke-linejoin="round" transform="rotate(-6 23 18)"/>'
            f'<g fill="none" stroke="{INK}" stroke-width="1.1" stroke-linecap="round" transform="rotate(-6 23 18)">'
            f'<path d="M13 26 L13 17 L19 12 L25 17 L25 26 Z M17 26 V21 H21 V26"/>'
            f'<path d="M27 13 a3 3 0 1 0 0.1 0" stroke="{YELLOW_DARK}"/>'
            f'<path d="M12 27.5 C18 26.5 26 28 33 26.5" stroke="{SLATE}" stroke-width="0.8"/></g>' +
            place(pencil_glyph(o=1.4, tip=(2, 20)), 27, 2, 0.55))
    return card(body, "Scan or drawing: a pencil drawing on paper, lying on a scanner.")


def tsi_small_errors():
    d, b = emblem("small", 22, 25, 17)
    body = (b + f'<rect x="11.5" y="20" width="3.2" height="3.2" fill="{WHITE}"/>'
            f'<rect x="14.7" y="21.8" width="1.8" height="1.8" fill="{WHITE}"/>' +
            ring(14, 22, 5.2) +
            f'<path d="M17.7 25.7 L24 34" stroke="{RED}" stroke-width="1.6" stroke-linecap="round"/>' +
            place(pencil_glyph(o=1.4, tip=(2, 20)), 24, 14, 0.7))
    return card(body, "Small errors: a small blemish in a clean result, and the pencil that touches it up.", d)


def tsi_too_much_details():
    rng = random.Random(8)
    cells = []
    n = 9
    size = 46 / n
    for j in range(n):
        for i in range(n):
            x, y = 1 + i * size, 1 + j * size
            base = "#6fa8e8" if y < 24 else ("#4e9a53" if y + x * 0.2 > 30 else "#8da2c4")
            if (x - 32) ** 2 + (y - 12) ** 2 < 40:
                base = "#ffd35a"
            for tri in ((0, 0, 1, 0, 0, 1), (1, 0, 1, 1, 0, 1)):
                shade = mix(base, rng.choice([WHITE, "#20242b"]), rng.uniform(0, 0.3))
                p = [(x + tri[0] * size, y + tri[1] * size), (x + tri[2] * size, y + tri[3] * size),
                     (x + tri[4] * size, y + tri[5] * size)]
                cells.append(f'<polygon points="{points(p)}" fill="{shade}" stroke="{WHITE}" stroke-width="0.4" '
                             f'stroke-opacity="0.7"/>')
    return card("".join(cells) + "\n", "Too much detail: a simple landscape broken into a great many tiny shapes.")


def adv_anti_aliasing_mode():
    return card(edge_cells(1, 1, 46 / 7, 7, blend=True, slope=0.45, offset=1.6),
                "Anti-aliasing: pixels along an edge that blend between its two colours.")


def adv_color_clustering():
    groups = [((15, 16), ["#3d6fd1", "#4f7fc9", "#5b8def", "#3463c0"]),
              ((33, 17), ["#f0b429", "#f5c04a", "#e8a920"]),
              ((22, 34), ["#e0564b", "#d94b40", "#ea6a5e", "#cf4438"])]
    rng = random.Random(6)
    out = []
    for (cx, cy), colours in groups:
        out.append(f'<circle cx="{cx}" cy="{cy}" r="9" fill="none" stroke="{SLATE}" stroke-width="1" '
                   f'stroke-dasharray="2.4 1.6"/>')
        for k, c in enumerate(colours):
            a = 2 * math.pi * k / len(colours) + rng.uniform(0, 0.5)
            out.append(f'<circle cx="{fmt(cx + 4.2 * math.cos(a))}" cy="{fmt(cy + 4.2 * math.sin(a))}" r="2.6" '
                       f'fill="{c}" stroke="{INK}" stroke-width="0.6"/>')
    return card("".join(out) + "\n", "Colour clustering: similar colours gathered into a few groups.")


def adv_use_color_clustering():
    shades = ["#2f62c4", "#3d6fd1", "#5b8def", "#4576d8"]
    out = [f'<rect x="6" y="{6 + k * 9}" width="12" height="7.5" rx="1.5" fill="{c}" stroke="{INK}" '
           f'stroke-width="0.8"/>' for k, c in enumerate(shades)]
    out.append(f'<path d="M20 10 C26 12 26 20 29 23 M20 37 C26 35 26 27 29 24" fill="none" stroke="{SLATE}" '
               f'stroke-width="1.4"/>' + arrow_head(33, 23.5, 0, 4.5, SLATE, SLATE, 0.8))
    out.append(f'<rect x="34" y="14" width="10" height="19" rx="2" fill="#3d6fd1" stroke="{INK}" stroke-width="1"/>')
    return card("".join(out) + "\n", "Cluster similar colours: four shades of blue become one blue.")


def adv_complexity():
    rng = random.Random(11)
    seeds = [(rng.uniform(2, 46), rng.uniform(2, 46)) for _ in range(11)]
    colours = ["#6fa8e8", "#4f7fc9", "#a9c5f5", "#4e9a53", "#78bf5e", "#f0b429", "#8da2c4", "#3fb1c4",
               "#2f7d3b", "#ffd35a", "#b9c8de"]
    cell = 46 / 23
    out = []
    for j in range(23):
        for i in range(23):
            x, y = 1 + (i + 0.5) * cell, 1 + (j + 0.5) * cell
            k = min(range(len(seeds)), key=lambda m: (seeds[m][0] - x) ** 2 + (seeds[m][1] - y) ** 2)
            out.append(f'<rect x="{fmt(x - cell / 2)}" y="{fmt(y - cell / 2)}" width="{fmt(cell + 0.05)}" '
                       f'height="{fmt(cell + 0.05)}" fill="{colours[k]}"/>')
    return card('<g shape-rendering="crispEdges">' + "".join(out) + "</g>\n",
                "Segmentation complexity: the picture divided into many regions of one colour.")


def adv_contour_anti_aliasing():
    body = (edge_cells(1, 1, 46 / 7, 7, blend=True, slope=0.45, offset=1.6) +
            f'<path d="M1 12.4 C16 18 30 22 47 27.5" fill="none" stroke="{ORANGE}" stroke-width="2.2"/>'
            f'<rect x="20" y="17.6" width="3.6" height="3.6" fill="{WHITE}" stroke="{DARK}" stroke-width="1"/>\n')
    return card(body, "Anti-aliasing engine: the traced contour runs through the blended pixels, not around them.")


def adv_contour_auto_update():
    body = (f'<path d="M6 38 C12 14 26 36 34 12" fill="none" stroke="{BLUE}" stroke-width="2.4" '
            f'stroke-linecap="round"/>'
            f'<rect x="4.3" y="36.3" width="3.4" height="3.4" fill="{WHITE}" stroke="{DARK}" stroke-width="1"/>'
            f'<rect x="32.3" y="10.3" width="3.4" height="3.4" fill="{WHITE}" stroke="{DARK}" stroke-width="1"/>'
            f'<circle cx="35" cy="35" r="9.5" fill="{WHITE}" stroke="{LINE}" stroke-width="1"/>' +
            place(g_sync(s=2), 26, 26, 18 / 32))
    return card(body, "Auto-update of the vector result: a curve and the arrows of a fresh run.")


def adv_contour_detect_sharp_corners():
    body = (f'<path d="M6 42 L6 20 C6 12 12 6 20 6 L42 6" fill="none" stroke="{LINE}" stroke-width="2" '
            f'stroke-dasharray="3 2"/>'
            f'<path d="M10 42 L10 10 L42 10" fill="none" stroke="{BLUE}" stroke-width="3" stroke-linejoin="miter"/>'
            f'<rect x="7.5" y="7.5" width="5" height="5" fill="{WHITE}" stroke="{DARK}" stroke-width="1.2"/>' +
            ring(10, 10, 6.5, RED, 1.6))
    return card(body, "Detect sharp corners: a corner kept sharp where a rounded one (dashed) would be drawn.")


def adv_curve_complexity():
    nodes = [(5, 38), (12, 24), (20, 30), (27, 14), (35, 22), (43, 8)]
    body = [f'<path d="M5 38 C7 31 9 24 12 24 C15 24 17 30 20 30 C23 30 24 14 27 14 C30 14 32 22 35 22 '
            f'C38 22 40 12 43 8" fill="none" stroke="{BLUE}" stroke-width="2.2"/>']
    for x, y in nodes:
        body.append(f'<rect x="{x - 1.8}" y="{y - 1.8}" width="3.6" height="3.6" fill="{WHITE}" stroke="{DARK}" '
                    f'stroke-width="1"/>')
    return card("".join(body) + "\n", "Bezier curve complexity: a curve made of many pieces, with a node at each join.")


def adv_min_num_pixels():
    rows = ["wwwwwwww", "wwbwwwww", "wwwwwwbw", "wbbbbwww", "wbbbbbww", "wbbbbbwb", "wwbbbwww", "wwwwwwww"]
    cols = {"w": WHITE, "b": BLUE}
    cell = 46 / 8
    body = (pixels(1, 1, cell, rows, cols, grid=LINE) +
            "".join(ring(1 + (i + 0.5) * cell, 1 + (j + 0.5) * cell, cell * 0.85, RED, 1.4)
                    for i, j in ((2, 1), (6, 2), (7, 5))))
    return card(body, "Minimum number of pixels: regions smaller than the minimum are crossed out.")


def adv_smoothness_slider():
    pts = [(5 + k * 2.5, 18 + (2.8 if k % 2 else -2.8)) for k in range(7)]
    body = (f'<polyline points="{points(pts)}" fill="none" stroke="{D_BLUE}" stroke-width="2"/>'
            f'<path d="M20 18 C26 18 28 10 34 10 C38 10 40 14 43 14" fill="none" stroke="{D_BLUE}" '
            f'stroke-width="2"/>'
            f'<path d="M6 35 H42" stroke="{DARK}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<path d="M6 35 H30" stroke="{BLUE_MID}" stroke-width="2.4" stroke-linecap="round"/>'
            f'<rect x="26" y="30" width="8" height="10" rx="2" fill="{WHITE}" stroke="{DARK}" stroke-width="1.4"/>\n')
    return card(body, "Smoothness: a slider that turns a jagged edge into a smooth one.")


# ---------------------------------------------------------------------------
# The editing instructions' demonstrations, 300 x 96: three panels joined by arrows


PANEL = 90


def panel_frame(x, body, clip_id):
    return (f'<clipPath id="{clip_id}"><rect x="{x}" y="3" width="{PANEL}" height="{PANEL}" rx="4"/></clipPath>'
            f'<rect x="{x}" y="3" width="{PANEL}" height="{PANEL}" rx="4" fill="{WHITE}"/>'
            f'<g clip-path="url(#{clip_id})">{body}</g>'
            f'<rect x="{x}" y="3" width="{PANEL}" height="{PANEL}" rx="4" fill="none" stroke="{SLATE}" '
            f'stroke-width="1.4"/>\n')


def step_arrow(x):
    return (f'<path d="M{x} 48 H{x + 8}" stroke="{SLATE}" stroke-width="2.4" stroke-linecap="round"/>' +
            arrow_head(x + 11, 48, 0, 5, SLATE, SLATE, 1))


PINCH_ROWS = [
    "wwwwwwwwwbbb",
    "wwwwwwwwbbbb",
    "wwwwwwwbbbbw",
    "wwwwwwbbbbww",
    "wwwwwwbbbwww",
    "wwwwwwbwwwww",
    "wwwwwbwwwwww",
    "wwwwbbbwwwww",
    "wwwbbbbwwwww",
    "wwbbbbwwwwww",
    "wbbbbwwwwwww",
    "bbbbwwwwwwww",
]


def band(x0, pinch):
    """The vector result of the band: its outline along the diagonal, pinched to a
    point in the middle or of an even width."""
    left, right = [], []
    n = 40
    for k in range(n + 1):
        t = k / n
        cx, cy = x0 - 4 + t * 98, 99 - t * 98
        w = 10 if not pinch else 0.4 + 9.6 * min(1.0, abs(t - 0.5) * 3.2)
        nx, ny = 0.7071, 0.7071
        left.append((cx - nx * w, cy - ny * w))
        right.append((cx + nx * w, cy + ny * w))
    return points(left + right[::-1])


def pinched():
    cell = PANEL / 12
    cols = {"w": WHITE, "b": BLUE_MID, "e": BLUE_MID}
    fixed = [list(r) for r in PINCH_ROWS]
    for i, j in ((5, 5), (6, 6)):
        fixed[j][i] = "e"
    p1 = (f'<polygon points="{band(5, True)}" fill="{BLUE_MID}" stroke="{ARROW_DARK}" stroke-width="1.2"/>' +
          ring(5 + PANEL / 2 + 1, 3 + PANEL / 2, 9))
    p2 = (pixels(105, 3, cell, ["".join(r) for r in fixed], cols, grid=LINE) +
          "".join(f'<rect x="{fmt(105 + i * cell + 0.8)}" y="{fmt(3 + j * cell + 0.8)}" width="{fmt(cell - 1.6)}" '
                  f'height="{fmt(cell - 1.6)}" fill="none" stroke="{ORANGE}" stroke-width="1.6"/>'
                  for i, j in ((5, 5), (6, 6))) +
          # The pencil touches the lower added pixel from below, its body in the white.
          f'<g transform="translate({fmt(105 + 6.5 * cell)} {fmt(3 + 6.5 * cell)}) scale(1.4 -1.4) '
          f'translate(-2 -20)">{pencil_glyph(o=1.2, tip=(2, 20))}</g>\n')
    p3 = f'<polygon points="{band(207, False)}" fill="{BLUE_MID}" stroke="{ARROW_DARK}" stroke-width="1.2"/>'
    body = (panel_frame(5, p1, "p1") + step_arrow(96) + panel_frame(105, p2, "p2") + step_arrow(196) +
            panel_frame(205, p3, "p3"))
    return doc(300, 96, body, "Pinching: a band of the result pinched to a point (circled); drawing two "
                              "pixels with the pencil clears its path; the band comes out whole.")


def sliver_edge(j):
    """Where the sliver lies in row j: a gently curved edge."""
    return 4.5 + 0.035 * (j + 2) ** 2


def sliver_rows():
    """A dark region and white with a one-pixel sliver of blended colour between them."""
    rows = []
    for j in range(12):
        edge = int(round(sliver_edge(j)))
        rows.append("".join("d" if i < edge else ("l" if i == edge else "w") for i in range(12)))
    return rows


def zap_demo():
    cell = PANEL / 12
    rows = sliver_rows()
    cols = {"d": D_BLUE, "w": WHITE, "l": L_BLUE}
    # The zap splits the sliver into pieces and gives each to the neighbour it
    # borders most: here, runs of rows in turn.
    merged = []
    for j, r in enumerate(rows):
        goes = "d" if (j // 2) % 2 == 0 else "w"
        merged.append(r.replace("l", goes))
    outlines = []
    for j, r in enumerate(rows):
        i = r.index("l")
        outlines.append(f'<rect x="{fmt(105 + i * cell + 0.8)}" y="{fmt(3 + j * cell + 0.8)}" '
                        f'width="{fmt(cell - 1.6)}" height="{fmt(cell - 1.6)}" fill="none" stroke="{ORANGE}" '
                        f'stroke-width="1.4" stroke-dasharray="2.2 1.4"/>')
    hit = rows[5].index("l")
    p1 = (pixels(5, 3, cell, rows, cols, grid=LINE) +
          place(bolt_glyph(o=1.2), 5 + (hit + 0.5) * cell - 3.2 * 1.4, 3 + 5.5 * cell - 20.2 * 1.4, 1.4))
    p2 = pixels(105, 3, cell, merged, cols, grid=LINE) + "".join(outlines)
    edge = " ".join(f"L{fmt(205 + (sliver_edge(j) + 0.5) * cell)} {fmt(3 + (j + 0.5) * cell)}"
                    for j in range(-1, 13))
    p3 = (f'<path d="M205 0 {edge} L205 100 Z" '
          f'fill="{D_BLUE}" stroke="{ARROW_DARK}" stroke-width="1"/>')
    body = (panel_frame(5, p1, "p1") + step_arrow(96) + panel_frame(105, p2, "p2") + step_arrow(196) +
            panel_frame(205, p3, "p3"))
    return doc(300, 96, body, "Zap: a sliver of blended pixels between two regions is struck, split into pieces "
                              "that merge into the neighbouring regions, and the result has one clean edge.")


# ---------------------------------------------------------------------------
# The editing tools' button faces, 22 x 22


def shifted(glyph, dx, dy):
    """A tool drawn with its tip on a cursor's hot spot, moved to the middle of its box."""
    return f'<g transform="translate({fmt(dx)} {fmt(dy)})">{glyph}</g>'


def segedit_face(glyph, comment):
    return face_picture(22, glyph, comment, glyph_size=18)


# ---------------------------------------------------------------------------
# The table of pictures: name -> (folder, drawing). "icons" is resources/icons,
# "widgets" is resources/widgets/icons.


def I(draw):
    return ("icons", draw)


def Wd(draw):
    return ("widgets", draw)


PICTURES = {
    # Tools and cursors.
    "pencil": I(cursor_pencil),
    "colorpicker": I(cursor_dropper),
    "fill": I(cursor_fill),
    "divide_and_conquer": I(cursor_zap),
    "hand": I(lambda: cursor_hand(False)),
    "hand_gripping": I(lambda: cursor_hand(True)),
    # Editing tools' plain icons and button faces, panel and colour picker.
    "undo_dark": I(lambda: undo_dark(False)),
    "redo_dark": I(lambda: undo_dark(True)),
    "reset": I(reset_dark),
    "segedit_pan_button": I(lambda: segedit_face(hand_glyph(o=1.8), "Pan button: an open hand.")),
    "segedit_zap_button": I(lambda: segedit_face(shifted(bolt_glyph(o=1.6), 0, 5.5),
                                                 "Zap button: a lightning bolt.")),
    "segedit_fill_button": I(lambda: segedit_face(shifted(bucket_glyph(o=1.6), 3, 5), "Fill button: a paint bucket.")),
    "segedit_pencil_button": I(lambda: segedit_face(shifted(pencil_glyph(o=1.6), 3, 5), "Pencil button: a pencil.")),
    "segedit_picker_button": I(lambda: segedit_face(shifted(dropper_glyph(o=1.6), 5.5, 5),
                                                    "Colour button: an eye-dropper.")),
    "segedit_undo_button": I(lambda: segedit_face(g_curl(False, fill=DARK_FILL, stroke=DARK_LINE, light=DARK_LIGHT),
                                                  "Undo button: a curled arrow.")),
    "segedit_redo_button": I(lambda: segedit_face(g_curl(True, fill=DARK_FILL, stroke=DARK_LINE, light=DARK_LIGHT),
                                                  "Redo button: a curled arrow.")),
    "segedit_reset_button": I(lambda: segedit_face(g_circle_arrow(fill=DARK_FILL, stroke=DARK_LINE,
                                                                  light=DARK_LIGHT),
                                                   "Revert button: an arrow going round to the start.")),
    "segedit_color_picker_view": I(color_picker_view),
    "segedit_frame": I(lambda: panel(112, 300, "Background of the editing tools' bar: three undo buttons, "
                                               "five tools and the colour picker.", rules=(82, 204))),
    # Editing instructions.
    "pinched": I(pinched),
    "zap_demo": I(zap_demo),
    # The image view's panels and buttons.
    "navigation_frame": I(lambda: panel(61, 61, "Background of the navigation buttons: a grid of three by "
                                                "three 19 x 19 places.", cells=(3, 19, 1, 1))),
    "slider_frame": I(lambda: panel(27, 160, "Background of the zoom slider: a panel with the slider's groove.",
                                    groove=True)),
    "layers_frame": I(lambda: panel(96, 76, "Background of the layer buttons: Bitmap, Vector and Paths.",
                                    rules=(26, 50))),
    "layers_frame_with_segments": I(lambda: panel(96, 100, "Background of the layer buttons with the Segments "
                                                           "button shown.", rules=(26, 50, 74))),
    "layers_bitmap_checkbox": I(lambda: layer_icon("bitmap")),
    "layers_segmentation_checkbox": I(lambda: layer_icon("segmentation")),
    "layers_fills_checkbox": I(lambda: layer_icon("fills")),
    "zoom_button_to_fit": I(lambda: zoom_face(g_fit(), "Zoom to fit: the corners of the view around the picture.")),
    "zoom_button_to_home": I(lambda: zoom_face(g_home_small(), "Zoom to actual size, centred: a house.")),
    "flip_up": I(lambda: flip_icon("up", 0)),
    "flip_down": I(lambda: flip_icon("down", 0)),
    "flip_up_single": I(lambda: flip_icon("up", 1)),
    "flip_up_double": I(lambda: flip_icon("up", 2)),
    "vector_flip_up": I(lambda: flip_icon("up", 0, vector=True)),
    "vector_flip_down": I(lambda: flip_icon("down", 0, vector=True)),
    # Control buttons and the window.
    "back_button": I(lambda: control_face(g_arrow("left"), "Back: an arrow to the left.")),
    "next_button": I(lambda: control_face(g_arrow("right"), "Next: an arrow to the right.")),
    "cancel_button": I(lambda: control_face(g_cross(), "Cancel: a red stop sign with a cross.")),
    "cancelling_button": I(cancelling_button),
    "start_page_button": I(lambda: control_face(g_house(), "Start page: a house.")),
    "reset_button": I(lambda: control_face(g_circle_arrow(), "Reset: an arrow going round to the start.")),
    "revert_button": I(revert_button),
    "update_button": I(lambda: control_face(g_sync(light="#7ad98d", dark=GREEN_DARK, fill=GREEN),
                                            "Update: two green arrows going round.")),
    "about_button": I(lambda: control_face(g_info(), "About: the letter i in a blue circle.")),
    "trouble_shooting_button": I(lambda: control_face(g_wrench(), "Troubleshooting: a wrench.")),
    "selected_button": I(lambda: mark_face("selected")),
    "recommended_button": I(lambda: mark_face("recommended")),
    "selected_and_recommended_button": I(lambda: mark_face("both")),
    "reset_everything": I(reset_everything),
    "clock": I(clock),
    "dice": I(dice),
    "download": I(download),
    "check_for_update": I(check_for_update),
    "flag_un": I(flag_un),
    "lumetra": I(lumetra),
    "bullet": I(bullet),
    "corner": I(corner),
    "clipboard_no_image": I(clipboard_no_image),
    "drag_and_drop_help_icon": I(drag_and_drop_help_icon),
    # Troubleshooting items.
    "tsi_details_lost": I(tsi_details_lost),
    "tsi_missing_colors": I(tsi_missing_colors),
    "tsi_noisy": I(tsi_noisy),
    "tsi_not_logo": I(tsi_not_logo),
    "tsi_not_logo_aa": I(tsi_not_logo_aa),
    "tsi_not_smooth": I(tsi_not_smooth),
    "tsi_scan_or_drawing": I(tsi_scan_or_drawing),
    "tsi_small_errors": I(tsi_small_errors),
    "tsi_too_much_details": I(tsi_too_much_details),
    # Advanced settings.
    "adv_anti_aliasing_mode": I(adv_anti_aliasing_mode),
    "adv_color_clustering": I(adv_color_clustering),
    "adv_use_color_clustering": I(adv_use_color_clustering),
    "adv_complexity": I(adv_complexity),
    "adv_contour_anti_aliasing": I(adv_contour_anti_aliasing),
    "adv_contour_auto_update": I(adv_contour_auto_update),
    "adv_contour_detect_sharp_corners": I(adv_contour_detect_sharp_corners),
    "adv_curve_complexity": I(adv_curve_complexity),
    "adv_min_num_pixels": I(adv_min_num_pixels),
    "adv_smoothness_slider": I(adv_smoothness_slider),
    # Check boxes, radio buttons, scroll bar and slider.
    **{f"mac_{kind}_{state}": I(lambda kind=kind, state=state: mac_toggle(kind, state))
       for kind in ("check", "radio") for state in MAC_LOOKS},
    "mac_scroll_up_nopress": I(lambda: mac_scroll_button("up", False)),
    "mac_scroll_up_press": I(lambda: mac_scroll_button("up", True)),
    "mac_scroll_down_nopress": I(lambda: mac_scroll_button("down", False)),
    "mac_scroll_down_press": I(lambda: mac_scroll_button("down", True)),
    "mac_scroll_groove_top": I(lambda: mac_groove("top")),
    "mac_scroll_groove_middle": I(lambda: mac_groove("middle")),
    "mac_scroll_groove_bottom": I(lambda: mac_groove("bottom")),
    "mac_scroll_handle": I(mac_scroll_handle),
    "mac_slider_handle_nopress": I(lambda: mac_slider_handle(False)),
    "mac_slider_handle_press": I(lambda: mac_slider_handle(True)),
    # Side-bar widgets.
    "play": Wd(lambda: marker("near")),
    "2rightarrow": Wd(lambda: marker("best")),
    "adv_play": Wd(lambda: round_play(False)),
    "adv_fast_forward": Wd(lambda: round_play(True)),
    "add_color": Wd(lambda: swatch_icon(g_plus(13.5, 13.5, 4.3, s=0.9), "Add a colour: a swatch and a plus.")),
    "delete_color": Wd(lambda: swatch_icon(g_minus(13.5, 13.5, 4.3, s=0.9), "Delete the colour: a swatch and "
                                                                            "a minus.")),
    "palette_picker": Wd(lambda: palette_picker(False)),
    "palette_picker_alt": Wd(lambda: palette_picker(True)),
    "scale_to_window": Wd(scale_to_window),
    "vectorgfx": Wd(lambda: vectorgfx(False)),
    "vectorgfx_disabled": Wd(lambda: vectorgfx(True)),
    "vectorgfx_icon": Wd(vectorgfx_icon),
    "drag_result": Wd(drag_result),
    "recent_images": Wd(lambda: box_icon(g_pictures_stack(), False, "Recent images")),
    "recent_images_open": Wd(lambda: box_icon(g_pictures_stack(), True, "Recent images")),
    "recent_directories": Wd(lambda: box_icon(g_folder(s=1.8), False, "Recent folders")),
    "recent_directories_open": Wd(lambda: box_icon(g_folder(s=1.8, open_=True), True, "Recent folders")),
    "recent_basic_settings": Wd(lambda: box_icon(g_clock(s=1.4), False, "Recent basic settings")),
    "recent_basic_settings_open": Wd(lambda: box_icon(g_clock(s=1.4), True, "Recent basic settings")),
    "saved_advanced_settings": Wd(lambda: box_icon(g_sliders(s=2), False, "Saved advanced settings")),
    "saved_advanced_settings_open": Wd(lambda: box_icon(g_sliders(s=2), True, "Saved advanced settings")),
    "quick_save": Wd(lambda: box_icon(g_disk(s=1.8), False, "Quick save")),
    "quick_save_open": Wd(lambda: box_icon(g_disk(s=1.8), True, "Quick save")),
    "bitmap_save": Wd(lambda: box_icon(g_picture(s=2.2), False, "Bitmap export")),
    "bitmap_save_open": Wd(lambda: box_icon(g_picture(s=2.2), True, "Bitmap export")),
    "adv_save_settings": Wd(lambda: box_icon(g_disk_sliders(), False, "Save settings")),
    "adv_save_settings_open": Wd(lambda: box_icon(g_disk_sliders(), True, "Save settings")),
    "adv_save_settings_delete": Wd(lambda: doc(18, 18, place(g_disk_sliders(), 0, 0, 15 / 32) +
                                               g_xbadge(13.5, 13.5, 4.2, 0.9),
                                               "Delete saved settings: a disk of settings and a red cross.")),
    "adv_save_settings_rename": Wd(lambda: doc(18, 18, place(g_disk_sliders(), 0, 0, 15 / 32) +
                                               place(pencil_glyph(o=1.6, tip=(2, 20)), 6, 3, 0.5),
                                               "Rename saved settings: a disk of settings and a pencil.")),
    "browse_mru": Wd(browse_mru),
    "browse_msr_button": Wd(lambda: side_face(g_clock(s=1.6), "Recent settings: a clock.")),
    "fileopen": Wd(fileopen),
    "filesaveas": Wd(filesaveas),
    "open_in_explorer": Wd(open_in_explorer),
    "formats_button": Wd(lambda: side_face(g_formats(), "Formats: files of several kinds.")),
    "quick_save_save_button": Wd(lambda: side_face(g_disk(s=1.8), "Save: a disk.")),
    "flatten_color_widget_eye_dropper_button": Wd(lambda: side_face(shifted(dropper_glyph(o=1.6), 5.5, 5),
                                                                    "Eye Dropper: an eye-dropper.")),
    "flatten_color_widget_select_color_button": Wd(lambda: side_face(g_palette_board(s=1.6),
                                                                     "Select Color: an artist's palette.")),
    "flatten_custom_color": Wd(flatten_custom_color),
    "palette_add_button": Wd(lambda: side_face(g_palette_rows(plus=True), "Add a colour to the palette.")),
    "palette_del_button": Wd(lambda: side_face(g_palette_rows(minus=True), "Delete a colour of the palette.")),
    "palette_sel_button": Wd(lambda: side_face(g_palette_rows(select=True), "Use the chosen palette.")),
    "add_palette_button": Wd(lambda: side_face(g_chips([RED, YELLOW, GREEN, BLUE_MID, TEAL], x=1, y=5, w=22,
                                                       h=10, s=1.8) + g_plus(24, 22, 7.5, s=1.4),
                                               "Add another palette: a row of colours and a plus.")),
    "view_single": Wd(lambda: view_panes(1)),
    "view_double": Wd(lambda: view_panes(2)),
    "palette_list_widget": Wd(palette_list_widget),
    "palette_widget": Wd(palette_widget),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..")
    folders = {"icons": os.path.join(root, "resources", "icons"),
               "widgets": os.path.join(root, "resources", "widgets", "icons")}
    for name, (folder, draw) in PICTURES.items():
        # One name in one folder only: the two collections share ":/Resources/".
        for other, path in folders.items():
            if other != folder and os.path.exists(os.path.join(path, name + ".svg")):
                sys.exit(f"{name}.svg is already in {path}")
        os.makedirs(folders[folder], exist_ok=True)
        with open(os.path.join(folders[folder], name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
