#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/data.h"
#include "engine/core/list.h"
#include "engine/scene/object_ref.h"

// How data becomes a component's fields. Another `decode` overload makes another type usable as a field.

namespace kordo {

struct Blueprint;
class Instantiation;

/// What a field needs while it is read: the object it is on, and the objects that it may link to.
class Loader {
public:
  Loader(Instantiation& job, SceneObject& object) : job_(job), object_(object) {}

  /// The object being loaded. It has all its children and components, though their fields may not be read yet.
  ObjectRef object() const { return &object_; }
  /// Follows a path from this object. `Name/*` gives all of that object's children.
  List<ObjectRef> objects(const Data& path) const;
  ObjectRef object(const Data& path) const;
  /// The first component that `accepts` at `path`, or at `path#label`.
  Component* component(const Data& path, bool (*accepts)(Component*)) const;
  List<Component*> components(const Data& path, bool (*accepts)(Component*)) const;
  /// Runs a check once every field of every object is read. It may throw a DataError.
  void afterLoading(std::function<void()> check) const;
  std::shared_ptr<const Blueprint> linkTemplate(const Data& name) const;

private:
  Instantiation& job_;
  SceneObject& object_;
};

/// A link to a file of data/templates/, to spawn copies of.
class TemplateRef {
public:
  static constexpr bool kIsLink = true;

  TemplateRef() = default;
  explicit TemplateRef(std::shared_ptr<const Blueprint> blueprint) : blueprint_(std::move(blueprint)) {}

  explicit operator bool() const { return blueprint_ != nullptr; }
  bool operator==(const TemplateRef&) const = default;
  const Blueprint& blueprint() const {
    if (!blueprint_) failBrokenLink(true);
    return *blueprint_;
  }

private:
  std::shared_ptr<const Blueprint> blueprint_;
};

/// A field that names a scene, which must exist.
struct SceneName : Name {
  using Name::Name;
  SceneName(Name name) : Name(name) {}
};

/// A call set up in data, for a button or an event: `{to: path, send: Message, with: 3}` or `{to: path, active: true}`.
/// Without `to` it goes to the object that holds it.
class Binding {
public:
  void operator()() const;

private:
  friend void decode(const Data& data, Loader& loader, Binding& out);

  ObjectRef target_;
  Name message_;
  Value argument_;
};

inline void decode(const Data& data, Loader&, bool& out) { out = data.boolean(); }
inline void decode(const Data& data, Loader&, int& out) { out = data.integer(); }
inline void decode(const Data& data, Loader&, float& out) { out = data.number(); }
inline void decode(const Data& data, Loader&, std::string& out) { out = data.text(); }
inline void decode(const Data& data, Loader&, Name& out) { out = data.name(); }
inline void decode(const Data& data, Loader&, Seconds& out) { out = data.seconds(); }
inline void decode(const Data& data, Loader&, Vec2& out) { out = data.vector(); }
inline void decode(const Data& data, Loader&, Color& out) { out = data.color(); }
inline void decode(const Data& data, Loader&, Data& out) { out = data; }
inline void decode(const Data& data, Loader& loader, ObjectRef& out) { out = loader.object(data); }
void decode(const Data& data, Loader& loader, List<ObjectRef>& out);
void decode(const Data& data, Loader& loader, TemplateRef& out);
void decode(const Data& data, Loader& loader, SceneName& out);
/// `[x, y, width, height]`
void decode(const Data& data, Loader& loader, Rect& out);
/// true, false, a number, `[x, y]`, `{object: path}` or a text.
void decode(const Data& data, Loader& loader, Value& out);
void decode(const Data& data, Loader& loader, Binding& out);

template <class T>
bool isA(Component* component) {
  return dynamic_cast<T*>(component) != nullptr;
}

template <class T>
void decode(const Data& data, Loader& loader, Ref<T>& out) {
  out = static_cast<T*>(loader.component(data, isA<T>));
}

template <class T>
void decode(const Data& data, Loader& loader, List<Ref<T>>& out) {
  out.clear();
  for (const Data& item : data.expandedItems()) {
    for (Component* component : loader.components(item, isA<T>)) out.push_back(static_cast<T*>(component));
  }
}

template <class T>
void decode(const Data& data, Loader& loader, List<T>& out) {
  out.clear();
  for (const Data& item : data.expandedItems()) {
    T entry{};
    decode(item, loader, entry);
    out.push_back(std::move(entry));
  }
}

template <class T>
void decode(const Data& data, Loader& loader, std::optional<T>& out) {
  decode(data, loader, out.emplace());
}

/// Reads one key of a map into `out`, if it is there: for the `decode` of a record.
template <class T>
void decodeKey(const Data& map, Name key, Loader& loader, T& out) {
  if (const Data& value = map[key]) decode(value, loader, out);
}

/// Reads one of a few words: for the `decode` of an enumeration.
template <class T>
T choice(const Data& data, std::initializer_list<std::pair<Name, T>> options) {
  std::string words;
  for (const auto& [word, value] : options) {
    if (word == data.name()) return value;
    words += " " + word.str();
  }
  data.fail("expected one of:" + words);
}

}  // namespace kordo
