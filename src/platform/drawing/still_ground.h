#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/coverage.h"
#include "platform/drawing/pixel_rect.h"
#include "platform/drawing/sdl_handles.h"

namespace kordo {

class Pictures;
class SoftwarePainter;

/// Keeps the ground painted from one frame to the next. The areas that a frame starts with (the background, fields,
/// roads, rivers and their banks) mostly only move with the view, and by whole pixels. Then last frame's pixels are
/// shifted, and only the strips that come into view are painted, with bands of rows around whatever changed in
/// another way, such as flowing water or a patch that appeared.
class StillGround {
public:
  /// Paints the list's ground on the target, which has the list's size, and tells how many of its commands that
  /// took; the rest go over it. With none, the target is left as it was.
  std::size_t paint(const DrawList& list, SDL_Surface& target, Pictures& pictures, SoftwarePainter& painter);
  /// Paints the ground from nothing next time, as after its pictures were read again.
  void forget();

private:
  /// One of the frame's leading areas, with the rectangle around each of its contours.
  struct Area {
    AreaCommand command;
    std::vector<Rect> bounds;
  };

  /// What has to be painted again, in pixels of this frame, after last frame's pixels were moved by `shift`.
  struct Changes {
    Vec2 shift{0};
    std::vector<PixelRect> areas;
    long pixels = 0;

    void add(PixelRect area);
  };

  /// This frame's areas paired in order with last frame's, when the view has moved by `shift`.
  struct Alignment {
    struct Changed {
      const Area* area;
      Rect seen;   ///< What both frames show, in the area's own frame.
      Vec2 moved;  ///< From the area's own frame to this one.
      std::size_t pairsBefore;
    };

    Vec2 shift{0};
    std::vector<std::size_t> pairs;  ///< This frame's areas that are as they were.
    std::vector<Changed> changed;    ///< Those that came, went or differ in either frame.
    long guess = 0;                  ///< Pixels to paint again, roughly: with the strip, and what changed.
  };

  void gather(const DrawList& list);
  Alignment align(Vec2 shift) const;
  Changes changesOf(const Alignment& alignment);
  void repaint(const DrawList& list, const PixelRect& area, Pictures& pictures, SoftwarePainter& painter);

  /// Points the surface that is painted on at the screen's place among the kept pixels.
  void moveView(glm::ivec2 origin);

  /// The screen's pixels, with a margin.
  Bitmap pixels_;
  glm::ivec2 size_{0};
  /// Where the screen's top left corner is in `pixels_`.
  glm::ivec2 origin_{0};
  /// Over the screen's part of `pixels_`.
  SurfaceHandle surface_;
  /// How many of last frame's areas `pixels_` holds, painted at last frame's view: all or none.
  std::size_t kept_ = 0;
  std::vector<Area> last_;
  std::vector<Area> current_;
  CoverageScanner scanner_;
  /// For each band of rows, the stretches of it that changed.
  std::vector<std::vector<std::pair<int, int>>> stretches_;
  /// For each row, the stretches that unchanged opaque areas cover.
  std::vector<std::vector<std::pair<int, int>>> hidden_;
};

}  // namespace kordo
