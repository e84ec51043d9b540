#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace kordo {

/// A fresh world on the game's real data, for a test to place things in, let time pass and look:
///
///     ObjectRef barrel = place("world/barrel", {0, 2});
///     barrel.send("enemyDead");
///     advance(1s);
///     EXPECT_EQ(barrel.tag(), tag::Finish);
///
/// An error in the log fails the test, unless the test takes it with `takeErrors`.
class GameTest : public testing::Test {
protected:
  GameTest();
  ~GameTest() override;

  /// Starts again with a new world.
  void restart(std::uint64_t seed = 1);
  /// Empties the scene and gives it that name, for rules that depend on it.
  void nameScene(Name name) { world().openEmptyScene(name); }
  void openScene(Name name) { world().openScene(name); }

  /// Places a template, under its own name.
  ObjectRef place(const std::string& templateName, Vec2 position = {0, 0});
  /// Adds an object, or a list of them, written as in a scene file. Returns the first.
  ObjectRef add(const std::string& yaml);

  void step(int frames = 1);
  void advance(Seconds time);
  /// Lets time pass until the condition holds. Returns false if `limit` runs out first.
  bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 10s);

  /// Input, by control path (docs/input.md). It shows in the next frame and holds until it is changed.
  void feed(std::string_view control, Vec2 value);
  void press(std::string_view button) { feed(button, {1, 0}); }
  /// Lets go of a button, centres a stick or lifts a finger.
  void release(std::string_view control);
  /// Presses for one frame and releases for one: two frames pass.
  void tap(std::string_view button);
  /// Moves the mouse to a pixel, counted from the bottom left, and taps its left button: three frames pass.
  void click(Vec2 pixel);

  World& world() { return *world_; }
  /// Whether a line containing that text has been logged.
  bool logged(std::string_view text) const;
  std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
  std::unique_ptr<World> world_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

MATCHER_P2(IsNear, point, tolerance, "") { return distance(arg, Vec2(point)) <= tolerance; }

}  // namespace kordo

namespace glm {
inline void PrintTo(const vec2& vector, std::ostream* out) { *out << '(' << vector.x << ", " << vector.y << ')'; }
}  // namespace glm
