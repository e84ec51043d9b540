#pragma once

#include "engine/physics/figure.h"
#include "engine/scene/component.h"

namespace kordo {

namespace physics {
struct Proxy;
class Space;
}  // namespace physics

/// The area that an object takes up, for contacts and line casts. docs/physics.md has the rules.
class Collider : public Component {
public:
  static void describe(Type<Collider>& type);

  // What a contact handler wants to know of whatever it has touched.
  Name name() const { return object().name(); }
  Name tag() const { return object().tag(); }
  template <class... Tags>
  bool hasTag(const Tags&... tags) const {
    return object().hasTag(tags...);
  }
  int layer() const { return object().layer(); }
  Vec2 position() const { return object().position(); }
  template <class... Argument>
  void send(Name message, const Argument&... argument) const {
    object().send(message, argument...);
  }
  /// The object of the rigid body that carries it; without one, its own.
  ObjectRef bodyObject() const;
  /// Where it touches that object; the normal points out of the object.
  ContactPoint contactWith(const ObjectRef& touched) const;

  /// A trigger only reports contacts; any other collider is solid.
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  /// Whether it belongs to the set that only `lineCast3D` sees.
  bool isQueryOnly() const { return queryOnly_; }

  /// In its object's own space.
  Figure localFigure() const;
  Figure worldFigure() const;

private:
  friend class physics::Space;

  /// Before the offset.
  virtual Figure figure() const = 0;

  void onEnable() final;
  void onDisable() final;
  void onDestroy() final;
  void onTransformChanged() final;
  void onLayerChanged() final;

  Vec2 offset_{0, 0};
  bool trigger_ = false;
  bool queryOnly_ = false;
  physics::Space* space_ = nullptr;
  physics::Proxy* proxy_ = nullptr;
};

/// A disc. Under an uneven scale it stays round and takes the larger one.
class CircleCollider : public Collider {
public:
  static void describe(Type<CircleCollider>& type);

private:
  Figure figure() const override;

  float radius_ = 0.5f;
};

/// A rectangle around the offset.
class BoxCollider : public Collider {
public:
  static void describe(Type<BoxCollider>& type);

private:
  Figure figure() const override;

  Vec2 size_{1, 1};
};

/// A collider through points: its own, or else those of its object's Outline.
class PointsCollider : public Collider {
public:
  static void describe(Type<PointsCollider>& type);

protected:
  explicit PointsCollider(Figure::Kind kind) : kind_(kind) {}

private:
  void loadPoints(const Data& data, Loader& loader);
  Figure figure() const override;

  Figure::Kind kind_;
  List<Vec2> points_;
};

/// A filled polygon, concave or not.
class PolygonCollider : public PointsCollider {
public:
  PolygonCollider() : PointsCollider(Figure::Kind::Polygon) {}
};

/// A line with no inside: a fence, a shore, a trip wire.
class EdgeCollider : public PointsCollider {
public:
  EdgeCollider() : PointsCollider(Figure::Kind::Line) {}
};

/// One slice of a ring around its object. Bearings are degrees clockwise from straight up.
class SectorCollider : public Collider {
public:
  static void describe(Type<SectorCollider>& type);

private:
  Figure figure() const override;

  int index_ = 0;
  int count_ = 8;
  std::optional<Vec2> bearings_;
  Vec2 radii_{0.05f, 0.1f};
};

}  // namespace kordo
