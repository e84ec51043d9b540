#include "engine/physics/solids.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/contacts.h"

namespace kordo::physics {
namespace {

/// Bodies are left this far inside what stops them, so that the contact lasts while they lean on it.
constexpr float kRestingDepth = 0.002f;
constexpr float kTolerance = 0.0002f;
constexpr float kShortestSubStep = 0.01f;
constexpr float kFlattestCorner = 0.05f;  // The sine of the angle between two walls.
constexpr int kMostPushes = 8;

bool isDynamic(const Body* body) { return body != nullptr && body->component->isDynamic(); }

b2AABB swept(const Proxy& proxy, Vec2 from, Vec2 to, Vec2 margin) {
  const b2AABB box = proxy.worldBounds();
  return {box.lowerBound + toBox2d(glm::min(from, to) - margin), box.upperBound + toBox2d(glm::max(from, to) + margin)};
}

/// In a corner the way out of the second wall runs along the first. Pushing straight out of each in turn would
/// overshoot, and the body would rock between them.
Vec2 wayOut(Vec2 normal, float depth, Vec2 lastNormal) {
  const Vec2 along{-lastNormal.y, lastNormal.x};
  const float gain = dot(along, normal);
  const bool corner = std::abs(gain) > kFlattestCorner && depth < std::abs(gain) * kLongestStride;
  return corner ? along * (depth / gain) : normal * depth;
}

void settle(Space& space, const Layers& layers, Body& body, Vec2 shove, const Body* pusher);

/// One body's way through the solids around it. Places are offsets from where the body's object stands now.
class Slide {
public:
  Slide(Space& space, const Layers& layers, Body& body, const Body* pusher)
      : space_(space), layers_(layers), body_(body), pusher_(pusher) {}

  /// Where a move from one place to another ends.
  Vec2 run(Vec2 from, Vec2 to) {
    if (std::ranges::all_of(body_.proxies, [&](const Proxy* own) { return isClear(*own, from, to); })) return to;
    stride_ = distance(from, to);
    gather(from, to);
    const int subSteps = static_cast<int>(std::ceil(stride_ / longestSubStep_));
    Vec2 place = escape(from);
    for (int i = 0; i < subSteps; ++i) {
      const auto next = pushOut(place + (to - from) / static_cast<float>(subSteps));
      if (!next || crossesSolid(place, *next)) break;
      place = *next;
    }
    return place;
  }

private:
  /// One of the body's solids and one that may be in its way.
  struct Encounter {
    const Proxy* own;
    const Shape* ownShape;
    const Proxy* other;
    const Shape* otherShape;
    bool ignored = false;
    bool shoved = false;

    Vec2 offset(Vec2 place) const { return other->position - own->position - place; }
    std::optional<Penetration> penetration(Vec2 place) const {
      const auto found = ownShape->penetration(*otherShape, offset(place));
      return found && found->depth > kRestingDepth + kTolerance ? found : std::nullopt;
    }
  };

  /// Most moves are in the open, which the pairs can tell without a search.
  bool isClear(const Proxy& own, Vec2 from, Vec2 to) const {
    if (!own.solid) return true;
    const b2AABB path = swept(own, from, to, {0, 0});
    if (own.newNeighbours || !space_.reach(own).Contains(path)) return false;
    return std::ranges::none_of(own.pairs, [&](const Pair* pair) {
      const Proxy& other = pair->otherThan(own);
      return other.solid && b2TestOverlap(path, other.worldBounds());
    });
  }

  void gather(Vec2 from, Vec2 to) {
    encounters_.clear();
    for (const Proxy* own : body_.proxies) {
      if (!own->solid) continue;
      // A push can carry the body beyond its path, by about its own size.
      const Vec2 margin = fromBox2d(own->bounds.GetExtents()) + stride_;
      space_.query(swept(*own, from, to, margin), [&](const Proxy& other) {
        const bool passes = other.body == &body_ || (pusher_ != nullptr && other.body == pusher_);
        if (other.solid && !passes && layers_.meets(own->layer).has(other.layer)) addEncounters(*own, other);
      });
    }
  }

  void addEncounters(const Proxy& own, const Proxy& other) {
    for (const Part& ownPart : own.parts) {
      if (ownPart.trigger) continue;
      const b2Vec2 extents = ownPart.shape.bounds().GetExtents();
      longestSubStep_ = std::min(longestSubStep_, std::max(std::min(extents.x, extents.y) / 2, kShortestSubStep));
      for (const Part& otherPart : other.parts) {
        if (!otherPart.trigger) encounters_.push_back({&own, &ownPart.shape, &other, &otherPart.shape});
      }
    }
  }

