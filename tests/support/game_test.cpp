/*
 * Drives a world in whole frames for the tests built on it. Durations are rounded to frames, input
 * goes to the world's devices by control path, and a log watcher keeps the lines and errors for
 * later checks. The watcher is set before the first world is built and removed after the last is
 * destroyed, so errors logged at either end also fail the test.
 */
#include "support/game_test.h"

#include "engine/input/input.h"
#include "platform/store_services/local_store.h"

namespace kordo {
namespace {

std::filesystem::path buildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path(); }

// Rounds to the nearest frame, so a quotient that falls a hair below a whole number does not lose
// a frame. Less than half a frame becomes none.
int framesIn(Seconds time) { return static_cast<int>(std::lround(time / kFrame)); }

Control controlAt(std::string_view path) {
  if (const std::optional<Control> control = Control::parse(path)) return *control;
  throw std::invalid_argument(fmt::format("there is no control \"{}\"", path));
}

}  // namespace

GameTest::GameTest() {
  watchLog([this](LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (level == LogLevel::Error) errors_.emplace_back(line);
  });
  restart();
}

GameTest::~GameTest() {
  world_.reset();
  watchLog({});
  EXPECT_THAT(errors_, testing::IsEmpty()) << "Errors were logged.";
}

void GameTest::restart(std::uint64_t seed) {
  // Destroys the old world first. The assignment alone would build the new one while the old still
  // stood.
  world_.reset();
  world_ = std::make_unique<World>(World::Settings{buildFolder() / "data", buildFolder() / "assets", seed});
  provideLocalStoreServices();
  nameScene("Test");
}

ObjectRef GameTest::place(const std::string& templateName, Vec2 position) {
  return add(fmt::format("{{use: {}, at: [{}, {}]}}", templateName, position.x, position.y));
}

ObjectRef GameTest::add(const std::string& yaml) {
  const List<ObjectRef> added = world().addObjects(Data::parse(yaml, "test"));
  return added.empty() ? ObjectRef() : added[0];
}

void GameTest::step(int frames) {
  for (int i = 0; i < frames; ++i) world().step();
}

void GameTest::advance(Seconds time) { step(framesIn(time)); }

bool GameTest::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is checked before a frame passes, so one that already holds costs no time, and
  // again at the end, so one that comes true in the last frame still counts. It is therefore
  // called once more after it has held, and must bear that.
  for (int left = framesIn(limit); left > 0 && !condition(); --left) step();
  return condition();
}

void GameTest::feed(std::string_view control, Vec2 value) { input().devices().feed(controlAt(control), value); }

void GameTest::release(std::string_view control) { input().devices().release(controlAt(control)); }

void GameTest::tap(std::string_view button) {
  press(button);
  release(button);
  step(2);
}

void GameTest::click(Vec2 pixel) {
  feed("<Mouse>/position", pixel);
  step();
  tap("<Mouse>/leftButton");
}

bool GameTest::logged(std::string_view text) const {
  return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace kordo
