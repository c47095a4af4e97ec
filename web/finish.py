#!/usr/bin/env python3
"""Finishes the browser build's site folder: the last step of tools/web/build.sh.

    python3 web/finish.py SITE_DIR

Copies the page shell (index.html, manifest.webmanifest) into SITE_DIR, paints the
home-screen icons into SITE_DIR/icons/ from the desktop window's icon's design, and writes
SITE_DIR/sw.js: the service worker with the list of every file in SITE_DIR and a
version hashed from their contents. Run it after everything else is in SITE_DIR;
running it again gives the same files.

The icons are painted, each at its own size, by the art generator (hexfill-art
--web-icons) when there is one: $HEXFILL_ART, else the newest
build/*/tools/art/hexfill-art. Without it they are scaled from the piece cell
sprite in assets/, which the game stores at the size it is drawn, so they come
out softer. Standard library only: PNGs are read and written here.
"""
import hashlib
import json
import operator
import os
import shutil
import struct
import subprocess
import sys
import urllib.parse
import zlib
from pathlib import Path

WEB = Path(__file__).resolve().parent
ROOT = WEB.parent
SHELL_FILES = ("index.html", "manifest.webmanifest")
ICON_SPRITE = Path("assets/SpriteCubes/Hex/cube_1.png")  # the window's icon, as the game stores it
BACKGROUND = (13, 18, 41, 255)  # the boot camera's clear colour, the manifest's theme colour

# name, size in pixels, the cell's height as a share of the size, background (None: clear),
# as the art generator paints them (kWebIcons in tools/art/DesktopIcons.cpp).
# A maskable icon keeps its picture inside the middle 80% circle; a pointy-top hexagon
# with its corners on that circle is 0.8 of the size tall.
ICONS = (
    ("icon-32.png", 32, 0.94, None),  # the page's own icon, part of the first load: kept small
    ("icon-192.png", 192, 0.94, None),
    ("icon-512.png", 512, 0.94, None),
    ("icon-maskable-512.png", 512, 0.74, BACKGROUND),
)

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}  # by PNG colour type


class PngError(Exception):
    pass


class Image:
    """Premultiplied RGBA pixels as floats 0..255, one flat list per channel."""

    def __init__(self, width, height, planes, nominal=None):
        self.width, self.height, self.planes = width, height, planes
        self.nominal = nominal or (width, height)  # the "hexfill-size" the sprite is drawn at


