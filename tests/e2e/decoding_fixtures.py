#!/usr/bin/python3
"""Small pictures as other programs write them, for the decoding tests.

    decoding_fixtures.py OUTDIR

Every fixture shows the same 48 x 32 picture when it is read as image viewers read
it: a red band along the top (rows 0 to 7), a green band down the left side below it
(columns 0 to 7) and blue elsewhere, opaque. A picture read upside down, mirrored or
turned shows it at once. Files are written by Python's imaging library where it
writes the case, and byte by byte here where it does not (32-bit BMP headers,
run-length BMPs, a GIF frame placed on a larger logical screen). The GIF fixture is
the exception: a 100 x 80 frame at (20, 10) on a 160 x 120 screen, transparent
around the frame; so is the 1-bit BMP, whose two colours show the green band blue.
"""
import io
import os
import struct
import sys

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 48, 32
RED, GREEN, BLUE = (200, 30, 30), (30, 160, 60), (30, 60, 200)


def upright(size=(WIDTH, HEIGHT)):
    w, h = size
    im = Image.new("RGB", size, BLUE)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, w - 1, 7], fill=RED)
    d.rectangle([0, 8, 7, h - 1], fill=GREEN)
    return im


# The transposition that turns the stored picture into the shown one, for each
# Orientation value (as EXIF and TIFF define them); the stored picture is its inverse
# applied to the upright one.
STORED = {
    2: Image.Transpose.FLIP_LEFT_RIGHT,
    3: Image.Transpose.ROTATE_180,
    4: Image.Transpose.FLIP_TOP_BOTTOM,
    5: Image.Transpose.TRANSPOSE,
    6: Image.Transpose.ROTATE_90,
    7: Image.Transpose.TRANSVERSE,
    8: Image.Transpose.ROTATE_270,
}


def bmp(pixel_rows, width, height, bits, info, palette=b"", compression_data=None):
    """A BMP file from an info header and rows (bottom row first) or compressed data."""
    data = compression_data if compression_data is not None else b"".join(pixel_rows)
    offset = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + info + palette + data


def fourth_byte(fourth, x, y):
    """The fourth byte of pixel (x, y): `fourth` itself, or its value there when it is a function."""
    return fourth(x, y) if callable(fourth) else fourth


def bgrx_rows(im, fourth):
    """The picture's rows, bottom row first, as bytes B, G, R and `fourth`."""
    w, h = im.size
    px = im.load()
    return [b"".join(bytes((px[x, y][2], px[x, y][1], px[x, y][0], fourth_byte(fourth, x, y))) for x in range(w))
            for y in reversed(range(h))]


def bmp32(im, fourth, header=40, masks=None):
    """A 32-bit BMP: bytes B, G, R and `fourth` (a byte, or a function of x and y), with
    no compression (masks None) or bit fields (masks: red, green, blue, alpha), in a
    header of 40, 56 or 108 bytes."""
    w, h = im.size
    rows = bgrx_rows(im, fourth)
    compression = 0 if masks is None else 3
    info = struct.pack("<IiiHHIIiiII", header, w, h, 1, 32, compression, 4 * w * h, 2835, 2835, 0, 0)
    after = b""
    if masks is not None:
        if header >= 56:
            info += struct.pack("<IIII", *masks)
        else:
            after = struct.pack("<III", *masks[:3])
    if header >= 108:
        info += b"BGRs" + bytes(36) + bytes(12)
    return bmp(rows, w, h, 32, info + after)


def tga32(im, fourth, alpha_bits):
    """An uncompressed 32-bit TGA stored bottom-up: bytes B, G, R and `fourth` (a byte, or a
    function of x and y), its header declaring `alpha_bits` alpha bits a pixel."""
    w, h = im.size
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, w, h, 32, alpha_bits)
    return header + b"".join(bgrx_rows(im, fourth))


def palette_of(im):
    """The picture's three colours as palette indices 0 (red), 1 (green), 2 (blue)."""
    index = {RED: 0, GREEN: 1, BLUE: 2}
    px = im.load()
    return [[index[px[x, y]] for x in range(im.size[0])] for y in range(im.size[1])]


def bmp_palette(colours, count):
    entries = b"".join(bytes((b, g, r, 0)) for (r, g, b) in colours)
    return entries + bytes(4 * (count - len(colours)))


def bmp_rle(im, bits):
    """A run-length BMP (8 or 4 bits a pixel): runs of one index per row."""
    w, h = im.size
    rows = palette_of(im)
    data = b""
    for row in reversed(rows):
        x = 0
        while x < w:
            run = 1
            while x + run < w and row[x + run] == row[x] and run < 255:
                run += 1
            value = row[x] if bits == 8 else (row[x] << 4) | row[x]
            data += bytes((run, value))
            x += run
        data += b"\0\0"
    data = data[:-2] + b"\0\1"
    compression = 1 if bits == 8 else 2
    count = 256 if bits == 8 else 16
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, compression, len(data), 2835, 2835, count, 0)
    return bmp(None, w, h, bits, info, bmp_palette([RED, GREEN, BLUE], count), data)


