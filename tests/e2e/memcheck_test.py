#!/usr/bin/python3
"""Tiny and small pictures through the conversion tool under valgrind's memcheck.

    memcheck_test.py LUAR_BENCH WORK_DIR

Pictures a few pixels wide or high are smaller than the 5 x 5 window of the enhance
filter and the 16 x 16 blocks of the region merger; a value read there before it was
written changes the result from run to run. Every picture of the table goes through
every category (and two logos through the palette search for a given number of
colours) on one engine thread under memcheck, which must report no error (an
uninitialised value that steers a jump or an address, an invalid read or write, a
bad free). TGA and BMP files without an alpha channel (decoding_fixtures.py) go
through every category too. Each result must also be the same file that a second
run without valgrind writes. Prints one line per case and a closing 'N passed, N failed' line.
"""
import concurrent.futures
import os
import shutil
import subprocess
import sys

from PIL import Image

import decoding_fixtures

CATEGORIES = ["auto", "photo", "logo-blended", "logo-flat"]


def grey(size, value=117):
    return Image.new("L", size, value)


def small_logo(size=(40, 30)):
    """A blue disc with a soft edge on white, and a grey bar."""
    w, h = size
    im = Image.new("RGB", size, (255, 255, 255))
    for y in range(h):
        for x in range(w):
            d = ((x - 14) ** 2 + (y - 15) ** 2) ** 0.5
            t = min(max(d - 9.0, 0.0), 1.0)
            im.putpixel((x, y), (round(30 + 225 * t), round(90 + 165 * t), round(200 + 55 * t)))
            if 28 <= x < 36 and 5 <= y < 25:
                im.putpixel((x, y), (90, 90, 90))
    return im


def two_colours(size):
    """Left half red, right half translucent green: a boundary even in a tiny picture."""
    w, h = size
    im = Image.new("RGBA", size, (200, 30, 30, 255))
    for y in range(h):
        for x in range(w // 2, w):
            im.putpixel((x, y), (40, 160, 60, 140))
    return im


def pictures():
    table = {}
    for w, h in [(1, 1), (2, 2), (4, 4), (3, 8), (8, 3), (100, 2), (1, 100), (5, 5)]:
        table["grey-%dx%d" % (w, h)] = grey((w, h))
    for w, h in [(2, 2), (100, 3)]:
        table["two-%dx%d" % (w, h)] = two_colours((w, h))
    table["logo-40x30"] = small_logo()
    return table


# TGA and BMP files as other programs write them: without an alpha channel the
# decoder leaves alpha undefined unless the loading sets it; a 32-bit TGA whose header
# declares no alpha bits has its fourth byte set opaque by the loading.
FILE_FIXTURES = ["bmp32-rgb-0.bmp", "bmp32-rgb-128.bmp", "bmp-pal8.bmp", "bmp-rle4.bmp", "tga-24-bottom-up.tga",
                 "tga-24-rle.tga", "tga-grey.tga", "tga-colour-mapped.tga", "tga-32-no-alpha-bits.tga"]


def check(bench, work, name, category, extra, env):
    """Problems of one conversion; none when all is well."""
    source = os.path.join(work, name if os.path.splitext(name)[1] else name + ".png")
    stem = os.path.join(work, "-".join([name, category] + [a.strip("-") for a in extra]))
    checked = stem + "-memcheck.svg"
    plain = stem + ".svg"
    log = stem + ".memcheck"
    run = subprocess.run(
        ["valgrind", "--tool=memcheck", "--error-exitcode=99", "--track-origins=yes",
         "--log-file=" + log,
         bench, "--category", category] + extra + [source, checked],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode == 99:
        with open(log) as f:
            return ["memcheck errors:\n" + f.read()]
    if run.returncode != 0:
        return ["exit status %d: %s" % (run.returncode, run.stderr.strip())]
    again = subprocess.run([bench, "--category", category] + extra + [source, plain], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if again.returncode != 0:
        return ["second run, exit status %d: %s" % (again.returncode, again.stderr.strip())]
    with open(checked, "rb") as a, open(plain, "rb") as b:
        if a.read() != b.read():
            return ["the two runs wrote different files"]
    return []


def main():
    bench, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    # One engine thread per run (the results do not depend on it), two runs side by side.
    env = dict(os.environ, LUAR_THREADS="1")
    cases = []
    for name, im in pictures().items():
        im.save(os.path.join(work, name + ".png"))
        cases += [(name, category, []) for category in CATEGORIES]
    files = decoding_fixtures.fixtures()
    for name in FILE_FIXTURES:
        with open(os.path.join(work, name), "wb") as f:
            f.write(files[name])
        cases += [(name, category, []) for category in CATEGORIES]
    # Logos with a given number of colours go through the palette search first.
    cases += [("two-2x2", "logo-blended", ["--colors", "2"]), ("two-100x3", "logo-flat", ["--colors", "2"])]
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as runs:
        results = list(runs.map(lambda case: check(bench, work, *case, env), cases))
    passed = failed = 0
    for case, problems in zip(cases, results):
        what = " ".join([case[0], case[1]] + case[2])
        if problems:
            failed += 1
            print("FAIL %s: %s" % (what, "; ".join(problems)))
        else:
            passed += 1
            print("ok   %s" % what)
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