def read_chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise PngError("not a PNG file")
    at = len(PNG_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter_row(kind, row, previous, bpp):
    if kind == 1:
        for i in range(bpp, len(row)):
            row[i] = (row[i] + row[i - bpp]) & 255
    elif kind == 2:
        row[:] = bytes((v + u) & 255 for v, u in zip(row, previous))
    elif kind == 3:
        for i in range(len(row)):
            row[i] = (row[i] + ((row[i - bpp] if i >= bpp else 0) + previous[i]) // 2) & 255
    elif kind == 4:
        for i in range(len(row)):
            left, corner = (row[i - bpp], previous[i - bpp]) if i >= bpp else (0, 0)
            row[i] = (row[i] + paeth(left, previous[i], corner)) & 255
    elif kind != 0:
        raise PngError(f"unknown row filter {kind}")


def unfilter(raw, height, stride, bpp):
    rows, previous = [], bytearray(stride)
    for y in range(height):
        at = y * (stride + 1)
        row = bytearray(raw[at + 1:at + 1 + stride])
        unfilter_row(raw[at], row, previous, bpp)
        rows.append(row)
        previous = row
    return rows


def samples(row, depth, count):
    """The row's first `count` samples: 16-bit ones cut to their high byte, smaller ones unpacked."""
    if depth == 8:
        return row[:count]
    if depth == 16:
        return row[0:2 * count:2]
    per_byte, mask = 8 // depth, (1 << depth) - 1
    return [(row[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & mask for i in range(count)]


def rgba_row(row, colour, depth, width, palette):
    """One row as RGBA bytes; `palette` holds RGBA entries."""
    values = samples(row, depth, width * CHANNELS[colour])
    if colour == 3:
        return b"".join(palette[v] for v in values)
    if colour in (0, 4) and depth < 8:
        values = [v * 255 // ((1 << depth) - 1) for v in values]
    if colour == 6:
        return bytes(values)
    if colour == 2:
        return b"".join(bytes(values[i:i + 3]) + b"\xff" for i in range(0, len(values), 3))
    if colour == 4:
        return b"".join(bytes((values[i],) * 3 + (values[i + 1],)) for i in range(0, len(values), 2))
    return b"".join(bytes((v, v, v, 255)) for v in values)


def rgba_palette(chunks):
    colours = b"".join(body for kind, body in chunks if kind == b"PLTE")
    alphas = b"".join(body for kind, body in chunks if kind == b"tRNS")
    return [colours[i:i + 3] + bytes((alphas[i // 3] if i // 3 < len(alphas) else 255,))
            for i in range(0, len(colours), 3)]


def read_png(path):
    chunks = list(read_chunks(Path(path).read_bytes()))
    header = dict(chunks).get(b"IHDR")
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if colour not in CHANNELS or interlace:
        raise PngError(f"colour type {colour}, interlace {interlace} is not read here")
    channels = CHANNELS[colour]
    stride = (width * channels * depth + 7) // 8
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    palette = rgba_palette(chunks) if colour == 3 else []
    rows = unfilter(raw, height, stride, max(1, channels * depth // 8))
    rgba = b"".join(rgba_row(row, colour, depth, width, palette) for row in rows)
    alpha = rgba[3::4]
    planes = [[v * a / 255 for v, a in zip(rgba[c::4], alpha)] for c in range(3)] + [list(alpha)]
    return Image(width, height, planes, nominal_size(chunks))


def nominal_size(chunks):
    for kind, body in chunks:
        keyword, _, text = body.partition(b"\0")
        if kind == b"tEXt" and keyword == b"hexfill-size":
            w, h = (int(v) for v in text.split())
            return w, h
    return None


def filter_taps(source, target):
    """For each target pixel, the first source pixel and the weights of a triangle filter as
    wide as the scale over the source pixels from there on."""
    scale = source / target
    radius = max(scale, 1.0)
    taps = []
    for i in range(target):
        centre = (i + 0.5) * scale
        first, end = max(0, int(centre - radius)), min(source, int(centre + radius) + 1)
        weights = [max(0.0, 1 - abs(j + 0.5 - centre) / radius) for j in range(first, end)]
        total = sum(weights)
        taps.append((first, first + len(weights), [w / total for w in weights]))
    return taps


def resize(image, width, height):
    across, down = filter_taps(image.width, width), filter_taps(image.height, height)
    planes = []
    for plane in image.planes:
        rows = [plane[y * image.width:(y + 1) * image.width] for y in range(image.height)]
        rows = [[sum(map(operator.mul, row[a:b], w)) for a, b, w in across] for row in rows]
        columns = list(zip(*rows))
        columns = [[sum(map(operator.mul, column[a:b], w)) for a, b, w in down] for column in columns]
        planes.append([v for row in zip(*columns) for v in row])
    return Image(width, height, planes)


def paint_icon(sprite, size, share, background):
    """The sprite at `share` of the size tall, at its nominal aspect, centred on an opaque
    background colour, or on clear pixels when there is none."""
    nominal_w, nominal_h = sprite.nominal
    height = round(size * share)
    width = round(height * nominal_w / nominal_h)
    cell = resize(sprite, width, height)
    alpha = cell.planes[3]
    if background:
        planes = [[v + base * (1 - a / 255) for v, a in zip(plane, alpha)]
                  for plane, base in zip(cell.planes[:3], background)]
        planes.append([255] * len(alpha))
    else:
        planes = [[v * 255 / a if a else 0 for v, a in zip(plane, alpha)] for plane in cell.planes[:3]]
        planes.append(alpha)
    cell_bytes = bytes(min(255, max(0, int(v + 0.5))) for pixel in zip(*planes) for v in pixel)
    pixels = bytearray(bytes(background or (0, 0, 0, 0)) * size * size)
    left, top = (size - width) // 2, (size - height) // 2
    for y in range(height):
        at = ((top + y) * size + left) * 4
        pixels[at:at + width * 4] = cell_bytes[y * width * 4:(y + 1) * width * 4]
    return pixels


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode_png(pixels, size):
    """RGBA 8-bit, each row "sub"-filtered (a good fit for smooth art)."""
    stride = size * 4
    raw = bytearray()
    for y in range(size):
        row = pixels[y * stride:(y + 1) * stride]
        raw.append(1)
        raw += bytes(row[:4]) + bytes((row[i] - row[i - 4]) & 255 for i in range(4, stride))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (PNG_SIGNATURE + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


def icon_painter():
    """The art generator to paint the icon with, or None."""
    chosen = os.environ.get("HEXFILL_ART")
    if chosen is not None:
        return Path(chosen) if chosen else None
    built = [p for p in ROOT.glob("build/*/tools/art/hexfill-art") if os.access(p, os.X_OK)]
    return max(built, key=lambda p: p.stat().st_mtime, default=None)


def paint_icons_with(painter, folder):
    """True when the art generator painted every icon into `folder`."""
    result = subprocess.run([str(painter), "--web-icons", str(folder)], capture_output=True, text=True)
    if result.returncode == 0 and all((folder / name).is_file() for name, *_ in ICONS):
        return True
    print(f"finish.py: {painter} --web-icons failed: {result.stderr.strip()}", file=sys.stderr)
    return False


def paint_icons(site):
    folder = site / "icons"
    folder.mkdir(exist_ok=True)
    painter = icon_painter()
    if painter and paint_icons_with(painter, folder):
        return f"painted by {painter}"
    source = read_png(ROOT / ICON_SPRITE)
    for name, size, share, background in ICONS:
        (folder / name).write_bytes(encode_png(paint_icon(source, size, share, background), size))
    return f"scaled from {ICON_SPRITE}"


def site_files(site):
    files = (p for p in site.rglob("*") if p.is_file() and p.relative_to(site).as_posix() != "sw.js")
    return sorted(p.relative_to(site).as_posix() for p in files)


def content_hash(site, files):
    digest = hashlib.sha256()
    for name in files:
        data = (site / name).read_bytes()
        digest.update(f"{name}\0{len(data)}\0".encode() + data)
    return digest.hexdigest()[:16]


def write_service_worker(site):
    files = site_files(site)
    build = {"version": content_hash(site, files), "files": [urllib.parse.quote(f) for f in files]}
    template = (WEB / "sw.js").read_text()
    lines = [f"const BUILD = {json.dumps(build)};" if line.startswith("const BUILD = ") else line
             for line in template.splitlines()]
    (site / "sw.js").write_text("\n".join(lines) + "\n")
    return build


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    site = Path(argv[1])
    if not site.is_dir():
        print(f"finish.py: {site} is not a folder", file=sys.stderr)
        return 2
    for name in SHELL_FILES:
        shutil.copyfile(WEB / name, site / name)
    try:
        origin = paint_icons(site)
    except (OSError, PngError) as error:
        print(f"finish.py: cannot paint the icons: {error}", file=sys.stderr)
        return 1
    build = write_service_worker(site)
    print(f"finish.py: {site}: {len(build['files'])} files, version {build['version']}; icons {origin}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
