"""The same seed and input give the same run whether the rig draws it or not.

Usage: drawn_or_not_test.py KORDO-RIG
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RIG = sys.argv.pop(1) if len(sys.argv) > 1 else "build/release/kordo-rig"


def state_after(*options):
    done = subprocess.run([RIG, "run", *options], capture_output=True, text=True, check=False)
    report = json.loads(done.stdout)
    return report["state_hash"], report["scenes"], report["failures"]


class DrawnOrNotTest(unittest.TestCase):
    def test_pictures_change_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            for scene, options in [("Nivel 1", ["--coop"]), ("Nivel 4", ["--nightmare"]), ("Nivel 6 Intro", [])]:
                with self.subTest(scene=scene):
                    def run(seed):
                        return ["--scene", scene, "--monkey", "--seed", seed, "--seconds", "12", *options]

                    blind = state_after(*run("7"))
                    drawn = state_after(*run("7"), "--shots", "0.25", "--sheet", f"{folder}/sheet.png",
                                        "--shot", f"3:{folder}/one.png")
                    self.assertEqual(blind, drawn)
                    self.assertGreater(Path(folder, "one.png").stat().st_size, 0)
                    # The hash does tell two runs apart.
                    self.assertNotEqual(blind[0], state_after(*run("8"))[0])

if __name__ == "__main__":
    unittest.main()
