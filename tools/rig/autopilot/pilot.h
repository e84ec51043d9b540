#pragma once

#include "rig/autopilot/gunner.h"

namespace kordo::rig {

/// What the route asks of a hero for now.
struct Order {
  std::optional<Goal> goal{};  ///< Without one, he finds his own place from which to attack the mark.
  ObjectRef mark{};
  std::vector<Weapon> weapons{};  ///< For the mark, best first.
  bool hurry = false;             ///< No halts and no detours.
  bool straight = false;          ///< Without regard for what is in the way.
  bool halt = false;              ///< He only moves to dodge.
};

/// Plays one hero: he carries out an order, and meanwhile fights, dodges and picks things up.
class Pilot {
public:
  Pilot(const HeroSide& hero, const Surroundings& surroundings);

  void think(const Order& order);
  /// Called on every frame.
  void act(VirtualDevices& devices) { hands_->carryOut(intent_, devices); }

  const HeroSide& hero() const { return hero_; }
  Vec2 position() const { return hero_.body().position(); }
  bool isWalking() const { return intent_.move.way != Vec2{0, 0}; }
  bool hasFoe() const { return hasFoe_; }
  /// What keeps him from his order, for the message when the run is stuck.
  std::string trouble() const;

private:
  void struggle();
  /// Both set the intent's aim, and give the place to be, if there is one.
  std::optional<Goal> pursue(const Order& order);
  std::optional<Goal> attackMark(const Order& order, const Foe* foe);
  std::optional<Goal> fetch(Weapon weapon);
  std::optional<Goal> crateOnTheWay();
  bool haltsFor(const Foe& foe);
  void plan(const std::optional<Goal>& goal, bool straight);
  bool isReckless();

  const HeroSide& hero_;
  const Surroundings& surroundings_;
  Gunner gunner_;
  std::unique_ptr<Hands> hands_;
  Intent intent_;
  bool hasFoe_ = false;
  bool lacksRounds_ = false;

  WalkMap map_{false};
  Path path_;
  Vec2 pathLeadsTo_{0, 0};
  Seconds nextPlanAt_{};

  ObjectRef crate_;
  Seconds crateDueAt_{};
  std::vector<ObjectRef> cratesTried_;
  Seconds lastInControlAt_ = gameTime();
  Vec2 lastHeadway_{0, 0};
  Seconds lastHeadwayAt_ = gameTime();
};

}  // namespace kordo::rig
