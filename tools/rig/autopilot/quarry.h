#pragma once

#include <vector>

#include "engine/scene/object_ref.h"

namespace kordo::rig {

/// The object of that name, or at the end of that path, that is nearest to a place, active or not.
ObjectRef findNearest(std::string_view name, Vec2 place);

/// Something that a route names, watched from the level's start so as to know when it has been destroyed.
class Quarry {
public:
  Quarry(std::string name, Vec2 near) : name_(std::move(name)), place_(near) { search(); }

  /// Looks for it again, if it has yet to be spawned.
  void search();
  void watch();

  bool isFound() const { return isFound_; }
  bool isActive() const { return object_ && object_.isActive(); }
  bool isDestroyed() const;
  /// Where it is, or was last.
  Vec2 place() const { return place_; }
  /// The nearest part of it that is left to hit; empty while none is there.
  ObjectRef markFor(Vec2 hunter) const;

private:
  /// A part that takes the hits: a boss's life bar, each man of a group, a wall.
  struct Mark {
    ObjectRef object;
    bool wasActive = false;
    bool wasTouchable = false;
    bool isDown = false;
  };

  bool collectMarks(const ObjectRef& object, bool (*accepts)(const SceneObject&));

  std::string name_;
  Vec2 place_;
  ObjectRef object_;
  bool isFound_ = false;
  std::vector<Mark> marks_;
};

}  // namespace kordo::rig
