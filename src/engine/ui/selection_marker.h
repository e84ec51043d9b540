#pragma once

#include "engine/graphics/draw_list.h"

namespace kordo {

/// Four breathing gold corners around `area` of the screen. `scale` is screen pixels per canvas pixel.
void drawSelectionMarker(DrawList& list, const Rect& area, float scale);

}  // namespace kordo
