/*
 * Paints an outline as flat areas: bands at the back, then the body, then lines on top. Decoded
 * paint and the outline's points meet in layers(), which builds world-space contours on first use
 * and keeps them. Both bounds() and draw() read that cache, and draw() takes to the screen only
 * the pieces in view. Enabling the object or changing its transform empties the cache, so the next
 * reader builds it again.
 */
#include <limits>

#include "engine/graphics/contours.h"
#include "engine/graphics/drawable.h"
#include "engine/scene/outline.h"

namespace kordo {
namespace {

constexpr int kGroundOrder = -50;

/// One coat of a shape's paint: its body, a band around that, or a line on top.
struct Coat {
  // For a band this is how far it reaches past the one inside it; for a line it is the full
  // stroke.
  float width = 0;
  // A coat may have both a colour and a sprite; the sprite's pattern is then laid over the colour.
  std::optional<Color> color;
  Sprite sprite;
  Color tint;
  float scale = 1;
  Vec2 scroll;
  Vec2 shift;
  float offset = 0;
  Vec2 dash;
};

void decodePaint(const Data& data, Loader& loader, Coat& out) {
  decode(data.required("width"), loader, out.width);
  decodeKey(data, "color", loader, out.color);
  decodeKey(data, "sprite", loader, out.sprite);
  decodeKey(data, "tint", loader, out.tint);
  decodeKey(data, "scale", loader, out.scale);
  decodeKey(data, "scroll", loader, out.scroll);
}

// Band and Line add no data. They exist to pick their own decode() and so their own allowed keys,
// and copying one into a plain Coat loses nothing.
struct Band : Coat {};
struct Line : Coat {};

void decode(const Data& data, Loader& loader, Band& out) {
  data.allowKeys({"width", "color", "sprite", "tint", "scale", "scroll", "shift"});
  decodePaint(data, loader, out);
  decodeKey(data, "shift", loader, out.shift);
}

void decode(const Data& data, Loader& loader, Line& out) {
  constexpr float kShortestDash = 0.01f;
  data.allowKeys({"width", "color", "sprite", "tint", "scale", "scroll", "offset", "dash"});
  decodePaint(data, loader, out);
  decodeKey(data, "offset", loader, out.offset);
  decodeKey(data, "dash", loader, out.dash);
  // Runs only when the key is given: [0.5, 0] passes, while [0, 0.2] fails for its length. Any
  // dash that passes has a length above zero, which is what areaOf() tests to choose dashes.
  if (data["dash"] && (out.dash.x < kShortestDash || out.dash.y < 0)) data["dash"].fail("expected [length, gap]");
}

Rect enclosing(Rect bounds, Vec2 point) { return {glm::min(bounds.min, point), glm::max(bounds.max, point)}; }

/// A contour in the world, with the rectangle around it.
struct Piece {
  Contour contour;
  Rect bounds;
};

/// A coat, and where it lies.
struct Layer {
  Layer(const Coat& paint, std::vector<Contour> contours, Vec2 shift) : coat(paint) {
    for (Contour& contour : contours) {
      if (contour.empty()) continue;
      // The first point has not been moved yet, so the shift is added here by hand; the loop below
      // then moves each point in place as it widens the rectangle.
      Rect bounds = Rect::around(contour.front() + shift, {0, 0});
      for (Vec2& point : contour) bounds = enclosing(bounds, point += shift);
      pieces.push_back({std::move(contour), bounds});
    }
  }

  Coat coat;
  std::vector<Piece> pieces;
};

/// A patch of ground, a road or a river: paints the outline of its object.
class Shape final : public Drawable {
public:
  Shape() { setOrder(kGroundOrder); }

  static void describe(Type<Shape>& type) {
    type.inherit<Drawable>();
    type.field("width", &Shape::width_);
    type.field("color", &Shape::color_);
    type.field("sprite", &Shape::sprite_);
    type.field("tint", &Shape::tint_);
    type.field("scale", &Shape::scale_);
    type.field("scroll", &Shape::scroll_);
    type.field("bands", &Shape::bands_);
    type.field("lines", &Shape::lines_);
  }

  void onCreate() override { outline_ = get<Outline>(); }

  // The lowest float puts shapes ahead of others of the same order, and the serial settles ties
  // between shapes. It has to be lowest(), as min() is a tiny positive number for floats.
  DrawTurn turn() const override { return {order(), std::numeric_limits<float>::lowest(), serial()}; }

