/*
 * Steps the world and measures each step, then prints the figures as one JSON object. step() is
 * the only place where the counters move, so frames stepped around it would be missing from the
 * times, deaths and peaks. It also passes each frame on to the watch, whose faults and figures are
 * read at the end. print() changes nothing.
 */
#include "rig/run_report.h"

#include <chrono>
#include <numeric>

#include "engine/core/log.h"
#include "foundation/state/hero_side.h"
#include "platform/desktop.h"
#include "rig/frames.h"
#include "rig/json_output.h"

namespace kordo::rig {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double rounded(double value) { return std::round(value * 1000) / 1000; }

// Gives null for a hero without a body. Hearts are written for the first hero only, as they come
// from HeroState and not from the side described.
Json describe(const HeroSide& hero) {
  const ObjectRef body = hero.body();
  if (!body) return nullptr;
  Json json{{"x", rounded(body.position().x)}, {"y", rounded(body.position().y)}};
  if (hero.number == 1) json["hearts"] = HeroState::corazonRoto;
  json["dead"] = hero.dead;
  json["in_control"] = hero.inControl;
  json["spare_lives"] = hero.spareLives;
  json["weapon"] = hero.selectedWeapon.str();
  return json;
}

// Takes a copy, since it sorts. An empty list becomes a single 0, so that the division and back()
// hold. Of 200 times, p99 is the one at index 198, the second longest.
Json summarize(std::vector<double> times) {
  if (times.empty()) times.push_back(0);
  std::ranges::sort(times);
  return {{"mean", rounded(std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()))},
          {"p99", rounded(times[times.size() * 99 / 100])},
          {"max", rounded(times.back())}};
}

}  // namespace

void RunReport::step() {
  const std::size_t loadsBefore = world_.sceneLoads().size();
  const auto began = std::chrono::steady_clock::now();
  world_.step();
  const Milliseconds took = std::chrono::steady_clock::now() - began;

  ++frames_;
  // A frame that loads a scene is left out, so that loading does not distort the frame times; its
  // cost shows in load_ms_max.
  if (world_.sceneLoads().size() == loadsBefore) frameMilliseconds_.push_back(took.count());
  objectsPeak_ = std::max(objectsPeak_, world_.objectCount());
  // Counts the change from alive to dead, so a hero who stays dead for 90 frames adds one death.
  if (firstHero().dead && !wasDead_) ++deaths_;
  wasDead_ = firstHero().dead;

  // loadsSeen_ starts at 0, so loads made before the first step are noticed here too. The frame
  // that sees a new load counts as frame 1 of the scene.
  if (world_.sceneLoads().size() != loadsSeen_) {
    loadsSeen_ = world_.sceneLoads().size();
    framesSinceLoad_ = 0;
  }
  // residentBytes is handed over uncalled; the watch calls it only on the frame it measures.
  watch_.sceneFrame(++framesSinceLoad_, world_.sceneName().str(), world_.objectCount(), residentBytes);
  watch_.see(lookAt(scenery_));
}

void RunReport::print(const std::vector<std::string>& failures) const {
  Json scenes = Json::array();
  Milliseconds slowestLoad{};
  for (const World::SceneLoad& load : world_.sceneLoads()) {
    scenes.push_back(load.scene.str());
    slowestLoad = std::max<Milliseconds>(slowestLoad, load.took);
  }
  rig::print({{"scene", world_.sceneName().str()},
              {"scenes", scenes},
              {"seconds", rounded(secondsIn(frames_))},
              {"hero", describe(firstHero())},
              {"hero2", describe(secondHero())},
              {"score", RunState::score},
              {"deaths", deaths_},
              {"paused", RunState::pausa},
              {"quit", world_.wantsToQuit()},
              {"failures", failures},
              {"errors", loggedErrors()},
              {"state_hash", fmt::format("{:016x}", world_.stateHash())},
              {"objects_peak", objectsPeak_},
              {"load_ms_max", rounded(slowestLoad.count())},
              {"frame_ms", summarize(frameMilliseconds_)},
              {"watch", watch_.figures()}});
}

}  // namespace kordo::rig
