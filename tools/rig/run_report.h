#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace kordo::rig {

/// Steps the world, and keeps the figures that a run is judged by.
class RunReport {
public:
  explicit RunReport(World& world) : world_(world), objectsPeak_(world.objectCount()) {}

  void step();
  int frames() const { return frames_; }
  void print(const std::vector<std::string>& failures) const;

private:
  World& world_;
  int frames_ = 0;
  int deaths_ = 0;
  bool wasDead_ = false;
  int objectsPeak_;
  std::vector<double> frameMilliseconds_;
};

}  // namespace kordo::rig
