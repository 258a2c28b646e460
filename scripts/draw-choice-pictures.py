#!/usr/bin/env python3
"""Draws the pictures of the wizard's choice buttons as SVG files.

Every picture is 102 x 90 pixels: the inside of the choice button's 104 x 92
icon frame (one pixel of border on each side), so the frame's background
image covers it exactly and never repeats. Each drawing keeps a margin of
transparent pixels so the frame's rounded corners cut nothing.

The pictures share a few motifs so that related choices read as variations of
one thing: a small landscape (the photograph and its three levels of detail),
a round emblem (the logos, their input qualities, the transparency and colour
choices) and a magnifying lens that shows the emblem's edge pixel by pixel.
The "_disabled" pictures are the same drawings in pale greys. The "..._icon"
pictures are second looks of the choices (the same subject in another
arrangement: the emblem pixel by pixel, a fan of colour cards, a camera), and a
few more pictures of the colour and transparency questions share the frame.

Usage: scripts/draw-choice-pictures.py [OUTPUT_DIR]   (default resources/icons)
The output is deterministic: running it again gives the same files.
"""

import math
import os
import random
import re
import sys

W, H = 102, 90

# One small palette for every picture.
INK = "#4a5260"
SLATE = "#7a8594"
LINE = "#b7c0cc"
PAPER = "#f4f6f8"
WHITE = "#ffffff"
BLUE = "#3d6fd1"
BLUE_MID = "#5b8def"
BLUE_PALE = "#a9c5f5"
TEAL = "#3fb1c4"
YELLOW = "#f0b429"
YELLOW_DARK = "#c98f0f"
GREEN = "#3fae5a"
GREEN_DARK = "#2b8a43"
RED = "#e0564b"
ORANGE = "#f08a3c"
FOLDER = "#e8b64c"
FOLDER_LIGHT = "#f6d27a"
FOLDER_DARK = "#8a6414"
BOARD = "#c99a5b"
BOARD_DARK = "#8a6414"


# ---------------------------------------------------------------------------
# Small helpers


