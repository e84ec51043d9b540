/*
 * Writes track values to one property of an object or component and can undo that later. The first
 * show() stores the value it finds as the rest value; positions and rotation are added to it,
 * scales multiply it, and other numbers replace it. Before each later write or release, the
 * present value is compared with the last one written, so that changes made by game code are
 * carried into the rest value.
 */
#include "engine/animation/bound_channel.h"

#include "engine/animation/animatable.h"
#include "engine/graphics/sprite_renderer.h"

namespace kordo::animation {
namespace {

float& channelOf(Color& color, Property property) {
  if (property == Property::Red) return color.r;
  if (property == Property::Green) return color.g;
  return property == Property::Blue ? color.b : color.a;
}

}  // namespace

BoundChannel::BoundChannel(const Channel& channel, const ObjectRef& root)
    : property_(channel.property),
      object_(channel.path.empty() ? root : root.descendant(channel.path)),
      // A clip that switches its own object or animator off must not be undone by the reset that follows.
      restores_(!channel.path.empty() || (property_ != Property::Active && channel.component != "Animator")) {
  if (!object_) channel.source.fail(fmt::format("\"{}\" has no child \"{}\"", root.name(), channel.path));
  if (!isOffset() && !isFactor() && property_ != Property::Active) findComponent(channel);
}

void BoundChannel::findComponent(const Channel& channel) {
  // Tells a channel that needs no component from one whose component is gone, since component_ is
  // null in both cases.
  hasComponent_ = true;
  for (Component* each : object_.components()) {
    if (property_ == Property::Enabled) {
      const Name name = each->type().name();
      if (name != channel.component && Name(fmt::format("{}#{}", name, each->label())) != channel.component) continue;
    } else {
      renderer_ = dynamic_cast<SpriteRenderer*>(each);
      graphic_ = property_ <= Property::Sprite ? dynamic_cast<Animatable*>(each) : nullptr;
      if (!renderer_ && !graphic_) continue;
    }
    component_ = each;
    return;
  }
  const Name wanted = property_ == Property::Enabled ? channel.component : "SpriteRenderer";
  channel.source.fail(fmt::format("\"{}\" has no {} to animate", object_.name(), wanted));
}

void BoundChannel::show(float value, const Graph& graph) {
  if (!isAlive()) return;
  // Pictures are set outright and never held, so release() does not bring back an earlier one.
  if (property_ == Property::Sprite) {
    const Sprite& sprite = graph.sprites[static_cast<std::size_t>(value)];
    return renderer_ ? renderer_->setSprite(sprite) : graphic_->setSprite(sprite);
  }
  if (std::exchange(held_, true)) {
    noticeChangesByCode();
  } else {
    rest_ = read();
  }
  // With x at rest at 5, a key of 2 writes 7. If code then moves the object to 8, the rest value
  // becomes 6, and a key of 3 writes 9.
  write(isOffset() ? rest_ + value : isFactor() ? rest_ * value : value);
}

void BoundChannel::release() {
  if (!std::exchange(held_, false) || !restores_ || !isAlive()) return;
  // Must come before the write, or a value set by code since the last frame would be lost.
  noticeChangesByCode();
  write(rest_);
}

void BoundChannel::noticeChangesByCode() {
  const float now = read();
  if (now == written_) return;
  if (isOffset()) {
    rest_ += now - written_;
  } else {
    // A pure change of sign is taken as mirroring: rest 2 times 1.5 wrote 3, code made it -3, so
    // the rest value becomes -2 and the factor still applies. Other changes become the rest value
    // as they are.
    rest_ = isFactor() && now == -written_ ? -rest_ : now;
  }
}

float BoundChannel::read() const {
  switch (property_) {
    case Property::X: return object_.localPosition().x;
    case Property::Y: return object_.localPosition().y;
    case Property::Rotation: return object_.localRotation();
    case Property::ScaleX: return object_.localScale().x;
    case Property::ScaleY: return object_.localScale().y;
    case Property::FlipX: return renderer_->flipX();
    case Property::FlipY: return renderer_->flipY();
    case Property::Order: return static_cast<float>(renderer_->order());
    case Property::Active: return object_.isActiveSelf();
    case Property::Enabled: return component_->isEnabled();
    default: Color current = color(); return channelOf(current, property_);
  }
}

void BoundChannel::write(float value) {
  // Recorded before a setter runs and also when none is needed, because the next comparison relies
  // on it. Equal values skip the setter, so an unchanged key does not switch an object on again
  // every frame.
  written_ = value;
  if (read() == value) return;
  switch (property_) {
    // The other axis is read back, so that the channels for x and y do not overwrite each other.
    case Property::X: return object_.setLocalPosition({value, object_.localPosition().y});
    case Property::Y: return object_.setLocalPosition({object_.localPosition().x, value});
    case Property::Rotation: return object_.setLocalRotation(value);
    case Property::ScaleX: return object_.setLocalScale({value, object_.localScale().y});
    case Property::ScaleY: return object_.setLocalScale({object_.localScale().x, value});
    case Property::FlipX: return renderer_->setFlipX(value != 0);
    case Property::FlipY: return renderer_->setFlipY(value != 0);
    case Property::Order: return renderer_->setOrder(static_cast<int>(value));
    case Property::Active: return object_.setActive(value != 0);
    case Property::Enabled: return component_->setEnabled(value != 0);
    default:
      Color changed = color();
      channelOf(changed, property_) = value;
      setColor(changed);
  }
}

Color BoundChannel::color() const { return renderer_ ? renderer_->color() : graphic_->color(); }

void BoundChannel::setColor(Color color) { renderer_ ? renderer_->setColor(color) : graphic_->setColor(color); }

}  // namespace kordo::animation
