#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/state/hero_side.h"
#include "rig/commands.h"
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

std::vector<std::unique_ptr<Player>> playersFor(const StartOptions& start, const RunOptions& options) {
  std::vector<std::unique_ptr<Player>> players;
  if (!options.script.empty()) players.push_back(std::make_unique<ScriptPlayer>(options.script));
  if (options.monkey) players.push_back(std::make_unique<Monkey>(start.seed, start.screenSize));
  return players;
}

double lengthOf(const RunOptions& options) {
  if (options.seconds) return *options.seconds;
  if (!options.until.empty()) return kDefaultSecondsUntilAScene;
  std::optional<double> lastShot;
  for (const Shot& shot : options.photos.shots) lastShot = std::max(lastShot, shot.seconds);
  return lastShot.value_or(kDefaultSeconds);
}

}  // namespace

int run(const StartOptions& start, const RunOptions& options) {
  const auto players = playersFor(start, options);
  World world(worldSettings(start));
  if (!options.until.empty()) requireScene(options.until);
  startGame(world, start);

  // The scene that `--scene` names has to load a second time to count.
  const std::size_t loadsToIgnore = start.scene.empty() ? 0 : world.sceneLoads().size();
  const auto arrived = [&] { return world.sceneLoads().size() > loadsToIgnore && world.sceneName() == options.until; };

  RunReport report(world);
  Photographer photographer(options.photos);
  const int frames = framesIn(lengthOf(options));
  photographer.afterFrames(0);
  while (report.frames() < frames && !arrived() && !world.wantsToQuit()) {
    for (const auto& player : players) player->play(report.frames(), input().devices());
    if (options.immortal) firstHero().immortal = secondHero().immortal = true;
    report.step();
    photographer.afterFrames(report.frames());
  }

  const bool photographed = photographer.finish();
  report.print();
  return photographed && (options.until.empty() || arrived()) ? 0 : 1;
}

}  // namespace kordo::rig
