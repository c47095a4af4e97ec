"""tools/web/finish.py: the page shell copied, the icons the art generator paints, and
the service worker's file list and version.
    python3 -m unittest discover -s tests/tools/web -p '*_test.py'
"""
import contextlib
import io
import os
import re
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools/web"))
import finish  # noqa: E402


def finish_site(site, painter):
    """finish.py's run on `site` with the art generator `painter` ("": none); its exit code
    and what it said on stderr."""
    saved = os.environ.get("HEXFILL_ART")
    os.environ["HEXFILL_ART"] = str(painter)
    try:
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()) as said:
            return finish.main(["finish.py", str(site)]), said.getvalue()
    finally:
        if saved is None:
            del os.environ["HEXFILL_ART"]
        else:
            os.environ["HEXFILL_ART"] = saved


def stand_in_painter(folder, script):
    """An executable that stands in for hexfill-art, running `script` (sh) with its arguments."""
    painter = Path(folder) / "hexfill-art"
    painter.write_text(f"#!/bin/sh\n{script}\n")
    painter.chmod(0o755)
    return painter


# Paints each icon as a file holding its own name.
NAMING_PAINTER = '[ "$1" = --web-icons ] && for n in ' + " ".join(finish.ICONS) + '; do echo "$n" > "$2/$n"; done'


class FinishesASite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.site = Path(cls.folder.name) / "site"
        cls.site.mkdir()
        cls.painter = stand_in_painter(cls.folder.name, NAMING_PAINTER)
        (cls.site / "hexfill.js").write_text("// the game\n")
        (cls.site / "an image").mkdir()
        (cls.site / "an image" / "cell.png").write_bytes(b"png")
        assert finish_site(cls.site, cls.painter)[0] == 0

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
        finish_site(self.site, self.painter)
        self.assertEqual(self.build()["version"], first, "a second run changes nothing")
        (self.site / "hexfill.js").write_text("// the next game\n")
        finish_site(self.site, self.painter)
        self.assertNotEqual(self.build()["version"], first)

    def test_the_shell_and_the_painted_icons_are_in_the_site(self):
        for name in finish.SHELL_FILES:
            self.assertEqual((self.site / name).read_bytes(), (ROOT / "web" / name).read_bytes(), name)
        for name in finish.ICONS:
            self.assertEqual((self.site / "icons" / name).read_text(), name + "\n")


class RefusesASiteWithoutIcons(unittest.TestCase):
    def test_no_painter_a_failing_one_or_one_that_leaves_an_icon_out_is_an_error(self):
        cases = {
            "none": ("", "no art generator"),
            "failing": ("echo broken >&2; exit 1", "--web-icons failed: broken"),
            "leaving one out": ('[ "$1" = --web-icons ] && echo x > "$2/icon-32.png"', "no icon-192.png"),
        }
        for name, (script, said) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                site = Path(folder) / "site"
                site.mkdir()
                painter = stand_in_painter(folder, script) if script else ""
                code, stderr = finish_site(site, painter)
                self.assertEqual(code, 1)
                self.assertIn(said, stderr)
                self.assertFalse((site / "sw.js").exists(), "no service worker for a site without icons")


if __name__ == "__main__":
    unittest.main()
