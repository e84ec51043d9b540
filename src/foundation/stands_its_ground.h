#pragma once

#include "engine/scene/component_type.h"

namespace kordo {

/// Flee zones and blasts tell whatever they touch to run ("Huir") or to be thrown ("DesplazarEnemy"). Something that
/// does neither still answers both, so that a zone or a blast always finds a receiver.
template <class T>
void standsItsGround(Type<T>& type) {
  type.ignore("Huir");
  type.ignore("DesplazarEnemy");
}

}  // namespace kordo
