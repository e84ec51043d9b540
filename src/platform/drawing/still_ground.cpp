#include "platform/drawing/still_ground.h"

#include <cstring>
#include <limits>
#include <ranges>

#include "platform/drawing/playback.h"
#include "platform/drawing/software_painter.h"

namespace kordo {
namespace {

/// Of the first areas, the ones whose first points are compared to find how far the view has moved.
constexpr std::size_t kAreasToFindTheShift = 8;
/// The height of the bands in which what changed is painted again.
constexpr int kBandRows = 24;
/// Up to how many screens of areas that changed are worth looking at more closely.
constexpr long kScreensToLookCloser = 4;
/// The kept pixels have this much room around the screen, so that while the view moves only a little, the screen's
/// place among them moves with it and no pixel is moved. Only when it reaches the edge are they all moved once.
constexpr int kMargin = 48;

/// Coverage reaches a pixel past a contour's rectangle.
bool touches(const Rect& bounds, const Rect& area) {
  return bounds.min.x < area.max.x + 1 && area.min.x - 1 < bounds.max.x && bounds.min.y < area.max.y + 1 &&
         area.min.y - 1 < bounds.max.y;
}

bool anyTouches(const std::vector<Rect>& bounds, const Rect& area) {
  return std::ranges::any_of(bounds, [&](const Rect& each) { return touches(each, area); });
}

Rect boundsOf(const Contour& contour) {
  Rect bounds{contour.front(), contour.front()};
  for (const Vec2 point : contour) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

bool isWhole(Vec2 point) { return point == glm::round(point); }

/// Whether a contour is a rectangle on whole pixels that holds all of `area`, so that it covers all of it fully.
bool covers(const Contour& contour, const Rect& bounds, const Rect& area) {
  if (contour.size() != 4 || !isWhole(bounds.min) || !isWhole(bounds.max)) return false;
  const auto onCorner = [&](Vec2 point) {
    return (point.x == bounds.min.x || point.x == bounds.max.x) && (point.y == bounds.min.y || point.y == bounds.max.y);
  };
  return std::ranges::all_of(contour, onCorner) && bounds.min.x <= area.min.x && bounds.min.y <= area.min.y &&
         bounds.max.x >= area.max.x && bounds.max.y >= area.max.y;
}

/// Twice the area inside, positive for a contour that winds counter-clockwise.
float windingArea(const Contour& contour) {
  float sum = 0;
  for (std::size_t i = 0; i < contour.size(); ++i) {
    const Vec2 a = contour[i];
    const Vec2 b = contour[(i + 1) % contour.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

/// Sorts stretches of a row and joins those that overlap or touch.
void merge(std::vector<std::pair<int, int>>& stretches) {
  std::ranges::sort(stretches);
  std::size_t kept = 0;
  for (const auto stretch : stretches) {
    if (kept > 0 && stretch.first <= stretches[kept - 1].second) {
      stretches[kept - 1].second = std::max(stretches[kept - 1].second, stretch.second);
    } else {
      stretches[kept++] = stretch;
    }
  }
  stretches.resize(kept);
}

/// Moves the pixels by `shift`; those that it brings in keep what they held.
void shiftPixels(Bitmap& bitmap, glm::ivec2 shift) {
  if (shift == glm::ivec2(0)) return;
  const auto width = static_cast<std::size_t>(bitmap.width - std::abs(shift.x));
  const int from = std::max(0, -shift.x);
  const int to = std::max(0, shift.x);
  const auto move = [&](int y) { std::memmove(bitmap.row(y + shift.y) + to, bitmap.row(y) + from, width * 4); };
  if (shift.y > 0) {
    for (int y = bitmap.height - 1 - shift.y; y >= 0; --y) move(y);
  } else {
    for (int y = -shift.y; y < bitmap.height; ++y) move(y);
  }
}

}  // namespace

void StillGround::Changes::add(PixelRect area) {
  if (area.empty()) return;
  const auto size = [](const PixelRect& rect) { return static_cast<long>(rect.width()) * rect.height(); };
  for (std::size_t i = 0; i < areas.size();) {
    const PixelRect other = areas[i];
    const PixelRect joined{std::min(area.left, other.left), std::min(area.top, other.top),
                           std::max(area.right, other.right), std::max(area.bottom, other.bottom)};
    // Each rectangle costs a pass over all the areas, so neighbours join when that adds little to paint: at most a
    // quarter more than the two of them.
    constexpr long kJoinedAtMost = 5;
    constexpr long kOfTheTwo = 4;
    const PixelRect touching{area.left, area.top - 1, area.right, area.bottom + 1};
    const bool joins =
        !other.within(area).empty() ||
        (!other.within(touching).empty() && size(joined) * kOfTheTwo <= (size(area) + size(other)) * kJoinedAtMost);
    if (!joins) {
      ++i;
      continue;
    }
    area = joined;
    pixels -= static_cast<long>(other.width()) * other.height();
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas.push_back(area);
  pixels += static_cast<long>(area.width()) * area.height();
}

void StillGround::moveView(glm::ivec2 origin) {
  if (surface_ && origin == origin_) return;
  origin_ = origin;
  surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.row(origin.y) + origin.x, size_.x, size_.y, 32,
                                                    pixels_.width * static_cast<int>(sizeof(Pixel)),
                                                    SDL_PIXELFORMAT_ARGB8888));
}

void StillGround::forget() {
  kept_ = 0;
  last_.clear();
}

std::size_t StillGround::paint(const DrawList& list, SDL_Surface& target, Pictures& pictures,
                               SoftwarePainter& painter) {
  const glm::ivec2 size(target.w, target.h);
  if (list.size() != Vec2(size)) {
    forget();
    return 0;
  }
  if (size_ != size) {
    forget();
    size_ = size;
    pixels_ = Bitmap(size.x + 2 * kMargin, size.y + 2 * kMargin);
    surface_.reset();  // It was over the pixels just let go.
    moveView(glm::ivec2(kMargin));
  }
  gather(list);

  // The view moves by whole pixels; how far shows in the contours that are there in both frames.
  std::optional<Changes> best;
  const long screen = static_cast<long>(size.x) * size.y;
  const auto cost = [&](const Changes& changes) {
    return screen -
           static_cast<long>(size.x - std::abs(static_cast<int>(changes.shift.x))) *
               (size.y - std::abs(static_cast<int>(changes.shift.y))) +
           changes.pixels;
  };
  constexpr long kWorthKeeping = 9;  // Tenths of the screen that may be painted again.
  if (!last_.empty() && !current_.empty()) {
    std::vector<Vec2> shifts{Vec2(0)};
    for (std::size_t i = 0; i < std::min({current_.size(), last_.size(), kAreasToFindTheShift}); ++i) {
      const Contour& now = current_[i].command.contours.front();
      const Contour& then = last_[i].command.contours.front();
      if (now.empty() || then.empty()) continue;
      const Vec2 moved = now.front() - then.front();
      if (isWhole(moved) && glm::all(glm::lessThan(glm::abs(moved), Vec2(size))) &&
          std::ranges::count(shifts, moved) == 0) {
        shifts.push_back(moved);
      }
    }
    std::optional<Alignment> likeliest;
    for (const Vec2 shift : shifts) {
      Alignment alignment = align(shift);
      if (!likeliest || alignment.guess < likeliest->guess) likeliest = std::move(alignment);
    }
    // The guess counts what is hidden too, such as the sea under the beach, so it may be well over the screen when
    // little shows. When everything has changed, as while the view zooms, it is many screens.
    if (likeliest->guess < screen * kScreensToLookCloser) best = changesOf(*likeliest);
  }

  const bool worthKeeping = best && cost(*best) < screen * kWorthKeeping / 10;
  const bool keeps = worthKeeping && kept_ > 0 && kept_ == last_.size();
  kept_ = worthKeeping ? current_.size() : 0;
  if (keeps) {
    // Rows count down from the top, and the list's y up from the bottom.
    const glm::ivec2 moved(best->shift.x, -best->shift.y);
    const glm::ivec2 origin = origin_ - moved;
    if (glm::any(glm::lessThan(origin, glm::ivec2(0))) || glm::any(glm::greaterThan(origin, glm::ivec2(2 * kMargin)))) {
      shiftPixels(pixels_, glm::ivec2(kMargin) - origin);
      moveView(glm::ivec2(kMargin));
    } else {
      moveView(origin);
    }
    const PixelRect kept{std::max(0, moved.x), std::max(0, moved.y), std::min(size.x, size.x + moved.x),
                         std::min(size.y, size.y + moved.y)};
    repaint(list, {0, 0, size.x, kept.top}, pictures, painter);
    repaint(list, {0, kept.bottom, size.x, size.y}, pictures, painter);
    repaint(list, {0, kept.top, kept.left, kept.bottom}, pictures, painter);
    repaint(list, {kept.right, kept.top, size.x, kept.bottom}, pictures, painter);
    for (const PixelRect& area : best->areas) repaint(list, area.within(kept), pictures, painter);
  } else if (kept_ > 0) {
    repaint(list, {0, 0, size.x, size.y}, pictures, painter);
  }
  std::swap(last_, current_);
  if (kept_ == 0) return 0;

  painter.setTarget(target);
  for (int y = 0; y < size.y; ++y) {
    std::memcpy(rowOf(target, y), pixels_.row(origin_.y + y) + origin_.x,
                static_cast<std::size_t>(size.x) * sizeof(Pixel));
  }
  return kept_;
}

void StillGround::gather(const DrawList& list) {
  std::size_t count = 0;
  for (const DrawCommand& command : list.commands()) {
    const auto* area = std::get_if<AreaCommand>(&command);
    if (!area) break;
    if (count == current_.size()) current_.emplace_back();
    Area& copy = current_[count++];
    copy.command = *area;
    copy.bounds.clear();
    for (const Contour& contour : area->contours) {
      copy.bounds.push_back(contour.empty() ? Rect{Vec2(-1e9f), Vec2(-1e9f)} : boundsOf(contour));
    }
  }
  current_.resize(count);
}

// Only the part of the screen that both frames show matters here. Areas and contours outside it, such as those that
// came into view or left it, are skipped in both frames.
StillGround::Alignment StillGround::align(Vec2 shift) const {
  const Vec2 size(size_);
  const Rect both{glm::max(Vec2(0), shift), glm::min(size, size + shift)};
  const Rect before{both.min - shift, both.max - shift};

  const auto sameContour = [&](const Contour& now, const Rect& nowBounds, const Contour& then, const Rect& thenBounds) {
    if (covers(now, nowBounds, both) && covers(then, thenBounds, before)) {
      return (windingArea(now) > 0) == (windingArea(then) > 0);
    }
    if (now.size() != then.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] != then[i] + shift) return false;
    }
    return true;
  };
  const auto same = [&](const Area& now, const Area& then) {
    const Pattern& pattern = now.command.pattern;
    const Pattern& earlier = then.command.pattern;
    if (now.command.color != then.command.color || pattern.sprite != earlier.sprite) return false;
    if (pattern.sprite && (pattern.tileSize != earlier.tileSize || pattern.origin != earlier.origin + shift)) {
      return false;
    }
    std::size_t a = 0;
    std::size_t b = 0;
    const auto& nowContours = now.command.contours;
    const auto& thenContours = then.command.contours;
    while (true) {
      while (a < nowContours.size() && !touches(now.bounds[a], both)) ++a;
      while (b < thenContours.size() && !touches(then.bounds[b], before)) ++b;
      if (a == nowContours.size() || b == thenContours.size()) {
        return a == nowContours.size() && b == thenContours.size();
      }
      if (!sameContour(nowContours[a], now.bounds[a], thenContours[b], then.bounds[b])) return false;
      ++a;
      ++b;
    }
  };

  // Pair this frame's areas with last frame's in order. One that differs, came or went leaves the pairs that follow.
  Alignment alignment{shift};
  auto& [_, pairs, changed, guess] = alignment;
  guess = static_cast<long>(size.x * size.y - (both.max.x - both.min.x) * (both.max.y - both.min.y));
  const auto add = [&](const Area& area, const Rect& seen, Vec2 moved) {
    changed.push_back({&area, seen, moved, pairs.size()});
    for (const Rect& bounds : area.bounds) {
      if (!touches(bounds, seen)) continue;
      const Vec2 low = glm::clamp(bounds.min + moved, Vec2(0), size);
      const Vec2 high = glm::clamp(bounds.max + moved, Vec2(0), size);
      guess += static_cast<long>((high.x - low.x) * (high.y - low.y));
    }
  };
  const auto went = [&](std::size_t index) { add(last_[index], before, shift); };
  const auto came = [&](std::size_t index) { add(current_[index], both, Vec2(0)); };
  std::size_t now = 0;
  std::size_t then = 0;
  while (true) {
    while (then < last_.size() && !anyTouches(last_[then].bounds, before)) ++then;
    while (now < current_.size() && !anyTouches(current_[now].bounds, both)) ++now;
    if (now == current_.size() || then == last_.size()) break;
    if (same(current_[now], last_[then])) {
      pairs.push_back(now++);
      ++then;
    } else if (then + 1 < last_.size() && same(current_[now], last_[then + 1])) {
      went(then++);
    } else if (now + 1 < current_.size() && same(current_[now + 1], last_[then])) {
      came(now++);
    } else {
      went(then++);
      came(now++);
    }
  }
  for (; then < last_.size(); ++then) went(then);
  for (; now < current_.size(); ++now) came(now);
  return alignment;
}

StillGround::Changes StillGround::changesOf(const Alignment& alignment) {
  const Vec2 size(size_);
  const auto& [shift, pairs, changed, guess] = alignment;
  // What changed is painted again with everything under and over it, in bands of rows, each cut to the stretches
  // that it covers, so that a winding river is not a whole screen. Where an opaque area that has not changed covers
  // it in both frames, as the beach covers the sea under it, it is not seen.
  Changes changes{shift};
  const int rows = static_cast<int>(size.y);
  const PixelRect screen{0, 0, static_cast<int>(size.x), rows};
  const auto toPixels = [&](Vec2 moved) {
    return Affine::translation({0, size.y}) * Affine::scaling({1, -1}) * Affine::translation(moved);
  };
  hidden_.resize(static_cast<std::size_t>(rows));
  for (auto& row : hidden_) row.clear();
  std::size_t hiding = pairs.size();
  std::vector<const Alignment::Changed*> latestFirst;
  for (const auto& each : changed) latestFirst.push_back(&each);
  std::ranges::stable_sort(latestFirst, std::ranges::greater{}, &Alignment::Changed::pairsBefore);
  for (const Alignment::Changed* change : latestFirst) {
    const Alignment::Changed& each = *change;
    if (!anyTouches(each.area->bounds, each.seen)) continue;
    const bool moreHidden = hiding > each.pairsBefore;
    while (hiding > each.pairsBefore) {
      const AreaCommand& cover = current_[pairs[--hiding]].command;
      if (cover.pattern.sprite || cover.color.a < 1) continue;
      for (const Patch& patch : scanner_.scan(cover.contours, toPixels(Vec2(0)), screen)) {
        if (patch.coverage < 255) continue;
        for (int y = patch.area.top; y < patch.area.bottom; ++y) {
          hidden_[static_cast<std::size_t>(y)].emplace_back(patch.area.left, patch.area.right);
        }
      }
    }
    if (moreHidden) {
      for (auto& row : hidden_) merge(row);
    }
    for (auto& band : stretches_) band.clear();
    stretches_.resize(static_cast<std::size_t>((rows + kBandRows - 1) / kBandRows));
    for (const Patch& patch : scanner_.scan(each.area->command.contours, toPixels(each.moved), screen)) {
      for (int band = patch.area.top / kBandRows; band * kBandRows < patch.area.bottom; ++band) {
        stretches_[static_cast<std::size_t>(band)].emplace_back(patch.area.left, patch.area.right);
      }
    }
    for (int band = 0; band < std::ssize(stretches_); ++band) {
      auto& stretches = stretches_[static_cast<std::size_t>(band)];
      merge(stretches);
      for (const auto [left, right] : stretches) {
        // The smallest rectangle of this band that holds all that shows of the stretch.
        PixelRect shows{right, rows, left, 0};
        for (int y = band * kBandRows; y < std::min(rows, (band + 1) * kBandRows); ++y) {
          const auto& cover = hidden_[static_cast<std::size_t>(y)];
          int first = left;
          for (const auto [from, to] : cover) {
            if (from <= first && first < to) first = to;
          }
          if (first >= right) continue;
          int last = right;
          for (const auto [from, to] : std::views::reverse(cover)) {
            if (from < last && last <= to) last = from;
          }
          shows = {std::min(shows.left, first), std::min(shows.top, y), std::max(shows.right, last),
                   std::max(shows.bottom, y + 1)};
        }
        changes.add(shows.within(screen));
      }
    }
  }
  return changes;
}

void StillGround::repaint(const DrawList& list, const PixelRect& area, Pictures& pictures, SoftwarePainter& painter) {
  if (area.empty()) return;
  painter.setTarget(*surface_);
  playBackPart(list, std::span(list.commands()).first(kept_), area, true, pictures, painter);
}

}  // namespace kordo
