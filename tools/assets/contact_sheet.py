#!/usr/bin/python3
"""Lays out the sprites of some sheets, labelled, in one picture to look at."""

import argparse
import sys
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from art.build import make_atlases
from art.cache import Cache
from art.sources import FONTS, ArtError, Sources
from common.command import default_jobs

PROJECT = Path(__file__).resolve().parents[2]

GROUNDS = {"grass": "#5fa644", "sand": "#d9b572", "neutral": "#8b8fa0", "night": "#2c3350"}
GAP = 8
LABEL_HEIGHT = 14


def choose_sheets(sheets, wishes):
    chosen = {}
    for wish in wishes:
        found = {name: file for name, file in sheets.items() if fnmatchcase(name, wish) or wish.endswith(file)}
        if not found:
            raise ArtError(f"no sheet is called {wish}")
        chosen |= found
    return chosen


def cut_sprites(cache, atlas, patterns, zoom):
    """Yields the name, picture and pivot of each sprite that matches a pattern."""
    entry = cache.describe(atlas)
    pages = [Image.open(cache.folder(atlas) / f"{number}.png") for number in range(entry["pages"])]
    for name, sprite in entry["sprites"].items():
        if any(fnmatchcase(name, pattern) for pattern in patterns):
            x, y, width, height = sprite["rect"]
            picture = pages[sprite["page"]].crop((x, y, x + width, y + height))
            size = (max(1, round(width * zoom)), max(1, round(height * zoom)))
            yield name, picture.resize(size, Image.LANCZOS), [value * zoom for value in sprite["pivot"]]


def lay_out(sprites, width, ground, pivots):
    font = ImageFont.truetype(str(FONTS["bold"]), LABEL_HEIGHT - 1)
    rows, x = [[]], GAP
    for name, picture, pivot in sprites:
        cell = max(picture.width, round(font.getlength(name))) + GAP
        if x + cell > width and rows[-1]:
            rows.append([])
            x = GAP
        rows[-1].append((x, name, picture, pivot))
        x += cell
    heights = [max(picture.height for _, _, picture, _ in row) + LABEL_HEIGHT + GAP for row in rows]
    widest = max(picture.width for _, picture, _ in sprites) + 2 * GAP
    image = Image.new("RGB", (max(width, widest), sum(heights) + GAP), ground)
    pen, bottom = ImageDraw.Draw(image), 0
    for row, height in zip(rows, heights):
        bottom += height
        for x, name, picture, (pivot_x, pivot_y) in row:
            y = bottom - LABEL_HEIGHT - picture.height
            image.paste(picture, (x, y), picture)
            pen.text((x, bottom - LABEL_HEIGHT), name, "white", font)
            if pivots:
                pen.regular_polygon((x + pivot_x, y + pivot_y, 3), 4, 45, "magenta")
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheets", nargs="+", metavar="SHEET", help="a name such as hero/kordo, a glob or a file")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--data", type=Path, default=PROJECT / "data")
    parser.add_argument("--cache", type=Path, default=PROJECT / "build/release/asset-cache",
                        help="the build's, so that what it drew is not drawn again")
    parser.add_argument("--match", action="append", metavar="GLOB", help="only these sprites; may be repeated")
    parser.add_argument("--zoom", type=float, nargs="?", const=2, default=1, help="2 if no factor is given")
    parser.add_argument("--ground", default="grass", help=f"{', '.join(GROUNDS)} or a colour")
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--pivots", action="store_true", help="mark each pivot")
    options = parser.parse_args()
    try:
        sources = Sources(options.data)
        cache = Cache(sources, options.cache / "art")
        atlases = make_atlases(cache, choose_sheets(sources.sheets(), options.sheets), default_jobs())
        sprites = [sprite for atlas in atlases.values()
                   for sprite in cut_sprites(cache, atlas, options.match or ["*"], options.zoom)]
        if not sprites:
            raise ArtError("no sprite matches")
    except ArtError as error:
        sys.exit(str(error))
    ground = GROUNDS.get(options.ground, options.ground)
    lay_out(sprites, options.width, ground, options.pivots).save(options.out, compress_level=1)


if __name__ == "__main__":
    main()
