#pragma once

#include <functional>

#include "engine/scene/decode.h"
#include "engine/scene/object_ref.h"

// What a component can ask of the running world.

namespace kordo {

/// The game time that this frame, and its physics step, takes.
Seconds frameTime();
/// The same as a plain number, to multiply speeds by.
inline float frameSeconds() { return frameTime().count(); }
Seconds gameTime();
/// Goes on while the game is paused.
Seconds realTime();
Seconds timeSinceSceneLoad();
std::int64_t frameCount();
float timeScale();
/// 0 pauses. A change counts from the next frame on, and outlives the scene.
void setTimeScale(float scale);

/// Lets work in a per-frame call run once a period.
class Ticker {
public:
  explicit constexpr Ticker(Seconds period) : period_(period) {}

  /// Adds this frame's time and says whether a period is complete.
  bool tick() {
    elapsed_ += frameTime();
    if (elapsed_ < period_ - kRounding) return false;
    elapsed_ -= period_;
    return true;
  }

private:
  static constexpr Seconds kRounding = 0.0001s;

  Seconds period_;
  Seconds elapsed_{};
};

/// The oldest active object of that name or tag; empty if there is none.
ObjectRef findByName(Name name);
ObjectRef findByTag(Name tag);
List<ObjectRef> findAllByTag(Name tag);
List<ObjectRef> rootObjects();

enum class Search { ActiveObjects, AllObjects };
List<Component*> findComponentsWhere(bool (*accepts)(Component*), Search search);

/// Walks the whole scene: not for every frame.
template <class T>
List<Ref<T>> findComponents(Search search = Search::ActiveObjects) {
  List<Ref<T>> found;
  for (Component* component : findComponentsWhere(isA<T>, search)) found.push_back(static_cast<T*>(component));
  return found;
}

template <class T>
Ref<T> findComponent(Search search = Search::ActiveObjects) {
  const List<Ref<T>> found = findComponents<T>(search);
  return found.empty() ? Ref<T>() : found[0];
}

/// Makes a copy of a template, named with "(Clone)". Its components are created before this returns.
ObjectRef spawn(const TemplateRef& source);
ObjectRef spawn(const TemplateRef& source, Vec2 position);
ObjectRef spawn(const TemplateRef& source, Vec2 position, float rotation);
/// As a child, at the template's own offset.
ObjectRef spawn(const TemplateRef& source, const ObjectRef& parent);
/// An empty, active root object.
ObjectRef createObject(Name name);

Name sceneName();
bool sceneExists(Name name);
/// Replaces the scene when this frame ends.
void loadScene(Name name);
/// Replaces the scene after one more frame.
void loadSceneAsync(Name name);

/// In pixels.
Vec2 screenSize();
void quitApplication();

}  // namespace kordo
