/*
 * Turns closed contours into patches of equal coverage by summing signed edge heights along each
 * row of pixels. Edges are cut by row, then by column, and leave steps in rows_. Each row's steps
 * are then sorted and added up from left to right, and a row that matches the one above is merged
 * into it. Both buffers keep their storage between calls, so every row that was filled must be
 * emptied again.
 */
#include "platform/drawing/coverage.h"

namespace kordo {

std::span<const Patch> CoverageScanner::scan(std::span<const Contour> contours, const Affine& toTarget,
                                             const PixelRect& clip) {
  patches_.clear();
  if (clip.empty()) return {};
  clip_ = clip;
  // The range starts inside out, so that contours outside the clip leave no rows to visit.
  firstRow_ = clip.bottom;
  endRow_ = clip.top;
  // Rows are indexed by the target's own y, so the clip must not start above 0.
  rows_.resize(std::max<std::size_t>(rows_.size(), clip.bottom));
  for (const Contour& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      addEdge(toTarget.point(contour[i]), toTarget.point(contour[(i + 1) % contour.size()]));
    }
  }
  std::size_t aboveStart = 0;
  for (int y = firstRow_; y < endRow_; ++y) {
    const std::size_t rowStart = patches_.size();
    addPatches(rows_[y], y);
    // After a merge, the same patches remain the ones to compare with. An empty row replaces them
    // with nothing, so no patch grows across a gap.
    if (!extendRowAbove(aboveStart, rowStart)) aboveStart = rowStart;
  }
  return patches_;
}

void CoverageScanner::addEdge(Vec2 from, Vec2 to) {
  // Edges that run down add coverage and those that run up take it away, so a contour has to run
  // down its left side to be filled.
  const float sign = to.y > from.y ? 1.0f : -1.0f;
  if (sign < 0) std::swap(from, to);
  const float top = std::max(from.y, static_cast<float>(clip_.top));
  const float bottom = std::min(to.y, static_cast<float>(clip_.bottom));
  const float slope = (to.x - from.x) / (to.y - from.y);
  // Drops level edges and those outside the clip. Written as a negation, the test also catches
  // NaN.
  if (!(top < bottom) || !std::isfinite(slope)) return;
  firstRow_ = std::min(firstRow_, static_cast<int>(top));
  endRow_ = std::max(endRow_, static_cast<int>(std::ceil(bottom)));
  for (float y = top; y < bottom;) {
    const float next = std::min(std::floor(y) + 1, bottom);
    const float enter = from.x + (y - from.y) * slope;
    const float leave = from.x + (next - from.y) * slope;
    addCrossing(rows_[static_cast<int>(y)], std::min(enter, leave), std::max(enter, leave), sign * (next - y));
    y = next;
  }
}

// An edge covers everything to its right, and of each pixel that it passes through, the share to its right.
void CoverageScanner::addCrossing(std::vector<Step>& row, float left, float right, float height) const {
  const auto clipLeft = static_cast<float>(clip_.left);
  const float end = std::min(right, static_cast<float>(clip_.right));
  if (left > end) return;
  // An edge left of the clip still covers the whole row, so its full height counts from the first
  // column.
  if (right <= clipLeft) return row.push_back({clip_.left, height});

  // The two steps add up to the share. At x = 3.25 with share 1, column 3 gains 0.75 and column 4
  // the other 0.25, so all from column 4 on is fully covered.
  const auto addInColumn = [&row](float x, float share) {
    const float column = std::floor(x);
    row.push_back({static_cast<int>(column), share * (column + 1 - x)});
    row.push_back({static_cast<int>(column) + 1, share * (x - column)});
  };
  if (left == right) return addInColumn(left, height);

  const float heightPerColumn = height / (right - left);
  if (left < clipLeft) row.push_back({clip_.left, (clipLeft - left) * heightPerColumn});
  for (float x = std::max(left, clipLeft); x < end;) {
    const float next = std::min(std::floor(x) + 1, end);
    // Within one column the edge is straight, so its middle gives the exact average of the area to
    // its right.
    addInColumn((x + next) / 2, (next - x) * heightPerColumn);
    x = next;
  }
}

void CoverageScanner::addPatches(std::vector<Step>& row, int y) {
  std::ranges::sort(row, {}, &Step::x);
  const std::size_t rowStart = patches_.size();
  float winding = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    winding += row[i].change;
    const int end = i + 1 < row.size() ? std::min(row[i + 1].x, clip_.right) : clip_.right;
    // Clamping keeps overlapping contours at full coverage. A sum of 0.5 becomes 128. Where
    // several steps share a column, the area stays empty until the last is added.
    const Patch patch{{row[i].x, y, end, y + 1}, static_cast<unsigned>(std::clamp(winding, 0.0f, 1.0f) * 255 + 0.5f)};
    if (patch.area.empty() || patch.coverage == 0) continue;
    const bool joins = patches_.size() > rowStart && patches_.back().coverage == patch.coverage &&
                       patches_.back().area.right == patch.area.left;
    if (joins) {
      patches_.back().area.right = end;
    } else {
      patches_.push_back(patch);
    }
  }
  row.clear();
}

// Rows that repeat become taller patches, so that a field that fills the screen is a single one.
bool CoverageScanner::extendRowAbove(std::size_t aboveStart, std::size_t rowStart) {
  const std::span above = std::span(patches_).subspan(aboveStart, rowStart - aboveStart);
  const auto sameColumns = [](const Patch& a, const Patch& b) {
    return a.area.left == b.area.left && a.area.right == b.area.right && a.coverage == b.coverage;
  };
  if (!std::ranges::equal(above, std::span(patches_).subspan(rowStart), sameColumns)) return false;
  for (Patch& patch : above) ++patch.area.bottom;
  patches_.resize(rowStart);
  return true;
}

}  // namespace kordo
