#!/usr/bin/python3
"""Draws the sample images used by the run command and the benchmarks.

    make-samples.py OUTDIR [SCALE]

Writes sample-logo.png (anti-aliased flat-colour logo), sample-logo-flat.png (the same
without anti-aliasing) and sample-photo.png (smooth shading, texture and noise).
SCALE multiplies the 480x360 base size (SCALE 3 gives about 1.6 megapixels).
"""
import math
import random
import sys

from PIL import Image, ImageDraw, ImageFilter


def logo(w, h, antialias):
    # Draw at 4x and reduce with a box filter for exact-area anti-aliasing.
    f = 4 if antialias else 1
    img = Image.new("RGB", (w * f, h * f), (250, 250, 245))
    d = ImageDraw.Draw(img)
    s = w * f / 480.0
    d.ellipse([40 * s, 40 * s, 220 * s, 220 * s], fill=(200, 30, 40))
    d.ellipse([90 * s, 90 * s, 170 * s, 170 * s], fill=(250, 250, 245))
    d.polygon([(260 * s, 220 * s), (350 * s, 40 * s), (440 * s, 220 * s)], fill=(20, 60, 160))
    d.rounded_rectangle([60 * s, 250 * s, 420 * s, 320 * s], radius=30 * s, fill=(30, 140, 70))
    d.line([(80 * s, 285 * s), (400 * s, 285 * s)], fill=(250, 220, 40), width=int(10 * s))
    if antialias:
        img = img.resize((w, h), Image.BOX)
    return img


def photo(w, h, seed=7):
    rnd = random.Random(seed)
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        for x in range(w):
            u, v = x / w, y / h
            r = 120 + 90 * math.sin(3.1 * u + 1.3 * v)
            g = 110 + 80 * math.cos(2.3 * v - 0.7 * u)
            b = 100 + 70 * math.sin(4.0 * u * v + 0.5)
            px[x, y] = (int(r), int(g), int(b))
    d = ImageDraw.Draw(img)
    for _ in range(40):
        cx, cy = rnd.uniform(0, w), rnd.uniform(0, h)
        rad = rnd.uniform(0.02, 0.12) * w
        col = tuple(rnd.randint(20, 235) for _ in range(3))
        d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=col)
    # A camera-like softness that does not grow with the picture size.
    img = img.filter(ImageFilter.GaussianBlur(radius=1.2))
    px = img.load()
    for y in range(h):
        for x in range(w):
            r, g, b = px[x, y]
            n = rnd.randint(-6, 6)
            px[x, y] = (max(0, min(255, r + n)), max(0, min(255, g + n)), max(0, min(255, b + n)))
    return img


def main():
    out = sys.argv[1]
    scale = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
    w, h = int(480 * scale), int(360 * scale)
    logo(w, h, True).save(f"{out}/sample-logo.png")
    logo(w, h, False).save(f"{out}/sample-logo-flat.png")
    photo(w, h).save(f"{out}/sample-photo.png")


if __name__ == "__main__":
    main()
