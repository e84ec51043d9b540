/*
 * Sets the drawing order of pictures against the hero's feet. `SpriteAtrezo` compares heights at
 * intervals and swaps between a raised order and the scene's own, while `SpriteOrder` and
 * `lowerWreck` force a low one.
 */
#include "foundation/sprites/sprite_sorting.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/state/hero_state.h"
#include "foundation/tags.h"

namespace kordo {
namespace {

constexpr int kImpactOrder = -10;
constexpr int kHeldOrder = 8;
constexpr Seconds kFirstHold = 1.5s;

}  // namespace

void SpriteAtrezo::describe(Type<SpriteAtrezo>& type) {
  type.field("caida", &SpriteAtrezo::caida, optional);
  type.field("alturaLayer", &SpriteAtrezo::alturaLayer);
  type.field("layerNumber", &SpriteAtrezo::layerNumber);
  type.field("updateInterval", &SpriteAtrezo::updateInterval);
}

void SpriteAtrezo::onCreate() { capaNumber = sprite().order(); }

void SpriteAtrezo::onFrame() {
  if (gameTime() - lastUpdateTime < updateInterval) return;
  // Noted before the search, so a missing hero is looked for once an interval, not every frame.
  lastUpdateTime = gameTime();
  if (!caida) caida = findByTag(tag::Caida);
  if (!caida) return;
  const int inFront = object().name() == "Bullet Impact(Clone)" ? kImpactOrder : layerNumber;
  // With `alturaLayer` 0, a prop at y 2 is raised for feet at y 3 and not for feet at y 1.
  sprite().setOrder(position().y < caida.position().y + alturaLayer ? inFront : capaNumber);
}

void SpriteOrder::onCreate() {
  callLater(kFirstHold, [this] { setEnabled(false); });
}

void SpriteOrder::onFrame() {
  if (!HeroState::_muerte) sprite().setOrder(kHeldOrder);
}

void lowerWreck(const ObjectRef& object, int order) {
  // Switched off first, or its next pass would overwrite the wreck's order.
  if (const Ref<SpriteAtrezo> sorter = object.find<SpriteAtrezo>()) sorter->setEnabled(false);
  object.get<SpriteRenderer>().setOrder(order);
}

KORDO_COMPONENT(SpriteAtrezo);
KORDO_COMPONENT(SpriteOrder);

}  // namespace kordo
