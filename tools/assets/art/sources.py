"""The files that pictures are made from, and what is wrong with them."""

from pathlib import Path

from common.files import SourceError, digest

SHEET_SUFFIXES = (".svg.j2", ".svg")
FONT_FOLDER = Path("/usr/share/fonts/opentype/comic-neue")
FONTS = {"bold": FONT_FOLDER / "ComicNeue-Bold.otf", "regular": FONT_FOLDER / "ComicNeue-Regular.otf"}


class ArtError(SourceError):
    """A fault in a sheet or in what it reads."""


class Sources:
    """The data folder. Files are named by their path inside it, so that checkouts can share a cache."""

    def __init__(self, data):
        self.data = Path(data)
        self._digests = {}
        self.tool_digest = digest(*(file.read_bytes() for file in sorted(Path(__file__).parent.glob("*.py"))))

    def sheets(self):
        """Maps each sheet's name to its file."""
        found = {}
        for path in sorted((self.data / "art").rglob("*.svg*")):
            file = path.relative_to(self.data).as_posix()
            suffix = next((suffix for suffix in SHEET_SUFFIXES if file.endswith(suffix)), None)
            if suffix is None or file.startswith("art/parts/"):
                continue
            name = file.removeprefix("art/").removesuffix(suffix)
            if name in found:
                raise ArtError(f"{path}:1: sheet {name} is also made by {found[name]}")
            found[name] = file
        return found

    def part_files(self):
        return [path.relative_to(self.data).as_posix() for path in sorted((self.data / "art/parts").rglob("*.svg"))]

    def read(self, file):
        return (self.data / file).read_text(encoding="utf-8")

    def digest(self, file):
        if file not in self._digests:
            path = self.data / file
            self._digests[file] = digest(path.read_bytes()) if path.is_file() else None
        return self._digests[file]

    def unchanged(self, inputs):
        return all(self.digest(file) == known for file, known in inputs.items())

    def locate(self, file, needle):
        """'path:line' of the first line of the file that holds the needle."""
        lines = self.read(file).splitlines()
        return f"{self.data / file}:{next((n for n, line in enumerate(lines, 1) if needle in line), 1)}"
