#pragma once

#include <vector>

#include "engine/scene/service.h"
#include "engine/ui/selectable.h"

namespace kordo {

/// Hands the mouse, fingers, keys and pads to the canvases, and keeps the selection.
class Ui : public Service {
public:
  /// The one that keys and pads press. Empty only while there is none that they could.
  Ref<Selectable> selected() const;
  /// Takes effect once `target` is shown.
  void select(Selectable& target);

  bool isHovered(const Selectable& target) const { return hovered_.get() == &target; }
  bool isAnyHovered() const { return static_cast<bool>(hovered_); }
  bool isPressed(const Selectable& target) const;
  /// The mouse has moved or clicked since any other device was last used on a canvas.
  bool isMouseInUse() const { return mouseInUse_; }
  /// A screen is up that nothing behind it can be pressed through.
  bool isModalShown() const;

  /// How many screen pixels a press may move and still be a click, where it could also be a drag.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  void add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void add(Selectable& target) { selectables_.push_back(&target); }
  void remove(Selectable& target);

  void onStage(Stage stage) override;

private:
  /// A mouse button or a finger that is down.
  struct Press {
    int pointer = 0;
    Vec2 start{};
    Vec2 last{};
    Ref<Selectable> target;
    Ref<Selectable> draggable;
    bool dragging = false;
  };

  bool isReachable(const Selectable& target) const;
  bool canSelect(const Selectable& target) const { return target.isNavigable() && isReachable(target); }
  Selectable* frontmostAt(Vec2 pixel, bool draggable) const;

  void followScreenSize();
  void followPointers();
  void beginPress(int pointer, Vec2 pixel);
  void continuePress(int pointer, Vec2 pixel, bool ends);

  void followKeys();
  bool followShortcuts();
  Vec2 nextStep();
  Selectable* neighbourOf(const Selectable& from, Vec2 direction) const;

  std::vector<Canvas*> canvases_;
  std::vector<Selectable*> selectables_;
  std::vector<Ref<Selectable>> history_;  ///< Of the selection, latest last: closing a panel goes back to its opener.
  std::vector<Press> presses_;
  Ref<Selectable> hovered_;
  Ref<Selectable> keyPressed_;
  Vec2 laidOutFor_{};
  Vec2 mouseWasAt_{};
  Vec2 heldDirection_{};
  Seconds nextRepeat_{};
  float dragThreshold_ = 10;
  bool mouseInUse_ = false;
  bool couldNavigate_ = false;
};

inline Ui& ui() { return service<Ui>(); }

}  // namespace kordo
