#pragma once

#include "engine/animation/graph.h"

namespace kordo::animation {

/// The file of data/animators/ that `name` names.
const Data& animatorFile(const Data& name);
/// Throws a DataError at the first fault.
Graph readGraph(const Data& data);

}  // namespace kordo::animation
