#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/pictures.h"

namespace kordo {

/// Carries out a draw list with a painter, on a black background.
void playBack(const DrawList& list, Pictures& pictures, Painter& painter);

}  // namespace kordo
