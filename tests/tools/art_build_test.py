"""Runs the art build on a tiny data folder."""

import json
import shutil
import subprocess
import sys
import tempfile
import time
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

    def build(self, *options):
        """Returns the errors, if any."""
        result = subprocess.run(
            [sys.executable, PROJECT / "tools/assets/build_art.py", "--data", self.root / "data", "--out",
             self.root / "out", "--cache", self.root / "cache", *options], capture_output=True, text=True, check=False)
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

    def test_a_build_with_nothing_new_rewrites_nothing_and_says_what_it_read(self):
        self.write("art/kit/icon.svg", '<svg><symbol id="icon" viewBox="-8 -8 16 16"><circle r="6"/></symbol></svg>')
        stamp, rules = self.root / "made/art.stamp", self.root / "made/art.d"
        self.assertEqual(self.build("--stamp", stamp, "--depfile", rules), "")
        written = {path: path.stat().st_mtime_ns for path in (self.root / "out").rglob("*")}
        self.assertIn(self.root / "out/icon.png", written)
        shutil.rmtree(self.root / "cache")  # Drawn again from nothing, the same pictures leave the files alone.
        time.sleep(0.01)
        self.assertEqual(self.build("--stamp", stamp, "--depfile", rules), "")
        self.assertEqual({path: path.stat().st_mtime_ns for path in (self.root / "out").rglob("*")}, written)
        target, inputs = rules.read_text().replace("\\\n", " ").split(":", 1)
        self.assertEqual(Path(target), stamp.resolve())
        # The folders too: a sheet that is added changes only its folder.
        for read in ("data/art/kit/icon.svg", "data/art/kit", "data/art/parts/palette.yaml"):
            self.assertIn(str((self.root / read).resolve()), inputs.split())
        self.assertIn(str(PROJECT / "tools/assets/art/sheet.py"), inputs.split())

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
