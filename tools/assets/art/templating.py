"""Expands a sheet's Jinja loops and macros into plain SVG."""

import traceback

import jinja2
import yaml

from common.texts import translations

from . import colours, lettering, maths
from .barrel import Barrel
from .skeleton import Skeleton, capsule
from .sources import ArtError, digest

PALETTE = "art/parts/palette.yaml"


class _CompiledTemplates(jinja2.BytecodeCache):
    """Each sheet gets a fresh environment, to see what it reads; this saves compiling the macros again."""

    def __init__(self):
        self._code = {}

    def load_bytecode(self, bucket):
        bucket.code = self._code.get((bucket.key, bucket.checksum))

    def dump_bytecode(self, bucket):
        self._code[bucket.key, bucket.checksum] = bucket.code


_COMPILED = _CompiledTemplates()


def _tidy(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else value


def _content_id(content):
    return "id-" + digest(content)[:12]


def _fail(message):
    raise ArtError(message)


class Expander:
    """Expands one sheet, and notes every file that it reads in `inputs`."""

    def __init__(self, sources, inputs):
        self._sources = sources
        self._inputs = inputs
        self._tables = {}

    def expand(self, file):
        try:
            return self._environment().get_template(file.removeprefix("art/")).render()
        except Exception as error:  # A template can raise whatever Python can.
            frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.endswith(".j2")]
            places = [f"{frame.filename}:{frame.lineno}" for frame in frames] or [f"{self._sources.data / file}:1"]
            message = f"no file {error} in art/parts" if isinstance(error, jinja2.TemplateNotFound) else error
            raise ArtError(f"{places[0]}: {message}" + "".join(f"\n  in {place}" for place in places[1:])) from error

    def _environment(self):
        environment = jinja2.Environment(
            loader=jinja2.FunctionLoader(self._load), undefined=jinja2.StrictUndefined, finalize=_tidy,
            bytecode_cache=_COMPILED, extensions=["jinja2.ext.do", "jinja2.ext.loopcontrols"])
        palette = self._table(PALETTE)

        def outline(width=2.5, colour=palette["ink"]):
            return f'stroke="{colour}" stroke-width="{width:g}"'

        environment.globals.update(
            maths.FUNCTIONS, c=palette, outline=outline, mix=colours.mix, shade=colours.shade, light=colours.light,
            text=self._text, languages=self._languages, fit=lettering.fit, text_width=lettering.text_width,
            Skeleton=Skeleton, Barrel=Barrel, capsule=capsule, content_id=_content_id, fail=_fail)
        return environment

    def _load(self, name):
        for file in (f"art/parts/{name}", f"art/{name}"):
            if self._sources.digest(file):
                self._inputs.add(file)
                return self._sources.read(file), str(self._sources.data / file), lambda: True
        return None

    def _table(self, file):
        if file not in self._tables:
            self._inputs.add(file)
            with open(self._sources.data / file, encoding="utf-8") as stream:
                # Every value is a string: a button may well say "No".
                self._tables[file] = yaml.load(stream, yaml.CBaseLoader) or {}
        return self._tables[file]

    def _translations(self, name):
        return translations(name, self._table)

    def _languages(self, name):
        return list(self._translations(name))

    def _text(self, name, language):
        translations = self._translations(name)
        if language not in translations:
            raise ArtError(f"text '{name}' has no '{language}'")
        return translations[language]
