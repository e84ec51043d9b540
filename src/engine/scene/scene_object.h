#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"

namespace kordo {

inline constexpr Name kUntagged = "Untagged";

/// The record behind an ObjectRef: a node of the hierarchy that owns its components and children. Game code never
/// sees one; the engine's modules read it directly where a link's check would cost too much.
class SceneObject final : public Linkable {
public:
  /// Starts outside the hierarchy and inactive.
  explicit SceneObject(Name name);
  ~SceneObject() override;

  Name name() const { return name_; }
  /// What paths in data call it: its name, unless the data gave it an `id`.
  Name id() const { return id_.empty() ? name_ : id_; }
  Name tag() const { return tag_; }
  int layer() const { return layer_; }
  /// Rises with every object made: a stable order.
  std::uint64_t serial() const { return serial_; }
  bool isActive() const { return active_; }
  bool isActiveSelf() const { return activeSelf_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  const std::vector<Component*>& components() const { return components_; }
  /// Whether any of its components overrides that call.
  bool listensTo(Hook hook) const;

  const Affine& toWorld() const {
    if (moved_) updateTransform();
    return toWorld_;
  }

  /// The space that its local position, rotation and scale count in.
  Affine parentSpace() const;
  /// Makes its local position count from this point of its parent, as on a canvas.
  void anchorInParent(Vec2 point) { setAnchor(point, false); }
  /// Makes it count from this point of the world, wherever its parent goes.
  void anchorInWorld(Vec2 point) { setAnchor(point, true); }

  void setName(Name name);
  void setTag(Name tag);
  void setLayer(int layer);
  void setActive(bool active);
  /// Keeps its place in the world.
  void setParent(SceneObject* parent);
  void send(Name message, const Value& argument);

  /// Makes a guarded call into each component. Components may be added meanwhile.
  template <class Call>
  void forEachComponent(Call&& call) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      guarded(component, [&] { call(component); });
    }
  }

private:
  friend class Instantiation;
  friend class ObjectRef;
  friend class World;

  Component& addComponent(const ComponentType& type, Name label, bool enabled);
  void deleteComponent(Component& component);
  void attachTo(SceneObject* parent);
  void detach();
  std::vector<SceneObject*>& siblings() const;

  /// Brings this object and its descendants in line with their switches, making the life-cycle calls that follow.
  void updateActivity();
  void collectActivityChanges(bool parentActive, std::vector<SceneObject*>& changed);
  /// Creates all that is not created yet, then enables it.
  static void wake(const std::vector<SceneObject*>& objects);
  void callOnDestroy();

  void setAnchor(Vec2 point, bool inWorld);
  void markMoved();
  void updateTransform() const;

  mutable Affine toWorld_;
  mutable bool moved_ = true;  // When set, it is set on all descendants too.
  bool activeSelf_ = true;
  bool active_ = false;
  bool kept_ = false;
  bool dying_ = false;
  bool anchoredInWorld_ = false;
  int layer_ = 0;
  SceneObject* parent_ = nullptr;
  Vec2 anchor_{0, 0};
  Vec2 localPosition_{0, 0};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  std::vector<SceneObject*> children_;
  std::vector<Component*> components_;
  Name name_;
  Name id_;
  Name tag_ = kUntagged;
  std::uint64_t serial_;
};

}  // namespace kordo
