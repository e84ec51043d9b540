/*
 * Plays one run of the game from its start to its verdict, and returns 0 if nothing failed and 1
 * otherwise. Each turn of the main loop lets the players feed input, renews the held settings,
 * steps the world and takes the pictures due, in that order. The loop ends at the frame limit, on
 * arrival at the wanted scene, when the game wants to quit or when a player gives up. After it,
 * the checks add their findings to one list, which is printed with the report and decides the
 * result.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/data_files.h"
#include "engine/storage/storage.h"
#include "foundation/flow/mission_progress.h"
#include "foundation/scene_names.h"
#include "foundation/state/hero_side.h"
#include "rig/autopilot/autopilot.h"
#include "rig/commands.h"
#include "rig/expectations.h"
#include "rig/frames.h"
#include "rig/monkey.h"
#include "rig/photographer.h"
#include "rig/run_report.h"
#include "rig/script_player.h"
#include "rig/start.h"

namespace kordo::rig {
namespace {

constexpr double kDefaultSeconds = 10;
constexpr double kDefaultSecondsUntilAScene = 3600;

// canonical() follows that link, so the parent is the sources' folder and not the build's; it
// throws if the data folder does not exist. A route named in the options is put ahead of those
// read from the folder.
std::vector<Route> routesFor(const StartOptions& start, const RunOptions& options) {
  // The build's data folder is a link into the sources.
  const auto sources = std::filesystem::canonical(worldSettings(start).dataFolder).parent_path();
  std::vector<Route> routes = readRoutes(sources / "tests" / "playthroughs");
  if (!options.route.empty()) routes.insert(routes.begin(), readRoute(options.route));
  return routes;
}

// Players can be combined. They play in this order within a frame, so the autopilot's feeds come
// after those of the script and the monkey.
std::vector<std::unique_ptr<Player>> playersFor(const StartOptions& start, const RunOptions& options) {
  std::vector<std::unique_ptr<Player>> players;
  if (!options.script.empty()) players.push_back(std::make_unique<ScriptPlayer>(options.script));
  if (options.monkey) players.push_back(std::make_unique<Monkey>(start.seed, start.screenSize));
  if (options.autopilot) players.push_back(std::make_unique<Autopilot>(routesFor(start, options), start.choices));
  return players;
}

// An explicit length wins, then the long limit for reaching a scene, then the last timed shot,
// then the default. Shots at 4 and 12 seconds give 12.
double lengthOf(const RunOptions& options) {
  if (options.seconds) return *options.seconds;
  if (!options.until.empty()) return kDefaultSecondsUntilAScene;
  std::optional<double> lastShot;
  // An empty optional compares less than any number, so shots without a time do not count.
  for (const Shot& shot : options.photos.shots) lastShot = std::max(lastShot, shot.seconds);
  return lastShot.value_or(kDefaultSeconds);
}

// Called before every step, so whatever the game resets in between is set again.
void holdSettings(const StartOptions& start, const RunOptions& options) {
  if (options.immortal) firstHero().immortal = secondHero().immortal = true;
  if (start.choices.nightmare && sceneName() == scene::Menu) store().setString(kNightmareUnlockedKey, "true");
}

}  // namespace

int run(const StartOptions& start, const RunOptions& options) {
  const auto players = playersFor(start, options);
  World world(worldSettings(start));
  const DataReadAhead readAhead;
  // Checked before the game starts, so that a misspelled name throws at once instead of using up
  // the whole time limit.
  if (!options.until.empty()) requireScene(options.until);
  if (!options.after.empty()) requireScene(options.after);
  startGame(world, start);

  // The scene that `--scene` names has to load a second time to count.
  const std::size_t loadsToIgnore = start.scene.empty() ? 0 : world.sceneLoads().size();
  const auto hasLoaded = [&](const std::string& scene) {
    const auto& loads = world.sceneLoads();
    return std::any_of(loads.begin() + static_cast<std::ptrdiff_t>(loadsToIgnore), loads.end(),
                       [&](const World::SceneLoad& load) { return load.scene == Name(scene); });
  };
  // With `after`, the menu that the credits lead to counts, and the one on the way in does not.
  const auto arrived = [&] {
    // Until a load beyond the ignored ones has happened, a current scene of the right name does
    // not count.
    if (world.sceneLoads().size() <= loadsToIgnore || world.sceneName() != Name(options.until)) return false;
    return options.after.empty() || hasLoaded(options.after);
  };

  RunReport report(world);
  Photographer photographer(options.photos);
  const int frames = framesIn(lengthOf(options));
  // Takes the shots due at 0 seconds, before the first step.
  photographer.afterFrames(0);
  std::vector<std::string> failures;
  try {
    while (report.frames() < frames && !arrived() && !world.wantsToQuit()) {
      for (const auto& player : players) player->play(report.frames(), input().devices());
      holdSettings(start, options);
      report.step();
      photographer.afterFrames(report.frames());
    }
    // Skipped when a player gives up, as the exception leaves the block first; the reason given
    // then stands in its place.
    if (!options.until.empty() && !arrived()) failures.push_back(fmt::format("\"{}\" never loaded", options.until));
  } catch (const GaveUp& reason) {
    // Giving up still leads to the pictures, checks and report below. Other exceptions leave run()
    // without a report.
    failures.push_back(fmt::format("{}: {}", world.sceneName(), reason.what()));
  }

  if (!photographer.finish()) failures.emplace_back("a picture is missing");
  // Logged errors fail only runs with the autopilot or the monkey; in others they just show up as
  // a count in the report.
  if ((options.autopilot || options.monkey) && loggedErrors() > 0) failures.emplace_back("the game logged errors");
  for (std::string& fault : report.faults()) failures.push_back(std::move(fault));
  for (const std::string& expectation : options.expectations) {
    if (const auto fault = whyUnmet(expectation)) failures.push_back(*fault);
  }
  report.print(failures);
  return failures.empty() ? 0 : 1;
}

}  // namespace kordo::rig
