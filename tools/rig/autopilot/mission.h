#pragma once

#include "rig/autopilot/pilot.h"
#include "rig/autopilot/quarry.h"
#include "rig/autopilot/route.h"

namespace kordo::rig {

/// One life in one level: it takes the heroes through the route, from wherever the level has put them.
class Mission {
public:
  explicit Mission(const Route& route);

  /// Called on every frame. Throws `GaveUp` when a step takes too long.
  void play(VirtualDevices& devices);
  /// The step, and where the hero is.
  std::string progress() const;

private:
  /// A step, tied to the objects that it names.
  struct Leg {
    const Step& step;
    std::optional<Quarry> subject;
    std::optional<Quarry> awaited;

    std::optional<Vec2> place() const { return subject ? subject->place() : step.place; }
  };

  void think();
  /// The one being walked; null before the route and after it.
  const Leg* leg() const { return current_ && *current_ < legs_.size() ? &legs_[*current_] : nullptr; }
  void begin(std::size_t index);
  void note(std::string_view event) const;
  std::size_t legAt(Vec2 position) const;
  bool isDone(const Leg& leg) const;
  bool holds(const Leg& leg) const;
  Order orderFor(const Leg& leg) const;
  void leadBoth(Order order);
  Pilot& leader() const;

  Surroundings surroundings_;
  std::vector<std::unique_ptr<Pilot>> pilots_;
  std::vector<Leg> legs_;
  std::optional<std::size_t> current_;  ///< None until a hero has control.
  Seconds begunAt_ = gameTime();
  Seconds playedOnLeg_{};  ///< Gags and cinematics aside.
  Seconds lastFoeAt_{};
  Seconds lastMarkAt_{};
  Vec2 begunFrom_{0, 0};
  Vec2 lastSeenAt_{0, 0};
  int hearts_ = 0;
  int frames_ = 0;
};

}  // namespace kordo::rig
