#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/name.h"
#include "engine/core/seconds.h"

namespace kordo {

class Component;
class SceneObject;
class Value;

/// A link to a scene object, and everything that can be done with one. It reads as false when empty or dead; using it
/// then fails the call.
class ObjectRef {
public:
  static constexpr bool kIsLink = true;

  ObjectRef() = default;
  ObjectRef(SceneObject* object);

  explicit operator bool() const { return static_cast<bool>(ref_); }
  bool operator==(const ObjectRef&) const = default;

  Name name() const;
  void setName(Name name) const;
  Name tag() const;
  void setTag(Name tag) const;
  /// Whether its tag is any of these.
  template <class... Tags>
  bool hasTag(const Tags&... tags) const {
    return tag().isOneOf(tags...);
  }
  int layer() const;
  void setLayer(int layer) const;

  /// Whether it and all its ancestors are switched on.
  bool isActive() const;
  /// Its own switch, whatever its ancestors say.
  bool isActiveSelf() const;
  void setActive(bool active) const;

  /// At the end of the frame in which `delay` runs out. Of several requests the earliest wins.
  void destroy(Seconds delay = 0s) const;
  /// Makes it a root that scene loads leave alone.
  void keepAcrossScenes() const;

  /// Calls the method of that name on every component of an active object. Nobody answering is no error.
  void send(Name message) const;
  void send(Name message, const Value& argument) const;

  Vec2 position() const;
  void setPosition(Vec2 position) const;
  /// Moves it in world space.
  void move(Vec2 offset) const;
  float distanceTo(const ObjectRef& other) const { return distance(position(), other.position()); }
  float rotation() const;
  void setRotation(float degrees) const;
  /// Its own y axis in the world, at length one.
  Vec2 up() const;
  /// Turns it so that its y axis points along `direction`; zero leaves it as it is.
  void setUp(Vec2 direction) const;
  Vec2 localPosition() const;
  void setLocalPosition(Vec2 position) const;
  float localRotation() const;
  void setLocalRotation(float degrees) const;
  Vec2 localScale() const;
  void setLocalScale(Vec2 scale) const;
  const Affine& toWorld() const;

  /// Empty for a root.
  ObjectRef parent() const;
  /// Keeps its place in the world. An empty parent makes it a root.
  void setParent(const ObjectRef& parent) const;
  List<ObjectRef> children() const;
  int childCount() const;
  ObjectRef childAt(int index) const;
  /// The first child of that name, active or not; empty if there is none.
  ObjectRef child(Name name) const;
  /// As `child`, down a path such as "Arm/Hand".
  ObjectRef descendant(std::string_view path) const;
  /// "Root/Child/Name", for the log.
  std::string path() const;

  /// Its first component of that class, which must exist.
  template <class T>
  T& get() const {
    T* component = find<T>().get();
    if (!component) failMissing(typeid(T));
    return *component;
  }
  /// Its first component of that class, or an empty link.
  template <class T>
  Ref<T> find() const {
    return as<T>();
  }
  /// Its first component that has that interface, or null. Use it at once: it is no link.
  template <class Interface>
  Interface* as() const {
    for (Component* component : components()) {
      if (auto* match = dynamic_cast<Interface*>(component)) return match;
    }
    return nullptr;
  }
  template <class T>
  List<Ref<T>> findAll() const {
    List<Ref<T>> found;
    for (Component* component : components()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  /// On it or the nearest ancestor that has one.
  template <class T>
  Ref<T> findInParents() const {
    const Ref<T> own = find<T>();
    return own || !parent() ? own : parent().findInParents<T>();
  }
  /// On it and all its descendants, active or not, parents first.
  template <class T>
  List<Ref<T>> findAllInChildren() const {
    List<Ref<T>> found = findAll<T>();
    for (const ObjectRef& each : children()) {
      for (const Ref<T>& match : each.findAllInChildren<T>()) found.push_back(match);
    }
    return found;
  }
  template <class T>
  Ref<T> findInChildren() const {
    const List<Ref<T>> found = findAllInChildren<T>();
    return found.empty() ? Ref<T>() : found[0];
  }
  /// Adds a component with its default values, and creates it if the object is active.
  template <class T>
  T& add() const {
    return static_cast<T&>(add(typeid(T)));
  }
  const std::vector<Component*>& components() const;

  /// The record behind the link, for the engine's own modules.
  SceneObject& node() const;

private:
  Component& add(const std::type_info& type) const;
  [[noreturn]] void failMissing(const std::type_info& type) const;

  Ref<SceneObject> ref_;
};

/// The argument of a message, if it has one.
class Value {
public:
  Value() = default;
  Value(bool value) : value_(value) {}
  Value(int value) : value_(value) {}
  Value(float value) : value_(value) {}
  Value(Name value) : value_(value) {}
  Value(const char* value) : value_(Name(std::string_view(value))) {}
  Value(const std::string& value) : value_(Name(value)) {}
  Value(Vec2 value) : value_(value) {}
  Value(ObjectRef value) : value_(value) {}

  bool isNothing() const { return std::holds_alternative<std::monostate>(value_); }

  /// As bool, int, float, Name, std::string, Vec2 or ObjectRef. Ints and floats stand in for each other; any other
  /// mismatch fails the call.
  template <class T>
  T as() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return as<Name>().str();
    } else {
      if (const T* exact = std::get_if<T>(&value_)) return *exact;
      if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&value_)) return static_cast<T>(*whole);
        if (const float* real = std::get_if<float>(&value_)) return static_cast<T>(*real);
      }
      throw FailedCall("a message's argument is of the wrong kind");
    }
  }

private:
  std::variant<std::monostate, bool, int, float, Name, Vec2, ObjectRef> value_;
};

}  // namespace kordo
