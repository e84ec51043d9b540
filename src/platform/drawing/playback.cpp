/*
 * Walks through a draw list and turns each command into calls to a painter. Playback is the
 * visitor: it asks Pictures for a picture at the command's zoom, works out its place on the
 * target, and carries the current clip from one command to the next. Canvas coordinates point up
 * and the target's point down, so everything passes through `flip_`.
 */
#include "platform/drawing/playback.h"

#include <array>

namespace kordo {
namespace {

constexpr float kSmallestTilePixels = 2;
constexpr float kLargestTilePixels = 4096;

float zoomOf(const Affine& toScreen) { return std::max(glm::length(toScreen.xAxis), glm::length(toScreen.yAxis)); }

/// From the picture's pixels to the art or canvas pixels around its anchor.
Affine placing(const Picture& picture) {
  return Affine::scaling(Vec2(1, -1) / picture.density) * Affine::translation(-picture.bitmap.anchor);
}

/// Stretches an upright quad a little, so that its edges fall between pixels.
Affine fittedToPixels(const Affine& toTarget, const Rect& source) {
  // A source 10 wide that would land from 3.2 to 13.9 covers pixels 3 to 14, so it is stretched by
  // 1.1. Neighbours round their shared edge alike and stay joined.
  const Rect exact = toTarget.bounds(source);
  const PixelRect area = pixelsIn(exact);
  const Vec2 stretch = Vec2(area.width(), area.height()) / source.size();
  // The signs keep a mirrored quad mirrored, as the stretch itself has none.
  const Affine mirrored = Affine::scaling(stretch * glm::sign(Vec2(toTarget.xAxis.x, toTarget.yAxis.y)));
  return Affine::translation(Vec2(area.left, area.top) - mirrored.bounds(source).min) * mirrored;
}

class Playback {
public:
  // Starts with the whole canvas as the clip, so that drawing is bounded even if the list sets
  // none.
  Playback(Vec2 size, const PixelRect& area, bool fresh, Pictures& pictures, Painter& painter)
      : pictures_(pictures),
        painter_(painter),
        flip_(Affine::translation({0, size.y}) * Affine::scaling({1, -1})),
        area_(area) {
    (*this)(ClipCommand{{{0, 0}, size}});
    if (fresh && !clip_.empty()) painter_.fill(std::array{Patch{clip_, 255}}, Color{0, 0, 0, 1});
  }

  void operator()(const ClipCommand& command) {
    // A new clip replaces the last one instead of narrowing it; only `area_` always applies. An
    // empty clip never reaches the painter, which keeps its former one, so drawing has to test
    // `clip_` first.
    clip_ = pixelsIn(flip_.bounds(command.area)).within(area_);
    if (!clip_.empty()) painter_.setClip(clip_);
  }

  void operator()(const SpriteCommand& command) {
    if (command.part) return drawPart(command, *command.part);
    const Cut cut = command.silhouette ? Cut::Silhouette : command.toScreen.keepsAxes() ? Cut::Upright : Cut::Turned;
    drawWhole(pictures_.of(command.sprite, cut, zoomOf(command.toScreen)), command.toScreen, command.tint);
  }

  void operator()(const TextCommand& command) {
    const Picture& picture = pictures_.of(command.lettering, zoomOf(command.toScreen));
    Affine toScreen = command.toScreen;
    toScreen.origin = glm::round(toScreen.origin);
    drawWhole(picture, toScreen, command.tint);
  }

  void operator()(const AreaCommand& command) {
    const auto patches = scanner_.scan(command.contours, flip_, clip_);
    const Pattern& pattern = command.pattern;
    if (patches.empty()) return;
    if (!pattern.sprite) return painter_.fill(patches, command.color);
    // Tiling::split divides by the tile size and steps by it, so it must not come near zero.
    const Vec2 tileSize = glm::clamp(pattern.tileSize, kSmallestTilePixels, kLargestTilePixels);
    const Picture& picture = pictures_.of(pattern.sprite, Cut::Box, tileSize.x / pattern.sprite.box().size().x);
    painter_.fill(patches, command.color, {picture, flip_.point(pattern.origin), tileSize});
  }

private:
  void drawWhole(const Picture& picture, const Affine& toScreen, Color tint) {
    draw({picture, {{0, 0}, picture.bitmap.size()}, flip_ * toScreen * placing(picture), tint});
  }

  void drawPart(const SpriteCommand& command, const Rect& part) {
    const Picture& picture = pictures_.of(command.sprite, Cut::Box, zoomOf(command.toScreen));
    const Rect box = command.sprite.box();
    // A Box picture is anchored at its top left, which in art coordinates is the box's least x and
    // greatest y.
    const Affine toArt = Affine::translation({box.min.x, box.max.y}) * placing(picture);
    const bool whole = part.min == box.min && part.max == box.max;
    // The whole box takes the bitmap's exact size, free of the rounding errors of an inverse.
    const Rect source = whole ? Rect{{0, 0}, picture.bitmap.size()} : toArt.inverse().bounds(part);
    const Affine toTarget = flip_ * command.toScreen * toArt;
    const bool upright = toTarget.keepsAxes();
    draw({picture, source, upright ? fittedToPixels(toTarget, source) : toTarget, command.tint, upright});
  }

  void draw(const Quad& quad) {
    // A transform that is flat, infinite or not a number fails the first test, so its bounds are
    // never turned into pixels.
    const bool hasArea =
        std::isnormal(quad.toTarget.determinant()) && !pixelsIn(quad.toTarget.bounds(quad.source)).empty();
    if (hasArea && !clip_.empty()) painter_.draw(quad);
  }

  Pictures& pictures_;
  Painter& painter_;
  Affine flip_;
  PixelRect area_;
  PixelRect clip_;
  CoverageScanner scanner_;
};

}  // namespace

// The pictures' frame ends after the painter's, because quads refer to pictures that need only
// last until then.
void playBack(const DrawList& list, Pictures& pictures, Painter& painter) {
  pictures.beginFrame(list);
  playBackPart(list, list.commands(), kEverywhere, true, pictures, painter);
  painter.endFrame();
  pictures.endFrame();
}

// Leaves beginning and ending the frame to the caller. Clips set by earlier commands of the list
// do not carry over into the part.
void playBackPart(const DrawList& list, std::span<const DrawCommand> commands, const PixelRect& area, bool fresh,
                  Pictures& pictures, Painter& painter) {
  Playback playback(list.size(), area, fresh, pictures, painter);
  for (const DrawCommand& command : commands) std::visit(playback, command);
}

}  // namespace kordo
