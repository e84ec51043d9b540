#!/usr/bin/python3
"""Measures the game from outside, in a real window of its own display at 1280x720 with SDL's software drawing, as a
computer without a graphics card shows it:

  start     the first picture of the game as a player starts it, with a new player's folder
  fight     each mission from its start: the hero walks up the level, fires and weaves; over the measured seconds the
            share of a core, pictures a second and the gaps between them, then resident memory and its peak
  tour      one process from the menu through missions 1 to 5 (map, mission, give up, back to the menu, next mission):
            resident memory back at the menu after each
  play      ./play on the built tree until the game runs and until its first picture, with a home that played
            before and with a new home

Each figure is printed with the machine's load average beside it, and all of them go to --json. The game is not told
that it is measured: a small library loaded beside it notes the time of each picture that it puts in the window.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
FRAME_LOG = PROJECT / "build/release/libkordo-frame-log.so"
SIZE = (1280, 720)
MISSIONS = range(1, 7)
TOUR = range(1, 6)
PHASES = ("start", "fight", "tour", "play")

# Where the menus' buttons are on a 1280x720 window, in pixels from the top left.
MISSIONS_BUTTON = (226, 445)
PLAY_BUTTON = (330, 355)
EASY_BUTTON = (280, 405)
MAP_CARDS = {1: (184, 482), 2: (234, 302), 3: (444, 290), 4: (614, 452)}
MAP_PLAY_BUTTON = (1032, 540)
# Missions 1 to 4 are played from the map; the menu's own Play goes on with the first that is not done, the fifth.
PROGRESS = {f"nivel{mission}EasyHecho": "true" for mission in MAP_CARDS}


def load():
    return float(Path("/proc/loadavg").read_text().split()[0])


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))] if ordered else float("nan")


class Display:
    """An X server of our own, so that nothing else covers the window or takes its input."""

    def __enter__(self):
        for _ in range(3):  # Another program on the machine may take the same free display at the same moment.
            if self._open():
                return self
        raise RuntimeError("could not open a display")

    def _open(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        self.name = ":" + os.read(read, 16).decode().strip()
        os.close(read)
        for _ in range(200):  # The server names its display a moment before it lets programs in.
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=os.environ | {"DISPLAY": self.name},
                              capture_output=True, check=False).returncode == 0:
                return True
            if self.server.poll() is not None:
                break
            time.sleep(0.05)
        self.__exit__()
        return False

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def do(self, *arguments):
        """An xdotool command: keys and buttons go to the window that has the pointer, the game's."""
        subprocess.run(["xdotool", *map(str, arguments)], env=os.environ | {"DISPLAY": self.name}, check=False)

    def click(self, place):
        self.do("mousemove", *place, "click", 1)

    def shoot(self, file):
        if shutil.which("import"):
            subprocess.run(["import", "-window", "root", file], env=os.environ | {"DISPLAY": self.name}, check=False)


