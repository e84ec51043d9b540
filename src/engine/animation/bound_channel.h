#pragma once

#include "engine/animation/graph.h"

namespace kordo {
class Animatable;
class SpriteRenderer;
}  // namespace kordo

namespace kordo::animation {

/// A channel tied to the object it moves. It remembers what it found there, to add to it and to put it back.
class BoundChannel {
public:
  /// Throws a DataError if `root` has no such child or component.
  BoundChannel(const Channel& channel, const ObjectRef& root);

  void show(float value, const Graph& graph);
  /// Puts back what was there, unless code has since set something else.
  void release();
  /// Lets go and leaves things as they are.
  void forget() { held_ = false; }

private:
  bool isOffset() const { return property_ <= Property::Rotation; }
  bool isFactor() const { return property_ == Property::ScaleX || property_ == Property::ScaleY; }
  bool isAlive() const { return object_ && (component_ || !hasComponent_); }
  void findComponent(const Channel& channel);
  void noticeChangesByCode();
  float read() const;
  void write(float value);
  Color color() const;
  void setColor(Color color);

  Property property_;
  ObjectRef object_;
  Ref<Component> component_;
  SpriteRenderer* renderer_ = nullptr;  // These two are the component, if it is of that kind.
  Animatable* graphic_ = nullptr;
  float rest_ = 0;
  float written_ = 0;
  bool hasComponent_ = false;
  bool restores_;
  bool held_ = false;
};

}  // namespace kordo::animation
