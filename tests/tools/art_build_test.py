"""Runs the art build on a tiny data folder."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]


class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.art = self.root / "out/art"
        for part in ("palette.yaml", "lettering.j2"):
            self.write(f"art/parts/{part}", (PROJECT / "data/art/parts" / part).read_text())

    def write(self, file, content):
        path = self.root / "data" / file
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content)

    def build(self):
        """Returns the errors, if any."""
        result = subprocess.run(
            [sys.executable, PROJECT / "tools/assets/build_art.py", "--data", self.root / "data", "--out",
             self.root / "out"], env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")},
            capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode != 0, bool(result.stderr), result.stderr)
        return result.stderr

    def sprite(self, sheet, name):
        entry = json.loads((self.art / "index.json").read_text())["sheets"][sheet]
        sprite = entry["sprites"][name]
        with Image.open(self.art / entry["pages"][sprite["page"]]) as page:
            return sprite["rect"][2:], sprite["pivot"], page.getpixel(tuple(sprite["rect"][:2]))

    def test_a_sprite_is_trimmed_follows_its_shared_part_and_goes_with_its_sheet(self):
        self.write("art/a/b.svg",
                   '<svg data-scale="2"><symbol id="s" viewBox="-50 -50 99 99"><use href="#p"/></symbol></svg>')
        for colour, pixel in (("#f00", (255, 0, 0, 255)), ("#00f", (0, 0, 255, 255))):
            self.write("art/parts/p.svg", f'<svg><path id="p" d="M-5-20H10V0H-5z" fill="{colour}"/></svg>')
            self.assertEqual(self.build(), "")
            self.assertEqual(self.sprite("a/b", "s"), ([30, 40], [10, 40], pixel))
        (self.root / "data/art/a/b.svg").unlink()
        self.assertEqual(self.build(), "")
        self.assertEqual(list(self.art.rglob("*.png")), [])

    def test_faults_name_file_and_line(self):
        self.write("text/t.yaml", "long: {en: Far too many words for so small a box}")
        faults = {
            "{{ text('t.absent', 'en') }}": "absent",
            "{{ lettering.label(text('t.long', 'en'), 0, 0, 30, 20) }}": "does not fit",
            '<use href="#nowhere"/>': "#nowhere",
        }
        for body, complaint in faults.items():
            with self.subTest(body):
                self.write("art/a/b.svg.j2", '{% import "lettering.j2" as lettering %}\n'
                           f'<svg><symbol id="s" viewBox="0 0 9 9">\n{body}</symbol></svg>')
                self.assertRegex(self.build(), rf"a/b\.svg\.j2:3: .*{complaint}")


if __name__ == "__main__":
    unittest.main()
