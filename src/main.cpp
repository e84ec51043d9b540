#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/scene/data_files.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "foundation/run_start.h"
#include "foundation/scene_names.h"
#include "foundation/state/run_state.h"
#include "platform/desktop.h"
#include "platform/sound/openal_device.h"
#include "platform/store_services/local_store.h"
#include "platform/window.h"

namespace kordo {
namespace {

struct Options {
  bool fullscreen = false;
  std::string playerFolder = defaultPlayerFolder().string();
  std::string scene;
};

void openLog(const std::filesystem::path& folder) {
  logToStandardError(LogLevel::Error);  // What goes wrong, such as a scene that cannot be played, shows in a terminal.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (logToFile(folder / "kordo.log")) return;
  std::cerr << "kordo: cannot write to " << folder.string() << "; progress will not be saved\n";
}

void openFirstScene(World& world, Name chosen) {
  const Name scene = chosen.empty() ? world.firstScene() : chosen;
  if (!sceneExists(scene)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", scene));
  provideLocalStoreServices();
  if (!chosen.empty()) skipToPlay({});
  world.openScene(scene);
}

void runFrames(World& world, Window& window) {
  // Each frame is made as soon as the one before is shown, and shown on the beat: the screen sees a steady rhythm
  // whether the frame took two milliseconds or fifteen.
  FramePacer pacer(FramePacer::Clock::now());
  int steps = 1;
  while (window.handleEvents() && !world.wantsToQuit()) {
    for (int i = 0; i < steps; ++i) world.step();
    window.confinePointer(scene::missionNumber(sceneName()) != 0 && !RunState::pausa);
    window.draw();
    std::this_thread::sleep_until(pacer.showAt());
    window.show();
    steps = pacer.shown(FramePacer::Clock::now());
  }
}

void play(const Options& options) {
  keepMemoryLean();
  openLog(options.playerFolder);
  const std::filesystem::path assets = contentFolder() / "assets";
  const std::uint64_t seed = std::random_device()();
  logInfo("Kordo {}, seed {}", KORDO_VERSION, seed);

  std::unique_ptr<SoundDevice> loudspeakers;  // Outlives the world, whose sources stop as it ends.
  World world({contentFolder() / "data", assets, seed});
  const DataReadAhead readAhead;
  Window window("Kordo", options.fullscreen);
  loudspeakers = openSoundDevice(assets);
  service<Audio>().setDevice(loudspeakers.get());
  service<Storage>().open(options.playerFolder, flushToDisk);
  host().setSystemLanguage(desktopLanguage());
  host().attach(std::make_unique<DesktopInternet>());

  if (!window.handleEvents()) return;  // The first scene is to know the screen's real size.
  openFirstScene(world, options.scene);
  runFrames(world, window);
}

}  // namespace
}  // namespace kordo

int main(int argc, char** argv) {
  kordo::Options options;
  CLI::App app("Kordo, a top-down run-and-gun comedy.", "kordo");
  app.set_version_flag("--version", "Kordo " KORDO_VERSION);
  app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (Alt+Enter switches)");
  app.add_option("--data-dir", options.playerFolder, "Where progress and the log are kept")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_option("--scene", options.scene, "For developers: start in this scene")->type_name("NAME");
  CLI11_PARSE(app, argc, argv);

  try {
    kordo::play(options);
    return 0;
  } catch (const std::exception& failure) {
    kordo::logError("{}", failure.what());
    std::cerr << "kordo: " << failure.what() << '\n';
    return 1;
  }
}
