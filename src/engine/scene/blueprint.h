#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/service.h"

namespace kordo {

struct ComponentBlueprint {
  const ComponentType* type = nullptr;
  Name label;
  bool enabled = true;
  Data source;
  std::vector<std::pair<const ComponentType::Field*, Data>> fields;
};

/// An object as data describes it, with templates, parameters, overrides and repetition all worked out.
struct Blueprint {
  Name name = "Object";
  Name id;
  Name tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  std::vector<ComponentBlueprint> components;
  std::vector<Blueprint> children;
};

/// Turns scene and template files into blueprints. docs/scenes.md describes the files.
class BlueprintLibrary : public Service {
public:
  std::vector<Name> sceneNames() const;
  bool hasScene(Name name) const;
  Name firstScene() const;

  const std::vector<Blueprint>& scene(Name name);
  /// A list of objects as a scene file writes it. A faulty one is reported and left out.
  std::vector<Blueprint> objects(const Data& list);
  /// What a template field says: a template's name, or an object written in place.
  std::shared_ptr<const Blueprint> linkedTemplate(const Data& link);

private:
  struct Nesting;

  void addObjects(const Data& entry, std::vector<Blueprint>& out);
  void addIncluded(const Data& entry, std::vector<Blueprint>& out);
  Blueprint object(const Data& entry, const Data& use);
  Blueprint fromTemplate(const Data& name, const Data& arguments);
  void apply(const Data& entry, Blueprint& blueprint);
  void applyOverrides(const Data& overrides, std::vector<Blueprint>& objects);

  Name cachedSceneName_;
  std::vector<Blueprint> cachedScene_;  // The last one, since a death loads it again.
  std::unordered_map<Name, std::shared_ptr<const Blueprint>> templates_;
  std::unordered_map<const void*, std::pair<Data, std::shared_ptr<const Blueprint>>> templatesInPlace_;
  int depth_ = 0;
};

}  // namespace kordo
