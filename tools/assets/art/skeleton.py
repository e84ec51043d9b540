"""Poses a figure in three dimensions and flattens it to the game's view. data/art/parts/figure.j2 draws the result."""

import math
from types import SimpleNamespace
from typing import NamedTuple

from .maths import atan2, clamp, cos, sin
from .sources import ArtError

GROUND_SLOPE = 0.42  # Px up the screen for each px away from the viewer.
ANKLE_HEIGHT = 4
REST = {
    "facing": 180, "walk": None, "stride": 1, "heading": 0, "crouch": 0, "jump": 0, "lean": 0, "tilt": 0, "twist": 0,
    "pitch": 0, "look": 0, "nod": 0, "cock": 0, "aim": None, "recoil": 0,
    "near_hand": None, "far_hand": None, "near_foot": (0, 0, 0), "far_foot": (0, 0, 0), "toes": 0,
}


class Vector(NamedTuple):
    """x is to the right, y away from the viewer, z up."""

    x: float
    y: float
    z: float

    def __add__(self, other):
        return Vector(self.x + other.x, self.y + other.y, self.z + other.z)

    def __sub__(self, other):
        return self + other * -1

    def __mul__(self, factor):
        return Vector(self.x * factor, self.y * factor, self.z * factor)

    def dot(self, other):
        return self.x * other.x + self.y * other.y + self.z * other.z

    def unit(self):
        return self * (1 / (math.hypot(*self) or 1))

    def flat(self):
        return self.x, -self.z - self.y * GROUND_SLOPE


def _rotated(first, second, degrees):
    return first * cos(degrees) + second * sin(degrees), second * cos(degrees) - first * sin(degrees)


class Axes(NamedTuple):
    near: Vector  # Towards the side of the body that is nearer the viewer.
    forward: Vector
    up: Vector

    def offset(self, near, forward, up):
        return self.near * near + self.forward * forward + self.up * up

    def turned(self, yaw=0, pitch=0, roll=0):
        forward, near = _rotated(self.forward, self.near, yaw)
        up, forward = _rotated(self.up, forward, pitch)
        up, near = _rotated(up, near, roll)
        return Axes(near, forward, up)

    def seen(self):
        """As a drawing: its rotation on screen, its turn from facing the viewer, and its nod towards the viewer."""
        angle = atan2(self.up.x, self.up.z)
        right = Vector(cos(angle), 0, -sin(angle))
        towards = Vector(0, -1, 0) + self.up * self.up.y
        return {"angle": angle, "turn": atan2(self.forward.dot(right), self.forward.dot(towards.unit())),
                "nod": math.degrees(math.asin(clamp(-self.up.y, -1, 1)))}


def _bend(root, tip, length, pole):
    """The middle joint of a limb, bent towards the pole. A limb that cannot reach stretches."""
    span = tip - root
    along = span.unit()
    bulge = math.sqrt(max(0, length ** 2 - span.dot(span))) / 2
    return root + span * 0.5 + (pole - along * pole.dot(along)).unit() * bulge


def capsule(start, end, start_radius, end_radius):
    """The `d` of a tapered limb with round ends."""
    direction = atan2(end[1] - start[1], end[0] - start[0])
    across_x, across_y = -sin(direction), cos(direction)

    def edge(point, radius):
        return f"{point[0] + across_x * radius:.2f} {point[1] + across_y * radius:.2f}"

    return (f"M{edge(start, start_radius)}A{start_radius:.2f} {start_radius:.2f} 0 0 1 {edge(start, -start_radius)}"
            f"L{edge(end, -end_radius)}A{end_radius:.2f} {end_radius:.2f} 0 0 1 {edge(end, end_radius)}z")