def bmp_indexed(im, bits, colours):
    """An uncompressed palette BMP of 1, 4 or 8 bits a pixel; colours beyond the
    palette's size are shown in its last colour."""
    w, h = im.size
    rows = []
    for row in reversed(palette_of(im)):
        indices = [min(i, len(colours) - 1) for i in row]
        bits_row = "".join(format(i, "0%db" % bits) for i in indices)
        bits_row += "0" * (-len(bits_row) % 32)
        rows.append(int(bits_row, 2).to_bytes(len(bits_row) // 8, "big"))
    count = 1 << bits
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, sum(map(len, rows)), 2835, 2835, count, 0)
    return bmp(rows, w, h, bits, info, bmp_palette(colours, count))


def paletted(im):
    p = Image.new("P", im.size)
    p.putpalette(list(RED + GREEN + BLUE) + [0] * (253 * 3))
    p.putdata([i for row in palette_of(im) for i in row])
    return p


def saved(im, fmt, **options):
    out = io.BytesIO()
    im.save(out, fmt, **options)
    return out.getvalue()


def gif_on_screen():
    """A 100 x 80 frame placed at (20, 10) on a 160 x 120 logical screen."""
    data = bytearray(saved(paletted(upright((100, 80))), "GIF"))
    data[6:10] = struct.pack("<HH", 160, 120)
    pos = 13
    if data[10] & 0x80:
        pos += 3 * (2 << (data[10] & 7))
    while data[pos] == 0x21:
        pos += 2
        while data[pos]:
            pos += data[pos] + 1
        pos += 1
    assert data[pos] == 0x2C
    data[pos + 1:pos + 5] = struct.pack("<HH", 20, 10)
    return bytes(data)


def fixtures():
    """(file name, bytes) of every fixture."""
    im = upright()
    files = {
        "bmp32-rgb-0.bmp": bmp32(im, 0),
        "bmp32-rgb-128.bmp": bmp32(im, 128),
        "bmp32-bitfields-40.bmp": bmp32(im, 128, 40, (0xFF0000, 0xFF00, 0xFF, 0)),
        "bmp32-bitfields-v3.bmp": bmp32(im, 128, 56, (0xFF0000, 0xFF00, 0xFF, 0)),
        "bmp32-bitfields-v4.bmp": bmp32(im, 128, 108, (0xFF0000, 0xFF00, 0xFF, 0)),
        "bmp32-alpha-v4.bmp": bmp32(im, 128, 108, (0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
        # An alpha mask, but alpha 0 in every pixel; and in every pixel but the last one
        # stored (the top right corner).
        "bmp32-alpha-0-v4.bmp": bmp32(im, 0, 108, (0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
        "bmp32-alpha-0-but-one-v4.bmp": bmp32(im, lambda x, y: 255 if (x, y) == (WIDTH - 1, 0) else 0, 108,
                                              (0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
        # 32-bit TGAs: no alpha bits declared (the fourth byte 128), alpha 0 in every
        # pixel, and alpha 128.
        "tga-32-no-alpha-bits.tga": tga32(im, 128, 0),
        "tga-32-alpha-0.tga": tga32(im, 0, 8),
        "tga-32-alpha.tga": tga32(im, 128, 8),
        "bmp-pal8.bmp": saved(paletted(im), "BMP"),
        "bmp-pal4.bmp": bmp_indexed(im, 4, [RED, GREEN, BLUE]),
        # Two colours: the green band is blue here.
        "bmp-pal1.bmp": bmp_indexed(im, 1, [RED, BLUE]),
        "bmp-rle8.bmp": bmp_rle(im, 8),
        "bmp-rle4.bmp": bmp_rle(im, 4),
        "tga-24-bottom-up.tga": saved(im, "TGA"),
        "tga-24-top-down.tga": saved(im, "TGA", orientation=1),
        "tga-24-rle.tga": saved(im, "TGA", compression="tga_rle"),
        "tga-grey.tga": saved(im.convert("L"), "TGA"),
        "tga-colour-mapped.tga": saved(paletted(im), "TGA"),
        "jpeg-cmyk.jpg": saved(im.convert("CMYK"), "JPEG", quality=95),
        "gif-on-screen.gif": gif_on_screen(),
    }
    gamma = io.BytesIO()
    im.save(gamma, "PNG")
    png = gamma.getvalue()
    # A gAMA chunk of 1.0 (100000) right after the header chunk.
    import zlib
    chunk = b"gAMA" + struct.pack(">I", 100000)
    files["png-gamma-1.png"] = png[:33] + struct.pack(">I", 4) + chunk + struct.pack(">I", zlib.crc32(chunk)) + png[33:]
    for orientation, transpose in STORED.items():
        stored = im.transpose(transpose)
        exif = Image.Exif()
        exif[0x0112] = orientation
        files["jpeg-exif-%d.jpg" % orientation] = saved(stored, "JPEG", quality=95, exif=exif.tobytes())
        files["tiff-orientation-%d.tif" % orientation] = saved(stored, "TIFF", tiffinfo={0x0112: orientation})
    return files


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, data in fixtures().items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
