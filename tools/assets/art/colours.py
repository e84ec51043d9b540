"""Colour arithmetic, so that every picture shades and lights its flat colours alike."""

SHADOW_TINT = "#3a1c52"
LIGHT_TINT = "#fffbe0"


def _channels(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(first, second, amount=0.5):
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def shade(colour, amount=0.26):
    return mix(colour, SHADOW_TINT, amount)


def light(colour, amount=0.35):
    return mix(colour, LIGHT_TINT, amount)
