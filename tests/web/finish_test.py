"""web/finish.py: the sprite read in each PNG form the art may take, the icons it
paints, and the service worker's file list and version.
    python3 -m unittest discover -s tests/web -p '*_test.py'
"""
import contextlib
import io
import os
import re
import struct
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "web"))
import finish  # noqa: E402


def filtered(rows, bpp):
    """The rows with filter type (row number % 5) each, as a PNG encoder writes them."""
    out, previous = bytearray(), bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = y % 5
        line = bytearray()
        for i, v in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b, c = previous[i], (previous[i - bpp] if i >= bpp else 0)
            predictor = (0, a, b, (a + b) // 2, finish.paeth(a, b, c))[kind]
            line.append((v - predictor) & 255)
        out += bytes([kind]) + line
        previous = row
    return bytes(out)


def png(width, height, depth, colour, rows, extra=()):
    channels = finish.CHANNELS[colour]
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    body = filtered(rows, max(1, channels * depth // 8))
    chunks = [finish.png_chunk(b"IHDR", header), *extra, finish.png_chunk(b"IDAT", zlib.compress(body))]
    return finish.PNG_SIGNATURE + b"".join(chunks) + finish.png_chunk(b"IEND", b"")


def pack(values, depth):
    per_byte = 8 // depth
    out = bytearray((len(values) + per_byte - 1) // per_byte)
    for i, v in enumerate(values):
        out[i // per_byte] |= v << (8 - depth * (i % per_byte + 1))
    return bytes(out)


PALETTE = finish.png_chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255]))
ALPHAS = finish.png_chunk(b"tRNS", bytes([255, 0, 128]))  # the last entry stays opaque
# Five rows of three pixels, one row for each filter type, alternating two rows:
# red, clear, half-alpha blue / white, red, green (straight RGBA).
FIRST, SECOND = [(255, 0, 0, 255), (0, 255, 0, 0), (0, 0, 255, 128)], [(255, 255, 255, 255), (255, 0, 0, 255), (0, 255, 0, 0)]
ROWS = [FIRST, SECOND, FIRST, SECOND, FIRST]
EXPECTED = [pixel for row in ROWS for pixel in row]
INDICES = [[0, 1, 2], [3, 0, 1], [0, 1, 2], [3, 0, 1], [0, 1, 2]]
CASES = {
    "RGBA 8-bit": (8, 6, [bytes(c for p in row for c in p) for row in ROWS]),
    "RGBA 16-bit": (16, 6, [bytes(c for p in row for v in p for c in (v, 7)) for row in ROWS]),
    "palette 8-bit": (8, 3, [bytes(r) for r in INDICES]),
    "palette 2-bit": (2, 3, [pack(r, 2) for r in INDICES]),
}


def straight(image, at):
    alpha = image.planes[3][at]
    return tuple(round(image.planes[c][at] * 255 / alpha) if alpha else None for c in range(3)) + (alpha,)


class ReadsEachForm(unittest.TestCase):
    def test_each_form_gives_the_same_pixels(self):
        for name, (depth, colour, rows) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                path = Path(folder) / "sprite.png"
                path.write_bytes(png(3, 5, depth, colour, rows, (PALETTE, ALPHAS) if colour == 3 else ()))
                image = finish.read_png(path)
                for at, want in enumerate(EXPECTED):
                    got = straight(image, at)
                    self.assertEqual(got[3], want[3], f"alpha of pixel {at}")
                    if want[3]:
                        self.assertEqual(got[:3], want[:3], f"colour of pixel {at}")

    def test_grey_and_rgb_are_opaque(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "sprite.png"
            path.write_bytes(png(2, 1, 4, 0, [pack([0, 15], 4)]))
            self.assertEqual([straight(finish.read_png(path), i) for i in (0, 1)],
                             [(0, 0, 0, 255), (255, 255, 255, 255)])
            path.write_bytes(png(1, 1, 8, 2, [bytes([10, 20, 30])]))
            self.assertEqual(straight(finish.read_png(path), 0), (10, 20, 30, 255))

    def test_a_sprite_stored_small_keeps_its_nominal_size(self):
        size = finish.png_chunk(b"tEXt", b"hexfill-size\x00934 1078")
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "sprite.png"
            path.write_bytes(png(1, 1, 8, 2, [bytes(3)], (size,)))
            self.assertEqual(finish.read_png(path).nominal, (934, 1078))

    def test_what_is_not_a_png_is_refused_with_a_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "sprite.png"
            path.write_bytes(b"GIF89a")
            with self.assertRaisesRegex(finish.PngError, "not a PNG"):
                finish.read_png(path)


def finish_site(site, painter=""):
    """finish.py's run on `site`, with the icons from `painter` (none: from the sprite)."""
    saved = os.environ.get("HEXFILL_ART")
    os.environ["HEXFILL_ART"] = str(painter)
    try:
        with contextlib.redirect_stdout(io.StringIO()):
            return finish.main(["finish.py", str(site)])
    finally:
        if saved is None:
            del os.environ["HEXFILL_ART"]
        else:
            os.environ["HEXFILL_ART"] = saved


def check_icons(case, site):
    """Each icon at its size, clear or in the page colour at its corner, and the maskable
    one's picture inside its middle 80% circle."""
    for name, size, _, background in finish.ICONS:
        with case.subTest(name):
            icon = finish.read_png(site / "icons" / name)
            case.assertEqual((icon.width, icon.height), (size, size))
            corner = straight(icon, 0)
            case.assertEqual(corner[3], 255 if background else 0)
            if background:
                case.assertEqual(corner[:3], background[:3])
    mask = finish.read_png(site / "icons" / "icon-maskable-512.png")
    theme = finish.BACKGROUND[:3]
    for at in range(0, 512 * 512, 7):
        x, y = at % 512 + 0.5, at // 512 + 0.5
        if (x - 256) ** 2 + (y - 256) ** 2 > (0.4 * 512) ** 2:
            case.assertEqual(straight(mask, at)[:3], theme, f"pixel {x},{y} is outside the safe circle")


class FinishesASite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.site = Path(cls.folder.name)
        (cls.site / "hexfill.js").write_text("// the game\n")
        (cls.site / "an image").mkdir()
        (cls.site / "an image" / "cell.png").write_bytes(b"png")
        assert finish_site(cls.site) == 0

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def build(self):
        text = (self.site / "sw.js").read_text()
        return finish.json.loads(re.search(r"^const BUILD = (.*);$", text, re.M).group(1))

    def test_the_worker_lists_every_file_but_itself(self):
        self.assertEqual(self.build()["files"], [
            "an%20image/cell.png", "hexfill.js", "icons/icon-192.png", "icons/icon-32.png", "icons/icon-512.png",
            "icons/icon-maskable-512.png", "index.html", "manifest.webmanifest"])

    def test_the_version_follows_the_contents_only(self):
        first = self.build()["version"]
        finish_site(self.site)
        self.assertEqual(self.build()["version"], first, "a second run changes nothing")
        (self.site / "hexfill.js").write_text("// the next game\n")
        finish_site(self.site)
        self.assertNotEqual(self.build()["version"], first)

    def test_the_icons_are_sized_and_the_maskable_one_keeps_to_its_safe_circle(self):
        check_icons(self, self.site)


class PaintsWithTheArtGenerator(unittest.TestCase):
    def painter(self, folder, script):
        painter = Path(folder) / "hexfill-art"
        painter.write_text(f"#!/bin/sh\n{script}\n")
        painter.chmod(0o755)
        site = Path(folder) / "site"
        site.mkdir()
        return painter, site

    def test_the_icons_are_what_the_painter_paints_at_each_size(self):
        with tempfile.TemporaryDirectory() as folder:
            painted = Path(folder) / "painted"
            painted.mkdir()
            for name, size, _, _ in finish.ICONS:
                (painted / name).write_bytes(png(size, size, 8, 2, [bytes([0, size % 256, 0]) * size] * size))
            painter, site = self.painter(folder, f'[ "$1" = --web-icons ] && cp {painted}/* "$2"/')
            self.assertEqual(finish_site(site, painter), 0)
            for name, size, _, _ in finish.ICONS:
                self.assertEqual((site / "icons" / name).read_bytes(), (painted / name).read_bytes(), name)

    @unittest.skipUnless(finish.icon_painter(), "no art generator built")
    def test_the_art_generator_paints_each_icon_at_its_size_and_keeps_the_mask_circle(self):
        with tempfile.TemporaryDirectory() as folder:
            site = Path(folder)
            self.assertEqual(finish_site(site, finish.icon_painter()), 0)
            check_icons(self, site)

    def test_a_painter_that_fails_leaves_the_icons_scaled_from_the_sprite(self):
        with tempfile.TemporaryDirectory() as folder:
            painter, site = self.painter(folder, "echo broken >&2; exit 1")
            with contextlib.redirect_stderr(io.StringIO()) as said:
                self.assertEqual(finish_site(site, painter), 0)
            self.assertIn("--web-icons failed: broken", said.getvalue())
            for name, size, _, _ in finish.ICONS:
                icon = finish.read_png(site / "icons" / name)
                self.assertEqual((icon.width, icon.height), (size, size))


if __name__ == "__main__":
    unittest.main()
