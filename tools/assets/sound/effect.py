"""Effects and voiced lines: layers of sox, sampled instruments and speech, mixed to one level."""

import re
from dataclasses import dataclass, field

from .studio import HEADROOM, Studio, abc_score

LOUDNESS_WINDOW = 0.1  # Seconds.
LOOP_OVERLAP = 0.03  # Seconds.
NOTE_TEMPO = 150  # Makes a sixteenth note, the unit of `notes`, a tenth of a second.
LAYER_PEAK_DB = -20  # Leaves room to add layers up.
ENVELOPES = {
    "hit": "fade t 0.001 -0 {decay} fade t 0 -0 {decay}",
    "swell": "fade q {half} -0 {half}",
    "hold": "fade t 0.005 -0 0.005",
}
TRIM_TAIL = "reverse silence 1 1s -72d fade t 0.004 reverse"


@dataclass
class Tone:
    envelope: str
    seconds: float
    waves: str

    def record(self, studio):
        envelope = ENVELOPES[self.envelope].format(decay=self.seconds - 0.002, half=self.seconds / 2 - 0.001)
        # sox gives each wave a channel of its own.
        channels = sum(word.isalpha() for word in self.waves.split())
        # Its smooth sweep, when falling, turns any wave but a sine into silence; its stepped one does not.
        waves = re.sub(r"((?:sawtooth|square|triangle) [\d.]+)/", r"\1-", self.waves)
        return studio.synthesise(f"channels {channels} synth {self.seconds} {waves} gain -3 remix - {envelope}")


@dataclass
class Notes:
    instrument: object
    notes: str

    def record(self, studio):
        take = studio.perform(abc_score(self.instrument, self.notes, NOTE_TEMPO, unit="1/16"))
        return studio.process(take, f"remix - norm {LAYER_PEAK_DB} silence 1 1s -66d {TRIM_TAIL}")


@dataclass
class Speech:
    words: str
    language: str
    variant: str
    pitch: int
    speed: int
    fx: str

    def record(self, studio):
        take = studio.speak(self.words, f"{self.language}+{self.variant}", self.pitch, self.speed)
        return studio.process(take, f"gain -6 {self.fx} highpass 60")


@dataclass
class Layer:
    source: object
    fx: str
    gain: float
    starts: list

    def record(self, studio):
        # Overdrive bites by level, so it alone is given the sound at full strength.
        fx = " ".join(_at_full_strength(self.fx.split()))
        take = studio.process(self.source.record(studio), f"norm 0 {HEADROOM} {fx} norm {LAYER_PEAK_DB + self.gain}")
        return studio.mix([studio.process(take, f"pad {start}") if start else take for start in self.starts])


def _at_full_strength(words):
    for before, word in zip([None, *words], words):
        if word == "overdrive":
            yield "norm -6"
        yield word
        if before == "overdrive":
            yield f"0 {HEADROOM}"  # No even harmonics, which would shift the wave off centre.


@dataclass
class Effect:
    SUFFIX = ".wav"

    layers: list
    loudness: float
    loop: float
    place: str = field(repr=False)

    def record(self, studio):
        take = studio.mix([layer.record(studio) for layer in self.layers])
        take = studio.process(take, f"highpass 25 norm {LAYER_PEAK_DB}")
        if not self.loop:
            return studio.process(take, TRIM_TAIL)
        crossfade = f"pad 0 {self.loop} fade q {LOOP_OVERLAP} {self.loop + LOOP_OVERLAP} {LOOP_OVERLAP}"
        return studio.fold(studio.process(take, crossfade), self.loop)

    def render(self):
        with Studio() as studio:
            take = self.record(studio)
            return studio.master(take, self.loudness - studio.loudness(take, LOUDNESS_WINDOW), self.SUFFIX)
