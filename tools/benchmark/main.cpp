// Times the simulation of a frame in a level far busier than any of the game's, and the painting of the missions'
// frames with the processor, as a computer without a graphics card shows them.

#include <time.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/graphics/art.h"
#include "engine/graphics/drawing.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "foundation/run_start.h"
#include "platform/desktop.h"
#include "platform/drawing/playback.h"
#include "platform/drawing/renderer.h"
#include "platform/drawing/sdl_handles.h"
#include "platform/drawing/software_painter.h"
#include "platform/store_services/local_store.h"

namespace kordo {
namespace {

constexpr int kResting = 2800;
constexpr int kWalkers = 100;
constexpr int kShots = 100;
constexpr int kColumns = 14;
constexpr float kSpacing = 0.7f;  // Units between resting objects.
constexpr float kRowsPerField = kResting / kColumns;
const Rect kField{{0, 0}, Vec2{kColumns, kRowsPerField} * kSpacing};

constexpr int kWarmUpFrames = 120;
constexpr int kTimedFrames = 3000;

int contactCalls = 0;

/// Listens as a hit receiver or a zone does.
class BenchmarkListener : public Component {
  void onTriggerEnter(Collider&) override { ++contactCalls; }
  void onTriggerStay(Collider&) override { ++contactCalls; }
  void onTriggerExit(Collider&) override { ++contactCalls; }
};
KORDO_COMPONENT(BenchmarkListener);

/// Crosses the field from one random point to the next.
class BenchmarkMover : public Component {
public:
  static void describe(Type<BenchmarkMover>& type) { type.field("speed", &BenchmarkMover::speed); }

private:
  void onCreate() override {
    object().setPosition(anywhere());
    callRepeating(0s, Seconds(randomFloat(1, 2)), [this] {
      heading = unit(kField.clamp(position() + directionAt(randomFloat(0, 360)) * 10.f) - position());
    });
  }
  void onFrame() override { object().move(heading * speed * frameSeconds()); }
  static Vec2 anywhere() { return {randomFloat(0, kField.max.x), randomFloat(0, kField.max.y)}; }

  float speed = 1;
  Vec2 heading{0, 0};
};
KORDO_COMPONENT(BenchmarkMover);

/// Rows of rocks, zones and concave walls, then the walkers (solid bodies) and the shots (triggers) among them.
std::string level(int resting) {
  constexpr auto kObjects = R"(
    - name: Row
      row: {{count: {rows}, step: [0, {spacing}]}}
      vary: {{jitter: 0.3}}
      children:
        - {{name: Rock, row: {{count: 6, step: [{spacing}, 0]}}, layer: Obstaculo, CircleCollider: 0.12, {look}, {ear}}}
        - {{name: Zone, at: [4.2, 0], row: {{count: 4, step: [{spacing}, 0]}}, layer: Zone,
           BoxCollider: {{size: [1, 1], trigger: true}}, {ear}}}
        - {{name: Wall, at: [7, 0], row: {{count: 4, step: [{spacing}, 0]}}, layer: Obstaculo, {look}, {ear},
           PolygonCollider: [[0, 0], [0.3, 0], [0.3, 0.1], [0.1, 0.1], [0.1, 0.3], [0, 0.3]]}}
    - {{name: Walker, row: {{count: {walkers}, step: [0, 0]}}, layer: Enemy, RigidBody: {{}}, CircleCollider: 0.1,
       BoxCollider: {{size: [0.3, 0.6], offset: [0, 0.3], trigger: true}}, BenchmarkMover: {{speed: 1.1}},
       {look}, {animation}, {ear}}}
    - {{name: Shot, row: {{count: {shots}, step: [0, 0]}}, layer: Bullet, CircleCollider: {{radius: 0.07, trigger: true}},
       BenchmarkMover: {{speed: 7}}, {look}, {animation}, {ear}}}
  )";
  return fmt::format(kObjects, fmt::arg("rows", resting / kColumns), fmt::arg("spacing", kSpacing),
                     fmt::arg("walkers", kWalkers), fmt::arg("shots", kShots),
                     fmt::arg("look", "SpriteRenderer: {sprite: effects/explosions/dust_0}"),
                     fmt::arg("animation", R"(Animator: {play: {loop: "effects/explosions/dust_{0..7}"}})"),
                     fmt::arg("ear", "BenchmarkListener: {}"));
}

/// Milliseconds of processor time a frame, which other programs on the machine disturb less than the wall clock.
double measure(int resting) {
  const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
  World world({folder / "data", folder / "assets"});
  world.openEmptyScene("Benchmark");
  world.addObjects(Data::parse(level(resting), "benchmark"));
  for (int frame = 0; frame < kWarmUpFrames; ++frame) world.step();

  contactCalls = 0;
  const std::clock_t start = std::clock();
  for (int frame = 0; frame < kTimedFrames; ++frame) world.step();
  const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kTimedFrames;
  fmt::print("{:6} resting, {} moving: {:.3f} ms a frame, {} contact calls a frame\n", resting, kWalkers + kShots,
             milliseconds, contactCalls / kTimedFrames);
  return milliseconds;
}

constexpr std::array kMissions{"Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4", "Nivel 5", "Nivel 6"};
constexpr int kPaintedFrames = 600;
constexpr int kFramesBeforePainting = 60;  // The scene's opening, and its sheets read in.
constexpr int kFramesBetweenComparisons = 5;

/// This thread's alone: the sheets are read on others.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Paints a frame from nothing, as the renderer would without anything kept from the frames before.
class FreshPainting {
public:
  Bitmap paint(const DrawList& list) {
    pictures_.keepSheets(service<Art>().sheetsInUse());
    Bitmap bitmap(nearestPixel(list.size().x), nearestPixel(list.size().y));
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                   32, bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888));
    painter_.setTarget(*surface);
    playBack(list, pictures_, painter_);
    return bitmap;
  }

