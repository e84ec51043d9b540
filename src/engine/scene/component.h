#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/shared_state.h"
#include "engine/scene/component_type.h"
#include "engine/scene/object_ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace kordo {

class Animator;
class Collider;
class SpriteRenderer;
struct Task;

/// A behaviour on a scene object. A subclass lists its editor fields and messages in
/// `static void describe(Type<Self>&)`, overrides the calls it needs, and is registered with KORDO_COMPONENT.
class Component : public Linkable {
public:
  static void describe(Type<Component>&) {}

  ObjectRef object() const { return object_; }
  const ComponentType& type() const { return *type_; }
  /// What tells it from another of its class on the same object: `AudioSource#cry` has the label "cry".
  Name label() const { return label_; }
  /// Rises with every component made: a stable order.
  std::uint64_t serial() const { return serial_; }

  /// A switched-off component gets no per-frame calls. Messages, contacts, delayed calls and routines go on.
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an active object.
  bool isRunning() const { return running_; }
  /// Takes the component off its object at the end of the frame.
  void remove();

  /// Once, when the object is first active, even if the component is switched off. Every link is set by then.
  virtual void onCreate() {}
  /// Each time it starts running.
  virtual void onEnable() {}
  /// Once, before its first per-frame call.
  virtual void onFirstFrame() {}
  /// Before each frame's contacts; not while time stands still.
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  /// After routines and animation.
  virtual void onLateFrame() {}
  /// Each time it stops running.
  virtual void onDisable() {}
  /// Each time its object stops being active, even if the component is switched off.
  virtual void onDeactivate() {}
  virtual void onDestroy() {}

  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collider& /*other*/) {}
  virtual void onCollisionStay(Collider& /*other*/) {}
  virtual void onCollisionExit(Collider& /*other*/) {}

  /// The object's place in the world has changed since it was last read. Only take note here: change nothing.
  virtual void onTransformChanged() {}
  virtual void onLayerChanged() {}

  /// Runs a routine up to its first wait, now. It ends with the object's switch-off or the component's destruction.
  TaskId start(Routine routine);
  void stop(TaskId task);
  bool isPending(TaskId task) const;
  void stopRoutines();

  /// Calls a method (`&Gate::Open`) or a function later, in game time. Calls stack. A routine is started.
  template <class Call>
  TaskId callLater(Seconds delay, Call call, OnSwitchOff onSwitchOff = OnSwitchOff::Cancel) {
    return schedule(keyOf(call), bound(call), delay, 0s, onSwitchOff);
  }
  /// As `callLater`, unless a call of that method is already waiting.
  template <class Method>
  void callLaterUnlessPending(Seconds delay, Method method) {
    if (!isPending(method)) callLater(delay, method);
  }
  template <class Call>
  TaskId callRepeating(Seconds delay, Seconds period, Call call) {
    return schedule(keyOf(call), bound(call), delay, period, OnSwitchOff::Cancel);
  }
  bool isPending(MethodKey method) const;
  bool hasPendingCalls() const;
  void cancelCall(MethodKey method);
  void cancelCalls();

protected:
  Vec2 position() const { return object_.position(); }
  template <class T>
  T& get() const {
    return object_.get<T>();
  }
  template <class T = Animator>
  T& animator() const {
    return get<T>();
  }
  template <class T = SpriteRenderer>
  T& sprite() const {
    return get<T>();
  }

private:
  friend class SceneObject;
  friend class Scheduler;
  friend class World;

  template <class Call>
  static MethodKey keyOf(const Call& call) {
    if constexpr (std::is_member_function_pointer_v<Call>) return call;
    return {};
  }
  template <class Result, class Owner>
  std::function<void()> bound(Result (Owner::*method)()) {
    return bound([this, method] { return (static_cast<Owner*>(this)->*method)(); });
  }
  template <std::invocable Function>
  std::function<void()> bound(Function function) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function>, Routine>) {
      return [this, function] { start(function()); };
    } else {
      return function;
    }
  }
  TaskId schedule(MethodKey key, std::function<void()> call, Seconds delay, Seconds period, OnSwitchOff onSwitchOff);

  void createOnce();
  /// Calls onEnable or onDisable if the switches now say otherwise.
  void updateRunning();

  ObjectRef object_;
  const ComponentType* type_ = nullptr;
  Name label_;
  std::uint64_t serial_ = 0;
  std::vector<Task*> tasks_;
  unsigned listedHooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool hadFirstFrame_ = false;
};

void logFailedCall(const Component& component, const std::exception& failure);

/// Runs one call into a component. If the call fails, that is logged with scene, object and component, and no more.
template <class Call>
void guarded(const Component& component, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    logFailedCall(component, failure);
  }
}

}  // namespace kordo

/// Makes a component known to the data files, under its class name.
#define KORDO_COMPONENT(Class) \
  static const bool kRegistered##Class = ::kordo::ComponentType::registerClass<Class>(#Class)
