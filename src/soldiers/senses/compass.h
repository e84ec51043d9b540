#pragma once

#include <array>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kordo {

/// One of the eight ways that a soldier can face.
struct CompassPoint {
  Name sector;     ///< The name of its collider in the ring.
  Name message;    ///< What its sensor sends.
  float rotacion;  ///< The pose: 0 is up, 4 is down.
  bool mirrored;   ///< The left half borrows the poses of the right.
};

/// Clockwise from straight up.
inline constexpr std::array<CompassPoint, 8> kCompass{{
    {"Up", "up_Run", 0, false},
    {"Up 1", "up1_Run", 1, false},
    {"Right", "right_Run", 2, false},
    {"Right 1", "right1_Run", 3, false},
    {"Down", "down_Run", 4, false},
    {"Down 1", "down1_Run", 3, true},
    {"Left", "left_Run", 2, true},
    {"Left 1", "left1_Run", 1, true},
}};
inline constexpr const CompassPoint& kFacingDown = kCompass[4];

/// The sector of a ring around `from` that lies toward `to`; null if the line meets none first.
const CompassPoint* sectorToward(Vec2 from, Vec2 to, LayerMask layers = {});

/// Sets the pose of an object's animator, and mirrors its sprite for the left half.
void showFacing(const ObjectRef& soldier, const CompassPoint& point);

/// Answers the eight direction messages with a public `void face(const CompassPoint&)`.
template <class T>
void describeCompassMessages(Type<T>& type) {
  [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    (type.message(
         kCompass[kIndex].message, +[](T& soldier) { soldier.face(kCompass[kIndex]); }),
     ...);
  }
  (std::make_index_sequence<kCompass.size()>());
}

}  // namespace kordo
