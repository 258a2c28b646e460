#!/usr/bin/python3
"""Untrusted input and interrupted runs through the engine's conversion tool.

    input_test.py LUAR_BENCH SCRIPTS_DIR WORK_DIR

Each case runs the tool with its own empty temporary folder (TMPDIR and
MAGICK_TEMPORARY_PATH) and checks: the exit status (1, or a conversion where the case
allows one; never a crash), one line on the error stream naming the file and the
reason, the peak memory of the run, and that the temporary folder is empty afterwards.
Then every listed raster format must convert, and a SIGTERM during writing must leave
no temporary file, and every output either its old content or its complete new one. Fixtures are made here (Python's imaging library, zlib, and
ImageMagick's convert for PSD, JNG and MNG). Prints one line per case and a closing
'N passed, N failed' line.
"""
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

from PIL import Image

# Peak resident memory a run may reach (the image library's decoding bound plus the
# program and a picture of the design's size).
PEAK_LIMIT_KB = 700 * 1024


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)


def png_with_text_bomb(path, inflated):
    """A small PNG carrying a zTXt chunk that inflates to `inflated` bytes."""
    packer = zlib.compressobj(9)
    block = bytes(1 << 20)
    packed = b"".join(packer.compress(block) for _ in range(inflated >> 20)) + packer.flush()
    raw = b"".join(b"\0" + bytes([40, 90, 200]) * 16 for _ in range(12))
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 12, 8, 2, 0, 0, 0))
            + png_chunk(b"zTXt", b"Comment\0\0" + packed)
            + png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def picture(size=(64, 48)):
    im = Image.new("RGB", size, (240, 240, 240))
    for x in range(size[0]):
        for y in range(size[1]):
            if (x // 8 + y // 8) % 2:
                im.putpixel((x, y), (30, 60, 200))
    return im


def make_fixtures(work):
    fx = {}
    fx["folder"] = os.path.join(work, "folder.png")
    os.makedirs(fx["folder"], exist_ok=True)
    fx["fifo"] = os.path.join(work, "pipe.png")
    if not os.path.exists(fx["fifo"]):
        os.mkfifo(fx["fifo"])
    fx["local"] = os.path.join(work, "local.png")
    picture().save(fx["local"])
    fx["svg"] = os.path.join(work, "drawing.svg")
    with open(fx["svg"], "w") as f:
        f.write('<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">'
                '<rect width="40" height="30" fill="red"/></svg>\n')
    fx["svg-local"] = os.path.join(work, "pulls-local.png")
    with open(fx["svg-local"], "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="64" height="48"><image xlink:href="%s" width="64" height="48"/></svg>\n' % fx["local"])
    fx["ps"] = os.path.join(work, "postscript.png")
    with open(fx["ps"], "w") as f:
        f.write("%!PS-Adobe-3.0\n%%BoundingBox: 0 0 40 30\nnewpath 0 0 moveto 40 30 lineto stroke\nshowpage\n")
    fx["prefixed"] = "png:" + fx["local"]
    whole = os.path.join(work, "whole.jpg")
    noisy = Image.effect_noise((320, 240), 60).convert("RGB")
    noisy.save(whole, quality=92)
    data = open(whole, "rb").read()
    fx["half-jpeg"] = os.path.join(work, "half.jpg")
    with open(fx["half-jpeg"], "wb") as f:
        f.write(data[:len(data) // 2])
    fx["wide"] = os.path.join(work, "wide.png")
    Image.new("RGB", (15999, 2), (200, 40, 40)).save(fx["wide"])
    fx["text-bomb"] = os.path.join(work, "text-bomb.png")
    png_with_text_bomb(fx["text-bomb"], 1 << 30)
    fx["big"] = os.path.join(work, "big.png")
    Image.new("RGB", (5000, 5000), (20, 120, 220)).save(fx["big"], optimize=True)
    # Pictures inside the program's size limits, whose readers need more than the
    # finished picture's memory for a moment, and one just beyond the limits.
    for key, mode, side, suffix in (("grey-4000", "L", 4000, "png"), ("onebit-5000", "1", 5000, "png"),
                                    ("grey16-5000", "I;16", 5000, "png"), ("grey-jpeg-5000", "L", 5000, "jpg"),
                                    ("grey-largest", "L", 5792, "png"), ("grey-beyond", "L", 5793, "png"),
                                    ("rgb-5700", "RGB", 5700, "png")):
        fx[key] = os.path.join(work, key + "." + suffix)
        im = Image.new(mode, (side, side), (200, 210, 220) if mode == "RGB" else 1 if mode == "1" else 200)
        im.paste((30, 60, 90) if mode == "RGB" else 0 if mode == "1" else 40, (side // 4, side // 4, side // 2, side // 2))
        im.save(fx[key])
    return fx


def run(bench, args, tmp):
    """Runs the tool; (exit status, error text, peak memory in kB)."""
    env = dict(os.environ, TMPDIR=tmp, MAGICK_TEMPORARY_PATH=tmp)
    p = subprocess.Popen([bench] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    err = p.stderr.read().decode(errors="replace")
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    return p.returncode, err, usage.ru_maxrss


def without_creation_date(data):
    """A written file without the clock time that EPS and AI files carry."""
    return re.sub(rb"%%CreationDate: [^\r\n]*", b"", data)


def signal_while_writing(bench, args, outdir, delay):
    """Runs the tool and sends SIGTERM `delay` seconds after the first output's temporary
    file appears, once the last stage before writing has ended; (exit status, error
    text, whether the signal was sent before the tool ended)."""
    p = subprocess.Popen([bench] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    for line in p.stdout:
        if line.startswith("percent fit"):
            break
    signalled = False
    while p.poll() is None:
        if any(n.startswith(".lu") for n in os.listdir(outdir)):
            end = time.monotonic() + delay
            while time.monotonic() < end and p.poll() is None:
                time.sleep(0.001)
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                signalled = True
            break
        time.sleep(0.001)
    p.stdout.read()
    err = p.stderr.read()
    p.wait()
    return p.returncode, err, signalled


# (name, fixture key, exit statuses allowed, words the message must hold)
CASES = [
    ("directory", "folder", {1}, ["cannot read", "is a folder"]),
    ("FIFO", "fifo", {1}, ["cannot read", "not a regular file"]),
    ("/dev/zero", "/dev/zero", {1}, ["cannot read", "not a regular file"]),
    ("SVG", "svg", {1}, ["not a supported picture format"]),
    ("SVG naming a local PNG", "svg-local", {1}, ["not a supported picture format"]),
    ("PostScript named .png", "ps", {1}, ["not a supported picture format"]),
    ("png: prefixed name", "prefixed", {1}, ["cannot read", "no such file"]),
    ("JPEG cut in half", "half-jpeg", {1}, ["truncated"]),
    ("15999 x 2 PNG", "wide", {0, 1}, []),
    ("PNG with a 1 GB text chunk", "text-bomb", {0, 1}, []),
    ("5000 x 5000 PNG of 3 KB", "big", {0}, []),
    ("4000 x 4000 grey PNG", "grey-4000", {0}, []),
    ("5000 x 5000 one-bit PNG", "onebit-5000", {0}, []),
    ("5000 x 5000 16-bit grey PNG", "grey16-5000", {0}, []),
    ("5000 x 5000 grey JPEG", "grey-jpeg-5000", {0}, []),
    ("5792 x 5792 grey PNG, the largest square", "grey-largest", {0}, []),
    ("5793 x 5793 grey PNG, beyond the size limits", "grey-beyond", {1}, ["too large for memory"]),
    ("5700 x 5700 RGB PNG, shrunk", "rgb-5700", {0}, []),
]


def main():
    bench, scripts, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    fx = make_fixtures(work)
    passed = failed = 0

    def report(name, problems, detail=""):
        nonlocal passed, failed
        if problems:
            failed += 1
            print(f"FAIL {name}: {'; '.join(problems)}")
        else:
            passed += 1
            print(f"ok   {name} {detail}".rstrip())

    for name, key, allowed, words in CASES:
        path = fx.get(key, key)
        tmp = os.path.join(work, "tmp-" + key.strip("/").replace("/", "-"))
        os.makedirs(tmp)
        out = os.path.join(work, "out-" + key.strip("/").replace("/", "-") + ".svg")
        try:
            code, err, peak = run(bench, [path, out], tmp)
        except Exception as e:  # a hang or a broken run
            report(name, [f"run failed: {e}"])
            continue
        problems = []
        if code not in allowed:
            problems.append(f"exit {code} (want {sorted(allowed)})")
        lines = err.splitlines()
        if code != 0:
            if len(lines) != 1:
                problems.append(f"{len(lines)} lines on the error stream: {err!r}")
            elif path not in lines[0]:
                problems.append(f"message does not name the file: {lines[0]!r}")
            for w in words:
                if w not in err:
                    problems.append(f"message lacks '{w}': {err.strip()!r}")
        elif err:
            problems.append(f"conversion printed errors: {err!r}")
        if peak > PEAK_LIMIT_KB:
            problems.append(f"peak memory {peak // 1024} MB above {PEAK_LIMIT_KB // 1024} MB")
        if os.listdir(tmp):
            problems.append(f"temporary files left: {os.listdir(tmp)}")
        report(name, problems, f"(exit {code}, peak {peak // 1024} MB, {err.strip()!r})")

    # Every listed raster format still converts.
    formats = os.path.join(work, "formats")
    subprocess.run(["/usr/bin/python3", os.path.join(scripts, "make-fuzz-seeds.py"), formats], check=True)
    wanted = {"png", "jpg", "gif", "bmp", "tif", "psd", "jp2", "pcx", "ppm", "pgm", "pbm", "tga", "jng",
              "mng", "xpm"}
    seen = set()
    for name in sorted(os.listdir(formats)):
        ext = name.rsplit(".", 1)[1]
        seen.add(ext)
        tmp = os.path.join(work, "tmp-format-" + name)
        os.makedirs(tmp)
        code, err, _ = run(bench, ["--category", "logo-flat", os.path.join(formats, name),
                                   os.path.join(work, name + ".svg")], tmp)
        problems = [] if code == 0 else [f"exit {code}: {err.strip()}"]
        if os.listdir(tmp):
            problems.append(f"temporary files left: {os.listdir(tmp)}")
        report(f"format {name}", problems)
    report("every listed format made", [f"missing {sorted(wanted - seen)}"] if wanted - seen else [])

    # Pictures as wide as the side limit convert in the categories whose noise filter
    # reads beyond the picture's sides (photo, logo with blended edges), in bands of
    # rows or, lower than the filter's window, grown to it.
    for w, h in ((16000, 100), (16000, 3)):
        wide = os.path.join(work, f"wide-{w}x{h}.png")
        picture((w, h)).save(wide)
        for category in ("photo", "logo-blended"):
            svg = os.path.join(work, f"wide-{w}x{h}-{category}.svg")
            tmp = os.path.join(work, f"tmp-wide-{w}x{h}-{category}")
            os.makedirs(tmp)
            code, err, _ = run(bench, ["--category", category, wide, svg], tmp)
            problems = [] if code == 0 else [f"exit {code}: {err.strip()}"]
            if code == 0 and "<path" not in open(svg).read():
                problems.append("no path written")
            report(f"{w} x {h} pixels as {category}", problems)

    # SIGTERM while the DXF file is being written: exit 130, nothing left in the folder.
    outdir = os.path.join(work, "interrupted")
    os.makedirs(outdir)
    photo = os.path.join(work, "photo.png")
    Image.effect_noise((900, 700), 80).convert("RGB").save(photo)
    p = subprocess.Popen([bench, "--category", "photo", "--quality", "high", photo,
                          os.path.join(outdir, "result.dxf"), os.path.join(outdir, "result.svg")],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    for line in p.stdout:
        if line.startswith("percent fit"):
            p.send_signal(signal.SIGTERM)
            break
    p.stdout.read()
    err = p.stderr.read()
    p.wait()
    problems = []
    if p.returncode != 130:
        problems.append(f"exit {p.returncode} (want 130): {err.strip()!r}")
    if len(err.splitlines()) != 1:
        problems.append(f"error stream: {err!r}")
    if os.listdir(outdir):
        problems.append(f"left in the output folder: {os.listdir(outdir)}")
    report("SIGTERM while writing", problems, f"({err.strip()!r})")

    # SIGTERM at points spread over the writes of all six formats, over old files: a
    # write is cancelled up to its rename. Every file either keeps its old content or is
    # complete, no temporary file remains, and the one line names exactly the files that
    # kept their old content (or says that every file was written).
    outdir = os.path.join(work, "interrupted-writes")
    refdir = os.path.join(work, "uninterrupted-writes")
    os.makedirs(outdir)
    os.makedirs(refdir)
    noise = os.path.join(work, "noise.png")
    Image.effect_noise((200, 140), 80).convert("RGB").save(noise)
    names = ["result" + e for e in (".svg", ".pdf", ".eps", ".ai", ".emf", ".dxf")]
    options = ["--category", "logo-flat", "--quality", "high", noise]
    p = subprocess.run([bench] + options + [os.path.join(refdir, n) for n in names], capture_output=True, text=True)
    complete = {n: without_creation_date(open(os.path.join(refdir, n), "rb").read()) for n in names}
    writing = sum(float(line.split()[2]) for line in p.stdout.splitlines() if line.startswith("stage write"))
    for fraction in (0.0, 0.2, 0.4, 0.6, 0.8, 0.95):
        for n in names:
            with open(os.path.join(outdir, n), "wb") as f:
                f.write(b"old " + n.encode())
        code, err, signalled = signal_while_writing(bench, options + [os.path.join(outdir, n) for n in names],
                                                    outdir, fraction * writing)
        problems = []
        kept = []
        for n in names:
            data = open(os.path.join(outdir, n), "rb").read()
            if data == b"old " + n.encode():
                kept.append(n)
            elif without_creation_date(data) != complete[n]:
                problems.append(f"{n} is neither the old file nor complete ({len(data)} bytes)")
        if sorted(os.listdir(outdir)) != sorted(names):
            problems.append(f"in the output folder: {sorted(os.listdir(outdir))}")
        if not signalled:
            want_code, want_err = 0, ""
        elif kept:
            want_code = 130
            want_err = "luar-bench: not written: " + ", ".join(f"{os.path.join(outdir, n)} (interrupted)"
                                                               for n in kept) + "\n"
        else:
            want_code, want_err = 130, "luar-bench: interrupted after every file was written\n"
        # A signal that arrives after the tool's last look at it, while it ends, finds
        # the work done: a plain success is as true as the interrupted one.
        late = signalled and not kept and (code, err) == (0, "")
        if (code != want_code or err != want_err) and not late:
            problems.append(f"exit {code}, {err!r} (want {want_code}, {want_err!r})")
        if fraction == 0.0 and not kept and not late:
            problems.append("signalled as the first file was begun, yet every file was written")
        report(f"SIGTERM at {fraction:.0%} of the writes", problems,
               f"(exit {code}, {len(names) - len(kept)} written, {len(kept)} kept old)")

    # An output name that cannot be written is refused before converting.
    os.makedirs(os.path.join(work, "taken.svg"))
    for name, words in (("taken.svg", "is a folder"), ("missing/x.svg", "no such folder"),
                        ("picture.png", "unknown extension")):
        target = os.path.join(work, name)
        code, err, _ = run(bench, [fx["local"], target], os.path.join(work, "tmp-name-" + name.replace("/", "-")))
        problems = [] if code == 1 else [f"exit {code}"]
        if len(err.splitlines()) != 1 or target not in err or words not in err or "stage" in err:
            problems.append(f"message {err!r}")
        report(f"output name checked first: {name}", problems, f"({err.strip()!r})")

    # Several outputs, one failing while written (a full disk, by a file-size limit):
    # the others are written and the one line names the file that was not.
    import resource

    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (20000, resource.RLIM_INFINITY))

    outs = [os.path.join(work, n) for n in ("first.svg", "second.dxf", "third.svg")]
    p = subprocess.run([bench, "--category", "logo-flat", fx["local"]] + outs, preexec_fn=small_files,
                       capture_output=True, text=True)
    problems = [] if p.returncode == 1 else [f"exit {p.returncode}"]
    if not (os.path.isfile(outs[0]) and os.path.isfile(outs[2])) or os.path.exists(outs[1]):
        problems.append(f"outputs: {sorted(os.listdir(work))}")
    if p.stderr.count("\n") != 1 or outs[1] not in p.stderr or "disk full" not in p.stderr or outs[0] in p.stderr:
        problems.append(f"message {p.stderr!r}")
    if [n for n in os.listdir(work) if n.startswith(".lu")]:
        problems.append("temporary file left")
    report("one of several outputs fails while written", problems, f"({p.stderr.strip()!r})")

    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
