#pragma once

#include "rig/autopilot/mission.h"
#include "rig/autopilot/screens.h"
#include "rig/player.h"

namespace kordo::rig {

/// Plays the whole game: each level by its route, and the screens between them.
class Autopilot : public Player {
public:
  /// Of two routes for one scene, the earlier holds.
  Autopilot(std::vector<Route> routes, RunChoices choices)
      : routes_(std::move(routes)), choices_(choices), screens_(choices) {}

  void play(int frame, VirtualDevices& devices) override;

private:
  void enterScene(VirtualDevices& devices);
  const Route& routeHere() const;

  std::vector<Route> routes_;
  Route standAndFight_;
  RunChoices choices_;
  Screens screens_;
  std::optional<Mission> mission_;
  std::size_t sceneLoads_ = 0;
  bool wereAllDead_ = false;
};

}  // namespace kordo::rig
