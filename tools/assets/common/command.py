"""The command line of an asset build."""

import argparse
import os
import sys
from pathlib import Path

from .files import SourceError, write_atomically

TOOLS = Path(__file__).resolve().parents[1]


def default_jobs():
    """KORDO_JOBS if set, as ./check sets it on a busy machine; otherwise every core that this process may use."""
    return int(os.environ.get("KORDO_JOBS") or len(os.sched_getaffinity(0)))


def run(description, build, sources, files=()):
    """Calls build(data, out, cache, jobs), and reports a faulty source without a traceback.

    `sources` are the folders of the data folder that the build reads, and `files` any other files. With --depfile,
    a successful build touches --stamp and lists what it depends on for the build system: every file and folder of
    those sources and of the asset tools, so that an edit, a new file or a removed one each bring the build back."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--data", type=Path, required=True, help="the game's data folder")
    parser.add_argument("--out", type=Path, required=True, help="the assets folder to bring up to date")
    parser.add_argument("--cache", type=Path, required=True, help="where finished work is kept, by content")
    parser.add_argument("--jobs", type=int, default=default_jobs(), help="assets made at once")
    parser.add_argument("--stamp", type=Path, help="a file touched when the assets are up to date")
    parser.add_argument("--depfile", type=Path, help="where to list the stamp's dependencies, as make does")
    options = parser.parse_args()
    if bool(options.stamp) != bool(options.depfile):
        parser.error("--stamp and --depfile go together")
    try:
        build(options.data, options.out, options.cache, max(1, options.jobs))
    except SourceError as error:
        sys.exit(str(error))
    if options.depfile:
        folders = [options.data / source for source in sources] + [TOOLS]
        inputs = [path for folder in folders for path in [folder, *folder.rglob("*")] if "__pycache__" not in path.parts]
        inputs += [Path(file) for file in files]
        write_atomically(options.depfile, _make_rule(options.stamp, sorted(inputs)).encode())
        options.stamp.parent.mkdir(parents=True, exist_ok=True)
        options.stamp.touch()


def _make_rule(target, inputs):
    def escaped(path):
        return str(path.resolve()).replace("\\", "\\\\").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")

    return f"{escaped(target)}: " + " \\\n  ".join(escaped(path) for path in inputs) + "\n"
