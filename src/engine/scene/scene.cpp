/*
 * Answers components' questions and requests through free functions that keep nothing themselves:
 * they look up the current World on the spot and read its clock, indexes or roots, or hand it a
 * request. Objects are made by Instantiation from a blueprint. A scene change or a quit is only
 * requested here, so the caller's own code goes on after it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/instantiation.h"
#include "engine/scene/world.h"

namespace kordo {
namespace {

Clock& worldClock() { return World::current().clock(); }

// Goes depth first, an object's own components before its children's, so the result follows the
// order of the hierarchy. An inactive object ends the search of its branch, which loses nothing:
// no object below it can be active.
void collect(const SceneObject& object, bool (*accepts)(Component*), Search search, List<Component*>& found) {
  if (search == Search::ActiveObjects && !object.isActive()) return;
  for (Component* component : object.components()) {
    if (accepts(component)) found.push_back(component);
  }
  for (const SceneObject* child : object.children()) collect(*child, accepts, search, found);
}

}  // namespace

Seconds frameTime() { return worldClock().frameTime; }
Seconds gameTime() { return Seconds(worldClock().game); }
Seconds realTime() { return Seconds(worldClock().real); }
Seconds timeSinceSceneLoad() { return Seconds(worldClock().game - worldClock().sceneLoadedAt); }
std::int64_t frameCount() { return worldClock().frame; }
float timeScale() { return worldClock().scale; }
// A negative scale counts as 0, so -1 pauses just as 0 does.
void setTimeScale(float scale) { worldClock().scale = std::max(scale, 0.f); }

ObjectRef findByName(Name name) { return World::current().byName().first(name); }
ObjectRef findByTag(Name tag) { return World::current().byTag().first(tag); }
List<ObjectRef> findAllByTag(Name tag) { return World::current().byTag().all(tag); }
List<ObjectRef> rootObjects() { return {World::current().roots().begin(), World::current().roots().end()}; }

List<Component*> findComponentsWhere(bool (*accepts)(Component*), Search search) {
  List<Component*> found;
  for (const SceneObject* root : World::current().roots()) collect(*root, accepts, search, found);
  return found;
}

ObjectRef spawn(const TemplateRef& source) { return Instantiation::spawn(source.blueprint(), {}); }

ObjectRef spawn(const TemplateRef& source, Vec2 position) {
  return Instantiation::spawn(source.blueprint(), {.position = position});
}

ObjectRef spawn(const TemplateRef& source, Vec2 position, float rotation) {
  return Instantiation::spawn(source.blueprint(), {.position = position, .rotation = rotation});
}

ObjectRef spawn(const TemplateRef& source, const ObjectRef& parent) {
  return Instantiation::spawn(source.blueprint(), {.parent = &parent.node()});
}

// One blueprint goes in, so the object wanted is the first of the result.
ObjectRef createObject(Name name) { return Instantiation::addToScene({Blueprint{.name = name}})[0]; }

Name sceneName() { return World::current().sceneName(); }
bool sceneExists(Name name) { return service<BlueprintLibrary>().hasScene(name); }
void loadScene(Name name) { World::current().requestScene(name, 0); }
// Passes 1 where loadScene passes 0: the further frames to let pass before the change.
void loadSceneAsync(Name name) { World::current().requestScene(name, 1); }
Event<>& onSceneLoaded() { return World::current().sceneLoaded(); }

Vec2 screenSize() { return World::current().settings().screenSize; }
void quitApplication() { World::current().requestQuit(); }

}  // namespace kordo
