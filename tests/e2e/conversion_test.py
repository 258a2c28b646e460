#!/usr/bin/python3
"""End-to-end conversion through the engine's conversion tool.

    conversion_test.py LUAR_BENCH SAMPLES_DIR WORK_DIR

For each bundled sample and each category and quality, and for a red flag the test
draws itself with a palette of eight colours, converts the image to SVG,
checks that the SVG is well-formed XML (xmllint), renders it back at the input size
(rsvg-convert) and compares it with the input away from edges, and checks that a
second run writes identical bytes: the first run uses 8 engine threads, the second one
thread (LUAR_THREADS), so the result must not depend on the number of threads. Prints one line per case and a closing
'N passed, N failed' line.
"""
import os
import subprocess
import sys

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

RED_FLAG = "red-flag.png"


def draw_red_flag(path):
    """A 512x384 red flag with a white cross, drawn at four times the size and resampled
    (bicubic), so its edges are anti-aliased and ring a little: a picture of fewer colours
    than the eight its palette is asked for, whose edge blends must not become colours."""
    scale, w, h = 4, 512, 384
    cx, cy, half = 624, 718, 124
    im = Image.new("RGB", (w * scale, h * scale), (200, 16, 46))
    d = ImageDraw.Draw(im)
    d.rectangle([cx - half, 0, cx + half - 1, h * scale - 1], fill=(255, 255, 255))
    d.rectangle([0, cy - half, w * scale - 1, cy + half - 1], fill=(255, 255, 255))
    im.resize((w, h), Image.BICUBIC).save(path)


def flat(path):
    im = Image.open(path).convert("RGBA")
    bg = Image.new("RGBA", im.size, (255, 255, 255, 255))
    bg.alpha_composite(im)
    return np.asarray(bg.convert("RGB")).astype(np.float64)


def render(svg, w, h, out):
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-b", "white", "-o", out, svg],
                   check=True, capture_output=True)
    return flat(out)


def measures(png, svg, work):
    a = flat(png)
    h, w, _ = a.shape
    b = render(svg, w, h, os.path.join(work, "render.png"))
    g = a.mean(axis=2)
    edge = np.hypot(ndimage.sobel(g, 0), ndimage.sobel(g, 1)) > 40
    edge = ndimage.binary_dilation(edge, iterations=2)
    diff = np.abs(a - b).max(axis=2)
    away = ~edge
    within = float((diff[away] <= 8).mean()) if away.any() else 1.0
    mse = ((a - b) ** 2).mean()
    psnr = float("inf") if mse == 0 else 10 * np.log10(255.0 ** 2 / mse)
    return within, psnr


# (picture, category, quality, palette colours or None, minimum share of non-edge pixels
# within 8 levels, minimum PSNR)
CASES = [
    ("sample-logo-flat.png", "logo-flat", "high", None, 0.99, 32.0),
    ("sample-logo-flat.png", "logo-flat", "medium", None, 0.99, 32.0),
    ("sample-logo-flat.png", "logo-flat", "low", None, 0.99, 32.0),
    ("sample-logo.png", "logo-blended", "high", None, 0.99, 37.0),
    ("sample-logo.png", "logo-blended", "medium", None, 0.99, 37.0),
    ("sample-logo.png", "logo-blended", "low", None, 0.99, 36.0),
    ("sample-logo.png", "auto", "medium", None, 0.99, 37.0),
    ("sample-photo.png", "photo", "high", None, 0.85, 27.0),
    ("sample-photo.png", "photo", "medium", None, 0.78, 27.0),
    ("sample-photo.png", "photo", "low", None, 0.60, 26.0),
    (RED_FLAG, "logo-flat", "medium", 8, 0.99, 44.5),
    (RED_FLAG, "logo-blended", "medium", 8, 0.99, 37.0),
]


def main():
    bench, samples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    draw_red_flag(os.path.join(work, RED_FLAG))
    passed = failed = 0
    for sample, category, quality, colors, min_within, min_psnr in CASES:
        png = os.path.join(work if sample == RED_FLAG else samples, sample)
        name = f"{os.path.splitext(sample)[0]}-{category}-{quality}" + (f"-{colors}" if colors else "")
        palette = ["--colors", str(colors)] if colors else []
        svg1 = os.path.join(work, name + "-1.svg")
        svg2 = os.path.join(work, name + "-2.svg")
        problems = []
        for svg, threads in ((svg1, "8"), (svg2, "1")):
            r = subprocess.run([bench, "--category", category, "--quality", quality] + palette + [png, svg],
                               capture_output=True, text=True, env=dict(os.environ, LUAR_THREADS=threads))
            if r.returncode != 0:
                problems.append(f"conversion failed: {r.stderr.strip()}")
                break
        if not problems:
            if subprocess.run(["xmllint", "--noout", svg1], capture_output=True).returncode != 0:
                problems.append("not well-formed XML")
            if open(svg1, "rb").read() != open(svg2, "rb").read():
                problems.append("8 threads and 1 thread wrote different files")
            within, psnr = measures(png, svg1, work)
            if within < min_within:
                problems.append(f"only {within:.4f} of non-edge pixels within 8 levels (want {min_within})")
            if psnr < min_psnr:
                problems.append(f"PSNR {psnr:.2f} dB below {min_psnr}")
            detail = f"within8={within:.4f} psnr={psnr:.2f}"
        else:
            detail = ""
        if problems:
            failed += 1
            print(f"FAIL {name}: {'; '.join(problems)}")
        else:
            passed += 1
            print(f"ok   {name}: {detail}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
