"""The arithmetic that sheets may use. Angles are in degrees."""

import math
import random


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def atan2(y, x):
    return math.degrees(math.atan2(y, x))


def clamp(value, low=0, high=1):
    return max(low, min(high, value))


def lerp(start, end, amount):
    """Blends numbers, or lists and dicts of them; anything else switches half way."""
    if isinstance(start, dict) and isinstance(end, dict):
        return {key: lerp(start.get(key, end.get(key)), end.get(key, start.get(key)), amount) for key in start | end}
    if isinstance(start, (list, tuple)) and isinstance(end, (list, tuple)):
        return [lerp(a, b, amount) for a, b in zip(start, end)]
    if type(start) in (int, float) and type(end) in (int, float):
        return start + (end - start) * amount
    return start if amount < 0.5 else end


def ease(amount):
    amount = clamp(amount)
    return amount * amount * (3 - 2 * amount)


def rng(seed):
    """A repeatable stream with .uniform(a, b), .randint(a, b) and .choice(list)."""
    return random.Random(seed)


def star(spikes, outer, inner, jitter=0, seed=0):
    """The `points` of a star or burst around the origin."""
    stream = rng(seed)
    corners = []
    for corner in range(spikes * 2):
        radius = (inner if corner % 2 else outer) * (1 + stream.uniform(-jitter, jitter))
        angle = 180 * corner / spikes
        corners.append(f"{radius * sin(angle):.2f},{-radius * cos(angle):.2f}")
    return " ".join(corners)


def smooth(points, closed=True):
    """The `d` of a rounded path through the (x, y) points."""
    count = len(points)

    def at(index):
        return complex(*points[index % count if closed else clamp(index, 0, count - 1)][:2])

    def pair(point):
        return f"{point.real:.2f} {point.imag:.2f}"

    path = "M" + pair(at(0))
    for i in range(count if closed else count - 1):
        leave, arrive = at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6
        path += f"C{pair(leave)} {pair(arrive)} {pair(at(i + 1))}"
    return path + ("z" if closed else "")


FUNCTIONS = {function.__name__: function for function in (
    sin, cos, atan2, clamp, lerp, ease, rng, star, smooth, math.sqrt, math.hypot, math.floor, math.ceil,
    abs, min, max, zip, enumerate)}
