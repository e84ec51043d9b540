#pragma once

#include <optional>
#include <span>
#include <utility>

#include "engine/physics/line_cast.h"
#include "engine/scene/component.h"
#include "foundation/state/hero_side.h"

// Heavy enemies never rotate their picture: they show the pose that points nearest their target. They find it either
// by compass bearing, or by casting a line through a ring of named colliders (heavy/parts/sector_ring).

namespace kordo {

/// The compass bearing of `to` seen from `from`, in [0, 360): 0 is straight up, 90 to the right.
float bearing(Vec2 from, Vec2 to);
/// Which of `count` equal sectors holds that bearing. Sector 1 is centred straight up, and they count clockwise; a
/// bearing on a border belongs to the earlier one.
int compassSector(float degrees, int count);

/// One row of a table of unequal sectors. It starts where the row before it ends.
struct AimBand {
  float upTo;  ///< Degrees, included.
  int value;
};
/// The value of the band that holds that bearing. The last band takes whatever is left.
int bandValue(std::span<const AimBand> bands, float degrees);

/// One row of the table that goes with a ring of sector colliders.
struct AimSector {
  Name name;  ///< Of its collider, or of the message that its sensor sends.
  float pose;
  bool mirrored = false;
  Vec2 muzzle{0, 0};
};
/// The row for the first thing that a line meets; null if that is no sector of the table.
const AimSector* castForSector(std::span<const AimSector> table, Vec2 from, Vec2 to, LayerMask layers = {});

/// Answers each name of a table as a message, with the owner's public `void aim(const AimSector&)`.
template <const auto& kTable, class T>
void describeSectorMessages(Type<T>& type) {
  [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
    (type.message(
         kTable[kIndex].name, +[](T& owner) { owner.aim(kTable[kIndex]); }),
     ...);
  }
  (std::make_index_sequence<std::size(kTable)>());
}

/// Whether a line from there reaches the target's query-only collider, sector rings aside.
bool hasClearLine(Vec2 from, const ObjectRef& target);

/// What a gun makes of its line to the hero: true when he is the first thing on it, false when scenery or a crate
/// hides him, and nothing when something else is in the way or nothing at all. It sees through its own colliders and
/// through triggers.
std::optional<bool> sightOfHero(const ObjectRef& watcher, Vec2 target);

/// Whom a gun turns to in co-op: the nearer live hero two times in three, and `current` if both are dead.
const HeroSide& chooseCoopTarget(Vec2 from, const HeroSide& current);

/// A whole number of seconds from `shortest` to `longest`, both included.
inline Seconds wholeSeconds(int shortest, int longest) { return 1s * randomInt(shortest, longest + 1); }

}  // namespace kordo
