#pragma once

#include <list>
#include <map>
#include <tuple>

#include "platform/drawing/atlases.h"
#include "platform/drawing/budget_cache.h"
#include "platform/drawing/letterer.h"
#include "platform/drawing/painter.h"

namespace kordo {

/// The ways in which a sprite's pixels are prepared for drawing.
enum class Cut {
  Upright,     ///< With a clear margin, except where it reaches its box: there it overlaps its neighbour.
  Turned,      ///< With a clear margin all round, which keeps slanted edges smooth.
  Silhouette,  ///< The same in plain white.
  Box,         ///< Exactly its box, anchored at the top left, for tiles and slices.
};

/// Makes the pictures of sprites and letterings when they are first drawn, and keeps the recent ones.
class Pictures {
public:
  explicit Pictures(const std::filesystem::path& assetsFolder);

  /// `zoom` is the number of screen pixels that an art pixel or a canvas pixel is going to take.
  const Picture& of(Sprite sprite, Cut cut, float zoom);
  const Picture& of(const Lettering& lettering, float zoom);

  /// Tells whether it dropped any sheet.
  bool keepSheets(std::span<const Sheet* const> sheets);
  /// Starts reading all the pages that the list needs, side by side.
  void beginFrame(const DrawList& list);
  /// Tells when the last of the pages in use has just been read.
  bool endFrame();

  /// The memory that its pictures hold, packed and unpacked.
  std::size_t bytes() const;

private:
  struct Lettered {
    Lettering lettering;
    float scale;
    Picture picture;
    int idleFrames = 0;
  };

  using SpriteKey = std::tuple<const SpriteInfo*, Cut, int>;

  /// What is known of a sprite's picture without its pixels is small: a few thousand of them. The pixels are kept
  /// for the few that are drawn anew each frame, as they turn or grow, and for those that appeared lately.
  static constexpr std::size_t kSpriteBudgetBytes = 4 << 20;
  // Mission 6's storm turns and grows more than 6 MiB of them: with less room they are unpacked again every frame.
  static constexpr std::size_t kPixelBudgetBytes = 12 << 20;

  const Picture& halved(Sprite sprite, Cut cut, int times);
  /// The picture with its pixels.
  const Picture& pixelsOf(Sprite sprite, Cut cut, int times);

  Atlases atlases_;
  Letterer letterer_;
  BudgetCache<SpriteKey, Picture> sprites_{kSpriteBudgetBytes};
  BudgetCache<SpriteKey, Picture> pixels_{kPixelBudgetBytes};
  std::map<SpriteKey, std::uint64_t> serials_;
  std::list<Lettered> letterings_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace kordo
