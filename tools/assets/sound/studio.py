"""The programs that make the sound, run in a scratch folder."""

import itertools
import re
import subprocess
import tempfile
from pathlib import Path

from common.files import SourceError

from .faults import QuotedError

RATE = 44100
SOUND_FONTS = [Path("/usr/share/sounds/sf2") / name for name in ("FluidR3_GM.sf2", "FluidR3_GS.sf2")]
PEAK_CEILING_DB = -1.5
HEADROOM = "gain -24"  # sox clips between effects, so every chain starts well below full scale.
EAR = "highpass -1 90 treble 3 1500"  # Roughly how much each frequency counts towards loudness.


class Studio:
    """Each method takes and returns takes: files of the scratch folder, which last as long as the `with` block."""

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="kordo-sound-")
        self._numbers = itertools.count()
        return self

    def __exit__(self, *_):
        self._scratch.cleanup()

    def synthesise(self, effects):
        return self._sox(["-r", RATE, "-n"], effects)

    def process(self, take, effects):
        return self._sox([take], effects)

    def mix(self, takes):
        return takes[0] if len(takes) == 1 else self._sox(["-m", *(a for take in takes for a in ("-v", 1, take))], "")

    def speak(self, words, voice, pitch, speed):
        take = self._new(".wav")
        self._run("espeak-ng", "-v", voice, "-p", pitch, "-s", speed, "-a", 60, "-z", "-w", take, "--", words)
        return self.process(take, f"gain -6 rate {RATE} silence 1 1s 0.1% reverse silence 1 1s 0.1% reverse")

    def perform(self, abc):
        """Plays an ABC tune. The take is in stereo, and its last notes ring on."""
        for font in SOUND_FONTS:
            if not font.exists():
                raise SourceError(f"{font} is missing: install fluid-soundfont-gm and fluid-soundfont-gs")
        score, midi, take = self._new(".abc"), self._new(".mid"), self._new(".wav")
        score.write_text(abc)
        complaint = re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", self._run("abc2midi", score, "-o", midi))
        if complaint:
            bar = abc.splitlines()[int(complaint[1]) - 1].strip(" |")
            raise QuotedError(f"{complaint[2].strip()}, in: {bar}", bar)
        self._run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.3, "-r", RATE, "-O", "s32",
                  "-o", "synth.dynamic-sample-loading=1", "-F", take, midi, *SOUND_FONTS)
        return take

    def fold(self, take, seconds):
        """Cuts a loop, laying whatever sounds past its end over its start."""
        samples = round(seconds * RATE)
        padded = self.process(take, f"pad 0 {samples + 1}s")
        return self.mix([self.process(padded, f"trim {start}s {samples}s") for start in (0, samples)])

    def loudness(self, take, window):
        """The level in dB of the loudest stretch of `window` seconds, as the ear weighs it."""
        return self._statistic(take, f"remix - gain -6 pad {window * 5} {window} {EAR} stats -w {window}", "RMS Pk dB") + 6

    def peak(self, take):
        return self._statistic(take, "stats", "Pk lev dB")

    def master(self, take, gain, suffix):
        """The finished file's content and length. It gets as much of the gain as it can take without clipping."""
        gain = min(gain, PEAK_CEILING_DB - self.peak(take))
        file = self._new(suffix)
        self._run("sox", "-R", "-D", take, *(["-C", 4] if suffix == ".ogg" else ["-b", 16]), file, "gain", gain)
        return file.read_bytes(), round(float(self._run("sox", "--info", "-D", file)), 4)

    def _statistic(self, take, effects, label):
        value = re.search(label + r"\s+(\S+)", self._run("sox", take, "-n", *effects.split()))
        if not value or float(value[1]) < -130:
            raise SourceError("it makes no sound")
        return float(value[1])

    def _sox(self, inputs, effects):
        take = self._new(".sox")
        self._run("sox", "-R", "-V1", *inputs, take, *effects.split())
        return take

    def _new(self, suffix):
        return Path(self._scratch.name) / f"{next(self._numbers)}{suffix}"

    @staticmethod
    def _run(*command):
        try:
            done = subprocess.run(list(map(str, command)), capture_output=True, text=True, stdin=subprocess.DEVNULL)
        except FileNotFoundError:
            raise SourceError(f"{command[0]} is not installed") from None
        if done.returncode:
            complaint = (done.stderr or done.stdout).strip().partition("\n")[0]
            raise SourceError(f"{command[0]} says: {complaint}")
        return done.stdout + done.stderr


def abc_score(instrument, notes, tempo, unit="1/8", meter="none", key="C", transpose=0):
    """A whole ABC tune for one entry of instruments.yaml."""
    if instrument == "drums":
        choice = ["channel 10"]
    else:
        bank, program = instrument if isinstance(instrument, list) else (0, instrument)
        choice = [f"control 0 {bank}", f"program {program}"]
    settings = "".join(f"%%MIDI {setting}\n" for setting in [*choice, f"transpose {transpose}", "beat 112 104 92 1"])
    return f"X:1\nM:{meter}\nL:{unit}\nQ:1/4={tempo}\nK:{key}\n{settings}{notes}\n"
