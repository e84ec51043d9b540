#pragma once

#include <filesystem>

#include "engine/core/data.h"
#include "rig/autopilot/surroundings.h"

// A mission's route, as docs/rig.md describes it.

namespace kordo::rig {

struct Condition {
  enum class Kind { Seconds, Destroyed, Active, Inactive, Above, Clear, Afloat, Ashore, InControl, Won };

  Kind kind;
  std::string object{};
  float number = 0;
};

struct Step {
  enum class Kind { Go, Hold, Wait, Destroy };

  Kind kind = Kind::Wait;
  std::string where;          ///< "file:line"
  std::string object;         ///< To go to, or to destroy.
  std::optional<Vec2> place;  ///< To go to; or near which to look for the object.
  std::optional<Vec2> from;
  std::vector<Weapon> weapons;
  std::optional<Condition> until;
  float within = 0;
  bool hurry = false;
  bool straight = false;
  Name only;
  Seconds patience{};

  bool suitsThisRun() const;
};

struct Route {
  Name scene;
  std::vector<Avoidance> avoided;
  std::vector<Step> steps;
};

Route readRoute(const std::filesystem::path& file);
/// Every route of that folder.
std::vector<Route> readRoutes(const std::filesystem::path& folder);

}  // namespace kordo::rig
