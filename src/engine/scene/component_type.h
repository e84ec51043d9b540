#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/decode.h"
#include "engine/scene/routine.h"

namespace kordo {

class Collider;
class Component;
template <class T>
class Type;

/// The calls that the engine only makes to classes which override them.
enum class Hook : unsigned {
  PhysicsStep = 1 << 0,
  Frame = 1 << 1,
  LateFrame = 1 << 2,
  TransformChanged = 1 << 3,
  TriggerEnter = 1 << 4,
  TriggerStay = 1 << 5,
  TriggerExit = 1 << 6,
  CollisionEnter = 1 << 7,
  CollisionStay = 1 << 8,
  CollisionExit = 1 << 9,
};

/// What the engine knows of a component class: all of it comes from the class's `describe`.
class ComponentType {
public:
  struct Field {
    Name name;
    bool required;
    std::function<void(Component&, const Data&, Loader&)> load;
    /// Given by every template that holds the component, even looked at alone: a value, not a link.
    bool requiredAlone = false;
  };
  struct Message {
    Name name;
    std::function<void(Component&, const Value&)> receive;
  };

  /// Null for a name or class that is not registered.
  static const ComponentType* find(Name name);
  static const ComponentType* find(const std::type_info& type);
  static std::vector<const ComponentType*> all();

  Name name() const { return name_; }
  bool overrides(Hook hook) const { return (hooks_ & static_cast<unsigned>(hook)) != 0; }
  const std::vector<Field>& fields() const { return fields_; }
  const Field* field(Name name) const;
  const Message* message(Name name) const;
  /// The field that a lone value sets, as in `SpriteRenderer: props/barrel`. Null if there is none.
  const Field* shorthand() const { return field(shorthand_); }
  std::unique_ptr<Component> make() const;

  template <class T>
  static bool registerClass(Name name) {
    ComponentType& type = add(
        name, typeid(T), []() -> Component* { return new T; }, hooksOf<T>());
    type.describeWith(&T::describe);
    return true;
  }

private:
  template <class>
  friend class Type;

  static ComponentType& add(Name name, const std::type_info& type, Component* (*make)(), unsigned hooks);
  void addField(Field field);
  void addMessage(Message message);
  static void startOn(Component& component, Routine routine);

  /// A class that adds nothing to its base's description need not write one.
  template <class Described>
  void describeWith(void (*describe)(Type<Described>&)) {
    Type<Described> type(*this);
    describe(type);
  }

  // An override is either out of reach or a member of another class than Component.
  template <class T>
  static constexpr unsigned hooksOf() {
    using Plain = void (Component::*)();
    using Contact = void (Component::*)(Collider&);
#define KORDO_HOOK(name, Inherited) \
  (requires { requires std::is_same_v<decltype(&T::on##name), Inherited>; } ? 0u : static_cast<unsigned>(Hook::name))
    return KORDO_HOOK(PhysicsStep, Plain) | KORDO_HOOK(Frame, Plain) | KORDO_HOOK(LateFrame, Plain) |
           KORDO_HOOK(TransformChanged, Plain) | KORDO_HOOK(TriggerEnter, Contact) | KORDO_HOOK(TriggerStay, Contact) |
           KORDO_HOOK(TriggerExit, Contact) | KORDO_HOOK(CollisionEnter, Contact) | KORDO_HOOK(CollisionStay, Contact) |
           KORDO_HOOK(CollisionExit, Contact);
#undef KORDO_HOOK
  }

  // These two are instantiated per kind of field and of method, not per class, which keeps compiling quick.
  template <class F>
  void addField(Name name, F Component::*member, bool required, bool requiredAlone = false) {
    addField({name, required,
              [member](auto& component, const Data& data, Loader& loader) { decode(data, loader, component.*member); },
              requiredAlone});
  }

  template <class Result, class... Arg>
  void addMessage(Name name, Result (Component::*method)(Arg...), Value fallback) {
    static_assert(sizeof...(Arg) <= 1, "A message takes one argument at most.");
    addMessage({name, [method, fallback](auto& component, [[maybe_unused]] const Value& sent) {
                  const auto call = [&] {
                    return (component.*method)(argument<std::decay_t<Arg>>(sent.isNothing() ? fallback : sent)...);
                  };
                  if constexpr (std::is_same_v<Result, Routine>) {
                    startOn(component, call());
                  } else {
                    call();
                  }
                }});
  }

  template <class A>
  static A argument(const Value& value) {
    return value.isNothing() ? A{} : value.as<A>();
  }

  Name name_;
  const std::type_info* class_ = nullptr;
  Component* (*make_)() = nullptr;
  unsigned hooks_ = 0;
  Name shorthand_;
  std::vector<Field> fields_;
  std::vector<Message> messages_;
};

/// Marks a link that data may leave out. Plain values may be left out, unless marked `required`.
inline constexpr struct Optional {
} optional;
/// Marks a value that data must give, where no default could be right, as the size of a collider.
inline constexpr struct Required {
} required;

/// Collects a component's editor fields and messages. A name given again replaces the earlier one.
template <class T>
class Type {
public:
  explicit Type(ComponentType& type) : type_(type) {}

  /// Takes over a base class's fields and messages.
  template <class Base>
  void inherit() {
    type_.describeWith(&Base::describe);
  }

  template <class F, class Owner>
  void field(Name name, F Owner::*member) {
    type_.addField(
        name, erased<F>(member), requires { F::kIsLink; });
  }
  template <class F, class Owner>
  void field(Name name, F Owner::*member, Optional) {
    type_.addField(name, erased<F>(member), false);
  }
  template <class F, class Owner>
  void field(Name name, F Owner::*member, Required) {
    type_.addField(name, erased<F>(member), true, true);
  }
  /// A field that data sets through a function, to check it or to build something from it.
  template <class Owner>
  void field(Name name, void (Owner::*load)(const Data&, Loader&)) {
    type_.addField({name, false, [load](Component& component, const Data& data, Loader& loader) {
                      (static_cast<T&>(component).*load)(data, loader);
                    }});
  }
  /// Lets data write `Class: value` for `Class: {field: value}`.
  void shorthand(Name field) { type_.shorthand_ = field; }

  /// `fallback` stands in when the message comes without an argument.
  template <class Result, class Owner, class... Arg>
  void message(Name name, Result (Owner::*method)(Arg...), Value fallback = {}) {
    type_.addMessage(name, erased<Result(Arg...)>(method), fallback);
  }
  /// A receiver written in place, taking the component.
  void message(Name name, void (*receive)(T&)) {
    type_.addMessage({name, [receive](Component& component, const Value&) { receive(static_cast<T&>(component)); }});
  }
  /// A message that is answered by doing nothing.
  void ignore(Name name) {
    type_.addMessage({name, [](Component&, const Value&) {}});
  }

private:
  template <class Member>
  static Member Component::*erased(Member T::*member) {
    return static_cast<Member Component::*>(member);
  }

  ComponentType& type_;
};

}  // namespace kordo
