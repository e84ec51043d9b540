#!/usr/bin/python3
"""Builds the game's atlases and fonts from data/art and data/text."""

import argparse
import os
import sys
from pathlib import Path

from art.build import build
from art.sources import ArtError, Sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--data", type=Path, required=True, help="the game's data folder")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder to bring up to date")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="sheets drawn at once")
    options = parser.parse_args()
    try:
        build(Sources(options.data), options.out, max(1, options.jobs))
    except ArtError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
