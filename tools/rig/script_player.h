#pragma once

#include <filesystem>
#include <vector>

#include "rig/player.h"

namespace kordo::rig {

/// Plays back a file of `SECONDS CONTROL VALUE...` lines, in the order of their times. `#` starts a comment.
class ScriptPlayer : public Player {
public:
  /// Throws, with file and line, when the script is faulty.
  explicit ScriptPlayer(const std::filesystem::path& file);

  void play(int frame, VirtualDevices& devices) override;

private:
  struct Step {
    int frame = 0;
    Feed feed;
  };

  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace kordo::rig
