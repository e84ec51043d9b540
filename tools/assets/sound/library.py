"""Reads data/sound into clips that hold everything needed to render them."""

from contextlib import contextmanager
from string import Template

import yaml

from common.files import SourceError
from common.texts import translations

from .effect import ENVELOPES, Effect, Layer, Notes, Speech, Tone
from .faults import QuotedError, report
from .music import Arranger

DEFAULT_LOUDNESS_DB = -17
ACCENTS = {"es": "es", "en": "en-us", "fr": "fr-fr"}
WORDLESS_LANGUAGE = "es"  # Its spelling is the most predictable.
RECIPE_KEYS = {"layers", "loudness", "loop", "takes"}
LAYER_KEYS = {"fx", "gain", "at"}
SOURCE_KEYS = {"play": {"notes"}, "say": {"voice"}, "line": {"voice"}, "sound": set()} | dict.fromkeys(ENVELOPES, set())


def _filled(value, take):
    if isinstance(value, dict):
        return {key: _filled(item, take) for key, item in value.items()}
    if isinstance(value, list):
        return [_filled(item, take) for item in value]
    return Template(value).substitute(take)


def _check_keys(mapping, allowed):
    for key in mapping.keys() - allowed:
        raise QuotedError(f"unknown key '{key}': expected one of {', '.join(sorted(allowed))}", f"{key}:")


class Library:
    def __init__(self, data):
        self._data = data
        self._tables = {}
        self._recipes = {}  # Name -> (recipe, "file:line").
        self._faults = []

    def clips(self):
        """Maps each name to its clip, the slow ones first. Reports all faults together."""
        clips = {}
        for path in sorted(self._data.glob("sound/music/*.yaml")):
            with self._blaming(f"{path}:1") as place:
                score = self._table(path.relative_to(self._data))
                clips[f"music/{path.stem}"] = Arranger(score, self._instrument, self._groove).tune(place)
        for path in sorted(self._data.glob("sound/effects/*.yaml")):
            with self._blaming(f"{path}:1"):
                self._read_recipes(path)
        for name, (recipe, place) in self._recipes.items():
            with self._blaming(place):
                for language in self._languages(recipe):
                    clips[f"{name}_{language}" if language else name] = self._effect([name], language)
        if self._faults:
            raise SourceError("\n".join(self._faults))
        return clips

    @contextmanager
    def _blaming(self, place):
        try:
            yield place
        except yaml.MarkedYAMLError as error:
            self._faults.append(f"{error.problem_mark.name}:{error.problem_mark.line + 1}: {error.problem}")
        except KeyError as error:
            self._faults.append(f"{place}: {error} is missing")
        except (SourceError, OSError, ValueError, TypeError, AttributeError) as error:
            self._faults.append(report(place, error))

    def _table(self, file, load=yaml.load):
        if (file, load) not in self._tables:
            with open(self._data / file, encoding="utf-8") as stream:
                self._tables[file, load] = load(stream, yaml.CBaseLoader) or {}
        return self._tables[file, load]

    def _entry(self, kind, name):
        table = self._table(f"sound/{kind}s.yaml")
        if name not in table:
            raise QuotedError(f"{kind}s.yaml has no '{name}'", name)
        return table[name]

    def _instrument(self, name):
        return self._entry("instrument", name)

    def _groove(self, name):
        return self._entry("groove", name)

    def _read_recipes(self, path):
        file = path.relative_to(self._data)
        lines = {key.value: key.start_mark.line + 1 for key, _ in self._table(file, yaml.compose).value}
        for key, recipe in self._table(file).items():
            with self._blaming(f"{path}:{lines[key]}") as place:
                if "layers" not in recipe:  # A single layer is written in line.
                    layer = {name: value for name, value in recipe.items() if name not in RECIPE_KEYS}
                    recipe = {name: recipe[name] for name in recipe.keys() & RECIPE_KEYS} | {"layers": [layer]}
                _check_keys(recipe, RECIPE_KEYS)
                takes = {f"{key}_{number}": _filled(recipe, take) for number, take in enumerate(recipe.get("takes", []))}
                for name, take in (takes or {key: recipe}).items():
                    self._recipes[f"{path.stem}/{name}"] = take, place

    def _languages(self, recipe):
        lines = [layer["line"] for layer in recipe["layers"] if "line" in layer]
        return list(translations(lines[0], self._table)) if lines else [None]

    def _effect(self, chain, language):
        """The last effect of a chain in which each is a layer of the one before."""
        if chain[-1] not in self._recipes or chain[-1] in chain[:-1]:
            raise SourceError(f"'{chain[-1]}' is no effect, or is made of itself")
        recipe, place = self._recipes[chain[-1]]
        layers = [self._layer(layer, chain, language) for layer in recipe["layers"]]
        return Effect(layers, float(recipe.get("loudness", DEFAULT_LOUDNESS_DB)), float(recipe.get("loop", 0)), place)

    def _layer(self, layer, chain, language):
        kind = next((key for key in layer if key in SOURCE_KEYS), None)
        if kind is None:
            raise SourceError(f"a layer needs one of {', '.join(SOURCE_KEYS)}")
        _check_keys(layer, LAYER_KEYS | SOURCE_KEYS[kind] | {kind})
        starts = layer.get("at", "0")
        starts = [float(start) for start in (starts if isinstance(starts, list) else [starts])]
        return Layer(self._source(kind, layer, chain, language), layer.get("fx", ""), float(layer.get("gain", 0)), starts)

    def _source(self, kind, layer, chain, language):
        if kind in ENVELOPES:
            seconds, waves = layer[kind].split(maxsplit=1)
            return Tone(kind, float(seconds), waves)
        if kind == "play":
            return Notes(self._instrument(layer["play"]), layer["notes"])
        if kind == "sound":
            return self._effect([*chain, layer["sound"]], language)
        voice = self._entry("voice", layer["voice"])
        words = layer["say"] if kind == "say" else translations(layer["line"], self._table)[language]
        # Lettering is often in capitals, which would be spelt out.
        return Speech(words if kind == "say" else " ".join(words.lower().split()),
                      ACCENTS[WORDLESS_LANGUAGE if kind == "say" else language],
                      voice["variant"], int(voice["pitch"]), int(voice["speed"]), voice.get("fx", ""))
