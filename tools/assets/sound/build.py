"""Brings a folder of assets up to date with the scores and recipes."""

import json
from pathlib import Path

from common.files import SourceError, digest, read_json, write_atomically, write_if_changed

from .faults import report


def _digest_of(files):
    return digest(*(chunk for file in sorted(files) for chunk in (file.name, file.read_bytes())))


def _make(clip, file):
    """Renders the clip into the cache, unless it is there, and returns its length in seconds."""
    note = file.with_suffix(".json")
    seconds = read_json(note, None)
    if seconds is None or not file.exists():
        content, seconds = clip.render()
        write_atomically(file, content)
        write_atomically(note, json.dumps(seconds).encode())
    return seconds


def _make_all(clips, tools, cache, jobs):
    """Maps each clip's name to its file in the cache and its length. Reports all faults together."""
    from concurrent.futures import ThreadPoolExecutor

    files = {name: cache / (digest(tools, repr(clip)) + clip.SUFFIX) for name, clip in clips.items()}
    distinct = {file: clips[name] for name, file in files.items()}
    with ThreadPoolExecutor(jobs) as pool:
        tasks = {file: pool.submit(_make, clip, file) for file, clip in distinct.items()}
    faults = []
    for file, task in tasks.items():
        if isinstance(task.exception(), SourceError):
            faults.append(report(distinct[file].place, task.exception()))
    if faults:
        raise SourceError("\n".join(faults))
    return {name: (file, tasks[file].result()) for name, file in files.items()}


def _install(made, folder, installed):
    """Copies the clips that changed, removes those that are gone, and writes the index."""
    index, origins = {}, {}
    for name, (cached, seconds) in sorted(made.items()):
        file = name + cached.suffix
        index[name] = {"file": file, "seconds": seconds}
        origins[file] = cached.stem
        if installed.get(file) != cached.stem or not (folder / file).exists():
            write_atomically(folder / file, cached.read_bytes())
    for stale in set(folder.glob("*/*")) - {folder / file for file in origins}:
        stale.unlink()
    write_if_changed(folder / "index.json", json.dumps({"sounds": index}, indent=1).encode())
    return origins


def build(data, out, cache, jobs):
    folder = out / "sound"
    tools = _digest_of(Path(__file__).parent.glob("*.py"))
    sources = digest(tools, _digest_of([*data.glob("sound/**/*.yaml"), *data.glob("text/*.yaml")]))
    stamps = read_json(folder / "stamps.json", {"sources": None, "files": {}})
    if stamps["sources"] == sources and all((folder / file).exists() for file in ["index.json", *stamps["files"]]):
        return
    from .library import Library  # Imported late: a run with nothing to do would spend most of its time on it.

    files = _install(_make_all(Library(data).clips(), tools, cache / "sound", jobs), folder, stamps["files"])
    write_if_changed(folder / "stamps.json", json.dumps({"sources": sources, "files": files}).encode())
