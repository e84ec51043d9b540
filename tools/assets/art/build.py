"""Brings a folder of assets up to date with the sheets."""

import io
import json

from common.files import read_json, write_atomically, write_if_changed

from .cache import Cache
from .sources import FONTS, ArtError

ICON_SHEET = "kit/icon"


def make_atlases(cache, sheets, jobs):
    """Maps each sheet's name to its atlas in the cache. Draws what is missing; reports all faults together."""
    atlases = {name: cache.find(file) for name, file in sheets.items()}
    missing = [name for name, atlas in atlases.items() if atlas is None]
    if not missing:
        return atlases
    from concurrent.futures import ProcessPoolExecutor  # Slow to load, and rarely needed.

    faults = []
    with ProcessPoolExecutor(min(jobs, len(missing))) as pool:
        for name, task in [(name, pool.submit(cache.make, sheets[name])) for name in missing]:
            try:
                atlases[name] = task.result()
            except ArtError as error:
                faults.append(str(error))
    if faults:
        raise ArtError("\n".join(faults))
    return atlases


def _install_pages(cache, atlases, folder):
    """Copies the pages that changed, removes those of sheets that are gone, and writes the index."""
    stamps = folder / "stamps.json"
    installed = read_json(stamps, {})
    index = {}
    for name, atlas in atlases.items():
        entry = index[name] = cache.describe(atlas)
        entry["pages"] = [f"{name}.{number}.png" for number in range(entry["pages"])]
        for number, page in enumerate(entry["pages"]):
            if installed.get(name) != atlas or not (folder / page).exists():
                write_atomically(folder / page, (cache.folder(atlas) / f"{number}.png").read_bytes())
    wanted = {folder / page for entry in index.values() for page in entry["pages"]}
    for stale in set(folder.rglob("*.png")) - wanted:
        stale.unlink()
    if installed != atlases or not (folder / "index.json").exists():
        write_atomically(folder / "index.json", json.dumps({"sheets": index}, separators=(",", ":")).encode())
        write_atomically(stamps, json.dumps(atlases).encode())


def _install_fonts(folder):
    for weight, font in FONTS.items():
        if not font.exists():
            raise ArtError(f"{font} is missing: install fonts-comic-neue")
        if not (folder / f"{weight}.otf").exists():
            write_atomically(folder / f"{weight}.otf", font.read_bytes())


def _install_icon(cache, atlas, file):
    """Writes the sheet's one sprite as a picture of its own, untrimmed, for the window and the desktop."""
    from PIL import Image

    entry = cache.describe(atlas)
    (sprite,) = entry["sprites"].values()
    x, y, width, height = sprite["rect"]
    side = round(sprite["box"][2] * entry["scale"])
    icon = Image.new("RGBA", (side, side))
    picture = Image.open(cache.folder(atlas) / "0.png").crop((x, y, x + width, y + height))
    icon.paste(picture, tuple(round(side / 2 - offset) for offset in sprite["pivot"]))
    content = io.BytesIO()
    icon.save(content, "PNG")
    write_if_changed(file, content.getvalue())


def build(sources, out, cache_root, jobs):
    cache = Cache(sources, cache_root / "art")
    _install_fonts(out / "fonts")
    atlases = make_atlases(cache, sources.sheets(), jobs)
    _install_pages(cache, atlases, out / "art")
    if ICON_SHEET in atlases:
        _install_icon(cache, atlases[ICON_SHEET], out / "icon.png")
