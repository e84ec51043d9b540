#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"

namespace kordo {

/// Makes objects from blueprints: first all the objects and components, then all the fields and links, and only then
/// any life-cycle call.
class Instantiation {
public:
  struct Placement {
    std::optional<Vec2> position{};
    std::optional<float> rotation{};
    SceneObject* parent = nullptr;
  };
  /// A template looked at alone may leave links for its user to fill, or name objects of the scene that will hold it.
  enum class Links { MustHold, MayPointOutside };

  static List<ObjectRef> addToScene(const std::vector<Blueprint>& blueprints);
  static ObjectRef spawn(const Blueprint& blueprint, const Placement& placement);
  /// Reads the objects and the templates they link, reports their faults and throws them away. Returns the classes met.
  static std::set<const ComponentType*> check(const std::vector<Blueprint>& blueprints, Links links);

  /// What a path leads to, seen from an object. Empty only if it may point outside.
  SceneObject* follow(const SceneObject& from, std::string_view path, const Data& blame) const;
  void afterLoading(std::function<void()> check) { checks_.push_back(std::move(check)); }
  void noteTemplate(const std::shared_ptr<const Blueprint>& blueprint);

private:
  explicit Instantiation(Links links = Links::MustHold) : links_(links) {}

  SceneObject& build(const Blueprint& blueprint, SceneObject* parent);
  void readFields();
  void readFields(Component& component, const ComponentBlueprint& blueprint);
  /// Reads each linked template once, so that its faults show and its assets load with the scene.
  void previewTemplates();
  static void discard(SceneObject& object);

  Links links_;
  std::vector<std::pair<Component*, const ComponentBlueprint*>> unread_;
  std::vector<std::function<void()>> checks_;
  std::vector<std::shared_ptr<const Blueprint>> templates_;
  std::set<const ComponentType*> types_;
};

}  // namespace kordo
