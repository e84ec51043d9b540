#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/figure.h"
#include "rig/json_output.h"

namespace kordo::rig {

/// What a stranger must never meet, whatever he presses: a hero who has left the level or is buried in a wall, who
/// takes no input for long while nothing scripted runs, or whom the camera has lost; and a game that grows each time a
/// scene loads again. It judges what it is shown, frame by frame; `lookAt` shows it the world.
class Watch {
public:
  struct Hero {
    int number = 1;
    Vec2 at{};
    bool inControl = true;
    bool inWall = false;
    bool carried = false;  ///< Out of sight and out of the player's hands on purpose: the partner in Kordo's boat.
  };
  /// One frame, as the watch sees it.
  struct Sight {
    std::vector<Hero> livingHeroes;
    std::optional<Rect> level;   ///< Around the level's scenery.
    std::optional<Rect> camera;  ///< What the main camera shows.
    bool scripted = false;       ///< Paused, a cinematic, or the level is over.
    std::string scene;
  };

  /// A few seconds into each load, the objects alive and the memory held.
  struct Load {
    std::string scene;
    int objects = 0;
    std::size_t residentBytes = 0;
  };

  void see(const Sight& sight);
  /// Called on each frame of a scene, counted from its load. Takes the figures once the load has settled.
  void sceneFrame(int frame, const std::string& scene, int objects, const std::function<std::size_t()>& memory);

  std::vector<std::string> faults() const;
  Json figures() const;

private:
  /// How long something has lasted, and where it began.
  struct Spell {
    int frames = 0;
    int longest = 0;
    Vec2 began{};
    Vec2 longestBegan{};
    bool reported = false;

    /// Whether it has just grown longer than `limit` frames.
    bool go(bool on, Vec2 at, int limit);
  };
  struct Watched {
    Spell outside, inWall, withoutControl, unseen;
  };

  std::map<int, Watched> heroes_;
  std::vector<Load> loads_;
  std::vector<std::string> faults_;
  int frames_ = 0;
};

/// The solid scenery of the scene that is loaded, gathered on its first frame with a hero.
class Scenery {
public:
  void refresh();
  /// Around all of it, with a margin.
  std::optional<Rect> level() const;
  /// Inside a piece that is switched on and has not moved since the load, and does not belong to the hero.
  bool buries(Vec2 point, const ObjectRef& hero) const;

private:
  struct Piece {
    Ref<Collider> collider;
    Figure figure;
    Rect bounds;
  };

  /// The scene that they were gathered from: which world, when it opened, and after how many loads.
  std::tuple<const void*, double, std::size_t> gathered_{};
  std::vector<Piece> pieces_;
  std::optional<Rect> level_;
};

/// What the world shows this frame.
Watch::Sight lookAt(Scenery& scenery);

}  // namespace kordo::rig
