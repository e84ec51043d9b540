/*
 * Takes the heroes along a route whose steps become legs, tied to the objects they name. On each
 * frame play() adds pilots as heroes appear, lets them act and counts time against the leg's
 * patience. On every fourth such frame think() looks around, passes over finished legs and gives
 * both pilots their orders. The leader's position is stored first, since the choice of a leg, its
 * completion and its orders are measured from it. The stamps for foes and marks are renewed after
 * the completion tests, which thus read those of the thought before.
 */
#include "rig/autopilot/mission.h"

#include "engine/graphics/camera.h"
#include "rig/player.h"

namespace kordo::rig {
namespace {

constexpr int kFramesPerThought = 4;
constexpr int kFramesPerSearch = 60;
constexpr Seconds kPatienceAfterTheRoute = 180s;
constexpr Seconds kQuiet = 1.5s;
constexpr Seconds kAbsence = 6s;  // What has not shown up by then was left out by a checkpoint or the difficulty.
constexpr float kLookoutRange = 2.5f;
constexpr float kOnTheSpot = 0.3f;
constexpr float kAtHisSide = 1;
constexpr float kLeash = 2.2f;

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  // The clamp keeps the nearest point between the ends. From (0, 0) to (4, 0), the point (6, 0)
  // lies 6 along the way, is clamped to 4, and so is 2 away.
  const Vec2 way = unit(to - from);
  return distance(point, from + way * std::clamp(dot(point - from, way), 0.f, distance(from, to)));
}

}  // namespace

// Legs refer to the route's steps, so the route must outlive the mission. `place` carries the last
// known place forward: a step that names an object without a place is given that of the leg before
// it, or the first hero's position at the start.
Mission::Mission(const Route& route) : surroundings_(route.avoided) {
  Vec2 place = firstHero().body().position();
  for (const Step& step : route.steps) {
    if (!step.suitsThisRun()) continue;
    Leg& leg = legs_.emplace_back(Leg{step, {}, {}});
    if (!step.object.empty()) leg.subject.emplace(step.object, step.place.value_or(place));
    place = leg.place().value_or(place);
    if (step.until && !step.until->object.empty()) leg.awaited.emplace(step.until->object, place);
  }
}

void Mission::play(VirtualDevices& devices) {
  for (const HeroSide& hero : bothHeroes()) {
    // Pilots join strictly by number: with none yet only hero 1 fits, then only hero 2. leader()
    // relies on this order when it takes the front or the back.
    if (hero.number == std::ssize(pilots_) + 1 && hero.body())
      pilots_.push_back(std::make_unique<Pilot>(hero, surroundings_));
  }
  const auto isThere = [](const auto& pilot) { return static_cast<bool>(pilot->hero().body()); };
  // While a pilot's hero has no body, nobody thinks or acts, and `frames_` stands still.
  if (findMainCamera() && !pilots_.empty() && std::ranges::all_of(pilots_, isThere)) {
    if (frames_++ % kFramesPerThought == 0) think();
    for (const auto& pilot : pilots_) pilot->act(devices);
  }
  const auto inControl = [](const HeroSide& hero) { return hero.inControl; };
  if (std::ranges::any_of(bothHeroes(), inControl)) playedOnLeg_ += frameTime();
  // leg() is null before the route as well as after it, so the same 180 s also limit the wait for
  // a start.
  if (playedOnLeg_ > (leg() ? leg()->step.patience : kPatienceAfterTheRoute)) {
    throw GaveUp(fmt::format("stuck {}: {}", progress(), leader().trouble()));
  }
}

std::string Mission::progress() const {
  std::string step = !current_ ? "before the route" : "after the route's last step";
  if (const Leg* now = leg()) {
    step = "on " + now->step.where;
    if ((now->subject && !now->subject->isFound()) || (now->awaited && !now->awaited->isFound()))
      step += ", which names no object there is";
  }
  return fmt::format("at ({:.1f}, {:.1f}) {}", lastSeenAt_.x, lastSeenAt_.y, step);
}

Pilot& Mission::leader() const { return *(firstHero().dead && !secondHero().dead ? pilots_.back() : pilots_.front()); }

void Mission::think() {
  surroundings_.look();
  lastSeenAt_ = leader().position();
  // Death counts as -1, so it is a drop even from 0 hearts. It is noted once, as the next thought
  // finds -1 again.
  const int hearts = firstHero().dead ? -1 : HeroState::corazonRoto;
  if (hearts < std::exchange(hearts_, hearts)) note(firstHero().dead ? "killed" : "hurt");
  for (std::size_t i = current_.value_or(0); i < legs_.size(); ++i) {
    for (std::optional<Quarry>* quarry : {&legs_[i].subject, &legs_[i].awaited}) {
      if (!*quarry) continue;
      // play() has already raised `frames_`, so thoughts see 1, 5, 9 and so on, and searches fall
      // on 1, 61, 121. This needs kFramesPerSearch to be a multiple of kFramesPerThought, or some
      // searches would be missed. Legs further on are watched but not searched for again.
      if (i == current_ && frames_ % kFramesPerSearch == 1) (*quarry)->search();
      (*quarry)->watch();
    }
  }
  if (!current_ && leader().hero().inControl) begin(legAt(lastSeenAt_));
  while (leg() && isDone(*leg())) begin(*current_ + 1);
  if (leg() && RunState::FinNivel) begin(legs_.size());

  const Order order = leg() ? orderFor(*leg()) : Order();
  // The clock for an absent mark runs only while the leader has control and stands where he was
  // sent. A long walk there does not use up the 6 s.
  if (order.mark || !leader().hero().inControl || (order.goal && !order.goal->holds(lastSeenAt_)))
    lastMarkAt_ = gameTime();
  leadBoth(order);
  if (leader().hasFoe()) lastFoeAt_ = gameTime();
}

