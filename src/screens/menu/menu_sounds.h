#pragma once

#include "engine/scene/scene.h"
#include "foundation/tags.h"

// The menu's camera holds its sounds. Neither restarts while it is playing.
namespace kordo {

inline void playMenuClick() { findByTag(tag::MainCamera).send("AudioMenu"); }
inline void playMenuExplosion() { findByTag(tag::MainCamera).send("AudioMenuExplosion"); }

}  // namespace kordo
