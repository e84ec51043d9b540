#include "platform/drawing/software_painter.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/drawing/sdl_handles.h"

namespace kordo {
namespace {

constexpr Pixel kWhitePixel = 0xFFFFFFFF;
/// Up to this many pixels, a plain loop is faster than setting up a library call.
constexpr int kFewPixels = 24;
constexpr float kLargestStampPixels = 3e6f;
/// Stamps from this size on are looked at for rows of one colour.
constexpr long kPlainRowsPixels = 1 << 16;
/// Rows of one colour are worth painting as such when they come in stretches of this many, on average.
constexpr int kRowsPerStretch = 4;

PixmanImage solid(Pixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<std::uint16_t>((pixel >> shift & 0xFF) * 0x101); };
  const pixman_color_t color{channel(16), channel(8), channel(0), channel(24)};
  return PixmanImage(pixman_image_create_solid_fill(&color));
}

bool isFadedWhite(Pixel tint) { return tint == alphaOf(tint) * 0x01010101; }

PixmanImage maskFor(Pixel tint) {
  if (tint == kWhitePixel) return nullptr;
  PixmanImage mask = solid(tint);
  pixman_image_set_component_alpha(mask.get(), !isFadedWhite(tint));
  return mask;
}

/// Lays `source`, whose own origin is at (left, top), over `area` of the target.
void blend(pixman_image_t* source, int left, int top, pixman_image_t* target, const PixelRect& area, Pixel tint) {
  const PixmanImage mask = maskFor(tint);
  const auto composite = [&](pixman_op_t op, pixman_image_t* through) {
    pixman_image_composite32(op, source, through, target, area.left - left, area.top - top, 0, 0, area.left, area.top,
                             area.width(), area.height());
  };
  if (isFadedWhite(tint)) return composite(PIXMAN_OP_OVER, mask.get());
  // A coloured mask would let the background through channel by channel, so it is covered first and lit after.
  composite(PIXMAN_OP_OUT_REVERSE, maskFor(faded(kWhitePixel, alphaOf(tint))).get());
  composite(PIXMAN_OP_ADD, mask.get());
}

/// Lays `source` over all the boxes at once. A slanted edge cuts an area into a run for each row, and one call for each
/// would cost far more than blending its pixels; through a clip, the library walks the runs itself.
void blendBoxes(pixman_image_t* source, int left, int top, pixman_image_t* target,
                std::span<const pixman_box32_t> boxes, Pixel tint) {
  if (boxes.empty()) return;
  if (boxes.size() == 1) {
    return blend(source, left, top, target, {boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}, tint);
  }
  pixman_region32_t region;
  pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
  const pixman_box32_t extents = *pixman_region32_extents(&region);
  pixman_image_set_clip_region32(target, &region);
  blend(source, left, top, target, {extents.x1, extents.y1, extents.x2, extents.y2}, tint);
  pixman_image_set_clip_region32(target, nullptr);
  pixman_region32_fini(&region);
}

pixman_box32_t boxOf(const PixelRect& area) { return {area.left, area.top, area.right, area.bottom}; }

/// Narrows a row to the pixels whose centres `toSource` takes into `source`.
PixelRect rowInside(PixelRect row, const Affine& toSource, const Rect& source) {
  const Vec2 start = toSource.point({0, static_cast<float>(row.top) + 0.5f});
  for (int axis = 0; axis < 2; ++axis) {
    const float enter = (source.min[axis] - start[axis]) / toSource.xAxis[axis];
    const float leave = (source.max[axis] - start[axis]) / toSource.xAxis[axis];
    row.left = std::max(row.left, nearestPixel(std::fmin(enter, leave)));
    row.right = std::min(row.right, nearestPixel(std::fmax(enter, leave)));
  }
  return row;
}

void drawFiltered(const Quad& quad, pixman_image_t* target, const PixelRect& clip) {
  const PixelRect area = pixelsIn(quad.toTarget.bounds(quad.source)).within(clip);
  if (area.empty()) return;
  const Affine toSource = quad.toTarget.inverse();
  // Counting from the area's corner keeps the numbers within the library's fixed-point range.
  const PixmanImage source = viewOf(quad.picture.pixels(), toSource * Affine::translation({area.left, area.top}));
  const Pixel tint = pixelOf(quad.tint);
  if (quad.toTarget.keepsAxes()) return blend(source.get(), area.left, area.top, target, area, tint);
  for (int y = area.top; y < area.bottom; ++y) {
    const PixelRect row = rowInside({area.left, y, area.right, y + 1}, toSource, quad.source);
    if (!row.empty()) blend(source.get(), area.left, area.top, target, row, tint);
  }
}

/// Where the quad's picture lies as it appears on the target, in pixels from its anchor.
PixelRect posedArea(const Quad& quad) {
  Affine pose = quad.toTarget;
  pose.origin -= pose.point(quad.picture.bitmap.anchor);
  return pixelsIn(pose.bounds(quad.source));
}

/// The quad's picture as it appears on the target, with its anchor on a whole pixel, or only `part` of that.
Bitmap posed(const Quad& quad, const PixelRect* part = nullptr) {
  Affine pose = quad.toTarget;
  pose.origin -= pose.point(quad.picture.bitmap.anchor);
  PixelRect area = pixelsIn(pose.bounds(quad.source));
  if (part) area = {area.left + part->left, area.top + part->top, area.left + part->right, area.top + part->bottom};
  Bitmap bitmap(area.width(), area.height());
  bitmap.anchor = {-area.left, -area.top};
  pose.origin += bitmap.anchor;
  drawFiltered({quad.picture, quad.source, pose, Color{}}, viewOf(bitmap).get(), {0, 0, bitmap.width, bitmap.height});
  return bitmap;
}

}  // namespace

