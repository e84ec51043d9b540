/*
 * Runs the whole game frame by frame, handing each frame to a mission or to the screens between
 * missions. A change in the count of scene loads throws away the old mission, and a new one starts
 * once the first hero has a body. Too long on one screen ends the run with GaveUp.
 */
#include "rig/autopilot/autopilot.h"

#include "engine/scene/world.h"
#include "foundation/scene_names.h"
#include "rig/frames.h"

namespace kordo::rig {
namespace {

constexpr double kSecondsOnOneScreen = 180;

}  // namespace

void Autopilot::play(int frame, VirtualDevices& devices) {
  if (frame == 0 && choices_.coop) devices.plugGamepad(0, true);
  const std::size_t loads = World::current().sceneLoads().size();
  if (std::exchange(sceneLoads_, loads) != loads) enterScene(devices);
  // Waits for the hero's body, which may come some frames after the scene.
  if (!mission_ && firstHero().body()) mission_.emplace(routeHere());

  const auto isPlaying = [](const HeroSide& hero) { return hero.inControl && hero.body(); };
  if (timeScale() > 0 && std::ranges::any_of(bothHeroes(), isPlaying)) {
    screens_.reset();
  } else {
    screens_.work(devices);
  }
  if (mission_ && timeScale() > 0) mission_->play(devices);
  wereAllDead_ = mission_ && std::ranges::none_of(bothHeroes(), &HeroSide::isAlive);
  if (screens_.idleFrames() <= framesIn(kSecondsOnOneScreen)) return;
  throw GaveUp(mission_ ? fmt::format("stuck {}: he has no control", mission_->progress())
                        : "stuck on a screen that leads nowhere");
}

void Autopilot::enterScene(VirtualDevices& devices) {
  // The flag still tells of the frame before the load, since play() renews it only after this
  // call. Progress must be read before the mission is reset.
  if (wereAllDead_ && sceneName() == scene::Menu) throw GaveUp("the last life was lost " + mission_->progress());
  mission_.reset();
  screens_.reset();
  for (const Key key : {Key::W, Key::A, Key::S, Key::D}) devices.release(Control::of(key));
  if (!choices_.coop) return;
  for (const Stick stick : {Stick::Left, Stick::Right}) devices.release(Control::of(stick));
}

const Route& Autopilot::routeHere() const {
  const auto route = std::ranges::find(routes_, sceneName(), &Route::scene);
  return route == routes_.end() ? standAndFight_ : *route;
}

}  // namespace kordo::rig
