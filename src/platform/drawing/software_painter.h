#pragma once

#include <array>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/drawing/budget_cache.h"
#include "platform/drawing/painter.h"
#include "platform/drawing/pixman_image.h"

namespace kordo {

/// Paints with the processor. A picture that keeps its size and angle is filtered once and plainly copied after that.
class SoftwarePainter final : public Painter {
public:
  /// The surface has 32-bit (A)RGB pixels, and must last until the frame ends.
  void setTarget(SDL_Surface& surface);

  void setClip(const PixelRect& clip) override { clip_ = clip; }
  void draw(const Quad& quad) override;
  void fill(std::span<const Patch> patches, Color color) override;
  void fill(std::span<const Patch> patches, Color tint, const Tiling& tiling) override;
  void endFrame() override;
  void forgetPictures() override { stamps_.clear(); }
  /// What its pictures, scaled and turned, hold.
  std::size_t bytes() const { return stamps_.bytes(); }

private:
  /// A picture's serial number, the two axes that it is drawn with, and for one larger than a stamp may be, the part
  /// of it that the clip shows, as a rectangle of its pixels on the target.
  using Pose = std::tuple<std::uint64_t, std::array<float, 4>, std::array<int, 4>>;

  /// Rows of a stamp that follow each other. In `plain` ones every pixel is `pixel`.
  struct Rows {
    int top = 0;
    int bottom = 0;
    bool plain = false;
    Pixel pixel = 0;
  };

  /// A picture already scaled and turned.
  struct Stamp {
    explicit Stamp(Bitmap posed);
    std::size_t bytes() const { return bitmap.bytes() + rows.size() * sizeof(Rows); }

    Bitmap bitmap;
    PixmanImage view;
    /// For a large stamp made of rows of one colour each, such as a haze that fades from top to bottom, all its rows
    /// in order; otherwise none. Those go over the target as plain colours, and clear ones not at all.
    std::vector<Rows> rows;
  };

  // With 12 MiB mission 6 filters its sprites again and again, at a fifth of a core more; with 8 mission 2 does.
  static constexpr std::size_t kStampBudgetBytes = 16 << 20;

  const Stamp* stampFor(const Quad& quad);
  void press(const Stamp& stamp, int left, int top, const PixelRect& area, Pixel tint);

  /// The pieces of a fill that one tile of its pattern covers fully.
  struct TilePieces {
    std::pair<int, int> corner;
    std::vector<pixman_box32_t> boxes;
  };

  SDL_Surface* surface_ = nullptr;
  PixmanImage target_;
  PixelRect clip_;
  BudgetCache<Pose, Stamp> stamps_{kStampBudgetBytes};
  std::set<Pose> seenThisFrame_;
  std::set<Pose> seenLastFrame_;
  std::vector<pixman_box32_t> boxes_;
  std::vector<TilePieces> tiles_;  ///< The first ones hold this fill's pieces; the rest wait to be used again.
  std::unordered_map<std::uint64_t, std::size_t> tileIndex_;
};

}  // namespace kordo
