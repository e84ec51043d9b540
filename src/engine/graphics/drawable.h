#pragma once

#include <compare>

#include "engine/scene/component.h"

namespace kordo {

class DrawList;

/// The sorting order of everything that stands on the ground.
inline constexpr int kStandingOrder = 100;

/// A place in the queue for drawing. Later places are in front.
struct DrawTurn {
  int order = 0;
  float nearness = 0;       ///< Minus the y of its feet, or of its group's.
  std::uint64_t whole = 0;  ///< The serial number of its group, or its own.
  int rank = 0;
  std::uint64_t serial = 0;

  auto operator<=>(const DrawTurn&) const = default;
};

/// Something in the world that cameras show.
class Drawable : public Component {
public:
  static void describe(Type<Drawable>& type);

  int order() const { return order_; }
  void setOrder(int order) { order_ = order; }

  virtual DrawTurn turn() const;
  /// A rectangle of the world that holds all of it. It is asked again only after a move or `reshaped`.
  virtual Rect bounds() const;
  virtual void draw(DrawList& list, const Affine& worldToScreen) const = 0;

  void onEnable() override;
  void onDisable() override;
  void onTransformChanged() override { reshaped(); }

protected:
  void reshaped();

private:
  friend class Drawing;

  static constexpr int kNotListed = -1;

  int order_ = kStandingOrder;
  int rank_ = 0;
  float feet_ = 0;
  int slot_ = kNotListed;
};

/// Makes what is drawn on and below its object sort as one thing, standing where the object does.
class SortingGroup final : public Component {
public:
  static void describe(Type<SortingGroup>& type) { type.field("feet", &SortingGroup::feet_); }

  float feetY() const { return position().y + feet_; }

private:
  float feet_ = 0;
};

}  // namespace kordo
