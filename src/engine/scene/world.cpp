/*
 * Runs the game frame by frame and carries out what components ask for along the way. A started
 * component waits for its first-frame call, then joins the lists of the per-frame hooks it
 * overrides, and is dropped from them once it stops. Destructions, removals and scene changes
 * asked for during the hooks are queued and take effect at the end of `step`, so that nothing is
 * freed while a list is being run. `openScene` reads and checks the data before it closes the old
 * scene.
 */
#include "engine/scene/world.h"

#include "engine/scene/data_check.h"
#include "engine/scene/instantiation.h"

namespace kordo {
namespace {

// `clock_.game` is a sum of many rounded steps and can end a hair short of a due time, which
// without this slack would put a destruction off by a frame.
constexpr double kRounding = 1e-4;  // Seconds.

void hashObject(const SceneObject& object, StateHash& hash) {
  hash.add(object.name());
  hash.add(object.tag());
  hash.add(object.layer());
  hash.add(object.isActive());
  for (const Component* component : object.components()) hash.add(component->isEnabled());
  for (SceneObject* child : object.children()) hashObject(*child, hash);
  // Local values, because reading the world transform would clear its "moved" mark.
  const ObjectRef link(const_cast<SceneObject*>(&object));
  hash.add(link.localPosition());
  hash.add(link.localRotation());
  hash.add(link.localScale());
}

}  // namespace

void ObjectIndex::add(Name key, SceneObject& object) {
  if (key != kUntagged) objects_[key].emplace(object.serial(), &object);
}

void ObjectIndex::remove(Name key, const SceneObject& object) {
  if (key != kUntagged) objects_[key].erase(object.serial());
}

// A key whose last object has left keeps its empty map, so both cases are checked. The inner map
// is sorted by serial: with 7, 3 and 12 under one key, this gives 3.
ObjectRef ObjectIndex::first(Name key) const {
  const auto found = objects_.find(key);
  return found == objects_.end() || found->second.empty() ? nullptr : found->second.begin()->second;
}

List<ObjectRef> ObjectIndex::all(Name key) const {
  List<ObjectRef> objects;
  if (const auto found = objects_.find(key); found != objects_.end()) {
    for (const auto& [serial, object] : found->second) objects.push_back(object);
  }
  return objects;
}

World::World(Settings settings) : settings_(std::move(settings)) {
  // Throwing before `current_` is set leaves the running world in place, since the destructor of a
  // world that failed to be made is not run.
  if (current_) throw std::logic_error("There is a world already.");
  current_ = this;
  resetSharedState();
  seedRandom(settings_.seed);
}

World::~World() {
  while (!roots_.empty()) closeScene(true);
  scheduler_.freeEnded();
  while (!services_.empty()) {  // Youngest first: a service may lean on those that it asked for.
    const std::unique_ptr<Service> last = std::move(services_.back());
    services_.pop_back();
    std::ranges::replace(serviceSlots_, last.get(), static_cast<Service*>(nullptr));
  }
  current_ = nullptr;
}

// Goes by index because a call may add a service, which can move the list's storage; one added
// meanwhile gets the call too. A service that throws is logged, and the rest still get theirs.
template <class Call>
void World::forEachService(Call call) {
  for (std::size_t i = 0; i < services_.size(); ++i) {
    try {
      call(*services_[i]);
    } catch (const std::exception& failure) {
      logError("scene \"{}\": {}", sceneName_, failure.what());
    }
  }
}

void World::runStage(Stage stage) {
  forEachService([stage](Service& each) { each.onStage(stage); });
}

void World::step() {
  ++clock_.frame;
  clock_.frameTime = kFrame * clock_.scale;
  clock_.real = static_cast<double>(clock_.frame) / kFramesPerSecond;
  clock_.game += static_cast<double>(clock_.scale) / kFramesPerSecond;

  runStage(Stage::Input);
  runFirstFrames();
  if (clock_.frameTime > 0s) {
    runHook(physicsStep_);
    // Repeated before each round of hooks, so that a component started by the physics step gets
    // its first-frame call before its first `onFrame`, within the same step.
    runFirstFrames();
    runStage(Stage::Physics);
    scheduler_.runAfterPhysicsStep();
  }
  runStage(Stage::Interface);
  runFirstFrames();
  runHook(frame_);
  scheduler_.runAfterFrame();
  runStage(Stage::Animation);
  runFirstFrames();
  runHook(lateFrame_);

  runDestructions();
  // Each way through `openScene` reaches `openEmptyScene`, which clears the request; otherwise it
  // would be tried again in every step.
  if (!requestedScene_.empty() && clock_.frame >= requestedSceneFrame_) openScene(requestedScene_);
  scheduler_.freeEnded();
  runStage(Stage::FrameEnd);
}

void World::componentStarted(Component& component) {
  if (component.hadFirstFrame_) {
    joinHookLists(component);
  } else {
    awaitingFirstFrame_.push_back(component);
  }
}

void World::joinHookLists(Component& component) {
  for (HookList* list : {&physicsStep_, &frame_, &lateFrame_}) {
    const auto bit = static_cast<unsigned>(list->hook);
    // The bit says that this list already holds the component. Without it, one that stopped and
    // started again between two runs of the hook would be listed and called twice.
    if (!component.type().overrides(list->hook) || (component.listedHooks_ & bit)) continue;
    component.listedHooks_ |= bit;
    list->joining.push_back(component);
  }
}

void World::runFirstFrames() {
  // By index, since `onFirstFrame` may start more components; these are appended and served in the
  // same pass.
  for (std::size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component* component = awaitingFirstFrame_[i].get();
    // One that is not running is dropped, and queued again when it next starts. The last check
    // covers one queued twice by stopping and starting before its first frame.
    if (!component || !component->running_ || component->hadFirstFrame_) continue;
    component->hadFirstFrame_ = true;
    joinHookLists(*component);
    guarded(*component, [&] { component->onFirstFrame(); });
  }
  awaitingFirstFrame_.clear();
}

void World::runHook(HookList& list) {
  const auto hasLeft = [&](const Ref<Component>& member) {
    if (member && !member->running_) member->listedHooks_ &= ~static_cast<unsigned>(list.hook);
    return !member || !member->running_;
  };
  // Leavers go first, because the search below reads serials through the Refs, which must not be
  // empty.
  std::erase_if(list.members, hasLeft);
  std::erase_if(list.joining, hasLeft);
  for (const Ref<Component>& newcomer : list.joining) {
    const auto serialOf = [](const Ref<Component>& member) { return member->serial(); };
    // Newcomers are placed by age, not by when they joined: serial 4 goes between 2 and 5. They
    // wait in `joining` until now because adding to `members` during the loop below would
    // invalidate its iterators.
    list.members.insert(std::ranges::upper_bound(list.members, newcomer->serial(), {}, serialOf), newcomer);
  }
  list.joining.clear();

  for (const Ref<Component>& member : list.members) {
    Component& component = *member;
    if (component.running_) guarded(component, [&] { (component.*list.call)(); });
  }
}

void World::destroyLater(SceneObject& object, Seconds delay) {
  destructions_.push_back({object, clock_.game + delay.count()});
}

void World::runDestructions() {
  while (true) {  // What is destroyed may destroy more.
    std::vector<Ref<SceneObject>> due;
    std::erase_if(destructions_, [&](const Destruction& each) {
      // A delay of 0 asked for at 5.0 is due at 5.0, so the object goes at the end of that same
      // step. Entries whose object is already gone are dropped too.
      const bool isDue = each.due <= clock_.game + kRounding;
      if (isDue) due.push_back(each.object);
      return isDue || !each.object;
    });
    if (due.empty() && removals_.empty()) return;
    for (const Ref<Component>& component : std::exchange(removals_, {})) {
      if (component) removeNow(*component);
    }
    destroyNow(due);
  }
}

void World::removeNow(Component& component) {
  component.setEnabled(false);
  if (component.created_) guarded(component, [&] { component.onDestroy(); });
  component.object().node().deleteComponent(component);
}

void World::destroyNow(const std::vector<Ref<SceneObject>>& objects) {
  // All of them hear of it before any is freed, so that their links to each other hold to the last.
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    object->dying_ = true;
    object->updateActivity();
  }
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->callOnDestroy();
  }
  for (auto each = objects.rbegin(); each != objects.rend(); ++each) {
    // An object listed twice, or freed along with another, has an empty Ref by now.
    if (SceneObject* object = each->get()) {
      object->detach();
      delete object;
    }
  }
}

