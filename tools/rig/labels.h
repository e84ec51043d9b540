#pragma once

#include <string>

#include "engine/graphics/draw_list.h"

namespace kordo::rig {

/// Writes a note of the rig's own on a picture, from that lower left corner in pixels.
inline void addLabel(DrawList& list, std::string text, Vec2 corner, float size) {
  const Lettering lettering{.text = std::move(text),
                            .box = {size * 20, size},
                            .align = {0, 0},
                            .size = size,
                            .wrap = false,
                            .outlineColor = kBlack,
                            .outlineWidth = size / 8};
  list.add(TextCommand{lettering, Affine{.origin = corner}});
}

}  // namespace kordo::rig
