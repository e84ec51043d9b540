"""Wraps and sizes text with the metrics of the font that will draw it."""

from dataclasses import dataclass
from functools import lru_cache

from PIL import ImageFont

from .sources import FONTS, ArtError

MEASURING_SIZE = 200
LINE_HEIGHT = 1.1  # Times the font size.
CAP_HEIGHT = 0.68
SIZE_STEP = 0.5


@dataclass
class Block:
    """Fitted text: (line, baseline) pairs, with baselines counted from the block's middle."""

    lines: list
    size: float
    width: float
    height: float


@lru_cache
def _font(weight):
    return ImageFont.truetype(str(FONTS[weight]), MEASURING_SIZE)


@lru_cache(maxsize=None)
def _unit_width(words, weight):
    return _font(weight).getlength(words) / MEASURING_SIZE


def text_width(words, size, weight="bold"):
    return _unit_width(words, weight) * size


def _wrap(words, width, size, weight):
    lines = []
    for paragraph in words.strip().split("\n"):
        line = ""
        for word in filter(None, paragraph.split(" ")):
            # French sets a space before these marks, but they never open a line.
            if line and word not in "!?:;»" and text_width(f"{line} {word}", size, weight) > width:
                lines.append(line)
                line = word
            else:
                line = f"{line} {word}".lstrip()
        lines.append(line)
    return lines


def _balance(words, width, size, weight):
    """Wraps as narrowly as the same number of lines allows, which leaves no word alone on the last."""
    lines = _wrap(words, width, size, weight)
    while len(lines) > 1 and width > size:
        width -= size / 2
        narrower = _wrap(words, width, size, weight)
        if len(narrower) > len(lines):
            break
        lines = narrower
    return lines


def fit(words, width, height, size, min_size=None, weight="bold"):
    """The largest lettering, from `size` down to `min_size` (half of it by default), that fits the box."""
    words = str(words)
    min_size = min_size or size / 2
    while size >= min_size:
        lines = _balance(words, width, size, weight)
        widest = max(text_width(line, size, weight) for line in lines)
        step = size * LINE_HEIGHT
        if widest <= width and len(lines) * step <= height:
            first = (size * CAP_HEIGHT - (len(lines) - 1) * step) / 2
            return Block([(line, first + i * step) for i, line in enumerate(lines)], size, widest, len(lines) * step)
        size -= SIZE_STEP
    raise ArtError(f'"{words}" does not fit in {width:g} x {height:g}, even at size {min_size:g}')
