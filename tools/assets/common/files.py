"""Reading sources, naming results by their content, and writing them safely beside other builds."""

import hashlib
import json
import os
from pathlib import Path


class SourceError(Exception):
    """A fault in a source file, worded for the person who edits it."""


def digest(*chunks):
    summary = hashlib.sha1()
    for chunk in chunks:
        summary.update(chunk if isinstance(chunk, bytes) else chunk.encode())
        summary.update(b"\0")
    return summary.hexdigest()


def cache_folder(name):
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "kordo" / name


def write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    draft.write_bytes(content)
    draft.replace(path)


def read_json(path, default):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return default
