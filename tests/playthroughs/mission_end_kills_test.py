#!/usr/bin/env python3
"""A game killed while a mission's end is being stored keeps the progress from before it, or all of the new.

    mission_end_kills_test.py KORDO-RIG [--kills N] [--jobs J]

Each round copies one player's folder, has the rig put Kordo on mission 5's finishing line, and kills the process at
a random moment with SIGKILL. The folder must then hold either the progress from before the mission's end or the
whole of what it adds: the mission reached, its completion flag and its best score, never some of them.
"""

import argparse
import concurrent.futures
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCENE = "Nivel 5"
FINISHING_LINE = "0,83.1"
SECONDS = "14"
# What the mission's end stores, each with its value once stored.
OUTCOME = {"mision": "nivel5", "nivel5EasyHecho": "true", "Nivel 5scoreEasy": 0}


def run(rig, folder, kill_after=None):
    command = [rig, "run", "--scene", SCENE, "--hero-at", FINISHING_LINE, "--seconds", SECONDS,
               "--data-dir", str(folder)]
    game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if kill_after is None:
        return game.wait() == 0
    try:
        game.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        game.send_signal(signal.SIGKILL)
        game.wait()
    return True


def progress(folder):
    with open(Path(folder, "progress.json"), encoding="utf-8") as file:
        return json.load(file)


def timed_run(rig, folder):
    started = time.monotonic()
    if not run(rig, folder):
        sys.exit("the rig could not play the mission's end")
    return time.monotonic() - started


def settle(rig, root, jobs):
    """A folder as a player's would be on reaching mission 5's end, and how long a whole run takes under load."""
    played = [Path(root, f"played-{n}") for n in range(jobs)]
    for folder in played:
        folder.mkdir()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        length = max(pool.map(lambda folder: timed_run(rig, folder), played))
    played = played[0]
    after = progress(played)
    missing = {key: value for key, value in OUTCOME.items() if after.get(key) != value}
    if missing:
        sys.exit(f"a whole run does not store {missing}")
    before = {key: value for key, value in after.items() if key not in OUTCOME}
    before["mision"] = "nivel4"
    seed = Path(root, "seed")
    shutil.copytree(played, seed)
    with open(seed / "progress.json", "w", encoding="utf-8") as file:
        json.dump(before, file)
    return seed, before, after, length


def one_round(rig, seed, before, after, length, number):
    moment = random.Random(number).uniform(0, length * 1.1)
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder, "player")
        shutil.copytree(seed, folder)
        run(rig, folder, moment)
        try:
            found = progress(folder)
        except (OSError, ValueError) as error:
            return "torn", f"{moment:.3f} s: {error}"
    if found == before:
        return "old", ""
    if found == after:
        return "new", ""
    changed = {key: found.get(key) for key in set(before) | set(after) if found.get(key) != after.get(key)}
    return "half", f"{moment:.3f} s: {changed}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("rig")
    parser.add_argument("--kills", type=int, default=60)
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as root:
        seed, before, after, length = settle(args.rig, root, args.jobs)
        counts = {"old": 0, "new": 0, "half": 0, "torn": 0}
        faults = []
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            rounds = [pool.submit(one_round, args.rig, seed, before, after, length, n) for n in range(args.kills)]
            for each in rounds:
                kind, detail = each.result()
                counts[kind] += 1
                if detail:
                    faults.append(f"{kind} at {detail}")
    print(json.dumps({"kills": args.kills, "run_seconds": round(length, 3), **counts}))
    for fault in faults[:10]:
        print(fault)
    # Kills that all land before or after the window would prove nothing.
    if counts["half"] or counts["torn"] or not counts["old"] or not counts["new"]:
        sys.exit(1)


if __name__ == "__main__":
    main()