class Skeleton:
    """`pieces` lists the legs, torso, head, arms, hands and prop from back to front, each with its `kind`."""

    def __init__(self, build, pose, prop=None):
        unknown = pose.keys() - REST.keys()
        if unknown:
            raise ArtError(f"a figure has no setting {', '.join(sorted(unknown))}")
        self._build = SimpleNamespace(**build)
        self._pose = pose = SimpleNamespace(**(REST | pose))
        self._handed = -1 if pose.facing % 360 > 180 else 1
        self._phase = 360 * (pose.walk or 0)
        self._stride = 0 if pose.walk is None else pose.stride
        self.pieces = []
        self.hands = {}
        self.muzzle = None
        self._place_trunk()
        grips = self._place_prop(prop) if prop else {}
        for side, name in ((1, "near"), (-1, "far")):
            self._place_leg(side, getattr(pose, f"{name}_foot"))
            self._place_arm(side, name, grips.get(name))
        self.pieces.sort(key=lambda piece: piece.depth)

    def _add(self, kind, depth, **details):
        self.pieces.append(SimpleNamespace(kind=kind, depth=depth, **details))
        return self.pieces[-1]

    def _place_trunk(self):
        pose, build = self._pose, self._build
        forward = Vector(sin(pose.facing), cos(pose.facing), 0)
        upright = Axes(Vector(forward.y, -forward.x, 0) * self._handed, forward, Vector(0, 0, 1))
        self._hip_axes = upright.turned(pitch=pose.pitch)
        bounce = self._stride * (0.4 - 1.8 * cos(2 * self._phase - 30))
        self._hip_height = build.leg + ANKLE_HEIGHT - 1.2 - pose.crouch + bounce
        # A somersault turns about the belly, which keeps a tucked figure on the spot.
        belly = build.torso * 0.6
        self._hips = Vector(0, 0, self._hip_height + pose.jump + belly) - self._hip_axes.up * belly
        lean = pose.lean + 7 * self._stride * cos(pose.heading)
        self._chest_axes = self._hip_axes.turned(pose.twist, lean, pose.tilt + 2.5 * self._stride * cos(self._phase))
        self._neck = self._hips + self._chest_axes.up * build.torso
        head_axes = self._hip_axes.turned(pose.look, lean * 0.5 + pose.nod, pose.tilt * 0.6 + pose.cock)
        head = self._neck + head_axes.offset(0, 1.5, build.neck)
        self.hips, self.head = self._hips.flat(), head.flat()
        self._torso_depth = -(self._hips.y + self._neck.y) / 2
        spine = (self._neck - self._hips).flat()
        self._add("torso", self._torso_depth, at=self.hips, stretch=clamp(math.hypot(*spine) / build.torso, 0.6, 1.1),
                  **self._chest_axes.seen())
        # From behind, the shoulders cover the jaw.
        self._head_depth = -head.y + (7 if head_axes.forward.y < 0.75 else 1)
        self._add("head", self._head_depth, at=self.head, **head_axes.seen())

    def _place_leg(self, side, target):
        axes, build, pose = self._hip_axes, self._build, self._pose
        phase = self._phase + 90 * (1 - side)
        swing, lift = self._stride * 10.5 * sin(phase), self._stride * 8.5 * max(0, cos(phase + 28))
        lane = axes.turned(pose.heading * self._handed)
        hip = self._hips + axes.near * (side * build.hips)
        ankle = hip + lane.forward * swing + axes.offset(
            side * (target[0] + (0 if self._stride else 1.5)), target[1],
            target[2] + lift + ANKLE_HEIGHT - self._hip_height)
        knee = _bend(hip, ankle, build.leg, axes.offset(side * 0.3, 1, 0.3))
        toe_down = -self._stride * 32 * sin(phase - 25) * cos(pose.heading) * (1 if lift or swing < 0 else 0.5)
        foot = axes.turned(side * (8 if self._stride else 24), toe_down - pose.toes)
        self._add("leg", min(-(knee.y + ankle.y) / 2 - 14, self._torso_depth + 5), hip=hip.flat(), knee=knee.flat(),
                  ankle=ankle.flat(), cuff=(ankle + (knee - ankle).unit() * 2).flat(),
                  heel=(ankle + foot.offset(0, -0.5, -1)).flat(), toe=(ankle + foot.offset(0, 5.5, -0.6)).flat())

    def _shoulder(self, side):
        return self._neck + self._chest_axes.offset(side * self._build.shoulders, 0, -4.5)

    def _reach(self, side, target):
        return self._shoulder(side) + self._chest_axes.offset(side * target[0], *target[1:])

    def _free_hand(self, side):
        swing = -self._stride * sin(self._phase + 90 * (1 - side))
        return self._reach(side, (5, 2 + 10 * swing, 4 * self._stride + 5 * max(0, swing) - self._build.arm * 0.8))

    def _place_prop(self, prop):
        """A gun points along the aim as the screen shows it; any other prop stands upright in the near hand."""
        pose, gun = self._pose, "muzzle" in prop
        aim = pose.aim if pose.aim is not None else pose.facing if gun else 90 * self._handed
        if pose.near_hand:
            grip = self._reach(1, pose.near_hand)
        elif "hold" in prop:
            out, forward, up = prop["hold"]
            # Seen from behind, what is held moves out from behind the body.
            peek = prop.get("peek", 0) * max(0, cos(pose.facing)) ** 3
            grip = self._reach(1, (out + peek, forward, up + peek * 0.4 * cos(2 * pose.facing)))
        else:
            grip = self._free_hand(1)
        length = 1 - 0.2 * min(0, cos(aim)) ** 2 if gun else 1

        def along(distance):
            away = cos(pose.facing) * distance * 0.6
            return grip + Vector(sin(aim) * distance * length, away, cos(aim) * distance * length - away * GROUND_SLOPE)

        grip = along(-pose.recoil)
        flip = -1 if aim % 360 > 180 else 1
        depth = -along(10 if gun else 0).y
        # A gun aimed up the screen would be lost behind the big head.
        if depth > self._torso_depth + 2 or (gun and cos(pose.facing) > 0.9):
            depth = max(depth, self._head_depth + 0.2)
        self._prop_depth = depth
        self._add("prop", depth, transform="translate({:.2f} {:.2f}) rotate({:.1f}) scale({:.2f} {})".format(
            *grip.flat(), aim - 90, length, flip))
        if gun:
            (x, y), rise = along(prop["muzzle"][0]).flat(), prop["muzzle"][1] * flip
            self.muzzle = (x + cos(aim) * rise, y + sin(aim) * rise)
        return {"near": grip} | ({"far": along(prop["fore"])} if "fore" in prop and not pose.far_hand else {})

    def _place_arm(self, side, name, grip):
        target = getattr(self._pose, f"{name}_hand")
        shoulder = self._shoulder(side)
        hand = grip or (self._reach(side, target) if target else self._free_hand(side))
        elbow = _bend(shoulder, hand, self._build.arm, self._chest_axes.offset(side * 0.9, -0.7, -0.6))
        depth = -(shoulder.y + elbow.y + hand.y) / 3 - 1
        hand_depth = max(depth + 0.1, self._prop_depth + 0.1 if grip else -hand.y - 1)
        (elbow_x, elbow_y), (x, y) = elbow.flat(), hand.flat()
        self.hands[name] = (x, y)
        self._add("arm", depth, shoulder=shoulder.flat(), elbow=(elbow_x, elbow_y), hand=(x, y))
        self._add("hand", hand_depth, name=name, at=(x, y), angle=atan2(y - elbow_y, x - elbow_x))