private:
  Pictures pictures_{contentFolder() / "assets"};
  SoftwarePainter painter_;
};

/// The areas that a list starts with.
DrawList groundOf(const DrawList& list) {
  DrawList ground(list.size());
  for (const DrawCommand& command : list.commands()) {
    const auto* area = std::get_if<AreaCommand>(&command);
    if (!area) break;
    ground.add(*area);
  }
  return ground;
}

/// Paints ten seconds of a mission's start, a frame at a time, while the hero walks up the level as in the window's
/// measurement, and prints the milliseconds a frame. Now and then it paints the ground from nothing too, and says how
/// far that ever differs from the ground that is kept.
void measurePainting(Name scene, Vec2 screen) {
  World world({contentFolder() / "data", contentFolder() / "assets", 1, screen});
  provideLocalStoreServices();
  skipToPlay({});
  world.openScene(scene);
  Renderer renderer(contentFolder() / "assets");
  FreshPainting fresh;
  Renderer groundRenderer(contentFolder() / "assets");
  std::vector<double> frames;
  std::pair<int, int> differs{0, 0};
  for (int frame = 0; frame < kFramesBeforePainting + kPaintedFrames; ++frame) {
    if (frame == kFramesBeforePainting) service<Input>().devices().press(*Control::parse("<Keyboard>/w"));
    world.step();
    renderer.keepSheets(service<Art>().sheetsInUse());
    groundRenderer.keepSheets(service<Art>().sheetsInUse());
    const double start = threadMilliseconds();
    const DrawList list = service<Drawing>().compose();
    const Bitmap picture = renderer.paint(list);
    if (frame >= kFramesBeforePainting) frames.push_back(threadMilliseconds() - start);
    // Sprites may be drawn from a picture filtered in advance or filtered as they go, which differ by a fraction of a
    // pixel; what is kept from frame to frame is the ground, so that is what is compared.
    const DrawList ground = groundOf(list);
    const Bitmap kept = groundRenderer.paint(ground);
    if (frame % kFramesBetweenComparisons == 0) {
      const PictureDifference apart = difference(kept, fresh.paint(ground));
      differs = std::max(differs, std::pair{apart.pixels, apart.most});
    }
  }
  std::ranges::sort(frames);
  double sum = 0;
  for (double milliseconds : frames) sum += milliseconds;
  fmt::print(
      "{:8} painted: {:.2f} ms a frame, {:.2f} ms at the 99th percentile; the ground kept from frame to "
      "frame differs from a fresh painting in at most {} pixels, by up to {} in a channel\n",
      scene.view(), sum / static_cast<double>(frames.size()), frames[frames.size() * 99 / 100], differs.first,
      differs.second);
}

}  // namespace
}  // namespace kordo

/// kordo-benchmark [--size WxH] [SCENE...]: without scenes, the physics and then every mission's painting; with them,
/// only their painting. The screen is 1280x720 unless `--size` says otherwise.
int main(int argc, char** argv) {
  using namespace kordo;
  logToStandardError(LogLevel::Error);
  Vec2 screen{1280, 720};
  std::vector<std::string_view> scenes;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    int width = 0;
    int height = 0;
    if (argument == "--size" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 &&
        height > 0) {
      screen = {width, height};
      ++i;
    } else if (argument.starts_with("-")) {
      fmt::print(stderr, "usage: kordo-benchmark [--size WxH] [SCENE...]\n");
      return 2;
    } else {
      scenes.push_back(argument);
    }
  }
  if (scenes.empty()) {
    const double plain = measure(kResting);
    const double tenfold = measure(10 * kResting);
    fmt::print("Ten times the resting objects, in a level ten times as long: {:+.0f} %\n", 100 * (tenfold / plain - 1));
    scenes.assign(kMissions.begin(), kMissions.end());
  }
  for (const std::string_view scene : scenes) measurePainting(scene, screen);
  return loggedErrors() == 0 ? 0 : 1;
}