void World::closeScene(bool evenKeptObjects) {
  std::vector<Ref<SceneObject>> leaving;
  for (SceneObject* root : roots_) {
    if (evenKeptObjects || !root->kept_) leaving.push_back(root);
  }
  destroyNow(leaving);
}

void World::requestScene(Name name, int framesFromNow) {
  if (!sceneExists(name)) throw FailedCall(fmt::format("there is no scene \"{}\"", name));
  const std::int64_t frame = clock_.frame + framesFromNow;
  // The earliest frame and the latest name win: at frame 100, asking for A in 30 frames and then B
  // in 60 opens B at frame 130.
  requestedSceneFrame_ = requestedScene_.empty() ? frame : std::min(frame, requestedSceneFrame_);
  requestedScene_ = name;
}

void World::openEmptyScene(Name name) {
  closeScene(false);
  closeScene(false);  // Whatever the dying left behind.
  requestedScene_ = {};
  sceneName_ = name;
  clock_.sceneLoadedAt = clock_.game;
  forEachService([](Service& each) { each.onSceneUnloaded(); });
}

void World::openScene(Name name) {
  const auto began = std::chrono::steady_clock::now();
  logInfo("Loading the scene \"{}\"", name);
  const int faults = dataFaultsMet();
  const std::vector<Blueprint>* blueprints = nullptr;
  reportingProblems([&] { blueprints = &service<BlueprintLibrary>().scene(name); });
  const bool sound = blueprints && dataFaultsMet() == faults;
  if (sound) {
    openEmptyScene(name);
    reportingProblems([&] { Instantiation::addToScene(*blueprints); });
  }
  // Building the objects can meet faults of its own; the partly filled scene is then closed again
  // on the way through `refuseScene`.
  if (!sound || dataFaultsMet() != faults) return refuseScene(name);
  forEachService([](Service& each) { each.onSceneLoaded(); });
  sceneLoaded_();
  sceneLoads_.push_back({name, std::chrono::steady_clock::now() - began});
}

// A scene whose data is faulty would be played with parts missing, and fail on them frame after frame. The game says
// so once and starts again from its first scene, as after a crash; it gives up if that one is faulty too.
void World::refuseScene(Name name) {
  logError("The scene \"{}\" is not played, because of the faults in its data above", name);
  const Name first = firstScene();
  // This also ends the recursion between `openScene` and `refuseScene`: the first scene, if
  // refused in its turn, takes this branch.
  if (name == first || first.empty()) {
    openEmptyScene(name);
    return requestQuit();
  }
  openScene(first);
}

Name World::firstScene() const { return service<BlueprintLibrary>().firstScene(); }

List<ObjectRef> World::addObjects(const Data& objects) {
  return Instantiation::addToScene(service<BlueprintLibrary>().objects(objects));
}

std::uint64_t World::stateHash() const {
  StateHash hash;
  hash.add(sceneName_);
  hash.add(gameRandom().state());
  for (const SceneObject* root : roots_) hashObject(*root, hash);
  hashSharedState(hash);
  for (const auto& each : services_) each->addTo(hash);
  return hash.value();
}

}  // namespace kordo