class Game:
    """The game, or ./play, started in the display with the frame log loaded into it."""

    def __init__(self, display, command, home):
        self.display = display
        self.home = Path(home)
        self.frames_log = self.home / "frames.log"
        environment = {name: value for name, value in os.environ.items() if not name.startswith("XDG_")}
        environment |= {
            "DISPLAY": display.name, "HOME": str(self.home), "SDL_RENDER_DRIVER": "software",
            "SDL_AUDIODRIVER": "dummy", "ALSOFT_DRIVERS": "null", "LD_PRELOAD": str(FRAME_LOG),
            "KORDO_FRAME_LOG": str(self.frames_log)}
        self.started = time.monotonic()
        # In a group of its own, so that whatever ./play is running when it is stopped stops with it.
        self.process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL, start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=open(self.home / "stderr.log", "w"))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self._signal(signal.SIGKILL)
            self.process.wait()

    def _signal(self, number):
        try:
            os.killpg(self.process.pid, number)
        except ProcessLookupError:
            pass

    def events(self, kind):
        """The times of the game's own events of that kind, from its frame log."""
        try:
            lines = self.frames_log.read_text().splitlines()
        except OSError:
            return []
        return [float(time_) for pid, program, event, time_ in (line.split() for line in lines)
                if program == "kordo" and event == kind and int(pid) == self.process.pid]

    def wait_for_picture(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline and self.process.poll() is None:
            if frames := self.events("frame"):
                return frames[0]
            time.sleep(0.01)
        said = (self.home / "stderr.log").read_text(errors="replace")[-2000:]
        raise RuntimeError(f"no picture within {timeout} s, the game said:\n{said}")

    def status(self):
        """Resident memory and its peak so far, in MiB."""
        fields = dict(line.split(":", 1) for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines())
        return int(fields["VmRSS"].split()[0]) / 1024, int(fields["VmHWM"].split()[0]) / 1024

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Fighter:
    """Aims up the screen, walks up the level and fires; every 1.5 s taps Return, which skips what is shown between
    the fights, and leans left or right for 0.6 s in turn, so that the hero weaves round what is in the way."""

    def __init__(self, display):
        self.display = display
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._fight)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stopping.set()
        self.thread.join()
        self.display.do("keyup", "w", "keyup", "a", "keyup", "d", "mouseup", 1)

    def _fight(self):
        self.display.do("mousemove", SIZE[0] // 2, 200, "keydown", "w", "mousedown", 1)
        side = "a"
        while not self.stopping.wait(0.9):
            self.display.do("key", "Return", "keydown", side, "sleep", 0.6, "keyup", side)
            side = "d" if side == "a" else "a"


def game_command(tree, *arguments, data_dir):
    return [str(tree / "build/release/kordo"), "--data-dir", str(data_dir), *arguments]


def report(results, phase, entry):
    entry = entry | {"load": load()}
    results.setdefault(phase, []).append(entry)
    print(f"{phase:6} " + "  ".join(f"{key} {value:.3f}" if isinstance(value, float) else f"{key} {value}"
                                    for key, value in entry.items()), flush=True)


def measure_start(display, results, scratch, options):
    with tempfile.TemporaryDirectory(dir=scratch) as home:
        with Game(display, game_command(options.tree, data_dir=Path(home) / "player"), home) as game:
            first = game.wait_for_picture(30)
            time.sleep(2)
            rss, peak = game.status()
            report(results, "start", {"first_picture_s": first - game.started, "rss_mib": rss, "peak_mib": peak})


def measure_fight(display, results, scratch, mission, options):
    with tempfile.TemporaryDirectory(dir=scratch) as home:
        command = game_command(options.tree, "--scene", f"Nivel {mission}", data_dir=Path(home) / "player")
        with Game(display, command, home) as game:
            first = game.wait_for_picture(60)
            with Fighter(display):  # Once the window is there: keys held before it opened would not count.
                time.sleep(max(0.0, first + options.warm_up - time.monotonic()))
                begin, used_before = time.monotonic(), game.processor_seconds()
                time.sleep(options.seconds)
                end, used_after = time.monotonic(), game.processor_seconds()
                rss, peak = game.status()
                if options.shots:
                    display.shoot(options.shots / f"fight-{mission}.png")
        frames = [frame for frame in game.events("frame") if begin <= frame <= end]
        gaps = [later - earlier for earlier, later in zip(frames, frames[1:])]
        report(results, "fight", {
            "mission": mission, "cpu_share": (used_after - used_before) / (end - begin),
            "pictures_a_second": len(frames) / (end - begin), "gap_p99_ms": 1000 * percentile(gaps, 0.99),
            "gap_max_ms": 1000 * max(gaps, default=float("nan")), "rss_mib": rss, "peak_mib": peak})


def scene_loads(data_dir, scene):
    try:
        return (data_dir / "kordo.log").read_text(errors="replace").count(f'Loading the scene "{scene}"')
    except OSError:
        return 0


def wait_for_scene(data_dir, scene, loads_before, timeout, while_waiting=None):
    deadline = time.monotonic() + timeout
    while scene_loads(data_dir, scene) <= loads_before:
        if time.monotonic() > deadline:
            raise RuntimeError(f'the scene "{scene}" did not load within {timeout} s; see {data_dir / "kordo.log"}')
        if while_waiting:
            while_waiting()
        time.sleep(0.5)


def measure_tour(display, results, scratch, options):
    """Memory of one process that plays mission after mission, giving each up, as a player trying them out would."""
    with tempfile.TemporaryDirectory(dir=scratch) as home:
        data_dir = Path(home) / "player"
        data_dir.mkdir()
        (data_dir / "progress.json").write_text(json.dumps(PROGRESS))
        with Game(display, game_command(options.tree, "--scene", "Menu", data_dir=data_dir), home) as game:
            game.wait_for_picture(30)
            time.sleep(3)
            rss, peak = game.status()
            report(results, "tour", {"after": "menu", "rss_mib": rss, "peak_mib": peak})
            for mission in TOUR:
                menus = scene_loads(data_dir, "Menu")
                if mission in MAP_CARDS:
                    display.click(MISSIONS_BUTTON)
                    time.sleep(2)
                    display.click(MAP_CARDS[mission])
                    time.sleep(2)
                    display.click(MAP_PLAY_BUTTON)
                else:
                    display.click(PLAY_BUTTON)
                    time.sleep(1.5)
                    display.click(EASY_BUTTON)
                scene = f"Nivel {mission}"
                wait_for_scene(data_dir, scene, 0, 90, lambda: display.do("key", "Return"))
                time.sleep(1)  # Its fade from black.
                with Fighter(display):
                    time.sleep(options.warm_up + options.seconds)
                    rss_playing, _ = game.status()
                display.do("key", "Escape", "sleep", 1, "key", "Escape")
                wait_for_scene(data_dir, "Menu", menus, 30)
                time.sleep(3)
                rss, peak = game.status()
                report(results, "tour", {"after": scene, "rss_playing_mib": rss_playing, "rss_mib": rss,
                                         "peak_mib": peak})


def measure_play(display, results, scratch, options):
    """./play as a player runs it on a tree that is already built, with a home that played before and with a new one."""
    play = [str(options.tree / "play")]
    with tempfile.TemporaryDirectory(dir=scratch) as home:
        for kind in ("played before", "new"):
            with tempfile.TemporaryDirectory(dir=scratch) as new_home:
                used = home if kind == "played before" else new_home
                if kind == "played before":
                    with Game(display, play, used) as warming:
                        warming.wait_for_picture(600)
                with Game(display, play, used) as game:
                    first = game.wait_for_picture(600)
                    running = min(game.events("start"))
                    report(results, "play", {"home": kind, "until_running_s": running - game.started,
                                             "until_first_picture_s": first - game.started})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("phases", nargs="*", metavar="PHASE", help=f"any of {', '.join(PHASES)}; all if none is named")
    parser.add_argument("--missions", type=lambda text: [int(n) for n in text.split(",")], default=list(MISSIONS),
                        help="the missions to fight in, such as 2,5 (all six unless given)")
    parser.add_argument("--runs", type=int, default=1, help="rounds of start and fight, taking turns, and of play")
    parser.add_argument("--seconds", type=float, default=10, help="measured in each fight")
    parser.add_argument("--warm-up", type=float, default=5, help="from the first picture to the measured seconds")
    parser.add_argument("--tree", type=Path, default=PROJECT,
                        help="measure the game of this checkout, built, instead: to compare with another version "
                             "(play runs its ./play, which brings it up to date)")
    parser.add_argument("--json", type=Path, help="write every figure here too")
    parser.add_argument("--shots", type=Path, help="a screenshot of each fight's end in this folder")
    options = parser.parse_args()
    phases = options.phases or PHASES
    if unknown := set(phases) - set(PHASES):
        parser.error(f"no such phase: {', '.join(sorted(unknown))}")

    setup = f"cd {PROJECT} && source packaging/setup.sh && install_packages packaging/benchmark-packages.txt"
    subprocess.run(["bash", "-c", setup], check=True)
    options.tree = options.tree.resolve()
    # Another checkout is measured as it was built: this one may not touch it.
    targets = ["kordo-frame-log", "kordo"] if options.tree == PROJECT else ["kordo-frame-log"]
    subprocess.run(["cmake", "--build", "--preset", "release", "--target", *targets], cwd=PROJECT, check=True,
                   stdout=subprocess.DEVNULL)
    if not (options.tree / "build/release/kordo").is_file():
        parser.error(f"{options.tree} has no build/release/kordo")
    if options.shots:
        options.shots.mkdir(parents=True, exist_ok=True)

    results = {"machine": {"cores": os.cpu_count(), "load_before": load()}}
    with tempfile.TemporaryDirectory(prefix="kordo-benchmark-") as scratch, Display() as display:
        for _ in range(options.runs):
            if "start" in phases:
                measure_start(display, results, scratch, options)
            if "fight" in phases:
                for mission in options.missions:
                    measure_fight(display, results, scratch, mission, options)
        if "tour" in phases:
            measure_tour(display, results, scratch, options)
        if "play" in phases:
            for _ in range(options.runs):
                measure_play(display, results, scratch, options)
    if options.json:
        options.json.write_text(json.dumps(results, indent=1) + "\n")


if __name__ == "__main__":
    sys.exit(main())
