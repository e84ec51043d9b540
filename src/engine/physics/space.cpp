/*
 * Keeps one proxy for each scene object with colliders and mirrors it into a Box2D tree, which
 * narrows a cast to the few shapes near the line. Changes only mark a proxy stale; the next
 * refresh reads its transform, rebuilds its parts if needed, links it to a body and moves its
 * leaf. Casting refreshes first, so marked changes are seen. The tree, the two lists and the
 * bodies hold bare pointers to proxies, so a proxy must leave them all before it is erased.
 */
#include "engine/physics/space.h"

#include "engine/scene/scene_object.h"

namespace kordo::physics {
namespace {

// One NaN or infinity makes the whole sum non-finite, and opposite infinities add up to NaN, so a
// single test covers position and basis.
bool isFinite(const Affine& transform) {
  return std::isfinite(transform.origin.x + transform.origin.y + transform.determinant());
}

// Climbs from the object itself to the root and takes the nearest body. One whose state has no
// component is passed over, and the search goes on above it.
Body* bodyCarrying(const SceneObject* object) {
  static const ComponentType* const kRigidBody = ComponentType::find(typeid(RigidBody));
  for (; object; object = object->parent()) {
    for (Component* component : object->components()) {
      if (&component->type() != kRigidBody) continue;
      if (Body& body = static_cast<RigidBody*>(component)->state(); body.component) return &body;
    }
  }
  return nullptr;
}

/// A body that moves while nothing of it is solid has no path to retrace.
void forgetPathUnlessSolid(Body& body) {
  if (std::ranges::none_of(body.proxies, &Proxy::solid)) body.settled.reset();
}

void link(Proxy& proxy, Body* body) {
  if (proxy.body == body) return;
  if (proxy.body) {
    std::erase(proxy.body->proxies, &proxy);
    // The proxy is already off the list here, so the test sees only what the body has left. An
    // empty list also forgets the path.
    forgetPathUnlessSolid(*proxy.body);
  }
  if (body) body->proxies.push_back(&proxy);
  proxy.body = body;
  proxy.newNeighbours = true;
}

void buildParts(Proxy& proxy) {
  proxy.parts.clear();
  for (Collider* collider : proxy.colliders) {
    if (!collider->isRunning()) continue;
    Shape shape(collider->localFigure(), proxy.basis);
    if (shape.empty()) continue;
    // Starting from the first shape's box drops the old bounds; combining alone could only ever
    // make them grow.
    if (proxy.parts.empty()) proxy.bounds = shape.bounds();
    proxy.bounds.Combine(shape.bounds());
    proxy.parts.push_back({collider, collider->isTrigger(), std::move(shape)});
  }
  // With no parts `all_of` is true, so an empty proxy counts as not solid, as does one with
  // triggers only.
  const bool wasSolid = std::exchange(proxy.solid, !std::ranges::all_of(proxy.parts, &Part::trigger));
  if (wasSolid && proxy.body) forgetPathUnlessSolid(*proxy.body);
  proxy.hasEdges = std::ranges::any_of(proxy.parts, [](const Part& part) { return part.shape.isLine(); });
}

void noteListeners(Proxy& proxy) {
  const auto listensTo = [&](auto... hooks) { return (proxy.object->listensTo(hooks) || ...); };
  proxy.listensToStays = listensTo(Hook::TriggerStay, Hook::CollisionStay);
  proxy.listens = proxy.listensToStays ||
                  listensTo(Hook::TriggerEnter, Hook::TriggerExit, Hook::CollisionEnter, Hook::CollisionExit);
}

/// Finds the nearest hit as the tree offers it proxies.
struct Caster {
  float RayCastCallback(const b2RayCastInput& line, int leaf) {
    const Proxy& proxy = *static_cast<const Proxy*>(tree.GetUserData(leaf));
    // The returned fraction is where Box2D cuts the line for the leaves still to come. Giving back
    // the current one leaves it as it was, while 0 would end the search.
    if (!layers.has(proxy.layer)) return line.maxFraction;
    float nearest = line.maxFraction;
    for (const Part& part : proxy.parts) {
      const auto crossing = part.shape.cast(fromBox2d(line.p1) - proxy.position, fromBox2d(line.p2) - proxy.position);
      // After a hit at 0.6, one at 0.8 is skipped and one at 0.3 takes its place.
      if (!crossing || crossing->fraction > nearest) continue;
      nearest = crossing->fraction;
      hit = LineHit{{crossing->point + proxy.position, crossing->normal}, part.collider};
    }
    return nearest;
  }

