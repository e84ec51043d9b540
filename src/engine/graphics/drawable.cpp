/*
 * Decides where a Drawable comes in the drawing order, and keeps its entry in the Drawing service
 * in step with its being enabled and moved.
 */
#include "engine/graphics/drawable.h"

#include "engine/graphics/drawing.h"
#include "engine/scene/scene_object.h"

namespace kordo {
namespace {

// Starts at the object itself and climbs, so the innermost enabled group wins.
const SortingGroup* nearestGroup(const SceneObject* object) {
  static const ComponentType* const groupType = ComponentType::find(typeid(SortingGroup));
  for (; object; object = object->parent()) {
    for (const Component* component : object->components()) {
      if (&component->type() == groupType && component->isEnabled()) return static_cast<const SortingGroup*>(component);
    }
  }
  return nullptr;
}

}  // namespace

void Drawable::describe(Type<Drawable>& type) {
  type.field("order", &Drawable::order_);
  type.field("rank", &Drawable::rank_);
  type.field("feet", &Drawable::feet_);
}

DrawTurn Drawable::turn() const {
  if (const SortingGroup* group = nearestGroup(&object().node())) {
    // Members share the group's nearness and serial, so at equal order no outsider comes between
    // them; rank then sorts them. Feet at y 1.5 give -1.5, in front of feet at y 3.
    return {order_, -group->feetY(), group->serial(), rank_, serial()};
  }
  return {order_, -(position().y + feet_), serial(), rank_, serial()};
}

Rect Drawable::bounds() const {
  constexpr float kEverywhere = 1e9f;
  return {Vec2(-kEverywhere), Vec2(kEverywhere)};
}

void Drawable::onEnable() { service<Drawing>().list(*this); }
void Drawable::onDisable() { service<Drawing>().unlist(*this); }

void Drawable::reshaped() {
  // An unlisted drawable has no slot to index with, and listing starts without bounds anyway.
  if (slot_ != kNotListed) service<Drawing>().forgetBounds(*this);
}

KORDO_COMPONENT(SortingGroup);

}  // namespace kordo
