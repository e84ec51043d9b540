#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kordo {

class Data;
class Loader;
struct Sheet;

/// Art is drawn in pixels of this size, whatever the resolution of its atlas.
inline constexpr float kArtPixelsPerUnit = 100;

/// What the art index says of one picture.
struct SpriteInfo {
  std::string name;
  const Sheet* sheet = nullptr;

  // In art pixels from the pivot, with y up.
  Rect box;
  Rect bounds;      ///< What is left of the box once its clear margins are trimmed.
  Vec2 borderLow;   ///< A nine-slice's left and bottom insets.
  Vec2 borderHigh;  ///< Its right and top ones.

  // In pixels of its page, with y down.
  int page = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Vec2 pivot;  ///< From the picture's top left corner.
};

/// The sprites of one art file, which are loaded and dropped together.
struct Sheet {
  float scale = 1;  ///< Page pixels per art pixel.
  std::vector<std::string> pages;
  std::vector<SpriteInfo> sprites;
};

/// A picture, or none. Data names it as `folder/sheet/id`.
class Sprite {
public:
  Sprite() = default;
  explicit Sprite(const SpriteInfo& info) : info_(&info) {}

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// "hero/kordo/run_0", or "" for none.
  std::string_view name() const { return info_ ? std::string_view(info_->name) : ""; }
  /// "run_0", or "" for none.
  std::string_view id() const { return name().substr(name().rfind('/') + 1); }
  /// The frame that it was drawn in, in art pixels from its pivot.
  Rect box() const { return info().box; }
  /// Of its box, in world units.
  Vec2 size() const { return box().size() / kArtPixelsPerUnit; }
  bool hasBorder() const { return info().borderLow + info().borderHigh != Vec2(0); }
  /// Fails the call if there is no picture.
  const SpriteInfo& info() const;

private:
  const SpriteInfo* info_ = nullptr;
};

/// `~` is no picture; an unknown name is a fault.
void decode(const Data& data, Loader& loader, Sprite& out);

}  // namespace kordo