  Rect bounds() const override {
    Rect bounds = Rect::around(position(), {0, 0});
    for (const Layer& layer : layers()) {
      for (const Piece& piece : layer.pieces) bounds = enclosing(enclosing(bounds, piece.bounds.min), piece.bounds.max);
    }
    return bounds;
  }

  void draw(DrawList& list, const Affine& worldToScreen) const override {
    // The clip rectangle taken back to the world, so pieces can be compared with it before any of
    // their points are transformed.
    const Rect view = worldToScreen.inverse().bounds(list.clip());
    for (const auto& [coat, pieces] : layers()) {
      std::vector<Contour> contours;
      for (const Piece& piece : pieces) {
        if (!piece.bounds.overlaps(view)) continue;
        for (Vec2& point : contours.emplace_back(piece.contour)) point = worldToScreen.point(point);
      }
      // The colour goes first, both to lie under the pattern and because the next command moves
      // the contours away.
      if (coat.color) list.add(AreaCommand{contours, *coat.color});
      if (coat.sprite) list.add(AreaCommand{std::move(contours), coat.tint, patternOf(coat, worldToScreen)});
    }
  }

  void onEnable() override {
    Drawable::onEnable();
    layers_.clear();
  }

  void onTransformChanged() override {
    Drawable::onTransformChanged();
    // Cached contours are in world units, so any change of the transform makes them stale.
    layers_.clear();
  }

private:
  Pattern patternOf(const Coat& coat, const Affine& worldToScreen) const {
    const Vec2 tile = coat.sprite.size() * coat.scale;
    // The pattern hangs on the object's position. Wrapping by the tile keeps the offset small
    // without a visible jump: at 0.5 units a second, 5 seconds give 2.5, which on a tile 2 wide
    // becomes 0.5.
    const Vec2 origin = position() + glm::mod(coat.scroll * timeSinceSceneLoad().count(), tile);
    return {coat.sprite, worldToScreen.point(origin), worldToScreen.vector(tile)};
  }

  /// Back to front.
  const std::vector<Layer>& layers() const {
    // An empty list means not built yet. Once built it holds at least the body, so it is not built
    // twice.
    if (!layers_.empty() || !outline_) return layers_;
    std::vector<Vec2> points = outline_->points();
    for (Vec2& point : points) point = object().toWorld().point(point);

    layers_.emplace_back(Coat{width_, color_, sprite_, tint_, scale_, scroll_}, areaWithin(points, 0), Vec2(0));
    float margin = 0;
    Vec2 shift(0);
    for (const Band& band : bands_) {
      // Margins and shifts add up from band to band: widths 0.5 and 0.3 reach 0.5 and 0.8 beyond
      // the body. Each area also covers what lies inside it, so wider ones must be painted
      // earlier.
      layers_.emplace_back(band, areaWithin(points, margin += band.width), shift += band.shift);
    }
    // Turns body, inner band, outer band into outer, inner, body. Lines are added after this, so
    // they stay on top in their listed order.
    std::ranges::reverse(layers_);
    for (const Line& line : lines_) layers_.emplace_back(line, areaOf(line, points), Vec2(0));
    return layers_;
  }

  std::vector<Contour> areaWithin(const std::vector<Vec2>& points, float margin) const {
    // The margin counts on both sides of a stroke: a road 2 wide with a margin of 0.5 is stroked 3
    // wide.
    if (width_ > 0) return strokeContours(points, width_ + 2 * margin, outline_->isClosed());
    return {grownContour(points, margin)};
  }

  std::vector<Contour> areaOf(const Line& line, std::vector<Vec2> points) const {
    // Repeats the first point at the end, so that the offset line and its dashes also run along
    // the closing side.
    if (outline_->isClosed() && !points.empty()) points.push_back(points.front());
    points = parallelLine(points, line.offset);
    if (line.dash.x > 0) return dashContours(points, line.width, line.dash.x, line.dash.y);
    return strokeContours(points, line.width, outline_->isClosed());
  }

  // Above zero the outline is stroked as a path this wide; otherwise its inside is filled.
  float width_ = 0;
  std::optional<Color> color_;
  Sprite sprite_;
  Color tint_;
  float scale_ = 1;
  Vec2 scroll_;
  List<Band> bands_;
  List<Line> lines_;
  Ref<Outline> outline_;
  mutable std::vector<Layer> layers_;
};

KORDO_COMPONENT(Shape);

}  // namespace
}  // namespace kordo
