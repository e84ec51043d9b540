/*
 * Gathers cameras, overlays and drawables and composes them into a DrawList. Both ways of
 * composing go through drawWorld, which culls, sorts and draws the listed drawables, and both end
 * by marking the sheets of the sprites they used. A drawable and its entry point at each other
 * through a slot number, so whatever reorders the entries must update the slots.
 */
#include "engine/graphics/drawing.h"

#include "engine/graphics/art.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"

namespace kordo {
namespace {

/// Pictures that the scene's data never named, as on an object kept from an earlier scene, must stay loaded too.
void useSpritesOf(const DrawList& list) {
  Art& art = service<Art>();
  for (const DrawCommand& command : list.commands()) art.use(spriteOf(command));
}

}  // namespace

DrawList Drawing::compose() {
  DrawList list(screenSize());
  std::ranges::sort(cameras_, {}, [](const Camera* each) { return std::pair(each->depth(), each->serial()); });
  // Stable, so overlays equal in depth and order stay in the order they had.
  std::ranges::stable_sort(overlays_, {}, [](const Overlay* each) { return std::pair(each->depth(), each->order()); });
  auto overlay = overlays_.begin();
  for (const Camera* camera : cameras_) {
    // Strictly less, so an overlay at the camera's own depth waits and is drawn over it.
    for (; overlay != overlays_.end() && (*overlay)->depth() < camera->depth(); ++overlay) (*overlay)->draw(list);
    // What lies under an opaque background, such as the level during a briefing, need not be painted.
    if (camera->background() && camera->background()->a >= 1) list = DrawList(screenSize());
    drawWorld(list, camera->view(), camera->pixelsPerUnit(), camera);
  }
  for (; overlay != overlays_.end(); ++overlay) (*overlay)->draw(list);
  for (const auto& [sprite, area] : immediate_) list.addStretched(sprite, area, {});
  useSpritesOf(list);
  return list;
}

DrawList Drawing::composeView(const Rect& area, float pixelsPerUnit, std::optional<Color> backdrop) {
  DrawList list(glm::round(area.size() * pixelsPerUnit));
  const Camera* camera = findMainCamera().get();
  // drawWorld paints the camera's own background, so the backdrop is needed only where there is
  // none.
  if (backdrop && !(camera && camera->background())) list.addRect({{0, 0}, list.size()}, {}, *backdrop);
  drawWorld(list, area, pixelsPerUnit, camera);
  useSpritesOf(list);
  return list;
}

void Drawing::drawWorld(DrawList& list, const Rect& area, float pixelsPerUnit, const Camera* camera) {
  if (camera && camera->background()) list.addRect({{0, 0}, list.size()}, {}, *camera->background());
  const LayerMask layers = camera ? camera->layers() : LayerMask{};

  std::vector<std::pair<DrawTurn, const Drawable*>> queue;
  for (auto& [drawable, bounds] : drawables_) {
    // Bounds are worked out on first need and kept until forgetBounds clears them, so things that
    // stay still cost one comparison per picture.
    if (!bounds) bounds = drawable->bounds();
    if (!bounds->overlaps(area) || !layers.has(drawable->object().layer())) continue;
    const DrawTurn turn = drawable->turn();
    // A NaN compares false with everything, which would break the ordering that sort depends on.
    if (!std::isnan(turn.nearness)) queue.emplace_back(turn, drawable);
  }
  std::ranges::sort(queue, [](const auto& a, const auto& b) { return a.first < b.first; });

  // The view moves by whole pixels, so that still things do not shimmer against each other while it scrolls.
  const Affine worldToScreen = Affine::of(glm::round(-area.min * pixelsPerUnit), 0, Vec2(pixelsPerUnit));
  for (const auto& [turn, drawable] : queue) drawable->draw(list, worldToScreen);
}

void Drawing::onStage(Stage stage) {
  // Clearing at the Input stage, not after composing, lets a frame be composed more than once with
  // the same immediate sprites.
  if (stage == Stage::Input) immediate_.clear();
}

void Drawing::list(Drawable& drawable) {
  drawable.slot_ = static_cast<int>(drawables_.size());
  drawables_.push_back({&drawable, std::nullopt});
}

void Drawing::unlist(Drawable& drawable) {
  // The last entry fills the gap, so removal takes constant time: taking slot 2 out of five moves
  // entry 4 to slot 2. If the drawable is itself the last, these steps change nothing, and its
  // slot must be marked unlisted at the end.
  drawables_.back().drawable->slot_ = drawable.slot_;
  drawables_[drawable.slot_] = drawables_.back();
  drawables_.pop_back();
  drawable.slot_ = Drawable::kNotListed;
}

// The drawable must be listed, as its slot is used unchecked; Drawable::reshaped sees to that.
void Drawing::forgetBounds(const Drawable& drawable) { drawables_[drawable.slot_].bounds.reset(); }

void drawImmediate(Sprite sprite, const Rect& area) { service<Drawing>().addImmediate(sprite, area); }

}  // namespace kordo