def fmt(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def hex_to_rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def mix(a, b, t):
    """Colour a blended towards b by t (0: a, 1: b)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def svg(body, comment, defs=""):
    head = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {comment} -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n')
    shared = ('<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">'
              '<feGaussianBlur stdDeviation="1.8"/></filter>\n')
    return head + "<defs>\n" + shared + defs + "</defs>\n" + body + "</svg>\n"


def shadow(cx, cy, rx, ry, opacity=0.22):
    """A soft shadow under an object: a blurred dark ellipse."""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#000000" '
            f'opacity="{opacity}" filter="url(#soft)"/>\n')


def greyed(text):
    """The same drawing in pale greys: every colour turned to its lightness and
    pulled towards a light grey, so the picture looks switched off."""
    def grey(match):
        r, g, b = hex_to_rgb(match.group(0))
        y = 0.299 * r + 0.587 * g + 0.114 * b
        v = 0.45 * y + 0.55 * 214
        return rgb_to_hex((v, v, v))
    return re.sub(r"#[0-9a-fA-F]{6}\b", grey, text)


# ---------------------------------------------------------------------------
# The landscape: the photograph and its levels of detail


def band_fill(clip_id, x, y, w, h, top, bottom, bands):
    """A vertical colour ramp over a rectangle: a smooth gradient when bands is
    0, otherwise that many flat bands (how a vectorised ramp looks)."""
    if bands == 0:
        gid = clip_id + "-ramp"
        return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>\n',
                f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="url(#{gid})" '
                f'clip-path="url(#{clip_id})"/>\n')
    out = []
    step = h / bands
    for i in range(bands):
        t = i / (bands - 1) if bands > 1 else 0.5
        out.append(f'<rect x="{fmt(x)}" y="{fmt(y + i * step)}" width="{fmt(w)}" height="{fmt(step + 0.6)}" '
                   f'fill="{mix(top, bottom, t)}"/>')
    return "", f'<g clip-path="url(#{clip_id})">' + "".join(out) + "</g>\n"


def ridge(x0, x1, base, peaks, roughness, count, seed):
    """Points of a mountain ridge from x0 to x1: the peaks (x, y) joined by a
    line roughened with `count` extra points per span."""
    rng = random.Random(seed)
    pts = [(x0, base)]
    anchors = [(x0, base - 4)] + peaks + [(x1, base - 6)]
    for (ax, ay), (bx, by) in zip(anchors, anchors[1:]):
        for k in range(count + 1):
            t = k / (count + 1)
            jitter = rng.uniform(-roughness, roughness) if 0 < k else 0
            pts.append((ax + (bx - ax) * t, ay + (by - ay) * t + jitter))
    pts.append(anchors[-1])
    pts.append((x1, base))
    return pts


def landscape(prefix, x, y, w, h, detail):
    """A landscape in the rectangle (x, y, w, h), drawn in a 80 x 60 frame.
    detail: "photo" (smooth, every detail), "high", "medium" or "low"."""
    s_x, s_y = w / 80.0, h / 60.0
    bands = {"photo": 0, "high": 9, "medium": 4, "low": 1}[detail]
    rough = {"photo": 1.4, "high": 1.2, "medium": 0.0, "low": 0.0}[detail]
    extra = {"photo": 3, "high": 3, "medium": 0, "low": 0}[detail]
    defs, body = [], []
    clip = f"{prefix}-frame"
    defs.append(f'<clipPath id="{clip}"><rect x="0" y="0" width="80" height="60" rx="3"/></clipPath>\n')
    body.append(f'<g transform="translate({fmt(x)} {fmt(y)}) scale({fmt(s_x)} {fmt(s_y)})">\n')
    body.append(f'<g clip-path="url(#{clip})">\n')

    # Sky.
    sky_clip = f"{prefix}-sky"
    defs.append(f'<clipPath id="{sky_clip}"><rect x="0" y="0" width="80" height="60"/></clipPath>\n')
    if detail == "low":
        body.append(f'<rect x="0" y="0" width="80" height="60" fill="{mix("#6fa8e8", "#cfe5fa", 0.45)}"/>\n')
    else:
        d, b = band_fill(sky_clip, 0, 0, 80, 40, "#5f9de6", "#d8ecfb", bands)
        defs.append(d)
        body.append(b)
        body.append('<rect x="0" y="40" width="80" height="20" fill="#d8ecfb"/>\n')

    # Sun, with a glow in the smoother versions.
    if detail in ("photo", "high"):
        gid = f"{prefix}-glow"
        defs.append(f'<radialGradient id="{gid}"><stop offset="0" stop-color="#fff3c4" stop-opacity="0.9"/>'
                    f'<stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>\n')
        body.append(f'<circle cx="60" cy="14" r="15" fill="url(#{gid})"/>\n')
    body.append(f'<circle cx="60" cy="14" r="{7 if detail != "low" else 8}" fill="#ffd35a"/>\n')

    # Clouds.
    if detail in ("photo", "high"):
        for cx, cy, sc in ((20, 11, 1.0), (42, 20, 0.7)):
            body.append(f'<g fill="#ffffff" opacity="0.92" transform="translate({cx} {cy}) scale({sc})">'
                        '<ellipse cx="0" cy="0" rx="9" ry="3.4"/><circle cx="-3" cy="-2.5" r="3.6"/>'
                        '<circle cx="2.5" cy="-3" r="4.2"/></g>\n')
    elif detail == "medium":
        body.append('<ellipse cx="20" cy="10" rx="9" ry="3.6" fill="#ffffff"/>\n')

    # Far mountains.
    peaks = [(14, 22), (30, 30), (44, 17), (58, 28), (70, 21)]
    if detail == "low":
        peaks = [(44, 19)]
    pts = ridge(-2, 82, 42, peaks, rough, extra, seed=7)
    m_clip = f"{prefix}-mountains"
    defs.append(f'<clipPath id="{m_clip}"><polygon points="{points(pts)}"/></clipPath>\n')
    if detail == "low":
        body.append(f'<polygon points="{points(pts)}" fill="#8da2c4"/>\n')
    else:
        d, b = band_fill(m_clip, -2, 15, 84, 28, "#7088b3", "#b9c8de", bands)
        defs.append(d)
        body.append(b)
        if detail in ("photo", "high"):
            body.append('<polygon points="44,17 40.5,22 42.5,21.5 44,23 46,21 47.5,22" fill="#ffffff"/>\n'
                        '<polygon points="14,22 11,26.5 13,25.5 14.5,27 16.5,25.5" fill="#ffffff"/>\n')

    # Near hills.
    hill = "M-2 60 L-2 41 C10 36 22 38 34 43 C46 48 58 38 82 39 L82 60 Z"
    if detail == "low":
        hill = "M-2 60 L-2 42 L82 42 L82 60 Z"
    h_clip = f"{prefix}-hills"
    defs.append(f'<clipPath id="{h_clip}"><path d="{hill}"/></clipPath>\n')
    if detail == "low":
        body.append(f'<path d="{hill}" fill="#4c9a4f"/>\n')
    else:
        d, b = band_fill(h_clip, -2, 36, 84, 24, "#78bf5e", "#2f7d3b", bands)
        defs.append(d)
        body.append(b)

    # Lake with a reflection.
    if detail != "low":
        lake = "M40 60 C44 52 62 50 82 50 L82 60 Z"
        l_clip = f"{prefix}-lake"
        defs.append(f'<clipPath id="{l_clip}"><path d="{lake}"/></clipPath>\n')
        d, b = band_fill(l_clip, 40, 50, 42, 10, "#8cc3ee", "#3f86c9", max(bands // 2, 2) if bands else 0)
        defs.append(d)
        body.append(b)
        if detail in ("photo", "high"):
            body.append('<path d="M56 53 h10 M60 55.5 h12 M50 57.5 h9" stroke="#ffffff" stroke-width="0.8" '
                        'opacity="0.7"/>\n')

    # A tree.
    if detail in ("photo", "high"):
        body.append('<rect x="16.2" y="38" width="2.6" height="12" fill="#6b4a2b"/>\n'
                    '<circle cx="17.5" cy="34" r="7" fill="#2f7d3b"/>'
                    '<circle cx="13.5" cy="37" r="4.6" fill="#357f3a"/>'
                    '<circle cx="21.5" cy="37.5" r="4.4" fill="#2a6f33"/>'
                    '<circle cx="15.5" cy="31.5" r="3.2" fill="#4a9d48"/>'
                    '<circle cx="19.5" cy="33.5" r="2.2" fill="#5bb055"/>\n')
        rng = random.Random(3)
        for _ in range(14):
            gx, gy = rng.uniform(2, 38), rng.uniform(48, 59)
            body.append(f'<path d="M{fmt(gx)} {fmt(gy)} l0.7 -2.4 l0.7 2.4" fill="none" stroke="#9fd37e" '
                        f'stroke-width="0.6"/>')
        body.append("\n")
        for fx, fy, col in ((8, 54, "#ffffff"), (28, 56, "#ffe066"), (34, 52, "#ffffff"), (22, 57.5, "#f7a6c4")):
            body.append(f'<circle cx="{fx}" cy="{fy}" r="0.9" fill="{col}"/>')
        body.append("\n")
    elif detail == "medium":
        body.append('<rect x="16" y="38" width="3" height="12" fill="#6b4a2b"/>\n'
                    '<circle cx="17.5" cy="35" r="7.5" fill="#2f7d3b"/>'
                    '<circle cx="16" cy="33" r="3.4" fill="#4a9d48"/>\n')
    else:
        body.append('<circle cx="17.5" cy="38" r="8" fill="#2f7d3b"/>\n')

    body.append("</g>\n")
    body.append(f'<rect x="0" y="0" width="80" height="60" rx="3" fill="none" stroke="{INK}" '
                f'stroke-width="{fmt(1.6 / s_x)}"/>\n')
    body.append("</g>\n")
    return "".join(defs), "".join(body)


# ---------------------------------------------------------------------------
# The emblem: the logos and the colour choices


EMBLEM_COLOURS = {
    "full": {"disc": BLUE, "sea": TEAL, "wave": WHITE, "sun": YELLOW},
    "two": {"disc": "#20242b", "sea": "#20242b", "wave": WHITE, "sun": WHITE},
}


def emblem(prefix, cx, cy, r, colours="full", shaded=False, crisp=False):
    """A round emblem: sky-blue disc, a sun, a white wave over a teal sea.
    shaded: gradients instead of flat colours (an image of many colours);
    crisp: drawn without anti-aliasing, so its rim shows stair steps."""
    c = EMBLEM_COLOURS[colours]
    clip = f"{prefix}-disc"
    defs = [f'<clipPath id="{clip}"><circle cx="0" cy="0" r="1"/></clipPath>\n']
    disc, sea, sun = c["disc"], c["sea"], c["sun"]
    if shaded:
        defs.append(f'<radialGradient id="{prefix}-sky" cx="0.35" cy="0.3" r="0.8">'
                    f'<stop offset="0" stop-color="#8fb6f5"/><stop offset="0.6" stop-color="{BLUE}"/>'
                    f'<stop offset="1" stop-color="#28489a"/></radialGradient>\n'
                    f'<linearGradient id="{prefix}-sea" x1="0" y1="0" x2="0" y2="1">'
                    f'<stop offset="0" stop-color="#62d0c9"/><stop offset="1" stop-color="#1d6f93"/>'
                    f'</linearGradient>\n'
                    f'<radialGradient id="{prefix}-sun"><stop offset="0" stop-color="#fff1a8"/>'
                    f'<stop offset="1" stop-color="#f08a3c"/></radialGradient>\n')
        disc, sea, sun = f"url(#{prefix}-sky)", f"url(#{prefix}-sea)", f"url(#{prefix}-sun)"
    rendering = ' shape-rendering="crispEdges"' if crisp else ""
    body = [f'<g transform="translate({fmt(cx)} {fmt(cy)}) scale({fmt(r)})"{rendering}>\n',
            f'<circle cx="0" cy="0" r="1" fill="{disc}"/>\n',
            f'<g clip-path="url(#{clip})">',
            f'<circle cx="0.34" cy="-0.36" r="0.27" fill="{sun}"/>',
            f'<path d="M-1.1 0.28 C-0.6 -0.05 -0.25 0.55 0.2 0.25 C0.55 0.02 0.8 0.1 1.1 0.22 L1.1 1.1 '
            f'L-1.1 1.1 Z" fill="{sea}"/>',
            f'<path d="M-1.1 0.28 C-0.6 -0.05 -0.25 0.55 0.2 0.25 C0.55 0.02 0.8 0.1 1.1 0.22" fill="none" '
            f'stroke="{c["wave"]}" stroke-width="0.17"/>',
            "</g>\n</g>\n"]
    return "".join(defs), "".join(body)


def specks(cx, cy, r, count, seed, size, colours, spread, opacity=1.0):
    """Noise near the emblem's rim: small squares of wrong colours, the way
    compression artefacts and noise sit along the edges of a degraded image."""
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        d = r + rng.uniform(-spread, spread)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        col = rng.choice(colours)
        s = size * rng.uniform(0.7, 1.3)
        out.append(f'<rect x="{fmt(x - s / 2)}" y="{fmt(y - s / 2)}" width="{fmt(s)}" height="{fmt(s)}" '
                   f'fill="{col}" opacity="{opacity}"/>')
    return "".join(out) + "\n"


def lens(prefix, cx, cy, r, smooth, noise, blur, seed):
    """A magnifying lens that shows the emblem's rim pixel by pixel.
    smooth: the rim pixels blend between the two colours (anti-aliased);
    noise: how far pixel colours stray (compression artefacts, noise);
    blur: how many pixels the blend is spread over (a blurry image)."""
    rng = random.Random(seed)
    cell = 7.0
    n = int(math.ceil(2 * r / cell)) + 1
    x0, y0 = cx - n * cell / 2, cy - n * cell / 2
    clip = f"{prefix}-lens"
    defs = f'<clipPath id="{clip}"><circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"/></clipPath>\n'
    # The rim seen through the lens: a gently curved line across it, the
    # emblem on its upper-left side (where the emblem is).
    nx, ny = math.cos(math.radians(52)), math.sin(math.radians(52))

    def outside(px, py):
        """Signed distance from the rim, positive away from the emblem."""
        u, v = px - cx, py - cy
        along = -u * ny + v * nx
        return u * nx + v * ny + 0.012 * along * along - 2.0

    cells = []
    for i in range(n):
        for j in range(n):
            cx0, cy0 = x0 + i * cell, y0 + j * cell
            inside = 0.0
            for si in range(6):
                for sj in range(6):
                    d = outside(cx0 + (si + 0.5) * cell / 6, cy0 + (sj + 0.5) * cell / 6)
                    if blur > 0:
                        inside += min(1.0, max(0.0, 0.5 - d / (blur * cell)))
                    else:
                        inside += 1 if d < 0 else 0
            cover = inside / 36.0
            if not smooth:
                cover = 1.0 if cover >= 0.5 else 0.0
            colour = mix(WHITE, TEAL, cover)
            d_centre = abs(outside(cx0 + cell / 2, cy0 + cell / 2))
            if noise > 0 and d_centre < cell * (1.6 if noise > 50 else 1.0) and rng.random() < 0.75:
                if smooth:
                    r_, g_, b_ = hex_to_rgb(colour)
                    colour = rgb_to_hex((r_ + rng.uniform(-noise, noise) * 1.3, g_ + rng.uniform(-noise, noise),
                                         b_ + rng.uniform(-noise, noise) * 0.6))
                elif rng.random() < noise / 140.0:
                    colour = WHITE if cover > 0.5 else TEAL
            cells.append(f'<rect x="{fmt(cx0)}" y="{fmt(cy0)}" width="{fmt(cell)}" height="{fmt(cell)}" '
                         f'fill="{colour}"/>')
    grid = []
    for k in range(n + 1):
        grid.append(f"M{fmt(x0 + k * cell)} {fmt(y0)} V{fmt(y0 + n * cell)}")
        grid.append(f"M{fmt(x0)} {fmt(y0 + k * cell)} H{fmt(x0 + n * cell)}")
    a = math.radians(45)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    body = (shadow(cx + 2, cy + 3, r + 1, r + 1, 0.18) +
            f'<path d="M{fmt(hx)} {fmt(hy)} L{fmt(hx + 8)} {fmt(hy + 8)}" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'<g clip-path="url(#{clip})">' + "".join(cells) +
            f'<path d="{" ".join(grid)}" stroke="#ffffff" stroke-width="0.5" opacity="0.55"/></g>\n'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{INK}" stroke-width="2.6"/>\n')
    return defs, body


def logo_picture(name, smooth, quality):
    """The emblem with a lens on its rim. quality: "high", "medium" or "low"."""
    noise = {"high": 0, "medium": 28, "low": 55}[quality]
    blurry = smooth and quality == "low"
    defs, body = [], []
    d, b = emblem(name, 40, 41, 31, crisp=not smooth)
    defs.append(d)
    body.append(shadow(42, 76, 27, 4, 0.2))
    if blurry:
        defs.append('<filter id="blurry" x="-20%" y="-20%" width="140%" height="140%">'
                    '<feGaussianBlur stdDeviation="1.3"/></filter>\n')
        body.append('<g filter="url(#blurry)">' + b + "</g>\n")
    else:
        body.append(b)
    if quality != "high":
        count = 16 if quality == "medium" else 40
        if smooth:
            body.append(specks(40, 41, 31, count, 11, 2.2, ["#8da9e0", "#c7b37a", "#9bc0c9", "#d9c5e6"], 3.5,
                               0.85))
        else:
            body.append(specks(40, 41, 31, count, 11, 2.0, [BLUE, WHITE, "#20242b"], 4.0))
    # A sharp blended rim spreads over about one pixel, a blurry one over several.
    d, b = lens(name, 73, 59, 20, smooth, noise, (1.6 if blurry else 0.5) if smooth else 0.0, seed=5)
    defs.append(d)
    body.append(b)
    return "".join(defs), "".join(body)


# ---------------------------------------------------------------------------
# Objects: folders, sheets, clipboard, disk


def picture_sheet(prefix, x, y, w, h, angle=0.0):
    """A sheet holding a small landscape, as a file of an image."""
    d, b = landscape(prefix, 3, 3, w - 6, (w - 6) * 0.75, "medium")
    return d, (f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)} {fmt(w / 2)} {fmt(h)})">'
               f'<rect x="0" y="0" width="{fmt(w)}" height="{fmt(h)}" rx="2" fill="{WHITE}" stroke="{SLATE}" '
               f'stroke-width="1.4"/>\n' + b + "</g>\n")


def open_folder(sheets):
    """An open folder with picture sheets standing in it."""
    defs, body = [], [shadow(51, 83, 42, 4)]
    body.append(f'<path d="M9 20 H35 L40 25 H87 V80 H9 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" '
                f'stroke-width="1.8" stroke-linejoin="round"/>\n')
    for k, (x, y, angle) in enumerate(sheets):
        d, b = picture_sheet(f"sheet{k}", x, y, 46, 38, angle)
        defs.append(d)
        body.append(b)
    body.append(f'<path d="M9 80 L19 42 H96 L86 80 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" '
                f'stroke-width="1.8" stroke-linejoin="round"/>\n')
    return "".join(defs), "".join(body)


def badge(cx, cy, r, fill, stroke, inner):
    return (shadow(cx + 1, cy + 2, r, r, 0.2) +
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="1.8"/>\n' + inner)


def folder_open():
    d, b = open_folder([(30, 10, 6)])
    return svg(b, "Browse for Image: an open folder with a picture in it.", d)


def folder_open_plus():
    d, b = open_folder([(18, 14, -8), (38, 8, 7)])
    plus = (f'<path d="M80 14 V30 M72 22 H88" stroke="{WHITE}" stroke-width="4.2" stroke-linecap="round"/>\n')
    b += badge(80, 22, 12, GREEN, GREEN_DARK, plus)
    return svg(b, "Add Images: an open folder of pictures with a plus sign.", d)


def open_in_explorer():
    defs, body = [], [shadow(46, 83, 38, 4)]
    body.append(f'<path d="M8 22 H32 L37 27 H82 V80 H8 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" '
                f'stroke-width="1.8" stroke-linejoin="round"/>\n')
    for k, (x, y, angle) in enumerate([(14, 16, -6), (32, 14, 5)]):
        d, b = picture_sheet(f"sheet{k}", x, y, 40, 32, angle)
        defs.append(d)
        body.append(b)
    body.append(f'<path d="M8 80 V38 H82 V80 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" '
                f'stroke-width="1.8" stroke-linejoin="round"/>\n')
    # A magnifying glass looking into the folder.
    body.append(shadow(72, 62, 17, 17, 0.2))
    body.append(f'<path d="M81 68 L93 80" stroke="{INK}" stroke-width="6.5" stroke-linecap="round"/>\n'
                f'<circle cx="70" cy="57" r="15" fill="#dcebfb" fill-opacity="0.85" stroke="{INK}" '
                f'stroke-width="3"/>\n'
                f'<path d="M62 50 A10 10 0 0 1 72 46" fill="none" stroke="{WHITE}" stroke-width="2.4" '
                f'stroke-linecap="round"/>\n')
    return svg("".join(body), "Show Export Folder: a folder of results and a magnifying glass.", "".join(defs))


def batch():
    defs, body = [], [shadow(50, 82, 38, 4)]
    for k, (x, y, angle) in enumerate([(6, 30, -16), (27, 20, 0), (48, 30, 16)]):
        d, b = picture_sheet(f"batch{k}", x, y, 46, 40, angle)
        defs.append(d)
        body.append(b)
    # Gear badge: the same settings for every picture.
    teeth = []
    for k in range(8):
        a = k * math.pi / 4
        teeth.append(f'<rect x="-2.4" y="-13" width="4.8" height="6" rx="1" transform="rotate({fmt(math.degrees(a))})"/>')
    gear = (f'<g transform="translate(80 68)"><circle r="14" fill="{WHITE}" stroke="{SLATE}" stroke-width="1.4"/>'
            f'<g fill="{SLATE}">' + "".join(teeth) + '<circle r="8.6"/></g>'
            f'<circle r="3.6" fill="{WHITE}"/></g>\n')
    body.append(shadow(81, 70, 14, 14, 0.2))
    body.append(gear)
    return svg("".join(body), "Batch Processing: a stack of pictures and a gear (one set of settings for all).",
               "".join(defs))


def clipboard(disabled):
    """A clipboard with an empty sheet; the button shows the clipboard's own
    picture (or a note) on the sheet, so the sheet is left plain and light."""
    body = (shadow(51, 86, 44, 3.5) +
            f'<rect x="5" y="8" width="92" height="79" rx="7" fill="{BOARD}" stroke="{BOARD_DARK}" '
            f'stroke-width="1.8"/>\n'
            f'<rect x="10" y="18" width="82" height="64" rx="1.5" fill="{WHITE}" stroke="{LINE}" '
            f'stroke-width="1"/>\n'
            f'<path d="M79 82 L92 69 V82 Z" fill="{PAPER}" stroke="{LINE}" stroke-width="1"/>\n'
            f'<path d="M36 5 H66 L69 17 H33 Z" fill="#9aa3b0" stroke="{INK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>\n'
            f'<circle cx="51" cy="6" r="4.2" fill="none" stroke="{INK}" stroke-width="2"/>\n'
            f'<rect x="39" y="10" width="24" height="3" rx="1.5" fill="#c7cdd6"/>\n')
    text = svg(body, "Paste from Clipboard: a clipboard with a plain sheet" +
               (" (switched off)." if disabled else "."))
    return greyed(text) if disabled else text


def floppy(disabled):
    body = (shadow(51, 84, 34, 3.5) +
            f'<path d="M18 8 H76 L86 18 V80 H18 Z" fill="{BLUE}" stroke="#28489a" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'<rect x="32" y="8" width="38" height="24" rx="1" fill="#c7cdd6" stroke="#28489a" stroke-width="1.6"/>\n'
            f'<rect x="56" y="12" width="8" height="16" rx="1" fill="#28489a"/>\n'
            f'<rect x="26" y="44" width="52" height="36" rx="2" fill="{WHITE}" stroke="#28489a" '
            f'stroke-width="1.6"/>\n'
            f'<path d="M32 54 H72 M32 62 H72 M32 70 H60" stroke="{LINE}" stroke-width="2" '
            f'stroke-linecap="round"/>\n')
    text = svg(body, "Save As: a disk" + (" (switched off)." if disabled else "."))
    return greyed(text) if disabled else text


# ---------------------------------------------------------------------------
# Wizard mode


def go_button():
    defs = (f'<radialGradient id="go" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#7ad98d"/>'
            f'<stop offset="1" stop-color="{GREEN}"/></radialGradient>\n')
    body = (shadow(47, 45, 33, 33, 0.25) +
            f'<circle cx="45" cy="41" r="33" fill="url(#go)" stroke="{GREEN_DARK}" stroke-width="2.4"/>\n'
            f'<path d="M35 24 L62 41 L35 58 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            # A pointer clicking it, with a flash: one click does it all.
            f'<path d="M83 52 l6 -4 M86 60 h7 M80 46 l3 -6" stroke="{YELLOW_DARK}" stroke-width="2.2" '
            f'stroke-linecap="round"/>\n' +
            shadow(76, 74, 8, 10, 0.25) +
            f'<path d="M70 58 L70 82 L75.5 76.5 L79.5 85.5 L84 83.5 L80 74.5 L88 74.5 Z" fill="{WHITE}" '
            f'stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>\n')
    return svg(body, "Fully Automatic: a big start button and one click.", defs)


def basic_interface():
    rows = []
    for k, y in enumerate((33, 50, 67)):
        chosen = k == 1
        if chosen:
            rows.append(f'<rect x="18" y="{y - 7}" width="66" height="14" rx="3" fill="#e3edfc"/>')
        rows.append(f'<circle cx="27" cy="{y}" r="4.6" fill="{WHITE}" stroke="{BLUE if chosen else SLATE}" '
                    f'stroke-width="1.8"/>')
        if chosen:
            rows.append(f'<circle cx="27" cy="{y}" r="2.3" fill="{BLUE}"/>')
        length = (38, 44, 30)[k]
        rows.append(f'<rect x="36" y="{y - 2}" width="{length}" height="4" rx="2" fill="{INK if chosen else LINE}"/>')
    body = (shadow(52, 82, 38, 4) +
            f'<rect x="12" y="8" width="78" height="72" rx="5" fill="{WHITE}" stroke="{SLATE}" stroke-width="1.8"/>\n'
            f'<path d="M12 13 a5 5 0 0 1 5 -5 H85 a5 5 0 0 1 5 5 V20 H12 Z" fill="{BLUE_PALE}"/>\n'
            f'<path d="M12 20 H90" stroke="{SLATE}" stroke-width="1.2"/>\n'
            f'<rect x="18" y="12" width="30" height="4" rx="2" fill="{BLUE}"/>\n'
            f'<rect x="12" y="8" width="78" height="72" rx="5" fill="none" stroke="{SLATE}" stroke-width="1.8"/>\n' +
            "".join(rows) + "\n")
    return svg(body, "Basic: a short form of multiple-choice questions, one answer picked.")


def control_panel():
    parts = []
    # Three dials.
    for x, a in ((27, -50), (51, 20), (75, 70)):
        parts.append(f'<circle cx="{x}" cy="24" r="7.5" fill="#e9edf2" stroke="{INK}" stroke-width="1.6"/>')
        ang = math.radians(a - 90)
        parts.append(f'<path d="M{x} 24 L{fmt(x + 6 * math.cos(ang))} {fmt(24 + 6 * math.sin(ang))}" '
                     f'stroke="{RED}" stroke-width="2" stroke-linecap="round"/>')
    # Five sliders at different settings.
    for x, level in ((21, 0.3), (36, 0.75), (51, 0.5), (66, 0.15), (81, 0.6)):
        top, bottom = 38, 74
        parts.append(f'<path d="M{x} {top} V{bottom}" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>')
        ky = bottom - level * (bottom - top)
        parts.append(f'<path d="M{x} {fmt(ky)} V{bottom}" stroke="{BLUE_MID}" stroke-width="2.4" '
                     f'stroke-linecap="round"/>')
        parts.append(f'<rect x="{x - 6}" y="{fmt(ky - 3.5)}" width="12" height="7" rx="2" fill="{WHITE}" '
                     f'stroke="{INK}" stroke-width="1.6"/>')
    body = (shadow(52, 84, 40, 4) +
            f'<rect x="9" y="9" width="84" height="72" rx="6" fill="#c9d1dc" stroke="{SLATE}" stroke-width="1.8"/>\n'
            f'<path d="M13 33 H89" stroke="{SLATE}" stroke-width="1" opacity="0.6"/>\n' + "".join(parts) + "\n")
    return svg(body, "Advanced: a control panel of dials and sliders for fine-tuning.")


# ---------------------------------------------------------------------------
# Image type, detail and quality


def type_photo():
    d, b = landscape("photo", 12, 12, 74, 56, "photo")
    body = (shadow(48, 76, 40, 5) +
            '<g transform="rotate(-4 48 42)">'
            f'<rect x="8" y="8" width="82" height="64" rx="2" fill="{WHITE}" stroke="{LINE}" stroke-width="1.2"/>\n'
            + b + "</g>\n")
    # A small camera in the corner: the picture was taken, not drawn.
    body += (shadow(80, 80, 14, 4, 0.25) +
             f'<g transform="translate(66 60)">'
             f'<rect x="0" y="4" width="28" height="19" rx="3" fill="{INK}"/>'
             f'<rect x="6" y="1" width="9" height="5" rx="1.5" fill="{INK}"/>'
             f'<circle cx="14" cy="13.5" r="6.5" fill="#c7cdd6" stroke="#2c323b" stroke-width="1.6"/>'
             f'<circle cx="14" cy="13.5" r="3.2" fill="#2c323b"/>'
             f'<circle cx="12.8" cy="12.3" r="1" fill="{WHITE}"/>'
             f'<rect x="21" y="7" width="4" height="2.4" rx="1" fill="{YELLOW}"/></g>\n')
    return svg(body, "Photograph: a landscape photo with smooth shading, and a camera.", d)


def photo_detail(level):
    d, b = landscape(f"detail-{level}", 5, 9, 92, 69, level)
    body = shadow(51, 80, 42, 4) + b
    words = {"high": "many small shapes and fine shading",
             "medium": "fewer shapes and a few shades",
             "low": "a handful of flat shapes"}
    return svg(body, f"Output detail {level}: the landscape drawn with {words[level]}.", d)


def type_logo(smooth):
    d, b = logo_picture("logo-aa" if smooth else "logo", smooth, "high")
    what = ("Logo with blended edges: the emblem, and a lens showing rim pixels that blend between the colours."
            if smooth else "Logo without blended edges: the emblem, and a lens showing rim pixels of only two colours.")
    return svg(b, what, d)


def logo_quality(smooth, quality):
    d, b = logo_picture(f"q-{quality}", smooth, quality)
    kind = "blended" if smooth else "hard"
    what = {"medium": "some noise along the rim", "low": "heavy noise along the rim"}[quality]
    if smooth and quality == "low":
        what = "a blurred rim and heavy noise"
    return svg(b, f"Input quality {quality} of a logo with {kind} edges: the emblem with {what}.", d)


# ---------------------------------------------------------------------------
# Transparency


CHECKER_BOX = (17, 6, 68, 68)


def flatten_to_transparent():
    x, y, w, h = CHECKER_BOX
    cells = []
    size = 8.5
    for i in range(8):
        for j in range(8):
            if (i + j) % 2 == 0:
                cells.append(f'<rect x="{fmt(x + i * size)}" y="{fmt(y + j * size)}" width="{fmt(size)}" '
                             f'height="{fmt(size)}"/>')
    defs = f'<clipPath id="box"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4"/></clipPath>\n'
    d, b = emblem("transparent", 51, 40, 25)
    body = (shadow(51, 80, 36, 3.5) +
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{WHITE}"/>\n'
            f'<g clip-path="url(#box)" fill="#c5ccd6">' + "".join(cells) + "</g>\n" + b +
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="none" stroke="{SLATE}" '
            f'stroke-width="1.6"/>\n')
    return svg(body, "Leave Transparent: the emblem over a checkerboard (the transparent background kept).",
               defs + d)


def flatten_to_color():
    x, y, w, h = CHECKER_BOX
    d, b = emblem("flat", 51, 40, 25)
    body = (b + f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="none" stroke="{SLATE}" '
            f'stroke-width="1.6"/>\n')
    return svg(body, "Flatten to a colour: the emblem on a see-through background; the button fills it "
               "with the colour the image is flattened to.", d)


# ---------------------------------------------------------------------------
# Colour mode


def chips(colours, x, y, w, h, gap):
    out = []
    step = (h - gap * (len(colours) - 1)) / len(colours)
    for k, c in enumerate(colours):
        out.append(f'<rect x="{fmt(x)}" y="{fmt(y + k * (step + gap))}" width="{fmt(w)}" height="{fmt(step)}" '
                   f'rx="2" fill="{c}" stroke="{INK}" stroke-width="1.3"/>')
    return "".join(out) + "\n"


def palette_card(prefix, colours, shaded, chip_colours, columns=1, chip_height=70):
    d, b = emblem(prefix, 35, 41, 27, colours, shaded)
    body = [shadow(35, 76, 27, 3.5), b]
    body.append(shadow(82, 78, 14, 3, 0.2))
    if columns == 1:
        body.append(chips(chip_colours, 72, 8, 20, chip_height, 4))
    else:
        half = (len(chip_colours) + 1) // 2
        body.append(chips(chip_colours[:half], 68, 8, 13, 70, 2.5))
        body.append(chips(chip_colours[half:], 83, 8, 13, 70, 2.5))
    return d, "".join(body)


def two_color_image():
    d, b = palette_card("two", "two", False, ["#20242b", WHITE])
    return svg(b, "Two Colors: the emblem in black and white, and its two colours.", d)


def fixed_palette():
    d, b = palette_card("fixed", "full", False, [BLUE, TEAL, YELLOW, WHITE], chip_height=52)
    # A padlock: these colours and no others.
    b += (shadow(83, 82, 9, 2.5, 0.2) +
          f'<path d="M77 73 v-4 a6 6 0 0 1 12 0 v4" fill="none" stroke="{INK}" stroke-width="2.4"/>\n'
          f'<rect x="74" y="72" width="18" height="14" rx="2.5" fill="{YELLOW}" stroke="{YELLOW_DARK}" '
          f'stroke-width="1.6"/>\n<circle cx="83" cy="78" r="1.8" fill="{INK}"/>'
          f'<rect x="82.2" y="78" width="1.6" height="4" fill="{INK}"/>\n')
    return svg(b, "Fixed Colors: the emblem in four flat colours, and those four colours locked.", d)


def flexible_palette():
    spectrum = ["#28489a", BLUE, "#8fb6f5", "#1d6f93", TEAL, "#62d0c9", "#fff1a8", YELLOW, ORANGE, RED,
                "#f7a6c4", "#9b6fd6"]
    d, b = palette_card("flexible", "full", True, spectrum, columns=2)
    return svg(b, "Flexible Colors: the emblem with smooth shading, and the many colours it needs.", d)


# ---------------------------------------------------------------------------
# Review


def checkmark():
    body = (shadow(52, 48, 33, 33, 0.25) +
            f'<circle cx="51" cy="44" r="33" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-width="2.4"/>\n'
            f'<path d="M33 45 L46 58 L71 30" fill="none" stroke="{WHITE}" stroke-width="8.5" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(body, "Done Reviewing: a check mark.")


# ---------------------------------------------------------------------------
# Second looks of the choices ("..._icon") and the pictures of the colour and
# transparency questions. They reuse the motifs above in other arrangements, so
# that no two names draw the same picture.


def level_bars(x, y, level):
    """Three bars of rising height, `level` of them filled: the quality or detail
    a choice stands for (3 high, 2 medium, 1 low)."""
    out = [f'<rect x="{x - 3}" y="{y - 21}" width="27" height="24" rx="4" fill="{WHITE}" stroke="{LINE}" '
           f'stroke-width="1"/>']
    for k in range(3):
        h = 6 + k * 5
        fill = BLUE if k < level else "#dde3ea"
        out.append(f'<rect x="{x + 1 + k * 7}" y="{y - h}" width="5" height="{h}" rx="1" fill="{fill}" '
                   f'stroke="{INK if k < level else LINE}" stroke-width="0.8"/>')
    return "".join(out) + "\n"


def bezier_points(p0, p1, p2, p3, steps=40):
    out = []
    for k in range(steps + 1):
        t = k / steps
        u = 1 - t
        out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                         for a, b, c, d in zip(p0, p1, p2, p3)))
    return out


# The emblem's wave line (the same two curves as in emblem()), as points.
WAVE = (bezier_points((-1.1, 0.28), (-0.6, -0.05), (-0.25, 0.55), (0.2, 0.25)) +
        bezier_points((0.2, 0.25), (0.55, 0.02), (0.8, 0.1), (1.1, 0.22)))


def wave_at(x):
    for (xa, ya), (xb, yb) in zip(WAVE, WAVE[1:]):
        if xa <= x <= xb:
            return ya + (yb - ya) * (x - xa) / (xb - xa) if xb > xa else ya
    return WAVE[-1][1]


def emblem_colour(x, y):
    """The emblem's colour at (x, y) of its unit disc, or None outside it."""
    if x * x + y * y > 1:
        return None
    if (x - 0.34) ** 2 + (y + 0.36) ** 2 <= 0.27 ** 2:
        return YELLOW
    wave = wave_at(x)
    if abs(y - wave) < 0.085:
        return WHITE
    return TEAL if y > wave else BLUE


def pixel_emblem(x0, y0, cell, n, smooth, noise=0, blur=False, seed=3, background=WHITE):
    """The emblem as an n x n grid of big pixels: every pixel one of its colours
    (hard edges), or the average of what it covers (blended edges); noise: how far
    pixel colours stray; blur: colours spread over the neighbouring pixels."""
    rng = random.Random(seed)
    samples = 4
    grid = []
    for j in range(n):
        row = []
        for i in range(n):
            acc = {}
            for si in range(samples):
                for sj in range(samples):
                    x = ((i + (si + 0.5) / samples) / n) * 2.1 - 1.05
                    y = ((j + (sj + 0.5) / samples) / n) * 2.1 - 1.05
                    c = emblem_colour(x, y) or background
                    acc[c] = acc.get(c, 0) + 1
            if smooth:
                rgb = [0.0, 0.0, 0.0]
                for c, k in acc.items():
                    for m, v in enumerate(hex_to_rgb(c)):
                        rgb[m] += v * k / samples ** 2
                row.append(rgb)
            else:
                row.append(list(hex_to_rgb(max(acc, key=acc.get))))
        grid.append(row)
    if blur:
        blurred = []
        for j in range(n):
            row = []
            for i in range(n):
                acc, w = [0.0, 0.0, 0.0], 0.0
                for dj in (-1, 0, 1):
                    for di in (-1, 0, 1):
                        if 0 <= i + di < n and 0 <= j + dj < n:
                            k = 1.0 if di == dj == 0 else 0.6
                            for m in range(3):
                                acc[m] += grid[j + dj][i + di][m] * k
                            w += k
                row.append([v / w for v in acc])
            blurred.append(row)
        grid = blurred
    cells = []
    for j in range(n):
        for i in range(n):
            rgb = grid[j][i]
            if noise:
                edge = any(0 <= i + di < n and 0 <= j + dj < n and grid[j + dj][i + di] != rgb
                           for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if edge or rng.random() < 0.05:
                    if smooth:
                        rgb = [v + rng.uniform(-noise, noise) * 0.6 for v in rgb]
                    elif rng.random() < noise / 120:
                        rgb = list(hex_to_rgb(rng.choice([BLUE, WHITE, TEAL, "#20242b"])))
            cells.append(f'<rect x="{fmt(x0 + i * cell)}" y="{fmt(y0 + j * cell)}" width="{fmt(cell + 0.02)}" '
                         f'height="{fmt(cell + 0.02)}" fill="{rgb_to_hex(rgb)}"/>')
    lines = [f"M{fmt(x0 + k * cell)} {fmt(y0)} V{fmt(y0 + n * cell)} M{fmt(x0)} {fmt(y0 + k * cell)} "
             f"H{fmt(x0 + n * cell)}" for k in range(1, n)]
    return ('<g shape-rendering="crispEdges">' + "".join(cells) + "</g>\n"
            f'<path d="{" ".join(lines)}" stroke="#ffffff" stroke-width="0.4" opacity="0.35"/>\n'
            f'<rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(n * cell)}" height="{fmt(n * cell)}" fill="none" '
            f'stroke="{SLATE}" stroke-width="1.4"/>\n')


def logo_icon(smooth, quality=None):
    noise = {None: 0, "high": 0, "medium": 26, "low": 55}[quality]
    blur = smooth and quality == "low"
    body = shadow(46, 84, 36, 3) + pixel_emblem(10, 6, 4.75, 16, smooth, noise, blur, seed=5)
    kind = "blended" if smooth else "hard"
    what = f"Logo with {kind} edges, seen pixel by pixel"
    if quality:
        body += level_bars(76, 83, {"high": 3, "medium": 2, "low": 1}[quality])
        what += {"high": ", sharp and clean", "medium": ", with some noise",
                 "low": ", blurred and noisy" if smooth else ", with heavy noise"}[quality]
        what += f"; the bars show input quality {quality}"
    return svg(body, what + ".")


def photo_icon(level):
    d, b = landscape(f"pi-{level}", 12, 11, 70, 53, level)
    body = (shadow(47, 78, 38, 4) +
            f'<g transform="rotate(3 47 40)"><rect x="8" y="7" width="78" height="61" rx="2" fill="{WHITE}" '
            f'stroke="{LINE}" stroke-width="1.2"/>\n' + b + "</g>\n" +
            level_bars(74, 84, {"high": 3, "medium": 2, "low": 1}[level]))
    return svg(body, f"Output detail {level} of a photograph: a print of the landscape at that detail, "
                     "and bars showing the level.", d)


def photograph_icon():
    d, b = landscape("cam", -20, -15, 40, 30, "photo")
    lens_clip = '<clipPath id="lens-view"><circle cx="0" cy="0" r="15"/></clipPath>\n'
    body = (shadow(51, 82, 40, 4) +
            f'<rect x="8" y="20" width="86" height="58" rx="9" fill="{INK}" stroke="#2c323b" stroke-width="2"/>\n'
            f'<path d="M33 20 L38 10 H64 L69 20 Z" fill="{INK}" stroke="#2c323b" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'<rect x="14" y="14" width="12" height="6" rx="2" fill="{SLATE}"/>\n'
            f'<rect x="76" y="26" width="12" height="7" rx="2" fill="{YELLOW}"/>\n'
            f'<path d="M8 36 H94" stroke="#2c323b" stroke-width="1.2" opacity="0.6"/>\n'
            f'<circle cx="51" cy="49" r="22" fill="#c7cdd6" stroke="#2c323b" stroke-width="2"/>\n'
            f'<circle cx="51" cy="49" r="17" fill="#20242b"/>\n'
            f'<g transform="translate(51 49)" clip-path="url(#lens-view)">' + b + "</g>\n"
            f'<path d="M40 40 A14 14 0 0 1 50 35" fill="none" stroke="{WHITE}" stroke-width="2.4" '
            f'stroke-linecap="round" opacity="0.8"/>\n')
    return svg(body, "Photograph: a camera whose lens shows the landscape it takes.", d + lens_clip)


def fan(colours, cx, cy, spread, lock=False):
    """A fan of colour cards pinned at (cx, cy)."""
    out = [shadow(cx, cy + 6, 34, 4)]
    n = len(colours)
    for k, c in enumerate(colours):
        a = -spread / 2 + (spread * k / (n - 1) if n > 1 else 0)
        out.append(f'<g transform="rotate({fmt(a)} {cx} {cy})">'
                   f'<rect x="{cx - 9}" y="{cy - 70}" width="18" height="74" rx="4" fill="{WHITE}" stroke="{INK}" '
                   f'stroke-width="1.4"/>'
                   f'<rect x="{cx - 6}" y="{cy - 67}" width="12" height="38" rx="2" fill="{c}" stroke="{INK}" '
                   f'stroke-width="1"/></g>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="3.6" fill="{SLATE}" stroke="{INK}" stroke-width="1.2"/>')
    if lock:
        out.append(f'<path d="M76 70 v-4.5 a6 6 0 0 1 12 0 v4.5" fill="none" stroke="{INK}" stroke-width="2.4"/>'
                   f'<rect x="73" y="69" width="18" height="14" rx="2.5" fill="{YELLOW}" stroke="{YELLOW_DARK}" '
                   f'stroke-width="1.6"/><circle cx="82" cy="75" r="1.8" fill="{INK}"/>'
                   f'<rect x="81.2" y="75" width="1.6" height="4" fill="{INK}"/>')
    return "".join(out) + "\n"


def two_color_icon():
    return svg(fan(["#20242b", WHITE], 51, 80, 40), "Two Colors: a fan of two colour cards, black and white.")


def fixed_palette_icon():
    return svg(fan([BLUE, TEAL, YELLOW, WHITE], 46, 80, 70, lock=True),
               "Fixed Colors: a fan of four colour cards, locked.")


def flexible_palette_icon():
    colours = ["#28489a", BLUE, "#8fb6f5", TEAL, "#62d0c9", GREEN, "#fff1a8", YELLOW, ORANGE, RED, "#f7a6c4",
               "#9b6fd6"]
    return svg(fan(colours, 51, 80, 120), "Flexible Colors: a wide fan of many colour cards.")


def basic_interface_icon():
    body = (shadow(44, 62, 34, 4) +
            f'<path d="M16 8 H70 a8 8 0 0 1 8 8 V46 a8 8 0 0 1 -8 8 H36 L24 66 V54 H16 a8 8 0 0 1 -8 -8 V16 '
            f'a8 8 0 0 1 8 -8 Z" fill="{BLUE}" stroke="#28489a" stroke-width="2" stroke-linejoin="round"/>\n'
            f'<path d="M34 24 C34 13 52 13 52 23 C52 30 43 30 43 37" fill="none" stroke="{WHITE}" stroke-width="5.5" '
            f'stroke-linecap="round"/>\n<circle cx="43" cy="45" r="3.4" fill="{WHITE}"/>\n' +
            shadow(74, 80, 20, 3) +
            f'<rect x="54" y="48" width="40" height="32" rx="4" fill="{WHITE}" stroke="{SLATE}" stroke-width="1.6"/>\n'
            f'<circle cx="62" cy="58" r="3.6" fill="{WHITE}" stroke="{BLUE}" stroke-width="1.6"/>'
            f'<circle cx="62" cy="58" r="1.8" fill="{BLUE}"/>'
            f'<rect x="69" y="56.5" width="19" height="3" rx="1.5" fill="{INK}"/>'
            f'<circle cx="62" cy="71" r="3.6" fill="{WHITE}" stroke="{SLATE}" stroke-width="1.6"/>'
            f'<rect x="69" y="69.5" width="15" height="3" rx="1.5" fill="{LINE}"/>\n')
    return svg(body, "Basic: a question, and a short list of answers with one picked.")


def control_panel_icon():
    ticks = []
    for k in range(11):
        a = math.radians(-135 + k * 27)
        ticks.append(f"M{fmt(51 + 27 * math.sin(a))} {fmt(40 - 27 * math.cos(a))} "
                     f"L{fmt(51 + 31 * math.sin(a))} {fmt(40 - 31 * math.cos(a))}")
    a = math.radians(40)
    defs = (f'<radialGradient id="knob" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#f4f6f8"/>'
            f'<stop offset="1" stop-color="#aab3c0"/></radialGradient>\n')
    body = (shadow(52, 46, 25, 25, 0.25) +
            f'<path d="{" ".join(ticks)}" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
            f'<circle cx="51" cy="40" r="22" fill="url(#knob)" stroke="{INK}" stroke-width="2"/>\n'
            f'<circle cx="51" cy="40" r="15" fill="none" stroke="{WHITE}" stroke-width="1.5" opacity="0.7"/>\n'
            f'<path d="M51 40 L{fmt(51 + 17 * math.sin(a))} {fmt(40 - 17 * math.cos(a))}" stroke="{RED}" '
            f'stroke-width="4" stroke-linecap="round"/>\n'
            f'<path d="M14 79 H88" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M14 79 H62" stroke="{BLUE_MID}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="56" y="72" width="12" height="14" rx="3" fill="{WHITE}" stroke="{INK}" stroke-width="1.8"/>\n')
    return svg(body, "Advanced: a large dial and a slider, for fine-tuning.", defs)


def go_button_icon():
    defs = (f'<radialGradient id="go" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="#7ad98d"/>'
            f'<stop offset="1" stop-color="{GREEN}"/></radialGradient>\n')
    body = (shadow(58, 48, 34, 34, 0.25) +
            f'<path d="M8 30 H22 M4 44 H20 M8 58 H22" stroke="{GREEN}" stroke-width="4" stroke-linecap="round" '
            f'opacity="0.6"/>\n'
            f'<circle cx="57" cy="44" r="34" fill="url(#go)" stroke="{GREEN_DARK}" stroke-width="2.4"/>\n'
            f'<path d="M46 25 L75 44 L46 63 Z" fill="{WHITE}" stroke="{WHITE}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n')
    return svg(body, "Fully Automatic: a start button under way.", defs)


def folder_open_icon():
    d, b = picture_sheet("peek", 24, 8, 52, 42, -4)
    body = (shadow(51, 83, 42, 4) +
            f'<path d="M9 18 H36 L41 24 H91 V80 H9 Z" fill="{FOLDER}" stroke="{FOLDER_DARK}" stroke-width="1.8" '
            f'stroke-linejoin="round"/>\n' + b +
            f'<path d="M9 36 H91 V80 H9 Z" fill="{FOLDER_LIGHT}" stroke="{FOLDER_DARK}" stroke-width="1.8" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M40 60 H62" stroke="{FOLDER_DARK}" stroke-width="2.4" stroke-linecap="round" opacity="0.5"/>\n')
    return svg(body, "Browse for Image: a folder with a picture sticking out of it.", d)


def board(x=5, y=8, w=92, h=79):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="7" fill="{BOARD}" stroke="{BOARD_DARK}" '
            f'stroke-width="1.8"/>\n'
            f'<rect x="{x + 5}" y="{y + 10}" width="{w - 10}" height="{h - 15}" rx="1.5" fill="{WHITE}" '
            f'stroke="{LINE}" stroke-width="1"/>\n')


def clip_top(cx=51):
    return (f'<path d="M{cx - 15} 5 H{cx + 15} L{cx + 18} 17 H{cx - 18} Z" fill="#9aa3b0" stroke="{INK}" '
            f'stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'<circle cx="{cx}" cy="6" r="4.2" fill="none" stroke="{INK}" stroke-width="2"/>\n'
            f'<rect x="{cx - 12}" y="10" width="24" height="3" rx="1.5" fill="#c7cdd6"/>\n')


def editpaste_icon():
    body = (shadow(40, 86, 34, 3.5) + board(5, 8, 66, 79) + clip_top(38) +
            f'<path d="M18 32 H58 M18 42 H58 M18 52 H48" stroke="{LINE}" stroke-width="3" stroke-linecap="round"/>\n' +
            shadow(80, 84, 16, 3) +
            f'<path d="M66 40 H88 L96 48 V84 H66 Z" fill="{WHITE}" stroke="{SLATE}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>\n'
            f'<path d="M88 40 V48 H96" fill="{PAPER}" stroke="{SLATE}" stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'<path d="M52 62 H72" stroke="{GREEN_DARK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M52 62 H72" stroke="{GREEN}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M70 54 L80 62 L70 70 Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>\n')
    return svg(body, "Paste: a clipboard handing its contents over to a new sheet.")


def editpaste_with(large):
    if large:
        d, b = landscape("big", 2, 14, 98, 66, "medium")
        inner = (b + f'<g stroke="{RED}" stroke-width="2.2" stroke-linecap="round" fill="{RED}">'
                 f'<path d="M18 74 H84"/><path d="M14 74 l6 -4 v8 Z M88 74 l-6 -4 v8 Z"/></g>\n')
        what = "Paste from Clipboard: the clipboard holds a picture larger than its sheet."
    else:
        d, b = landscape("small", 16, 26, 70, 52, "medium")
        inner = b
        what = "Paste from Clipboard: the clipboard holds a picture."
    body = shadow(51, 86, 44, 3.5) + board() + inner + clip_top()
    return svg(body, what, d)


def wpi_single_image():
    d, b = picture_sheet("single", 14, 10, 72, 60, -5)
    return svg(shadow(51, 80, 38, 4) + b, "One Image: a single picture.", d)


def rim_lens(prefix, cx, cy, r, background):
    """A lens on the emblem's rim: each pixel covers part of the blue disc and
    blends into the background by that share, the background being white, a
    custom colour or nothing (the checker of a transparent image)."""
    cell = 7.0
    n = int(math.ceil(2 * r / cell)) + 1
    x0, y0 = cx - n * cell / 2, cy - n * cell / 2
    clip = f"{prefix}-lens"
    defs = f'<clipPath id="{clip}"><circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"/></clipPath>\n'
    nx, ny = math.cos(math.radians(52)), math.sin(math.radians(52))
    cells = []
    if background == "transparent":
        cells.append(f'<rect x="{fmt(x0)}" y="{fmt(y0)}" width="{fmt(n * cell)}" height="{fmt(n * cell)}" '
                     f'fill="{WHITE}"/>')
        for i in range(n * 2):
            for j in range(n * 2):
                if (i + j) % 2 == 0:
                    cells.append(f'<rect x="{fmt(x0 + i * cell / 2)}" y="{fmt(y0 + j * cell / 2)}" '
                                 f'width="{fmt(cell / 2)}" height="{fmt(cell / 2)}" fill="#c5ccd6"/>')
    for i in range(n):
        for j in range(n):
            inside = 0
            for si in range(6):
                for sj in range(6):
                    u = x0 + (i + (si + 0.5) / 6) * cell - cx
                    v = y0 + (j + (sj + 0.5) / 6) * cell - cy
                    along = -u * ny + v * nx
                    inside += 1 if u * nx + v * ny + 0.012 * along * along - 2.0 < 0 else 0
            cover = inside / 36
            x, y = fmt(x0 + i * cell), fmt(y0 + j * cell)
            if background == "transparent":
                if cover > 0:
                    cells.append(f'<rect x="{x}" y="{y}" width="{fmt(cell)}" height="{fmt(cell)}" fill="{BLUE}" '
                                 f'fill-opacity="{fmt(cover)}"/>')
            else:
                cells.append(f'<rect x="{x}" y="{y}" width="{fmt(cell)}" height="{fmt(cell)}" '
                             f'fill="{mix(background, BLUE, cover)}"/>')
    grid = []
    for k in range(n + 1):
        grid.append(f"M{fmt(x0 + k * cell)} {fmt(y0)} V{fmt(y0 + n * cell)}")
        grid.append(f"M{fmt(x0)} {fmt(y0 + k * cell)} H{fmt(x0 + n * cell)}")
    a = math.radians(45)
    hx, hy = cx + r * math.cos(a), cy + r * math.sin(a)
    body = (shadow(cx + 2, cy + 3, r + 1, r + 1, 0.18) +
            f'<path d="M{fmt(hx)} {fmt(hy)} L{fmt(hx + 8)} {fmt(hy + 8)}" stroke="{INK}" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'<g clip-path="url(#{clip})">' + "".join(cells) +
            f'<path d="{" ".join(grid)}" stroke="{INK}" stroke-width="0.4" opacity="0.25"/></g>\n'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{INK}" stroke-width="2.6"/>\n')
    return defs, body


def flatten_icon(background):
    """The emblem's edge blending into its background, seen through the lens."""
    x, y, w, h = 6, 6, 62, 62
    defs = [f'<clipPath id="bg"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4"/></clipPath>\n']
    body = [shadow(38, 74, 30, 3)]
    if background == "transparent":
        cells = "".join(f'<rect x="{fmt(x + i * 7.75)}" y="{fmt(y + j * 7.75)}" width="7.75" height="7.75"/>'
                        for i in range(8) for j in range(8) if (i + j) % 2 == 0)
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{WHITE}"/>'
                    f'<g clip-path="url(#bg)" fill="#c5ccd6">{cells}</g>\n')
    else:
        body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{background}"/>\n')
    d, b = emblem(f"fl-{background}", 35, 35, 22)
    defs.append(d)
    body.append(b)
    body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="none" stroke="{SLATE}" '
                f'stroke-width="1.6"/>\n')
    d, b = rim_lens(f"rl-{background}", 70, 58, 19, background)
    defs.append(d)
    body.append(b)
    return "".join(defs), "".join(body)


def leave_transparent_icon():
    d, b = flatten_icon("transparent")
    return svg(b, "Leave Transparent: the emblem on a transparent background; its edge pixels fade out "
                  "into the checkerboard.", d)


def flatten_to_white_icon():
    d, b = flatten_icon(WHITE)
    return svg(b, "Flatten to White: the emblem on white; its edge pixels blend into white.", d)


def flatten_to_custom_icon():
    d, b = flatten_icon(ORANGE)
    return svg(b, "Flatten to Custom Color: the emblem on a colour of its own; its edge pixels blend into "
                  "that colour.", d)


def transparency_anti_aliasing():
    x0, y0, cell, n = 12, 5, 7, 11
    out = [f'<rect x="{x0}" y="{y0}" width="{n * cell}" height="{n * cell}" fill="{WHITE}"/>']
    for i in range(n * 2):
        for j in range(n * 2):
            if (i + j) % 2 == 0:
                out.append(f'<rect x="{x0 + i * cell / 2}" y="{y0 + j * cell / 2}" width="{cell / 2}" '
                           f'height="{cell / 2}" fill="#c5ccd6"/>')
    for i in range(n):
        for j in range(n):
            inside = 0
            for si in range(5):
                for sj in range(5):
                    px, py = i + (si + 0.5) / 5, j + (sj + 0.5) / 5
                    inside += 1 if (px - 13.5) ** 2 + (py - 13.5) ** 2 < 12.5 ** 2 else 0
            if inside:
                out.append(f'<rect x="{x0 + i * cell}" y="{y0 + j * cell}" width="{cell}" height="{cell}" '
                           f'fill="{BLUE}" fill-opacity="{fmt(inside / 25)}"/>')
    lines = [f"M{x0 + k * cell} {y0} V{y0 + n * cell} M{x0} {y0 + k * cell} H{x0 + n * cell}" for k in range(1, n)]
    out.append(f'<path d="{" ".join(lines)}" stroke="{INK}" stroke-width="0.4" opacity="0.25"/>')
    out.append(f'<rect x="{x0}" y="{y0}" width="{n * cell}" height="{n * cell}" fill="none" stroke="{SLATE}" '
               f'stroke-width="1.6"/>')
    return svg('<g shape-rendering="crispEdges">' + "".join(out[:-2]) + "</g>\n" + "".join(out[-2:]) + "\n",
               "Anti-aliased to transparent: the edge pixels of a blue disc are partly see-through over the "
               "checkerboard.")


def review_icon():
    d, b = emblem("rev", 40, 40, 30)
    nodes = [(10, 40), (40, 10), (70, 40), (40, 70), (20, 30), (61, 56)]
    marks = "".join(f'<rect x="{x - 2.5}" y="{y - 2.5}" width="5" height="5" fill="{WHITE}" stroke="{INK}" '
                    f'stroke-width="1.2"/>' for x, y in nodes)
    body = (shadow(42, 78, 30, 4) + b +
            f'<circle cx="40" cy="40" r="30" fill="none" stroke="{ORANGE}" stroke-width="1.4"/>' + marks + "\n" +
            shadow(74, 60, 18, 18, 0.2) +
            f'<path d="M84 70 L96 82" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
            f'<circle cx="72" cy="58" r="16" fill="#dcebfb" fill-opacity="0.7" stroke="{INK}" stroke-width="3"/>\n'
            f'<path d="M63 51 A10 10 0 0 1 73 47" fill="none" stroke="{WHITE}" stroke-width="2.4" '
            f'stroke-linecap="round"/>\n')
    return svg(body, "Review: a magnifying glass over the traced emblem with its outline and nodes.", d)


def save_as_icon():
    body = (shadow(46, 84, 34, 3.5) +
            f'<path d="M13 8 H71 L81 18 V80 H13 Z" fill="{BLUE}" stroke="#28489a" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'<rect x="27" y="8" width="38" height="24" rx="1" fill="#c7cdd6" stroke="#28489a" stroke-width="1.6"/>\n'
            f'<rect x="51" y="12" width="8" height="16" rx="1" fill="#28489a"/>\n'
            f'<rect x="21" y="44" width="52" height="36" rx="2" fill="{WHITE}" stroke="#28489a" stroke-width="1.6"/>\n'
            f'<path d="M27 56 C33 50 37 62 44 55" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
            f'<g transform="translate(60 66) rotate(-40)">'
            f'<path d="M0 0 L9 -4 H40 V4 H9 Z" fill="{WHITE}" stroke="{INK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>'
            f'<path d="M0 0 L9 -4 V4 Z" fill="#f3d9a4"/><path d="M0 0 L3 -1.3 V1.3 Z" fill="{INK}"/>'
            f'<rect x="9" y="-4" width="26" height="8" fill="{YELLOW}"/><rect x="35" y="-4" width="5" height="8" '
            f'fill="#e88b8b"/>'
            f'<path d="M0 0 L9 -4 H40 V4 H9 Z" fill="none" stroke="{INK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/></g>\n')
    return svg(body, "Save As: a disk whose label is being written with a pencil.")


def drag_and_drop_icon():
    d, b = picture_sheet("dragged", 8, 6, 44, 36, -10)
    body = (f'<rect x="36" y="38" width="58" height="44" rx="8" fill="{PAPER}" stroke="{SLATE}" stroke-width="2.4" '
            f'stroke-dasharray="7 4"/>\n' + shadow(31, 30, 20, 14, 0.2) + b +
            f'<path d="M40 36 C50 40 56 48 58 56" fill="none" stroke="{GREEN_DARK}" stroke-width="6" '
            f'stroke-linecap="round"/>'
            f'<path d="M40 36 C50 40 56 48 58 56" fill="none" stroke="{GREEN}" stroke-width="3" '
            f'stroke-linecap="round"/>'
            f'<path d="M51 55 L59 66 L66 53 Z" fill="{GREEN}" stroke="{GREEN_DARK}" stroke-width="1.6" '
            f'stroke-linejoin="round"/>\n')
    return svg(body, "Drag and Drop: a picture dragged into the dashed drop area.", d)


def custom_palette():
    colours = [BLUE, TEAL, ORANGE, YELLOW, WHITE]
    out = [shadow(51, 86, 40, 3)]
    for k, c in enumerate(colours):
        x = 8 + k * 18
        y = 36 if k != 2 else 28
        out.append(f'<rect x="{x}" y="{y}" width="14" height="40" rx="3" fill="{c}" stroke="{INK}" '
                   f'stroke-width="1.6"/>')
    out.append(f'<rect x="40" y="24" width="22" height="56" rx="5" fill="none" stroke="{BLUE}" stroke-width="2" '
               f'stroke-dasharray="4 3"/>')
    out.append(f'<g transform="translate(51 22) rotate(-55)">'
               f'<path d="M0 0 L5 -2 H22 V-4 H26 V-5 H38 A5 5 0 0 1 38 5 H26 V4 H22 V2 H5 Z" fill="{INK}" '
               f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
               f'<path d="M0 0 L5 -2 H22 V2 H5 Z" fill="#dcebfb"/><path d="M0 0 L5 -2 H13 V2 H5 Z" fill="{ORANGE}"/>'
               f'</g>')
    return svg("".join(out) + "\n", "Custom palette: colour chips, one of them being changed with an eye-dropper.")


def palette_selection_mode():
    rows = [["#20242b", WHITE], [BLUE, TEAL, YELLOW, WHITE],
            ["#28489a", BLUE, "#8fb6f5", TEAL, "#62d0c9", YELLOW, ORANGE, RED]]
    out = [shadow(51, 86, 42, 3)]
    for k, colours in enumerate(rows):
        y = 9 + k * 26
        chosen = k == 1
        if chosen:
            out.append(f'<rect x="6" y="{y - 4}" width="90" height="26" rx="5" fill="#e3edfc" stroke="{BLUE}" '
                       f'stroke-width="1.4"/>')
        out.append(f'<circle cx="16" cy="{y + 9}" r="5" fill="{WHITE}" stroke="{BLUE if chosen else SLATE}" '
                   f'stroke-width="1.8"/>')
        if chosen:
            out.append(f'<circle cx="16" cy="{y + 9}" r="2.5" fill="{BLUE}"/>')
        w = 64 / len(colours)
        for m, c in enumerate(colours):
            out.append(f'<rect x="{fmt(27 + m * w)}" y="{y + 1}" width="{fmt(w)}" height="16" fill="{c}"/>')
        out.append(f'<rect x="27" y="{y + 1}" width="64" height="16" rx="1" fill="none" stroke="{INK}" '
                   f'stroke-width="1.3"/>')
    return svg("".join(out) + "\n", "Colour mode: two colours, a fixed palette or a flexible one; the fixed "
                                    "palette picked.")


def palette_generation():
    d, b = emblem("gen", 26, 42, 21, shaded=True)
    gear = []
    for k in range(8):
        gear.append(f'<rect x="-1.8" y="-10" width="3.6" height="4.5" rx="0.8" transform="rotate({k * 45})"/>')
    body = (shadow(27, 70, 20, 3) + b +
            f'<path d="M50 42 H66" stroke="{SLATE}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M64 35 L73 42 L64 49 Z" fill="{SLATE}"/>\n'
            f'<g transform="translate(58 28)"><circle r="9" fill="{WHITE}" stroke="{SLATE}" stroke-width="1"/>'
            f'<g fill="{SLATE}">' + "".join(gear) + '<circle r="6.6"/></g><circle r="2.6" fill="#ffffff"/></g>\n' +
            chips([BLUE, "#8fb6f5", TEAL, YELLOW, ORANGE], 78, 10, 16, 68, 3))
    return svg(body, "Palette search: the colours of a picture gathered into a short palette.", d)


# ---------------------------------------------------------------------------


PICTURES = {
    "folder_open": folder_open,
    "editpaste": lambda: clipboard(False),
    "editpaste_disabled": lambda: clipboard(True),
    "wpi_batch": batch,
    "wpi_folder_open_plus": folder_open_plus,
    "wpi_open_in_explorer": open_in_explorer,
    "go_button": go_button,
    "basic_interface": basic_interface,
    "control_panel": control_panel,
    "type_photo": type_photo,
    "type_logo_aa": lambda: type_logo(True),
    "type_logo": lambda: type_logo(False),
    "flatten_to_transparent": flatten_to_transparent,
    "flatten_to_color": flatten_to_color,
    "photo_complexity_high": lambda: photo_detail("high"),
    "photo_complexity_medium": lambda: photo_detail("medium"),
    "photo_complexity_low": lambda: photo_detail("low"),
    "logo_aa_complexity_medium": lambda: logo_quality(True, "medium"),
    "logo_aa_complexity_low": lambda: logo_quality(True, "low"),
    "logo_complexity_medium": lambda: logo_quality(False, "medium"),
    "logo_complexity_low": lambda: logo_quality(False, "low"),
    "two_color_image": two_color_image,
    "fixed_palette_alt": fixed_palette,
    "flexible_palette_alt": flexible_palette,
    "filesave-2.0": lambda: floppy(False),
    "filesave-2.0_disabled": lambda: floppy(True),
    "checkmark": checkmark,
    # Second looks of the choices, and the colour and transparency pictures.
    "photograph_icon": photograph_icon,
    "photo_high_icon": lambda: photo_icon("high"),
    "photo_medium_icon": lambda: photo_icon("medium"),
    "photo_low_icon": lambda: photo_icon("low"),
    "logo_icon": lambda: logo_icon(False),
    "logo_aa_icon": lambda: logo_icon(True),
    "logo_high_icon": lambda: logo_icon(False, "high"),
    "logo_medium_icon": lambda: logo_icon(False, "medium"),
    "logo_low_icon": lambda: logo_icon(False, "low"),
    "logo_aa_high_icon": lambda: logo_icon(True, "high"),
    "logo_aa_medium_icon": lambda: logo_icon(True, "medium"),
    "logo_aa_low_icon": lambda: logo_icon(True, "low"),
    "two_color_icon": two_color_icon,
    "fixed_palette_icon": fixed_palette_icon,
    "flexible_palette_icon": flexible_palette_icon,
    "basic_interface_icon": basic_interface_icon,
    "control_panel_icon": control_panel_icon,
    "go_button_icon": go_button_icon,
    "folder_open_icon": folder_open_icon,
    "editpaste_icon": editpaste_icon,
    "editpaste_with_image": lambda: editpaste_with(False),
    "editpaste_with_large_image": lambda: editpaste_with(True),
    "wpi_single_image": wpi_single_image,
    "leave_transparent_icon": leave_transparent_icon,
    "flatten_to_white_icon": flatten_to_white_icon,
    "flatten_to_custom_icon": flatten_to_custom_icon,
    "transparency_anti_aliasing": transparency_anti_aliasing,
    "review_icon": review_icon,
    "save_as_icon": save_as_icon,
    "drag_and_drop_icon": drag_and_drop_icon,
    "custom_palette": custom_palette,
    "palette_selection_mode": palette_selection_mode,
    "palette_generation": palette_generation,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "icons")
    os.makedirs(out_dir, exist_ok=True)
    for name, draw in PICTURES.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
