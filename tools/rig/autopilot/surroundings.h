#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/object_ref.h"
#include "hero/weapons/arsenal.h"

namespace kordo::rig {

inline constexpr float kBarrelBlast = 1;  ///< Units, to a hero's position.

/// Ground that a hero's feet must keep off.
struct Danger {
  static constexpr float kForGood = 1000;

  Rect area;
  float radius = 0;  ///< How far beyond the area it hurts.
  Vec2 velocity{0, 0};
  float from = 0;  ///< Seconds from now.
  float until = kForGood;

  /// Paths are planned round such a one; the others are dodged.
  bool isFixture() const { return until == kForGood && from == 0 && velocity == Vec2{0, 0}; }
};

struct Foe {
  ObjectRef object;
  Rect area;
  Vec2 velocity;
  bool isSoldier;
};

struct Pickup {
  ObjectRef object;
  bool isFull;
  std::optional<Weapon> holds;
};

/// What a route adds to the known dangers: whatever has that name, tag or component.
struct Avoidance {
  Name what;
  float radius;
};

/// What there is to see around the heroes.
class Surroundings {
public:
  explicit Surroundings(std::vector<Avoidance> avoided) : avoided_(std::move(avoided)) {}

  void look();

  std::vector<Danger> dangers;
  std::vector<Foe> foes;
  std::vector<Vec2> barrels;    ///< That have not gone off.
  std::vector<Pickup> pickups;  ///< Of the whole level.
  std::optional<Vec2> litCharge;
  int shotLayer = 0;  ///< Of the heroes' shots, as last seen: some fly over the scenery.

private:
  /// What is remembered of an object from one look to the next.
  struct Track {
    Vec2 position;
    Vec2 velocity{0, 0};
    Vec2 destination{0, 0};
    Name state{};
    Seconds since;
    Seconds seenAt;
  };

  void lookAt(SceneObject& object);
  const Track& track(const ObjectRef& object, Name state = {});
  void noteByTag(const ObjectRef& object);
  void noteByComponent(const ObjectRef& object, Name component);
  void noteFoe(const ObjectRef& object);
  void noteTouch(const ObjectRef& object, float margin);
  void noteGrenade(const ObjectRef& grenade, bool isOwn);
  void noteBarrel(const ObjectRef& barrel);
  void followChainReactions();
  void noteFlameJet(const ObjectRef& jet);

  std::vector<Avoidance> avoided_;
  std::unordered_map<std::uint64_t, Track> tracks_;
  std::vector<Vec2> litBarrels_;
  Rect range_;
};

}  // namespace kordo::rig
