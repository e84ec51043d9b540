/*
 * Takes the hero out of play while a gag runs and puts him back afterwards. A start message seizes
 * and guards him, then answers the gag so that it can play; the matching end message returns
 * control at once, but lifts the guard only after a grace period. Each begin therefore needs its
 * finish.
 */
#include "hero/scenes/gag_handshake.h"

#include "engine/graphics/sprite_renderer.h"
#include "foundation/scene_names.h"

namespace kordo {

void HeroGags::describe(Type<HeroGags>& type) {
  type.message("GagRehen1Nivel2", &HeroGags::GagRehen1Nivel2);
  type.message("GagRehen2Nivel2", &HeroGags::GagRehen2Nivel2);
  type.message("GagETInicio", &HeroGags::GagETInicio);
  type.message("GagRehen1Nivel2Fin", &HeroGags::GagRehen1Nivel2Fin);
  type.message("GagRehen21Nivel2Fin", &HeroGags::GagRehen1Nivel2Fin);
  type.message("GagRehen2Nivel2Fin", &HeroGags::GagRehen2Nivel2Fin);
  type.message("GagETFin", &HeroGags::GagETFin);
}

void HeroGags::begin() {
  ++scenes;
  hero().seize(Hold::Gag);
  hero().standIdle();
  hero().guard(Hold::Gag, kBothGuards);
}

Routine HeroGags::finish(Seconds grace) {
  hero().release(Hold::Gag);
  RunState::sonidoDisparos = true;
  // Remembers which gag this grace belongs to. If gag 1 ends with 3 s of grace and gag 2 begins
  // after 1 s, the count is 2 against a remembered 1, and the guard stays on.
  const int scene = scenes;
  co_await wait(grace);
  if (scene == scenes) hero().unguard(Hold::Gag);  // Otherwise the next gag has begun, and keeps him safe itself.
}

void HeroGags::handOver(ObjectRef gag, Name reply) {
  begin();
  hero().setVisible(false);
  gag.send(reply);
}

void HeroGags::GagRehen2Nivel2(ObjectRef gag) {
  begin();
  if (sceneName() != scene::Nivel4) hero().setVisible(false);
  gag.send("PlayAccionRehenGag2");
}

void HeroGags::takeBack(ObjectRef gag, Seconds grace) {
  hero().setVisible(true);
  start(finish(grace));
  gag.childAt(0).get<SpriteRenderer>().setEnabled(false);
}

/// This gag hides its actor, and opens the firing gate, in its own time.
void HeroGags::GagRehen2Nivel2Fin() {
  // Read before finish releases the hold and written back after it, so that the release leaves the
  // gate as it was.
  const bool wasOpen = side().firingGate;
  hero().setVisible(true);
  start(finish(kLongGrace));
  side().firingGate = wasOpen;
}

KORDO_COMPONENT(HeroGags);

}  // namespace kordo
