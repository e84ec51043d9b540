#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kordo {

namespace animation {
struct Clip;
struct Condition;
struct Graph;
class BoundChannel;
enum class ParameterKind;
}  // namespace animation

/// States, clips and parameters, from a file of data/animators/ or written in place. See docs/animators.md.
struct AnimatorData {
  std::shared_ptr<const animation::Graph> graph;
};

void decode(const Data& data, Loader& loader, AnimatorData& out);

/// For a component that wants to hear of the states of the animator on its own object.
class AnimatorListener {
public:
  virtual ~AnimatorListener() = default;

  virtual void onStateEnter(Name /*state*/) {}
  virtual void onStateExit(Name /*state*/) {}
};

/// Plays clips on its object and the object's children, and goes from state to state as code sets its parameters.
class Animator : public Component {
public:
  static void describe(Type<Animator>& type);
  Animator();
  ~Animator() override;

  void setBool(Name name, bool value);
  void setInt(Name name, int value);
  void setFloat(Name name, float value);
  void setTrigger(Name name);
  void resetTrigger(Name name);
  bool getBool(Name name) const;
  int getInt(Name name) const;
  float getFloat(Name name) const;
  bool hasParameter(Name name) const;

  Name state() const;
  bool isInState(Name name) const { return state() == name; }

  float speed() const { return speed_; }
  /// 1 is the clips' own pace; 0 or less holds them still.
  void setSpeed(float speed);
  /// Goes on where it is with the clips of `other`, which must have the same states and parameters.
  void overrideClips(const AnimatorData& other);

  void onEnable() override;
  void onDeactivate() override;

private:
  friend class Animators;
  static constexpr int kNone = -1;

  void load(const Data& data, Loader& loader);
  void use(std::shared_ptr<const animation::Graph> graph);
  void resetParameters();
  int parameter(Name name, animation::ParameterKind kind) const;
  void set(int parameter, float value);
  float value(int parameter) const;

  void wake();
  /// One frame's work. Returns whether there will be any in the next.
  bool update(float seconds);
  void begin();
  void advance(float seconds);
  void sendEvents(float from, float to);
  void followPose();
  void show();
  void switchClip(const animation::Clip& next, bool keepValues);
  const animation::Clip& clipOf(int state) const;

  bool holds(const animation::Condition& condition) const;
  bool useTriggers(const animation::Condition& condition);
  int winningRule() const;
  int nextByRules();
  int nextByState();
  void enter(int state);
  void tellListeners(void (AnimatorListener::*call)(Name), Name state);

  std::shared_ptr<const animation::Graph> graph_;
  std::vector<animation::BoundChannel> channels_;
  std::vector<float> values_;
  const animation::Clip* clip_ = nullptr;  // Null until the first frame after a switch-on.
  int state_ = 0;
  int standingRule_ = kNone;  // The last winner that was no trigger.
  int startingRule_ = kNone;  // The rule that led here.
  float time_ = 0;            // Seconds into the clip.
  float speed_ = 1;
  bool justEntered_ = false;
  bool done_ = false;
  bool undecided_ = true;  // Something that transitions depend on has changed.
  bool awake_ = false;
  bool watched_ = false;
  bool farFromView_ = false;
};

}  // namespace kordo
