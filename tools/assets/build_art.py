#!/usr/bin/python3
"""Builds the game's atlases and fonts from data/art and data/text."""

from art.build import build
from art.sources import Sources
from common.command import run

if __name__ == "__main__":
    run(__doc__, lambda data, out, jobs: build(Sources(data), out, jobs))
