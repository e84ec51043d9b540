#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/line_cast.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

namespace kordo::physics {

/// An object that moves farther than this in one step (21 units a second) was put there, and met nothing on the way.
constexpr float kLongestStride = 0.35f;

inline glm::mat2 basisOf(const Affine& transform) { return {transform.xAxis, transform.yAxis}; }

struct Pair;

/// A collider that is switched on.
struct Part {
  Collider* collider;
  bool trigger;
  Shape shape;
};

/// The colliders of one object, as the space last saw them.
struct Proxy {
  static constexpr int kNowhere = -1;

  bool isPresent() const { return leaf != kNowhere; }
  b2AABB worldBounds() const { return shifted(bounds, position); }

  SceneObject* object = nullptr;
  Body* body = nullptr;
  std::uint32_t serial = 0;  ///< Order of arrival, which is the order of the calls.
  int layer = 0;
  int leaf = kNowhere;
  Vec2 position{};
  Vec2 lastStepPosition{};
  glm::mat2 basis{};
  b2AABB bounds{};  ///< Around its position.

  bool solid = false;
  bool hasEdges = false;
  bool listens = false;
  bool listensToStays = false;
  bool reshaped = false;       ///< Its parts must be built again.
  bool newNeighbours = false;  ///< Its pairs must be looked for again.
  bool interrupted = false;    ///< Its object has been off since the last step.
  int staleAt = kNowhere;
  int changedAt = kNowhere;

  std::vector<Part> parts;
  std::vector<Pair*> pairs;
  std::vector<Collider*> colliders;
};

/// A list that holds a proxy once at most. Each proxy knows its own index in it.
class ProxyList {
public:
  explicit ProxyList(int Proxy::*index) : index_(index) {}

  void add(Proxy& proxy);
  void remove(Proxy& proxy);
  void clear();
  const std::vector<Proxy*>& items() const { return items_; }

private:
  int Proxy::*index_;
  std::vector<Proxy*> items_;
};

/// A set of colliders indexed by place. It does work only for what has changed, and only when asked.
class Space {
public:
  enum class Bodies { Linked, Ignored };

  explicit Space(Bodies bodies) : bodies_(bodies) {}

  void add(Collider& collider);
  void remove(Collider& collider);
  void release(Body& body);
  void markStale(Proxy& proxy) { stale_.add(proxy); }
  void markReshaped(Proxy& proxy);
  /// Catches up with the scene.
  void refresh();

  /// The proxies whose contacts must be tested again.
  ProxyList& changed() { return changed_; }
  /// The box, a little larger than the proxy, within which it can move without the tree knowing.
  const b2AABB& reach(const Proxy& proxy) const { return tree_.GetFatAABB(proxy.leaf); }

  template <class Visit>
  void query(const b2AABB& box, Visit visit) const {
    struct Visitor {
      bool QueryCallback(int leaf) {
        visit(*static_cast<Proxy*>(tree.GetUserData(leaf)));
        return true;
      }
      const b2DynamicTree& tree;
      Visit& visit;
    } visitor{tree_, visit};
    tree_.Query(&visitor, box);
  }

  std::optional<LineHit> cast(Vec2 from, Vec2 to, LayerMask layers);

private:
  void refresh(Proxy& proxy);
  void place(Proxy& proxy, Vec2 position);
  void withdraw(Proxy& proxy);

  Bodies bodies_;
  b2DynamicTree tree_;
  std::unordered_map<const SceneObject*, Proxy> proxies_;
  ProxyList stale_{&Proxy::staleAt};
  ProxyList changed_{&Proxy::changedAt};
  std::uint32_t nextSerial_ = 0;
};

}  // namespace kordo::physics
