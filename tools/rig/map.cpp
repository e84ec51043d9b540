/*
 * Draws a level as one PNG and reports the area it covers. The world is started and stepped a
 * little first, since the area is measured from the drawables it then holds. The view is composed
 * into a draw list, and the grid and collider outlines are added to that list through one
 * transform from world units to pixels. Saving comes last, and the report is printed only if it
 * succeeds.
 */
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/contours.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/drawing.h"
#include "engine/physics/collider_outlines.h"
#include "platform/drawing/renderer.h"
#include "rig/commands.h"
#include "rig/json_output.h"
#include "rig/labels.h"
#include "rig/start.h"

namespace kordo::rig {
namespace {

/// Enough for first-frame code to switch its groups and for animators to show a picture.
constexpr int kSettlingFrames = 2;
constexpr float kMarginUnits = 2;
constexpr float kLongestSidePixels = 30000;
constexpr float kOutlinePixels = 1.5F;
constexpr float kGridLabelPixels = 16;
constexpr Color kSolidColor{1, 0.1F, 0.1F, 1};
constexpr Color kTriggerColor{0, 0.9F, 1, 0.7F};
constexpr Color kGridColor{1, 1, 1, 0.22F};

/// Canvases have colliders too, but in pixels of their own.
bool onCanvas(ObjectRef object) {
  // The climb starts at the object itself, so an overlay's own object counts too.
  for (; object; object = object.parent()) {
    if (std::ranges::any_of(object.components(), isA<Overlay>)) return true;
  }
  return false;
}

std::vector<ColliderOutline> outlinesInTheWorld() {
  std::vector<ColliderOutline> outlines = colliderOutlines();
  std::erase_if(outlines, [](const ColliderOutline& outline) {
    return !outline.collider->isRunning() || onCanvas(outline.collider->object());
  });
  return outlines;
}

Rect areaToDraw(const MapOptions& options) {
  // The 0 keeps minmax from an empty range, which would be undefined, and keeps the ground height
  // in view. Drawables at 3.2 and 17.5 give an area from -2 to 20 unless `--from` or `--to` says
  // otherwise.
  std::vector<float> heights{0};
  for (const Ref<Drawable>& drawable : findComponents<Drawable>()) {
    if (!onCanvas(drawable->object())) heights.push_back(drawable->object().position().y);
  }
  const auto [lowest, highest] = std::ranges::minmax(heights);
  return {{-options.width / 2, options.from.value_or(std::floor(lowest) - kMarginUnits)},
          {options.width / 2, options.to.value_or(std::ceil(highest) + kMarginUnits)}};
}

/// A level may draw a far view behind the main camera, with cameras that follow the hero. The map, which follows
/// nobody, shows the sky of the backmost of them in its place.
std::optional<Color> farSky() {
  std::optional<Color> sky;
  // Starting at infinity lets the first camera with a background win; at equal depths the earlier
  // one stays.
  float backmost = std::numeric_limits<float>::infinity();
  for (const Ref<Camera>& camera : findComponents<Camera>(Search::AllObjects)) {
    if (camera->background() && camera->depth() < backmost) {
      backmost = camera->depth();
      sky = camera->background();
    }
  }
  return sky;
}

void addColliders(DrawList& list, const Affine& toPicture) {
  for (ColliderOutline& outline : outlinesInTheWorld()) {
    // Points are moved to pixels before stroking, so outlines are equally thick at every scale.
    for (Vec2& point : outline.points) point = toPicture.point(point);
    list.add(AreaCommand{strokeContours(outline.points, kOutlinePixels, outline.closed),
                         outline.collider->isTrigger() ? kTriggerColor : kSolidColor});
  }
}

void addGrid(DrawList& list, const Rect& area, const Affine& toPicture) {
  const Vec2 inset{3, 3};
  // Starts at the first whole unit inside the area: a left edge of -7.5 starts at -7.
  for (int x = static_cast<int>(std::ceil(area.min.x)); x <= area.max.x; ++x) {
    const Vec2 foot = toPicture.point({x, area.min.y});
    list.addRect({foot, foot + Vec2{1, list.size().y}}, {}, kGridColor);
    // A line on the left edge gets no number, as it would cover the label of a row there.
    if (x > area.min.x) addLabel(list, std::to_string(x), foot + inset, kGridLabelPixels);
  }
  for (int y = static_cast<int>(std::ceil(area.min.y)); y <= area.max.y; ++y) {
    const Vec2 start = toPicture.point({area.min.x, y});
    list.addRect({start, start + Vec2{list.size().x, 1}}, {}, kGridColor);
    addLabel(list, std::to_string(y), start + inset, kGridLabelPixels);
  }
}

}  // namespace

int map(const StartOptions& start, const MapOptions& options) {
  World world(worldSettings(start));
  startGame(world, start);
  for (int i = 0; i < kSettlingFrames; ++i) world.step();

  const Rect area = areaToDraw(options);
  const float scale = options.pixelsPerUnit;
  const Vec2 pixels = area.size() * scale;
  // Checked before anything is composed. A `--from` above `--to` gives a negative height and is
  // refused here as well.
  if (scale <= 0 || !Rect{{1, 1}, Vec2(kLongestSidePixels)}.contains(pixels)) {
    throw std::runtime_error(
        fmt::format("cannot draw {} by {} pixels: see --from, --to and --scale", pixels.x, pixels.y));
  }

  DrawList list = service<Drawing>().composeView(area, scale, farSky());
  // Puts the area's lower left corner at pixel (0, 0): with a corner of (-8, -2) and scale 10, the
  // world's origin lands at (80, 20).
  const Affine toPicture = Affine::of(-area.min * scale, 0, Vec2(scale));
  if (options.grid) addGrid(list, area, toPicture);
  if (options.colliders) addColliders(list, toPicture);
  if (!Renderer(assetFolder()).savePng(list, options.file)) return 1;

  print({{"scene", world.sceneName().str()},
         {"file", options.file},
         {"from", area.min.y},
         {"to", area.max.y},
         {"pixels_per_unit", scale},
         {"errors", loggedErrors()}});
  return 0;
}

}  // namespace kordo::rig
