#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "rig/watch.h"

namespace kordo::rig {

/// Steps the world, and keeps the figures that a run is judged by.
class RunReport {
public:
  explicit RunReport(World& world) : world_(world), objectsPeak_(world.objectCount()) {}

  void step();
  int frames() const { return frames_; }
  /// What the watch has seen go wrong so far.
  std::vector<std::string> faults() const { return watch_.faults(); }
  void print(const std::vector<std::string>& failures) const;

private:
  World& world_;
  int frames_ = 0;
  int deaths_ = 0;
  bool wasDead_ = false;
  int objectsPeak_;
  std::size_t loadsSeen_ = 0;
  int framesSinceLoad_ = 0;
  Scenery scenery_;
  Watch watch_;
  std::vector<double> frameMilliseconds_;
};

}  // namespace kordo::rig
