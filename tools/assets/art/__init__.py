"""Turns the SVG sheets of data/art into the atlases that the game loads. See docs/art.md."""