  /// Leaves what has appeared on top of the body. With no room to be pushed to, it may walk out instead.
  Vec2 escape(Vec2 place) {
    auto free = pushOut(place);
    if (free && distance(place, *free) > longestSubStep_) {  // So far away, other solids may be in the way.
      gather(place, *free);
      free = pushOut(*free);
    }
    if (free && !crossesSolid(place, *free)) return *free;
    for (Encounter& encounter : encounters_) encounter.ignored = encounter.penetration(place).has_value();
    return place;
  }

  /// The nearest free place; none in a gap that is too narrow.
  std::optional<Vec2> pushOut(Vec2 place) {
    Vec2 lastNormal{0, 0};
    for (int push = 0; push < kMostPushes; ++push) {
      const auto [encounter, deepest] = deepestAt(place);
      if (encounter == nullptr) return place;
      const float depth = deepest.depth - kRestingDepth;
      if (shove(*encounter, -deepest.normal * depth)) continue;
      place += wayOut(deepest.normal, depth, std::exchange(lastNormal, deepest.normal));
      stopAgainst(deepest.normal);
    }
    return std::nullopt;
  }

  std::pair<Encounter*, Penetration> deepestAt(Vec2 place) {
    std::pair<Encounter*, Penetration> deepest{};
    for (Encounter& encounter : encounters_) {
      if (encounter.ignored) continue;
      const auto found = encounter.penetration(place);
      if (found && found->depth > deepest.second.depth) deepest = {&encounter, *found};
    }
    return deepest;
  }

  /// Another dynamic body gives way by its share of the two masses. It shoves nobody in turn.
  bool shove(Encounter& encounter, Vec2 way) {
    Body* other = encounter.other->body;
    if (pusher_ != nullptr || encounter.shoved || !isDynamic(other)) return false;
    encounter.shoved = true;
    const float mass = body_.component->mass();
    settle(space_, layers_, *other, way * mass / (mass + other->component->mass()), &body_);
    return true;
  }

  void stopAgainst(Vec2 normal) {
    const Vec2 velocity = body_.component->velocity();
    const float approach = glm::dot(velocity, normal);
    if (approach < 0) body_.component->setVelocity(velocity - normal * approach);
  }

  bool crossesSolid(Vec2 from, Vec2 to) const {
    return from != to && std::ranges::any_of(encounters_, [&](const Encounter& encounter) {
             const Vec2 centre = encounter.ownShape->centre();
             return encounter.otherShape->cast(centre - encounter.offset(from), centre - encounter.offset(to))
                 .has_value();
           });
  }

  Space& space_;
  const Layers& layers_;
  Body& body_;
  const Body* pusher_;
  std::vector<Encounter> encounters_;
  float stride_ = 0;
  float longestSubStep_ = kLongestStride;
};

void settle(Space& space, const Layers& layers, Body& body, Vec2 shove, const Body* pusher) {
  const ObjectRef object = body.component->object();
  const Vec2 position = object.position();
  Vec2 from = body.settled.value_or(position) - position;
  if (glm::length(from) > kLongestStride) from = {};
  const Vec2 correction = Slide(space, layers, body, pusher).run(from, shove);
  body.settled = position + correction;
  if (correction == Vec2{}) return;
  object.setPosition(*body.settled);
  space.refresh();
}

std::vector<Body*> disturbedBodies(Space& space) {
  std::vector<Body*> bodies;
  const auto wake = [&](Body* body) {
    if (isDynamic(body) && !std::exchange(body->awake, true)) bodies.push_back(body);
  };
  for (const Proxy* proxy : space.changed().items()) {
    if (!proxy->solid) continue;
    wake(proxy->body);
    for (const Pair* pair : proxy->pairs) {
      const Proxy& other = pair->otherThan(*proxy);
      if (other.solid) wake(other.body);
    }
  }
  return bodies;
}

}  // namespace

void settleBodies(Space& space, const Layers& layers) {
  for (Body* body : disturbedBodies(space)) {
    body->awake = false;
    settle(space, layers, *body, {}, nullptr);
  }
}

}  // namespace kordo::physics
