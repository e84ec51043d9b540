#pragma once

#include <map>

#include "engine/physics/contacts.h"
#include "engine/physics/space.h"
#include "engine/scene/service.h"

namespace kordo::physics {

/// The physics step of a world. Game code needs collider.h, rigid_body.h and line_cast.h, never this.
class Physics : public Service {
public:
  void onStage(Stage stage) override;

  Space& contactSpace() { return contactSpace_; }
  Space& querySpace() { return querySpace_; }
  Space& spaceOf(const Collider& collider) { return collider.isQueryOnly() ? querySpace_ : contactSpace_; }
  Contacts& contacts() { return contacts_; }
  /// Has the body moved by its velocity until it comes to rest.
  void keepCoasting(RigidBody& body) { coasting_.emplace(body.serial(), body); }

private:
  void coast();

  const Layers& layers_ = service<Layers>();
  Space contactSpace_{Space::Bodies::Linked};
  Space querySpace_{Space::Bodies::Ignored};
  Contacts contacts_{contactSpace_, layers_};
  std::map<std::uint64_t, Ref<RigidBody>> coasting_;
};

}  // namespace kordo::physics
