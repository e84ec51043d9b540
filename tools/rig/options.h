#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/run_start.h"

// What the command line can say. docs/rig.md explains each.

namespace kordo::rig {

struct Placement {
  std::string templateName;
  Vec2 position;
};

struct StartOptions {
  std::string scene;
  RunChoices choices;
  std::string language;
  std::string rules;
  std::uint32_t seed = 1;
  Vec2 screenSize{1280, 720};
  std::string playerFolder;
  std::vector<Placement> placements;
  std::optional<Vec2> heroAt;
};

struct Shot {
  std::optional<double> seconds;  ///< Without a time, at the run's end.
  std::string file;
};

struct PhotoOptions {
  std::vector<Shot> shots;
  std::optional<double> everySeconds;
  std::string folder;
  std::string sheet;
};

struct RunOptions {
  std::optional<double> seconds;
  std::string until;
  std::string after;  ///< `until` counts only once this scene has loaded.
  std::string script;
  bool autopilot = false;
  std::string route;
  std::vector<std::string> expectations;
  bool monkey = false;
  bool immortal = false;
  PhotoOptions photos;
};

struct MapOptions {
  std::string file;
  bool colliders = false;
  bool grid = false;
  std::optional<float> from;
  std::optional<float> to;
  float width = 16;
  float pixelsPerUnit = 60;
};

}  // namespace kordo::rig
