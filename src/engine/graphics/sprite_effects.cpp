/*
 * Draws tinted silhouettes of a figure behind the figure itself. figure() gathers the sprites with
 * their transforms, and drawFigure() paints such a list in one colour. The outline gathers afresh
 * at each draw and paints the list in a ring of offsets, while the afterimage stores lists with
 * their times in onLateFrame() and paints them fainter as they age.
 */
#include <deque>
#include <limits>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_renderer.h"

namespace kordo {
namespace {

/// Draws silhouettes just behind a figure: the visible sprites on and below its object that share the first one's
/// order.
class FigureEffect : public Drawable {
public:
  DrawTurn turn() const override {
    const Ref<SpriteRenderer> first = firstRenderer();
    DrawTurn behind = first ? first->turn() : DrawTurn{};
    // Keeps the rest of the first sprite's turn but takes the lowest rank, to come just before it.
    // The effect's own serial then tells apart two effects on one figure.
    behind.rank = std::numeric_limits<int>::min();
    behind.serial = serial();
    return behind;
  }

protected:
  struct Silhouette {
    Sprite sprite;
    Affine artToWorld;
  };

  // The result holds sprites and transforms, not renderers, so a stored list keeps its pose and
  // place after the figure has moved on.
  std::vector<Silhouette> figure() const {
    std::vector<Silhouette> parts;
    const Ref<SpriteRenderer> first = firstRenderer();
    for (const Ref<SpriteRenderer>& each : object().findAllInChildren<SpriteRenderer>()) {
      // Sprites of another order than the first one's are left out, as are faded out or stopped
      // ones.
      if (each->isRunning() && each->alpha() > 0 && each->order() == first->order()) {
        parts.push_back({each->sprite(), each->artToWorld()});
      }
    }
    return parts;
  }

  static void drawFigure(DrawList& list, const std::vector<Silhouette>& parts, const Affine& toScreen, Color color) {
    for (const auto& [sprite, artToWorld] : parts) {
      list.add({.sprite = sprite, .toScreen = toScreen * artToWorld, .tint = color, .silhouette = true});
    }
  }

private:
  Ref<SpriteRenderer> firstRenderer() const {
    const Ref<SpriteRenderer> own = object().find<SpriteRenderer>();
    // The object's own sprite sets the order and turn if it has one; otherwise one found among its
    // children does.
    return own ? own : object().findInChildren<SpriteRenderer>();
  }
};

/// A bright line around a figure.
class SpriteOutline final : public FigureEffect {
public:
  static void describe(Type<SpriteOutline>& type) {
    type.field("color", &SpriteOutline::color_);
    type.field("width", &SpriteOutline::width_);
    type.field("shown", &SpriteOutline::shown_);
    type.message("SetLineActive", &SpriteOutline::SetLineActive);
  }

  void draw(DrawList& list, const Affine& worldToScreen) const override {
    constexpr float kStepDegrees = 30;
    if (!shown_) return;
    // Gathered once, since all twelve copies (360 / 30) show the same parts.
    const std::vector<Silhouette> parts = figure();
    for (float angle = 0; angle < 360; angle += kStepDegrees) {
      // The offset is applied in the world, before the change to the screen, so the line's width
      // follows the zoom.
      drawFigure(list, parts, worldToScreen * Affine::translation(directionAt(angle) * width_), color_);
    }
  }

private:
  void SetLineActive(bool shown) { shown_ = shown; }

  Color color_{1, 0.88f, 0.3f, 1};
  float width_ = 0.035f;
  bool shown_ = false;
};

/// Fading copies that a figure leaves behind.
class Afterimage final : public FigureEffect {
public:
  static void describe(Type<Afterimage>& type) {
    type.field("color", &Afterimage::color_);
    type.field("interval", &Afterimage::interval_);
    type.field("life", &Afterimage::life_);
    type.message("Play", [](Afterimage& self) { self.playing_ = true; });
    type.message("Stop", [](Afterimage& self) { self.playing_ = false; });
  }

  void onLateFrame() override {
    while (!ghosts_.empty() && gameTime() - ghosts_.front().leftAt >= life_) ghosts_.pop_front();
    // Ghosts are stored oldest first, so expired ones leave at the front and the newest is at the
    // back. With an interval of 0.09 s and a life of 0.45 s, at most five exist at once.
    const bool due = ghosts_.empty() || gameTime() - ghosts_.back().leftAt > interval_;
    // Stopping only ends new copies; those already left go on fading.
    if (playing_ && due) ghosts_.push_back({figure(), gameTime()});
  }

  void draw(DrawList& list, const Affine& worldToScreen) const override {
    for (const Ghost& ghost : ghosts_) {
      // Runs from 0 when left towards 1 at the end of its life. After 0.18 s of 0.45 it is 0.4, so
      // an alpha of 0.7 is drawn as 0.42.
      const float age = (gameTime() - ghost.leftAt) / life_;
      drawFigure(list, ghost.parts, worldToScreen, color_.withAlpha(color_.a * (1 - age)));
    }
  }

private:
  struct Ghost {
    std::vector<Silhouette> parts;
    Seconds leftAt;
  };

  Color color_{0.37f, 0.83f, 1, 0.7f};
  Seconds interval_ = 0.09s;
  Seconds life_ = 0.45s;
  bool playing_ = false;
  std::deque<Ghost> ghosts_;
};

KORDO_COMPONENT(SpriteOutline);
KORDO_COMPONENT(Afterimage);

}  // namespace
}  // namespace kordo
