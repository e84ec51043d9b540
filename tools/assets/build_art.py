#!/usr/bin/python3
"""Builds the game's atlases and fonts from data/art and data/text."""

from art.build import build
from art.sources import FONTS, Sources
from common.command import run

if __name__ == "__main__":
    run(__doc__, lambda data, out, cache, jobs: build(Sources(data), out, cache, jobs), ["art", "text"], FONTS.values())
