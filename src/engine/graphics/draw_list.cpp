/*
 * Builds the list of commands for one picture and leaves out much of what would not show. The
 * stretched, sliced and tiled forms all reduce to plain sprite commands, so the checks in add
 * cover them too. Clips are kept as a stack whose top is already narrowed by those below, and its
 * bottom entry is the whole picture.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <array>

namespace kordo {
namespace {

/// The stretch that takes `from` onto `to`.
Affine mapping(const Rect& from, const Rect& to) {
  // Applied from right to left: move the corner to zero, scale, then move to the target. `from`
  // must have a size on both axes.
  return Affine::translation(to.min) * Affine::scaling(to.size() / from.size()) * Affine::translation(-from.min);
}

// Rectangles that lie apart give a result with min beyond max, which hasArea then rejects.
Rect overlapOf(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool hasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

/// One of the nine cells that the corners of two nested rectangles make.
Rect cellOf(const std::array<Vec2, 4>& corners, int column, int row) {
  return {{corners[column].x, corners[row].y}, {corners[column + 1].x, corners[row + 1].y}};
}

}  // namespace

Sprite spriteOf(const DrawCommand& command) {
  if (const auto* sprite = std::get_if<SpriteCommand>(&command)) return sprite->sprite;
  if (const auto* area = std::get_if<AreaCommand>(&command)) return area->pattern.sprite;
  return {};
}

DrawList::DrawList(Vec2 size) : size_(size), clips_{Rect{{0, 0}, size}} {}

void DrawList::add(SpriteCommand command) {
  if (!command.sprite || command.tint.a <= 0) return;
  // Tests the bounding rectangle after the transform, so a rotated sprite near the edge may be
  // kept though nothing of it shows.
  const Rect area = command.toScreen.bounds(command.part.value_or(command.sprite.info().bounds));
  if (hasArea(overlapOf(area, clip()))) commands_.emplace_back(std::move(command));
}

void DrawList::add(AreaCommand command) {
  if (!command.contours.empty() && command.color.a > 0) commands_.emplace_back(std::move(command));
}

void DrawList::add(TextCommand command) {
  if (command.lettering.text.empty() || command.tint.a <= 0 || command.toScreen.determinant() == 0) return;
  commands_.emplace_back(std::move(command));
}

void DrawList::addStretched(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint) {
  if (sprite) add({.sprite = sprite, .toScreen = toScreen * mapping(sprite.box(), area), .tint = tint});
}

void DrawList::addSliced(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint, float borderScale) {
  if (!sprite || !sprite.hasBorder()) return addStretched(sprite, area, toScreen, tint);
  const Rect box = sprite.box();
  const Vec2 low = sprite.info().borderLow;
  const Vec2 high = sprite.info().borderHigh;
  // How far the borders can be scaled before they meet. Borders of 10 and 10 in an area 10 wide
  // give 0.5, so a borderScale of 1 drops to 0.5 on both axes. The max avoids dividing by zero
  // where an axis has no border.
  const Vec2 room = area.size() / glm::max(low + high, 1.0f);
  const float scale = std::min({borderScale, room.x, room.y});
  const std::array from{box.min, box.min + low, box.max - high, box.max};
  const std::array to{area.min, area.min + low * scale, area.max - high * scale, area.max};
  // Cells run along the rows from the bottom left, so cell 5 is column 2 of row 1. Cells without
  // area are skipped, which also keeps mapping from dividing by zero.
  for (int cell = 0; cell < 9; ++cell) {
    const Rect part = cellOf(from, cell % 3, cell / 3);
    const Rect place = cellOf(to, cell % 3, cell / 3);
    if (hasArea(part) && hasArea(place)) add({sprite, toScreen * mapping(part, place), tint, part});
  }
}

void DrawList::addTiled(Sprite sprite, const Rect& area, const Affine& toScreen, Color tint, Vec2 offset) {
  if (!sprite || toScreen.determinant() == 0) return;
  const Rect box = sprite.box();
  // The clip is taken back into the area's own units, so that tiles outside it cost nothing.
  const Rect shown = overlapOf(area, toScreen.inverse().bounds(clip()));
  if (!hasArea(shown)) return;
  // The offset wraps to less than one tile, so column -1 may be needed to fill the start. With
  // tiles 10 wide, offset 13 and a fully visible area of 25, the origin is at 3 and columns -1 to
  // 2 are drawn, the outer two cut by `part`.
  const Vec2 origin = area.min + glm::mod(offset, box.size());
  const glm::ivec2 first = glm::floor((shown.min - origin) / box.size());
  const glm::ivec2 end = glm::ceil((shown.max - origin) / box.size());
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Vec2 shift = origin + Vec2(column, row) * box.size() - box.min;
      const Rect part = overlapOf(box, {area.min - shift, area.max - shift});
      if (hasArea(part)) add({sprite, toScreen * Affine::translation(shift), tint, part});
    }
  }
}

void DrawList::addRect(const Rect& area, const Affine& toScreen, Color color) {
  Contour corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  // Upright rectangles snap to whole pixels, so their edges stay sharp and neighbours meet without
  // a seam.
  for (Vec2& corner : corners)
    corner = toScreen.keepsAxes() ? glm::round(toScreen.point(corner)) : toScreen.point(corner);
  // A mirroring transform turns the corners clockwise, and a clockwise contour would cut a hole
  // instead of filling.
  if (toScreen.determinant() < 0) std::ranges::reverse(corners);
  add(AreaCommand{.contours = {std::move(corners)}, .color = color});
}

void DrawList::pushClip(const Rect& area) {
  const Rect narrowed = overlapOf(area, clip());
  // A clip that lies outside the current one becomes empty, not inside out.
  clips_.push_back({narrowed.min, glm::max(narrowed.min, narrowed.max)});
  commands_.emplace_back(ClipCommand{clip()});
}

void DrawList::popClip() {
  if (clips_.size() > 1) clips_.pop_back();
  // The command carries the restored rectangle itself, so whoever reads the list needs no stack.
  commands_.emplace_back(ClipCommand{clip()});
}

}  // namespace kordo
