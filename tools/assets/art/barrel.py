"""A head or torso: a rounded solid that can be turned, with features placed on its surface."""

from math import hypot
from typing import NamedTuple

from .maths import clamp, cos, lerp, sin, smooth

PATCH_STEP = 12  # Degrees between the points of a patch's edge.


class Spot(NamedTuple):
    x: float
    y: float
    front: float  # 1 where the surface faces the viewer, 0 at the rim, -1 at the back.


class Barrel:
    """`profile` lists (half width, y, forward jut) from top to bottom. `turn` is 0 facing the viewer and 90 facing
    right; `nod` tips the top towards the viewer. A place on the surface is a longitude (0 in front) and a y."""

    def __init__(self, profile, turn, nod=0, depth=1, line=2):
        self.turn = (turn + 180) % 360 - 180
        self.side, self.front = sin(turn), cos(turn)
        self.line = line
        self._profile = profile
        self._dip = sin(nod)
        self._width = hypot(self.front, depth * self.side)
        right = [(jut * self.side + half * self._width, y) for half, y, jut in profile]
        left = [(jut * self.side - half * self._width, y) for half, y, jut in profile if half]
        self.outline = smooth(right + left[::-1])

    def at(self, longitude, y, out=0):
        """Where a place on the surface, or `out` px off it, is drawn."""
        return self._spot(longitude + self.turn, y, out)

    def place(self, longitude, y, out=0, flattest=0.45):
        """The transform that lays a flat drawing on the surface."""
        spot = self.at(longitude, y, out)
        return f"translate({spot.x:.2f} {spot.y:.2f}) scale({lerp(flattest, 1, abs(spot.front)):.2f} 1)"

    def patch(self, corners):
        """The `d` of the visible part of a polygon of (longitude, y) corners, to be clipped by the outline."""
        edge = []
        for start, end in zip(corners, [*corners[1:], corners[0]]):
            steps = int(abs(end[0] - start[0]) / PATCH_STEP) + 1
            edge += [lerp(start, end, step / steps) for step in range(steps)]
        path = ""
        for lap in (-360, 0, 360):
            angles = [longitude + self.turn + lap for longitude, _ in edge]
            if min(angles) < 90 and max(angles) > -90:
                spots = [self._spot(clamp(angle, -90, 90), y, 4 if abs(angle) >= 90 else 0)
                         for angle, (_, y) in zip(angles, edge)]
                path += "M" + "L".join(f"{spot.x:.2f} {spot.y:.2f}" for spot in spots) + "z"
        return path

    def band(self, top, bottom):
        """The `d` of a ring all the way round."""
        return self.patch([(-100 - self.turn, top), (100 - self.turn, top),
                           (100 - self.turn, bottom), (-100 - self.turn, bottom)])

    def _spot(self, angle, y, out):
        half, jut = self._section(y)
        return Spot(jut * self.side + (half * self._width + out) * sin(angle),
                    y + (half + out) * cos(angle) * self._dip, cos(angle))

    def _section(self, y):
        rings = [ring for ring in self._profile if ring[0]]
        y = clamp(y, rings[0][1], rings[-1][1])
        upper, lower = next(pair for pair in zip(rings, rings[1:]) if y <= pair[1][1])
        half, _, jut = lerp(upper, lower, (y - upper[1]) / (lower[1] - upper[1]))
        return half, jut
