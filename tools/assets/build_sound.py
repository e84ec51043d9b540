#!/usr/bin/python3
"""Builds the game's music, effects and voices from data/sound and data/text."""

from common.command import run
from sound.build import build

if __name__ == "__main__":
    run(__doc__, build, ["sound", "text"])
