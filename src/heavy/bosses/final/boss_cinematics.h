#pragma once

namespace kordo {

class AudioSource;

/// What the final boss asks of the director of its cinematics, whose object sleeps until the boss wakes it.
class BossCinematics {
public:
  virtual ~BossCinematics() = default;
  virtual void StartIntroA() = 0;
  virtual void StartOutro() = 0;
  /// The music that starts with the boss's appearance.
  virtual AudioSource* cinematicMusic() = 0;
};

}  // namespace kordo
