#!/usr/bin/python3
"""Draws the pictures the speed measurements run on.

    make-bench-images.py OUTDIR

Writes into OUTDIR:
  mosaic-1.6mp.png   1440x1080 mosaic of small anti-aliased shapes on tiles (about 12,500
                     regions on the blended-edge path, like pixel-art icons and busy logos)
  photo-1.6mp.png    1440x1080 photograph-like picture (scripts/make-samples.py at scale 3)
  logo-512-N.png     eight 512x384 anti-aliased logos of varied shapes and colours
  noise-1.6mp.png    1440x1080 uniform random RGB noise
Every picture is drawn from a fixed seed, so reruns give the same bytes.
"""
import os
import random
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import importlib.util

_spec = importlib.util.spec_from_file_location(
    "make_samples", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "make-samples.py"))
make_samples = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(make_samples)

PALETTE = [(250, 250, 245), (200, 30, 40), (20, 60, 160), (30, 140, 70), (250, 200, 40),
           (40, 40, 40), (240, 130, 30), (120, 60, 160), (90, 190, 220), (230, 120, 170)]


def mosaic(w, h, tile, seed=11):
    # Drawn at 4x and reduced with a box filter: exact-area anti-aliasing on every edge.
    rnd = random.Random(seed)
    f = 4
    img = Image.new("RGB", (w * f, h * f), PALETTE[0])
    d = ImageDraw.Draw(img)
    for ty in range(0, h, tile):
        for tx in range(0, w, tile):
            bg = rnd.randrange(len(PALETTE))
            fg = rnd.randrange(len(PALETTE))
            if fg == bg:
                fg = (fg + 1) % len(PALETTE)
            x0, y0 = tx * f, ty * f
            d.rectangle([x0, y0, x0 + tile * f - 1, y0 + tile * f - 1], fill=PALETTE[bg])
            m = rnd.uniform(0.15, 0.3) * tile * f
            box = [x0 + m, y0 + m, x0 + tile * f - m, y0 + tile * f - m]
            kind = rnd.randrange(3)
            if kind == 0:
                d.ellipse(box, fill=PALETTE[fg])
            elif kind == 1:
                cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
                d.polygon([(cx, box[1]), (box[2], cy), (cx, box[3]), (box[0], cy)], fill=PALETTE[fg])
            else:
                d.polygon([(box[0], box[3]), ((box[0] + box[2]) / 2, box[1]), (box[2], box[3])], fill=PALETTE[fg])
    return img.resize((w, h), Image.BOX)


def logo(w, h, seed):
    rnd = random.Random(seed)
    f = 4
    bg = PALETTE[0]
    img = Image.new("RGB", (w * f, h * f), bg)
    d = ImageDraw.Draw(img)
    for _ in range(rnd.randint(4, 9)):
        col = PALETTE[rnd.randrange(1, len(PALETTE))]
        x0, y0 = rnd.uniform(0, w * f * 0.7), rnd.uniform(0, h * f * 0.7)
        x1, y1 = x0 + rnd.uniform(0.1, 0.4) * w * f, y0 + rnd.uniform(0.1, 0.4) * h * f
        kind = rnd.randrange(4)
        if kind == 0:
            d.ellipse([x0, y0, x1, y1], fill=col)
        elif kind == 1:
            d.rounded_rectangle([x0, y0, x1, y1], radius=min(x1 - x0, y1 - y0) / 4, fill=col)
        elif kind == 2:
            d.polygon([(x0, y1), ((x0 + x1) / 2, y0), (x1, y1)], fill=col)
        else:
            d.line([(x0, y0), (x1, y1)], fill=col, width=int(rnd.uniform(6, 20) * f))
    return img.resize((w, h), Image.BOX)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    w, h = 1440, 1080
    mosaic(w, h, 14).save(f"{out}/mosaic-1.6mp.png")
    make_samples.photo(w, h).save(f"{out}/photo-1.6mp.png")
    for i in range(8):
        logo(512, 384, 100 + i).save(f"{out}/logo-512-{i}.png")
    rng = np.random.default_rng(5)
    Image.fromarray(rng.integers(0, 256, (h, w, 3), dtype=np.uint8), "RGB").save(f"{out}/noise-1.6mp.png")


if __name__ == "__main__":
    main()