  const b2DynamicTree& tree;
  LayerMask layers;
  std::optional<LineHit> hit{};
};

}  // namespace

void ProxyList::add(Proxy& proxy) {
  if (proxy.*index_ != Proxy::kNowhere) return;
  proxy.*index_ = static_cast<int>(items_.size());
  items_.push_back(&proxy);
}

void ProxyList::remove(Proxy& proxy) {
  if (proxy.*index_ == Proxy::kNowhere) return;
  // The last item fills the gap: removing A from A, B, C leaves C, B, so order is not kept. If the
  // proxy is itself the last, these lines change nothing, and its index is reset at the end.
  items_.back()->*index_ = proxy.*index_;
  items_[static_cast<std::size_t>(proxy.*index_)] = items_.back();
  items_.pop_back();
  proxy.*index_ = Proxy::kNowhere;
}

void ProxyList::clear() {
  for (Proxy* proxy : items_) proxy->*index_ = Proxy::kNowhere;
  items_.clear();
}

void Space::add(Collider& collider) {
  SceneObject& object = collider.object().node();
  // An `unordered_map` keeps its elements in place when it grows, so the pointers to this proxy
  // stay good.
  Proxy& proxy = proxies_[&object];
  if (!proxy.object) {
    proxy.object = &object;
    proxy.serial = nextSerial_++;
  }
  proxy.colliders.push_back(&collider);
  collider.space_ = this;
  collider.proxy_ = &proxy;
}

void Space::remove(Collider& collider) {
  Proxy& proxy = *std::exchange(collider.proxy_, nullptr);
  std::erase(proxy.colliders, &collider);
  proxy.newNeighbours = true;
  if (!proxy.colliders.empty()) return markReshaped(proxy);
  withdraw(proxy);
  stale_.remove(proxy);
  changed_.remove(proxy);
  proxies_.erase(&collider.object().node());
}

void Space::release(Body& body) {
  // The body's list is emptied first, and the next refresh looks for another body to carry these
  // proxies.
  for (Proxy* proxy : std::exchange(body.proxies, {})) {
    proxy->body = nullptr;
    proxy->newNeighbours = true;
    markStale(*proxy);
  }
}

void Space::markReshaped(Proxy& proxy) {
  proxy.reshaped = true;
  markStale(proxy);
}

void Space::refresh() {
  // Nothing called in this loop may mark a proxy stale, since growing the list would break the
  // iteration.
  for (Proxy* proxy : stale_.items()) refresh(*proxy);
  stale_.clear();
}

void Space::refresh(Proxy& proxy) {
  changed_.add(proxy);
  const Affine& transform = proxy.object->toWorld();
  // `reshaped` stays set on this way out, so the parts are still built once the transform is
  // finite again.
  if (!isFinite(transform)) return withdraw(proxy);  // One such box would spoil the whole tree.
  if (proxy.reshaped) noteListeners(proxy);
  // Shapes are relative to the position, so a plain move skips the rebuild.
  if (std::exchange(proxy.reshaped, false) || proxy.basis != basisOf(transform)) {
    proxy.basis = basisOf(transform);
    buildParts(proxy);
  }
  if (proxy.parts.empty()) return withdraw(proxy);
  if (std::exchange(proxy.layer, proxy.object->layer()) != proxy.object->layer()) proxy.newNeighbours = true;
  if (bodies_ == Bodies::Linked) link(proxy, bodyCarrying(proxy.object));
  place(proxy, transform.origin);
}

void Space::place(Proxy& proxy, Vec2 position) {
  const Vec2 stride = position - std::exchange(proxy.position, position);
  if (proxy.isPresent()) {
    // Box2D stretches the leaf's box along the expected move. A stride of 0.2 is passed on, but a
    // jump of 5 says nothing about the next move and counts as none.
    const Vec2 expected = length(stride) <= kLongestStride ? stride : Vec2{0, 0};
    proxy.newNeighbours |= tree_.MoveProxy(proxy.leaf, proxy.worldBounds(), toBox2d(expected));
  } else {
    proxy.leaf = tree_.CreateProxy(proxy.worldBounds(), &proxy);
    proxy.lastStepPosition = position;
    proxy.newNeighbours = true;
  }
}

void Space::withdraw(Proxy& proxy) {
  link(proxy, nullptr);
  if (proxy.isPresent()) tree_.DestroyProxy(std::exchange(proxy.leaf, Proxy::kNowhere));
}

std::optional<LineHit> Space::cast(Vec2 from, Vec2 to, LayerMask layers) {
  // Written as a negation so that NaN is turned away along with a line of no length, which Box2D
  // does not accept.
  if (!(dot(to - from, to - from) > 0)) return std::nullopt;
  refresh();
  Caster caster{tree_, layers};
  tree_.RayCast(&caster, {toBox2d(from), toBox2d(to), 1});
  return caster.hit;
}

}  // namespace kordo::physics
