/*
 * Sorts scene objects into the kinds that the autopilot reasons about, by tag, component class
 * name, object name and animator flag. The tests keep no state and partly build on each other:
 * whatever is breakable also stops shots, and a pointer zone is filtered out where its shared tag
 * would make it a foe or a breakable.
 */
#include "rig/autopilot/kinds.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/tags.h"

namespace kordo::rig {
namespace {

/// The zone around a target that changes the aim pointer shares its tag.
bool isPointerZone(const SceneObject& object) { return object.name() == "Detector Puntero"; }

}  // namespace

bool isSet(const ObjectRef& object, Name flag) {
  // An inactive object, a missing animator and an unknown flag all count as not set. The flag is
  // looked up before it is read, so callers may ask about objects of every kind.
  const Ref<Animator> animator = object.isActive() ? object.find<Animator>() : nullptr;
  return animator && animator->hasParameter(flag) && animator->getBool(flag);
}

bool isFoe(const SceneObject& object) {
  return object.tag().isOneOf(tag::Enemy, tag::Boss, tag::FinalBoss) && !isPointerZone(object);
}

/// Walls have the same tags, but earn no points. Speedboats earn none either, but they fire.
bool isArmour(const SceneObject& object) {
  return object.tag().isOneOf(tag::ObjectGranada, tag::ObjetivoTnt) &&
         hasComponent(object, "ManagerSystemPoint", "LanchaEnemy");
}

bool isLifeBar(const SceneObject& object) {
  return hasComponent(object, "BarraDamageBossNivel2", "BarraDamageTorretaPuenteNivel6", "BossDamage");
}

bool isBreakable(const SceneObject& object) {
  return object.tag().isOneOf(tag::Barril, tag::Muro, tag::MuroNivel3, tag::ObjectGranada, tag::ObjetivoTnt,
                              tag::Trampilla) &&
         !isPointerZone(object);
}

bool isCrate(const SceneObject& object) {
  return object.tag() == tag::Colider && hasComponent(object, "GranadasCajon", "PowerUp", "VidasCajon");
}

bool stopsShots(const SceneObject& object) {
  // The excepted name matters only for the component test. A breakable of that name still stops
  // shots.
  return isBreakable(object) || (hasComponent(object, "DestroyBullet", "DestroyBulletCoop", "ColliderImpact") &&
                                 object.name() != "Colisionador Special Move");
}

bool isWreck(const ObjectRef& object) {
  // One sign is enough. A burning child counts only while it is active, as it may hang there
  // switched off before the blast.
  if (object.hasTag(tag::Finish, tag::EnemyFinish) || isSet(object, "explosion")) return true;
  const auto isAblaze = [](const ObjectRef& child) {
    return child.name().isOneOf("Demolition", "Flames") && child.isActive();
  };
  const Ref<SpriteRenderer> picture = object.find<SpriteRenderer>();
  return std::ranges::any_of(object.children(), isAblaze) || (picture && picture->sprite().id().ends_with("wreck"));
}

}  // namespace kordo::rig
