#pragma once

#include "engine/scene/object_ref.h"

namespace kordo {

/// The object that keeps track of the tombstones; empty if there is none.
ObjectRef findTombstoneRegistry();
void removeTombstones();

}  // namespace kordo
