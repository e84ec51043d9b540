/*
 * Takes one object through the states of a constant, shared graph and writes the sampled tracks of
 * the current clip to the bound channels. Setting a parameter marks the animator undecided and
 * wakes it. Each update then fits the clip to the parameters, moves time on, sends events and
 * makes at most one transition, trying the rules before the state's own exits. A null clip_ makes
 * the next update begin afresh, and the result of update() tells whether another frame is needed.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animators.h"
#include "engine/animation/bound_channel.h"

namespace kordo {

using animation::Clip;
using animation::Comparison;
using animation::kTimeRounding;
using animation::ParameterKind;

namespace {

bool compare(float value, const Comparison& test) {
  switch (test.is) {
    case Comparison::Is::Less: return value < test.value;
    case Comparison::Is::AtMost: return value <= test.value;
    case Comparison::Is::Equal: return value == test.value;
    case Comparison::Is::Unequal: return value != test.value;
    case Comparison::Is::AtLeast: return value >= test.value;
    case Comparison::Is::More: return value > test.value;
  }
  return false;
}

const char* wordFor(ParameterKind kind) {
  constexpr const char* kWords[] = {"bool", "int", "float", "trigger"};
  return kWords[static_cast<int>(kind)];
}

}  // namespace

KORDO_COMPONENT(Animator);

void decode(const Data& data, Loader&, AnimatorData& out) { out.graph = service<Animators>().graph(data); }

void Animator::describe(Type<Animator>& type) {
  type.field("play", &Animator::load);
  type.field("speed", &Animator::speed_);
  type.shorthand("play");
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::load(const Data& data, Loader&) {
  use(service<Animators>().graph(data));
  resetParameters();
}

void Animator::use(std::shared_ptr<const animation::Graph> graph) {
  // All new channels are bound before the old ones are released, so one that cannot be bound
  // throws while the old graph is still in place. clip_ is not touched here: with a clip playing,
  // the caller must point it into the new graph.
  std::vector<animation::BoundChannel> bound;
  bound.reserve(graph->channels.size());
  for (const animation::Channel& channel : graph->channels) bound.emplace_back(channel, object());
  for (animation::BoundChannel& channel : channels_) channel.release();
  channels_ = std::move(bound);
  graph_ = std::move(graph);
}

void Animator::overrideClips(const AnimatorData& other) {
  const auto sameName = [](const auto& a, const auto& b) { return a.name == b.name; };
  if (!graph_ || !other.graph || !std::ranges::equal(graph_->states, other.graph->states, sameName) ||
      !std::ranges::equal(graph_->parameters, other.graph->parameters, sameName)) {
    throw FailedCall("the overriding clips are not for this animator's states and parameters");
  }
  // Taken before use() lets go of the old graph, which may destroy the clip. At 0.3 s of a 0.6 s
  // clip the phase is 0.5, so a new clip of 1 s goes on at 0.5 s.
  const float phase = clip_ ? time_ / clip_->length : 0;
  use(other.graph);
  if (clip_) {
    clip_ = &clipOf(state_);
    time_ = phase * clip_->length;
  }
  wake();
}

void Animator::onEnable() {
  if (graph_ && graph_->isScenery && !std::exchange(watched_, true)) service<Animators>().watchDistance(*this);
  wake();
}

void Animator::onDeactivate() {
  if (!graph_) return;
  const bool keepValues = graph_->states[state_].keepsValues;
  clip_ = nullptr;
  state_ = 0;
  resetParameters();
  for (animation::BoundChannel& channel : channels_) keepValues ? channel.forget() : channel.release();
}

// Parameters

void Animator::resetParameters() {
  values_.clear();
  for (const animation::Parameter& each : graph_->parameters) values_.push_back(each.initial);
}

// A parameter of another kind counts as missing: it is logged and gives kNone, which set() ignores
// and value() reads as 0.
int Animator::parameter(Name name, ParameterKind kind) const {
  const int index = graph_ ? graph_->parameterCalled(name) : kNone;
  if (index >= 0 && graph_->parameters[index].kind == kind) return index;
  logError("scene \"{}\", object \"{}\": the animator of {} has no {} \"{}\"", sceneName(), object().path(),
           graph_ ? graph_->file : Name("no file"), wordFor(kind), name);
  return kNone;
}

void Animator::set(int parameter, float value) {
  if (parameter == kNone || std::exchange(values_[parameter], value) == value) return;
  undecided_ = true;
  wake();
}

float Animator::value(int parameter) const { return parameter == kNone ? 0 : values_[parameter]; }

void Animator::setBool(Name name, bool value) { set(parameter(name, ParameterKind::Bool), value); }
void Animator::setInt(Name name, int value) { set(parameter(name, ParameterKind::Int), static_cast<float>(value)); }
void Animator::setFloat(Name name, float value) { set(parameter(name, ParameterKind::Float), value); }
void Animator::setTrigger(Name name) { set(parameter(name, ParameterKind::Trigger), 1); }
void Animator::resetTrigger(Name name) { set(parameter(name, ParameterKind::Trigger), 0); }
bool Animator::getBool(Name name) const { return value(parameter(name, ParameterKind::Bool)) != 0; }
int Animator::getInt(Name name) const { return static_cast<int>(value(parameter(name, ParameterKind::Int))); }
float Animator::getFloat(Name name) const { return value(parameter(name, ParameterKind::Float)); }
bool Animator::hasParameter(Name name) const { return graph_ && graph_->parameterCalled(name) >= 0; }

Name Animator::state() const { return graph_ ? graph_->states[state_].name : Name(); }

void Animator::setSpeed(float speed) {
  speed_ = speed;
  wake();
}

// Playing. Tracks, events and listeners all run game code, which may switch the object off: hence the tests of clip_.

void Animator::wake() {
  // awake_ is exchanged last, so it turns true just when the animator joins the list, and one that
  // is already there is not added twice.
  if (graph_ && isRunning() && !std::exchange(awake_, true)) service<Animators>().wake(*this);
}

bool Animator::update(float seconds) {
  if (!clip_) {
    begin();
  } else {
    if (undecided_) followPose();
    if (clip_) advance(seconds * std::max(speed_, 0.f));
    // Cleared before the choice, so that enter() can raise it again and have the new state's
    // transitions tried in the next frame. Events sent by advance() may have set parameters, hence
    // the second followPose().
    if (clip_ && isRunning() && std::exchange(undecided_, false)) {
      followPose();
      const int byRules = nextByRules();
      if (const int next = byRules != kNone ? byRules : nextByState(); next != kNone) {
        tellListeners(&AnimatorListener::onStateExit, state());
        if (clip_) enter(next);
      }
    }
  }
  if (!clip_ || undecided_) return true;
  // A finished clip needs no more frames if it does not loop, or if it loops but has nothing in it
  // that changes.
  return speed_ > 0 && !farFromView_ && !(done_ && (clip_->isStill || !clip_->loops));
}

void Animator::begin() {
  standingRule_ = startingRule_ = kNone;
  done_ = false;
  const int byRules = nextByRules();
  enter(byRules == kNone ? 0 : byRules);
  if (!clip_ || !graph_->randomStart) return;
  // Not the visual stream: tracks move objects, and those must stand in the same place in every run.
  time_ = Random(serial()).real(0, clip_->length);
  // Otherwise advance() would count from -1 and send the events that lie before the random start.
  justEntered_ = false;
  show();
}

void Animator::advance(float seconds) {
  if (seconds == 0 || (done_ && !clip_->loops)) return show();
  const float length = clip_->length;
  // The start of a span is excluded, so -1 is what lets an event at time 0 into the first step.
  const float from = std::exchange(justEntered_, false) ? -1 : time_;
  const float to = time_ + seconds;
  const bool ends = to >= length - kTimeRounding;
  const bool wraps = ends && clip_->loops;
  // A 0.5 s loop at 0.4 s that moves on by 0.2 s lands at 0.1 s: events after 0.4 up to 0.5 are
  // sent, then those from 0 to 0.1. The max avoids a negative time when the step ends within
  // rounding short of the length.
  time_ = wraps ? std::fmod(std::max(to - length, 0.f), length) : ends ? length : to;
  if (ends && !std::exchange(done_, true)) undecided_ = true;

  sendEvents(from, ends ? length : to);
  if (wraps) sendEvents(-1, time_);
  show();
}

void Animator::sendEvents(float from, float to) {
  if (!clip_ || clip_->events.empty()) return;
  const auto keptAlive = graph_;
  const Clip* clip = clip_;
  for (const animation::ClipEvent& event : clip->events) {
    // Both ends shift by the same rounding, so two spans that meet neither miss nor repeat an
    // event on their border.
    if (event.time > from + kTimeRounding && event.time <= to + kTimeRounding) {
      object().send(event.message, event.argument);
    }
    if (clip_ != clip) return;
  }
}

void Animator::show() {
  const Clip* clip = clip_;
  for (std::size_t i = 0; clip && clip_ == clip && isRunning() && i < clip->tracks.size(); ++i) {
    const animation::Track& track = clip->tracks[i];
    channels_[track.channel].show(track.valueAt(time_), *graph_);
  }
}

const Clip& Animator::clipOf(int index) const {
  const animation::State& state = graph_->states[index];
  Vec2 point{0, 0};
  for (int axis = 0; const int parameter : state.poseBy) point[axis++] = values_[parameter];
  // The nearest pose wins, and the first listed on a tie. For poses at (1, 0) and (0, 1), the
  // point (0.8, 0.2) is about 0.28 and 1.13 away, so the first is taken. There must be at least
  // one pose and at most two parameters in poseBy.
  return std::ranges::min_element(state.poses, {}, [&](const auto& pose) { return distance(pose.at, point); })->clip;
}

void Animator::followPose() {
  const Clip& pose = clipOf(state_);
  if (&pose == clip_) return;
  // Keeps the phase: 0.3 s of a 0.6 s clip becomes 0.4 s of a 0.8 s one. The state is not entered
  // anew, so done_ stays and listeners hear nothing.
  time_ *= pose.length / clip_->length;
  switchClip(pose, false);
  show();
}

void Animator::switchClip(const Clip& next, bool keepValues) {
  const Clip* last = std::exchange(clip_, &next);
  if (!last) return;
  // A channel that the next clip drives too stays held, so its rest value is not read from
  // something the last clip has already moved. With keepValues it is forgotten instead, and the
  // next show() takes what it finds as the new rest value.
  for (const animation::Track& track : last->tracks) {
    if (keepValues) {
      channels_[track.channel].forget();
    } else if (std::ranges::count(next.tracks, track.channel, &animation::Track::channel) == 0) {
      channels_[track.channel].release();
    }
  }
}

// Transitions

bool Animator::holds(const animation::Condition& condition) const {
  const auto passes = [&](const Comparison& test) {
    return compare(test.parameter == Comparison::kDone ? static_cast<float>(done_) : values_[test.parameter], test);
  };
  // Alternatives are joined by "or", the tests within one by "and". A condition without
  // alternatives does not hold; an empty alternative does.
  return std::ranges::any_of(condition.alternatives, [&](const auto& all) { return std::ranges::all_of(all, passes); });
}

bool Animator::useTriggers(const animation::Condition& condition) {
  bool used = false;
  for (const auto& alternative : condition.alternatives) {
    for (const Comparison& test : alternative) {
      if (test.parameter == Comparison::kDone || graph_->parameters[test.parameter].kind != ParameterKind::Trigger)
        continue;
      used |= std::exchange(values_[test.parameter], 0.f) != 0;
    }
  }
  return used;
}

int Animator::winningRule() const {
  const auto& rules = graph_->rules;
  const auto found = std::ranges::find_if(rules, [&](const auto& rule) { return holds(rule.condition); });
  return found == rules.end() ? kNone : static_cast<int>(found - rules.begin());
}

int Animator::nextByRules() {
  const int winner = winningRule();
  if (winner == kNone) return standingRule_ = kNone;
  const bool finishing = clip_ && graph_->states[state_].returnsToRules && startingRule_ != kNone;
  // Among the rules, such a state gives way just to the one that led to it or to an earlier one:
  // started by rule 1, it yields to rule 0 but not to rule 2.
  if (finishing && winner > startingRule_) return kNone;

  const animation::Transition& rule = graph_->rules[winner];
  // A spent trigger is news even if its target is already playing, which then restarts. Without a
  // trigger, a rule acts just when it becomes the winner. If rule 1 stands and rule 0 wins by a
  // trigger, standingRule_ becomes 1 again, so rule 1 winning in the next frame leads nowhere.
  if (useTriggers(rule.condition)) {
    // Whatever stands behind the trigger is no news, and must not cut its state short.
    standingRule_ = winningRule();
  } else if (std::exchange(standingRule_, winner) == winner || (clip_ && rule.target == state_)) {
    return kNone;
  }
  startingRule_ = winner;
  return rule.target;
}

int Animator::nextByState() {
  for (const animation::Transition& exit : graph_->states[state_].exits) {
    if (!holds(exit.condition)) continue;
    useTriggers(exit.condition);
    if (exit.target != animation::Transition::kToRules) return exit.target;
    // On the way back to the rules the present winner is taken whether it is news or not, and
    // state 0 if no rule holds.
    standingRule_ = startingRule_ = winningRule();
    if (startingRule_ == kNone) return 0;
    const animation::Transition& rule = graph_->rules[startingRule_];
    if (useTriggers(rule.condition)) standingRule_ = winningRule();
    return rule.target;
  }
  return kNone;
}

void Animator::enter(int next) {
  const bool keepValues = graph_->states[state_].keepsValues;
  state_ = next;
  time_ = 0;
  done_ = false;
  justEntered_ = undecided_ = true;
  switchClip(clipOf(next), keepValues);
  show();
  if (clip_) tellListeners(&AnimatorListener::onStateEnter, state());
}

void Animator::tellListeners(void (AnimatorListener::*call)(Name), Name state) {
  const std::vector<Component*>& components = object().components();
  for (std::size_t i = 0; i < components.size(); ++i) {  // A listener may add one.
    Component& component = *components[i];
    if (auto* listener = dynamic_cast<AnimatorListener*>(&component)) {
      guarded(component, [&] { (listener->*call)(state); });
    }
  }
}

}  // namespace kordo
