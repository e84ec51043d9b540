#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/coverage.h"

namespace kordo {

/// A bitmap that never changes. Painters key what they derive from it by its serial number.
struct Picture {
  /// Its size and anchor. It holds the pixels too, unless they are kept apart (see `pixels`).
  Bitmap bitmap;
  Vec2 density{1};  ///< Its pixels per art pixel or canvas pixel.
  std::uint64_t serial = 0;
  /// For a picture whose pixels are kept apart: they are needed only to make something new of it, and what the
  /// painters made of it already serves without them. Whatever it returns lasts until the frame ends.
  std::function<const Bitmap&()> keptApart;

  const Bitmap& pixels() const { return keptApart ? keptApart() : bitmap; }
  std::size_t bytes() const { return bitmap.bytes(); }
};

/// A rectangle of a picture, placed on the target.
struct Quad {
  const Picture& picture;
  Rect source;
  Affine toTarget;
  Color tint;
  bool mayShift = true;  ///< By up to half a pixel. Slanted tiles may not, or they would part.
};

/// A picture repeated over the target, with one tile's top left corner at `origin`.
struct Tiling {
  const Picture& picture;
  Vec2 origin;
  Vec2 tileSize;

  /// Calls `visit(tile, piece)` for the piece of `area` that lies in each tile.
  template <class Visit>
  void split(const PixelRect& area, Visit visit) const {
    const Vec2 first = glm::floor((Vec2(area.left, area.top) - origin) / tileSize);
    const auto edge = [&](int axis, float index) { return nearestPixel(origin[axis] + index * tileSize[axis]); };
    for (float row = first.y; edge(1, row) < area.bottom; ++row) {
      for (float column = first.x; edge(0, column) < area.right; ++column) {
        const PixelRect tile{edge(0, column), edge(1, row), edge(0, column + 1), edge(1, row + 1)};
        if (const PixelRect piece = tile.within(area); !piece.empty()) visit(tile, piece);
      }
    }
  }
};

inline Pixel pixelOf(const Color& color) {
  const auto channel = [](float value) {
    return static_cast<Pixel>(nearestPixel(glm::clamp(value, 0.0f, 1.0f) * 255));
  };
  return premultiplied(channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b));
}

/// The few strokes that every frame is made of, in pixels from the target's top left.
class Painter {
public:
  virtual ~Painter() = default;

  virtual void setClip(const PixelRect& clip) = 0;
  virtual void draw(const Quad& quad) = 0;
  /// The patches lie inside the clip.
  virtual void fill(std::span<const Patch> patches, Color color) = 0;
  virtual void fill(std::span<const Patch> patches, Color tint, const Tiling& tiling) = 0;
  virtual void endFrame() = 0;
  virtual void forgetPictures() = 0;
};

}  // namespace kordo
