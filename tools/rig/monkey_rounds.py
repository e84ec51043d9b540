#!/usr/bin/env python3
"""Long monkey rounds: random hands on every scene and every mission, on many seeds, collected in one JSON file.

    tools/rig/monkey_rounds.py                                  # the long rounds, with build/release
    tools/rig/monkey_rounds.py --rig build/sanitize/kordo-rig --seconds 90 --seeds 2 --scenes-seconds 20
    tools/rig/monkey_rounds.py --missions "Nivel 3" --seeds 1 --only coop

A round fails when the rig crashes, hangs, or reports failures (errors in the log, growth across reloads, a hero
outside the level, without control or out of sight). It exits 1 if any round failed, and prints each failure with
the command line that repeats it.
"""

import argparse
import concurrent.futures
import json
import os
import shlex
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MISSIONS = [f"Nivel {n}" for n in range(1, 7)]
SANITIZERS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer")
WAYS = {"easy": [], "nightmare": ["--nightmare"], "coop": ["--coop"], "coop-nightmare": ["--coop", "--nightmare"]}


def scenes_of(rig):
    report = json.loads(subprocess.run([rig, "check"], capture_output=True, text=True, check=False).stdout)
    return report["scenes"]


def rounds(args, rig):
    """Each round as (label, command line)."""
    listed = []
    if args.scenes_seconds > 0:
        for scene in scenes_of(rig):
            if scene in MISSIONS:
                continue
            for seed in range(1, args.scene_seeds + 1):
                listed.append((f"{scene} seed {seed}",
                               ["run", "--scene", scene, "--monkey", "--seed", str(seed),
                                "--seconds", str(args.scenes_seconds)]))
    for mission in args.missions:
        for way in args.only or WAYS:
            for seed in range(1, args.seeds + 1):
                listed.append((f"{mission} {way} seed {seed}",
                               ["run", "--scene", mission, "--monkey", "--seed", str(seed),
                                "--seconds", str(args.seconds), *WAYS[way]]))
    return listed


def play(rig, label, command, timeout):
    began = time.monotonic()
    # The address checker holds freed memory back to catch late use: kept small, it leaves the reloads comparable.
    environment = os.environ | {"ASAN_OPTIONS": "quarantine_size_mb=16:" + os.environ.get("ASAN_OPTIONS", "")}
    try:
        done = subprocess.run([rig, *command], capture_output=True, text=True, timeout=timeout, check=False,
                              env=environment)
    except subprocess.TimeoutExpired:
        return {"round": label, "command": command, "outcome": "hung", "wall_seconds": timeout}
    result = {"round": label, "command": command, "exit": done.returncode,
              "wall_seconds": round(time.monotonic() - began, 2)}
    if done.returncode < 0:
        result["outcome"] = f"crashed ({signal.Signals(-done.returncode).name})"
    else:
        try:
            result["report"] = json.loads(done.stdout)
            result["outcome"] = "passed" if done.returncode == 0 else "failed"
        except json.JSONDecodeError:
            result["outcome"] = "crashed (no report)"
    # A sanitizer may report and let the run go on.
    if result["outcome"] == "passed" and any(mark in done.stderr for mark in SANITIZERS):
        result["outcome"] = "sanitizer"
    # Sanitizers, exceptions and error lines: the last of the log says what went wrong.
    log = [line for line in done.stderr.splitlines() if "error" in line.lower() or "Sanitizer" in line]
    if log or result["outcome"] != "passed":
        result["log_tail"] = (log or done.stderr.splitlines())[-20:]
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rig", default=str(ROOT / "build/release/kordo-rig"))
    parser.add_argument("--seconds", type=float, default=600, help="of game time for each mission round")
    parser.add_argument("--seeds", type=int, default=10, help="for each mission and way of playing")
    parser.add_argument("--missions", nargs="*", default=MISSIONS)
    parser.add_argument("--only", nargs="*", choices=list(WAYS), help="ways of playing; by default all")
    parser.add_argument("--scenes-seconds", type=float, default=60, help="for every other scene; 0 leaves them out")
    parser.add_argument("--scene-seeds", type=int, default=2)
    parser.add_argument("--parallel", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=1800, help="wall seconds before a round counts as hung")
    parser.add_argument("--out", default="monkey-rounds.json")
    args = parser.parse_args()

    rig = str(Path(args.rig).resolve())
    listed = rounds(args, rig)
    print(f"{len(listed)} rounds, {args.parallel} at a time", file=sys.stderr)
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.parallel) as pool:
        futures = [pool.submit(play, rig, label, command, args.timeout) for label, command in listed]
        for future in concurrent.futures.as_completed(futures):
            result = future.result()
            results.append(result)
            if result["outcome"] != "passed":
                print(f"{result['round']}: {result['outcome']}", file=sys.stderr)
    results.sort(key=lambda result: result["round"])

    bad = [result for result in results if result["outcome"] != "passed"]
    summary = {"rounds": len(results), "passed": len(results) - len(bad),
               "game_seconds": sum(result.get("report", {}).get("seconds", 0) for result in results),
               "wall_seconds": round(sum(result.get("wall_seconds", 0) for result in results), 1)}
    Path(args.out).write_text(json.dumps({"summary": summary, "results": results}, indent=1, ensure_ascii=False))
    print(json.dumps(summary))
    for result in bad:
        failures = result.get("report", {}).get("failures", [])
        print(f"\n{result['round']}: {result['outcome']} {failures}\n  {shlex.join([args.rig, *result['command']])}")
        for line in result.get("log_tail", []):
            print(f"    {line}")
    return 1 if bad else 0


if __name__ == "__main__":
    os.chdir(ROOT)
    sys.exit(main())
