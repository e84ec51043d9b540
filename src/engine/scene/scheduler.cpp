/*
 * Runs delayed calls and routines as tasks held in one list, with one pass for routines that wait
 * for a physics step and another for the rest. An ended or cancelled task only loses its owner; it
 * stays in the list, skipped, until freeEnded. That keeps references to tasks valid throughout a
 * pass, even while the calls start or cancel others.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace kordo {
namespace {

constexpr double kRounding = 1e-4;  // Seconds. Six frames must make 0.1 s.

bool mayBeDue(const Task& task, const Clock& clock) {
  if (!task.owner || clock.frame < task.earliestFrame) return false;
  switch (task.waitsFor) {
    case Wait::Kind::GameTime: return clock.game + kRounding >= task.due;
    case Wait::Kind::RealTime: return clock.real + kRounding >= task.due;
    case Wait::Kind::Condition: return true;
    case Wait::Kind::PhysicsStep: break;
  }
  return false;
}

}  // namespace

Task& Scheduler::add(Component& owner) {
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.owner = &owner;
  task.id = TaskId{++lastId_};
  owner.tasks_.push_back(&task);
  return task;
}

// The first step runs here and now, so the task may already have ended when its id comes back.
TaskId Scheduler::start(Component& owner, Routine routine) {
  Task& task = add(owner);
  task.routine = std::move(routine);
  advance(task);
  return task.id;
}

TaskId Scheduler::schedule(Component& owner, MethodKey method, std::function<void()> call, Seconds delay,
                           Seconds period, OnSwitchOff onSwitchOff) {
  Task& task = add(owner);
  task.call = std::move(call);
  task.method = method;
  task.due = World::current().clock().game + delay.count();
  task.period = period;
  task.onSwitchOff = onSwitchOff;
  return task.id;
}

void Scheduler::runAfterPhysicsStep() {
  const std::int64_t frame = frameCount();
  // The count is fixed beforehand, so tasks started meanwhile wait for a later pass. Growth of the
  // vector moves the pointers, not the tasks.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.waitsFor == Wait::Kind::PhysicsStep && frame >= task.earliestFrame) run(task);
  }
}

void Scheduler::runAfterFrame() {
  const Clock& clock = World::current().clock();
  std::vector<Task*> due;
  for (const auto& task : tasks_) {
    if (mayBeDue(*task, clock)) due.push_back(task.get());
  }
  // Game-time tasks sort by when they fell due; real-time waits and conditions count as due now,
  // and ties keep their order of starting.
  const auto dueAt = [&](const Task* task) { return task->waitsFor == Wait::Kind::GameTime ? task->due : clock.game; };
  std::ranges::stable_sort(due, {}, dueAt);
  for (Task* task : due) run(*task);
}

void Scheduler::run(Task& task) {
  if (!task.owner) return;
  // Begun after its object was switched off, so that the switch-off did not catch it.
  if (task.onSwitchOff == OnSwitchOff::Cancel && !task.owner->object().isActive()) return end(task);
  if (task.routine) return advance(task);

  // Taken now because end clears task.owner.
  const Component& owner = *task.owner;
  if (task.period > 0s) {
    // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with a
    // period of 0.5 and run at 1.2, it is next due at 1.5.
    task.due += task.period.count();
  } else {
    end(task);  // It is no longer pending while it runs.
  }
  guarded(owner, task.call);
}

void Scheduler::advance(Task& task) {
  const Wait* next = nullptr;
  bool stillWaiting = false;
  guarded(*task.owner, [&] {
    stillWaiting = task.condition && !task.condition();
    if (!stillWaiting) next = task.routine->resume();
  });
  if (stillWaiting) return;
  if (!next) return end(task);

  const Clock& clock = World::current().clock();
  task.waitsFor = next->kind;
  task.condition = next->condition;
  task.due = (next->kind == Wait::Kind::RealTime ? clock.real : clock.game) + next->time.count();
  task.earliestFrame = clock.frame + 1;
}

void Scheduler::end(Task& task) {
  if (task.owner) cancel(*task.owner, [&](const Task& each) { return &each == &task; });
}

void Scheduler::freeEnded() {
  std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

}  // namespace kordo
