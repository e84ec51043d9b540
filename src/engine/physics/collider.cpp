/*
 * Gives the physics space the figures of an object's colliders and tells it when they change. Each
 * component builds its own in `figure`; `localFigure` adds the offset, and `shapeOf` the object's
 * basis. The first `onEnable` links a collider to its space through `proxy_` and `space_`, later
 * changes mark the proxy, and `onDestroy` cuts the link.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/outline.h"

namespace kordo {
namespace {

constexpr float kWidestChord = 46;       // Degrees of a sector's arc that one straight side may stand for.
constexpr float kSectorOverlap = 0.01f;  // Degrees, so that no line slips between two neighbours.

Vec2 atBearing(float degrees) { return directionAt(90 - degrees); }

physics::Shape shapeOf(const Collider& collider) {
  return {collider.localFigure(), physics::basisOf(collider.object().toWorld())};
}

}  // namespace

void Collider::describe(Type<Collider>& type) {
  type.field("offset", &Collider::offset_);
  type.field("trigger", &Collider::trigger_);
  type.field("queryOnly", &Collider::queryOnly_);
}

ObjectRef Collider::bodyObject() const {
  const Ref<RigidBody> body = object().findInParents<RigidBody>();
  return body ? body->object() : object();
}

// Takes the first overlap among the enabled colliders of `touched` that are not query-only. Shapes
// leave out positions, so the distance is handed in and the found point moved back into the world.
// Without an overlap, the normal points here from the other object.
ContactPoint Collider::contactWith(const ObjectRef& touched) const {
  const physics::Shape own = shapeOf(*this);
  for (const Ref<Collider>& other : touched.findAll<Collider>()) {
    if (other->isQueryOnly() || !other->isEnabled()) continue;
    if (const auto found = own.penetration(shapeOf(*other), touched.position() - position())) {
      return {position() + found->point, found->normal};
    }
  }
  return {position(), unit(position() - touched.position())};
}

void Collider::setTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger && proxy_) space_->markReshaped(*proxy_);
}

Figure Collider::localFigure() const {
  Figure local = figure();
  for (Vec2& point : local.points) point += offset_;
  return local;
}

Figure Collider::worldFigure() const {
  Figure placed = shapeOf(*this).figure();
  for (Vec2& point : placed.points) point += position();
  return placed;
}

void Collider::onEnable() {
  // The proxy outlives `onDisable`, so enabling again only marks it. `add` has to set both
  // `proxy_` and `space_`, which the next line reads.
  if (!proxy_) service<physics::Physics>().spaceOf(*this).add(*this);
  space_->markReshaped(*proxy_);
}

void Collider::onDisable() {
  // Set when the whole object is inactive, not when this component alone is switched off.
  if (!object().isActive()) proxy_->interrupted = true;
  space_->markReshaped(*proxy_);
}

void Collider::onDestroy() {
  if (!proxy_) return;
  // Needs the proxy, so it comes before the collider leaves the space.
  service<physics::Physics>().contacts().forget(*proxy_, *this);
  space_->remove(*this);
}

void Collider::onTransformChanged() { space_->markStale(*proxy_); }

void Collider::onLayerChanged() {
  if (proxy_) space_->markStale(*proxy_);
}

void CircleCollider::describe(Type<CircleCollider>& type) {
  type.inherit<Collider>();
  type.field("radius", &CircleCollider::radius_, required);
  type.shorthand("radius");
}

Figure CircleCollider::figure() const { return {Figure::Kind::Circle, {{0, 0}}, radius_}; }

void BoxCollider::describe(Type<BoxCollider>& type) {
  type.inherit<Collider>();
  type.field("size", &BoxCollider::size_, required);
  type.shorthand("size");
}

Figure BoxCollider::figure() const {
  const Vec2 half = size_ / 2.f;
  // Anticlockwise from the lower left, with y up: a size of (4, 2) gives (-2, -1), (2, -1), (2,
  // 1), (-2, 1).
  return {Figure::Kind::Polygon, {-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

void PointsCollider::describe(Type<PointsCollider>& type) {
  type.inherit<Collider>();
  type.field("points", &PointsCollider::loadPoints);  // Or an `Outline` beside it gives them.
  type.shorthand("points");
}

void PointsCollider::loadPoints(const Data& data, Loader& loader) {
  decode(data, loader, points_);
  const int fewest = kind_ == Figure::Kind::Polygon ? 3 : 2;
  if (std::ssize(points_) < fewest) data.fail(fmt::format("expected {} points or more", fewest));
}

Figure PointsCollider::figure() const {
  if (!points_.empty()) return {kind_, points_};
  const Ref<Outline> outline = object().find<Outline>();
  if (!outline || outline->points().empty()) {
    logFailedCall(*this, FailedCall("it needs points, or an Outline on its object"));
    return {};
  }
  Figure traced{kind_, outline->points()};
  // A line ends at its last point, so a closed outline needs its first one again: A, B, C becomes
  // A, B, C, A.
  if (kind_ == Figure::Kind::Line && outline->isClosed()) traced.points.push_back(traced.points.front());
  return traced;
}

void SectorCollider::describe(Type<SectorCollider>& type) {
  type.inherit<Collider>();
  type.field("index", &SectorCollider::index_);
  type.field("of", &SectorCollider::count_);
  type.field("bearings", &SectorCollider::bearings_);
  type.field("radii", &SectorCollider::radii_);
}

Figure SectorCollider::figure() const {
  // Slices are centred on multiples of 360 / `count_`: index 1 of 4 runs from 45 to 135. The lower
  // bound of 1 avoids a division by zero.
  const Vec2 evenSlice =
      (static_cast<float>(index_) + Vec2{-0.5f, 0.5f}) * 360.f / static_cast<float>(std::max(count_, 1));
  const Vec2 bearings = bearings_.value_or(evenSlice);
  const float from = bearings.x - kSectorOverlap;
  // A second bearing below the first means passing 360: 350 to 10 becomes 350 to 370, plus the
  // overlap.
  const float to = bearings.y + kSectorOverlap + (bearings.y < bearings.x ? 360.f : 0.f);
  // An eighth of the circle spans 45.02 with its overlaps and fits one chord of 46; a quarter
  // spans 90.02 and takes two.
  const int chords = static_cast<int>(std::ceil((to - from) / kWidestChord));
  const auto corner = [&](int i) {
    return atBearing(blend(from, to, static_cast<float>(i) / static_cast<float>(chords)));
  };
  Figure sector;
  for (int i = 0; i <= chords; ++i) sector.points.push_back(corner(i) * radii_.x);
  // Runs back the other way, so that the two arcs join into one outline that does not cross
  // itself.
  for (int i = chords; i >= 0; --i) sector.points.push_back(corner(i) * radii_.y);
  return sector;
}

KORDO_COMPONENT(CircleCollider);
KORDO_COMPONENT(BoxCollider);
KORDO_COMPONENT(PolygonCollider);
KORDO_COMPONENT(EdgeCollider);
KORDO_COMPONENT(SectorCollider);

}  // namespace kordo
