#!/usr/bin/python3
"""Draws pictures that stress the blended-edge segmentation: many tiny regions around large ones.

    make-stress-images.py OUTDIR

Writes into OUTDIR, each at 75x100, 150x200 and 300x400 pixels:
  holes-WxH.png   an opaque picture (a disc on a plain ground, anti-aliased) with
                  every other pixel a transparent hole, in a checkerboard:
                  screen-door transparency, a dithered mask
  dither-WxH.png  an opaque 50% random mix of two colours, as dithered scans and old
                  GIFs hold
and at 60x149, 100x100, 121x298, 200x200, 242x597 and 300x400 pixels:
  noise-WxH.png   uniform random RGB noise, nearly every pixel a region of its own
and at 150x150, 300x300 and 600x600 pixels:
  checker4-N.png  a checkerboard of 4-pixel cells, greys 200 and 255
  checker7-N.png  a checkerboard of 7-pixel cells, greys 51 and 103
  checker7blue-N.png  the same cells in blue (30, 90, 200) and white
                  (transparency grids, boards, tiles: the cells of one colour touch
                  at their corners)
Every picture is drawn from a fixed seed, so reruns give the same bytes. Convert them
as blended logos: luar-bench --category logo-blended INPUT OUTPUT.svg
"""
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

SIZES = [(75, 100), (150, 200), (300, 400)]
NOISE_SIZES = [(60, 149), (100, 100), (121, 298), (200, 200), (242, 597), (300, 400)]
CHECKER_SIZES = [150, 300, 600]
CHECKERS = {"checker4": (4, (200, 200, 200), (255, 255, 255)),
            "checker7": (7, (51, 51, 51), (103, 103, 103)),
            "checker7blue": (7, (30, 90, 200), (255, 255, 255))}


def holes(w, h):
    f = 4
    img = Image.new("RGBA", (w * f, h * f), (40, 90, 170, 255))
    d = ImageDraw.Draw(img)
    d.ellipse([w * f * 0.2, h * f * 0.25, w * f * 0.8, h * f * 0.75], fill=(250, 200, 40, 255))
    pixels = np.array(img.resize((w, h), Image.BOX))
    y, x = np.mgrid[0:h, 0:w]
    pixels[(x + y) % 2 == 0] = (0, 0, 0, 0)
    return Image.fromarray(pixels, "RGBA")


def dither(w, h, seed=7):
    rng = np.random.default_rng(seed)
    mask = rng.integers(0, 2, (h, w), dtype=np.uint8).astype(bool)
    pixels = np.empty((h, w, 3), dtype=np.uint8)
    pixels[mask] = (200, 30, 40)
    pixels[~mask] = (250, 250, 245)
    return Image.fromarray(pixels, "RGB")


def noise(w, h, seed=11):
    rng = np.random.default_rng(seed)
    return Image.fromarray(rng.integers(0, 256, (h, w, 3), dtype=np.uint8), "RGB")


def checkerboard(n, cell, odd, even):
    y, x = np.mgrid[0:n, 0:n]
    pixels = np.empty((n, n, 3), dtype=np.uint8)
    mask = (y // cell + x // cell) % 2 == 1
    pixels[mask] = odd
    pixels[~mask] = even
    return Image.fromarray(pixels, "RGB")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for w, h in SIZES:
        holes(w, h).save(f"{out}/holes-{w}x{h}.png")
        dither(w, h).save(f"{out}/dither-{w}x{h}.png")
    for w, h in NOISE_SIZES:
        noise(w, h).save(f"{out}/noise-{w}x{h}.png")
    for n in CHECKER_SIZES:
        for name, (cell, odd, even) in CHECKERS.items():
            checkerboard(n, cell, odd, even).save(f"{out}/{name}-{n}.png")


if __name__ == "__main__":
    main()
