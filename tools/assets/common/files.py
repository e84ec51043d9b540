"""Reading sources, naming results by their content, and writing them safely beside other builds."""

import hashlib
import json
import os


class SourceError(Exception):
    """A fault in a source file, worded for the person who edits it."""


def digest(*chunks):
    summary = hashlib.sha1()
    for chunk in chunks:
        summary.update(chunk if isinstance(chunk, bytes) else chunk.encode())
        summary.update(b"\0")
    return summary.hexdigest()


def write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    draft.write_bytes(content)
    draft.replace(path)


def write_if_changed(path, content):
    """Leaves a file that already holds the content alone, so that what watches it sees no change."""
    try:
        if path.read_bytes() == content:
            return
    except OSError:
        pass
    write_atomically(path, content)


def read_json(path, default):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return default