SoftwarePainter::Stamp::Stamp(Bitmap posed) : bitmap(std::move(posed)), view(viewOf(bitmap)) {
  if (static_cast<long>(bitmap.width) * bitmap.height < kPlainRowsPixels) return;
  int plainRows = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::span row(bitmap.row(y), static_cast<std::size_t>(bitmap.width));
    const bool plain = std::ranges::all_of(row, [&](Pixel pixel) { return pixel == row.front(); });
    plainRows += plain;
    if (!rows.empty() && rows.back().plain == plain && (!plain || rows.back().pixel == row.front())) {
      rows.back().bottom = y + 1;
    } else {
      rows.push_back({y, y + 1, plain, plain ? row.front() : 0});
    }
  }
  // Each stretch of rows costs a call of its own; for a picture with a shape of its own, blending it whole is faster.
  if (plainRows * 2 < bitmap.height || std::ssize(rows) * kRowsPerStretch > bitmap.height) rows.clear();
}

void SoftwarePainter::setTarget(SDL_Surface& surface) {
  surface_ = &surface;
  target_.reset(pixman_image_create_bits(PIXMAN_a8r8g8b8, surface.w, surface.h, rowOf(surface, 0), surface.pitch));
}

void SoftwarePainter::draw(const Quad& quad) {
  const Stamp* stamp = stampFor(quad);
  if (!stamp) return drawFiltered(quad, target_.get(), clip_);
  const Vec2 corner = quad.toTarget.point(quad.picture.bitmap.anchor) - stamp->bitmap.anchor;
  const int left = nearestPixel(corner.x);
  const int top = nearestPixel(corner.y);
  const PixelRect area = clip_.within({left, top, left + stamp->bitmap.width, top + stamp->bitmap.height});
  if (!area.empty()) press(*stamp, left, top, area, pixelOf(quad.tint));
}

const SoftwarePainter::Stamp* SoftwarePainter::stampFor(const Quad& quad) {
  const Vec2 size = quad.toTarget.bounds(quad.source).size();
  const bool whole = quad.source.min == Vec2(0) && quad.source.max == quad.picture.bitmap.size();
  if (!whole || !quad.mayShift) return nullptr;

  // A picture larger than a stamp may be, such as a haze stretched past the screen's edges, is kept only as far as
  // the clip shows it: the same part as long as it stays put on the screen.
  std::optional<PixelRect> part;
  if (size.x * size.y > kLargestStampPixels) {
    const PixelRect area = posedArea(quad);
    const Vec2 corner = quad.toTarget.point(quad.picture.bitmap.anchor) + Vec2(area.left, area.top);
    const int left = nearestPixel(corner.x);
    const int top = nearestPixel(corner.y);
    const PixelRect shown = clip_.within({left, top, left + area.width(), top + area.height()});
    if (shown.empty() || static_cast<float>(shown.width()) * static_cast<float>(shown.height()) > kLargestStampPixels) {
      return nullptr;
    }
    part = {shown.left - left, shown.top - top, shown.right - left, shown.bottom - top};
  }

  const Affine& axes = quad.toTarget;
  const Pose pose{quad.picture.serial,
                  {axes.xAxis.x, axes.xAxis.y, axes.yAxis.x, axes.yAxis.y},
                  part ? std::array{part->left, part->top, part->right, part->bottom} : std::array{0, 0, 0, 0}};
  if (const Stamp* known = stamps_.find(pose)) return known;
  // What grows or spins never shows the same pose twice, and is not worth a stamp.
  if (seenThisFrame_.insert(pose).second && !seenLastFrame_.contains(pose)) return nullptr;
  return &stamps_.obtain(pose, [&] { return Stamp(posed(quad, part ? &*part : nullptr)); });
}

