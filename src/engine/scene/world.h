#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/service.h"

namespace kordo {

/// The active objects by name or by tag, oldest first.
class ObjectIndex {
public:
  void add(Name key, SceneObject& object);
  void remove(Name key, const SceneObject& object);
  ObjectRef first(Name key) const;
  List<ObjectRef> all(Name key) const;

private:
  std::unordered_map<Name, std::map<std::uint64_t, SceneObject*>> objects_;
};

struct Clock {
  std::int64_t frame = 0;
  double game = 0;  // Seconds, as are the next two.
  double real = 0;
  double sceneLoadedAt = 0;
  Seconds frameTime = kFrame;
  float scale = 1;
};

/// One run of the game: its objects, clock and services. There is one at a time, and the functions of scene.h and
/// service.h act on it. Making one resets the shared state and seeds the random streams.
class World {
public:
  struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize{1280, 720};
  };

  explicit World(Settings settings);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  static World& current() { return *current_; }

  /// Simulates one frame.
  void step();
  /// Replaces the scene at once. Only between frames: components use `loadScene`.
  void openScene(Name name);
  /// The scene in which the game starts.
  Name firstScene() const;
  /// Adds objects to the running scene, written as in a scene file, and returns the roots among them.
  List<ObjectRef> addObjects(const Data& objects);
  /// Starts an empty scene of that name, for `addObjects` to fill.
  void openEmptyScene(Name name);

  /// Every scene loaded so far, in order, with what loading it took of the wall clock.
  struct SceneLoad {
    Name scene;
    Seconds took;
  };
  const std::vector<SceneLoad>& sceneLoads() const { return sceneLoads_; }
  int objectCount() const { return objectCount_; }
  /// Of objects, transforms, shared state, services and the game's random stream.
  std::uint64_t stateHash() const;
  bool wantsToQuit() const { return wantsToQuit_; }
  void setScreenSize(Vec2 pixels) { settings_.screenSize = pixels; }

  const Settings& settings() const { return settings_; }
  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  const std::vector<SceneObject*>& roots() const { return roots_; }
  const ObjectIndex& byName() const { return byName_; }
  const ObjectIndex& byTag() const { return byTag_; }
  Name sceneName() const { return sceneName_; }
  Event<>& sceneLoaded() { return sceneLoaded_; }

  void requestScene(Name name, int framesFromNow);
  void requestQuit() { wantsToQuit_ = true; }
  void destroyLater(SceneObject& object, Seconds delay);
  void removeLater(Component& component) { removals_.push_back(component); }

private:
  friend class Component;
  friend class SceneObject;
  friend class ServiceSlot;

  /// The components that get one per-frame call, in the order in which they were made.
  struct HookList {
    Hook hook;
    void (Component::*call)();
    std::vector<Ref<Component>> members{};
    std::vector<Ref<Component>> joining{};
  };
  struct Destruction {
    Ref<SceneObject> object;
    double due;
  };

  void componentStarted(Component& component);
  void joinHookLists(Component& component);
  void runFirstFrames();
  void runHook(HookList& list);
  void runStage(Stage stage);
  template <class Call>
  void forEachService(Call call);
  void runDestructions();
  void destroyNow(const std::vector<Ref<SceneObject>>& objects);
  void removeNow(Component& component);
  void closeScene(bool evenKeptObjects);
  void refuseScene(Name name);

  static inline World* current_ = nullptr;

  Settings settings_;
  Clock clock_;
  Scheduler scheduler_;
  std::vector<SceneObject*> roots_;
  ObjectIndex byName_;
  ObjectIndex byTag_;
  std::uint64_t nextSerial_ = 1;
  int objectCount_ = 0;

  std::vector<Ref<Component>> awaitingFirstFrame_;
  HookList physicsStep_{Hook::PhysicsStep, &Component::onPhysicsStep};
  HookList frame_{Hook::Frame, &Component::onFrame};
  HookList lateFrame_{Hook::LateFrame, &Component::onLateFrame};
  std::vector<Destruction> destructions_;
  std::vector<Ref<Component>> removals_;

  std::vector<Service*> serviceSlots_;
  std::vector<std::unique_ptr<Service>> services_;  // Oldest first.

  Name sceneName_;
  Name requestedScene_;
  std::int64_t requestedSceneFrame_ = 0;
  std::vector<SceneLoad> sceneLoads_;
  Event<> sceneLoaded_;
  bool wantsToQuit_ = false;
};

}  // namespace kordo
