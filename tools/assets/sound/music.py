"""Arranges a score's ABC tunes and riffs for a band, and mixes the players by measured loudness."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from common.files import SourceError

from .faults import QuotedError
from .studio import Studio, abc_score

LOUDNESS_DB = -22  # Under the effects.
LOUDNESS_WINDOW = 1.5  # Seconds.
PLAYER_DB = -36  # Leaves room to add players up.
MASTERING = "reverb 38 55 70 100 12 -5 highpass 32 norm -3 compand 0.003,0.12 6:-60,-60,-14,-14,0,-9 -3 -20 0.003"


@dataclass
class Role:
    level: float  # dB, against the lead.
    pan: float  # From -1, left, to 1.
    middle_c: int = 0  # The MIDI note that a riff's C stands for. None of a melody's notes move.
    close: bool = False  # Chords are inverted to stay within one octave, so that voices move by steps.


ROLES = {
    "lead": Role(0, 0.05),
    "double": Role(-6, -0.3),
    "counter": Role(-6, 0.4),
    "bass": Role(-3.5, 0, middle_c=36),
    "riff": Role(-6.5, -0.5, middle_c=48),
    "comp": Role(-7, 0.5, middle_c=60, close=True),
    "pad": Role(-10, -0.2, middle_c=60, close=True),
    "arpeggio": Role(-10, -0.6, middle_c=60),
    "drums": Role(-3, 0),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor_tom": 41, "hat": 42, "low_tom": 45, "open_hat": 46,
    "high_tom": 48, "crash": 49, "ride": 51, "tambourine": 54, "cowbell": 56, "bongo": 60, "conga": 63, "low_conga": 64,
    "shaker": 70, "claves": 75, "block": 76,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "^": 1, "b": -1, "_": -1}
MAJOR = SEMITONES | {"B": 10}
MINOR = MAJOR | {"E": 3, "A": 8}
QUALITIES = {"": MAJOR, "m": MINOR, "maj7": SEMITONES, "dim": MINOR | {"G": 6, "B": 9}, "sus": MAJOR | {"E": 5}}
NOTE_NAMES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()


def abc_note(midi):
    octave = midi // 12 - 5
    name = NOTE_NAMES[midi % 12]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def follow(riff, chord, role):
    """Moves a bar written over C onto the chord: C is its root, E its third, G its fifth, B its seventh."""
    parts = re.fullmatch(r"([A-G])([#b]?)(.*)", chord)
    if not parts or parts[3] not in QUALITIES:
        raise QuotedError(f"unknown chord '{chord}'", chord)
    root = (SEMITONES[parts[1]] + ACCIDENTALS[parts[2]] + 5) % 12 - 5

    def move(note):
        accidental, letter, marks = note.groups()
        octaves = letter.islower() + marks.count("'") - marks.count(",")
        step = root + QUALITIES[parts[3]][letter.upper()] + ACCIDENTALS[accidental]
        return abc_note(role.middle_c + 12 * octaves + ((step + 5) % 12 - 5 if role.close else step))

    return re.sub(r"([_^]?)([A-Ga-g])([,']*)", move, riff)


def drum_bar(grid, eighths, crash):
    """ABC for one bar of {drum: "x..x"}, in which x is a hit."""
    steps = {len(row) for row in grid.values()}
    if len(steps) != 1 or not set(grid) <= set(DRUMS):
        raise SourceError(f"a groove's rows must be equally long, and be among: {', '.join(DRUMS)}")
    length = Fraction(eighths, min(steps))
    bar = ""
    for step in range(min(steps)):
        hits = [drum for drum, row in grid.items() if row[step] == "x"] + ["crash"] * (crash and step == 0)
        notes = "".join(abc_note(DRUMS[drum]) for drum in hits)
        bar += f"{f'[{notes}]' if notes else 'z'}{length.numerator}/{length.denominator} "
    return bar


def bars_of(abc):
    return [bar.strip() for bar in abc.split("|") if bar.strip()]


@dataclass
class Player:
    role: str
    abc: str


@dataclass
class Tune:
    SUFFIX = ".ogg"

    players: list
    seconds: float
    loops: bool
    place: str = field(repr=False)

    def render(self):
        with Studio() as studio:
            band = studio.mix([self._record(studio, player) for player in self.players])
            tail = 2 if self.loops else 0.5  # The game waits for a jingle to end.
            take = studio.process(band, f"trim 0 {self.seconds + tail} {MASTERING} fade t 0 -0 {tail / 2}")
            if self.loops:
                take = studio.fold(take, self.seconds)
            return studio.master(take, LOUDNESS_DB - studio.loudness(take, LOUDNESS_WINDOW), self.SUFFIX)

    @staticmethod
    def _record(studio, player):
        role = ROLES[player.role]
        take = studio.perform(player.abc)
        gain = PLAYER_DB + role.level - studio.loudness(take, LOUDNESS_WINDOW)
        return studio.process(take, f"gain {gain} remix 1v{1 - role.pan / 2} 2v{1 + role.pan / 2} pad 0 2")


class Arranger:
    """Writes out each player's part of a score, from the first bar to the last."""

    def __init__(self, score, instrument, groove):
        self._score = score
        self._instrument = instrument
        self._groove = groove
        self._meter = score.get("meter", "4/4")
        self._eighths = int(Fraction(self._meter) * 8)

    def tune(self, place):
        parts, bars = {}, 0  # (role, instrument, octaves up) -> bars
        for name in self._score["form"].split():
            section = self._section(name)
            chords = section.pop("chords").split()
            for role in section:
                if section[role] != "rest":
                    player, played = self._play(role, section, chords)
                    if len(played) != len(chords):
                        raise QuotedError(f"its {role} has {len(played)} bars for {len(chords)} chords", f"{name}:")
                    part = parts.setdefault((role, *player), [])
                    part += [f"z{self._eighths}"] * (bars - len(part)) + played
            bars += len(chords)
        seconds = bars * self._eighths / 2 * 60 / int(self._score["tempo"])
        players = [self._player(*player, part) for player, part in parts.items()]
        return Tune(players, seconds, self._score.get("loop") != "false", place)

    def _section(self, name):
        section = dict(self._score["sections"][name])
        return (self._section(section.pop("like")) if "like" in section else {}) | section

    def _play(self, role, section, chords):
        if role not in ROLES:
            raise QuotedError(f"unknown role '{role}': expected one of {', '.join(ROLES)}", f"{role}:")
        if role == "drums":
            return ("drums", 0), self._drums(self._groove(section[role]), len(chords))
        instrument, notes = section[role]
        if role == "double":
            return (instrument, int(notes)), bars_of(section["lead"][1])
        if not ROLES[role].middle_c:
            return (instrument, 0), bars_of(notes)
        riffs = bars_of(notes)
        return (instrument, 0), [follow(riffs[n % len(riffs)], chord, ROLES[role]) for n, chord in enumerate(chords)]

    def _drums(self, groove, bars):
        """A crash opens each eight bars, and the fill closes them."""
        def grid(bar):
            return groove["fill" if "fill" in groove and (bar % 8 == 7 or bar == bars - 1) else "bar"]

        return [drum_bar(grid(bar), self._eighths, "crash" in groove and bar % 8 == 0) for bar in range(bars)]

    def _player(self, role, instrument, octaves, bars):
        notes = "\n".join(f"{bar} |" for bar in bars)
        return Player(role, abc_score(self._instrument(instrument), notes, self._score["tempo"], meter=self._meter,
                                      key=self._score["key"], transpose=12 * octaves))