void SoftwarePainter::press(const Stamp& stamp, int left, int top, const PixelRect& area, Pixel tint) {
  if (!stamp.rows.empty() && isFadedWhite(tint)) {
    for (const Rows& rows : stamp.rows) {
      const PixelRect part = area.within({area.left, top + rows.top, area.right, top + rows.bottom});
      if (part.empty()) continue;
      if (!rows.plain) {
        blend(stamp.view.get(), left, top, target_.get(), part, tint);
        continue;
      }
      const Pixel pixel = faded(rows.pixel, alphaOf(tint));
      if (pixel == 0) continue;
      if (alphaOf(pixel) == 255) {
        pixman_fill(rowOf(*surface_, 0), surface_->pitch / 4, 32, part.left, part.top, part.width(), part.height(),
                    pixel);
      } else {
        blend(solid(pixel).get(), 0, 0, target_.get(), part, kWhitePixel);
      }
    }
    return;
  }
  if (area.width() * area.height() > kFewPixels || !isFadedWhite(tint)) {
    return blend(stamp.view.get(), left, top, target_.get(), area, tint);
  }
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* row = rowOf(*surface_, y);
    for (int x = area.left; x < area.right; ++x) {
      row[x] = over(faded(stamp.bitmap.row(y - top)[x - left], alphaOf(tint)), row[x]);
    }
  }
}

void SoftwarePainter::fill(std::span<const Patch> patches, Color color) {
  const Pixel full = pixelOf(color);
  // The runs inside a see-through area all have its full colour, and go over the target together.
  boxes_.clear();
  for (const auto& [area, coverage] : patches) {
    const Pixel pixel = faded(full, coverage);
    if (area.width() * area.height() <= kFewPixels) {
      for (int y = area.top; y < area.bottom; ++y) {
        for (Pixel& back : std::span(rowOf(*surface_, y) + area.left, area.width())) back = over(pixel, back);
      }
    } else if (alphaOf(pixel) == 255) {
      pixman_fill(rowOf(*surface_, 0), surface_->pitch / 4, 32, area.left, area.top, area.width(), area.height(),
                  pixel);
    } else if (pixel == full) {
      boxes_.push_back(boxOf(area));
    } else {
      blend(solid(pixel).get(), 0, 0, target_.get(), area, kWhitePixel);
    }
  }
  if (!boxes_.empty()) blendBoxes(solid(full).get(), 0, 0, target_.get(), boxes_, kWhitePixel);
}

void SoftwarePainter::fill(std::span<const Patch> patches, Color tint, const Tiling& tiling) {
  // Tiles start on whole pixels, so their widths differ by one. The stamp has a pixel to spare for the wide ones.
  const Vec2 size = glm::floor(tiling.tileSize) + 1.0f;
  const Stamp& stamp = stamps_.obtain({tiling.picture.serial, {size.x, size.y, 0, 0}, {}}, [&] {
    return Stamp(resized(tiling.picture.pixels(), static_cast<int>(size.x), static_cast<int>(size.y)));
  });
  const Pixel full = pixelOf(tint);
  // What lies fully inside the area is gathered tile by tile, and each tile goes over all its pieces at once.
  // A field may hold thousands of tiles, so they are found by their corner.
  std::size_t used = 0;
  tileIndex_.clear();
  for (const Patch& patch : patches) {
    tiling.split(patch.area, [&](const PixelRect& tile, const PixelRect& piece) {
      const PixelRect stamped{tile.left, tile.top, tile.left + stamp.bitmap.width, tile.top + stamp.bitmap.height};
      const PixelRect pressed = piece.within(stamped);
      if (patch.coverage < 255 || pressed.empty()) {
        return press(stamp, tile.left, tile.top, pressed, faded(full, patch.coverage));
      }
      const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(tile.left)) << 32 |
                       static_cast<std::uint32_t>(tile.top);
      const auto [known, fresh] = tileIndex_.try_emplace(key, used);
      if (fresh) {
        if (used == tiles_.size()) tiles_.emplace_back();
        tiles_[used].corner = {tile.left, tile.top};
        tiles_[used++].boxes.clear();
      }
      tiles_[known->second].boxes.push_back(boxOf(pressed));
    });
  }
  for (const TilePieces& each : std::span(tiles_).first(used)) {
    if (each.boxes.size() == 1) {
      const pixman_box32_t& box = each.boxes.front();
      press(stamp, each.corner.first, each.corner.second, {box.x1, box.y1, box.x2, box.y2}, full);
    } else {
      blendBoxes(stamp.view.get(), each.corner.first, each.corner.second, target_.get(), each.boxes, full);
    }
  }
}

void SoftwarePainter::endFrame() {
  target_.reset();
  surface_ = nullptr;
  stamps_.endFrame();
  seenLastFrame_ = std::exchange(seenThisFrame_, {});
}

}  // namespace kordo
