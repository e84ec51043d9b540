"""Places rectangles on pages."""

from dataclasses import dataclass, field


@dataclass
class Page:
    width: int = 0
    height: int = 0
    places: dict = field(default_factory=dict)  # Index of the rectangle -> its top left corner.
    _shelves: list = field(default_factory=list)  # [top, height, width used]

    def add(self, index, width, height, limit):
        shelf = next((shelf for shelf in self._shelves if height <= shelf[1] and shelf[2] + width <= limit), None)
        if shelf is None:
            if self.places and (self.height + height > limit or width > limit):
                return False
            shelf = [self.height, height, 0]
            self._shelves.append(shelf)
            self.height += height
        self.places[index] = (shelf[2], shelf[0])
        shelf[2] += width
        self.width = max(self.width, shelf[2])
        return True


def pack(sizes, limit):
    """Shelves the (width, height) pairs, tallest first. One that is over the limit gets a larger page."""
    pages = []
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        if not any(page.add(index, *sizes[index], limit) for page in pages):
            pages.append(Page())
            pages[-1].add(index, *sizes[index], limit)
    return pages
