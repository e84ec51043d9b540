#pragma once

#include "engine/graphics/draw_list.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/pictures.h"

namespace kordo {

/// Limits a part of a list to no less than its own clips.
inline constexpr PixelRect kEverywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

/// Carries out a draw list with a painter, on a black background.
void playBack(const DrawList& list, Pictures& pictures, Painter& painter);

/// Carries out some of a list's commands within `area` of the target, as a frame's pictures and strokes. With
/// `fresh`, the area starts black, as a whole list does; without, they go over what the target holds.
void playBackPart(const DrawList& list, std::span<const DrawCommand> commands, const PixelRect& area, bool fresh,
                  Pictures& pictures, Painter& painter);

}  // namespace kordo
