#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"

namespace kordo {

/// A sprite, or a part of one. `toScreen` starts from art pixels, counted from the sprite's pivot with y up.
struct SpriteCommand {
  Sprite sprite;
  Affine toScreen;
  Color tint;
  std::optional<Rect> part;  ///< Only this much of the sprite's box, with hard edges that meet other parts exactly.
  bool silhouette = false;   ///< The sprite's shape in plain `tint`.
};

/// A sprite repeated over the whole screen, with one tile's lower left corner at `origin`.
struct Pattern {
  Sprite sprite;
  Vec2 origin{0};
  Vec2 tileSize{0};
};

/// A closed line. Counter-clockwise ones add to an area and clockwise ones cut holes in it.
using Contour = std::vector<Vec2>;

/// An area with smooth edges, in a flat colour or a tinted pattern.
struct AreaCommand {
  std::vector<Contour> contours;
  Color color;
  Pattern pattern;  ///< Unused while it has no sprite.
};

/// A block of text and its style, measured in canvas pixels. Equal letterings share one picture.
struct Lettering {
  std::string text;
  Vec2 box{0};       ///< The size of the rectangle that the text is aligned and wrapped in.
  Vec2 align{0.5f};  ///< (0, 0) is bottom left and (1, 1) top right.
  float size = 24;
  bool bold = true;
  bool wrap = true;
  bool shrink = true;  ///< Whether text that overflows its box is made smaller.
  Color color;
  Color outlineColor;
  float outlineWidth = 0;

  bool operator==(const Lettering&) const = default;
};

/// `toScreen` starts from canvas pixels, counted from the lower left corner of the lettering's box.
struct TextCommand {
  Lettering lettering;
  Affine toScreen;
  Color tint;
};

/// Limits the commands that follow to a rectangle of the screen.
struct ClipCommand {
  Rect area;
};

using DrawCommand = std::variant<SpriteCommand, AreaCommand, TextCommand, ClipCommand>;

/// The sprite that a command shows, if any.
Sprite spriteOf(const DrawCommand& command);

/// One picture as a list of commands, back to front, in screen pixels counted from the bottom left.
class DrawList {
public:
  explicit DrawList(Vec2 size);

  Vec2 size() const { return size_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  /// Commands that would leave no mark (no sprite, no alpha, outside the clip) are dropped.
  void add(SpriteCommand command);
  void add(AreaCommand command);
  void add(TextCommand command);

  /// Stretches the sprite's box over `area`, which `toScreen` then places.
  void addStretched(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint = {});
  /// The same, but the sprite's border keeps its size, of `borderScale` units of `area` per art pixel.
  void addSliced(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint = {}, float borderScale = 1);
  /// Repeats the sprite's box over `area`, which is in art pixels, starting `offset` from its lower left corner.
  void addTiled(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint = {}, Vec2 offset = {0, 0});
  void addRect(const Rect& area, const Affine& toScreen, Color color);

  /// Clips nest: each one narrows the one before.
  void pushClip(const Rect& area);
  void popClip();
  const Rect& clip() const { return clips_.back(); }

private:
  Vec2 size_;
  std::vector<DrawCommand> commands_;
  std::vector<Rect> clips_;
};

}  // namespace kordo
