/*
 * Tracks whether a component is running and hands its timed work to the current world's scheduler.
 * Switching it on or off goes through updateRunning, which compares the switches with the last
 * known state and calls a hook only when they differ. No onEnable comes before createOnce has
 * marked the component as created. Routines and delayed calls wait in one shared task list, from
 * which the stop, cancel and pending methods pick by id, method or kind.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace kordo {

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateRunning();
}

void Component::remove() { World::current().removeLater(*this); }

void Component::createOnce() {
  // On an inactive object this leaves created_ false, so a later call can still do the work.
  if (created_ || !object_.isActive()) return;
  // Set before the hook, so a nested call cannot run onCreate twice. An onCreate that fails is
  // logged and not tried again.
  created_ = true;
  guarded(*this, [this] { onCreate(); });
}

void Component::updateRunning() {
  const bool shouldRun = created_ && enabled_ && object_.isActive();
  if (shouldRun == running_) return;
  // Must change before the hook runs. If onEnable calls setEnabled(false), the nested call finds
  // running_ true and runs onDisable; with the old value it would see no change and return.
  running_ = shouldRun;
  if (shouldRun) World::current().componentStarted(*this);
  guarded(*this, [&] { shouldRun ? onEnable() : onDisable(); });
}

TaskId Component::start(Routine routine) { return World::current().scheduler().start(*this, std::move(routine)); }

TaskId Component::schedule(MethodKey key, std::function<void()> call, Seconds delay, Seconds period,
                           OnSwitchOff onSwitchOff) {
  return World::current().scheduler().schedule(*this, key, std::move(call), delay, period, onSwitchOff);
}

void Component::stop(TaskId task) {
  Scheduler::cancel(*this, [&](const Task& each) { return each.id == task; });
}

void Component::stopRoutines() {
  Scheduler::cancel(*this, [](const Task& task) { return task.routine.has_value(); });
}

void Component::cancelCall(MethodKey method) {
  Scheduler::cancel(*this, [&](const Task& task) { return task.method == method; });
}

// Takes exactly the tasks that stopRoutines leaves.
void Component::cancelCalls() {
  Scheduler::cancel(*this, [](const Task& task) { return !task.routine; });
}

bool Component::isPending(TaskId task) const {
  return std::ranges::any_of(tasks_, [&](const Task* each) { return each->id == task; });
}

bool Component::isPending(MethodKey method) const {
  return std::ranges::any_of(tasks_, [&](const Task* task) { return task->method == method; });
}

bool Component::hasPendingCalls() const {
  return std::ranges::any_of(tasks_, [](const Task* task) { return !task->routine; });
}

void logFailedCall(const Component& component, const std::exception& failure) {
  logError("scene \"{}\", object \"{}\", {}: {}", sceneName(), component.object().path(), component.type().name(),
           failure.what());
}

}  // namespace kordo
