#pragma once

#include "engine/scene/scene_object.h"

// How the autopilot tells what a thing is.

namespace kordo::rig {

/// By class name, as most components have no header.
template <class... Names>
bool hasComponent(const SceneObject& object, const Names&... names) {
  return std::ranges::any_of(object.components(),
                             [&](const Component* each) { return each->type().name().isOneOf(names...); });
}

/// Whether its animator has that flag, and has it set.
bool isSet(const ObjectRef& object, Name flag);

/// A soldier or a boss.
bool isFoe(const SceneObject& object);
/// A tank, a turret, a bunker or a speedboat.
bool isArmour(const SceneObject& object);
bool isLifeBar(const SceneObject& object);
bool isBreakable(const SceneObject& object);
bool isCrate(const SceneObject& object);
bool stopsShots(const SceneObject& object);
bool isWreck(const ObjectRef& object);

}  // namespace kordo::rig
