"""tools/web/page_protocol.py: the page's copy of the numbers it shares with the
program, read from the program's one list, and a list it cannot read refused.
    python3 -m unittest discover -s tests/tools/web -p '*_test.py'
"""
import contextlib
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools/web"))
import page_protocol  # noqa: E402

HEADER = ROOT / "src/platform/web/PageProtocol.h"


def run(header_text):
    """The exit code, the HF_PAGE table written (or None) and what was said on stderr."""
    with tempfile.TemporaryDirectory() as folder:
        header, out = Path(folder) / "PageProtocol.h", Path(folder) / "page-protocol.js"
        header.write_text(header_text)
        with contextlib.redirect_stderr(io.StringIO()) as said:
            code = page_protocol.main(["page_protocol.py", str(header), str(out)])
        table = None
        if out.exists():
            table = json.loads(out.read_text().split("var HF_PAGE = ", 1)[1].rstrip().rstrip(";"))
        return code, table, said.getvalue()


class WritesTheSharedNumbers(unittest.TestCase):
    def test_the_programs_list_gives_every_kind_and_mode(self):
        code, table, _ = run(HEADER.read_text())
        self.assertEqual(code, 0)
        self.assertEqual(table["event"], {"FingerDown": 0, "FingerMove": 1, "FingerUp": 2, "FingerCancel": 3,
                                          "Escape": 4})
        self.assertEqual(table["record"], {"Kind": 0, "Pointer": 1, "Mouse": 2, "X": 3, "Y": 4, "Words": 5})
        self.assertEqual(table["batch"], {"Blended": 0, "Opaque": 1, "Clear": 2})

    def test_a_list_it_cannot_read_is_refused_with_the_reason(self):
        batch = "enum class PageRecord : int32_t { Kind = 0 };\nenum BatchMode : int32_t { kBlended = 0 };"
        cases = {
            "no event enum": (batch, "no event enum"),
            "a member without a number": ("enum class PageEvent : int32_t { FingerDown, };\n" + batch,
                                          "'FingerDown' has no number"),
        }
        for name, (text, said) in cases.items():
            with self.subTest(name):
                code, table, stderr = run(text)
                self.assertEqual((code, table), (1, None))
                self.assertIn(said, stderr)


if __name__ == "__main__":
    unittest.main()
