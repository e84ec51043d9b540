/*
 * Carries a crate through its states by swapping its picture and collider, and lets the hero's
 * face react. The order is open, flatten, then shut if it is to be used again.
 */
#include "hero/weapons/crate.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace kordo {
namespace {

constexpr Seconds kGrinTime = 2s;
constexpr Seconds kRestockTime = 0.1s;
constexpr int kFlatOrder = 3;

void pullFace(const HeroSide& hero, Name expression) {
  if (const ObjectRef face = findByTag(hero.faceTag)) face.send("ManagerCara", expression);
}

}  // namespace

void Crate::describe(Type<Crate>& type) {
  type.field("abierto", &Crate::abierto);
  type.field("recogido", &Crate::recogido);
  type.field("burst", &Crate::burst);
}

void Crate::open() {
  hecho = true;
  // Must be saved before the next line replaces it, as shut puts this picture back.
  closedSprite = sprite().sprite();
  sprite().setSprite(abierto);
  sprite().setOrder(kFlatOrder);  // Or its lid would hide him.
  spawn(burst, position());
}

void Crate::flatten() {
  sprite().setSprite(recogido);
  get<BoxCollider>().setEnabled(false);
}

Routine Crate::shut() {
  flatten();
  co_await wait(kRestockTime);
  hecho = false;
  sprite().setSprite(closedSprite);
  sprite().setOrder(kStandingOrder);
  sprite().setEnabled(true);
  get<BoxCollider>().setEnabled(true);
  spawn(burst, position());
}

void Crate::cheer(const HeroSide& hero) {
  pullFace(hero, "alegre");
  // The hero is held by reference, so his state must outlive the delay; his death is checked when
  // it ends.
  callLater(kGrinTime, [&hero] {
    if (!hero.dead) pullFace(hero, "normal");
  });
}

}  // namespace kordo
