#pragma once

#include <vector>

#include "engine/animation/track.h"
#include "engine/core/data.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object_ref.h"

// What an animator's file becomes. It never changes, and all the animators that play it share it.

namespace kordo::animation {

enum class ParameterKind { Bool, Int, Float, Trigger };

struct Parameter {
  Name name;
  ParameterKind kind;
  float initial = 0;
};

struct Comparison {
  enum class Is { Less, AtMost, Equal, Unequal, AtLeast, More };
  /// In place of a parameter: whether the clip has played through.
  static constexpr int kDone = -1;

  int parameter = kDone;
  Is is = Is::Unequal;
  float value = 0;
};

/// Holds when all the comparisons of any one alternative do.
struct Condition {
  std::vector<std::vector<Comparison>> alternatives;
};

struct Transition {
  /// In place of a state: wherever the rules say.
  static constexpr int kToRules = -2;

  Condition condition;
  int target = 0;
};

enum class Property {
  X,
  Y,
  Rotation,
  ScaleX,
  ScaleY,
  Red,
  Green,
  Blue,
  Alpha,
  Sprite,
  FlipX,
  FlipY,
  Order,
  Active,
  Enabled
};

/// One number that clips key. A sprite is keyed by its place in the graph's list.
struct Channel {
  std::string path;
  Property property;
  Name component;
  Data source;
};

struct ClipEvent {
  float time;
  Name message;
  Value argument;
};

struct Clip {
  float length = 0;  // Seconds.
  bool loops = true;
  bool isStill = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

struct State {
  struct Pose {
    Vec2 at;
    Clip clip;
  };

  Name name;
  /// One parameter or two; none if there is only one pose.
  std::vector<int> poseBy;
  std::vector<Pose> poses;
  std::vector<Transition> exits;
  bool returnsToRules = false;
  bool keepsValues = false;
};

struct Graph {
  Name file;
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> rules;
  std::vector<Channel> channels;
  std::vector<Sprite> sprites;
  bool randomStart = false;
  bool isScenery = false;

  /// Negative if there is none.
  int parameterCalled(Name name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
  }
};

}  // namespace kordo::animation
