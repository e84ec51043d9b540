/*
 * Runs the physics step in a fixed order: bodies coast, the space refreshes, bodies settle, and
 * contacts are reported last.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solids.h"

namespace kordo::physics {

void Physics::onStage(Stage stage) {
  if (stage != Stage::Physics) return;
  coast();
  contactSpace_.refresh();
  contacts_.findPairs();
  settleBodies(contactSpace_, layers_);
  // Picks up neighbours gained while settling, before report() tests the pairs.
  contacts_.findPairs();
  contacts_.report();
}

void Physics::coast() {
  std::erase_if(coasting_, [](const auto& entry) { return !entry.second || !entry.second->coasts(); });
  for (const auto& [serial, body] : coasting_) body->coast(frameSeconds());
}

}  // namespace kordo::physics
