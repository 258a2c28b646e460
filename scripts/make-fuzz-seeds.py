#!/usr/bin/python3
"""Writes small valid pictures of every accepted raster format into a folder (the fuzz
corpus seeds): PNG, JPEG, GIF, BMP, TIFF, PPM, PGM, PBM, PCX, TGA, JP2 and XPM through
Python's imaging library where it writes them, PSD, JNG and MNG through ImageMagick's
convert.

    make-fuzz-seeds.py FOLDER
"""
import os
import subprocess
import sys

from PIL import Image, ImageDraw


def picture(mode="RGB", size=(12, 9)):
    im = Image.new("RGB", size, (230, 200, 40))
    d = ImageDraw.Draw(im)
    d.rectangle((2, 2, 7, 6), fill=(20, 60, 200))
    d.line((0, 8, 11, 0), fill=(250, 250, 250))
    return im.convert(mode) if mode != "RGB" else im


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rgba = picture("RGBA")
    rgba.putpixel((0, 0), (10, 20, 30, 0))
    rgba.putpixel((1, 0), (10, 20, 30, 128))
    seeds = [
        ("seed.png", picture(), "PNG", {}),
        ("seed-alpha.png", rgba, "PNG", {}),
        ("seed-grey.png", picture("L"), "PNG", {}),
        ("seed-palette.png", picture("P"), "PNG", {}),
        ("seed.jpg", picture(), "JPEG", {"quality": 90}),
        ("seed-progressive.jpg", picture(), "JPEG", {"progressive": True}),
        ("seed.gif", picture("P"), "GIF", {}),
        ("seed.bmp", picture(), "BMP", {}),
        ("seed.tif", picture(), "TIFF", {}),
        ("seed-alpha.tif", rgba, "TIFF", {"compression": "tiff_lzw"}),
        ("seed.ppm", picture(), "PPM", {}),
        ("seed.pgm", picture("L"), "PPM", {}),
        ("seed.pbm", picture("1"), "PPM", {}),
        ("seed.pcx", picture(), "PCX", {}),
        ("seed.tga", picture(), "TGA", {}),
        ("seed-rle.tga", rgba, "TGA", {"compression": "tga_rle"}),
    ]
    for name, im, fmt, options in seeds:
        im.save(os.path.join(out, name), fmt, **options)
    try:
        picture().save(os.path.join(out, "seed.jp2"), "JPEG2000")
    except (OSError, KeyError):
        pass
    with open(os.path.join(out, "seed.xpm"), "w") as f:
        f.write('/* XPM */\nstatic char *seed[] = {\n"4 3 2 1",\n"a c #FF0000",\n"b c #0000FF",\n'
                '"abab",\n"baba",\n"abba"\n};\n')
    png = os.path.join(out, "seed.png")
    for name in ("seed.psd", "seed.jng", "seed.mng"):
        subprocess.run(["convert", png, os.path.join(out, name)], check=False, capture_output=True)


if __name__ == "__main__":
    main()