void Mission::begin(std::size_t index) {
  current_ = index;
  // The clocks restart with each leg, even when several are passed in one thought. A leg that
  // waits for quiet thus needs its own 1.5 s without foes.
  begunAt_ = lastFoeAt_ = lastMarkAt_ = gameTime();
  begunFrom_ = lastSeenAt_;
  playedOnLeg_ = 0s;
  note("going on");
}

void Mission::note(std::string_view event) const {
  logInfo("Autopilot: {:.1f} s, {} hearts, {} {}", timeSinceSceneLoad().count(), HeroState::corazonRoto, event,
          progress());
}

/// The step that leads along the stretch of the route that is nearest.
std::size_t Mission::legAt(Vec2 position) const {
  constexpr float kClearlyNearer = 0.5f;
  std::size_t nearest = 0;
  std::optional<float> leastGap;
  std::optional<Vec2> before;
  for (std::size_t i = 0; i < legs_.size(); ++i) {
    const Leg& leg = legs_[i];
    if (!leg.place() || (leg.subject && !leg.subject->isFound())) continue;
    const Vec2 place = *leg.place();
    // Whoever is still below the first place on the route starts at its beginning.
    if (!before && position.y <= place.y) return 0;
    const float gap = distanceToSegment(position, before.value_or(place), place);
    // A later stretch must be nearer by more than 0.5, so that the earlier one wins where the
    // route comes back close to itself. After a gap of 1.0, one of 0.7 changes nothing, but 0.4
    // does.
    if (!leastGap || gap < *leastGap - kClearlyNearer) {
      leastGap = gap;
      nearest = i;
    }
    before = place;
  }
  return nearest;
}

bool Mission::isDone(const Leg& leg) const {
  const Step& step = leg.step;
  // This comes before `until`: a step whose object has not been found is never done, whatever else
  // holds.
  if (leg.subject && !leg.subject->isFound()) return false;
  if (step.until) return holds(leg);
  // Without `until`, a Go step needs a place or an object, and other steps need an object, as
  // these are read unchecked.
  if (step.kind == Step::Kind::Go) return distance(lastSeenAt_, *leg.place()) <= step.within;
  return leg.subject->isDestroyed() || gameTime() - lastMarkAt_ > kAbsence;
}

bool Mission::holds(const Leg& leg) const {
  using Kind = Condition::Kind;
  const Condition& condition = *leg.step.until;
  switch (condition.kind) {
    case Kind::Seconds: return gameTime() - begunAt_ >= Seconds(condition.number);
    case Kind::Destroyed: return leg.awaited->isDestroyed();
    case Kind::Active: return leg.awaited->isActive();
    // An object that has not been found is not active either, so that alone must not pass for
    // switched off.
    case Kind::Inactive: return leg.awaited->isFound() && !leg.awaited->isActive();
    case Kind::Above: return lastSeenAt_.y > condition.number;
    case Kind::Clear: return gameTime() - lastFoeAt_ > kQuiet;
    case Kind::Afloat: return HeroState::afloat;
    case Kind::Ashore: return !HeroState::afloat;
    case Kind::InControl: return leader().hero().inControl;
    case Kind::Won: return RunState::FinNivel;
  }
  return false;
}

Order Mission::orderFor(const Leg& leg) const {
  const Step& step = leg.step;
  Order order{.hurry = step.hurry, .straight = step.straight};
  if (step.kind != Step::Kind::Destroy) {
    // A step without a place keeps the leader near where he was when it began.
    order.goal = Goal{spotAt(leg.place().value_or(begunFrom_)), step.within};
    return order;
  }
  order.mark = leg.subject->markFor(lastSeenAt_);
  order.weapons = step.weapons;
  // With a mark and no `from`, the goal stays empty, which leaves the stance to the pilot. Without
  // a mark he waits within 2.5 of its place.
  if (step.from) {
    order.goal = Goal{spotAt(*step.from), kOnTheSpot};
  } else if (!order.mark) {
    order.goal = Goal{spotAt(leg.subject->place()), kLookoutRange};
  }
  return order;
}

/// The partner keeps to the leader's side, who waits for him, as the camera needs them close.
void Mission::leadBoth(Order order) {
  Pilot& first = leader();
  for (const auto& partner : pilots_) {
    if (partner.get() == &first) continue;
    const float lag = distance(partner->position(), first.position());
    // The partner thinks first, because his lag decides whether the leader halts. One who is not
    // walking holds nobody up.
    order.halt = lag > kLeash && partner->isWalking();
    Order escort{.goal = Goal{spotAt(first.position()), kAtHisSide}, .weapons = {Weapon::Rifle}, .hurry = lag > kLeash};
    // The escort has only the rifle, so he shares a mark only if the leader's list ends with it,
    // and only once he has caught up.
    if (order.mark && order.weapons.back() == Weapon::Rifle && !escort.hurry) escort.mark = order.mark;
    partner->think(escort);
  }
  first.think(order);
}

}  // namespace kordo::rig
