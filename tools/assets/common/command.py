"""The command line of an asset build."""

import argparse
import os
import sys
from pathlib import Path

from .files import SourceError


def run(description, build):
    """Calls build(data, out, jobs), and reports a faulty source without a traceback."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--data", type=Path, required=True, help="the game's data folder")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder to bring up to date")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="assets made at once")
    options = parser.parse_args()
    try:
        build(options.data, options.out, max(1, options.jobs))
    except SourceError as error:
        sys.exit(str(error))
