"""Draws a sheet's sprites, trims them and packs them into atlas pages."""

import io
import json
import subprocess
from xml.sax.saxutils import quoteattr

from PIL import Image, ImageFilter

from .packing import pack
from .sources import ArtError

PAGE_SIZE = 2048
PADDING = 2
# The renderer allocates a whole canvas for every translucent or filtered group, so large sheets go in batches.
BATCH_SIZE = 2560


def _draw_batch(sheet, batch):
    sprites = [sheet.sprites[index] for index in batch.places]
    style = " ".join(f"{key}={quoteattr(value)}" for key, value in sheet.style.items())
    markup = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{batch.width}" height="{batch.height}" {style}>',
              f"<defs>{sheet.definitions(sprites)}</defs>"]
    for sprite, (x, y) in zip(sprites, batch.places.values()):
        left, top, width, height = sprite.pixels
        markup.append(f'<svg x="{x}" y="{y}" width="{width}" height="{height}"><use href="#{sprite.name}" '
                      f'transform="translate({-left} {-top}) scale({sheet.scale})"/></svg>')
    result = subprocess.run(["rsvg-convert", "--unlimited"], input="".join(markup + ["</svg>"]).encode(),
                            capture_output=True, check=False)
    if result.returncode != 0:
        raise ArtError(f"{sheet.path}:1: rsvg-convert: {result.stderr.decode().strip()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def _trimmed_pictures(sheet):
    """Each sprite's picture and its pivot in that picture, in the sheet's order."""
    pictures = [None] * len(sheet.sprites)
    for batch in pack([sprite.pixels[2:] for sprite in sheet.sprites], BATCH_SIZE):
        canvas = _draw_batch(sheet, batch)
        for index, (x, y) in batch.places.items():
            sprite = sheet.sprites[index]
            left, top, width, height = sprite.pixels
            picture = canvas.crop((x, y, x + width, y + height))
            kept = (0, 0, width, height) if sprite.border else picture.getchannel("A").getbbox() or (0, 0, 1, 1)
            pictures[index] = (picture.crop(kept), [-left - kept[0], -top - kept[1]])
    return pictures


def _paste_with_rim(page, picture, x, y):
    """Repeats the picture's edge into the padding, so that filtering leaves no seam between tiles."""
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        page.paste(picture, (x + dx, y + dy))


def _bleed(page):
    """Gives clear pixels their neighbours' colour; filtering would otherwise rim pale shapes with black."""
    alpha = page.getchannel("A")
    drawn = alpha.point(lambda value: 255 if value else 0)
    if drawn.getextrema()[0]:
        return page
    solid = page.copy()
    solid.putalpha(drawn)
    bled = Image.composite(page, solid.convert("RGBa").filter(ImageFilter.BoxBlur(1)).convert("RGBA"), drawn)
    bled.putalpha(alpha)
    return bled


def write_atlas(sheet, folder):
    """Writes 0.png, 1.png, ... and atlas.json into the folder."""
    pictures = _trimmed_pictures(sheet)
    layout = pack([(picture.width + 2 * PADDING, picture.height + 2 * PADDING) for picture, _ in pictures], PAGE_SIZE)
    entries = {sprite.name: {} for sprite in sheet.sprites}
    for number, page in enumerate(layout):
        image = Image.new("RGBA", (page.width, page.height))
        for index, (x, y) in page.places.items():
            sprite, (picture, pivot) = sheet.sprites[index], pictures[index]
            _paste_with_rim(image, picture, x + PADDING, y + PADDING)
            entries[sprite.name].update(page=number, rect=[x + PADDING, y + PADDING, *picture.size], pivot=pivot,
                                        box=sprite.box, **({"border": sprite.border} if sprite.border else {}))
        _bleed(image).save(folder / f"{number}.png", compress_level=3)
    (folder / "atlas.json").write_text(json.dumps({"scale": sheet.scale, "pages": len(layout), "sprites": entries}))
