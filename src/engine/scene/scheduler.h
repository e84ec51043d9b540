#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace kordo {

/// A started routine or a delayed call.
struct Task {
  Component* owner = nullptr;  // Null once the task has ended.
  Wait::Kind waitsFor = Wait::Kind::GameTime;
  double due = 0;
  std::int64_t earliestFrame = 0;
  TaskId id = TaskId::None;
  OnSwitchOff onSwitchOff = OnSwitchOff::Cancel;

  std::optional<Routine> routine;
  std::function<bool()> condition;

  std::function<void()> call;
  MethodKey method;
  Seconds period{};
};

/// Runs delayed calls and routines. An ended task is only freed between passes, so a step may end its own task.
class Scheduler {
public:
  TaskId start(Component& owner, Routine routine);
  TaskId schedule(Component& owner, MethodKey method, std::function<void()> call, Seconds delay, Seconds period,
                  OnSwitchOff onSwitchOff);

  template <class Matches>
  static void cancel(Component& owner, Matches matches) {
    std::erase_if(owner.tasks_, [&](Task* task) {
      if (!matches(*task)) return false;
      task->owner = nullptr;
      return true;
    });
  }

  void runAfterPhysicsStep();
  void runAfterFrame();
  void freeEnded();

private:
  Task& add(Component& owner);
  void run(Task& task);
  static void advance(Task& task);
  static void end(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
  std::uint64_t lastId_ = 0;
};

}  // namespace kordo
