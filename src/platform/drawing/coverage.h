#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "platform/drawing/pixel_rect.h"

namespace kordo {

/// Pixels that an area covers equally, from 1 (hardly) to 255 (fully).
struct Patch {
  PixelRect area;
  unsigned coverage = 0;
};

/// Turns contours into patches: long solid runs inside, and single partly covered pixels along the edges.
class CoverageScanner {
public:
  /// The result lasts until the next call. `toTarget` turns y over, from the screen's upward to the rows' downward.
  std::span<const Patch> scan(std::span<const Contour> contours, const Affine& toTarget, const PixelRect& clip);

private:
  /// By how much a row's coverage changes at a column.
  struct Step {
    int x;
    float change;
  };

  void addEdge(Vec2 from, Vec2 to);
  void addCrossing(std::vector<Step>& row, float left, float right, float height) const;
  void addPatches(std::vector<Step>& row, int y);
  bool extendRowAbove(std::size_t aboveStart, std::size_t rowStart);

  PixelRect clip_;
  /// The rows that the edges reach; most shapes are small, and every frame has hundreds of them.
  int firstRow_ = 0;
  int endRow_ = 0;
  std::vector<std::vector<Step>> rows_;
  std::vector<Patch> patches_;
};

}  // namespace kordo
