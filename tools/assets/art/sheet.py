"""Reads a sheet into its sprites and the definitions that they use."""

import math
import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass

from .sources import ArtError, digest
from .templating import Expander

DEFAULT_SCALE = 1.8  # Atlas px per SVG px: the 607 px view is sharp at 1080p.
LARGEST_SPRITE = 4090  # Atlas px; with its padding it fits a texture that every graphics card takes.
ROOT_STYLE = {"stroke-linejoin": "round", "stroke-linecap": "round", "font-family": "Comic Neue", "font-weight": "bold"}
ROOT_GEOMETRY = ("width", "height", "viewBox")
REFERENCE = re.compile(r'(?:href="#|url\(#)([^")]+)')


@dataclass
class Sprite:
    name: str
    box: list  # The viewBox, in SVG px.
    border: list | None
    pixels: tuple  # The box as left, top, width and height in whole atlas px from the pivot.


def _pixel_box(box, scale):
    x, y, width, height = box
    left, top = (math.floor(round(edge * scale, 3)) for edge in (x, y))
    right, bottom = (math.ceil(round(edge * scale, 3)) for edge in (x + width, y + height))
    return left, top, right - left, bottom - top


def _parse(markup, path, expanded):
    try:
        root = xml.fromstring(markup.lstrip() if expanded else markup)
    except xml.ParseError as error:
        line, column = error.position
        if not expanded:
            raise ArtError(f"{path}:{line}: {error}") from error
        excerpt = markup.lstrip().split("\n")[line - 1][max(0, column - 100):column + 60]
        raise ArtError(f"{path}:1: once expanded, {error}, near: {excerpt.strip()}") from error
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {key.rpartition("}")[2]: value for key, value in element.attrib.items()}
    return root


def _named_elements(root):
    return {element.get("id"): element for element in root.iter() if element.get("id")}


class Sheet:
    """One source file, ready to draw. `inputs` names every file that went into it."""

    def __init__(self, sources, file):
        self._sources = sources
        self._file = file
        self.path = sources.data / file
        self.inputs = {file}
        templated = file.endswith(".j2")
        markup = Expander(sources, self.inputs).expand(file) if templated else sources.read(file)
        root = _parse(markup, self.path, templated)
        self.scale = self._numbers(root, "data-scale", 1)[0] if root.get("data-scale") else DEFAULT_SCALE
        self.style = ROOT_STYLE | {key: value for key, value in root.attrib.items() if key not in ROOT_GEOMETRY}
        self.sprites = self._read_sprites(root)
        self._stylesheets = "".join(xml.tostring(element, "unicode") for element in root.iter("style"))
        self._elements = _named_elements(root)
        self._markup = {}
        self.digest = digest(sources.tool_digest, markup, self.definitions(self.sprites))

    def definitions(self, sprites):
        """The markup of the sprites and of all that they refer to, here or among the shared parts."""
        needed, pending = {}, [sprite.name for sprite in sprites]
        while pending:
            name = pending.pop()
            if name not in needed:
                needed[name] = self._definition(name)
                pending += REFERENCE.findall(needed[name])
        return self._stylesheets + "".join(needed.values())

    def _definition(self, name):
        if name not in self._markup:
            element = self._elements[name] if name in self._elements else self._shared_part(name)
            if element.tag == "symbol":
                element.tag = "g"  # So that <use> puts a sprite's pivot, not its corner, at the origin.
            self._markup[name] = xml.tostring(element, "unicode")
        return self._markup[name]

    def _shared_part(self, name):
        files = [file for file in self._sources.part_files() if f'id="{name}"' in self._sources.read(file)]
        if len(files) != 1:
            problem = "is defined in " + " and ".join(files) if files else "is neither in this sheet nor in art/parts"
            raise self._error(f"#{name}", f"#{name} {problem}")
        self.inputs.add(files[0])
        return _named_elements(_parse(self._sources.read(files[0]), self._sources.data / files[0], False))[name]

    def _read_sprites(self, root):
        sprites = {}
        for symbol in root.findall("symbol"):
            name = symbol.get("id")
            if not name or name in sprites:
                raise self._error(f'id="{name}"' if name else "<symbol", f"each symbol needs an id of its own: {name}")
            box = self._numbers(symbol, "viewBox", 4)
            pixels = _pixel_box(box, self.scale)
            if not all(0 < side <= LARGEST_SPRITE for side in pixels[2:]):
                raise self._error(f'id="{name}"', f"{name} must measure 1 to {LARGEST_SPRITE} atlas px a side")
            border = self._numbers(symbol, "data-border", 4) if symbol.get("data-border") else None
            sprites[name] = Sprite(name, box, border, pixels)
        return list(sprites.values())

    def _numbers(self, element, attribute, count):
        words = element.get(attribute, "").replace(",", " ").split()
        if len(words) != count or not all(re.fullmatch(r"-?(\d+\.?\d*|\.\d+)", word) for word in words):
            name = element.get("id", element.tag)
            raise self._error(name, f"{attribute} of {name} must be {count} number(s)")
        return [float(word) for word in words]

    def _error(self, needle, message):
        return ArtError(f"{self._sources.locate(self._file, needle)}: {message}")
