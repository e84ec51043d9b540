#pragma once

#include "engine/scene/object_ref.h"

namespace kordo {

/// Switches every object of an editor list on or off.
inline void setAllActive(const List<ObjectRef>& objects, bool active) {
  for (const ObjectRef& object : objects) {
    if (object) object.setActive(active);
  }
}

}  // namespace kordo
