"""Points a fault at the line that caused it."""

from pathlib import Path

from common.files import SourceError


class QuotedError(SourceError):
    """A fault that knows some words of the source line at fault."""

    def __init__(self, message, quote):
        super().__init__(message)
        self.quote = quote


def report(place, error):
    """`place` is the "file:line" at which the faulty score or recipe starts."""
    file, _, line = place.rpartition(":")
    if isinstance(error, QuotedError):
        lines = enumerate(Path(file).read_text(encoding="utf-8").splitlines(), 1)
        line = next((number for number, text in lines if number >= int(line) and error.quote in text), line)
    return f"{file}:{line}: {error}"
