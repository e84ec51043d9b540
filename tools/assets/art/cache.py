"""Finished atlases, kept by content, so that a sheet drawn once is never drawn again from the same inputs."""

import json
import shutil
import tempfile
from pathlib import Path

from common.files import digest, read_json, write_atomically

RECIPES_KEPT = 8  # For each version of a sheet: branches differ in the parts and texts that it reads.


class Cache:
    """A recipe says which atlas a sheet gave, from which inputs: {"atlas": digest, "inputs": {file: digest}}."""

    def __init__(self, sources, root):
        self._sources = sources
        self._root = root

    def folder(self, atlas):
        return self._root / "atlases" / atlas

    def find(self, file):
        """The digest of the sheet's atlas, if it has been drawn from the same inputs before."""
        for recipe in read_json(self._recipes(file), []):
            if self._sources.unchanged(recipe["inputs"]) and self.folder(recipe["atlas"]).is_dir():
                return recipe["atlas"]
        return None

    def make(self, file):
        """Draws the sheet, unless it expands to something already drawn, and returns its atlas's digest."""
        # Imported late: a run with nothing to draw would spend most of its time loading these.
        from .atlas import write_atlas
        from .sheet import Sheet

        sheet = Sheet(self._sources, file)
        folder = self.folder(sheet.digest)
        if not folder.is_dir():
            folder.parent.mkdir(parents=True, exist_ok=True)
            draft = Path(tempfile.mkdtemp(dir=folder.parent))
            try:
                write_atlas(sheet, draft)
                draft.rename(folder)
            except OSError:
                if not folder.is_dir():  # Otherwise another build drew the same sheet first.
                    raise
            finally:
                shutil.rmtree(draft, ignore_errors=True)
        recipe = {"atlas": sheet.digest, "inputs": {name: self._sources.digest(name) for name in sheet.inputs}}
        recipes = [recipe] + read_json(self._recipes(file), [])
        write_atomically(self._recipes(file), json.dumps(recipes[:RECIPES_KEPT]).encode())
        return sheet.digest

    def describe(self, atlas):
        return json.loads((self.folder(atlas) / "atlas.json").read_bytes())

    def _recipes(self, file):
        return self._root / "recipes" / f"{digest(self._sources.tool_digest, file, self._sources.digest(file))}.json"
