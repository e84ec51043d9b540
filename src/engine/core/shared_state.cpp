/*
 * Owns the registered variables until the program ends, and resets or hashes them in order of
 * registration.
 */
#include "engine/core/shared_state.h"

namespace kordo {
namespace {

// Built on first use, so registering works even during static initialisation.
std::vector<std::unique_ptr<SharedVariable>>& variables() {
  static std::vector<std::unique_ptr<SharedVariable>> all;
  return all;
}

}  // namespace

void registerSharedVariable(std::unique_ptr<SharedVariable> variable) { variables().push_back(std::move(variable)); }

void resetSharedState() {
  for (const auto& variable : variables()) variable->reset();
}

void hashSharedState(StateHash& hash) {
  for (const auto& variable : variables()) variable->addTo(hash);
}

}  // namespace kordo
